/*
 * Checks two UTF-16 string helpers. LeftOf takes the first count code units of a std::u16string,
 * with count passed as std::uint16_t, and SplitBy cuts a view at each occurrence of a separator.
 * toQString, toU16View and toQStringList convert between the two string types, so the expected
 * values can be written as QString. The rows pin the edge cases: empty input, counts past the end,
 * separators at the ends and side by side, overlap, and letter case.
 */
#include "CoreText.h"

#include "lookup/Unit_Brelo_Function.h"

#include <QtTest>

class TestTextHelpers : public QObject {
    Q_OBJECT
private slots:
    void testLeftOf_data();
    void testLeftOf();
    void testSplitBy_data();
    void testSplitBy();
};

void TestTextHelpers::testLeftOf_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty text, no characters") << "" << 0 << "";
    QTest::newRow("empty text, five characters") << "" << 5 << "";
    QTest::newRow("count 0 gives nothing") << "男鼠 女虎" << 0 << "";
    QTest::newRow("head of a text") << "abcdef" << 2 << "ab";
    QTest::newRow("count equal to the length") << "abc" << 3 << "abc";
    QTest::newRow("count beyond the length") << "abc" << 4 << "abc";
    // 65535 is the largest std::uint16_t, so the cast in the test keeps this count whole.
    QTest::newRow("largest count") << "abc" << 65535 << "abc";
    // The eight are 男鼠, the space, 女虎, the full-width colon and 如果.
    QTest::newRow("the eight tested characters of a line")
        << "男鼠 女虎：如果她能够现实一点" << 8 << "男鼠 女虎：如果";
    // Cutting to five drops only the last 鼠 of the doubled animal.
    QTest::newRow("a reverse key cut to five") << "男虎 女鼠鼠" << 5 << "男虎 女鼠";
}

void TestTextHelpers::testLeftOf() {
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(QString, expected);
    const std::u16string source = text.toStdU16String();
    QCOMPARE(toQString(LeftOf(source, static_cast<std::uint16_t>(count))), expected);
}

void TestTextHelpers::testSplitBy_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QStringList>("pieces");
    // Empty text gives no pieces at all, while a lone separator gives two empty ones.
    QTest::newRow("empty text gives no pieces") << ""
                                                << " " << QStringList{};
    QTest::newRow("empty text and separator") << ""
                                              << "" << QStringList{};
    // An empty separator returns the text whole instead of splitting it between characters.
    QTest::newRow("empty separator is never found") << "a b"
                                                    << "" << QStringList{"a b"};
    QTest::newRow("separator not in the text") << "男鼠"
                                               << " " << QStringList{"男鼠"};
    QTest::newRow("separator at the start") << " 女虎"
                                            << " " << QStringList{"", "女虎"};
    QTest::newRow("separator at the end") << "男鼠 "
                                          << " " << QStringList{"男鼠", ""};
    QTest::newRow("separators side by side") << "a  b"
                                             << " " << QStringList{"a", "", "b"};
    QTest::newRow("separator alone") << " "
                                     << " " << QStringList{"", ""};
    QTest::newRow("a pair key") << "男鼠 女虎"
                                << " " << QStringList{"男鼠", "女虎"};
    QTest::newRow("longer separator") << "a--b--c"
                                      << "--" << QStringList{"a", "b", "c"};
    // The search goes on after each match: "aa" is found at 0, and only "a" is left.
    QTest::newRow("occurrences do not overlap") << "aaa"
                                                << "aa" << QStringList{"", "a"};
    // Matching is case-sensitive, so only the lower-case x splits the text.
    QTest::newRow("letter case counts") << "aXbxc"
                                        << "x" << QStringList{"aXb", "c"};
}

void TestTextHelpers::testSplitBy() {
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(QStringList, pieces);
    QCOMPARE(toQStringList(SplitBy(toU16View(text), toU16View(separator))), pieces);
}

QTEST_APPLESS_MAIN(TestTextHelpers)
#include "tst_texthelpers.moc"
