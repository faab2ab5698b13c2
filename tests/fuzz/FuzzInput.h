#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

// Decodes fuzz input into UTF-16 code units: two bytes a unit, little-endian (an odd last byte
// is dropped), or, with `oneBytePerUnit`, one byte a unit mapped by `narrow`, so that short
// texts full of the interesting characters are easy to reach.
template <typename Narrow>
std::u16string decodedUnits(const std::uint8_t *data, std::size_t size, bool oneBytePerUnit,
                            Narrow narrow) {
    std::u16string units;
    if (oneBytePerUnit) {
        for (std::size_t i = 0; i < size; ++i)
            units.push_back(narrow(data[i]));
    } else {
        for (std::size_t i = 0; i + 1 < size; i += 2)
            units.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
    }
    return units;
}

inline std::u16string decodedUnits(const std::uint8_t *data, std::size_t size,
                                   bool oneBytePerUnit) {
    return decodedUnits(data, size, oneBytePerUnit,
                        [](std::uint8_t byte) { return static_cast<char16_t>(byte); });
}

// Stops the run with the property's name when it does not hold.
inline void require(bool holds, const char *routine, const char *property) {
    if (holds)
        return;
    std::fprintf(stderr, "%s property violated: %s\n", routine, property);
    __builtin_trap();
}
