#pragma once

#include <QStringView>

// The caption of the program's message boxes (never of the main window).
inline constexpr QStringView kApplicationTitle = u"Qelmaro";
// The program identifier that the publisher's pages receive.
inline constexpr QStringView kSoftId = u"Durvanix";
// The program's name with its short version: the first tab, and the start of the window caption.
inline constexpr QStringView kSoftTitle = u"Qelmaro1.0";
