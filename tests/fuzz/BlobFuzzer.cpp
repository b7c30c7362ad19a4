/*
 * Feeds the input to the short reader and, if that refuses it, to the sectioned one, then
 * exercises what was read.
 */
#include "tests/fuzz/Exercise.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CVeltoAudioPresetSet set;
    const bool read =
        set.ReadShortBlob({data, size}, "C:\\Fuzz.bin", true) || set.ReadSectionedBlob({data, size}, true);
    Require(read == set.GetLastErrorText().empty(), "there is an error text exactly when the reading failed");
    if (read) Exercise(set, size);
    return 0;
}
