// The library exports no reader. This is the same object code, linked into the benchmark.

#include "standins/effect/BuiltInPresets.h"
#include "support/Text.h"
#include "tests/bench/Figures.h"
#include "tests/bench/Measuring.h"

namespace {

class Blob {
public:
    Blob(const CVeltoAudioPresetSet& presets, int copies) {
        for (int copy = 0; copy < copies; ++copy) m_presets.AppendPresetCopies(presets);
        Require(m_presets.WriteSectionedBlob(m_bytes), "the presets do not fit a blob");
    }

    double TimeReading() const {
        CVeltoAudioPresetSet read;
        const double time = MillisecondsOf([&] { read.ReadSectionedBlob(m_bytes, true); });
        Require(read == m_presets, "a blob was not read back whole");
        return time;
    }

private:
    CVeltoAudioPresetSet m_presets;
    std::vector<uint8_t> m_bytes;
};

}  // namespace

Figures MeasureBlobReading() {
    constexpr int kCopies = 100;
    const CVeltoAudioPresetSet presets = MakeBuiltInPresets();
    const Blob large(presets, kCopies), small(presets, 1);
    const Medians medians = Interleave(
        5, 9, [&] { return large.TimeReading(); }, [&] { return small.TimeReading(); });
    const int count = presets.GetPresetCount();
    return {{Format("reading a blob of %d presets", kCopies * count), Format("one of %d", count), "ms", medians.work,
             medians.baseline, Figure::kRatio, 150, medians.ratio}};
}
