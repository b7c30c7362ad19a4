// Bench [NAME...]: measures the deliverables in its folder, all figures or the named ones. It changes the effect's
// settings and needs the screen to itself. A bar that is missed is only reported; a failed measurement is an error.

#include <cstdio>
#include <functional>
#include <optional>
#include <span>

#include "support/Text.h"
#include "tests/bench/Figures.h"
#include "tests/bench/Measuring.h"
#include "tests/bench/QuietEffect.h"

namespace {

constexpr char kRow[] = "%-39s %10s  %-21s %10s %7s  %-13s %s\n";

struct Measurement {
    std::string_view name;
    std::function<Figures()> measure;
};

std::string Amount(double amount, const char* unit) {
    // Three significant digits suit small amounts, as 1.23 for 1.2345, but %.3g would turn 1234
    // into 1.23e+03.
    return Format(amount < 100 ? "%.3g %s" : "%.0f %s", amount, unit);
}

void Print(const Figure& figure) {
    // A figure without a baseline has 0 there. The quotient is then infinite, but it is not
    // printed, as baselineWork is empty.
    const double ratio = figure.ratio.value_or(figure.amount / figure.baseline),
                 difference = figure.amount - figure.baseline;
    std::string bar = Amount(figure.limit, figure.unit);
    double judged = figure.amount;
    // The limit applies to the ratio, the difference or the amount itself. With kDifference and a
    // limit of 24 MB, 60 MB against 40 MB is judged as 20 and holds. A value equal to the limit
    // holds too, which lets a limit of 0 demand exactly none.
    if (figure.bar == Figure::kRatio) {
        bar = Format("%g times", figure.limit);
        judged = ratio;
    } else if (figure.bar == Figure::kDifference) {
        bar += " more";
        judged = difference;
    }
    const char* verdict = judged <= figure.limit ? "yes" : "NO";
    // Such a figure has no bar, and its limit of 0 would otherwise give a verdict.
    if (figure.bar == Figure::kNone) bar = verdict = "";
    const bool hasBaseline = !figure.baselineWork.empty();
    std::printf(kRow, figure.work.c_str(), Amount(figure.amount, figure.unit).c_str(), figure.baselineWork.c_str(),
                hasBaseline ? Amount(figure.baseline, figure.unit).c_str() : "",
                hasBaseline ? Format("%.3g", ratio).c_str() : "", bar.c_str(), verdict);
    // Shows the rows of a finished measurement while the next one runs, even when the output goes
    // to a file.
    std::fflush(stdout);
}

void Run(std::span<char*> names) {
    // Started once the names are known to be right.
    std::optional<QuietEffect> effect;
    // The lambdas refer to the effect while it is still empty. They may run only after emplace()
    // below.
    const Measurement measurements[] = {
        {"step", [&] { return MeasureKnobStep(*effect); }},
        {"idle", MeasureIdleCall},
        {"repaint", MeasureKnobRepaint},
        {"drag", [&] { return MeasureMarkerDrag(*effect); }},
        {"start", MeasureStart},
        {"memory", MeasureMemory},
        {"blob", MeasureBlobReading},
    };
    std::string known;
    for (const Measurement& measurement : measurements) known += " " + std::string(measurement.name);
    for (const char* name : names) {
        Require(std::ranges::count(measurements, name, &Measurement::name),
                Format("there is no figure \"%s\". A name is one of:%s", name, known.c_str()));
    }
    effect.emplace();

    // A control under the pointer would light up.
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
    std::printf(kRow, "work", "median", "baseline", "median", "ratio", "at most", "holds");
    for (const auto& [name, measure] : measurements) {
        // The order is that of the table, not of the arguments, and a name given twice is measured
        // once. Rows are printed when the whole measurement has returned.
        if (names.empty() || std::ranges::count(names, name)) std::ranges::for_each(measure(), Print);
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // The same program has a second role: with this option as its only argument it serves and
        // measures nothing.
        if (argc == 2 && argv[1] == std::string_view(QuietEffect::kOption)) {
            QuietEffect::Serve();
        } else {
            Run({argv + 1, argv + argc});
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Bench: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
