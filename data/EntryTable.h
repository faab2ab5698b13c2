#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// A PairKey ("男鼠 女牛"), the full-width colon "：", then the entry text; always one line.
using EntryLine = std::u16string_view;

// The compatibility entries in their fixed row order, repeated keys included. The table only
// views its lines: the built-in one views program data, fixture tables view their own strings.
class EntryTable {
public:
    explicit EntryTable(std::vector<EntryLine> lines)
        : m_lines(std::move(lines)) {}

    // The 276 built-in lines.
    static const EntryTable &builtIn();

    std::size_t lineCount() const { return m_lines.size(); }
    EntryLine line(std::size_t index) const { return m_lines.at(index); }
    const std::vector<EntryLine> &lines() const { return m_lines; }

    // The PairKey of every row, in row order: what the pairing list shows.
    std::vector<std::u16string_view> pairingList() const;

private:
    std::vector<EntryLine> m_lines;
};

// Number of characters of a PairKey: man's label, one space, woman's label.
inline constexpr std::uint16_t kPairKeyLength = 5;
