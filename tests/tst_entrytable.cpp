#include "CoreText.h"

#include "data/EntryTable.h"
#include "data/SelectorLists.h"
#include "data/Version.h"
#include "lookup/PairQuery.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <algorithm>

namespace {
const QString kAnimals = QStringLiteral("鼠牛虎兔龙蛇马羊猴鸡狗猪");
const QChar kColon(u'：');

QString pairKey(int man, int woman) {
    return QStringLiteral("男") + kAnimals[man] + u' ' + QStringLiteral("女") + kAnimals[woman];
}

// Twelve blocks of 23 rows: block b lists every pairing that animal b takes part in, partners in
// zodiac order; for two animals, the key whose man comes earlier first. Rows 23 and 24 are the
// one exception and hold their pair the other way round.
QStringList keysByBlockRule() {
    QStringList keys;
    for (int b = 0; b < 12; ++b) {
        for (int t = 0; t < 12; ++t) {
            if (t == b) {
                keys << pairKey(b, b);
            } else {
                keys << pairKey(qMin(b, t), qMax(b, t)) << pairKey(qMax(b, t), qMin(b, t));
            }
        }
    }
    keys.swapItemsAt(23, 24);
    return keys;
}

// The keys whose two rows hold different lines, with those rows.
const QHash<QString, QList<int>> kKeysWithTwoTexts = {
    {QStringLiteral("男牛 女狗"), {42, 232}},  {QStringLiteral("男狗 女牛"), {43, 233}},
    {QStringLiteral("男猪 女牛"), {45, 256}},  {QStringLiteral("男马 女猪"), {159, 265}},
    {QStringLiteral("男猪 女马"), {160, 266}},
};

// The lines that are given word for word, with the rows that hold them; every other text is ours.
struct FixedLine {
    const char *tag;
    QList<int> rows;
    QString line;
};

const QList<FixedLine> &fixedLines() {
    static const QList<FixedLine> lines = {
        {"row 0, rat with rat",
         {0},
         QStringLiteral(
             "男鼠 女鼠：最佳的选择。两人是在一块儿，定能产生甜蜜的爱情。能真正领略到柔情似水的感受，令人羡慕不已。")},
        {"rows 3 and 46, rat man with tiger woman",
         {3, 46},
         QStringLiteral(
             "男鼠 女虎：如果她能够现实一点，让你的心中有无所顾虑，结果还能勉强平顺和气。")},
        {"rows 4 and 47, tiger man with rat woman",
         {4, 47},
         QStringLiteral("男虎 女鼠：可以生活在一起，但她必须要宽容。")},
        {"rows 44 and 255, ox man with pig woman",
         {44, 255},
         QStringLiteral("男牛 女猪：她能容忍你的缺点，又能讨得你的欢心，两人都能珍惜对方。")},
        {"row 45, pig man with ox woman, first text",
         {45},
         QStringLiteral("男猪 女牛：你们是容易真心相爱，但是需要磨合方能够和睦相处的一对。")},
        {"row 256, pig man with ox woman, second text",
         {256},
         QStringLiteral("男猪 女牛：你不会感到情和爱的温馨，因为你们会向外发展。")},
    };
    return lines;
}

QString textOf(const QString &line) {
    return line.mid(6);
}

// The traditional relations of two animals, by zodiac index.
QStringList relationsOf(int a, int b) {
    const auto together = [&](const QString &group) {
        return group.contains(kAnimals[a]) && group.contains(kAnimals[b]);
    };
    const auto pairIn = [&](const QStringList &pairs) {
        return a != b && std::any_of(pairs.begin(), pairs.end(), together);
    };
    QStringList relations;
    if (a == b) {
        if (QStringLiteral("龙马鸡猪").contains(kAnimals[a]))
            relations << QStringLiteral("自刑");
        return relations;
    }
    if (pairIn({"鼠牛", "虎猪", "兔狗", "龙鸡", "蛇猴", "马羊"}))
        relations << QStringLiteral("六合");
    if (pairIn({"鼠龙猴", "牛蛇鸡", "虎马狗", "兔羊猪"}))
        relations << QStringLiteral("三合");
    if (pairIn({"鼠马", "牛羊", "虎猴", "兔鸡", "龙狗", "蛇猪"}))
        relations << QStringLiteral("六冲");
    if (pairIn({"鼠羊", "牛马", "虎蛇", "兔龙", "狗鸡", "猴猪"}))
        relations << QStringLiteral("六害");
    if (pairIn({"鼠兔", "虎蛇猴", "牛狗羊"}))
        relations << QStringLiteral("相刑");
    return relations;
}

// The names a text may give a relation, and the relation each stands for.
const QHash<QString, QString> kRelationNames = {
    {QStringLiteral("六合"), QStringLiteral("六合")},
    {QStringLiteral("三合"), QStringLiteral("三合")},
    {QStringLiteral("六冲"), QStringLiteral("六冲")},
    {QStringLiteral("相冲"), QStringLiteral("六冲")},
    {QStringLiteral("六害"), QStringLiteral("六害")},
    {QStringLiteral("相害"), QStringLiteral("六害")},
    {QStringLiteral("相刑"), QStringLiteral("相刑")},
    {QStringLiteral("自刑"), QStringLiteral("自刑")},
};

// The Earthly Branches of the twelve animals, in zodiac order: "子丑" names rat and ox.
const QString kEarthlyBranches = QStringLiteral("子丑寅卯辰巳午未申酉戌亥");

// A phrase is four characters in a row within one clause. Relation names and pairs of Earthly
// Branches are how the texts state a relation, so phrases holding them are not counted.
QSet<QString> phrasesOf(const QString &text) {
    static const QRegularExpression clauseBreak(QStringLiteral("[，。、“”]"));
    QSet<QString> phrases;
    for (const QString &clause : text.split(clauseBreak, Qt::SkipEmptyParts)) {
        for (qsizetype i = 0; i + 4 <= clause.size(); ++i) {
            const QString phrase = clause.mid(i, 4);
            const bool namesRelation =
                std::any_of(kRelationNames.keyBegin(), kRelationNames.keyEnd(),
                            [&](const QString &name) { return phrase.contains(name); });
            bool namesBranches = false;
            for (qsizetype j = 0; j + 1 < phrase.size(); ++j)
                namesBranches = namesBranches || (kEarthlyBranches.contains(phrase[j]) &&
                                                  kEarthlyBranches.contains(phrase[j + 1]));
            if (!namesRelation && !namesBranches)
                phrases << phrase;
        }
    }
    return phrases;
}

// The first row of each distinct line that is ours to write, in row order.
QList<int> rowsOfOurTexts() {
    QSet<QString> skip;
    for (const FixedLine &fixed : fixedLines())
        skip << fixed.line;
    QList<int> rows;
    for (int i = 0; i < 276; ++i) {
        if (!skip.contains(builtInRow(i)))
            rows << i;
        skip << builtInRow(i);
    }
    return rows;
}

// A table row for each text that is ours, tagged with its row and key.
void addRowOfEachOurText() {
    QTest::addColumn<int>("index");
    for (int index : rowsOfOurTexts())
        QTest::addRow("row %d %s", index, qPrintable(builtInRow(index).left(5))) << index;
}

// The first row that holds `line`.
int rowOf(const QString &line) {
    for (int i = 0; i < 276; ++i)
        if (builtInRow(i) == line)
            return i;
    return -1;
}

// A line named in failure messages: its key, and its row where the key holds two texts.
QString labelOf(int index) {
    const QString key = builtInRow(index).left(5);
    return kKeysWithTwoTexts.contains(key) ? QStringLiteral("%1 row %2").arg(key).arg(index) : key;
}

// The fixed names of the traditional relations: the Earthly Branches of the animals, earlier
// branch first (a harmony of three names its whole trio), then the relation.
const QStringList kFixedRelationNames = {
    QStringLiteral("子丑六合"),   QStringLiteral("寅亥六合"),   QStringLiteral("卯戌六合"),
    QStringLiteral("辰酉六合"),   QStringLiteral("巳申六合"),   QStringLiteral("午未六合"),
    QStringLiteral("申子辰三合"), QStringLiteral("巳酉丑三合"), QStringLiteral("寅午戌三合"),
    QStringLiteral("亥卯未三合"), QStringLiteral("子午相冲"),   QStringLiteral("丑未相冲"),
    QStringLiteral("寅申相冲"),   QStringLiteral("卯酉相冲"),   QStringLiteral("辰戌相冲"),
    QStringLiteral("巳亥相冲"),   QStringLiteral("子未相害"),   QStringLiteral("丑午相害"),
    QStringLiteral("寅巳相害"),   QStringLiteral("卯辰相害"),   QStringLiteral("申亥相害"),
    QStringLiteral("酉戌相害"),   QStringLiteral("子卯相刑"),   QStringLiteral("寅巳相刑"),
    QStringLiteral("巳申相刑"),   QStringLiteral("寅申相刑"),   QStringLiteral("丑戌相刑"),
    QStringLiteral("未戌相刑"),   QStringLiteral("丑未相刑"),   QStringLiteral("辰辰自刑"),
    QStringLiteral("午午自刑"),   QStringLiteral("酉酉自刑"),   QStringLiteral("亥亥自刑"),
};

// The fixed names of the relations two animals have, by zodiac index.
QStringList fixedRelationNamesOf(int a, int b) {
    QStringList names;
    for (const QString &name : kFixedRelationNames) {
        const QString branches = name.chopped(2);
        const bool ofThePair = a == b ? branches == QString(2, kEarthlyBranches[a])
                                      : branches.contains(kEarthlyBranches[a]) &&
                                            branches.contains(kEarthlyBranches[b]);
        if (ofThePair)
            names << name;
    }
    return names;
}

// Where a text speaks of a traditional relation, by the relation's word.
QList<qsizetype> relationWordsIn(const QString &text) {
    static const QRegularExpression word(QStringLiteral("六合|三合|六冲|相冲|六害|相害|相刑|自刑"));
    QList<qsizetype> positions;
    for (auto it = word.globalMatch(text); it.hasNext();)
        positions << it.next().capturedStart();
    return positions;
}

// The rows of the texts a query for `key` shows, in the order shown.
QList<int> rowsShownFor(const QString &key) {
    QList<int> shown;
    for (const QString &line : toQStringList(
             PairQuery(toU16View(key.left(2)), toU16View(key.mid(3)), EntryTable::builtIn())))
        if (!line.isEmpty())
            shown << rowOf(line);
    return shown;
}

// A text's bare trait clauses: "你" or "她" and one to three characters, then "，", at the start
// of the text or of a clause (她心细，).
QStringList bareTraitClausesIn(const QString &text) {
    static const QRegularExpression clause(
        QStringLiteral("(?:^|(?<=[，。]))[你她][^，。、]{1,3}，"));
    QStringList clauses;
    for (auto it = clause.globalMatch(text); it.hasNext();)
        clauses << it.next().captured();
    return clauses;
}

// Qt Test cuts a failure line at 1024 bytes, which may split a character: cut a long message
// first, between characters, and say so.
QByteArray messageOf(const QString &message) {
    constexpr qsizetype kMostBytes = 800;
    QByteArray bytes = message.toUtf8();
    if (bytes.size() <= kMostBytes)
        return bytes;
    QString cut = message;
    while ((cut + u'…').toUtf8().size() > kMostBytes)
        cut.chop(1);
    return (cut + u'…').toUtf8();
}

// The labels of our texts that `pattern` matches, each with the words it matched if asked.
QStringList ourTextsMatching(const QRegularExpression &pattern, bool withWords = false) {
    QStringList texts;
    for (int index : rowsOfOurTexts()) {
        const QRegularExpressionMatch match = pattern.match(textOf(builtInRow(index)));
        if (match.hasMatch())
            texts << (withWords ? labelOf(index) + QStringLiteral(" (") + match.captured() + u')'
                                : labelOf(index));
    }
    return texts;
}

// "n of all texts <what>(at most all / share): their labels", for the checks of a share.
QByteArray shareMessage(const QStringList &texts, qsizetype all, int share, const QString &what) {
    return messageOf(QStringLiteral("%1 of %2 texts %3(at most %4): %5")
                         .arg(texts.size())
                         .arg(all)
                         .arg(what)
                         .arg(all / share)
                         .arg(texts.join(QStringLiteral(", "))));
}

QStringList sentencesOf(const QString &text) {
    QStringList sentences = text.split(u'。', Qt::SkipEmptyParts);
    for (QString &sentence : sentences)
        sentence += u'。';
    return sentences;
}
} // namespace

class TestEntryTable : public QObject {
    Q_OBJECT
private slots:
    void testShape();
    void testRowOrder_data();
    void testRowOrder();
    void testFixedLines_data();
    void testFixedLines();
    void testLineFormat_data();
    void testLineFormat();
    void testRepeatedKeys_data();
    void testRepeatedKeys();
    void testDistinctTexts();
    void testPhrasesAreNotStock_data();
    void testPhrasesAreNotStock();
    void testQueryTextsShareNoPhrase_data();
    void testQueryTextsShareNoPhrase();
    void testNoAnimalNameDoubled_data();
    void testNoAnimalNameDoubled();
    void testNamedRelations_data();
    void testNamedRelations();
    void testEightCharacterRule_data();
    void testEightCharacterRule();
    void testSelectorLists();
    void testOurTextsSpeakToBoth_data();
    void testOurTextsSpeakToBoth();
    void testBareTraitClauses_data();
    void testBareTraitClauses();
    void testRelationsInFixedForm_data();
    void testRelationsInFixedForm();
    void testResultNamesRelationOnce_data();
    void testResultNamesRelationOnce();
    void testNoInventedPast_data();
    void testNoInventedPast();
    void testNothingTakenForGranted_data();
    void testNothingTakenForGranted();
    void testConstructionsAreRare_data();
    void testConstructionsAreRare();
    void testStockWordsAreRare_data();
    void testStockWordsAreRare();
};

void TestEntryTable::testShape() {
    const EntryTable &table = EntryTable::builtIn();
    QCOMPARE(table.lineCount(), std::size_t(276));
    QCOMPARE(table.lines().size(), std::size_t(276));
    const QStringList keys = toQStringList(table.pairingList());
    QCOMPARE(keys.size(), 276);
    for (int i = 0; i < keys.size(); ++i)
        QVERIFY2(keys[i] == builtInRow(i).left(5),
                 qPrintable(QStringLiteral("pairing list item %1").arg(i)));
    QCOMPARE(toQString(kVersionText), QStringLiteral("1.0.20131128"));
}

void TestEntryTable::testRowOrder_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("key");
    const QStringList keys = keysByBlockRule();
    for (int i = 0; i < keys.size(); ++i)
        QTest::addRow("row %d %s", i, qPrintable(keys[i])) << i << keys[i];
}

void TestEntryTable::testRowOrder() {
    QFETCH(int, index);
    QFETCH(QString, key);
    QCOMPARE(builtInRow(index).left(6), key + kColon);
}

void TestEntryTable::testFixedLines_data() {
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QString>("line");
    for (const FixedLine &fixed : fixedLines())
        QTest::newRow(fixed.tag) << fixed.rows << fixed.line;
}

void TestEntryTable::testFixedLines() {
    QFETCH(QList<int>, rows);
    QFETCH(QString, line);
    for (int index : rows)
        QCOMPARE(builtInRow(index), line);
}

void TestEntryTable::testLineFormat_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < 276; ++i)
        QTest::addRow("row %d", i) << i;
}

void TestEntryTable::testLineFormat() {
    QFETCH(int, index);
    const QString line = builtInRow(index);
    const QString text = textOf(line);
    QCOMPARE(line.at(5), kColon);
    QVERIFY2(text.size() >= 10 && text.size() <= 147,
             qPrintable(QStringLiteral("text is %1 characters").arg(text.size())));
    QVERIFY(text.endsWith(u'。'));
    // Han characters and a few full-width marks only: no line break, tab, ASCII, colon or
    // section mark, so no text can hold a key or split a line.
    static const QRegularExpression repertoire(QStringLiteral("^[\\x{4E00}-\\x{9FFF}，。、“”]+$"));
    QVERIFY2(repertoire.match(text).hasMatch(), qPrintable(text));
}

void TestEntryTable::testRepeatedKeys_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QList<int>>("rows");
    QMap<QString, QList<int>> rowsOfKey;
    for (int i = 0; i < 276; ++i)
        rowsOfKey[builtInRow(i).left(5)] << i;
    QCOMPARE(rowsOfKey.size(), 144);
    for (auto it = rowsOfKey.cbegin(); it != rowsOfKey.cend(); ++it)
        QTest::newRow(qPrintable(it.key())) << it.key() << it.value();
}

void TestEntryTable::testRepeatedKeys() {
    QFETCH(QString, key);
    QFETCH(QList<int>, rows);
    const bool sameAnimal = key[1] == key[4];
    QCOMPARE(rows.size(), sameAnimal ? 1 : 2);
    if (sameAnimal) {
        QCOMPARE(rows.first(), 25 * int(kAnimals.indexOf(key[1])));
        return;
    }
    if (kKeysWithTwoTexts.contains(key)) {
        QCOMPARE(rows, kKeysWithTwoTexts.value(key));
        QVERIFY2(builtInRow(rows[0]) != builtInRow(rows[1]),
                 "the two rows must hold different texts");
    } else {
        QCOMPARE(builtInRow(rows[0]), builtInRow(rows[1]));
    }
}

void TestEntryTable::testDistinctTexts() {
    QSet<QString> lines;
    for (int i = 0; i < 276; ++i)
        lines << builtInRow(i);
    QCOMPARE(lines.size(), 149);

    // Every text is written for its pairing: no sentence stands in two texts.
    QHash<QString, QString> lineOfSentence;
    for (const QString &line : std::as_const(lines)) {
        for (const QString &sentence : sentencesOf(textOf(line))) {
            const QString other = lineOfSentence.value(sentence);
            QVERIFY2(
                other.isEmpty(),
                qPrintable(
                    QStringLiteral("“%1” stands in “%2” and “%3”").arg(sentence, other, line)));
            lineOfSentence.insert(sentence, line);
        }
    }
}

void TestEntryTable::testPhrasesAreNotStock_data() {
    addRowOfEachOurText();
}

void TestEntryTable::testPhrasesAreNotStock() {
    // Our texts are each written for their couple, so no stock phrase runs through the table.
    constexpr int kMostTextsPerPhrase = 4;
    static const QHash<QString, QStringList> textsOfPhrase = [] {
        QHash<QString, QStringList> texts;
        for (int index : rowsOfOurTexts())
            for (const QString &phrase : phrasesOf(textOf(builtInRow(index))))
                texts[phrase] << labelOf(index);
        return texts;
    }();
    QFETCH(int, index);
    QStringList phrases = phrasesOf(textOf(builtInRow(index))).values();
    phrases.sort();
    // The phrases first, so a long message still names every one of them.
    QStringList stock, whereTheyStand;
    for (const QString &phrase : std::as_const(phrases)) {
        const QStringList texts = textsOfPhrase.value(phrase);
        if (texts.size() > kMostTextsPerPhrase) {
            stock << QStringLiteral("%1 (%2 texts)").arg(phrase).arg(texts.size());
            whereTheyStand << phrase + QStringLiteral(": ") + texts.join(QStringLiteral(", "));
        }
    }
    QVERIFY2(stock.isEmpty(), qPrintable(QStringLiteral("stock phrases: ") + stock.join(u'、') +
                                         u'\n' + whereTheyStand.join(u'\n')));
}

void TestEntryTable::testQueryTextsShareNoPhrase_data() {
    QTest::addColumn<QString>("key");
    for (int man = 0; man < 12; ++man)
        for (int woman = 0; woman < 12; ++woman)
            QTest::newRow(qPrintable(pairKey(man, woman))) << pairKey(man, woman);
}

void TestEntryTable::testQueryTextsShareNoPhrase() {
    // A query shows the texts of a pairing and of its reverse together, so none of them may
    // echo another.
    QFETCH(QString, key);
    const QList<int> shown = rowsShownFor(key);
    QStringList echoes;
    for (qsizetype a = 0; a < shown.size(); ++a) {
        for (qsizetype b = a + 1; b < shown.size(); ++b) {
            QStringList shared =
                (phrasesOf(textOf(builtInRow(shown[a]))) & phrasesOf(textOf(builtInRow(shown[b]))))
                    .values();
            shared.sort();
            if (!shared.isEmpty())
                echoes << QStringLiteral("%1 and %2 share %3")
                              .arg(labelOf(shown[a]), labelOf(shown[b]), shared.join(u'、'));
        }
    }
    QVERIFY2(echoes.isEmpty(), qPrintable(echoes.join(u'\n')));
}

void TestEntryTable::testNoAnimalNameDoubled_data() {
    QTest::addColumn<QString>("doubled");
    for (QChar animal : kAnimals) {
        const QString doubled = QString(animal) + animal;
        QTest::newRow(qPrintable(QStringLiteral("no text writes %1").arg(doubled))) << doubled;
    }
}

void TestEntryTable::testNoAnimalNameDoubled() {
    // A doubled animal name reads as baby talk, or worse: a same-animal pair's self-punishment
    // is written with its Earthly Branches or in plain words.
    QFETCH(QString, doubled);
    QStringList rows;
    for (int i = 0; i < 276; ++i) {
        if (textOf(builtInRow(i)).contains(doubled) && !rows.contains(labelOf(i)))
            rows << labelOf(i);
    }
    QVERIFY2(rows.isEmpty(),
             qPrintable(
                 QStringLiteral("%1 stands in %2").arg(doubled, rows.join(QStringLiteral(", ")))));
}

void TestEntryTable::testNamedRelations_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < 276; ++i)
        QTest::addRow("row %d", i) << i;
}

void TestEntryTable::testNamedRelations() {
    // A text that names a traditional relation names one its two animals have.
    QFETCH(int, index);
    const QString line = builtInRow(index);
    const QStringList relations =
        relationsOf(int(kAnimals.indexOf(line[1])), int(kAnimals.indexOf(line[4])));
    for (auto it = kRelationNames.cbegin(); it != kRelationNames.cend(); ++it) {
        if (textOf(line).contains(it.key()))
            QVERIFY2(relations.contains(it.value()),
                     qPrintable(QStringLiteral("%1 names %2, but the pair is %3")
                                    .arg(line.left(5), it.key(), relations.join(u'、'))));
    }
}

void TestEntryTable::testEightCharacterRule_data() {
    QTest::addColumn<QString>("key");
    for (int man = 0; man < 12; ++man)
        for (int woman = 0; woman < 12; ++woman)
            QTest::newRow(qPrintable(pairKey(man, woman))) << pairKey(man, woman);
}

void TestEntryTable::testEightCharacterRule() {
    // The lookup matches a key anywhere in a line's first eight characters; only the line's
    // own key may be found there.
    QFETCH(QString, key);
    QList<int> inHead, beginning;
    for (int i = 0; i < 276; ++i) {
        if (builtInRow(i).left(8).contains(key))
            inHead << i;
        if (builtInRow(i).startsWith(key))
            beginning << i;
    }
    QCOMPARE(inHead, beginning);
    QVERIFY(!beginning.isEmpty());
}

void TestEntryTable::testSelectorLists() {
    QStringList men, women;
    for (QChar animal : kAnimals) {
        men << QStringLiteral("男") + animal;
        women << QStringLiteral("女") + animal;
    }
    QCOMPARE(toQStringList(
                 std::vector<std::u16string>(manSelectorList().begin(), manSelectorList().end())),
             men);
    QCOMPARE(toQStringList(std::vector<std::u16string>(womanSelectorList().begin(),
                                                       womanSelectorList().end())),
             women);
}

void TestEntryTable::testOurTextsSpeakToBoth_data() {
    addRowOfEachOurText();
}

void TestEntryTable::testOurTextsSpeakToBoth() {
    // Our texts speak to the man and of the woman, same-animal pairs included.
    QFETCH(int, index);
    const QString text = textOf(builtInRow(index));
    for (QChar partner : {u'你', u'她'})
        QVERIFY2(text.contains(partner),
                 qPrintable(QStringLiteral("%1 never says %2: %3")
                                .arg(labelOf(index), QString(partner), text)));
}

void TestEntryTable::testBareTraitClauses_data() {
    QTest::addColumn<int>("partners");
    QTest::addColumn<int>("share");
    QTest::newRow("of one partner, in at most a third of our texts") << 1 << 3;
    QTest::newRow("of both partners in one text, in at most a tenth of our texts") << 2 << 10;
}

void TestEntryTable::testBareTraitClauses() {
    // A trait word per partner, then its illustration, must not be how our texts are built.
    QFETCH(int, partners);
    QFETCH(int, share);
    const QList<int> ours = rowsOfOurTexts();
    QStringList texts;
    for (int index : ours) {
        const QStringList clauses = bareTraitClausesIn(textOf(builtInRow(index)));
        QSet<QChar> of;
        for (const QString &clause : clauses)
            of << clause[0];
        if (of.size() >= partners)
            texts << labelOf(index) + QStringLiteral(" (") + clauses.join(QString()) + u')';
    }
    QVERIFY2(texts.size() <= ours.size() / share,
             shareMessage(texts, ours.size(), share, QStringLiteral("have bare trait clauses "))
                 .constData());
}

void TestEntryTable::testRelationsInFixedForm_data() {
    addRowOfEachOurText();
}

void TestEntryTable::testRelationsInFixedForm() {
    // A relation is always named the one way: its branches, earlier first, then its word.
    QFETCH(int, index);
    const QString line = builtInRow(index);
    const QString text = textOf(line);
    const QStringList names =
        fixedRelationNamesOf(int(kAnimals.indexOf(line[1])), int(kAnimals.indexOf(line[4])));
    QStringList wrong;
    for (qsizetype at : relationWordsIn(text)) {
        const bool fixed = std::any_of(names.begin(), names.end(), [&](const QString &name) {
            const qsizetype start = at + 2 - name.size();
            return start >= 0 && text.mid(start, name.size()) == name;
        });
        if (!fixed) {
            // The word with the rest of its clause before it, up to three characters.
            qsizetype start = at;
            while (start > qMax(qsizetype(0), at - 3) &&
                   !QStringLiteral("，。、“”").contains(text[start - 1]))
                --start;
            wrong << u'“' + text.mid(start, at + 2 - start) + u'”';
        }
    }
    QVERIFY2(wrong.isEmpty(),
             qPrintable(QStringLiteral("%1 writes %2, but its relations are named %3")
                            .arg(labelOf(index), wrong.join(u'、'),
                                 names.isEmpty() ? QStringLiteral("(none)") : names.join(u'、'))));
}

void TestEntryTable::testResultNamesRelationOnce_data() {
    QTest::addColumn<QString>("key");
    for (int man = 0; man < 12; ++man)
        for (int woman = man; woman < 12; ++woman)
            QTest::newRow(qPrintable(pairKey(man, woman))) << pairKey(man, woman);
}

void TestEntryTable::testResultNamesRelationOnce() {
    // A query shows a pairing and its reverse together: one of its texts names the pair's
    // relations, all of them; the others show them without a name.
    QFETCH(QString, key);
    const QStringList names =
        fixedRelationNamesOf(int(kAnimals.indexOf(key[1])), int(kAnimals.indexOf(key[4])));
    QStringList naming;
    QList<int> namingRows;
    for (int index : rowsShownFor(key)) {
        if (!relationWordsIn(textOf(builtInRow(index))).isEmpty()) {
            naming << labelOf(index);
            namingRows << index;
        }
    }
    if (names.isEmpty()) {
        QVERIFY2(naming.isEmpty(),
                 qPrintable(QStringLiteral("the pair has no relation, but %1 names one")
                                .arg(naming.join(QStringLiteral(", ")))));
        return;
    }
    QVERIFY2(naming.size() == 1,
             qPrintable(QStringLiteral("%1 must be named in one text, not in %2 (%3)")
                            .arg(names.join(u'、'))
                            .arg(naming.size())
                            .arg(naming.join(QStringLiteral(", ")))));
    const QString text = textOf(builtInRow(namingRows.first()));
    for (const QString &name : names)
        QVERIFY2(text.contains(name), qPrintable(QStringLiteral("%1 names the pair's relations "
                                                                "without %2")
                                                     .arg(naming.first(), name)));
}

void TestEntryTable::testNoInventedPast_data() {
    QTest::addColumn<QString>("marker");
    for (const char *marker : {"那年", "那一年", "结婚时"})
        QTest::newRow(marker) << QString::fromUtf8(marker);
}

void TestEntryTable::testNoInventedPast() {
    // A man checks a match before he marries: our texts foretell, they do not recount a past
    // he is meant to recognise as his own.
    QFETCH(QString, marker);
    const QStringList texts =
        ourTextsMatching(QRegularExpression(QRegularExpression::escape(marker)));
    QVERIFY2(
        texts.isEmpty(),
        messageOf(QStringLiteral("%1 stands in %2").arg(marker, texts.join(QStringLiteral(", "))))
            .constData());
}

void TestEntryTable::testNothingTakenForGranted_data() {
    QTest::addColumn<QString>("pattern");
    QTest::newRow("a past: 当年") << QStringLiteral("当年");
    QTest::newRow("a past: 那些年 or 那几年") << QStringLiteral("那[些几]年");
    QTest::newRow("a past: 头几年") << QStringLiteral("头几年");
    QTest::newRow("a past: 结婚多年, 结婚十年")
        << QStringLiteral("结婚[一二三四五六七八九十几多]+年");
    QTest::newRow("a past: 十年后回头") << QStringLiteral("年后回头");
    QTest::newRow("a past: 后来才") << QStringLiteral("后来才");
    QTest::newRow("a life: children, their schools")
        << QStringLiteral("孩子|儿子|女儿|家长会|学区|升学");
    QTest::newRow("a life: business trips") << QStringLiteral("出差");
    QTest::newRow("a life: quitting a job") << QStringLiteral("辞职|辞了工作");
    QTest::newRow("a life: founding a company") << QStringLiteral("创业|开公司|开厂");
    QTest::newRow("a life: scraping coins together") << QStringLiteral("凑零钱|翻抽屉");
    QTest::newRow("a life: 她爱吃") << QStringLiteral("她爱吃");
}

void TestEntryTable::testNothingTakenForGranted() {
    // The couple has not married yet: no text looks back on years they are meant to have lived,
    // or gives them children, jobs or hardships they never told us of.
    QFETCH(QString, pattern);
    const QStringList texts = ourTextsMatching(QRegularExpression(pattern), true);
    QVERIFY2(texts.isEmpty(), messageOf(texts.join(QStringLiteral(", "))).constData());
}

void TestEntryTable::testConstructionsAreRare_data() {
    QTest::addColumn<QString>("pattern");
    QTest::newRow("她嫌你 or 你嫌她") << QStringLiteral("她嫌你|你嫌她");
    QTest::newRow("两个…的人") << QStringLiteral("两个[^，。、]+的人");
    QTest::newRow("a relation, then 多半 or 多在")
        << QStringLiteral("(六合|三合|六冲|相冲|六害|相害|相刑|自刑)，[^。]*(多半|多在)");
    QTest::newRow("只是两人都") << QStringLiteral("只是两(个)?人都");
}

void TestEntryTable::testConstructionsAreRare() {
    // A construction that ran through the table once may stand in a couple of texts, no more.
    constexpr int kMostTexts = 2;
    QFETCH(QString, pattern);
    const QStringList texts = ourTextsMatching(QRegularExpression(pattern), true);
    QVERIFY2(
        texts.size() <= kMostTexts,
        messageOf(
            QStringLiteral("%1 texts: %2").arg(texts.size()).arg(texts.join(QStringLiteral(", "))))
            .constData());
}

void TestEntryTable::testStockWordsAreRare_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("share");
    QTest::newRow("一对, in at most a sixth of our texts") << QStringLiteral("一对") << 6;
    QTest::newRow("日子, in at most a sixth") << QStringLiteral("日子") << 6;
    QTest::newRow("婚后, in at most a sixth") << QStringLiteral("婚后") << 6;
    QTest::newRow("夫妻, in at most a sixth") << QStringLiteral("夫妻") << 6;
    QTest::newRow("若, in at most a sixth") << QStringLiteral("若") << 6;
    QTest::newRow("越…越, in at most a tenth") << QStringLiteral("越[^，。、]{1,2}越") << 10;
}

void TestEntryTable::testStockWordsAreRare() {
    // A verdict said with the same few words reads as a formula, however the rest varies.
    QFETCH(QString, pattern);
    QFETCH(int, share);
    const qsizetype ours = rowsOfOurTexts().size();
    const QStringList texts = ourTextsMatching(QRegularExpression(pattern));
    QVERIFY2(texts.size() <= ours / share, shareMessage(texts, ours, share, QString()).constData());
}

QTEST_APPLESS_MAIN(TestEntryTable)
#include "tst_entrytable.moc"
