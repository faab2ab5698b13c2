/*
 * Drives the real window with kActions random clicks, key presses, typed characters and tab
 * switches, all drawn from one QRandomGenerator seeded per data row. After each action any open
 * popup is accepted or closed, and the form must still be visible. At the end it checks the window
 * size and that every notice box showed the same text. It also checks that a fixed query still
 * yields the expected text, so random use must not have broken the lookup.
 */
#include "UrlCatcher.h"
#include "WindowFixture.h"

#include "app/PageControl.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>

namespace {
// Every action and popup choice draws from the one generator, so a seed replays the same run only
// while this count and the action mix stay the same.
constexpr int kActions = 3000;

const QString kTyped = QStringLiteral("男女鼠牛虎兔龙蛇马羊猴鸡狗猪 aZ9【，。");
// Key pool for cases 2 and 3; Backtab is sent with Shift so it reaches the widget as a backward
// tab.
const Qt::Key kKeys[] = {Qt::Key_Tab,   Qt::Key_Backtab,   Qt::Key_Return,   Qt::Key_Enter,
                         Qt::Key_Space, Qt::Key_Up,        Qt::Key_Down,     Qt::Key_Left,
                         Qt::Key_Right, Qt::Key_PageUp,    Qt::Key_PageDown, Qt::Key_Home,
                         Qt::Key_End,   Qt::Key_Backspace, Qt::Key_Escape,   Qt::Key_Delete};
} // namespace

// Thousands of random user actions on the real window; afterwards it must still be whole.
class TestMonkey : public QObject {
    Q_OBJECT
private slots:
    void testRandomUse_data();
    void testRandomUse();

private:
    void act(WindowFixture &window, QRandomGenerator &random);
};

void TestMonkey::testRandomUse_data() {
    QTest::addColumn<quint32>("seed");
    // QELMARO_MONKEY_SEED replays one run; otherwise a few fixed seeds and one new one.
    if (qEnvironmentVariableIsSet("QELMARO_MONKEY_SEED")) {
        const quint32 seed = qEnvironmentVariable("QELMARO_MONKEY_SEED").toUInt();
        QTest::addRow("seed %u", seed) << seed;
        return;
    }
    // The generated seed differs on each run; testRandomUse logs it so a failure can be replayed.
    for (quint32 seed : {1u, 2u, 3u, QRandomGenerator::global()->generate()})
        QTest::addRow("seed %u", seed) << seed;
}

void TestMonkey::act(WindowFixture &window, QRandomGenerator &random) {
    TForm1 *form = window.form();
    // Keys and text go to the focused widget, or to the form when nothing holds focus.
    QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : form;
    // Read before the action, so keyboard activation of the exit button can be skipped below.
    const bool onExit = WindowFixture::focusedControl() == QStringLiteral("Button1");
    // Eight outcomes weight the actions: clicks, keys and typing 2/8 each; memo typing and tab
    // clicks 1/8 each.
    switch (random.bounded(8)) {
    case 0:
    case 1: {
        // A click anywhere in the window but on "退出", which would end the run.
        const QPoint at(random.bounded(form->width()), random.bounded(form->height()));
        // childAt returns null over bare form area, and such a click is dropped.
        QWidget *target = form->childAt(at);
        if (!target || target == window.control("Button1"))
            return;
        // The point is in form coordinates, but mouseClick wants target coordinates, hence
        // mapFrom.
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(form, at));
        return;
    }
    case 2:
    case 3: {
        const Qt::Key key = kKeys[random.bounded(int(std::size(kKeys)))];
        // Return, Enter or Space on a focused exit button would activate it, just as a click
        // would.
        const bool pressesExit =
            onExit && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space);
        if (!pressesExit)
            QTest::keyClick(focus, key,
                            key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        return;
    }
    case 4:
    case 5:
        // bounded(size) gives an index in [0, size), so mid(i, 1) always yields one character.
        WindowFixture::typeText(focus, kTyped.mid(random.bounded(int(kTyped.size())), 1));
        return;
    case 6: {
        auto *view = window.control<QPlainTextEdit>("Memo_Info");
        if (view->isVisible()) {
            view->setFocus();
            WindowFixture::typeText(view, QStringLiteral("记"));
        }
        return;
    }
    default: {
        auto *tabs = window.control<PageControl>("PageControl1")->tabBar();
        const int page = random.bounded(2);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
        return;
    }
    }
}

void TestMonkey::testRandomUse() {
    QFETCH(quint32, seed);
    qInfo("monkey seed %u (replay with QELMARO_MONKEY_SEED=%u)", seed, seed);
    // The link buttons hand their addresses to it, so no browser starts.
    UrlCatcher links;

    WindowFixture window;
    MessageBoxCloser boxes;
    QRandomGenerator random(seed);
    for (int i = 0; i < kActions; ++i) {
        act(window, random);
        // An open selector list takes the next key or is closed.
        if (QWidget *popup = QApplication::activePopupWidget()) {
            // A coin flip between accepting the current item and dismissing the list.
            if (random.bounded(2))
                QTest::keyClick(popup, Qt::Key_Return);
            else
                popup->close();
        }
        // Checked after every action so the failure names the action index to look at.
        QVERIFY2(window.form()->isVisible(),
                 qPrintable(QStringLiteral("closed after action %1").arg(i)));
    }

    qInfo("notice boxes closed: %lld", qlonglong(boxes.seen().size()));
    // Random use must leave the form at 599 by 508.
    QCOMPARE(window.form()->size(), QSize(599, 508));
    // Any notice box with other text fails the run.
    for (const SeenBox &box : boxes.seen())
        QCOMPARE(box.text, QStringLiteral("选项不能为空."));

    // The window still answers a query rightly.
    auto *tabs = window.control<PageControl>("PageControl1")->tabBar();
    // Tab 0 is clicked so the query starts from the same page, whichever tab the random clicks
    // left open.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    WindowFixture::choose(window.control<QComboBox>("ComboBox_BOY"), 0);
    WindowFixture::choose(window.control<QComboBox>("ComboBox_Girl"), 2);
    QTest::mouseClick(window.control<QPushButton>("Button_Search"), Qt::LeftButton);
    // Two entries, each after an empty line: the pair's own entry, then the reverse key's.
    QCOMPARE(window.control<QPlainTextEdit>("Memo_Info")->toPlainText(),
             QStringLiteral(
                 "\n男鼠 女虎：如果她能够现实一点，让你的心中有无所顾虑，结果还能勉强平顺和气。\n\n"
                 "男虎 女鼠：可以生活在一起，但她必须要宽容。\n"));
}

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
