#include "WindowFixture.h"

#include "app/HandlerGuard.h"

#include <QProxyStyle>
#include <QPushButton>

#include <stdexcept>

class TestLook : public WindowTest {
    Q_OBJECT
private slots:
    void testOneLookForTheWindow();
    void testMessageBoxesWearIt_data();
    void testMessageBoxesWearIt();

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
    QCOMPARE(box.buttons, QStringList{QStringLiteral("确定")});
}

QTEST_MAIN(TestLook)
#include "tst_look.moc"
