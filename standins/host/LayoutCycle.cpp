/*
 * Turns a code into a ring of layout codes with the current one in front. An edition's code takes
 * the layouts its record has for the DPI; when that lookup finds no variant, the code is searched
 * for among the layouts in the catalogue. Moving on rotates the ring, so its order and length stay
 * the same.
 */
#include "standins/host/LayoutCycle.h"

#include <algorithm>

#include "panel/editions/EditionCatalogue.h"

namespace {

// The largest first.
std::vector<std::string> LayoutsOf(const SLayoutVariant& variant) {
    std::vector<std::string> layouts;
    for (const ELayoutSlot slot : {kSlotAdvanced, kSlotBasic, kSlotCompact}) {
        if (variant.layouts[slot]) layouts.push_back(variant.layouts[slot]);
    }
    return layouts;
}

std::vector<std::string> LongestCycleFrom(const std::string& layout) {
    std::vector<std::string> longest;
    for (int index = 0; index < GetGuiTypeCount(); ++index) {
        for (const SLayoutVariant& variant : GetGuiType(index)->layoutVariants) {
            std::vector<std::string> layouts = LayoutsOf(variant);
            const auto start = std::ranges::find(layouts, layout);
            // Only a strictly longer list replaces the one held, so among equally long lists the
            // first in the catalogue wins.
            if (start == layouts.end() || layouts.size() <= longest.size()) continue;
            std::ranges::rotate(layouts, start);
            longest = std::move(layouts);
        }
    }
    return longest;
}

}  // namespace

std::optional<CLayoutCycle> CLayoutCycle::Find(const std::string& code, int dpi) {
    const SGuiTypeDesc* record = FindGuiType(code);
    const SLayoutVariant* variant = record ? record->FindLayoutVariant(dpi) : nullptr;
    std::vector<std::string> layouts = variant ? LayoutsOf(*variant) : LongestCycleFrom(code);
    if (layouts.empty()) return std::nullopt;
    return CLayoutCycle(std::move(layouts));
}

// With a single layout, begin() + 1 is the end and nothing moves.
void CLayoutCycle::Advance() { std::ranges::rotate(m_layouts, m_layouts.begin() + 1); }
