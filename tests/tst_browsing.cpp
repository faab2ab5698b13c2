/*
 * These Qt Test cases drive the window's pairing list box with keys, clicks and input-method text,
 * then check which row is selected and what the info view shows. Before every test and data row,
 * init opens a window through the fixture, hands the list a manual clock and gives it focus.
 * Type-ahead timing therefore depends only on the clock's advance calls, never on real time. Most
 * slots are data-driven: a _data table supplies rows, and the test fetches its columns. Expected
 * view text comes from builtInLine or from a table built from given lines.
 */
#include "BuiltInLines.h"
#include "FixtureTable.h"
#include "WindowFixture.h"

#include "app/PairingListBox.h"

#include <QComboBox>
#include <QInputMethodEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
// A clock that moves only when the test says so.
class ManualClock final : public Clock {
public:
    // Returns the stored time unchanged, so a pause exists only where a test calls advance.
    std::chrono::milliseconds now() const override { return m_now; }
    void advance(int ms) { m_now += std::chrono::milliseconds(ms); }

private:
    // Starts at 100000 ms and moves only by the amounts passed to advance.
    std::chrono::milliseconds m_now{100000};
};
} // namespace

class TestBrowsing : public WindowTest {
    Q_OBJECT
private slots:
    void init();

    void testTypeAhead_data();
    void testTypeAhead();
    void testTypeAheadIgnoresLetterCase_data();
    void testTypeAheadIgnoresLetterCase();
    void testClickShowsItsOwnLine_data();
    void testClickShowsItsOwnLine();
    void testChoosingTheSelectedItemAgain_data();
    void testChoosingTheSelectedItemAgain();
    void testNavigationKeys_data();
    void testNavigationKeys();
    void testOnlyTheUserChooses();

private:
    // Sends only a commit string straight to the list, so the whole text arrives in one event
    // rather than as key presses, as in the "IME:男牛" row.
    void commitFromInputMethod(const QString &text) const {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(list(), &event);
    }
    // Each call looks the control up again by its object name, so renaming a control in the window
    // breaks these helpers.
    PairingListBox *list() const { return m_window->control<PairingListBox>("ListBox1"); }
    QPlainTextEdit *view() const { return m_window->control<QPlainTextEdit>("Memo_Info"); }

    // One clock serves every row; init points each new list at it but never resets it, so its time
    // accumulates and the tests rely only on the gaps they add.
    ManualClock m_clock;
};

void TestBrowsing::init() {
    openWindow();
    // Must come before any typing, or the list would measure pauses with a clock other than this
    // one.
    list()->setClock(&m_clock);
    list()->setFocus();
}

void TestBrowsing::testTypeAhead_data() {
    // Steps: "+N" lets N milliseconds pass, "⌫" presses Backspace, "IME:text" commits text
    // from an input method; anything else is typed key by key.
    QTest::addColumn<QStringList>("steps");
    // -1 means nothing is selected and the view stays empty.
    QTest::addColumn<int>("row");
    QTest::newRow("男 selects the first item") << QStringList{"男"} << 0;
    // Within the pause, the search text becomes 男牛. Row 2 (男牛 女鼠) is the first key that begins
    // with it, since rows 0 and 1 start with 男鼠.
    QTest::newRow("男牛 in quick succession") << QStringList{"男", "+100", "牛"} << 2;
    QTest::newRow("a whole key finds its first row")
        << QStringList{"男", "牛", " ", "女", "狗"} << 42;
    QTest::newRow("a Latin letter selects nothing") << QStringList{"a"} << -1;
    // "a" extends 男牛 to 男牛a, which matches no key, so the selection stays on row 2 instead of
    // clearing.
    QTest::newRow("no match leaves the selection") << QStringList{"男", "牛", "+100", "a"} << 2;
    QTest::newRow("Backspace with nothing typed selects the first item") << QStringList{"⌫"} << 0;
    // 600 ms is past the pause, so the search text is already empty when Backspace arrives.
    QTest::newRow("Backspace after a pause selects the first item")
        << QStringList{"男", "牛", "+600", "⌫"} << 0;
    // Backspace trims 男猪女 to 男猪. Its first match is row 22 (男猪 女鼠), because row 21 begins 男鼠.
    QTest::newRow("Backspace removes the last character")
        << QStringList{"男", "猪", "女", "⌫"} << 22;
    QTest::newRow("Backspace to empty selects the first item")
        << QStringList{"男", "猪", "⌫", "⌫"} << 0;
    // Together with the next row, this marks the pause at 500 ms: 499 keeps 男, while exactly 500
    // drops it.
    QTest::newRow("just under the pause keeps the search text")
        << QStringList{"男", "+499", "牛"} << 2;
    // After the pause the search text is 牛 alone, which begins no key, so row 0 chosen by 男 stays
    // selected.
    QTest::newRow("a pause starts a new search text") << QStringList{"男", "+500", "牛"} << 0;
    QTest::newRow("text from an input method") << QStringList{"IME:男牛"} << 2;
    QTest::newRow("a new search after a pause") << QStringList{"男", "猪", "+800", "男", "牛"} << 2;
}

void TestBrowsing::testTypeAhead() {
    QFETCH(QStringList, steps);
    QFETCH(int, row);
    for (const QString &step : steps) {
        // The checks run in this order, so a typed step must not begin with '+' or "IME:", and
        // must not be the ⌫ sign itself.
        if (step.startsWith(u'+'))
            m_clock.advance(step.mid(1).toInt());
        else if (step == QStringLiteral("⌫"))
            QTest::keyClick(list(), Qt::Key_Backspace);
        else if (step.startsWith(QStringLiteral("IME:")))
            commitFromInputMethod(step.mid(4));
        else
            WindowFixture::typeText(list(), step);
    }
    QCOMPARE(list()->selectedRow(), row);
    QCOMPARE(view()->toPlainText(), row < 0 ? QString() : builtInLine(row));
}

void TestBrowsing::testTypeAheadIgnoresLetterCase_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("row");
    QTest::newRow("lower case finds an upper-case item") << "o" << 0;
    QTest::newRow("upper case finds a lower-case item") << "OX 女鼠" << 1;
    QTest::newRow("mixed case") << "rA" << 2;
    QTest::newRow("a letter no item begins with") << "x" << -1;
}

void TestBrowsing::testTypeAheadIgnoresLetterCase() {
    QFETCH(QString, typed);
    QFETCH(int, row);
    const QStringList lines{QStringLiteral("Ox 女牛：甲。"), QStringLiteral("ox 女鼠：乙。"),
                            QStringLiteral("Rat 女：丙。")};
    // Opens a second window over just these three lines, so the clock and focus are set again on
    // its list.
    const FixtureTable table(lines);
    openWindow(table.table());
    list()->setClock(&m_clock);
    list()->setFocus();
    WindowFixture::typeText(list(), typed);
    QCOMPARE(list()->selectedRow(), row);
    QCOMPARE(view()->toPlainText(), row < 0 ? QString() : lines[row]);
}

void TestBrowsing::testClickShowsItsOwnLine_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("shown");
    QTest::newRow("first item") << 0 << "男鼠 女鼠" << builtInLine(0);
    QTest::newRow("item 3") << 3 << "男鼠 女虎" << builtInLine(3);
    // Rows 3 and 46 share both key and line, so the expected text for 46 is row 3's.
    QTest::newRow("item 46, the same line as item 3") << 46 << "男鼠 女虎" << builtInLine(3);
    QTest::newRow("item 42") << 42 << "男牛 女狗" << builtInLine(42);
    // Rows 42 and 232 share a key but not a line; the click must show row 232's own text, not that
    // of the key's first row.
    QTest::newRow("item 232, a different line from item 42")
        << 232 << "男牛 女狗" << builtInLine(232);
    QTest::newRow("last item") << 275 << "男猪 女猪" << builtInLine(275);
}

void TestBrowsing::testClickShowsItsOwnLine() {
    QFETCH(int, row);
    QFETCH(QString, key);
    QFETCH(QString, shown);
    QCOMPARE(WindowFixture::itemText(list(), row), key);
    WindowFixture::clickItem(list(), row);
    QCOMPARE(list()->selectedRow(), row);
    // The line whole, as the only text: no empty line before it, no break at section marks.
    QCOMPARE(view()->toPlainText(), shown);
    QCOMPARE(view()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

void TestBrowsing::testChoosingTheSelectedItemAgain_data() {
    QTest::addColumn<bool>("byTyping");
    QTest::newRow("a click on it") << false;
    QTest::newRow("typing its first character") << true;
}

void TestBrowsing::testChoosingTheSelectedItemAgain() {
    // After a query filled the view, choosing the still-selected item brings its entry back.
    QFETCH(bool, byTyping);
    const QString first = builtInLine(0);
    WindowFixture::clickItem(list(), 0);
    QCOMPARE(view()->toPlainText(), first);
    // Indices 3 and 4 pick 兔 and 女龙, which is why the query output below begins with the 男兔 女龙
    // entry after a newline.
    WindowFixture::choose(m_window->control<QComboBox>("ComboBox_BOY"), 3);
    WindowFixture::choose(m_window->control<QComboBox>("ComboBox_Girl"), 4);
    QTest::mouseClick(m_window->control<QPushButton>("Button_Search"), Qt::LeftButton);
    QVERIFY(view()->toPlainText().startsWith(QStringLiteral("\n男兔 女龙：")));
    // The query replaces the view's text but leaves row 0 selected. That is the case the rest of
    // the test exercises.
    QCOMPARE(list()->selectedRow(), 0);

    // 1000 ms clears any earlier search text, so the typed 男 starts a new search and lands on row
    // 0 again.
    m_clock.advance(1000);
    list()->setFocus();
    if (byTyping)
        WindowFixture::typeText(list(), QStringLiteral("男"));
    else
        WindowFixture::clickItem(list(), 0);
    QCOMPARE(list()->selectedRow(), 0);
    // Choosing the row that is already selected must still refill the view with its own line.
    QCOMPARE(view()->toPlainText(), first);
}

void TestBrowsing::testNavigationKeys_data() {
    // start: the row clicked first, -1 for none; row: the row the key selects, -1 when nothing
    // moves; key: for a row whose line the test does not hold, the pair key its entry begins
    // with. A page is the 17 whole rows the list shows but one: 16 rows.
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("pairKey");
    QTest::newRow("Down") << 3 << int(Qt::Key_Down) << 4 << "";
    QTest::newRow("Up") << 3 << int(Qt::Key_Up) << 2 << "";
    QTest::newRow("Right moves down") << 3 << int(Qt::Key_Right) << 4 << "";
    QTest::newRow("Left moves up") << 3 << int(Qt::Key_Left) << 2 << "";
    QTest::newRow("Home") << 3 << int(Qt::Key_Home) << 0 << "";
    QTest::newRow("End") << 3 << int(Qt::Key_End) << 275 << "";
    // Row 0 plus one page of 16 gives row 16; rows 100 and 275 move by the same 16.
    QTest::newRow("Page Down from the first item")
        << 0 << int(Qt::Key_PageDown) << 16 << "男猴 女鼠";
    QTest::newRow("Page Down from row 100") << 100 << int(Qt::Key_PageDown) << 116 << "男蛇 女鼠";
    QTest::newRow("Page Up from the last item") << 275 << int(Qt::Key_PageUp) << 259 << "男兔 女猪";
    QTest::newRow("Page Up from row 100") << 100 << int(Qt::Key_PageUp) << 84 << "男兔 女猴";
    QTest::newRow("Up on the first item changes nothing") << 0 << int(Qt::Key_Up) << -1 << "";
    QTest::newRow("End on the last item changes nothing") << 275 << int(Qt::Key_End) << -1 << "";
    QTest::newRow("Home with nothing selected selects the first item")
        << -1 << int(Qt::Key_Home) << 0 << "";
    QTest::newRow("Down with nothing selected selects the first item")
        << -1 << int(Qt::Key_Down) << 0 << "";
    QTest::newRow("Up with nothing selected selects the first item")
        << -1 << int(Qt::Key_Up) << 0 << "";
    QTest::newRow("Right with nothing selected selects the first item")
        << -1 << int(Qt::Key_Right) << 0 << "";
    QTest::newRow("End with nothing selected selects the last item")
        << -1 << int(Qt::Key_End) << 275 << "";
    QTest::newRow("Page Down with nothing selected moves a page from the first item")
        << -1 << int(Qt::Key_PageDown) << 16 << "男猴 女鼠";
}

void TestBrowsing::testNavigationKeys() {
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, row);
    QFETCH(QString, pairKey);
    // A start of -1 skips the click, so the key acts on a list with nothing selected.
    if (start >= 0)
        WindowFixture::clickItem(list(), start);
    // Typing into the view makes its text differ from any entry, so a key that moves nothing is
    // caught by the text staying unchanged.
    WindowFixture::typeText(view(), QStringLiteral("笔记"));
    const QString before = view()->toPlainText();
    list()->setFocus();
    QTest::keyClick(list(), Qt::Key(key));
    if (row == -1) {
        QCOMPARE(list()->selectedRow(), start);
        QCOMPARE(view()->toPlainText(), before);
        return;
    }
    // Requires both the current index and a selection holding exactly that one index.
    QCOMPARE(list()->currentIndex().row(), row);
    QCOMPARE(list()->selectionModel()->selectedIndexes(),
             QModelIndexList{list()->model()->index(row, 0)});
    if (pairKey.isEmpty()) {
        QCOMPARE(view()->toPlainText(), builtInLine(row));
    } else {
        // The selected item reads the key, and the view shows its entry whole on one line.
        QCOMPARE(WindowFixture::itemText(list(), row), pairKey);
        const QString shown = view()->toPlainText();
        // The line itself is not known here, so only its shape is checked: the key, the full-width
        // colon, a closing 。 and no line break.
        QVERIFY2(shown.startsWith(pairKey + u'：') && shown.endsWith(u'。') &&
                     !shown.contains(u'\n'),
                 qPrintable(shown));
    }
}

void TestBrowsing::testOnlyTheUserChooses() {
    // A selection the program makes, a right click and typing in another control show nothing.
    list()->setCurrentIndex(list()->model()->index(5, 0));
    QCOMPARE(view()->toPlainText(), QString());
    list()->clearSelection();
    // Right-clicking the middle of row 8 must neither select the row nor show its line.
    QTest::mouseClick(list()->viewport(), Qt::RightButton, {},
                      list()->visualRect(list()->model()->index(8, 0)).center());
    QCOMPARE(list()->selectedRow(), -1);
    QCOMPARE(view()->toPlainText(), QString());
    // Typing 男 into the view must not reach the list's type-ahead, which would otherwise select
    // row 0.
    WindowFixture::typeText(view(), QStringLiteral("男"));
    QCOMPARE(list()->selectedRow(), -1);
    QCOMPARE(view()->toPlainText(), QStringLiteral("男"));
}

QTEST_MAIN(TestBrowsing)
#include "tst_browsing.moc"
