#pragma once

#include "app/Unit1.h"
#include "data/EntryTable.h"

#include <QList>
#include <QObject>
#include <QPalette>
#include <QStringList>
#include <QTimer>
#include <QtTest>

#include <memory>

class QAbstractItemView;
class QComboBox;
class QStyle;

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
    MessageBoxCloser();
    const QList<SeenBox> &seen() const { return m_seen; }

private:
    void closeOpenBox();

    QTimer m_timer;
    QList<SeenBox> m_seen;
};

// A main window made as start-up makes it, shown and active, over the built-in table or a
// table of the test's own (which must outlive the fixture).
class WindowFixture {
public:
    explicit WindowFixture(const EntryTable &table = EntryTable::builtIn());

    TForm1 *form() const { return m_form.get(); }

    template <typename T = QWidget> T *control(const char *name) const {
        auto *found = m_form->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no control named %s", name);
        return found;
    }

    // The named control that has the keyboard focus (a control's inner widgets count as it).
    static QString focusedControl();
    // Types `text` into `widget` one key at a time, as a keyboard (or an input method that
    // sends key presses) does; QTest::keyClicks only knows ASCII.
    static void typeText(QWidget *widget, const QString &text);
    // Chooses item `index` of a selector with the keyboard, as a user would; -1 leaves it alone.
    static void choose(QComboBox *selector, int index);
    // Clicks item `row` of a list.
    static void clickItem(QAbstractItemView *list, int row);
    // The text item `row` of a list shows.
    static QString itemText(const QAbstractItemView *list, int row);

private:
    std::unique_ptr<TForm1> m_form;
};

// A test class whose every test function starts with a fresh main window.
class WindowTest : public QObject {
    Q_OBJECT
private slots:
    void init() { openWindow(); }
    void cleanup() { m_window.reset(); }

protected:
    void openWindow(const EntryTable &table = EntryTable::builtIn()) {
        m_window.reset();
        m_window = std::make_unique<WindowFixture>(table);
    }

    std::unique_ptr<WindowFixture> m_window;
};
