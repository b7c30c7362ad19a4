/*
 * Gives the same text to both INF readers, which fill one shared set in turn.
 */
#include "support/Text.h"
#include "tests/fuzz/Exercise.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CVeltoAudioPresetSet set;
    if (set.ReadCodecInfBlobs(AsText({data, size}))) Exercise(set, size);
    if (set.ReadCodecInfValues(AsText({data, size}))) Exercise(set, size);
    return 0;
}
