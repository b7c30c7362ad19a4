#pragma once

#include <algorithm>
#include <array>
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

// The middle one of the values, or the upper of the two middle ones.
inline double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// For each block of rounds, the median of each sampled work, in the order of the samplers.
template <size_t kWorks>
class Blocks {
public:
    using Medians = std::array<double, kWorks>;

    explicit Blocks(std::vector<Medians> blocks) : m_blocks(std::move(blocks)) {}

    // The median, over the blocks, of what the figure makes of a block's medians.
    double MedianOf(auto&& figure) const {
        std::vector<double> values;
        for (const Medians& medians : m_blocks) values.push_back(figure(medians));
        return ::Median(std::move(values));
    }
    double Median(size_t work) const {
        return MedianOf([&](const Medians& medians) { return medians[work]; });
    }

private:
    std::vector<Medians> m_blocks;
};

// Takes samples of each work in turns, so that all meet the same state of the machine. A load that comes and goes moves
// the medians of a block together, and a block that it spoilt drops out of the median over the blocks. A first round is
// not counted.
template <typename... Samplers>
Blocks<sizeof...(Samplers)> SampleInTurns(int blocks, int rounds, Samplers&&... samplers) {
    (samplers(), ...);
    std::vector<typename Blocks<sizeof...(Samplers)>::Medians> medians(blocks);
    for (auto& block : medians) {
        std::array<std::vector<double>, sizeof...(Samplers)> samples;
        for (int round = 0; round < rounds; ++round) {
            size_t work = 0;
            (samples[work++].push_back(samplers()), ...);
        }
        std::ranges::transform(samples, block.begin(), [](auto& values) { return Median(std::move(values)); });
    }
    return Blocks<sizeof...(Samplers)>(std::move(medians));
}

struct Medians {
    double work, baseline;
    // The median of the blocks' ratios, which two medians over the blocks need not give.
    double ratio;
};

Medians Interleave(int blocks, int rounds, auto&& sampleWork, auto&& sampleBaseline) {
    const auto sampled = SampleInTurns(blocks, rounds, sampleWork, sampleBaseline);
    return {sampled.Median(0), sampled.Median(1),
            sampled.MedianOf([](const auto& medians) { return medians[0] / medians[1]; })};
}
