#pragma once

#include <array>
#include <string>
#include <string_view>

// The twelve zodiac animals in zodiac order, one character each.
inline constexpr std::u16string_view kZodiacAnimals = u"鼠牛虎兔龙蛇马羊猴鸡狗猪";
inline constexpr char16_t kManMark = u'男';
inline constexpr char16_t kWomanMark = u'女';

// SignLabels in zodiac order: item k carries the animal with index k.
using SelectorList = std::array<std::u16string, kZodiacAnimals.size()>;
const SelectorList &manSelectorList();   // "男鼠" … "男猪"
const SelectorList &womanSelectorList(); // "女鼠" … "女猪"
