#pragma once

#include "audio/EndpointKind.h"

// An effect class that the lists offer whenever it is registered.
struct BuiltInEffect {
    enum Use { kEveryKind, kOnlyBeforeMix, kAllButBeforeMix, kOnlyCapture };
    enum Maker { kOwn, kOtherMaker };

    const char* clsid;
    Use use;
    Maker maker;

    constexpr bool Serves(EndpointKind kind) const {
        switch (use) {
            case kOnlyBeforeMix: return kind == kRenderBeforeMix;
            case kAllButBeforeMix: return kind != kRenderBeforeMix;
            case kOnlyCapture: return kind == kCapture;
            default: return true;
        }
    }
};

// In the order in which they are offered.
inline constexpr BuiltInEffect kBuiltInEffects[] = {
    {"{D2FFFA97-92BA-4A18-A3B1-81000B3470F9}", BuiltInEffect::kEveryKind, BuiltInEffect::kOwn},
    {"{006F4D43-AD8A-42C7-9C4B-D6BDEC0BE6C9}", BuiltInEffect::kEveryKind, BuiltInEffect::kOwn},
    {"{E948DE1D-1631-47EC-AB3F-075E33D41CC1}", BuiltInEffect::kEveryKind, BuiltInEffect::kOwn},
    {"{4C7C6376-90DD-4C9D-9970-9A041E117730}", BuiltInEffect::kEveryKind, BuiltInEffect::kOwn},
    {"{066793DF-6572-42D1-83FB-C31EFC233594}", BuiltInEffect::kEveryKind, BuiltInEffect::kOwn},
    {"{AAAA0F99-7AC0-46C4-AE92-AD6FCDD68E2F}", BuiltInEffect::kEveryKind, BuiltInEffect::kOwn},
    {"{055236A9-F0ED-4C3C-945B-7F9CEE4E1DA0}", BuiltInEffect::kOnlyBeforeMix, BuiltInEffect::kOtherMaker},
    {"{5DB138B8-FAF3-4B6D-96E6-9CCBE2BB2F60}", BuiltInEffect::kOnlyBeforeMix, BuiltInEffect::kOtherMaker},
    {"{9F886324-1C78-4021-A6D3-20EFC2C7B45C}", BuiltInEffect::kAllButBeforeMix, BuiltInEffect::kOtherMaker},
    {"{30D11C99-A7C0-4C57-AA4D-D073C241DC5C}", BuiltInEffect::kAllButBeforeMix, BuiltInEffect::kOtherMaker},
    {"{B2D10F14-791F-49C8-92FC-D80BC5C69DA5}", BuiltInEffect::kOnlyCapture, BuiltInEffect::kOtherMaker},
    {"{9C681B30-AF03-470D-A95A-2D87E2FE1407}", BuiltInEffect::kOnlyCapture, BuiltInEffect::kOwn},
    {"{B913B756-46A2-4834-9D0D-3032DF474ADE}", BuiltInEffect::kOnlyCapture, BuiltInEffect::kOwn},
};
