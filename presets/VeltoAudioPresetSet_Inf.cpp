// The two ways in which a codec maker's driver INF carries default presets.

#include "presets/TextScanner.h"
#include "presets/VeltoAudioPresetSet.h"
#include "support/Text.h"

namespace {

constexpr std::string_view kBlobPrefix = "HKR,EffectSettings,SVTRESK20,1,";
constexpr std::string_view kValuePrefix = "HKLM,SOFTWARE\\Harvenet\\VELTO\\";
constexpr size_t kLongestPresetName = 31;

// Moves the start of the text behind the next prefix, and returns what came before that prefix.
std::optional<std::string_view> SkipPast(std::string_view& text, std::string_view prefix) {
    const size_t start = text.find(prefix);
    if (start == text.npos) return std::nullopt;
    const std::string_view skipped = text.substr(0, start);
    text.remove_prefix(start + prefix.size());
    return skipped;
}

// The number in "[CusEffectSettings1f.AddReg]"; 0 for any other section.
uint32_t SectionNumber(std::string_view header) {
    TextScanner scanner(header);
    if (!scanner.Accept("[CusEffectSettings")) return 0;
    const std::optional<uint32_t> number = scanner.Hex();
    return number && scanner.Accept(".AddReg]") ? *number : 0;
}

std::vector<uint8_t> ReadByteList(std::string_view text) {
    std::vector<uint8_t> bytes;
    TextScanner scanner(text);
    while (const std::optional<uint32_t> number = scanner.Hex()) {
        bytes.push_back(static_cast<uint8_t>(*number));
        scanner.Accept(",");
    }
    return bytes;
}

// "name,id,0xflags," and the value's bytes.
bool ReadValueLine(std::string_view text, CVeltoAudioPresetSet& set) {
    TextScanner scanner(text);
    const std::string_view name = scanner.Until(',', kLongestPresetName);
    if (name.empty() || !scanner.Accept(",")) return false;
    const std::optional<int64_t> id = scanner.Decimal();
    if (!id || *id < 0 || *id > INT32_MAX || !scanner.Accept(",0x") || !scanner.Hex() || !scanner.Accept(",")) {
        return false;
    }
    const std::optional<double> value = scanner.HexDouble();
    if (!value) return false;
    set.FindOrAddPresetByName(name, true)->SetParameter(static_cast<uint32_t>(*id), *value);
    return true;
}

}  // namespace

bool CVeltoAudioPresetSet::ReadCodecInfBlobs(std::string_view text) {
    Clear();
    text = UpToZero(text);
    bool found = false;
    uint32_t section = 0;
    while (const std::optional<std::string_view> skipped = SkipPast(text, kBlobPrefix)) {
        if (const size_t header = skipped->rfind('['); header != text.npos) {
            section = SectionNumber(skipped->substr(header));
        }
        // A database of its own, so that lines with the same modes stay separate presets.
        CVeltoAudioPresetSet line;
        found = line.ReadShortBlob(ReadByteList(text), Format("SlvInf:%x", section), true);
        AppendPresetCopies(line);
        if (!found) break;
    }
    return found;
}

bool CVeltoAudioPresetSet::ReadCodecInfValues(std::string_view text) {
    Clear();
    text = UpToZero(text);
    bool found = false;
    while (SkipPast(text, kValuePrefix)) found |= ReadValueLine(text, *this);
    return found;
}
