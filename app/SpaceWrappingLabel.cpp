/*
 * A word-wrapping plain-text label that breaks lines only at spaces. shownText inserts the breaks
 * for a given text width, and heightForWidth, minimumSizeHint and paintEvent all work from it. The
 * margins are subtracted the same way each time, so the measured height matches what is drawn.
 */
#include "app/SpaceWrappingLabel.h"

#include "app/WrapAtSpaces.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

SpaceWrappingLabel::SpaceWrappingLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent) {
    // Plain text stops QLabel from reading markup, so wrappedAtSpaces sees the characters exactly
    // as set.
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

QString SpaceWrappingLabel::shownText(int width) const {
    return wrappedAtSpaces(text(), font(), width);
}

QSize SpaceWrappingLabel::marginsSize() const {
    const QMargins margins = contentsMargins();
    return {margins.left() + margins.right() + 2 * margin(),
            margins.top() + margins.bottom() + 2 * margin()};
}

int SpaceWrappingLabel::heightForWidth(int width) const {
    // The margins come off before wrapping. For example, width 200 with 2-pixel contents margins
    // and margin() 3 leaves 200 − 4 − 6 = 190.
    const int textWidth = width - marginsSize().width();
    const QRect lines = fontMetrics().boundingRect(
        0, 0, textWidth, 2000, Qt::AlignLeft | Qt::TextWordWrap, shownText(textWidth));
    return lines.height() + marginsSize().height();
}

QSize SpaceWrappingLabel::sizeHint() const {
    // The text on one line.
    return fontMetrics().size(0, text()) + marginsSize();
}

QSize SpaceWrappingLabel::minimumSizeHint() const {
    // As narrow as the widest word.
    int widest = 0;
    // SkipEmptyParts keeps runs of spaces from adding empty words.
    for (const QString &word : text().split(u' ', Qt::SkipEmptyParts))
        widest = qMax(widest, fontMetrics().horizontalAdvance(word));
    const int width = widest + marginsSize().width();
    // The height is asked at that narrowest width, so every wrapped line fits the minimum.
    return {width, heightForWidth(width)};
}

void SpaceWrappingLabel::paintEvent(QPaintEvent *) {
    // Drawn as a plain word-wrapping QLabel draws, from the text broken at its spaces.
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const bool rightToLeft = text().isRightToLeft();
    const int flags =
        int(QStyle::visualAlignment(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight, alignment())) |
        Qt::TextWordWrap | (rightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
    QStyleOption option;
    option.initFrom(this);
    // The text is re-wrapped at the drawing area's width, which is the same width heightForWidth
    // measures, so the drawn lines match the reported height.
    style()->drawItemText(&painter, area, flags, option.palette, isEnabled(),
                          shownText(area.width()), foregroundRole());
}
