#pragma once

#include "data/EntryTable.h"

#include <QStringList>

#include <string>
#include <vector>

// A small entry table of a test's own lines. It owns the characters its table views, so it
// must outlive whatever is given the table.
class FixtureTable {
public:
    explicit FixtureTable(const QStringList &lines) {
        m_texts.reserve(static_cast<std::size_t>(lines.size()));
        for (const QString &line : lines)
            m_texts.push_back(line.toStdU16String());
        m_table = EntryTable({m_texts.begin(), m_texts.end()});
    }
    FixtureTable(const FixtureTable &) = delete;
    FixtureTable &operator=(const FixtureTable &) = delete;

    const EntryTable &table() const { return m_table; }

    // Empties the table under whoever reads it, so that reading a row it had fails.
    void dropLines() { m_table = EntryTable({}); }

private:
    std::vector<std::u16string> m_texts;
    EntryTable m_table{{}};
};
