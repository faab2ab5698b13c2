#include "WindowFixture.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
QAccessibleInterface *accessibleOf(QWidget *widget) {
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    if (!iface)
        qFatal("no accessible interface for %s", qPrintable(widget->objectName()));
    return iface;
}

QString allText(QAccessibleInterface *iface) {
    QAccessibleTextInterface *text = iface->textInterface();
    return text ? text->text(0, text->characterCount()) : QString();
}
} // namespace

// What a screen reader finds: every control named, in Chinese, with its role and its text.
class TestAccessibility : public WindowTest {
    Q_OBJECT
private slots:
    void testControlsAreNamed_data();
    void testControlsAreNamed();
    void testStatusIsReadable();
    void testListItemsAndSelection();
    void testResultViewText();
    void testPages();

private:
};

void TestAccessibility::testControlsAreNamed_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::newRow("退出") << "Button1" << int(QAccessible::Button) << "退出";
    QTest::newRow("软件更新") << "Button2" << int(QAccessible::Button) << "软件更新";
    QTest::newRow("更多查询") << "Button4" << int(QAccessible::Button) << "更多查询";
    QTest::newRow("查询") << "Button_Search" << int(QAccessible::Button) << "查询";
    QTest::newRow("man's selector") << "ComboBox_BOY" << int(QAccessible::ComboBox) << "男方生肖";
    QTest::newRow("woman's selector")
        << "ComboBox_Girl" << int(QAccessible::ComboBox) << "女方生肖";
    QTest::newRow("pairing list") << "ListBox1" << int(QAccessible::List) << "配对列表";
    QTest::newRow("result view") << "Memo_Info" << int(QAccessible::EditableText) << "查询结果";
}

void TestAccessibility::testControlsAreNamed() {
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    QAccessibleInterface *iface = accessibleOf(m_window->control(qPrintable(control)));
    QCOMPARE(int(iface->role()), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QVERIFY(iface->state().focusable);
}

void TestAccessibility::testStatusIsReadable() {
    QAccessibleInterface *version = accessibleOf(m_window->control("StatusPanel1"));
    QCOMPARE(version->role(), QAccessible::StaticText);
    QCOMPARE(version->text(QAccessible::Name), QStringLiteral("当前数据库版本:1.0.20131128.276"));
    QVERIFY(!accessibleOf(m_window->control("StatusPanel0"))->text(QAccessible::Name).isEmpty());
}

void TestAccessibility::testListItemsAndSelection() {
    auto *list = m_window->control("ListBox1");
    QAccessibleInterface *iface = accessibleOf(list);
    QCOMPARE(iface->childCount(), 276);
    QCOMPARE(iface->child(2)->text(QAccessible::Name), QStringLiteral("男牛 女鼠"));
    QCOMPARE(iface->child(2)->role(), QAccessible::ListItem);

    // A keyboard user selects by typing; the reader sees the item selected.
    list->setFocus();
    WindowFixture::typeText(list, QStringLiteral("男牛"));
    QVERIFY(iface->child(2)->state().selected);
    QVERIFY(!iface->child(0)->state().selected);
}

void TestAccessibility::testResultViewText() {
    WindowFixture::choose(m_window->control<QComboBox>("ComboBox_BOY"), 0);
    WindowFixture::choose(m_window->control<QComboBox>("ComboBox_Girl"), 0);
    QAccessibleInterface *selector = accessibleOf(m_window->control("ComboBox_BOY"));
    QCOMPARE(selector->text(QAccessible::Value), QStringLiteral("男鼠"));

    m_window->control("Button_Search")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    auto *view = m_window->control<QPlainTextEdit>("Memo_Info");
    QAccessibleInterface *iface = accessibleOf(view);
    QCOMPARE(allText(iface), view->toPlainText());
    QVERIFY(allText(iface).contains(QStringLiteral("男鼠 女鼠：最佳的选择。")));
}

void TestAccessibility::testPages() {
    QAccessibleInterface *tabs =
        accessibleOf(m_window->control<QWidget>("PageControl1")->focusProxy());
    QCOMPARE(tabs->role(), QAccessible::PageTabList);
    QStringList pages;
    for (int i = 0; i < tabs->childCount(); ++i) {
        if (tabs->child(i)->role() == QAccessible::PageTab)
            pages << tabs->child(i)->text(QAccessible::Name);
    }
    QCOMPARE(pages, QStringList({QStringLiteral("Qelmaro1.0"), QStringLiteral("关于")}));
    QAccessibleInterface *publisher = accessibleOf(m_window->control("Label1"));
    QVERIFY(!publisher->text(QAccessible::Name).isEmpty());
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
