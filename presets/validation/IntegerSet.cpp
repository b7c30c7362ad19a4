/*
 * Keeps a set of integers as separate ranges. Insert merges what overlaps, so Contains needs to
 * look at one range only.
 */
#include "presets/validation/IntegerSet.h"

#include <algorithm>
#include <iterator>

void IntegerSet::Insert(int32_t first, int32_t last) {
    if (first > last) return;
    auto range = m_lastByFirst.upper_bound(first);
    // Takes over the start of the range that holds first: with 1 to 5 present, inserting 3 to 8
    // leaves 1 to 8.
    if (Contains(first)) first = (--range)->first;
    for (; range != m_lastByFirst.end() && range->first <= last; range = m_lastByFirst.erase(range)) {
        last = std::max(last, range->second);
    }
    m_lastByFirst.emplace(first, last);
}

bool IntegerSet::Contains(int32_t value) const {
    const auto above = m_lastByFirst.upper_bound(value);
    return above != m_lastByFirst.begin() && value <= std::prev(above)->second;
}

std::vector<int32_t> IntegerSet::Smallest(size_t maxCount) const {
    std::vector<int32_t> members;
    for (const auto& [first, last] : m_lastByFirst) {
        // A 64-bit counter can step past INT32_MAX, so a range ending there ends the loop.
        for (int64_t value = first; value <= last && members.size() < maxCount; ++value) {
            members.push_back(static_cast<int32_t>(value));
        }
    }
    return members;
}
