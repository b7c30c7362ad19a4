/*
 * Reads the input as the text of a file named Fuzz.reg and exercises each database that it gives.
 */
#include "presets/PresetText.h"
#include "tests/fuzz/Exercise.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PresetSetList sets;
    const bool read = ReadPresetText({data, size}, "Fuzz.reg", sets);
    Require(read != sets.empty(), "there are databases exactly when the reading succeeded");
    for (const auto& set : sets) Exercise(*set, size);
    return 0;
}
