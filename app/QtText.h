#pragma once

#include <QString>

#include <string_view>

// The core speaks std::u16string; the widgets speak QString. Both are UTF-16, so these convert
// without recoding.
inline QString toQString(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// Views the characters of `text`; valid while `text` lives unchanged.
inline std::u16string_view toU16View(const QString &text) {
    return {reinterpret_cast<const char16_t *>(text.utf16()),
            static_cast<std::size_t>(text.size())};
}
