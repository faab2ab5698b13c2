#pragma once

#include "data/EntryTable.h"

#include <string>
#include <string_view>
#include <vector>

// Shown alone when no entry matches either key.
inline constexpr std::u16string_view kNoMatchSentence = u"对不起,没有查到您要的信息";
// A shown entry starts a new result line before each of these marks.
inline constexpr std::u16string_view kSectionMark = u"【";

// The man's label, one space and the woman's label, upper-cased: "男鼠 女牛".
std::u16string PairKeyOf(std::u16string_view manLabel, std::u16string_view womanLabel);

// The key of the same two animals with man and woman exchanged: "男牛 女鼠" for "男鼠 女牛".
std::u16string ReverseKeyOf(std::u16string_view pairKey);

// The lines the result view shows for a query: every entry of the PairKey, then every entry of
// its ReverseKey, each distinct line once and after an empty line; or the no-match sentence.
std::vector<std::u16string> PairQuery(std::u16string_view manLabel, std::u16string_view womanLabel,
                                      const EntryTable &table);
