#pragma once

#include <algorithm>
#include <string_view>

// Letter case in the lookup touches only a to z: every other character stays as it is.
inline constexpr char16_t upperAscii(char16_t c) {
    return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

inline bool equalIgnoringCase(std::u16string_view a, std::u16string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](char16_t x, char16_t y) { return upperAscii(x) == upperAscii(y); });
}

inline bool startsWithIgnoringCase(std::u16string_view text, std::u16string_view prefix) {
    return prefix.size() <= text.size() && equalIgnoringCase(text.substr(0, prefix.size()), prefix);
}
