#include "WindowFixture.h"

#include "app/HandlerGuard.h"

#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QWindow>

#include <stdexcept>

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
    const auto *style = qobject_cast<QProxyStyle *>(QApplication::style());
    QVERIFY(style);
    QCOMPARE(style->baseStyle()->name(), QStringLiteral("fusion"));
    QCOMPARE(m_window->form()->palette(), QApplication::palette());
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
    QCOMPARE(box.style, QApplication::style());
    QCOMPARE(box.palette, QApplication::palette());
    QCOMPARE(box.caption, QStringLiteral("Qelmaro"));
    QCOMPARE(box.buttons.size(), 1);
}

void TestLook::testQtsOwnWordsAreChinese() {
    // The message boxes' button and the result view's context menu are Qt's own words.
    if (!QFile::exists(QStringLiteral(":/translations/qtbase_zh_CN.qm")))
        QSKIP("Qt's Chinese translation was not found when the program was built");
    MessageBoxCloser boxes;
    QTest::mouseClick(m_window->control<QPushButton>("Button_Search"), Qt::LeftButton);
    QCOMPARE(boxes.seen().size(), 1);
    QCOMPARE(boxes.seen().first().buttons, QStringList{QStringLiteral("确定")});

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
    QCOMPARE(entries, QStringList({"撤消(&U)", "重做(&R)", "剪切(&T)", "复制(&C)", "粘贴(&P)",
                                   "删除", "全选"}));
}

QTEST_MAIN(TestLook)
#include "tst_look.moc"
