#pragma once

#include <string_view>

// The one place that holds the version of the program and of its built-in data.
// CMake reads the project version from this line too.
inline constexpr std::u16string_view kVersionText = u"1.0.20131128";
