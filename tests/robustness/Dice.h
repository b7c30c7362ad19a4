/*
 * Supplies random choices, awkward values, damaged bytes and weighted actions. They all draw on
 * one generator, so the same seed repeats a run only if the calls come in the same order.
 */
#pragma once

#include <cfloat>
#include <climits>
#include <cmath>
#include <functional>
#include <random>
#include <span>
#include <string>

// A seed decides every throw.
class Dice {
public:
    struct Action {
        int weight;
        std::function<void()> run;
    };

    explicit Dice(unsigned seed) : m_random(seed) {}

    uint32_t Word() { return m_random(); }
    int Below(size_t limit) { return Word() % limit; }
    bool OneIn(int cases) { return Below(cases) == 0; }

    template <typename T>
    T Pick(std::initializer_list<T> items) {
        return items.begin()[Below(items.size())];
    }

    // Mostly from 0 to below the limit; otherwise just outside that, at the end of a type, or anything.
    int32_t Around(long limit) {
        // For a limit of 10, five throws in six give 0 to 9. A limit of zero or less goes straight
        // to the list, as Below could not divide by it.
        if (limit > 0 && !OneIn(6)) return Below(limit);
        return Pick<int32_t>({-1, limit, limit + 1, INT_MIN, INT_MAX, SHRT_MIN, SHRT_MAX, 65536, int32_t(Word())});
    }

    double Number() {
        // Eighths from -50 to 199.875, which a double holds exactly.
        if (OneIn(2)) return (Below(2000) - 400) / 8.0;
        return Pick<double>({0, -0.0, -1, NAN, INFINITY, -INFINITY, DBL_MAX, -DBL_MAX, DBL_TRUE_MIN, 1e39, -1e10, 4e4});
    }

    // Cuts, lengthens or overwrites.
    void Damage(std::string& bytes) {
        // Empty input must leave here, because Below(0) would divide by zero. Ten bytes become 0
        // to 23, with any added ones alike.
        if (bytes.empty() || OneIn(4)) return bytes.resize(Below(2 * bytes.size() + 4), char(Word()));
        for (int count = 1 + Below(4); count > 0; --count) {
            const size_t place = Below(bytes.size());
            bytes[place] = Pick<int>({0, 0x7F, 0x80, 0xFF, Below(256)});
        }
    }

    void RunOne(std::span<const Action> actions) {
        int total = 0;
        for (const Action& action : actions) total += action.weight;
        int left = Below(total);
        for (const Action& action : actions) {
            // With weights 3 and 1, throws 0 to 2 run the first action and 3 runs the second.
            if ((left -= action.weight) < 0) return action.run();
        }
    }

private:
    std::mt19937 m_random;
};
