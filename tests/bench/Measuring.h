#pragma once

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

inline void Require(bool holds, const std::string& complaint) {
    if (!holds) throw std::runtime_error(complaint);
}

double MillisecondsOf(auto&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

struct Medians {
    double work, baseline;
};

// Takes samples of the two in turns, so that both meet the same state of the machine. A first round is not counted.
Medians Interleave(int rounds, auto&& sampleWork, auto&& sampleBaseline) {
    sampleWork();
    sampleBaseline();
    std::vector<double> work, baseline;
    for (int round = 0; round < rounds; ++round) {
        work.push_back(sampleWork());
        baseline.push_back(sampleBaseline());
    }
    std::ranges::sort(work);
    std::ranges::sort(baseline);
    return {work[rounds / 2], baseline[rounds / 2]};
}
