#include "WindowFixture.h"

#include "app/PageControl.h"
#include "app/SpaceWrappingLabel.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>

// The test is built once with the default publisher settings and once with a longer host; it
// knows the lines of the hosts below and skips the window's checks for another publisher.
namespace {
const QString kBuiltSiteName = QString::fromUtf8(QELMARO_PUBLISHER_SITE_NAME);
const QString kBuiltHost = QStringLiteral(QELMARO_PUBLISHER_HOST);

// 255 where something was drawn on a clear picture, 0 elsewhere: where the ink stands.
QImage inkOf(const QImage &drawn) {
    QImage ink(drawn.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x)
            ink.setPixel(x, y, qAlpha(drawn.pixel(x, y)) > 0 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    }
    return ink;
}

QImage clearPicture(const QSize &size) {
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    return picture;
}

// Where a widget's own drawing puts ink, its background left out.
QImage inkOf(QWidget *widget) {
    QImage drawn = clearPicture(widget->size());
    widget->render(&drawn, QPoint(), QRegion(), QWidget::RenderFlags());
    return inkOf(drawn);
}

// Where ink stands when `lines` are drawn in `font`, one under the other, as a label of `size`
// sets them: from its left edge, centred between its top and bottom.
QImage inkOfLines(const QStringList &lines, const QFont &font, const QSize &size) {
    QImage drawn = clearPicture(size);
    QPainter painter(&drawn);
    painter.setFont(font);
    // In the window's slate text colour: how far a glyph's soft edge reaches depends on it.
    painter.setPen(QColor(0x1e, 0x29, 0x36));
    painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignLeft | Qt::AlignVCenter,
                     lines.join(u'\n'));
    painter.end();
    return inkOf(drawn);
}

// The height of `lines` set one under the other in `font`.
int heightOfLines(const QStringList &lines, const QFont &font) {
    return QFontMetrics(font)
        .boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft, lines.join(u'\n'))
        .height();
}

void addPublisherRows() {
    QTest::addColumn<QString>("siteName");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("the default host: one line")
        << "示例软件"
        << "www.example.com"
        << "示例软件 www.example.com      我为人人 人人为我"
        << QStringList{"示例软件 www.example.com      我为人人 人人为我"};
    QTest::newRow("a longer host: the motto's second group on the next line")
        << "示例软件"
        << "acceptance.example.net"
        << "示例软件 acceptance.example.net      我为人人 人人为我"
        << QStringList{"示例软件 acceptance.example.net      我为人人", "人人为我"};
}
} // namespace

class TestAboutPage : public WindowTest {
    Q_OBJECT
private slots:
    void testPublisherLineShown_data();
    void testPublisherLineShown();
    void testPublisherLineRead_data();
    void testPublisherLineRead();
    void testBrokenOnlyAtSpaces_data();
    void testBrokenOnlyAtSpaces();

private:
    QLabel *publisherLabel(const QString &siteName, const QString &host) {
        if (siteName != kBuiltSiteName || host != kBuiltHost)
            return nullptr;
        // Shown as a user opens it: a click on the 关于 tab.
        auto *tabs = m_window->control<PageControl>("PageControl1");
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
        auto *label = m_window->control<QLabel>("Label1");
        return label->isVisible() ? label : nullptr;
    }
};

void TestAboutPage::testPublisherLineShown_data() {
    addPublisherRows();
}

void TestAboutPage::testPublisherLineShown() {
    // The line stands broken only at its spaces, each group of the motto whole, and the label is
    // as high as the lines it shows.
    QFETCH(QString, siteName);
    QFETCH(QString, host);
    QFETCH(QStringList, lines);
    QLabel *label = publisherLabel(siteName, host);
    if (!label)
        QSKIP("this build shows another publisher");
    QCOMPARE(label->width(), 296);
    QCOMPARE(label->height(), heightOfLines(lines, label->font()));
    QVERIFY2(inkOf(label) == inkOfLines(lines, label->font(), label->size()),
             qPrintable("the label does not show the lines \"" + lines.join("\", \"") + u'"'));
}

void TestAboutPage::testPublisherLineRead_data() {
    addPublisherRows();
}

void TestAboutPage::testPublisherLineRead() {
    // Its text, and what a screen reader reads, is the line whole, however it is broken on the
    // screen.
    QFETCH(QString, siteName);
    QFETCH(QString, host);
    QFETCH(QString, line);
    QLabel *label = publisherLabel(siteName, host);
    if (!label)
        QSKIP("this build shows another publisher");
    QCOMPARE(label->text(), line);
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(label);
    QVERIFY(read);
    QCOMPARE(read->text(QAccessible::Name), line);
}

void TestAboutPage::testBrokenOnlyAtSpaces_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("a short host: one line")
        << "示例软件 www.example.com      我为人人 人人为我"
        << QStringList{"示例软件 www.example.com      我为人人 人人为我"};
    QTest::newRow("a longer host: the motto's second group on the next line")
        << "示例软件 acceptance.example.net      我为人人 人人为我"
        << QStringList{"示例软件 acceptance.example.net      我为人人", "人人为我"};
    QTest::newRow("a host that leaves no room for the motto")
        << "示例软件 files.acceptance-tests.example.net      我为人人 人人为我"
        << QStringList{"示例软件 files.acceptance-tests.example.net", "我为人人 人人为我"};
    QTest::newRow("a host on a line of its own")
        << "示例软件 downloads.acceptance-tests-1.example.net      我为人人 人人为我"
        << QStringList{"示例软件", "downloads.acceptance-tests-1.example.net", "我为人人 人人为我"};
}

void TestAboutPage::testBrokenOnlyAtSpaces() {
    // A label 296 pixels wide in the window's font, as the 关于 page holds it.
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    auto *page = m_window->control("TabSheet2");
    SpaceWrappingLabel label(text, page);
    label.resize(296, label.heightForWidth(296));
    QCOMPARE(label.text(), text);
    QCOMPARE(label.height(), heightOfLines(lines, label.font()));
    QVERIFY2(inkOf(&label) == inkOfLines(lines, label.font(), label.size()),
             qPrintable("the label does not show the lines \"" + lines.join("\", \"") + u'"'));
}

QTEST_MAIN(TestAboutPage)
#include "tst_aboutpage.moc"
