#include "presets/PresetText.h"
#include "support/Text.h"
#include "tests/fuzz/Exercise.h"

// The input is the generic type's four characters, then the text of a Parameters list.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input = AsText({data, size});
    const std::string_view values = input.substr(std::min<size_t>(4, input.size()));
    CVeltoAudioPreset preset;
    AppendXmlValues(preset, input.substr(0, 4), values);
    Require(static_cast<size_t>(preset.GetParameterCount()) <= SplitTokens(values, " \r\n").size(),
            "no more values than tokens");
    CVeltoAudioPresetSet set;
    set.AddPresetCopy(std::move(preset));
    Exercise(set, size);
    return 0;
}
