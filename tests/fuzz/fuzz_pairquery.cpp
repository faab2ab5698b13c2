// libFuzzer target for PairQuery over a small table of arbitrary lines.
//
// Input: byte 0 is a control byte, the rest is decoded into UTF-16 code units:
//   bit 0 of the control byte clear: two bytes per code unit, little-endian (an odd last byte
//                                    is dropped);
//   bit 0 set:                       one byte per code unit: 0x00 is U+0000, the bytes listed in
//                                    narrowUnit() stand for the characters the lookup cares
//                                    about (男 女 animals ： 【 】 and a few odd ones), every
//                                    other byte is its own value (so 0x0A is LF, 0x0D is CR,
//                                    0x20 the space and letters are ASCII).
// The decoded units are cut at every U+0000 into fields, empty fields included: field 0 is the
// man's label, field 1 the woman's label, fields 2 to 17 are the table's lines (0 to 16 lines;
// further fields are ignored). Missing labels are empty. An empty input is skipped.
//
// The result is checked against a model written here from the description of the query, not
// from its code: for the PairKey and then the ReverseKey, every line whose first 8 code units,
// a-z upper-cased, contain the key, skipping lines equal (ignoring a-z case) to one already
// shown. Each shown line appears as an empty result line followed by the line cut into result
// lines: a new line starts before every 【 and at every line break (CR LF, CR or LF). A line
// with line breaks is compared by its cut pieces, so "re-joining" needs no guessing.

#include "FuzzInput.h"
#include "data/EntryTable.h"
#include "lookup/PairQuery.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {
using Lines = std::vector<std::u16string>;

constexpr std::size_t kMaxTableLines = 16;
constexpr std::size_t kTestedHead = 8;

void dumpUnits(std::u16string_view text) {
    std::fprintf(stderr, "  [");
    for (char16_t unit : text)
        std::fprintf(stderr, " %04X", static_cast<unsigned>(unit));
    std::fprintf(stderr, " ]\n");
}

void dumpLines(const char *title, const Lines &lines) {
    std::fprintf(stderr, "%s (%zu lines):\n", title, lines.size());
    for (const std::u16string &line : lines)
        dumpUnits(line);
}

[[noreturn]] void violated(const char *property, const Lines &expected, const Lines &actual) {
    std::fprintf(stderr, "PairQuery property violated: %s\n", property);
    dumpLines("expected", expected);
    dumpLines("PairQuery gave", actual);
    __builtin_trap();
}

char16_t narrowUnit(std::uint8_t byte) {
    switch (byte) {
    case 0x01:
        return u'男';
    case 0x02:
        return u'女';
    case 0x03:
        return u'鼠';
    case 0x04:
        return u'牛';
    case 0x05:
        return u'虎';
    case 0x06:
        return u'猪';
    case 0x07:
        return u'：';
    case 0x08:
        return u'【';
    case 0x09:
        return u'】';
    case 0x0B:
        return u'\uFF41'; // full-width a: not an a-z letter
    case 0x0C:
        return u'\u00E0'; // a with grave: not an a-z letter
    case 0x0E:
        return static_cast<char16_t>(0xD800); // a lone surrogate
    case 0x0F:
        return u'\uFFFF';
    default:
        return static_cast<char16_t>(byte);
    }
}

Lines fieldsOf(std::u16string_view units) {
    Lines fields(1);
    for (char16_t unit : units) {
        if (unit == u'\0')
            fields.emplace_back();
        else
            fields.back().push_back(unit);
    }
    return fields;
}

char16_t upper(char16_t c) {
    return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - (u'a' - u'A')) : c;
}

std::u16string upper(std::u16string_view text) {
    std::u16string result;
    for (char16_t c : text)
        result.push_back(upper(c));
    return result;
}

bool sameIgnoringCase(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (upper(a[i]) != upper(b[i]))
            return false;
    }
    return true;
}

// Does the upper-cased head (first 8 code units) of `line` hold `key`? A plain scan.
bool headHolds(std::u16string_view line, std::u16string_view key) {
    const std::u16string head = upper(line.substr(0, kTestedHead));
    if (key.size() > head.size())
        return false;
    for (std::size_t at = 0; at + key.size() <= head.size(); ++at) {
        if (head.compare(at, key.size(), key.data(), key.size()) == 0)
            return true;
    }
    return false;
}

// The result lines of one shown entry: an empty line, then the entry cut before every 【 and at
// every line break. An empty entry has no pieces.
Lines shownAs(std::u16string_view entry) {
    Lines lines(1);
    if (entry.empty())
        return lines;
    std::u16string current;
    for (std::size_t i = 0; i < entry.size(); ++i) {
        const char16_t c = entry[i];
        if (c == u'【') {
            lines.push_back(current);
            current.assign(1, c);
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < entry.size() && entry[i + 1] == u'\n')
                ++i;
            lines.push_back(current);
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    lines.push_back(current);
    return lines;
}

bool standsAt(const Lines &lines, std::size_t at, const Lines &part) {
    if (at + part.size() > lines.size())
        return false;
    for (std::size_t i = 0; i < part.size(); ++i) {
        if (lines[at + i] != part[i])
            return false;
    }
    return true;
}

bool hasLineBreak(std::u16string_view text) {
    return text.find_first_of(u"\r\n") != std::u16string_view::npos;
}

// Names what is wrong when the result at `at` is not the expected entry.
const char *whatIsShownAt(const Lines &result, std::size_t at, const Lines &table,
                          const std::vector<std::u16string_view> &shownSoFar,
                          const std::u16string &pairKey, const std::u16string &reverseKey) {
    if (at >= result.size())
        return "every matching table line that is not a case-insensitive duplicate is shown";
    if (!result[at].empty())
        return "every shown entry starts with an empty line";
    // The table line shown there: the longest one whose result lines stand there.
    const std::u16string *shown = nullptr;
    std::size_t shownLength = 0;
    for (const std::u16string &line : table) {
        const std::size_t length = shownAs(line).size();
        if (length > shownLength && standsAt(result, at, shownAs(line))) {
            shown = &line;
            shownLength = length;
        }
    }
    if (shown == nullptr)
        return "every shown entry (re-joined from its pieces) equals a table line";
    if (!headHolds(*shown, pairKey) && !headHolds(*shown, reverseKey))
        return "every shown entry matches the PairKey or the ReverseKey in its first 8 units";
    for (std::u16string_view earlier : shownSoFar) {
        if (sameIgnoringCase(earlier, *shown))
            return "no two shown entries are equal ignoring a-z letter case";
    }
    return "every matching line is shown: those of the PairKey, then those of the ReverseKey, "
           "each in table order";
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0)
        return 0;
    const Lines fields =
        fieldsOf(decodedUnits(data + 1, size - 1, (data[0] & 1U) != 0, narrowUnit));
    const std::u16string manLabel = fields[0];
    const std::u16string womanLabel = fields.size() > 1 ? fields[1] : std::u16string();
    Lines table;
    for (std::size_t i = 2; i < fields.size() && table.size() < kMaxTableLines; ++i)
        table.push_back(fields[i]);

    const Lines result = PairQuery(manLabel, womanLabel, EntryTable({table.begin(), table.end()}));

    // The keys.
    const std::u16string pairKey = upper(manLabel + u" " + womanLabel);
    if (PairKeyOf(manLabel, womanLabel) != pairKey)
        violated("the PairKey is man label, space, woman label, a-z upper-cased", {pairKey},
                 {PairKeyOf(manLabel, womanLabel)});
    const std::u16string reverseKey = upper(ReverseKeyOf(pairKey));
    // For two labels of a mark and one more character the ReverseKey exchanges the characters.
    if (manLabel.size() == 2 && womanLabel.size() == 2 && manLabel[0] == u'男' &&
        womanLabel[0] == u'女') {
        const char16_t manSign = upper(manLabel[1]);
        const char16_t womanSign = upper(womanLabel[1]);
        const auto plain = [](char16_t c) { return c != u'男' && c != u'女' && c != u' '; };
        if (plain(manSign) && plain(womanSign)) {
            const std::u16string swapped{u'男', womanSign, u' ', u'女', manSign};
            if (reverseKey != swapped)
                violated("the ReverseKey of 男X 女Y is 男Y 女X", {swapped}, {reverseKey});
        }
    }

    // The model: which lines are shown, in which order, and the result lines they make.
    std::vector<std::u16string_view> shownLines;
    for (const std::u16string *key : {&pairKey, &reverseKey}) {
        for (const std::u16string &line : table) {
            if (!headHolds(line, *key))
                continue;
            bool duplicate = false;
            for (std::u16string_view earlier : shownLines)
                duplicate = duplicate || sameIgnoringCase(earlier, line);
            if (!duplicate)
                shownLines.push_back(line);
        }
    }
    Lines expected;
    for (std::u16string_view line : shownLines) {
        const Lines part = shownAs(line);
        expected.insert(expected.end(), part.begin(), part.end());
    }
    if (expected.empty())
        expected.emplace_back(kNoMatchSentence);

    // Properties that hold for any result.
    if (result.empty())
        violated("the result is never empty", expected, result);
    for (const std::u16string &line : result) {
        if (hasLineBreak(line))
            violated("no result line contains CR or LF", expected, result);
    }
    if (shownLines.empty()) {
        if (result.size() != 1 || result[0] != kNoMatchSentence)
            violated("with no matching line the result is exactly the no-match sentence", expected,
                     result);
        return 0;
    }
    if (result.size() == 1 && result[0] == kNoMatchSentence)
        violated("a table line matches a key, so the result is not the no-match sentence", expected,
                 result);
    if (!result[0].empty())
        violated("the result is the no-match sentence or groups that start with an empty line",
                 expected, result);

    // Walk the result entry by entry; on a difference, name the property that failed.
    std::size_t at = 0;
    std::vector<std::u16string_view> shownSoFar;
    for (std::u16string_view line : shownLines) {
        const Lines part = shownAs(line);
        if (!standsAt(result, at, part))
            violated(whatIsShownAt(result, at, table, shownSoFar, pairKey, reverseKey), expected,
                     result);
        shownSoFar.push_back(line);
        at += part.size();
    }
    if (at != result.size())
        violated(whatIsShownAt(result, at, table, shownSoFar, pairKey, reverseKey), expected,
                 result);
    return 0;
}
