#pragma once

#include "data/EntryTable.h"

#include <QString>
#include <QStringList>

#include <string>
#include <string_view>
#include <vector>

// The core's texts as QStrings, so QCOMPARE can show them when they differ.
inline QString q(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

template <typename Text> QStringList q(const std::vector<Text> &texts) {
    QStringList list;
    for (const auto &text : texts)
        list << q(std::u16string_view(text));
    return list;
}

inline std::u16string u16(const QString &text) {
    return text.toStdU16String();
}

// Row `index` of the built-in table, whole.
inline QString builtInRow(int index) {
    return q(EntryTable::builtIn().line(static_cast<std::size_t>(index)));
}
