#pragma once

#include "app/QtText.h"
#include "data/EntryTable.h"

#include <QString>
#include <QStringList>

#include <vector>

// The core's lists of texts as QStringLists, so QCOMPARE can show them when they differ.
template <typename Text> QStringList toQStringList(const std::vector<Text> &texts) {
    QStringList list;
    for (const auto &text : texts)
        list << toQString(text);
    return list;
}

// Row `index` of the built-in table, whole: what the table's own tests look through.
inline QString builtInRow(int index) {
    return toQString(EntryTable::builtIn().line(static_cast<std::size_t>(index)));
}
