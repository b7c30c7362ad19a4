// The parameter values of a preset in an XML preset file, apart from the document that holds them.

#include "presets/ParamMap.h"
#include "presets/PresetText.h"
#include "support/ParseNumber.h"
#include "support/Text.h"

namespace {

// Audio presets of up to 117 values have one at position 67 that the parameter table no longer has.
constexpr size_t kDroppedPosition = 67;
constexpr size_t kLongestListWithDroppedValue = 117;

// The decimal number at the token's start, whatever the locale. 0 when there is none that a double can hold.
double TokenValue(std::string_view token) { return TakeNumber(token).value_or(0); }

}  // namespace

void AppendXmlValues(CVeltoAudioPreset& preset, std::string_view genericType, std::string_view values) {
    const bool audio = genericType == "VTAD";
    if (!audio && genericType != "VVAP") return;
    const auto mapIndex = audio ? MapAudioPluginIndex : MapVoicePluginIndex;

    std::vector<std::string_view> tokens = SplitTokens(values, " \r\n");
    if (audio && tokens.size() > kDroppedPosition && tokens.size() <= kLongestListWithDroppedValue) {
        tokens.erase(tokens.begin() + kDroppedPosition);
    }
    for (size_t position = 0; position < tokens.size(); ++position) {
        // Tabs separate nothing, so those that indent a line are still on its first token.
        const std::string_view token = Trim(tokens[position]);
        uint32_t id = 0;
        if (IsPresentToken(token) && mapIndex(static_cast<int>(position), id)) {
            preset.AppendParameter(id, TokenValue(token));
        }
    }
}
