#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Text helpers on UTF-16 code units.

// The first `count` characters of `text` (all of it when shorter). The result views the
// characters of `text`, so it lives as long as they do. Inline: the pair query calls it for
// every line it scans.
inline std::u16string_view LeftOf(std::u16string_view text, std::uint16_t count) {
    return text.substr(0, count);
}

// The pieces of `text` between the occurrences of `separator`, left to right, without overlap;
// empty pieces included. An empty text gives no pieces; an empty separator is never found.
std::vector<std::u16string> SplitBy(std::u16string_view text, std::u16string_view separator);
