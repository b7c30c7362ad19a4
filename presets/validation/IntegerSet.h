#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

// An ordered set of integers, held as ranges so that a wide range costs no more than a single number.
class IntegerSet {
public:
    // Both ends belong to the range. A range that runs backwards is empty.
    void Insert(int32_t first, int32_t last);
    bool Contains(int32_t value) const;
    // The smallest members in ascending order, at most maxCount of them.
    std::vector<int32_t> Smallest(size_t maxCount) const;

private:
    std::map<int32_t, int32_t> m_lastByFirst;  // No two ranges overlap.
};
