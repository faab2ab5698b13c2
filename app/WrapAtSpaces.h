#pragma once

#include <QString>

class QFont;

// `text` broken into lines that a word-wrapping label `width` pixels wide shows without a break
// of its own, breaking only where the text has spaces: a run of spaces at a break gives way to
// the line break, every other character stays. A word too wide for a line stands alone on it.
QString wrappedAtSpaces(const QString &text, const QFont &font, qreal width);
