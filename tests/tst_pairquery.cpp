/*
 * Tests the pair lookup against the built-in entry table and small fixture tables. query() runs
 * PairQuery on a man label and a woman label and converts the result to lines. shown() builds the
 * expected lines from whole entries. The cases cover key building with PairKeyOf and ReverseKeyOf,
 * hand-checked built-in rows and all 144 animal pairings. They also cover matching, deduplication
 * and line splitting on tables built from given lines.
 */
#include "BuiltInLines.h"
#include "CoreText.h"
#include "FixtureTable.h"

#include "data/EntryTable.h"
#include "lookup/PairQuery.h"

#include <QtTest>

namespace {
// Twelve animals indexed 0 to 11; the pairing test stores these indices as data and builds labels
// from them.
const QString kAnimals = QStringLiteral("鼠牛虎兔龙蛇马羊猴鸡狗猪");

QStringList query(const QString &man, const QString &woman, const EntryTable &table) {
    return toQStringList(PairQuery(toU16View(man), toU16View(woman), table));
}

// Each entry after an empty line, as the result view shows them.
QStringList shown(const QStringList &entries) {
    QStringList lines;
    for (const QString &entry : entries)
        lines << QString() << entry;
    return lines;
}
} // namespace

class TestPairQuery : public QObject {
    Q_OBJECT
private slots:
    void testKeys_data();
    void testKeys();
    void testWorkedExamples_data();
    void testWorkedExamples();
    void testEveryBuiltInPairing_data();
    void testEveryBuiltInPairing();
    void testFixtureTables_data();
    void testFixtureTables();
};

void TestPairQuery::testKeys_data() {
    QTest::addColumn<QString>("man");
    QTest::addColumn<QString>("woman");
    QTest::addColumn<QString>("pairKey");
    QTest::addColumn<QString>("reverseKey");
    // The pair key joins the labels with one space; the reverse key swaps the animals and keeps 男
    // and 女 in place.
    QTest::newRow("rat man, tiger woman") << "男鼠"
                                          << "女虎"
                                          << "男鼠 女虎"
                                          << "男虎 女鼠";
    QTest::newRow("one animal twice") << "男马"
                                      << "女马"
                                      << "男马 女马"
                                      << "男马 女马";
    QTest::newRow("letters are upper-cased") << "男a"
                                             << "女b"
                                             << "男A 女B"
                                             << "男B 女A";
    // Expected: the pair key keeps all three characters, while the reverse key comes out as 男虎 女鼠.
    QTest::newRow("a longer label is cut to five") << "男鼠鼠"
                                                   << "女虎"
                                                   << "男鼠鼠 女虎"
                                                   << "男虎 女鼠";
    // Empty labels still give a single space for both keys.
    QTest::newRow("empty labels") << ""
                                  << ""
                                  << " "
                                  << " ";
}

void TestPairQuery::testKeys() {
    QFETCH(QString, man);
    QFETCH(QString, woman);
    QFETCH(QString, pairKey);
    QFETCH(QString, reverseKey);
    QCOMPARE(toQString(PairKeyOf(toU16View(man), toU16View(woman))), pairKey);
    // ReverseKeyOf is fed the expected pair key rather than PairKeyOf's result.
    QCOMPARE(toQString(ReverseKeyOf(toU16View(pairKey))), reverseKey);
}

void TestPairQuery::testWorkedExamples_data() {
    QTest::addColumn<QString>("man");
    QTest::addColumn<QString>("woman");
    // Indices into the built-in lines; the expected output is those lines in this order, each
    // after an empty line.
    QTest::addColumn<QList<int>>("rows");
    QTest::newRow("rat and tiger: a repeated line is shown once") << "男鼠"
                                                                  << "女虎" << QList<int>{3, 4};
    QTest::newRow("tiger and rat: the pair's own entry first") << "男虎"
                                                               << "女鼠" << QList<int>{4, 3};
    QTest::newRow("ox and pig: the reverse key has two texts") << "男牛"
                                                               << "女猪" << QList<int>{44, 45, 256};
    QTest::newRow("pig and ox") << "男猪"
                                << "女牛" << QList<int>{45, 256, 44};
    // For one animal twice the pair key and the reverse key are the same, so only one entry
    // appears.
    QTest::newRow("rat twice: the second scan adds nothing") << "男鼠"
                                                             << "女鼠" << QList<int>{0};
    QTest::newRow("ox and dog: two texts each way") << "男牛"
                                                    << "女狗" << QList<int>{42, 232, 43, 233};
}

void TestPairQuery::testWorkedExamples() {
    QFETCH(QString, man);
    QFETCH(QString, woman);
    QFETCH(QList<int>, rows);
    QStringList entries;
    for (int row : rows)
        entries << builtInLine(row);
    QCOMPARE(query(man, woman, EntryTable::builtIn()), shown(entries));
}

void TestPairQuery::testEveryBuiltInPairing_data() {
    QTest::addColumn<int>("man");
    QTest::addColumn<int>("woman");
    QTest::addColumn<int>("entries");
    // True when the man's and woman's animals are the first and second characters of animals.
    const auto pairIs = [](int man, int woman, const char *animals) {
        const QString pair = QString::fromUtf8(animals);
        return kAnimals[man] == pair[0] && kAnimals[woman] == pair[1];
    };
    for (int man = 0; man < 12; ++man) {
        for (int woman = 0; woman < 12; ++woman) {
            // One entry for the same animal twice, else the pair's own entry plus the reverse
            // key's. Ox with pig in either order gives 3, and ox with dog or horse with pig gives
            // 4.
            int entries = man == woman ? 1 : 2;
            if (pairIs(man, woman, "牛猪") || pairIs(man, woman, "猪牛"))
                entries = 3;
            if (pairIs(man, woman, "牛狗") || pairIs(man, woman, "狗牛") ||
                pairIs(man, woman, "马猪") || pairIs(man, woman, "猪马"))
                entries = 4;
            QTest::addRow("男%s 女%s", qPrintable(QString(kAnimals[man])),
                          qPrintable(QString(kAnimals[woman])))
                << man << woman << entries;
        }
    }
}

void TestPairQuery::testEveryBuiltInPairing() {
    QFETCH(int, man);
    QFETCH(int, woman);
    QFETCH(int, entries);
    const QString pairKey = QStringLiteral("男%1 女%2").arg(kAnimals[man], kAnimals[woman]);
    const QString reverseKey = QStringLiteral("男%1 女%2").arg(kAnimals[woman], kAnimals[man]);
    const QStringList lines = query(QStringLiteral("男") + kAnimals[man],
                                    QStringLiteral("女") + kAnimals[woman], EntryTable::builtIn());

    // Each entry takes two lines, an empty one and its text.
    QCOMPARE(lines.size(), 2 * entries);
    QStringList seen;
    bool reverseStarted = false;
    for (int i = 0; i < lines.size(); i += 2) {
        QCOMPARE(lines[i], QString());
        const QString &entry = lines[i + 1];
        QVERIFY2(!seen.contains(entry), qPrintable(entry));
        seen << entry;
        // The pair's own entries come first, then those of the reverse key.
        if (entry.startsWith(pairKey + u'：') && !reverseStarted)
            continue;
        QVERIFY2(entry.startsWith(reverseKey + u'：'), qPrintable(entry));
        reverseStarted = true;
    }
}

void TestPairQuery::testFixtureTables_data() {
    QTest::addColumn<QStringList>("table");
    QTest::addColumn<QString>("man");
    QTest::addColumn<QString>("woman");
    QTest::addColumn<QStringList>("lines");
    // The no-match result is this single line, with no empty line before it.
    const QString noMatch = QStringLiteral("对不起,没有查到您要的信息");
    QTest::newRow("no line for the pairing") << QStringList{"男鼠 女牛：相合。"} << "男虎"
                                             << "女兔" << QStringList{noMatch};
    QTest::newRow("empty table") << QStringList{} << "男鼠"
                                 << "女牛" << QStringList{noMatch};
    // Each 【 mark starts its own line, and no empty line is put between the parts.
    QTest::newRow("a break before every section mark")
        << QStringList{"男鼠 女牛：总论。【一】甲。【二】乙。"} << "男鼠"
        << "女牛" << QStringList{"", "男鼠 女牛：总论。", "【一】甲。", "【二】乙。"};
    QTest::newRow("an entry with a mark matched by both scans is shown once")
        << QStringList{"男鼠 女鼠：【一】甲。", "男鼠 女鼠：【一】甲。"} << "男鼠"
        << "女鼠" << QStringList{"", "男鼠 女鼠：", "【一】甲。"};
    // Only the first of the lines is kept.
    QTest::newRow("lines differing in letter case are one line")
        << QStringList{"男A 女B：Ab。", "男a 女b：aB。"} << "男a"
        << "女b" << QStringList{"", "男A 女B：Ab。"};
    QTest::newRow("a trailing space makes another line")
        << QStringList{"男鼠 女牛：甲。", "男鼠 女牛：甲。 "} << "男鼠"
        << "女牛" << QStringList{"", "男鼠 女牛：甲。", "", "男鼠 女牛：甲。 "};
    // The key is five characters. In the second line it starts after four characters and ends at
    // the ninth, so only the first line matches.
    QTest::newRow("the key is found anywhere in the first eight characters")
        << QStringList{"注男鼠 女牛：甲。", "注释注释男鼠 女牛：乙。"} << "男鼠"
        << "女牛" << QStringList{"", "注男鼠 女牛：甲。"};
    // Three characters plus the five-character key end exactly at the eighth.
    QTest::newRow("a key ending at the eighth character is found")
        << QStringList{"注释注男鼠 女牛：甲。"} << "男鼠"
        << "女牛" << QStringList{"", "注释注男鼠 女牛：甲。"};
    // Matching ignores letter case, so both the pair line and the reverse line are found.
    QTest::newRow("a lower-case key in a line's head is found")
        << QStringList{"男a 女b：甲。", "男b 女a：乙。"} << "男a"
        << "女b" << QStringList{"", "男a 女b：甲。", "", "男b 女a：乙。"};
    // The table lists the reverse entry first, but the output still puts the pair's own entry
    // first.
    QTest::newRow("the pair's own entries before the reverse key's")
        << QStringList{"男牛 女鼠：乙。", "男鼠 女牛：甲。"} << "男鼠"
        << "女牛" << QStringList{"", "男鼠 女牛：甲。", "", "男牛 女鼠：乙。"};
    // \r\n, \n and \r each start a new line.
    QTest::newRow("a line break inside an entry starts a new line")
        << QStringList{"男鼠 女牛：甲。\r\n乙。\n丙。\r丁。"} << "男鼠"
        << "女牛" << QStringList{"", "男鼠 女牛：甲。", "乙。", "丙。", "丁。"};
}

void TestPairQuery::testFixtureTables() {
    QFETCH(QStringList, table);
    QFETCH(QString, man);
    QFETCH(QString, woman);
    QFETCH(QStringList, lines);
    const FixtureTable fixture(table);
    QCOMPARE(query(man, woman, fixture.table()), lines);
}

// No QApplication is created here, unlike the monkey test, which needs one for its widgets.
QTEST_APPLESS_MAIN(TestPairQuery)
#include "tst_pairquery.moc"
