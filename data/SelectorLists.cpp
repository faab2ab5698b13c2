/*
 * Builds each gender's list once, on its first call, as the gender mark followed by each animal in
 * zodiac order: item 1 of the man's list is "男牛".
 */
#include "data/SelectorLists.h"

namespace {
SelectorList labelsFor(char16_t gender) {
    SelectorList labels;
    for (std::size_t k = 0; k < kZodiacAnimals.size(); ++k)
        labels[k] = {gender, kZodiacAnimals[k]};
    return labels;
}
} // namespace

const SelectorList &manSelectorList() {
    static const SelectorList labels = labelsFor(kManMark);
    return labels;
}

const SelectorList &womanSelectorList() {
    static const SelectorList labels = labelsFor(kWomanMark);
    return labels;
}
