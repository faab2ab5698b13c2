#include "WindowFixture.h"

#include "app/PairingListBox.h"
#include "data/EntryTable.h"
#include "lookup/Clock.h"

#include <QComboBox>
#include <QInputMethodEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
QString builtInRow(int index) {
    return QString::fromStdU16String(
        std::u16string(EntryTable::builtIn().line(static_cast<std::size_t>(index))));
}

// A clock that moves only when the test says so.
class ManualClock final : public Clock {
public:
    std::chrono::milliseconds now() const override { return m_now; }
    void advance(int ms) { m_now += std::chrono::milliseconds(ms); }

private:
    std::chrono::milliseconds m_now{100000};
};
} // namespace

class TestBrowsing : public WindowTest {
    Q_OBJECT
private slots:
    void init();

    void testTypeAhead_data();
    void testTypeAhead();
    void testClickShowsItsOwnLine_data();
    void testClickShowsItsOwnLine();
    void testClickSelectedItemAgain();
    void testNavigationKeys_data();
    void testNavigationKeys();
    void testOnlyTheUserChooses();

private:
    void commitFromInputMethod(const QString &text) const {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(list(), &event);
    }
    PairingListBox *list() const { return m_window->control<PairingListBox>("ListBox1"); }
    QPlainTextEdit *view() const { return m_window->control<QPlainTextEdit>("Memo_Info"); }

    ManualClock m_clock;
};

void TestBrowsing::init() {
    openWindow();
    list()->setClock(&m_clock);
    list()->setFocus();
}

void TestBrowsing::testTypeAhead_data() {
    // Steps: "+N" lets N milliseconds pass, "⌫" presses Backspace, "IME:text" commits text
    // from an input method; anything else is typed key by key.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("row");
    QTest::newRow("男 selects the first item") << QStringList{"男"} << 0;
    QTest::newRow("男牛 in quick succession") << QStringList{"男", "+100", "牛"} << 2;
    QTest::newRow("a whole key finds its first row")
        << QStringList{"男", "牛", " ", "女", "狗"} << 42;
    QTest::newRow("a Latin letter selects nothing") << QStringList{"a"} << -1;
    QTest::newRow("no match leaves the selection") << QStringList{"男", "牛", "+100", "a"} << 2;
    QTest::newRow("Backspace with nothing typed selects the first item") << QStringList{"⌫"} << 0;
    QTest::newRow("Backspace after a pause selects the first item")
        << QStringList{"男", "牛", "+600", "⌫"} << 0;
    QTest::newRow("Backspace removes the last character")
        << QStringList{"男", "猪", "女", "⌫"} << 22;
    QTest::newRow("Backspace to empty selects the first item")
        << QStringList{"男", "猪", "⌫", "⌫"} << 0;
    QTest::newRow("just under the pause keeps the search text")
        << QStringList{"男", "+499", "牛"} << 2;
    QTest::newRow("a pause starts a new search text") << QStringList{"男", "+500", "牛"} << 0;
    QTest::newRow("text from an input method") << QStringList{"IME:男牛"} << 2;
    QTest::newRow("a new search after a pause") << QStringList{"男", "猪", "+800", "男", "牛"} << 2;
}

void TestBrowsing::testTypeAhead() {
    QFETCH(QStringList, steps);
    QFETCH(int, row);
    for (const QString &step : steps) {
        if (step.startsWith(u'+'))
            m_clock.advance(step.mid(1).toInt());
        else if (step == QStringLiteral("⌫"))
            QTest::keyClick(list(), Qt::Key_Backspace);
        else if (step.startsWith(QStringLiteral("IME:")))
            commitFromInputMethod(step.mid(4));
        else
            WindowFixture::typeText(list(), step);
    }
    QCOMPARE(list()->currentRow() >= 0 && list()->currentItem()->isSelected() ? list()->currentRow()
                                                                              : -1,
             row);
    QCOMPARE(view()->toPlainText(), row < 0 ? QString() : builtInRow(row));
}

void TestBrowsing::testClickShowsItsOwnLine_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("key");
    QTest::newRow("first item") << 0 << "男鼠 女鼠";
    QTest::newRow("item 3") << 3 << "男鼠 女虎";
    QTest::newRow("item 46, the same line as item 3") << 46 << "男鼠 女虎";
    QTest::newRow("item 42") << 42 << "男牛 女狗";
    QTest::newRow("item 232, a different line from item 42") << 232 << "男牛 女狗";
    QTest::newRow("last item") << 275 << "男猪 女猪";
}

void TestBrowsing::testClickShowsItsOwnLine() {
    QFETCH(int, row);
    QFETCH(QString, key);
    QCOMPARE(list()->item(row)->text(), key);
    WindowFixture::clickItem(list(), row);
    QCOMPARE(list()->currentRow(), row);
    // The line whole, as the only text: no empty line before it, no break at section marks.
    QCOMPARE(view()->toPlainText(), builtInRow(row));
    QCOMPARE(view()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(builtInRow(3) == builtInRow(46), true);
    QCOMPARE(builtInRow(42) == builtInRow(232), false);
}

void TestBrowsing::testClickSelectedItemAgain() {
    // After a query filled the view, clicking the still-selected item brings its entry back.
    WindowFixture::clickItem(list(), 7);
    WindowFixture::choose(m_window->control<QComboBox>("ComboBox_BOY"), 3);
    WindowFixture::choose(m_window->control<QComboBox>("ComboBox_Girl"), 4);
    QTest::mouseClick(m_window->control<QPushButton>("Button_Search"), Qt::LeftButton);
    QVERIFY(view()->toPlainText().startsWith(u'\n'));
    QCOMPARE(list()->currentRow(), 7);
    WindowFixture::clickItem(list(), 7);
    QCOMPARE(view()->toPlainText(), builtInRow(7));
}

void TestBrowsing::testNavigationKeys_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("row");
    QTest::newRow("Down") << 10 << int(Qt::Key_Down) << 11;
    QTest::newRow("Up") << 10 << int(Qt::Key_Up) << 9;
    QTest::newRow("Right moves down") << 10 << int(Qt::Key_Right) << 11;
    QTest::newRow("Left moves up") << 10 << int(Qt::Key_Left) << 9;
    QTest::newRow("Home") << 10 << int(Qt::Key_Home) << 0;
    QTest::newRow("End") << 10 << int(Qt::Key_End) << 275;
    QTest::newRow("Page Down moves by a page") << 0 << int(Qt::Key_PageDown) << -2;
    QTest::newRow("Page Up moves by a page") << 275 << int(Qt::Key_PageUp) << -2;
    QTest::newRow("Up on the first item changes nothing") << 0 << int(Qt::Key_Up) << -1;
    QTest::newRow("End on the last item changes nothing") << 275 << int(Qt::Key_End) << -1;
}

void TestBrowsing::testNavigationKeys() {
    // row: the row the key selects; -1 when nothing moves; -2 for a move by a page.
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, row);
    WindowFixture::clickItem(list(), start);
    WindowFixture::typeText(view(), QStringLiteral("笔记"));
    const QString before = view()->toPlainText();
    list()->setFocus();
    QTest::keyClick(list(), Qt::Key(key));
    if (row == -1) {
        QCOMPARE(list()->currentRow(), start);
        QCOMPARE(view()->toPlainText(), before);
        return;
    }
    if (row == -2) {
        QVERIFY(qAbs(list()->currentRow() - start) >= 10);
        row = list()->currentRow();
    }
    QCOMPARE(list()->currentRow(), row);
    QCOMPARE(list()->selectedItems(), QList<QListWidgetItem *>{list()->item(row)});
    QCOMPARE(view()->toPlainText(), builtInRow(row));
}

void TestBrowsing::testOnlyTheUserChooses() {
    // A selection the program makes, a right click and typing in another control show nothing.
    list()->setCurrentRow(5);
    QCOMPARE(view()->toPlainText(), QString());
    list()->clearSelection();
    QTest::mouseClick(list()->viewport(), Qt::RightButton, {},
                      list()->visualItemRect(list()->item(8)).center());
    QVERIFY(list()->selectedItems().isEmpty());
    QCOMPARE(view()->toPlainText(), QString());
    WindowFixture::typeText(view(), QStringLiteral("男"));
    QVERIFY(list()->selectedItems().isEmpty());
    QCOMPARE(view()->toPlainText(), QStringLiteral("男"));
}

QTEST_MAIN(TestBrowsing)
#include "tst_browsing.moc"
