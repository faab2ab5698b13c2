#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Type-ahead over a list's items: the characters typed in quick succession form a search text,
// and the first item from the top that begins with it (letter case ignored) is the one to select.
class TypeAheadSearch {
public:
    // A pause this long since the previous typed key starts a new search text.
    static constexpr std::chrono::milliseconds kPause{500};

    explicit TypeAheadSearch(std::vector<std::u16string_view> items)
        : m_items(std::move(items)) {}

    // Appends `typed`; returns the item to select, or nothing when no item begins with the text.
    std::optional<std::size_t> type(std::u16string_view typed, std::chrono::milliseconds now);
    // Removes the last character; an emptied search text selects the first item.
    std::optional<std::size_t> backspace(std::chrono::milliseconds now);

private:
    void forgetAfterPause(std::chrono::milliseconds now);
    std::optional<std::size_t> firstMatch() const;

    std::vector<std::u16string_view> m_items;
    std::u16string m_text;
    std::optional<std::chrono::milliseconds> m_lastKey;
};
