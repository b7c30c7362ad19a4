#pragma once

#include "framework/core/PresetInfo.h"

class CPublicAlg;

// The resource type of the factory presets.
constexpr TCFourCC kPresetResourceType("XPST");

class TRESK_API CPresetAPI {
public:
    CPresetAPI& operator=(const CPresetAPI& other);

    // Reads the preset at preset's index in the resource with preset's number: its description, and in place of its
    // data the parts that are marked for loading. The type "????" stands for the preset's own resource type. A failure
    // leaves the preset as it was.
    static long ReadPresetInfo(const CPublicAlg& alg, CPresetInfo& preset, TCFourCC resourceType);
};
