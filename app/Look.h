#pragma once

#include <QFont>
#include <QIcon>

// The one look of the whole program, set once at start-up: style, palette and font. Every
// window the program opens, message boxes included, wears it.
void applyLook();

// The interface font at a character height in pixels: "微软雅黑" where the desktop has it,
// else a Chinese font of similar metrics.
QFont interfaceFont(int pixelSize);

inline constexpr int kWindowFontPixels = 13;
inline constexpr int kResultFontPixels = 15;

// The zodiac wheel, rendered at every size the desktop may ask for.
QIcon programIcon();
