/*
 * Cuts each row to its five-character PairKey; the keys view the rows' own characters.
 */
#include "data/EntryTable.h"

std::vector<std::u16string_view> EntryTable::pairingList() const {
    std::vector<std::u16string_view> keys;
    keys.reserve(m_lines.size());
    for (EntryLine line : m_lines)
        keys.push_back(line.substr(0, kPairKeyLength));
    return keys;
}
