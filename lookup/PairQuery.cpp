#include "lookup/PairQuery.h"

#include "data/SelectorLists.h"
#include "lookup/LetterCase.h"
#include "lookup/Unit_Brelo_Function.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace {
// A line is matched on its first characters: its PairKey, the colon and two more.
constexpr std::uint16_t kTestedLength = 8;
constexpr std::uint16_t kReverseKeyLength = 5;
constexpr std::u16string_view kKeySpace = u" ";

void upperCase(std::u16string &text) {
    std::transform(text.begin(), text.end(), text.begin(), upperAscii);
}

// Replaces every occurrence of `from`, left to right and without overlap, by `to`.
void replaceAll(std::u16string &text, std::u16string_view from, std::u16string_view to) {
    for (auto at = text.find(from); at != text.npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Finds an upper-cased key in the upper-cased heads of lines, in place: a scan allocates and
// copies nothing for the lines it passes over. A key without a letter A to Z can only match
// characters that are equal before upper-casing too, so it is compared directly, its first four
// characters as one 64-bit word; the usual key, a PairKey in a whole head, has a way of its own
// that the compiler unrolls (the query must stay well under its time budget).
class KeyInHead {
public:
    explicit KeyInHead(std::u16string_view key)
        : m_key(key)
        , m_exact(std::none_of(key.begin(), key.end(),
                               [](char16_t c) { return c >= u'A' && c <= u'Z'; })) {
        if (m_key.size() >= kWordUnits)
            std::memcpy(&m_firstWord, m_key.data(), sizeof m_firstWord);
        if (m_key.size() == kPairKeyLength)
            m_lastOfPairKey = m_key.back();
        if (!m_key.empty())
            m_first = m_key.front();
    }

    bool foundIn(EntryLine line) const {
        const std::u16string_view head = LeftOf(line, kTestedLength);
        if (m_exact && m_key.size() == kPairKeyLength && head.size() == kTestedLength)
            return pairKeyInFullHead(head.data());
        if (m_key.size() > head.size())
            return false;
        const std::size_t last = head.size() - m_key.size();
        for (std::size_t at = 0; at <= last; ++at) {
            if (m_exact && m_key.size() >= kWordUnits ? exactAt(head, at) : upperCasedAt(head, at))
                return true;
        }
        return false;
    }

private:
    static constexpr std::size_t kWordUnits = sizeof(std::uint64_t) / sizeof(char16_t);

    // A PairKey in a whole head: its first character, which heads hold once at most, at each
    // of the four places, then the rest.
    bool pairKeyInFullHead(const char16_t *head) const {
        for (std::size_t at = 0; at + kPairKeyLength <= kTestedLength; ++at) {
            if (head[at] != m_first)
                continue;
            std::uint64_t word = 0;
            std::memcpy(&word, head + at, sizeof word);
            if (word == m_firstWord && head[at + kWordUnits] == m_lastOfPairKey)
                return true;
        }
        return false;
    }

    bool exactAt(std::u16string_view head, std::size_t at) const {
        std::uint64_t word = 0;
        std::memcpy(&word, head.data() + at, sizeof word);
        return word == m_firstWord &&
               std::equal(m_key.begin() + kWordUnits, m_key.end(), head.begin() + at + kWordUnits);
    }

    bool upperCasedAt(std::u16string_view head, std::size_t at) const {
        for (std::size_t i = 0; i < m_key.size(); ++i) {
            if (upperAscii(head[at + i]) != m_key[i])
                return false;
        }
        return true;
    }

    std::u16string_view m_key;
    bool m_exact;
    std::uint64_t m_firstWord = 0;
    char16_t m_lastOfPairKey = 0;
    char16_t m_first = 0;
};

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
    return std::u16string(LeftOf(swapped, kReverseKeyLength));
}

std::vector<std::u16string> PairQuery(std::u16string_view manLabel, std::u16string_view womanLabel,
                                      const EntryTable &table) {
    std::array<std::u16string, 2> keys;
    keys[0] = PairKeyOf(manLabel, womanLabel);
    keys[1] = ReverseKeyOf(keys[0]);
    upperCase(keys[1]);

    // Room for the usual few entries, so that showing them seldom reallocates.
    constexpr std::size_t kUsualEntries = 4;
    std::vector<std::u16string> lines;
    lines.reserve(2 * kUsualEntries);
    std::vector<EntryLine> shown;
    shown.reserve(kUsualEntries);
    const auto holds = [](const std::vector<EntryLine> &seen, EntryLine line) {
        return std::any_of(seen.begin(), seen.end(),
                           [line](EntryLine other) { return equalIgnoringCase(line, other); });
    };
    const auto show = [&](EntryLine line) {
        if (holds(shown, line))
            return;
        shown.push_back(line);
        appendEntry(line, lines);
    };

    // The two scans in one pass: the PairKey's lines are shown as they are found, the
    // ReverseKey's (each distinct line once) are kept and shown after them, in table order.
    // When both keys are one (one animal chosen twice) the second scan could add nothing.
    const KeyInHead inPairKey(keys[0]);
    const KeyInHead inReverseKey(keys[1]);
    const bool twoKeys = keys[0] != keys[1];
    std::vector<EntryLine> reverseLines;
    reverseLines.reserve(kUsualEntries);
    for (EntryLine line : table.lines()) {
        if (inPairKey.foundIn(line))
            show(line);
        if (twoKeys && inReverseKey.foundIn(line) && !holds(reverseLines, line))
            reverseLines.push_back(line);
    }
    for (EntryLine line : reverseLines)
        show(line);
    if (lines.empty())
        lines.emplace_back(kNoMatchSentence);
    return lines;
}
