#include "BuiltInLines.h"
#include "WindowFixture.h"

#include "app/PageControl.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolTip>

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

const QString kPublisherLine = QString::fromUtf8(QELMARO_PUBLISHER_SITE_NAME) + u' ' +
                               QStringLiteral(QELMARO_PUBLISHER_HOST) +
                               QStringLiteral("      我为人人 人人为我");

// What Orca, the screen reader of Linux desktops, says in Chinese for these roles.
QString roleWord(QAccessible::Role role) {
    switch (role) {
    case QAccessible::StatusBar:
        return QStringLiteral("状态栏");
    case QAccessible::Button:
        return QStringLiteral("按钮");
    case QAccessible::ComboBox:
        return QStringLiteral("组合框");
    case QAccessible::List:
        return QStringLiteral("列表");
    case QAccessible::ListItem:
        return QStringLiteral("列表项");
    case QAccessible::PageTabList:
        return QStringLiteral("选项卡列表");
    case QAccessible::PageTab:
        return QStringLiteral("选项卡");
    case QAccessible::Grouping:
        return QStringLiteral("面板");
    case QAccessible::EditableText:
        return QStringLiteral("文本");
    case QAccessible::StaticText:
        return QStringLiteral("标签");
    default:
        return {};
    }
}

// Every object of the tree below `iface`, the 276 rows of the pairing list left out.
void collect(QAccessibleInterface *iface, QList<QAccessibleInterface *> &found) {
    found << iface;
    if (iface->role() == QAccessible::List)
        return;
    for (int i = 0; i < iface->childCount(); ++i) {
        if (QAccessibleInterface *child = iface->child(i))
            collect(child, found);
    }
}
} // namespace

// What a screen reader finds: every control named, in Chinese, with its role and its text;
// every label read by what it shows.
class TestAccessibility : public WindowTest {
    Q_OBJECT
private slots:
    void testControlsAreNamed_data();
    void testControlsAreNamed();
    void testLabelsAreReadByTheirText_data();
    void testLabelsAreReadByTheirText();
    void testSelectorsToldApart_data();
    void testSelectorsToldApart();
    void testStatusIsReadable();
    void testListItemsAndSelection();
    void testResultViewText();
    void testPages();
    void testNoButtonIsDefault_data();
    void testNoButtonIsDefault();
    void testAboutTabCarriesPublisherLine();
    void testNoNameRepeatsItsRole();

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

void TestAccessibility::testLabelsAreReadByTheirText_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::newRow("publisher line") << "Label1" << kPublisherLine << "发布者";
    // The run of spaces that places "女方" on the screen is no pause worth reading.
    QTest::newRow("selector captions") << "Label2"
                                       << "男方 女方"
                                       << "";
    QTest::newRow("empty status panel") << "StatusPanel0"
                                        << ""
                                        << "状态";
    QTest::newRow("data version") << "StatusPanel1"
                                  << "当前数据库版本:1.0.20131128.276"
                                  << "数据库版本与条目数";
}

void TestAccessibility::testLabelsAreReadByTheirText() {
    // What a label shows is what the reader says; any more words go into the description.
    QFETCH(QString, label);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QAccessibleInterface *iface = accessibleOf(m_window->control<QLabel>(qPrintable(label)));
    QCOMPARE(iface->role(), QAccessible::StaticText);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Description), description);
}

void TestAccessibility::testSelectorsToldApart_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("identity");
    QTest::newRow("man's selector before a choice") << "ComboBox_BOY" << -1 << ""
                                                    << "男方生肖";
    QTest::newRow("man's selector holding 男虎") << "ComboBox_BOY" << 2 << "男虎"
                                                 << "男方生肖";
    QTest::newRow("woman's selector before a choice") << "ComboBox_Girl" << -1 << ""
                                                      << "女方生肖";
    QTest::newRow("woman's selector holding 女牛") << "ComboBox_Girl" << 1 << "女牛"
                                                   << "女方生肖";
}

void TestAccessibility::testSelectorsToldApart() {
    // On Linux a selector holding a choice is read by that choice, in place of its name: its
    // description has to say whose selector it is, with and without a choice.
    QFETCH(QString, control);
    QFETCH(int, choice);
    QFETCH(QString, value);
    QFETCH(QString, identity);
    auto *selector = m_window->control<QComboBox>(qPrintable(control));
    WindowFixture::choose(selector, choice);
    QAccessibleInterface *iface = accessibleOf(selector);
    QCOMPARE(iface->text(QAccessible::Value), value);
    QCOMPARE(iface->text(QAccessible::Description), identity);
}

void TestAccessibility::testStatusIsReadable() {
    QAccessibleInterface *version = accessibleOf(m_window->control("StatusPanel1"));
    QCOMPARE(version->role(), QAccessible::StaticText);
    QCOMPARE(version->text(QAccessible::Name), QStringLiteral("当前数据库版本:1.0.20131128.276"));
    // Read as text too: a reader that reads a status bar by its panels' texts finds it.
    QAccessibleTextInterface *text = version->textInterface();
    QVERIFY2(text, "the data version panel offers its text to screen readers");
    QCOMPARE(text->characterCount(), 24);
    QCOMPARE(text->text(0, 24), QStringLiteral("当前数据库版本:1.0.20131128.276"));
    QCOMPARE(text->text(7, 20), QStringLiteral(":1.0.20131128"));
    // The empty panel says nothing it does not show; its description says what it is for.
    QAccessibleInterface *empty = accessibleOf(m_window->control("StatusPanel0"));
    QCOMPARE(empty->text(QAccessible::Name), QString());
    QCOMPARE(empty->text(QAccessible::Description), QStringLiteral("状态"));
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
    // The one entry of the pair, after an empty line, as the view shows it.
    QAccessibleInterface *iface = accessibleOf(m_window->control("Memo_Info"));
    QCOMPARE(allText(iface), u'\n' + builtInLine(0) + u'\n');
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
    QCOMPARE(accessibleOf(m_window->control("Label1"))->text(QAccessible::Name), kPublisherLine);
}

void TestAccessibility::testNoButtonIsDefault_data() {
    QTest::addColumn<QString>("button");
    for (const char *name : {"Button1", "Button2", "Button4", "Button_Search"})
        QTest::newRow(name) << name;
}

void TestAccessibility::testNoButtonIsDefault() {
    // The window has no default button: no button may say it is one, focused or not, and
    // before or after the focus has left it for another control.
    QFETCH(QString, button);
    auto *pressed = m_window->control<QPushButton>(qPrintable(button));
    QAccessibleInterface *iface = accessibleOf(pressed);
    pressed->setFocus();
    QVERIFY(pressed->hasFocus());
    QVERIFY2(!iface->state().defaultButton, "focused, it says it is the default button");
    m_window->control("ListBox1")->setFocus();
    QVERIFY2(!iface->state().defaultButton, "after the focus left, it says it is the default");
}

void TestAccessibility::testAboutTabCarriesPublisherLine() {
    // The 关于 page's one line is no stop of the tab cycle: the tab that shows the page says it.
    auto *bar = m_window->control<PageControl>("PageControl1")->tabBar();
    QAccessibleInterface *tabs = accessibleOf(bar);
    QAccessibleInterface *about = nullptr;
    for (int i = 0; i < tabs->childCount(); ++i) {
        if (tabs->child(i)->role() == QAccessible::PageTab &&
            tabs->child(i)->text(QAccessible::Name) == QStringLiteral("关于"))
            about = tabs->child(i);
    }
    QVERIFY(about);
    QCOMPARE(about->text(QAccessible::Description), kPublisherLine);

    // Only a screen reader tells it: hovering the tab shows no tool tip.
    const QPoint at = bar->tabRect(1).center();
    QHelpEvent hover(QEvent::ToolTip, at, bar->mapToGlobal(at));
    QApplication::sendEvent(bar, &hover);
    QVERIFY2(!QToolTip::isVisible(), qPrintable(QToolTip::text()));
}

void TestAccessibility::testNoNameRepeatsItsRole() {
    // A screen reader says the role after the name: "状态栏 状态栏" says nothing twice over.
    QList<QAccessibleInterface *> all;
    collect(accessibleOf(m_window->form()), all);
    QVERIFY(all.size() > 20);
    for (QAccessibleInterface *iface : all) {
        const QString word = roleWord(iface->role());
        QVERIFY2(word.isEmpty() || iface->text(QAccessible::Name) != word,
                 qPrintable(QStringLiteral("a %1 named %1").arg(word)));
    }
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
