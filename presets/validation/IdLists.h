#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

// Signed, because selectors and report lines write parameter ids that way.
using IdList = std::vector<int32_t>;

// Both append to `out`, in the order of the range and with its repetitions.
template <typename Iterator>
void IntersectIdLists(Iterator first, Iterator last, IdList& out, const IdList& other) {
    std::copy_if(first, last, std::back_inserter(out),
                 [&](int32_t id) { return std::ranges::find(other, id) != other.end(); });
}

template <typename Iterator>
void SubtractIdLists(Iterator first, Iterator last, IdList& out, const IdList& other) {
    std::copy_if(first, last, std::back_inserter(out),
                 [&](int32_t id) { return std::ranges::find(other, id) == other.end(); });
}
