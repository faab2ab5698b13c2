/*
 * Tests the main window as it opens: each control's place, parent and spoken name, the captions,
 * the fixed frame, the start state, the focus order, the page keys, what Enter, Escape and closing
 * do, the error box, and the centring on the desktop. Most tests read the window WindowTest opens,
 * finding controls by object name through m_window->control. testStatusCountsTheTable and
 * testErrorGuard open a window of their own over a FixtureTable through openWindow. The placement
 * tests read the outer frame as the desktop draws it and compare it with the figures expectedPlace
 * gives for the headless desktop or Wine.
 */
#include "FixtureTable.h"
#include "WindowFixture.h"

#include "app/PageControl.h"
#include "app/PairingListBox.h"
#include "app/WindowPlacement.h"

#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>

#ifdef Q_OS_WIN
#define NOMINMAX
#include <windows.h>
#endif

namespace {
// Where the window must stand once shown, centred by its outer frame, each half rounded down.
// The headless desktop is one screen of 800 × 800 and frames a window with 2 pixels on every
// side: the outer 603 × 512 stands at 400 − 301, 400 − 256 (half the difference would give 98 on
// the left). The Windows tests run in Wine's virtual desktop of 1024 × 768, whose frame of a
// fixed-size window with a caption is 607 × 535: 512 − 303, 384 − 267.
struct ShownPlace {
    // The virtual desktop the test run must report, checked first so that the frame figures apply.
    QRect desktop;
    // The outer frame's expected rectangle; its left and top are the results worked out in the
    // comment above.
    QRect frame;
};
// The platform plugin decides: "windows" means the Wine run, and anything else gets the headless
// desktop's figures.
ShownPlace expectedPlace() {
    if (QGuiApplication::platformName() == QLatin1String("windows"))
        return {QRect(0, 0, 1024, 768), QRect(209, 117, 607, 535)};
    return {QRect(0, 0, 800, 800), QRect(99, 144, 603, 512)};
}

// The outer frame as the desktop draws it: on Windows the frame Windows draws (Qt's idea of it
// may lack the borders; under Wine it does), elsewhere Qt's.
QRect outerFrame(const QWidget *form) {
#ifdef Q_OS_WIN
    // GetWindowRect's right and bottom are exclusive, so 1 is taken off each to build a QRect,
    // whose right() and bottom() are inclusive: left 209 and right 816 give width 607.
    RECT frame;
    // The native rectangle is used only under the windows plugin and only when the call succeeds;
    // otherwise Qt's frameGeometry is returned.
    if (QGuiApplication::platformName() == QLatin1String("windows") &&
        GetWindowRect(reinterpret_cast<HWND>(form->winId()), &frame))
        return {QPoint(frame.left, frame.top), QPoint(frame.right - 1, frame.bottom - 1)};
#endif
    return form->frameGeometry();
}

// Whether the desktop has put its frame round the window: at once on the headless desktop,
// once the window manager has said so elsewhere.
bool framed(const QWidget *form) {
    const QRect frame = outerFrame(form);
    const QRect client = form->geometry();
    // A frame equal to the client area, before any decoration is drawn, fails the width and top
    // checks, so it counts as not framed yet.
    return frame.contains(client) && frame.width() > client.width() && frame.top() < client.top();
}

// Text for failure messages, e.g. "frame 99,144 603x512 round the client area 101,146 599x508".
QString frameAndClient(const QWidget *form) {
    const auto text = [](const QRect &r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    return QStringLiteral("frame %1 round the client area %2")
        .arg(text(outerFrame(form)), text(form->geometry()));
}
} // namespace

class TestMainWindow : public WindowTest {
    Q_OBJECT
private slots:
    void testControls_data();
    void testControls();
    void testAboutPage();
    void testWindowFrame();
    void testCaptions();
    void testStatusCountsTheTable_data();
    void testStatusCountsTheTable();
    void testStartState();
    void testSelectorCaptionsFrameSelectors();
    void testTabCycle_data();
    void testTabCycle();
    void testPageKeys_data();
    void testPageKeys();
    void testKeysOnExitEndTheProgram_data();
    void testKeysOnExitEndTheProgram();
    void testEnterRunsNoQueryOutsideButtons_data();
    void testEnterRunsNoQueryOutsideButtons();
    void testClosingAsksNothing();
    void testPagesKeepTheirState();
    void testErrorGuard();
    void testCentredOnDesktop_data();
    void testCentredOnDesktop();
    void testShownCentred();
    void testStaysWhereTheUserPutIt();

private:
};

void TestMainWindow::testControls_data() {
    // read: the name a screen reader says; a label is read by what it shows, and the status bar
    // by its role alone.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("read");
    // The geometry column is relative to the named container, which need not be the direct parent:
    // Memo_Info sits 161, 21 inside GroupBox1.
    QTest::newRow("status bar") << "StatusBar1"
                                << "Form1" << QRect(0, 489, 599, 19) << "";
    QTest::newRow("退出") << "Button1"
                          << "Form1" << QRect(516, 458, 75, 25) << "退出";
    QTest::newRow("软件更新") << "Button2"
                              << "Form1" << QRect(426, 458, 75, 25) << "软件更新";
    QTest::newRow("更多查询") << "Button4"
                              << "Form1" << QRect(336, 458, 75, 25) << "更多查询";
    QTest::newRow("tab control") << "PageControl1"
                                 << "Form1" << QRect(0, 0, 599, 452) << "页面";
    QTest::newRow("query page") << "TabSheet1"
                                << "PageControl1" << QRect(4, 33, 591, 415) << "查询页";
    QTest::newRow("result area") << "GroupBox1"
                                 << "TabSheet1" << QRect(0, 51, 591, 364) << "查询结果区";
    QTest::newRow("result view") << "Memo_Info"
                                 << "GroupBox1" << QRect(161, 21, 428, 341) << "查询结果";
    QTest::newRow("pairing list") << "ListBox1"
                                  << "GroupBox1" << QRect(2, 21, 159, 341) << "配对列表";
    QTest::newRow("selector strip") << "GroupBox2"
                                    << "TabSheet1" << QRect(0, 0, 591, 51) << "生肖选择";
    QTest::newRow("selector captions") << "Label2"
                                       << "GroupBox2" << QRect(256, 19, 148, 19) << "男方 女方";
    QTest::newRow("查询") << "Button_Search"
                          << "GroupBox2" << QRect(508, 17, 75, 25) << "查询";
    QTest::newRow("man's selector") << "ComboBox_BOY"
                                    << "GroupBox2" << QRect(288, 16, 87, 27) << "男方生肖";
    QTest::newRow("woman's selector") << "ComboBox_Girl"
                                      << "GroupBox2" << QRect(410, 16, 87, 27) << "女方生肖";
}

void TestMainWindow::testControls() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, read);
    TForm1 *form = m_window->form();
    auto *control = form->findChild<QWidget *>(name);
    QVERIFY2(control, qPrintable(name));
    // "Form1" names the form itself; any other container is found by name beneath it.
    QWidget *container = parent == "Form1" ? form : form->findChild<QWidget *>(parent);
    QVERIFY(container && container->isAncestorOf(control));
    // The control's origin is mapped into the container, so a control nested more deeply is still
    // measured in the container's coordinates.
    QCOMPARE(QRect(control->mapTo(container, QPoint(0, 0)), control->size()), geometry);
    // isVisibleTo(form) only asks whether the control would show once the form shows, whatever its
    // page's visibility.
    QVERIFY(control->isVisibleTo(form));
    QCOMPARE(QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name), read);
}

void TestMainWindow::testAboutPage() {
    // The About page and its publisher line: the line wraps within its width.
    auto *about = m_window->control("TabSheet2");
    auto *line = m_window->control<QLabel>("Label1");
    // Only the top-left corner of this rectangle is compared; the label's width is checked on its
    // own next.
    QCOMPARE(QRect(line->mapTo(about, QPoint(0, 0)), QSize(line->width(), 19)).topLeft(),
             QPoint(152, 152));
    QCOMPARE(line->width(), 296);
    QVERIFY(line->wordWrap());
    QCOMPARE(line->textFormat(), Qt::PlainText);
    // The About page is hidden because page 0 is current at start.
    QVERIFY(!about->isVisible());
    QCOMPARE(about->size(), QSize(591, 415));
}

void TestMainWindow::testWindowFrame() {
    TForm1 *form = m_window->form();
    // Size, minimum and maximum are all 599 × 508, so the window cannot be resized, and it offers
    // no maximise button.
    QCOMPARE(form->size(), QSize(599, 508));
    QCOMPARE(form->minimumSize(), QSize(599, 508));
    QCOMPARE(form->maximumSize(), QSize(599, 508));
    const Qt::WindowFlags flags = form->windowFlags();
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(!m_window->control<QStatusBar>("StatusBar1")->isSizeGripEnabled());
    QVERIFY(!form->windowIcon().isNull());
    // The icon must offer each of these four square sizes.
    for (int size : {16, 32, 48, 64})
        QVERIFY(form->windowIcon().availableSizes().contains(QSize(size, size)));
}

void TestMainWindow::testCaptions() {
    TForm1 *form = m_window->form();
    // The title is SoftTitle "Qelmaro1.0" followed directly by the version 1.0.20131128.
    QCOMPARE(form->windowTitle(), QStringLiteral("Qelmaro1.01.0.20131128"));
    // The message boxes' default caption; the window's own caption is checked on X11 too.
    QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Qelmaro"));
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Qelmaro"));
    auto *tabs = m_window->control<PageControl>("PageControl1");
    QCOMPARE(tabs->tabCaption(0), QStringLiteral("Qelmaro1.0"));
    QCOMPARE(tabs->tabCaption(1), QStringLiteral("关于"));
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(SoftId, QStringLiteral("Durvanix"));
    QCOMPARE(SoftTitle, QStringLiteral("Qelmaro1.0"));
    QCOMPARE(Form1, form);
    QCOMPARE(m_window->control<QLabel>("StatusPanel0")->text(), QString());
    // The status text ends with the table's line count, 276 for the built-in table.
    QCOMPARE(m_window->control<QLabel>("StatusPanel1")->text(),
             QStringLiteral("当前数据库版本:1.0.20131128.276"));
    QCOMPARE(m_window->control<QLabel>("StatusPanel0")->width(), 200);
    // The last panel runs on to the right end of the 599 pixels wide bar.
    QCOMPARE(m_window->control<QLabel>("StatusPanel1")->geometry().right(), 598);
    QCOMPARE(m_window->control<QLabel>("Label2")->text(),
             QStringLiteral("男方                        女方"));
    // Each caption is a UTF-8 literal, converted with fromUtf8 before the comparison.
    for (auto [name, caption] : {std::pair{"Button1", "退出"},
                                 {"Button2", "软件更新"},
                                 {"Button4", "更多查询"},
                                 {"Button_Search", "查询"}})
        QCOMPARE(m_window->control<QPushButton>(name)->text(), QString::fromUtf8(caption));
}

void TestMainWindow::testStatusCountsTheTable_data() {
    QTest::addColumn<int>("lines");
    QTest::newRow("an empty table") << 0;
    QTest::newRow("one line") << 1;
    QTest::newRow("seven lines") << 7;
    // 1104 is 4 × 276, four times the built-in table's line count.
    QTest::newRow("four times the built-in table") << 1104;
}

void TestMainWindow::testStatusCountsTheTable() {
    QFETCH(int, lines);
    QStringList texts;
    // Every line holds the same pairing text; only the count reaches the status panel and the
    // list.
    for (int i = 0; i < lines; ++i)
        texts << QStringLiteral("男鼠 女牛：第%1条。").arg(i);
    const FixtureTable table(texts);
    // The window opened here reads the fixture's table in place of the built-in one.
    openWindow(table.table());
    QCOMPARE(m_window->control<QLabel>("StatusPanel1")->text(),
             QStringLiteral("当前数据库版本:1.0.20131128.") + QString::number(lines));
    QCOMPARE(m_window->control<PairingListBox>("ListBox1")->model()->rowCount(), lines);
}

void TestMainWindow::testStartState() {
    for (const char *name : {"ComboBox_BOY", "ComboBox_Girl"}) {
        auto *selector = m_window->control<QComboBox>(name);
        // Index -1 means nothing is chosen. A query with both selectors empty shows a notice
        // instead of searching.
        QCOMPARE(selector->currentIndex(), -1);
        QCOMPARE(selector->currentText(), QString());
        QCOMPARE(selector->count(), 12);
        QVERIFY(!selector->isEditable());
    }
    // The man's selector ends with 男猪 at index 11, and the woman's starts with 女鼠 at index 0.
    QCOMPARE(m_window->control<QComboBox>("ComboBox_BOY")->itemText(11), QStringLiteral("男猪"));
    QCOMPARE(m_window->control<QComboBox>("ComboBox_Girl")->itemText(0), QStringLiteral("女鼠"));
    auto *list = m_window->control<PairingListBox>("ListBox1");
    // Rows 2 and 275, the last one, are checked to pin the list's order at both ends.
    QCOMPARE(list->model()->rowCount(), 276);
    QCOMPARE(WindowFixture::itemText(list, 2), QStringLiteral("男牛 女鼠"));
    QCOMPARE(WindowFixture::itemText(list, 275), QStringLiteral("男猪 女猪"));
    QCOMPARE(list->selectedRow(), -1);
    QCOMPARE(list->visualRect(list->model()->index(0, 0)).height(), 19);
    auto *view = m_window->control<QPlainTextEdit>("Memo_Info");
    QCOMPARE(view->toPlainText(), QString());
    QVERIFY(!view->isReadOnly());
    QCOMPARE(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(view->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(view->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(view->font().pixelSize(), 15);
    // The status bar speaks in the desktop's font, sized in points, not in the window's 13-pixel
    // font; the test's headless desktop on Linux gives Qt's default, Sans Serif at 9 points.
    const QFont statusFont = m_window->control("StatusPanel1")->font();
    // A pixelSize of -1 means the font is sized in points, not pixels.
    QCOMPARE(statusFont.pixelSize(), -1);
    QVERIFY2(!statusFont.families().contains(QStringLiteral("微软雅黑")),
             qPrintable(statusFont.families().join(", ")));
#ifdef Q_OS_LINUX
    QCOMPARE(statusFont.family(), QStringLiteral("Sans Serif"));
    QCOMPARE(statusFont.pointSizeF(), 9.0);
#endif
    QCOMPARE(m_window->form()->font().pixelSize(), 13);
    // Button1 holds the focus at start, so Enter, Return or Space pressed at once ends the program
    // (testKeysOnExitEndTheProgram).
    QCOMPARE(WindowFixture::focusedControl(), QStringLiteral("Button1"));
}

void TestMainWindow::testSelectorCaptionsFrameSelectors() {
    // "男方" ends left of the man's selector and "女方" between the two selectors.
    auto *captions = m_window->control<QLabel>("Label2");
    // Fractional metrics keep rounding from deciding comparisons that are this close to the
    // selectors' edges.
    const QFontMetricsF metrics(captions->font());
    const qreal manEnd = captions->x() + metrics.horizontalAdvance(QStringLiteral("男方"));
    // Where "女方" starts is the full text's advance minus that word's own advance, measured from
    // the label's left edge, since the spaces sit between the two words.
    const qreal womanStart = captions->x() + metrics.horizontalAdvance(captions->text()) -
                             metrics.horizontalAdvance(QStringLiteral("女方"));
    QVERIFY(manEnd <= m_window->control("ComboBox_BOY")->x());
    QVERIFY(womanStart >= m_window->control("ComboBox_BOY")->geometry().right());
    QVERIFY(captions->geometry().right() < m_window->control("ComboBox_Girl")->x());
}

void TestMainWindow::testTabCycle_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("cycle");
    // On the query page the focus enters the page after the tab row and reaches Button4 last,
    // before going round to Button1.
    QTest::newRow("query page") << 0
                                << QStringList{"Button1",      "Button2",       "PageControl1",
                                               "ListBox1",     "Memo_Info",     "Button_Search",
                                               "ComboBox_BOY", "ComboBox_Girl", "Button4"};
    // On the About page only the four form-level controls are reached, and the hidden query page's
    // controls are skipped.
    QTest::newRow("about page") << 1
                                << QStringList{"Button1", "Button2", "PageControl1", "Button4"};
}

void TestMainWindow::testTabCycle() {
    QFETCH(int, page);
    QFETCH(QStringList, cycle);
    auto *tabs = m_window->control<PageControl>("PageControl1");
    tabs->tabBar()->setCurrentIndex(page);
    m_window->control("Button1")->setFocus();

    // The list starts with Button1. After cycle.size() presses of Tab the focus is back there, so
    // the expected list is the cycle with its first name repeated at the end.
    QStringList forward{WindowFixture::focusedControl()};
    for (int i = 0; i < cycle.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward << WindowFixture::focusedControl();
    }
    QCOMPARE(forward, cycle + QStringList{cycle.first()});

    // Walking backwards and prepending each name puts the list in forward order again, so it must
    // match the same expected list.
    QStringList backward{WindowFixture::focusedControl()};
    for (int i = 0; i < cycle.size(); ++i) {
        // Qt delivers Shift+Tab as Key_Backtab with the Shift modifier, so both are sent.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        backward.prepend(WindowFixture::focusedControl());
    }
    QCOMPARE(backward, cycle + QStringList{cycle.first()});
}

void TestMainWindow::testPageKeys_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("shown");
    // Modifiers are held in an int column and cast back to Qt::KeyboardModifiers where the key is
    // sent.
    const int ctrl = int(Qt::ControlModifier);
    const int ctrlShift = int(Qt::ControlModifier | Qt::ShiftModifier);
    QTest::newRow("Ctrl+Tab in the pairing list")
        << 0 << "ListBox1" << int(Qt::Key_Tab) << ctrl << 1;
    QTest::newRow("Ctrl+Tab in the result view")
        << 0 << "Memo_Info" << int(Qt::Key_Tab) << ctrl << 1;
    // With two pages, moving forward from page 1 and moving back from page 0 both wrap round to
    // the other page.
    QTest::newRow("Ctrl+Tab on the second page goes round to the first")
        << 1 << "Button1" << int(Qt::Key_Tab) << ctrl << 0;
    QTest::newRow("Ctrl+Page Down on a selector")
        << 0 << "ComboBox_BOY" << int(Qt::Key_PageDown) << ctrl << 1;
    QTest::newRow("Ctrl+Page Down on the second page")
        << 1 << "Button4" << int(Qt::Key_PageDown) << ctrl << 0;
    QTest::newRow("Ctrl+Shift+Tab on 查询")
        << 0 << "Button_Search" << int(Qt::Key_Backtab) << ctrlShift << 1;
    QTest::newRow("Ctrl+Shift+Tab on the second page")
        << 1 << "Button2" << int(Qt::Key_Backtab) << ctrlShift << 0;
    QTest::newRow("Ctrl+Page Up on the tab row")
        << 0 << "PageControl1" << int(Qt::Key_PageUp) << ctrl << 1;
    QTest::newRow("Ctrl+Page Up on the second page")
        << 1 << "PageControl1" << int(Qt::Key_PageUp) << ctrl << 0;
}

void TestMainWindow::testPageKeys() {
    // The keys of every tabbed window switch pages from anywhere in it, round the two pages;
    // the focus goes to the tab row, where a screen reader names the page.
    QFETCH(int, page);
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, shown);
    auto *tabs = m_window->control<PageControl>("PageControl1");
    tabs->tabBar()->setCurrentIndex(page);
    m_window->control(qPrintable(control))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // A shown value of 0 means TabSheet1; any other value means TabSheet2.
    QCOMPARE(tabs->currentPage()->objectName(), shown == 0 ? "TabSheet1" : "TabSheet2");
    QCOMPARE(WindowFixture::focusedControl(), QStringLiteral("PageControl1"));
    // The result view stays empty, so none of these keys was typed into it or ran a query.
    QCOMPARE(m_window->control<QPlainTextEdit>("Memo_Info")->toPlainText(), QString());
}

void TestMainWindow::testKeysOnExitEndTheProgram_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void TestMainWindow::testKeysOnExitEndTheProgram() {
    // The key comes once the event loop runs; the loop must then end with status 0.
    QFETCH(int, key);
    MessageBoxCloser boxes;
    // The zero timer sends the key only once exec has started the loop, to the focused Button1.
    QTimer::singleShot(0, [key] { QTest::keyClick(QApplication::focusWidget(), Qt::Key(key)); });
    // If the key fails to end the loop, this timer ends it after 5 seconds with 99, so the
    // comparison fails instead of hanging.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!m_window->form()->isVisible());
    // MessageBoxCloser records every box shown, so an empty list means no notice or question came
    // up on the way out.
    QVERIFY(boxes.seen().isEmpty());
}

void TestMainWindow::testEnterRunsNoQueryOutsideButtons_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    for (const char *name : {"ComboBox_BOY", "ComboBox_Girl", "ListBox1", "PageControl1"}) {
        // Each control gets a Return row and an Escape row; neither key may run a query there.
        QTest::addRow("Enter in %s", name) << name << int(Qt::Key_Return);
        QTest::addRow("Escape in %s", name) << name << int(Qt::Key_Escape);
    }
    // Escape on 退出 must not act like its press: the form stays visible.
    QTest::newRow("Escape on 退出") << "Button1" << int(Qt::Key_Escape);
}

void TestMainWindow::testEnterRunsNoQueryOutsideButtons() {
    QFETCH(QString, control);
    QFETCH(int, key);
    MessageBoxCloser boxes;
    m_window->control(qPrintable(control))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QVERIFY2(boxes.seen().isEmpty(), "a query with empty selectors would have shown its notice");
    QCOMPARE(m_window->control<QPlainTextEdit>("Memo_Info")->toPlainText(), QString());
    QVERIFY(m_window->form()->isVisible());
}

void TestMainWindow::testClosingAsksNothing() {
    MessageBoxCloser boxes;
    // close() returns true, so the close was accepted with no question asked.
    QVERIFY(m_window->form()->close());
    QVERIFY(boxes.seen().isEmpty());
    QVERIFY(!m_window->form()->isVisible());
}

void TestMainWindow::testPagesKeepTheirState() {
    auto *man = m_window->control<QComboBox>("ComboBox_BOY");
    auto *view = m_window->control<QPlainTextEdit>("Memo_Info");
    man->setFocus();
    // Down on the unset selector picks its first item, 男鼠, which is checked after the round trip.
    QTest::keyClick(man, Qt::Key_Down);
    WindowFixture::typeText(view, QStringLiteral("笔记"));
    auto *tabs = m_window->control<PageControl>("PageControl1");
    // The tabs are switched by clicking the tab centres, as a user would.
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
    QCOMPARE(tabs->currentPage()->objectName(), QStringLiteral("TabSheet2"));
    QVERIFY(m_window->control("Label1")->isVisible());
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(0).center());
    QCOMPARE(tabs->currentPage()->objectName(), QStringLiteral("TabSheet1"));
    QCOMPARE(man->currentText(), QStringLiteral("男鼠"));
    QCOMPARE(view->toPlainText(), QStringLiteral("笔记"));
}

void TestMainWindow::testErrorGuard() {
    // The table loses its lines under the window, so the browse handler's read of the clicked
    // row fails; the error must end that handler only, in the error box.
    FixtureTable table({QStringLiteral("男鼠 女牛：甲。"), QStringLiteral("男牛 女鼠：乙。")});
    openWindow(table.table());
    auto *view = m_window->control<QPlainTextEdit>("Memo_Info");
    WindowFixture::typeText(view, QStringLiteral("笔记"));
    // The lines are dropped after the view holds text, so the comparison below can show that the
    // failing handler left the text alone.
    table.dropLines();

    MessageBoxCloser boxes;
    // Clicking row 1 runs the browse handler, which now fails to read that row.
    WindowFixture::clickItem(m_window->control<PairingListBox>("ListBox1"), 1);
    QCOMPARE(boxes.seen().size(), 1);
    const SeenBox &box = boxes.seen().first();
    QCOMPARE(box.caption, QStringLiteral("Qelmaro"));
    QVERIFY2(!box.text.isEmpty(), "the box shows the error's message");
    QCOMPARE(box.buttons.size(), 1);
    // The handler's error ended it before it wrote to the view.
    QCOMPARE(view->toPlainText(), QStringLiteral("笔记"));

    // The window goes on working: a query of the now empty table finds nothing.
    WindowFixture::choose(m_window->control<QComboBox>("ComboBox_BOY"), 0);
    WindowFixture::choose(m_window->control<QComboBox>("ComboBox_Girl"), 1);
    QTest::mouseClick(m_window->control<QPushButton>("Button_Search"), Qt::LeftButton);
    // The not-found text ends with a newline, and no second box appears.
    QCOMPARE(view->toPlainText(), QStringLiteral("对不起,没有查到您要的信息\n"));
    QCOMPARE(boxes.seen().size(), 1);
}

void TestMainWindow::testCentredOnDesktop_data() {
    QTest::addColumn<QRect>("desktop");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QPoint>("topLeft");
    // 1920/2 − 605/2 = 960 − 302 = 658, and 1080/2 − 537/2 = 540 − 268 = 272.
    QTest::newRow("one screen") << QRect(0, 0, 1920, 1080) << QSize(605, 537) << QPoint(658, 272);
    QTest::newRow("odd sizes round down")
        << QRect(0, 0, 1025, 769) << QSize(600, 509) << QPoint(212, 130);
    // Half of each side, rounded down, is not half of the difference: 512 − 300, not 423 / 2.
    QTest::newRow("an even desktop and an odd window: each half rounded down")
        << QRect(0, 0, 1024, 768) << QSize(601, 509) << QPoint(212, 130);
    // The centre is −1280 + 1280 = 0, so the left is 0 − 603/2 = −301; the top is 512 − 529/2 =
    // 512 − 264 = 248.
    QTest::newRow("an even desktop beside the origin and an odd window")
        << QRect(-1280, 0, 2560, 1024) << QSize(603, 529) << QPoint(-301, 248);
    // The centre is −1280 + 1600 = 320, so the left is 320 − 299 = 21; the top is 540 − 254 = 286.
    QTest::newRow("screens left of the origin")
        << QRect(-1280, 0, 3200, 1080) << QSize(599, 508) << QPoint(21, 286);
    // The window is wider and taller than the desktop and is expected at the desktop's own
    // top-left corner.
    QTest::newRow("larger than the desktop stays at its corner")
        << QRect(-10, 20, 500, 400) << QSize(599, 508) << QPoint(-10, 20);
}

void TestMainWindow::testCentredOnDesktop() {
    QFETCH(QRect, desktop);
    QFETCH(QSize, window);
    QFETCH(QPoint, topLeft);
    QCOMPARE(centredOnDesktop(desktop, window), topLeft);
}

void TestMainWindow::testShownCentred() {
    TForm1 *form = m_window->form();
    // QTRY waits because a window manager may add the frame only some time after the window is
    // shown.
    QTRY_VERIFY2(framed(form), qPrintable(frameAndClient(form)));
    const ShownPlace place = expectedPlace();
    // The desktop is checked first, since the expected frame figures hold only for that desktop.
    QCOMPARE(form->screen()->virtualGeometry(), place.desktop);
    QTRY_COMPARE(outerFrame(form), place.frame);
    QCOMPARE(form->geometry().size(), QSize(599, 508));
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QCOMPARE(form->geometry().topLeft(), QPoint(101, 146));
}

void TestMainWindow::testStaysWhereTheUserPutIt() {
    // Moved, minimised and restored, the window stays where the user put it.
    TForm1 *form = m_window->form();
    QTRY_VERIFY2(framed(form), qPrintable(frameAndClient(form)));
    QCOMPARE(form->screen()->virtualGeometry(), expectedPlace().desktop);
    QTRY_COMPARE(outerFrame(form).topLeft(), expectedPlace().frame.topLeft());
    // A point away from the centred place, so a later recentring would show.
    const QPoint put = form->screen()->virtualGeometry().topLeft() + QPoint(37, 23);
    form->move(put);
    // move() positions the window by its frame, so the frame's top-left is what must arrive at the
    // point.
    QTRY_COMPARE(form->frameGeometry().topLeft(), put);

    form->showMinimized();
    QTRY_VERIFY(form->isMinimized());
    // Restoring is where a placement that centres on every show would move the window back.
    form->showNormal();
    QTRY_VERIFY(!form->isMinimized());
    QVERIFY(form->isVisible());
    // Give a placement that waits for the desktop a moment to act.
    QTest::qWait(100);
    // After the wait the frame must still stand where move() put it.
    QCOMPARE(form->frameGeometry().topLeft(), put);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
