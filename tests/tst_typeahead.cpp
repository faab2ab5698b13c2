/*
 * Tests TypeAheadSearch, which is built over a list of UTF-16 item texts and returns the row of
 * the first item beginning with the text typed so far, or nothing. Each type or backspace call is
 * given the current time in milliseconds, so the test moves a clock by hand instead of waiting. A
 * gap of 500 ms or more starts a new text, as the pause rows show. The items mix letter case and
 * hold surrogate pairs that share their first code unit, so matching must compare whole
 * characters.
 */
#include "app/QtText.h"
#include "lookup/TypeAheadSearch.h"

#include <QtTest>

#include <chrono>
#include <string>
#include <vector>

namespace {
// Items with upper- and lower-case letters and two characters outside the BMP (U+20000 and
// U+20001, two UTF-16 code units each) that share their first code unit.
const QStringList kItems = {
    QStringLiteral("男鼠 女鼠"),         QStringLiteral("男\U00020000 女牛"),
    QStringLiteral("男\U00020001 女虎"), QStringLiteral("Ox 女兔"),
    QStringLiteral("ox 女龙"),           QStringLiteral("男鼠 女猪")};
} // namespace

class TestTypeAheadSearch : public QObject {
    Q_OBJECT
private slots:
    void testSteps_data();
    void testSteps();
    void testBackspaceInAnEmptyList();
};

void TestTypeAheadSearch::testSteps_data() {
    // Steps: "+N" lets N milliseconds pass, "⌫" is Backspace, anything else is typed as one key
    // (a character outside the BMP is one key). found: the item each key selects, -1 for none.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<int>>("found");
    QTest::newRow("the first item that begins with the text")
        << QStringList{"男", "鼠", " ", "女", "猪"} << QList<int>{0, 0, 0, 0, 5};
    // "男x" begins no item, so the second key finds nothing.
    QTest::newRow("no item begins with it") << QStringList{"男", "x"} << QList<int>{0, -1};
    QTest::newRow("a character outside the BMP")
        << QStringList{"男", "\U00020001"} << QList<int>{0, 2};
    // Backspace takes off both code units of U+20001, leaving "男", so U+20000 then matches item 1.
    QTest::newRow("Backspace removes a character outside the BMP whole")
        << QStringList{"男", "\U00020001", "⌫", "\U00020000"} << QList<int>{0, 2, 0, 1};
    QTest::newRow("Backspace removes one character of the BMP")
        << QStringList{"男", "鼠", " ", "女", "猪", "⌫"} << QList<int>{0, 0, 0, 0, 5, 0};
    QTest::newRow("Backspace with nothing typed selects the first item")
        << QStringList{"⌫"} << QList<int>{0};
    QTest::newRow("Backspace to an empty text selects the first item")
        << QStringList{"O", "⌫"} << QList<int>{3, 0};
    // "oX " fits both 3 and 4, and the first match wins until "龙" makes only item 4 fit.
    QTest::newRow("letter case is ignored both ways")
        << QStringList{"o", "X", " ", "女", "龙"} << QList<int>{3, 3, 3, 3, 4};
    QTest::newRow("just under the pause keeps the text")
        << QStringList{"男", "+499", "\U00020000"} << QList<int>{0, 1};
    // At 500 ms the text restarts as U+20000 alone, which no item begins with.
    QTest::newRow("a pause of 500 ms starts a new text")
        << QStringList{"男", "+500", "\U00020000"} << QList<int>{0, -1};
    // After the pause the text is empty, so Backspace falls back to item 0.
    QTest::newRow("Backspace after a pause starts from an empty text")
        << QStringList{"男", "\U00020001", "+500", "⌫"} << QList<int>{0, 2, 0};
}

void TestTypeAheadSearch::testSteps() {
    QFETCH(QStringList, steps);
    QFETCH(QList<int>, found);
    std::vector<std::u16string> texts;
    for (const QString &item : kItems)
        texts.push_back(item.toStdU16String());
    // texts stays alive for the whole test, alongside search.
    TypeAheadSearch search({texts.begin(), texts.end()});

    // The clock starts at an arbitrary 100000 ms and only moves on "+N" steps, so keys with no
    // step between them count as typed at the same instant.
    std::chrono::milliseconds now{100000};
    QList<int> selected;
    for (const QString &step : steps) {
        if (step.startsWith(u'+')) {
            now += std::chrono::milliseconds(step.mid(1).toInt());
            continue;
        }
        const auto row =
            step == QStringLiteral("⌫") ? search.backspace(now) : search.type(toU16View(step), now);
        // An empty optional, meaning no match, is recorded as -1.
        selected << (row ? static_cast<int>(*row) : -1);
    }
    QCOMPARE(selected, found);
}

void TestTypeAheadSearch::testBackspaceInAnEmptyList() {
    // With no items, both Backspace and typing return an empty optional.
    TypeAheadSearch search({});
    QVERIFY(!search.backspace(std::chrono::milliseconds(0)).has_value());
    QVERIFY(!search.type(u"男", std::chrono::milliseconds(1)).has_value());
}

QTEST_APPLESS_MAIN(TestTypeAheadSearch)
#include "tst_typeahead.moc"
