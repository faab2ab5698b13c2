/*
 * Drives the query part of the main window through its real controls: two combo boxes pick the
 * man's and the woman's animal, the "Button_Search" push button runs the query, and the plain text
 * edit "Memo_Info" shows the result. Each test first puts something in the view (typed text, a
 * browsed list entry or an earlier query), chooses indexes, presses the button by mouse or key,
 * then compares the view with built-in lines fetched by row through builtInLine. The window is
 * WindowTest's m_window, and two tests call openWindow with a small FixtureTable to check lines
 * they wrote themselves.
 */
#include "BuiltInLines.h"
#include "FixtureTable.h"
#include "WindowFixture.h"

#include "app/PairingListBox.h"

#include <QComboBox>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

namespace {
// What the result view holds after a query: each entry after an empty line, every line ended.
QString viewText(const QList<int> &rows) {
    QString text;
    for (int row : rows)
        text += u'\n' + builtInLine(row) + u'\n';
    return text;
}
} // namespace

class TestQueryWindow : public WindowTest {
    Q_OBJECT
private slots:
    void testMissingChoiceShowsNotice_data();
    void testMissingChoiceShowsNotice();
    void testQueryReplacesView_data();
    void testQueryReplacesView();
    void testQueryShowsFirstLine();
    void testKeyboardQuery_data();
    void testKeyboardQuery();
    void testNoMatchSentence();
    void testLongEntryWrapsAtWords();

private:
    // Each helper looks its control up by object name on every call, so it always reaches the
    // widget of the window that is open now.
    QPlainTextEdit *view() const { return m_window->control<QPlainTextEdit>("Memo_Info"); }
    QComboBox *man() const { return m_window->control<QComboBox>("ComboBox_BOY"); }
    QComboBox *woman() const { return m_window->control<QComboBox>("ComboBox_Girl"); }
    void pressSearch() const {
        QTest::mouseClick(m_window->control<QPushButton>("Button_Search"), Qt::LeftButton);
    }
};

// An index of -1 means no item is chosen, and every row leaves at least one of the two boxes
// without a choice.
void TestQueryWindow::testMissingChoiceShowsNotice_data() {
    QTest::addColumn<int>("manIndex");
    QTest::addColumn<int>("womanIndex");
    QTest::newRow("nothing chosen") << -1 << -1;
    QTest::newRow("only the man's animal") << 0 << -1;
    QTest::newRow("only the woman's animal") << -1 << 3;
}

void TestQueryWindow::testMissingChoiceShowsNotice() {
    QFETCH(int, manIndex);
    QFETCH(int, womanIndex);
    WindowFixture::choose(man(), manIndex);
    WindowFixture::choose(woman(), womanIndex);
    WindowFixture::typeText(view(), QStringLiteral("我的笔记"));

    // It is created before the click so the notice that the click raises is recorded in seen(),
    // and the end of the test checks that no message box is still visible.
    MessageBoxCloser boxes;
    pressSearch();
    QCOMPARE(boxes.seen().size(), 1);
    QCOMPARE(boxes.seen().first().caption, QStringLiteral("Qelmaro"));
    QCOMPARE(boxes.seen().first().text, QStringLiteral("选项不能为空."));
    QCOMPARE(boxes.seen().first().buttons.size(), 1);
    // A refused query must leave the typed text and both choices exactly as they were.
    QCOMPARE(view()->toPlainText(), QStringLiteral("我的笔记"));
    QCOMPARE(man()->currentIndex(), manIndex);
    QCOMPARE(woman()->currentIndex(), womanIndex);
    const QWidgetList windows = QApplication::topLevelWidgets();
    QVERIFY(std::none_of(windows.begin(), windows.end(), [](QWidget *w) {
        return w->isVisible() && qobject_cast<QMessageBox *>(w);
    }));
}

// rows lists the built-in rows expected, in the order the view shows them. Ox and dog give 42,
// 232, 43, 233, which is not sorted, and rat with rat gives the single row 0.
void TestQueryWindow::testQueryReplacesView_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("manIndex");
    QTest::addColumn<int>("womanIndex");
    QTest::addColumn<QList<int>>("rows");
    QTest::newRow("typed text, rat and tiger") << "我的笔记" << 0 << 2 << QList<int>{3, 4};
    QTest::newRow("a browsed entry, ox and pig") << "browse" << 1 << 11 << QList<int>{44, 45, 256};
    QTest::newRow("an earlier query, ox and dog")
        << "query" << 1 << 10 << QList<int>{42, 232, 43, 233};
    QTest::newRow("empty view, rat twice") << "" << 0 << 0 << QList<int>{0};
}

void TestQueryWindow::testQueryReplacesView() {
    QFETCH(QString, before);
    QFETCH(int, manIndex);
    QFETCH(int, womanIndex);
    QFETCH(QList<int>, rows);
    auto *list = m_window->control<PairingListBox>("ListBox1");
    // before picks how the view is filled first: "browse" clicks list row 100, "query" runs a
    // query on indexes 5 and 6, and any other text is typed into the view.
    if (before == "browse") {
        WindowFixture::clickItem(list, 100);
    } else if (before == "query") {
        WindowFixture::choose(man(), 5);
        WindowFixture::choose(woman(), 6);
        pressSearch();
    } else {
        WindowFixture::typeText(view(), before);
    }
    // It is remembered so the test can check that the query leaves the list selection alone. It is
    // -1 when nothing is selected, which then must mean no selected indexes.
    const int selectedRow = list->selectedRow();

    WindowFixture::choose(man(), manIndex);
    WindowFixture::choose(woman(), womanIndex);
    pressSearch();
    QCOMPARE(view()->toPlainText(), viewText(rows));
    // A second press with the same choice must give the same text, not add to it.
    pressSearch();
    QCOMPARE(view()->toPlainText(), viewText(rows));
    // A query leaves the selectors and the list as they were.
    QCOMPARE(man()->currentIndex(), manIndex);
    QCOMPARE(woman()->currentIndex(), womanIndex);
    QCOMPARE(list->selectedRow(), selectedRow);
    QCOMPARE(list->selectionModel()->selectedIndexes().size(), selectedRow < 0 ? 0 : 1);
}

void TestQueryWindow::testQueryShowsFirstLine() {
    // A long text scrolled to its end; the query's result is shown from its first line.
    for (int i = 0; i < 60; ++i) {
        WindowFixture::typeText(view(), QStringLiteral("很长的一行"));
        QTest::keyClick(view(), Qt::Key_Return);
    }
    QScrollBar *bar = view()->verticalScrollBar();
    bar->setValue(bar->maximum());
    // This guard makes sure the text really scrolls, or the later check for 0 would prove nothing.
    QVERIFY(bar->value() > 0);

    WindowFixture::choose(man(), 1);
    WindowFixture::choose(woman(), 10);
    pressSearch();
    QCOMPARE(bar->value(), 0);
    // The view shows its empty first line; the caret, which a screen reader reads from, stands
    // at the start of the first entry below it.
    QCOMPARE(view()->textCursor().position(), 1);
    // The caret's block is row 42, the first entry that ox (1) and dog (10) give in
    // testQueryReplacesView.
    QCOMPARE(view()->textCursor().block().text(), builtInLine(42));
    // With no horizontal bar and wrapping at the widget's width, long entries wrap instead of
    // scrolling sideways.
    QCOMPARE(view()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(view()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(view()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
}

void TestQueryWindow::testKeyboardQuery_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    // Keypad Enter carries KeypadModifier, as a key on a real keypad does.
    QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

void TestQueryWindow::testKeyboardQuery() {
    // Choose with the keyboard, then go to "查询" and press it with the key.
    QFETCH(int, key);
    QFETCH(int, modifiers);
    WindowFixture::choose(man(), 2);
    WindowFixture::choose(woman(), 0);
    // Focus is set directly so that QApplication::focusWidget() sends the key to the button. Tiger
    // (2) with rat (0) expects rows 4 then 3, while rat and tiger give 3 then 4, so the result
    // depends on which animal is the man's.
    m_window->control("Button_Search")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(view()->toPlainText(), viewText({4, 3}));
}

void TestQueryWindow::testNoMatchSentence() {
    // A table without the pairing either way round: the sentence is the view's only line.
    const FixtureTable table(
        {QStringLiteral("男鼠 女牛：甲。"), QStringLiteral("男牛 女鼠：乙。")});
    // Both entries pair rat with ox, so man 2 with woman 3 matches neither of them.
    openWindow(table.table());
    WindowFixture::typeText(view(), QStringLiteral("我的笔记"));
    WindowFixture::choose(man(), 2);
    WindowFixture::choose(woman(), 3);
    pressSearch();
    // Unlike a result, the notice has no empty line in front of it, so the caret stays at 0.
    QCOMPARE(view()->toPlainText(), QStringLiteral("对不起,没有查到您要的信息\n"));
    QCOMPARE(view()->textCursor().position(), 0);
}

void TestQueryWindow::testLongEntryWrapsAtWords() {
    // An entry far wider than the view runs on over several lines, each broken between words.
    QString words;
    for (int i = 0; i < 40; ++i)
        words += QStringLiteral("word%1 ").arg(i);
    // The key "男鼠 女牛：" is what man 0 with woman 1 looks up.
    const QString entry = QStringLiteral("男鼠 女牛：") + words.trimmed();
    const FixtureTable table({entry});
    openWindow(table.table());
    WindowFixture::choose(man(), 0);
    WindowFixture::choose(woman(), 1);
    pressSearch();
    QCOMPARE(view()->toPlainText(), u'\n' + entry + u'\n');

    // Repainting lays the block out at the viewport's width, so the line count read below matches
    // what is shown.
    view()->viewport()->repaint();
    // Block 1 is the entry, because block 0 is the empty first line of every result.
    const QTextBlock block = view()->document()->findBlockByNumber(1);
    const QTextLayout *layout = block.layout();
    QVERIFY2(layout->lineCount() > 2, qPrintable(QString::number(layout->lineCount())));
    for (int i = 1; i < layout->lineCount(); ++i) {
        const int start = layout->lineAt(i).textStart();
        // Every wrapped line after the first must follow a space. On failure the message shows
        // three characters on each side of the break.
        QVERIFY2(block.text().at(start - 1) == u' ',
                 qPrintable(QStringLiteral("line %1 starts inside a word: %2")
                                .arg(i)
                                .arg(block.text().mid(start - 3, 6))));
    }
}

QTEST_MAIN(TestQueryWindow)
#include "tst_querywindow.moc"
