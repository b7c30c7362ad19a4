/*
 * Turns a selector text into sets of numbers, then picks presets or lists missing combinations by
 * them. Parse reads the fields from left to right and stops where one ends the text or is
 * malformed, so the sets after it get nothing. A "*" both raises its field's flag and stores -2.
 * Matching asks the flag first, while the parameter ids have no flag and keep the number.
 */
#include "presets/validation/PresetSelector.h"

#include <algorithm>
#include <optional>

namespace {

// What "*" stands for. Written out as a number it means the same.
constexpr int32_t kAny = -2;

bool Skip(std::string_view& text, char character) {
    if (!text.starts_with(character)) return false;
    text.remove_prefix(1);
    return true;
}

std::string_view TakeRun(std::string_view& text, std::string_view characters) {
    const std::string_view run = text.substr(0, text.find_first_not_of(characters));
    text.remove_prefix(run.size());
    return run;
}

// A number beyond 32 bits counts as the nearest one that fits.
std::optional<int32_t> TakeToken(std::string_view& text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    // Tested before white space is skipped, so a "*" after a blank does not count and ends the
    // reading.
    if (Skip(text, '*')) return kAny;

    TakeRun(text, kWhiteSpace);
    // A "+" rules out the test for "-", so "+-5" is no number.
    const int sign = !Skip(text, '+') && Skip(text, '-') ? -1 : 1;
    const std::string_view digits = TakeRun(text, "0123456789");
    if (digits.empty()) return std::nullopt;
    TakeRun(text, kWhiteSpace);

    // The sign goes in with each digit, so -2147483648 is reached exactly. Clamping at each step
    // keeps the 64-bit product from overflowing, however many digits follow.
    int64_t value = 0;
    for (const char digit : digits)
        value = std::clamp<int64_t>(value * 10 + sign * (digit - '0'), INT32_MIN, INT32_MAX);
    return static_cast<int32_t>(value);
}

// Adds the items of one field. False when the text ends in it or is malformed.
bool TakeField(std::string_view& text, IntegerSet& values, bool& any) {
    int32_t first = 0;
    bool inRange = false;
    while (const std::optional<int32_t> value = TakeToken(text)) {
        if (*value == kAny) any = true;
        // The end of the text counts as "|", so the last item is still inserted.
        const char delimiter = text.empty() ? '|' : text.front();
        Skip(text, delimiter);

        // Inside a range the start is kept: "1-6," stores 1, reads 6 and inserts 1 to 6.
        if (!inRange) first = *value;
        if (delimiter == '-') inRange = true;
        if (delimiter == ',' || delimiter == '|') {
            values.Insert(first, *value);
            inRange = false;
        }
        if (delimiter == '|') return !text.empty();
    }
    return false;
}

bool HasPreset(const CVeltoAudioPresetSet& database, const PresetKey& key) {
    // Sub-type 3 has mask 1 << 2 = 4. A number outside the limits has no mask and counts as
    // absent, and the shift count cannot become negative.
    if (key.subType < 0 || key.subType > kSubTypeBits) return false;
    return database.FindPreset(key.outputMode, key.soundMode, key.subType == 0 ? 0 : 1u << (key.subType - 1));
}

}  // namespace

void CPresetSelector::Parse(std::string_view text) {
    if (!TakeField(text, m_outputModes, m_anyOutputMode)) return;
    if (!TakeField(text, m_soundModes, m_anySoundMode)) return;
    if (!TakeField(text, m_subTypes, m_anySubType)) return;
    bool ignored = false;
    TakeField(text, m_paramIds, ignored);
}

bool CPresetSelector::Matches(int outputMode, int soundMode, int subType) const {
    return (m_anyOutputMode || m_outputModes.Contains(outputMode)) &&
           (m_anySoundMode || m_soundModes.Contains(soundMode)) && (m_anySubType || m_subTypes.Contains(subType));
}

void CPresetSelector::FilterPresets(CVeltoAudioPresetSet& database, std::vector<CVeltoAudioPreset*>& presets) const {
    presets.clear();
    for (int index = 0; index < database.GetPresetCount(); ++index) {
        CVeltoAudioPreset* preset = database.GetPreset(index);
        if (Matches(preset->GetOutputMode(), preset->GetSoundMode(), SubTypeIndexOfMask(preset->GetSubTypeMask()))) {
            presets.push_back(preset);
        }
    }
}

void CPresetSelector::FindMissingCombinations(const CVeltoAudioPresetSet& database,
                                              std::vector<PresetKey>& missing) const {
    missing.clear();
    if (m_anyOutputMode || m_anySoundMode || m_anySubType) return;

    // Each preset makes at most one combination present, so the list is full before any field gets further than this.
    const size_t reach = kMaxListLength + database.GetPresetCount();
    const std::vector<int32_t> soundModes = m_soundModes.Smallest(reach);
    const std::vector<int32_t> subTypes = m_subTypes.Smallest(reach);
    // Without this, the loops could make up to reach * reach rounds that add nothing.
    if (subTypes.empty()) return;

    for (const int32_t outputMode : m_outputModes.Smallest(reach)) {
        for (const int32_t soundMode : soundModes) {
            for (const int32_t subType : subTypes) {
                const PresetKey key = {outputMode, soundMode, subType};
                if (!HasPreset(database, key)) missing.push_back(key);
                if (missing.size() == kMaxListLength) return;
            }
        }
    }
}

void CPresetSelector::GetParamIds(IdList& ids) const { ids = m_paramIds.Smallest(kMaxListLength); }
