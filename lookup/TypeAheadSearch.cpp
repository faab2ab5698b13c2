/*
 * Keeps a search text that grows with each typed key and is cleared when a key comes after a pause
 * of kPause or more. Each call first checks the pause, then edits the text, then picks the first
 * item from the top that begins with it.
 */
#include "lookup/TypeAheadSearch.h"

#include "lookup/LetterCase.h"

#include <algorithm>

namespace {
bool isLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}
bool isHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
} // namespace

void TypeAheadSearch::forgetAfterPause(std::chrono::milliseconds now) {
    // The first key has no earlier time, so nothing is cleared; a gap of exactly 500 ms already
    // clears.
    if (m_lastKey && now - *m_lastKey >= kPause)
        m_text.clear();
    m_lastKey = now;
}

std::optional<std::size_t> TypeAheadSearch::firstMatch() const {
    const auto found =
        std::find_if(m_items.begin(), m_items.end(), [this](std::u16string_view item) {
            return startsWithIgnoringCase(item, m_text);
        });
    if (found == m_items.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - m_items.begin());
}

std::optional<std::size_t> TypeAheadSearch::type(std::u16string_view typed,
                                                 std::chrono::milliseconds now) {
    forgetAfterPause(now);
    m_text += typed;
    return firstMatch();
}

std::optional<std::size_t> TypeAheadSearch::backspace(std::chrono::milliseconds now) {
    forgetAfterPause(now);
    if (!m_text.empty()) {
        // A character outside the BMP is two code units; remove it whole.
        const bool pair = m_text.size() >= 2 && isLowSurrogate(m_text.back()) &&
                          isHighSurrogate(m_text[m_text.size() - 2]);
        m_text.resize(m_text.size() - (pair ? 2 : 1));
    }
    // An empty text begins every item, so item 0 is chosen directly; an empty list gives nothing.
    if (m_text.empty())
        return m_items.empty() ? std::nullopt : std::optional<std::size_t>(0);
    return firstMatch();
}
