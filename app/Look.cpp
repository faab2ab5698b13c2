/*
 * Builds the one look of the program: a proxy style over Fusion that swaps in the program's own
 * information and error signs and drops pictures from dialog buttons, a fixed light palette, and a
 * font that tries a list of Chinese families. applyLook installs style, palette and font together
 * on the application. programIcon loads ready-made renderings from resources, while the error sign
 * is painted at run time, one pixmap per size.
 */
#include "app/Look.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace {
// The error sign of the program's error boxes: a red disc with a white cross, drawn at each
// size so it stays sharp at any screen density.
QIcon errorIcon() {
    QIcon icon;
    // Each size gets its own pixmap, so QIcon can hand out an exact rendering instead of scaling
    // one bitmap.
    for (int size : {16, 32, 48, 64, 96, 128}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xc8, 0x3a, 0x32));
        // The half-pixel inset keeps the antialiased edge inside the pixmap: at size 16 the disc
        // spans 0.5 to 15.5.
        painter.drawEllipse(QRectF(0.5, 0.5, size - 1.0, size - 1.0));
        // The stroke grows with the size: 16 / 9 is about 1.8 pixels at 16, and about 14.2 at 128.
        painter.setPen(QPen(Qt::white, size / 9.0, Qt::SolidLine, Qt::RoundCap));
        // The cross runs from 32% to 68% of the side, 5.12 to 10.88 at size 16, so its round caps
        // stay inside the disc.
        const qreal a = size * 0.32, b = size * 0.68;
        painter.drawLine(QPointF(a, a), QPointF(b, b));
        painter.drawLine(QPointF(a, b), QPointF(b, a));
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

// Fusion, with the program's own signs in its message boxes and no pictures on dialog buttons.
class QelmaroStyle : public QProxyStyle {
public:
    // The proxy takes ownership of the Fusion style it wraps.
    QelmaroStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override {
        // Zero removes the icons from every QDialogButtonBox button, the message boxes' OK button
        // included.
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option,
                       const QWidget *widget) const override {
        // Only the information and critical signs are replaced; every other standard pixmap still
        // comes from Fusion.
        switch (icon) {
        case SP_MessageBoxInformation:
            return programIcon();
        case SP_MessageBoxCritical:
            return errorIcon();
        default:
            return QProxyStyle::standardIcon(icon, option, widget);
        }
    }
};

QPalette qelmaroPalette() {
    const QColor face(0xee, 0xf1, 0xf5);
    const QColor button(0xe3, 0xe9, 0xf0);
    const QColor text(0x1e, 0x29, 0x36);
    const QColor highlight(0x2f, 0x6f, 0xb5);

    QPalette palette;
    palette.setColor(QPalette::Window, face);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(0xf5, 0xf8, 0xfb));
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, button);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, Qt::white);
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, QColor(0xff, 0xfb, 0xe6));
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, QColor(0x7b, 0x86, 0x94));
    palette.setColor(QPalette::Link, highlight);
    palette.setColor(QPalette::Light, Qt::white);
    palette.setColor(QPalette::Midlight, QColor(0xf4, 0xf7, 0xfa));
    palette.setColor(QPalette::Mid, QColor(0xb4, 0xbf, 0xcc));
    palette.setColor(QPalette::Dark, QColor(0x8d, 0x9a, 0xaa));
    palette.setColor(QPalette::Shadow, QColor(0x4a, 0x55, 0x63));

    // The two-argument setColor calls above fill every colour group. These calls then override the
    // disabled group only, so disabled text and selections are greyed.
    const QColor disabledText(0x94, 0x9e, 0xab);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Text, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0xa9, 0xb6, 0xc5));
    return palette;
}
} // namespace

QFont interfaceFont(int pixelSize) {
    QFont font;
    // The families are tried in order, and the first one the font database holds is used.
    font.setFamilies({QStringLiteral("微软雅黑"), QStringLiteral("Microsoft YaHei"),
                      QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC"),
                      QStringLiteral("Source Han Sans SC"), QStringLiteral("PingFang SC"),
                      QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("Droid Sans Fallback")});
    font.setPixelSize(pixelSize);
    // If none of the listed families is installed, the hint steers the fallback towards a
    // sans-serif font.
    font.setStyleHint(QFont::SansSerif);
    return font;
}

void applyLook() {
    // QApplication takes ownership of the style.
    QApplication::setStyle(new QelmaroStyle);
    QApplication::setPalette(qelmaroPalette());
    QApplication::setFont(interfaceFont(kWindowFontPixels));
}

QIcon programIcon() {
    QIcon icon;
    // The sizes a title bar, task bar or message box asks for, up to four times 32 pixels on a
    // high-density screen; the 256-pixel rendering is for the desktop's icon theme only.
    for (int size : {16, 32, 48, 64, 128})
        icon.addPixmap(QPixmap(QStringLiteral(":/icons/qelmaro-%1.png").arg(size)));
    return icon;
}
