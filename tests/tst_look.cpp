#include "WindowFixture.h"

#include "app/HandlerGuard.h"

#include <QMenu>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QTranslator>
#include <QWindow>

#include <stdexcept>

namespace {
// The program's colours as the user sees them: a pale blue-grey face, slate text, white fields
// and a blue selection.
QList<QColor> colours(const QPalette &palette) {
    QList<QColor> seen;
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Base,
                                     QPalette::Button, QPalette::Highlight})
        seen << palette.color(QPalette::Active, role);
    return seen;
}
const QList<QColor> kQelmaroColours = {QColor(0xee, 0xf1, 0xf5), QColor(0x1e, 0x29, 0x36),
                                       QColor(Qt::white), QColor(0xe3, 0xe9, 0xf0),
                                       QColor(0x2f, 0x6f, 0xb5)};

QString baseStyleName(const QStyle *style) {
    const auto *proxy = qobject_cast<const QProxyStyle *>(style);
    return proxy ? proxy->baseStyle()->name() : QString();
}
} // namespace

class TestLook : public WindowTest {
    Q_OBJECT
private slots:
    void testOneLookForTheWindow();
    void testMessageBoxesWearIt_data();
    void testMessageBoxesWearIt();
    void testQtsOwnWordsAreChinese();
    void testGroupBoxFrames_data();
    void testGroupBoxFrames();
    void testFocusedButtonIsMarked_data();
    void testFocusedButtonIsMarked();

private:
};

void TestLook::testOneLookForTheWindow() {
    QCOMPARE(baseStyleName(m_window->form()->style()), QStringLiteral("fusion"));
    QCOMPARE(colours(m_window->form()->palette()), kQelmaroColours);
    // Decided once for the application: no control has a style or style sheet of its own.
    const QList<QWidget *> controls = m_window->form()->findChildren<QWidget *>();
    for (QWidget *control : controls) {
        QVERIFY2(control->style() == QApplication::style(), qPrintable(control->objectName()));
        QVERIFY2(control->styleSheet().isEmpty(), qPrintable(control->objectName()));
    }
}

void TestLook::testMessageBoxesWearIt_data() {
    QTest::addColumn<bool>("error");
    QTest::newRow("the notice of an empty selector") << false;
    QTest::newRow("the error box") << true;
}

void TestLook::testMessageBoxesWearIt() {
    QFETCH(bool, error);
    MessageBoxCloser boxes;
    if (error)
        runGuarded(m_window->form(), [] { throw std::runtime_error("出错"); });
    else
        QTest::mouseClick(m_window->control<QPushButton>("Button_Search"), Qt::LeftButton);
    QCOMPARE(boxes.seen().size(), 1);
    const SeenBox &box = boxes.seen().first();
    QCOMPARE(baseStyleName(box.style), QStringLiteral("fusion"));
    QCOMPARE(colours(box.palette), kQelmaroColours);
    QCOMPARE(box.caption, QStringLiteral("Qelmaro"));
    QCOMPARE(box.buttons.size(), 1);
}

void TestLook::testQtsOwnWordsAreChinese() {
    // The message boxes' button and the result view's context menu are Qt's own words, in the
    // words of the Chinese translation the build put into the program.
#ifndef QELMARO_QT_CHINESE
    QSKIP("the program was built without Qt's Chinese translation (qtbase_zh_CN.qm)");
#else
    QTranslator chinese;
    QVERIFY(chinese.load(QStringLiteral(QELMARO_QT_CHINESE)));
    const auto inChinese = [&chinese](const char *context,
                                      std::initializer_list<const char *> words) {
        QStringList translated;
        for (const char *word : words)
            translated << chinese.translate(context, word);
        return translated;
    };
    const QStringList ok = inChinese("QPlatformTheme", {"OK"});
    const QStringList contextMenu =
        inChinese("QWidgetTextControl",
                  {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"});
    QVERIFY2(!ok.contains(QString()) && !contextMenu.contains(QString()),
             "the translation holds every word the window shows");

    MessageBoxCloser boxes;
    QTest::mouseClick(m_window->control<QPushButton>("Button_Search"), Qt::LeftButton);
    QCOMPARE(boxes.seen().size(), 1);
    QCOMPARE(boxes.seen().first().buttons, ok);

    // Right-click the view and read its menu.
    auto *view = m_window->control<QPlainTextEdit>("Memo_Info");
    WindowFixture::typeText(view, QStringLiteral("笔记"));
    QStringList entries;
    QTimer::singleShot(0, [&entries] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (const QAction *action : menu->actions()) {
            if (!action->isSeparator())
                entries << action->text().section(u'\t', 0, 0);
        }
        menu->close();
    });
    QWindow *window = m_window->form()->windowHandle();
    const QPoint at = view->viewport()->mapTo(m_window->form(), QPoint(40, 40));
    QTest::mouseClick(window, Qt::RightButton, {}, at);
    QTRY_VERIFY(!entries.isEmpty());
    QCOMPARE(entries, contextMenu);
#endif
}

void TestLook::testGroupBoxFrames_data() {
    // Columns and rows where nothing but the frame and the face stand.
    QTest::addColumn<QString>("groupBox");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::newRow("the selector strip") << "GroupBox2" << 100 << 25;
    QTest::newRow("the result area") << "GroupBox1" << 100 << 10;
}

void TestLook::testGroupBoxFrames() {
    // An untitled group box draws its frame's top line below its top, and its left line 1
    // pixel in; outside the frame the face shows. Qt's own style put the top line 4 pixels down,
    // as if under a half-height title gap, up to Qt 6.4 (Debian 12), and puts it 1 pixel down in
    // Qt 6.8 (Debian 13): those are the two releases this is measured on.
    constexpr int kTopLine = QT_VERSION < QT_VERSION_CHECK(6, 8, 0) ? 4 : 1;
    QFETCH(QString, groupBox);
    QFETCH(int, column);
    QFETCH(int, row);
    const QImage seen = m_window->control(qPrintable(groupBox))->grab().toImage();
    const QRgb face = qRgb(0xee, 0xf1, 0xf5);
    int top = 0;
    while (top < seen.height() && seen.pixel(column, top) == face)
        ++top;
    QCOMPARE(top, kTopLine);
    int left = 0;
    while (left < seen.width() && seen.pixel(left, row) == face)
        ++left;
    QCOMPARE(left, 1);
}

void TestLook::testFocusedButtonIsMarked_data() {
    QTest::addColumn<QString>("button");
    for (const char *name : {"Button1", "Button2", "Button4", "Button_Search"})
        QTest::newRow(name) << name;
}

void TestLook::testFocusedButtonIsMarked() {
    // The eye finds where Enter goes: the focused button's outline is blue, the others' grey.
    QFETCH(QString, button);
    auto *pressed = m_window->control(qPrintable(button));
    const auto outline = [pressed] {
        const QImage seen = pressed->grab().toImage();
        return QColor(seen.pixel(seen.width() / 2, 0));
    };
    const auto blueness = [](const QColor &colour) { return colour.blue() - colour.red(); };
    pressed->setFocus();
    QVERIFY(pressed->hasFocus());
    const QColor focused = outline();
    m_window->control("ListBox1")->setFocus();
    const QColor unfocused = outline();
    QVERIFY2(blueness(focused) > 48, qPrintable("focused, its outline is " + focused.name()));
    QVERIFY2(qAbs(blueness(unfocused)) < 16,
             qPrintable("without the focus, its outline is " + unfocused.name()));
}

QTEST_MAIN(TestLook)
#include "tst_look.moc"
