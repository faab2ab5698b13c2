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

QTEST_MAIN(TestLook)
#include "tst_look.moc"
