#pragma once

// Paths are 8-bit text in the system's ANSI code page. A null or empty path fails.

#include "presets/VeltoAudioPresetSet.h"

// Refuses to write no bytes. A failure leaves an existing file as it was.
bool WriteBufferToFile(const char* path, std::span<const uint8_t> bytes);
// An empty file counts as unreadable.
bool ReadFileToBuffer(const char* path, std::vector<uint8_t>& bytes);

// ReadPresetText over a file.
bool LoadRegFile(const char* path, PresetSetList& sets);
