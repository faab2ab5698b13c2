#include "app/PairingListBox.h"

#include "lookup/Clock.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {
constexpr int kRowHeight = 19;

bool isNavigationKey(int key) {
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

// The list runs top to bottom in one column, so left and right move like up and down.
int verticalKey(int key) {
    return key == Qt::Key_Left ? Qt::Key_Up : key == Qt::Key_Right ? Qt::Key_Down : key;
}

std::u16string_view asView(const QString &text) {
    return {reinterpret_cast<const char16_t *>(text.utf16()),
            static_cast<std::size_t>(text.size())};
}
} // namespace

PairingListBox::PairingListBox(const std::vector<std::u16string_view> &items, QWidget *parent)
    : QListWidget(parent)
    , m_search(items)
    , m_ownClock(std::make_unique<SteadyClock>())
    , m_clock(m_ownClock.get()) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAttribute(Qt::WA_InputMethodEnabled);
    for (std::u16string_view item : items) {
        auto *row = new QListWidgetItem(
            QString::fromUtf16(item.data(), static_cast<qsizetype>(item.size())), this);
        row->setSizeHint(QSize(0, kRowHeight));
    }
}

PairingListBox::~PairingListBox() = default;

void PairingListBox::setClock(const Clock *clock) {
    m_clock = clock ? clock : m_ownClock.get();
}

void PairingListBox::mousePressEvent(QMouseEvent *event) {
    // Only the left button on an item selects, as in a standard list box.
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid())
        QListWidget::mousePressEvent(event);
    else
        event->accept();
}

void PairingListBox::mouseMoveEvent(QMouseEvent *event) {
    if (event->buttons() & Qt::LeftButton)
        QListWidget::mouseMoveEvent(event);
}

void PairingListBox::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    QListWidget::mouseReleaseEvent(event);
    // A click on an item chooses it, also when it was already selected: after a query the
    // user can bring its entry back by clicking it again.
    const QModelIndex under = indexAt(event->position().toPoint());
    if (under.isValid() && under == currentIndex() && selectionModel()->isSelected(under))
        emit itemChosen();
}

void PairingListBox::mouseDoubleClickEvent(QMouseEvent *event) {
    // The second press of a double click is just a press; its release makes the second click.
    mousePressEvent(event);
}

void PairingListBox::keyPressEvent(QKeyEvent *event) {
    const bool plain =
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (isNavigationKey(event->key()) && plain) {
        const int before = selectedRow();
        QKeyEvent vertical(event->type(), verticalKey(event->key()), event->modifiers(),
                           event->text(), event->isAutoRepeat());
        QListWidget::keyPressEvent(&vertical);
        // With nothing selected yet, the key selects the item it lands on.
        if (selectedRow() < 0 && currentRow() >= 0)
            setCurrentRow(currentRow(), QItemSelectionModel::ClearAndSelect);
        if (selectedRow() != before)
            emit itemChosen();
        return;
    }
    if (event->key() == Qt::Key_Backspace && plain) {
        backspace();
        event->accept();
        return;
    }
    const QString typed = event->text();
    if (plain && !typed.isEmpty() && typed.at(0).isPrint()) {
        typeAhead(typed);
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

void PairingListBox::inputMethodEvent(QInputMethodEvent *event) {
    // Text composed with an input method arrives here, not as key presses.
    if (!event->commitString().isEmpty())
        typeAhead(event->commitString());
    event->accept();
}

void PairingListBox::keyboardSearch(const QString &) {
    // Qt's own search cycles on repeated characters and knows no Backspace; ours replaces it.
}

void PairingListBox::typeAhead(const QString &typed) {
    if (const auto row = m_search.type(asView(typed), m_clock->now()))
        selectByUser(*row);
}

void PairingListBox::backspace() {
    if (const auto row = m_search.backspace(m_clock->now()))
        selectByUser(*row);
}

int PairingListBox::selectedRow() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void PairingListBox::selectByUser(std::size_t row) {
    setCurrentRow(static_cast<int>(row), QItemSelectionModel::ClearAndSelect);
    scrollToItem(currentItem());
    emit itemChosen();
}
