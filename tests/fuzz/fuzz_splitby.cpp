// libFuzzer target for SplitBy.
//
// Input: byte 0 is a control byte, the rest is decoded into UTF-16 code units.
//   bit 0 of the control byte clear: two bytes per code unit, little-endian (an odd last byte
//                                    is dropped);
//   bit 0 set:                       one byte per code unit, the byte's value (U+0000..U+00FF),
//                                    so short texts full of repeats are easy to reach;
//   bits 1..4: the separator's length L (0..15) in code units.
// The first L decoded code units are the separator (fewer when the input is short), the rest
// is the text. An empty input is skipped.

#include "FuzzInput.h"
#include "lookup/Unit_Brelo_Function.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Does `separator` (not empty) stand in `text` at `at`? Compared unit by unit.
bool standsAt(std::u16string_view text, std::size_t at, std::u16string_view separator) {
    if (at + separator.size() > text.size())
        return false;
    for (std::size_t i = 0; i < separator.size(); ++i) {
        if (text[at + i] != separator[i])
            return false;
    }
    return true;
}

// The occurrences of `separator` found left to right, each search going on after the last one.
std::vector<std::size_t> occurrences(std::u16string_view text, std::u16string_view separator) {
    std::vector<std::size_t> found;
    if (separator.empty())
        return found;
    for (std::size_t at = 0; at < text.size();) {
        if (standsAt(text, at, separator)) {
            found.push_back(at);
            at += separator.size();
        } else {
            ++at;
        }
    }
    return found;
}

bool contains(std::u16string_view text, std::u16string_view separator) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (standsAt(text, at, separator))
            return true;
    }
    return false;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::uint8_t control = data[0];
    const std::u16string units = decodedUnits(data + 1, size - 1, (control & 1U) != 0);
    const std::size_t separatorLength = (control >> 1U) & 0x0FU;
    const std::u16string_view all(units);
    const std::u16string_view separator = all.substr(0, separatorLength);
    const std::u16string_view text = all.substr(separator.size());

    const std::vector<std::u16string> pieces = SplitBy(text, separator);

    if (text.empty()) {
        require(pieces.empty(), "SplitBy", "an empty text gives no pieces");
        return 0;
    }
    if (separator.empty()) {
        require(pieces.size() == 1 && pieces[0] == text, "SplitBy",
                "an empty separator gives one piece equal to the text");
        return 0;
    }

    const std::vector<std::size_t> found = occurrences(text, separator);
    require(pieces.size() == found.size() + 1, "SplitBy",
            "the number of pieces is the number of non-overlapping occurrences plus one");

    std::u16string rejoined;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        require(!contains(pieces[i], separator), "SplitBy", "no piece contains the separator");
        if (i > 0)
            rejoined += separator;
        rejoined += pieces[i];
    }
    require(rejoined == text, "SplitBy",
            "joining the pieces with the separator gives the text back");

    // The pieces lie between the occurrences found left to right.
    std::size_t start = 0;
    for (std::size_t i = 0; i < found.size(); ++i) {
        require(pieces[i] == text.substr(start, found[i] - start), "SplitBy",
                "each piece is the text between two occurrences found left to right");
        start = found[i] + separator.size();
    }
    require(pieces.back() == text.substr(start), "SplitBy",
            "the last piece is the rest of the text");
    return 0;
}
