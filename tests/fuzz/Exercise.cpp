/*
 * Writes a preset set as a sectioned blob, as a short blob and as CSV, reads both blobs back into
 * fresh sets and compares a summary of each with that of the original, then runs one rule set. A
 * broken expectation goes through Require, which aborts the process. A set that a blob writer
 * refuses is passed over, so only what was really written has to survive.
 */
#include "tests/fuzz/Exercise.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <tuple>

#include "presets/validation/RuleSets.h"

namespace {

using Bytes = std::vector<uint8_t>;

// What both blobs carry of a preset. Values are bits, so that a NaN equals itself.
struct Items {
    void Add(const CVeltoAudioPreset& preset) {
        for (int i = 0; i < preset.GetParameterCount(); ++i) {
            parameters.emplace_back(preset.ParameterIds()[i], std::bit_cast<uint64_t>(preset.ParameterValues()[i]));
        }
        for (const PresetChunk& chunk : preset.Chunks()) {
            // Empty chunks are left out, so a preset that has one equals a preset without it.
            if (!chunk.bytes.empty()) chunks.push_back(chunk.bytes);
        }
    }
    bool operator==(const Items&) const = default;

    std::vector<std::pair<uint32_t, uint64_t>> parameters;
    std::vector<Bytes> chunks;
};

// The one mode that a blob may bring back as another number.
int Normalised(int mode) { return mode == UINT8_MAX ? CVeltoAudioPreset::kModeNotSet : mode; }

std::pair<int, int> ModesOf(const CVeltoAudioPreset& preset) {
    return {Normalised(preset.GetOutputMode()), Normalised(preset.GetSoundMode())};
}

auto SectionedContent(const CVeltoAudioPreset& preset) {
    Items items;
    items.Add(preset);
    return std::tuple(preset.GetName(), preset.GetDescription(), ModesOf(preset), preset.GetFlags(),
                      preset.GetSubTypeMask(), preset.GetPriority(), items);
}

auto ShortContent(const CVeltoAudioPresetSet& set) {
    std::map<std::pair<int, int>, Items> content;
    // Presets with the same pair of modes are merged in the order of the set: two presets for (1,
    // 2) with one parameter each equal a single one that has both.
    for (const auto& preset : set.Presets()) content[ModesOf(*preset)].Add(*preset);
    // Modes without any parameter or filled chunk are dropped, so that they need not come back.
    std::erase_if(content, [](const auto& entry) { return entry.second == Items{}; });
    return content;
}

void CheckSectionedBlob(const CVeltoAudioPresetSet& set) {
    Bytes blob;
    if (!set.WriteSectionedBlob(blob)) return;
    CVeltoAudioPresetSet reread;
    Require(reread.ReadSectionedBlob(blob, true), "a written sectioned blob can be read");
    const auto same = [](const auto& a, const auto& b) { return SectionedContent(*a) == SectionedContent(*b); };
    Require(reread.Header() == set.Header() && std::ranges::equal(reread.Presets(), set.Presets(), same),
            "a sectioned blob brings back what was written");
}

void CheckShortBlob(const CVeltoAudioPresetSet& set) {
    Bytes blob;
    if (!set.WriteShortBlob(blob)) return;
    const auto content = ShortContent(set);
    CVeltoAudioPresetSet reread;
    // When there is nothing to carry, the reading has to fail.
    Require(reread.ReadShortBlob(blob, {}, true) != content.empty(), "a written short blob with items can be read");
    Require(ShortContent(reread) == content, "a short blob brings back what was written");
}

void CheckExports(const CVeltoAudioPresetSet& set) {
    Bytes csv;
    // The first zero byte must be the last byte, so no zero can stand within the text.
    Require(set.ExportCsv(csv, UINT32_MAX) && std::ranges::find(csv, 0) == csv.end() - 1 &&
                std::ranges::count(csv, '"') % 2 == 0,
            "the CSV text has one terminator and closes its quotations");
    // The result is not examined; the call only has to return.
    if (const CVeltoAudioPreset* preset = set.GetPreset(0)) preset->ExportCSource();
}

}  // namespace

void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "Does not hold: %s\n", what);
    std::abort();
}

void Exercise(CVeltoAudioPresetSet& set, size_t ruleSetChoice) {
    CheckSectionedBlob(set);
    CheckShortBlob(set);
    CheckExports(set);

    constexpr std::array kRuleSets = {ValidateAudio3Presets,    ValidateAudio3FourModes, ValidateAudio3Modes45,
                                      ValidateAudio3Modes34,    ValidateAudio4Presets,   ValidateVoicePresets10,
                                      ValidateVoiceMediaPresets};
    // The remainder makes any number valid: of the seven rule sets, 9 picks index 2,
    // ValidateAudio3Modes45.
    const std::string report = kRuleSets[ruleSetChoice % kRuleSets.size()](set);
    Require(report.empty() || report.ends_with("\r\n"), "a report consists of whole lines");
}
