#pragma once

#include <QLabel>

// A word-wrapping label of plain text that breaks its lines only at the text's spaces: Qt's own
// word wrap also breaks between any two Chinese characters. The text stays as it was set, so a
// screen reader, a copy or a test reads it whole; only the drawing and the size break it.
class SpaceWrappingLabel : public QLabel {
    Q_OBJECT
public:
    explicit SpaceWrappingLabel(const QString &text, QWidget *parent = nullptr);

    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The text with line breaks where a label `width` pixels wide shows them.
    QString shownText(int width) const;
    // The room that the margins take around the text.
    QSize marginsSize() const;
};
