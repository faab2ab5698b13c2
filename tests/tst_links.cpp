/*
 * Checks that the 软件更新 and 更多查询 buttons open the publisher's pages, and that publisherPageUrl
 * builds addresses only from plain values. The first test sets state in the selector, the pairing
 * list and the status panel. It then presses one button twice, by mouse or key, and compares the
 * addresses a UrlCatcher collected against the expected page, checking that the state is
 * unchanged. The second test calls publisherPageUrl directly for both pages with each pair of id
 * and version values.
 */
#include "UrlCatcher.h"
#include "WindowFixture.h"

#include "app/PairingListBox.h"
#include "links/PublisherLinks.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
// The host comes from a build-time macro, so every expected address follows the host the build was
// given.
const QString kHost = QStringLiteral(QELMARO_PUBLISHER_HOST);
} // namespace

// m_window, the window every test reads, comes from the WindowTest base.
class TestLinks : public WindowTest {
    Q_OBJECT
private slots:
    void testButtonsOpenPublisherPages_data();
    void testButtonsOpenPublisherPages();
    void testOnlyPlainValuesGoIntoAddresses_data();
    void testOnlyPlainValuesGoIntoAddresses();

private:
};

void TestLinks::testButtonsOpenPublisherPages_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("url");
    // Both pages carry the id followed directly by the version in the qq pair; the 更多查询 page adds
    // its path and a cls pair before it.
    const QString update = "http://" + kHost + "/?qq=Durvanix1.0.20131128";
    const QString more = "http://" + kHost + "/data/List.asp?cls=13&qq=Durvanix1.0.20131128";
    // key: the key pressed on the focused button, 0 for a mouse click.
    QTest::newRow("软件更新 clicked") << "Button2" << 0 << update;
    QTest::newRow("软件更新 by Space") << "Button2" << int(Qt::Key_Space) << update;
    QTest::newRow("软件更新 by Return") << "Button2" << int(Qt::Key_Return) << update;
    QTest::newRow("更多查询 clicked") << "Button4" << 0 << more;
    QTest::newRow("更多查询 by Space") << "Button4" << int(Qt::Key_Space) << more;
    QTest::newRow("更多查询 by Enter") << "Button4" << int(Qt::Key_Enter) << more;
}

void TestLinks::testButtonsOpenPublisherPages() {
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(QString, url);
    UrlCatcher catcher;

    // Something in every place the buttons must leave alone.
    auto *man = m_window->control<QComboBox>("ComboBox_BOY");
    // The selector is set and a list item clicked so that the comparisons at the end can show the
    // button changed neither.
    WindowFixture::choose(man, 4);
    auto *list = m_window->control<PairingListBox>("ListBox1");
    WindowFixture::clickItem(list, 9);
    auto *view = m_window->control<QPlainTextEdit>("Memo_Info");
    // The result view and status are read after the list click, which may have filled the view, so
    // only the button presses are judged.
    const QString shown = view->toPlainText();
    const QString status = m_window->control<QLabel>("StatusPanel1")->text();

    auto *pressed = m_window->control<QPushButton>(qPrintable(button));
    // Two presses must give two identical addresses, so a press may not be swallowed or open a
    // different page the second time.
    for (int click = 0; click < 2; ++click) {
        if (key) {
            // The button is focused first, as a real key press reaches only the focused control.
            pressed->setFocus();
            QTest::keyClick(pressed, Qt::Key(key),
                            key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        } else {
            QTest::mouseClick(pressed, Qt::LeftButton);
        }
    }
    QCOMPARE(catcher.urls, QStringList({url, url}));
    QCOMPARE(view->toPlainText(), shown);
    QCOMPARE(man->currentIndex(), 4);
    QCOMPARE(list->selectedRow(), 9);
    QCOMPARE(m_window->control<QLabel>("StatusPanel1")->text(), status);
}

void TestLinks::testOnlyPlainValuesGoIntoAddresses_data() {
    QTest::addColumn<QString>("softId");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("the program's own") << "Durvanix"
                                       << "1.0.20131128" << true;
    QTest::newRow("a path in the id") << "Durvanix/../admin"
                                      << "1.0" << false;
    // Each rejected row holds one character that would reshape an address ('/', '@', '&', a
    // space), or holds an empty version.
    QTest::newRow("another host in the id") << "@evil.example"
                                            << "1.0" << false;
    QTest::newRow("a further query pair") << "Durvanix&x=1"
                                          << "1.0" << false;
    QTest::newRow("a space in the version") << "Durvanix"
                                            << "1.0 beta" << false;
    QTest::newRow("empty version") << "Durvanix"
                                   << "" << false;
}

void TestLinks::testOnlyPlainValuesGoIntoAddresses() {
    QFETCH(QString, softId);
    QFETCH(QString, version);
    QFETCH(bool, accepted);
    // Every row is tried against both pages, so neither page may let a rejected value through.
    for (PublisherPage page : {PublisherPage::SoftwareUpdate, PublisherPage::MoreLookups}) {
        const QUrl url = publisherPageUrl(page, softId, version);
        // A rejected value shows as an invalid QUrl rather than as an error raised.
        QCOMPARE(url.isValid(), accepted);
        if (accepted) {
            QCOMPARE(url.scheme(), QStringLiteral("http"));
            QCOMPARE(url.host(), kHost);
        }
    }
}

QTEST_MAIN(TestLinks)
#include "tst_links.moc"
