#include "app/PairingListBox.h"

#include "app/QtText.h"

#include <QAbstractListModel>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {
constexpr int kRowHeight = 19;

class SteadyClock final : public Clock {
public:
    std::chrono::milliseconds now() const override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
    }
};

// The keys as the list's rows, converted only when the view asks for one.
class KeyListModel final : public QAbstractListModel {
public:
    KeyListModel(std::vector<std::u16string_view> keys, QObject *parent)
        : QAbstractListModel(parent)
        , m_keys(std::move(keys)) {}

    int rowCount(const QModelIndex &parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_keys.size());
    }

    QVariant data(const QModelIndex &index, int role) const override {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid))
            return {};
        switch (role) {
        case Qt::DisplayRole:
            return toQString(m_keys[static_cast<std::size_t>(index.row())]);
        case Qt::SizeHintRole:
            return QSize(0, kRowHeight);
        default:
            return {};
        }
    }

private:
    std::vector<std::u16string_view> m_keys;
};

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

bool isArrowKey(int key) {
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
}

// The list runs top to bottom in one column, so left and right move like up and down.
int verticalKey(int key) {
    return key == Qt::Key_Left ? Qt::Key_Up : key == Qt::Key_Right ? Qt::Key_Down : key;
}
} // namespace

PairingListBox::PairingListBox(std::vector<std::u16string_view> items, QWidget *parent)
    : QListView(parent)
    , m_search(items)
    , m_ownClock(std::make_unique<SteadyClock>())
    , m_clock(m_ownClock.get()) {
    setModel(new KeyListModel(std::move(items), this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAttribute(Qt::WA_InputMethodEnabled);
}

PairingListBox::~PairingListBox() = default;

void PairingListBox::setClock(const Clock *clock) {
    m_clock = clock ? clock : m_ownClock.get();
}

void PairingListBox::mousePressEvent(QMouseEvent *event) {
    // Only the left button on an item selects, as in a standard list box.
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid())
        QListView::mousePressEvent(event);
    else
        event->accept();
}

void PairingListBox::mouseMoveEvent(QMouseEvent *event) {
    if (event->buttons() & Qt::LeftButton)
        QListView::mouseMoveEvent(event);
}

void PairingListBox::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    QListView::mouseReleaseEvent(event);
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
        // With nothing selected the first arrow key selects the first item. Qt made that item
        // current on focus-in without telling a screen reader, so moving on from it would pass
        // it over unheard; made current anew, it is announced.
        if (before < 0 && isArrowKey(event->key()) && model()->rowCount() > 0) {
            selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
            selectByUser(0);
            return;
        }
        QKeyEvent vertical(event->type(), verticalKey(event->key()), event->modifiers(),
                           event->text(), event->isAutoRepeat());
        QListView::keyPressEvent(&vertical);
        // With nothing selected yet, the key selects the item it lands on.
        if (selectedRow() < 0 && currentIndex().isValid())
            selectionModel()->select(currentIndex(), QItemSelectionModel::ClearAndSelect);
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
    QListView::keyPressEvent(event);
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
    if (const auto row = m_search.type(toU16View(typed), m_clock->now()))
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
    const QModelIndex index = model()->index(static_cast<int>(row), 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
    emit itemChosen();
}
