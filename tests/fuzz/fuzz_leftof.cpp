// libFuzzer target for LeftOf.
//
// Input: byte 0 is a control byte, bytes 1 and 2 are the count (little-endian, 0..65535), the
// rest is the text, decoded into UTF-16 code units:
//   bit 0 of the control byte clear: two bytes per code unit, little-endian (an odd last byte
//                                    is dropped);
//   bit 0 set:                       one byte per code unit, the byte's value (U+0000..U+00FF).
// Inputs shorter than three bytes are skipped.

#include "FuzzInput.h"
#include "lookup/Unit_Brelo_Function.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size < 3)
        return 0;
    const bool oneBytePerUnit = (data[0] & 1U) != 0;
    const auto count = static_cast<std::uint16_t>(data[1] | (data[2] << 8));
    const std::u16string text = decodedUnits(data + 3, size - 3, oneBytePerUnit);

    const std::u16string_view left = LeftOf(text, count);

    require(left.size() <= count, "LeftOf", "the result is never longer than the count");
    require(left.size() <= text.size(), "LeftOf", "the result is never longer than the text");
    require(left.size() == std::min<std::size_t>(count, text.size()), "LeftOf",
            "the result has min(count, length) code units");
    require(left.empty() || left.data() == text.data(), "LeftOf",
            "the result views the text's own characters, from its start");
    for (std::size_t i = 0; i < left.size(); ++i)
        require(left[i] == text[i], "LeftOf", "the result is a prefix of the text");
    if (count >= text.size())
        require(left == std::u16string_view(text), "LeftOf",
                "the result is the text when count >= length");
    return 0;
}
