#include "app/PageControl.h"

#include <QEvent>
#include <QShortcut>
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
    // Shift+Tab comes as Backtab, with or without Shift among the modifiers; where one press
    // matches two of the keys, Qt calls it ambiguous, but both mean the same here.
    const std::pair<QList<QKeySequence>, int> pageKeys[] = {
        {{QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)}, 1},
        {{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
          QKeySequence(Qt::CTRL | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
         -1}};
    for (const auto &[keys, step] : pageKeys) {
        auto *shortcut = new QShortcut(this);
        shortcut->setKeys(keys);
        shortcut->setContext(Qt::WindowShortcut);
        const auto turn = [this, step = step] { showNeighbourPage(step); };
        connect(shortcut, &QShortcut::activated, this, turn);
        connect(shortcut, &QShortcut::activatedAmbiguously, this, turn);
    }
}

void PageControl::showNeighbourPage(int step) {
    const int count = m_tabs->count();
    if (count == 0)
        return;
    // The focus first, then the page: a focus left on the page going out of sight would
    // otherwise wander on its own.
    m_tabs->setFocus(Qt::ShortcutFocusReason);
    m_tabs->setCurrentIndex((m_tabs->currentIndex() + step + count) % count);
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
