#include "app/PageControl.h"

#include <QEvent>
#include <QStackedWidget>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {
constexpr int kTabHeight = 25;
constexpr int kTabMinimumWidth = 75;
constexpr int kTabTextPadding = 24;
constexpr int kTabGap = 3;
constexpr int kTabRowTop = 4;
} // namespace

ButtonTabBar::ButtonTabBar(QWidget *parent)
    : QTabBar(parent) {
    setDrawBase(false);
    setExpanding(false);
    setUsesScrollButtons(false);
    setFocusPolicy(Qt::TabFocus);
}

QSize ButtonTabBar::tabSizeHint(int index) const {
    const int textWidth = fontMetrics().horizontalAdvance(tabText(index));
    return {qMax(kTabMinimumWidth, textWidth + kTabTextPadding) + kTabGap, kTabHeight};
}

void ButtonTabBar::paintEvent(QPaintEvent *) {
    QStylePainter painter(this);
    for (int i = 0; i < count(); ++i) {
        QStyleOptionButton button;
        button.initFrom(this);
        button.rect = tabRect(i).adjusted(0, 0, -kTabGap, 0);
        button.text = tabText(i);
        button.state &= ~QStyle::State_HasFocus;
        if (i == currentIndex()) {
            button.state |= QStyle::State_Sunken | QStyle::State_On;
            if (hasFocus())
                button.state |= QStyle::State_HasFocus;
        } else {
            button.state |= QStyle::State_Raised;
        }
        painter.drawControl(QStyle::CE_PushButton, button);
    }
}

bool ButtonTabBar::event(QEvent *event) {
    // A tab's tool tip is its description for screen readers (Qt has no other); the window
    // shows no tool tips.
    if (event->type() == QEvent::ToolTip)
        return true;
    return QTabBar::event(event);
}

PageControl::PageControl(QWidget *parent)
    : QWidget(parent)
    , m_tabs(new ButtonTabBar(this))
    , m_pages(new QStackedWidget(this)) {
    m_tabs->move(kTabRowTop, kTabRowTop);
    // The pages are the only thing inside; the tab bar takes the focus for the whole control.
    setFocusProxy(m_tabs);
    connect(m_tabs, &QTabBar::currentChanged, m_pages, &QStackedWidget::setCurrentIndex);
}

void PageControl::addPage(QWidget *page, const QRect &pageArea) {
    m_pages->setGeometry(pageArea);
    m_pages->addWidget(page);
    // A page that is not shown yet gets its size now, not when first shown.
    page->resize(pageArea.size());
    m_tabs->addTab(QString());
    m_tabs->resize(m_tabs->sizeHint());
}

void PageControl::setTabCaption(int index, const QString &caption) {
    m_tabs->setTabText(index, caption);
    m_tabs->resize(m_tabs->sizeHint());
}

QString PageControl::tabCaption(int index) const {
    return m_tabs->tabText(index);
}

void PageControl::setTabDescription(int index, const QString &description) {
    m_tabs->setTabToolTip(index, description);
}

int PageControl::currentIndex() const {
    return m_tabs->currentIndex();
}

QWidget *PageControl::currentPage() const {
    return m_pages->currentWidget();
}
