#include "app/WrapAtSpaces.h"

#include <QFont>
#include <QTextLayout>
#include <QTextOption>

namespace {
// Whether a word-wrapping label of `width` shows `text` on one line. Asked of Qt's own line
// breaking, which also counts the overhang of the last glyph.
bool fitsOneLine(const QString &text, const QFont &font, qreal width) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(width);
    const bool whole = line.textLength() == text.size();
    layout.endLayout();
    return whole;
}
} // namespace

QString wrappedAtSpaces(const QString &text, const QFont &font, qreal width) {
    // The usual case, and the cheapest: the whole text fits.
    if (fitsOneLine(text, font, width))
        return text;
    QString wrapped;
    QString line;
    qsizetype at = 0;
    while (at < text.size()) {
        // The next run of spaces and the word after it.
        qsizetype wordStart = at;
        while (wordStart < text.size() && text.at(wordStart) == u' ')
            ++wordStart;
        if (wordStart == text.size()) {
            // Spaces at the end hang past the width, as a label lets them.
            line += text.mid(at);
            break;
        }
        qsizetype wordEnd = wordStart;
        while (wordEnd < text.size() && text.at(wordEnd) != u' ')
            ++wordEnd;
        const QString longer = line + text.mid(at, wordEnd - at);
        if (line.isEmpty() || fitsOneLine(longer, font, width)) {
            line = longer;
        } else {
            wrapped += line + u'\n';
            line = text.mid(wordStart, wordEnd - wordStart);
        }
        at = wordEnd;
    }
    return wrapped + line;
}
