/*
 * Drives the main window in tests as a user would. MessageBoxCloser polls every 5 ms for an open
 * modal message box, records its title, text, buttons, style and palette, and clicks OK.
 * WindowFixture shows a TForm1 over the given table, waits until it is active, and sends keys and
 * clicks to its controls.
 */
#include "WindowFixture.h"

#include "app/Startup.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>

MessageBoxCloser::MessageBoxCloser() {
    connect(&m_timer, &QTimer::timeout, this, &MessageBoxCloser::closeOpenBox);
    m_timer.start(5);
}

void MessageBoxCloser::closeOpenBox() {
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    SeenBox seen{box->windowTitle(), box->text(), {}, box->style(), box->palette()};
    for (QAbstractButton *button : box->buttons())
        seen.buttons << button->text();
    m_seen << seen;
    box->button(QMessageBox::Ok)->click();
}

WindowFixture::WindowFixture(const EntryTable &table) {
    // The application set-up runs once per process, on the first fixture made, however many
    // follow.
    static const bool applicationReady = [] {
        setUpApplication(*qApp);
        return true;
    }();
    Q_UNUSED(applicationReady);
    m_form = std::make_unique<TForm1>(table);
    m_form->show();
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
}

QString WindowFixture::focusedControl() {
    // Walks up from the focused widget to the first one with an object name, so a focused unnamed
    // inner part reports its named control.
    for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        if (!w->objectName().isEmpty())
            return w->objectName();
    }
    return {};
}

void WindowFixture::typeText(QWidget *widget, const QString &text) {
    for (QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

void WindowFixture::choose(QComboBox *selector, int index) {
    // A negative index chooses nothing and leaves the focus where it is; otherwise Home reaches
    // item 0 and each Down moves one item.
    if (index < 0)
        return;
    selector->setFocus();
    QTest::keyClick(selector, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(selector, Qt::Key_Down);
}

void WindowFixture::clickItem(QAbstractItemView *list, int row) {
    const QModelIndex item = list->model()->index(row, 0);
    list->scrollTo(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(item).center());
}

QString WindowFixture::itemText(const QAbstractItemView *list, int row) {
    return list->model()->index(row, 0).data().toString();
}
