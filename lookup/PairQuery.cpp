#include "lookup/PairQuery.h"

#include "data/SelectorLists.h"
#include "lookup/LetterCase.h"
#include "lookup/Unit_Brelo_Function.h"

#include <algorithm>
#include <array>

namespace {
// A line is matched on its first characters: its PairKey, the colon and two more.
constexpr std::uint16_t kTestedLength = 8;
constexpr std::uint16_t kReverseKeyLength = 5;
constexpr std::u16string_view kKeySpace = u" ";

std::u16string upperCased(std::u16string_view text) {
    std::u16string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(), upperAscii);
    return upper;
}

std::u16string joined(const std::vector<std::u16string> &pieces, std::u16string_view separator) {
    std::u16string text;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            text += separator;
        text += pieces[i];
    }
    return text;
}

std::u16string replacedAll(std::u16string_view text, std::u16string_view from,
                           std::u16string_view to) {
    return joined(SplitBy(text, from), to);
}

// Does `key` (upper-cased) occur in the upper-cased head of `line`? Works on the stack, so a
// scan allocates nothing for the lines it passes over.
bool headHoldsKey(EntryLine line, std::u16string_view key) {
    std::array<char16_t, kTestedLength> head{};
    const std::u16string_view tested = LeftOf(line, kTestedLength);
    std::transform(tested.begin(), tested.end(), head.begin(), upperAscii);
    return std::u16string_view(head.data(), tested.size()).find(key) != std::u16string_view::npos;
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
    const std::vector<std::u16string> sections = SplitBy(line, kSectionMark);
    for (std::size_t i = 0; i < sections.size(); ++i)
        appendAsLines(i == 0 ? sections[i] : std::u16string(kSectionMark) + sections[i], lines);
}
} // namespace

std::u16string PairKeyOf(std::u16string_view manLabel, std::u16string_view womanLabel) {
    std::u16string key(manLabel);
    key += kKeySpace;
    key += womanLabel;
    return upperCased(key);
}

std::u16string ReverseKeyOf(std::u16string_view pairKey) {
    const std::u16string man(1, kManMark);
    const std::u16string woman(1, kWomanMark);
    // Both labels now begin with 女; then the second one becomes the man's.
    const std::u16string bothWomen = replacedAll(pairKey, man, woman);
    const std::u16string swappedMarks =
        replacedAll(bothWomen, std::u16string(kKeySpace) + woman, std::u16string(kKeySpace) + man);
    const std::vector<std::u16string> labels = SplitBy(swappedMarks, kKeySpace);
    const std::u16string first = labels.size() > 0 ? labels[0] : std::u16string();
    const std::u16string second = labels.size() > 1 ? labels[1] : std::u16string();
    return std::u16string(LeftOf(second + std::u16string(kKeySpace) + first, kReverseKeyLength));
}

std::vector<std::u16string> PairQuery(std::u16string_view manLabel, std::u16string_view womanLabel,
                                      const EntryTable &table) {
    const std::u16string pairKey = PairKeyOf(manLabel, womanLabel);
    const std::array<std::u16string, 2> keys{pairKey, upperCased(ReverseKeyOf(pairKey))};

    std::vector<std::u16string> lines;
    std::vector<EntryLine> shown;
    for (const std::u16string &key : keys) {
        for (EntryLine line : table.lines()) {
            if (!headHoldsKey(line, key))
                continue;
            const bool alreadyShown =
                std::any_of(shown.begin(), shown.end(),
                            [line](EntryLine other) { return equalIgnoringCase(line, other); });
            if (alreadyShown)
                continue;
            shown.push_back(line);
            appendEntry(line, lines);
        }
    }
    if (lines.empty())
        lines.emplace_back(kNoMatchSentence);
    return lines;
}
