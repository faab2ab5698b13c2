/*
 * Splits by cutting the piece before the next separator off the remaining text, again and again.
 */
#include "lookup/Unit_Brelo_Function.h"

std::vector<std::u16string> SplitBy(std::u16string_view text, std::u16string_view separator) {
    std::vector<std::u16string> pieces;
    if (text.empty())
        return pieces;
    std::u16string_view rest = text;
    if (!separator.empty()) {
        for (auto at = rest.find(separator); at != rest.npos; at = rest.find(separator)) {
            pieces.emplace_back(rest.substr(0, at));
            rest.remove_prefix(at + separator.size());
        }
    }
    // The tail is always kept, so a trailing separator gives an empty last piece: "a," gives "a"
    // and "".
    pieces.emplace_back(rest);
    return pieces;
}
