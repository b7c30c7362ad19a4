#pragma once

#include "presets/VeltoAudioPresetSet.h"

// Ends the process, which the fuzzer takes for a finding.
void Require(bool condition, const char* what);

// Writes the database in every form, checks what the blobs bring back, and validates it. The rule sets take far longer
// than the readers, so each call runs only one: any number picks it.
void Exercise(CVeltoAudioPresetSet& set, size_t ruleSetChoice);
