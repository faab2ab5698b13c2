#pragma once

#include "app/Startup.h"
#include "app/Unit1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include <memory>

// What a modal message box showed before the test closed it.
struct SeenBox {
    QString caption;
    QString text;
    QStringList buttons;
    const QStyle *style;
    QPalette palette;
};

// While it lives, closes every modal message box that opens by pressing its OK button, and
// records what the box showed.
class MessageBoxCloser : public QObject {
public:
    MessageBoxCloser() {
        connect(&m_timer, &QTimer::timeout, this, &MessageBoxCloser::closeOpenBox);
        m_timer.start(5);
    }
    const QList<SeenBox> &seen() const { return m_seen; }

private:
    void closeOpenBox() {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        SeenBox seen{box->windowTitle(), box->text(), {}, box->style(), box->palette()};
        for (QAbstractButton *button : box->buttons())
            seen.buttons << button->text();
        m_seen << seen;
        box->button(QMessageBox::Ok)->click();
    }

    QTimer m_timer;
    QList<SeenBox> m_seen;
};

// A main window made as start-up makes it, shown and active.
class WindowFixture {
public:
    static void setUpApplicationOnce() {
        static bool done = false;
        if (!done)
            setUpApplication(*qApp);
        done = true;
    }

    WindowFixture() {
        setUpApplicationOnce();
        m_form = std::make_unique<TForm1>();
        m_form->placeOnDesktop();
        m_form->show();
        QApplication::setActiveWindow(m_form.get());
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    }

    TForm1 *form() const { return m_form.get(); }

    template <typename T = QWidget> T *control(const char *name) const {
        auto *found = m_form->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no control named %s", name);
        return found;
    }

    // The named control that has the keyboard focus (a control's inner widgets count as it).
    static QString focusedControl() {
        for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget()) {
            if (!w->objectName().isEmpty())
                return w->objectName();
        }
        return {};
    }

    // Types `text` into `widget` one key at a time, as a keyboard (or an input method that
    // sends key presses) does; QTest::keyClicks only knows ASCII.
    static void typeText(QWidget *widget, const QString &text) {
        for (QChar ch : text)
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }

    // Chooses item `index` of a selector with the keyboard, as a user would; -1 leaves it alone.
    static void choose(QComboBox *selector, int index) {
        if (index < 0)
            return;
        selector->setFocus();
        QTest::keyClick(selector, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(selector, Qt::Key_Down);
    }

    // Clicks item `row` of a list.
    static void clickItem(QListWidget *list, int row) {
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }

private:
    std::unique_ptr<TForm1> m_form;
};
