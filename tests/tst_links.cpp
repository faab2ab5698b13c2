#include "UrlCatcher.h"
#include "WindowFixture.h"

#include "app/PairingListBox.h"
#include "app/WrapAtSpaces.h"
#include "links/PublisherLinks.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
const QString kHost = QStringLiteral(QELMARO_PUBLISHER_HOST);
const QString kSiteName = QStringLiteral(QELMARO_PUBLISHER_SITE_NAME);
const QString kMotto = QStringLiteral("      我为人人 人人为我");

// The words of a text in order, whichever lines they stand on.
QStringList wordsOf(const QString &text) {
    QStringList words;
    for (const QString &line : text.split(u'\n'))
        words << line.split(u' ', Qt::SkipEmptyParts);
    return words;
}
} // namespace

class TestLinks : public WindowTest {
    Q_OBJECT
private slots:
    void testButtonsOpenPublisherPages_data();
    void testButtonsOpenPublisherPages();
    void testOnlyPlainValuesGoIntoAddresses_data();
    void testOnlyPlainValuesGoIntoAddresses();
    void testPublisherLine();
    void testPublisherLineWrapsAtItsSpaces_data();
    void testPublisherLineWrapsAtItsSpaces();

private:
};

void TestLinks::testButtonsOpenPublisherPages_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("url");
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
    WindowFixture::choose(man, 4);
    auto *list = m_window->control<PairingListBox>("ListBox1");
    WindowFixture::clickItem(list, 9);
    auto *view = m_window->control<QPlainTextEdit>("Memo_Info");
    const QString shown = view->toPlainText();
    const QString status = m_window->control<QLabel>("StatusPanel1")->text();

    auto *pressed = m_window->control<QPushButton>(qPrintable(button));
    for (int click = 0; click < 2; ++click) {
        if (key) {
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
    for (PublisherPage page : {PublisherPage::SoftwareUpdate, PublisherPage::MoreLookups}) {
        const QUrl url = publisherPageUrl(page, softId, version);
        QCOMPARE(url.isValid(), accepted);
        if (accepted) {
            QCOMPARE(url.scheme(), QStringLiteral("http"));
            QCOMPARE(url.host(), kHost);
        }
    }
}

void TestLinks::testPublisherLine() {
    // The build's site name and host, then the motto: on one line at the default settings.
    auto *line = m_window->control<QLabel>("Label1");
    QCOMPARE(wordsOf(line->text()), QStringList({kSiteName, kHost, "我为人人", "人人为我"}));
    if (!line->text().contains(u'\n'))
        QCOMPARE(line->text(), kSiteName + u' ' + kHost + kMotto);
    QCOMPARE(line->height(), line->heightForWidth(296));
    QCOMPARE(line->heightForWidth(296), line->heightForWidth(100000));
}

void TestLinks::testPublisherLineWrapsAtItsSpaces_data() {
    QTest::addColumn<QString>("host");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("a short host: one line")
        << "www.example.com" << QStringList{"示例软件 www.example.com      我为人人 人人为我"};
    QTest::newRow("a longer host: the motto's second group on the next line")
        << "acceptance.example.net"
        << QStringList{"示例软件 acceptance.example.net      我为人人", "人人为我"};
    QTest::newRow("a host that leaves no room for the motto")
        << "files.acceptance-tests.example.net"
        << QStringList{"示例软件 files.acceptance-tests.example.net", "我为人人 人人为我"};
    QTest::newRow("a host on a line of its own")
        << "downloads.acceptance-tests-1.example.net"
        << QStringList{"示例软件", "downloads.acceptance-tests-1.example.net", "我为人人 人人为我"};
}

void TestLinks::testPublisherLineWrapsAtItsSpaces() {
    // The label shows the line broken only at its spaces, each group of the motto whole.
    QFETCH(QString, host);
    QFETCH(QStringList, lines);
    auto *label = m_window->control<QLabel>("Label1");
    const QString text =
        wrappedAtSpaces(QStringLiteral("示例软件 ") + host + kMotto, label->font(), 296);
    label->setText(text);
    QCOMPARE(text.split(u'\n'), lines);
    // The label breaks no line of its own.
    QCOMPARE(label->heightForWidth(296), label->heightForWidth(100000));
}

QTEST_MAIN(TestLinks)
#include "tst_links.moc"
