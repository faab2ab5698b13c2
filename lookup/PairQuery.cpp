#include "lookup/PairQuery.h"

#include "data/SelectorLists.h"
#include "lookup/LetterCase.h"
#include "lookup/Unit_Brelo_Function.h"

#include <algorithm>
#include <cstdint>

namespace {
// A line is matched on its first characters: its PairKey, the colon and two more.
constexpr std::uint16_t kTestedLength = 8;
constexpr std::u16string_view kKeySpace = u" ";

void upperCase(std::u16string &text) {
    std::transform(text.begin(), text.end(), text.begin(), upperAscii);
}

// Replaces every occurrence of `from`, left to right and without overlap, by `to`.
void replaceAll(std::u16string &text, std::u16string_view from, std::u16string_view to) {
    for (auto at = text.find(from); at != text.npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Whether an upper-cased key stands in the line's first characters, upper-cased. Compared in
// place: a scan copies nothing.
bool keyInHead(std::u16string_view key, EntryLine line) {
    const std::u16string_view head = LeftOf(line, kTestedLength);
    for (std::size_t at = 0; at + key.size() <= head.size(); ++at) {
        if (std::equal(key.begin(), key.end(), head.begin() + at,
                       [](char16_t k, char16_t h) { return k == upperAscii(h); }))
            return true;
    }
    return false;
}

// Adds a line unless an equal one (letter case ignored) is there already.
void addOnce(std::vector<EntryLine> &lines, EntryLine line) {
    if (std::none_of(lines.begin(), lines.end(),
                     [line](EntryLine other) { return equalIgnoringCase(line, other); }))
        lines.push_back(line);
}

// Appends a text as the view shows it: every line break (CR LF, CR or LF) starts a new line.
void appendAsLines(std::u16string_view text, std::vector<std::u16string> &lines) {
    for (;;) {
        const auto brk = text.find_first_of(u"\r\n");
        lines.emplace_back(text.substr(0, brk));
        if (brk == text.npos)
            return;
        const bool crlf = text[brk] == u'\r' && brk + 1 < text.size() && text[brk + 1] == u'\n';
        text.remove_prefix(brk + (crlf ? 2 : 1));
    }
}

// An empty line, then the entry broken onto a new line before each section mark.
void appendEntry(EntryLine line, std::vector<std::u16string> &lines) {
    lines.emplace_back();
    const bool whole = std::none_of(line.begin(), line.end(), [](char16_t c) {
        return c == kSectionMark.front() || c == u'\r' || c == u'\n';
    });
    if (whole) {
        lines.emplace_back(line);
        return;
    }
    const std::vector<std::u16string> sections = SplitBy(line, kSectionMark);
    for (std::size_t i = 0; i < sections.size(); ++i)
        appendAsLines(i == 0 ? sections[i] : std::u16string(kSectionMark) + sections[i], lines);
}
} // namespace

std::u16string PairKeyOf(std::u16string_view manLabel, std::u16string_view womanLabel) {
    std::u16string key(manLabel);
    key += kKeySpace;
    key += womanLabel;
    upperCase(key);
    return key;
}

std::u16string ReverseKeyOf(std::u16string_view pairKey) {
    constexpr char16_t man[] = {kManMark, u'\0'};
    constexpr char16_t woman[] = {kWomanMark, u'\0'};
    constexpr char16_t spaceMan[] = {u' ', kManMark, u'\0'};
    constexpr char16_t spaceWoman[] = {u' ', kWomanMark, u'\0'};
    // Both labels now begin with 女; then the second one becomes the man's.
    std::u16string marks(pairKey);
    replaceAll(marks, man, woman);
    replaceAll(marks, spaceWoman, spaceMan);
    const std::vector<std::u16string> labels = SplitBy(marks, kKeySpace);
    std::u16string swapped = labels.size() > 1 ? labels[1] : std::u16string();
    swapped += kKeySpace;
    if (!labels.empty())
        swapped += labels[0];
    return std::u16string(LeftOf(swapped, kPairKeyLength));
}

std::vector<std::u16string> PairQuery(std::u16string_view manLabel, std::u16string_view womanLabel,
                                      const EntryTable &table) {
    const std::u16string pairKey = PairKeyOf(manLabel, womanLabel);
    std::u16string reverseKey = ReverseKeyOf(pairKey);
    upperCase(reverseKey);

    // Both scans in one pass, each keeping its distinct lines in table order.
    std::vector<EntryLine> pairLines, reverseLines;
    for (EntryLine line : table.lines()) {
        if (keyInHead(pairKey, line))
            addOnce(pairLines, line);
        if (keyInHead(reverseKey, line))
            addOnce(reverseLines, line);
    }
    // The PairKey's lines first, then those of the ReverseKey not shown yet.
    std::vector<EntryLine> shown = pairLines;
    for (EntryLine line : reverseLines)
        addOnce(shown, line);

    std::vector<std::u16string> lines;
    for (EntryLine line : shown)
        appendEntry(line, lines);
    if (lines.empty())
        lines.emplace_back(kNoMatchSentence);
    return lines;
}
