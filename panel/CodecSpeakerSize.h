#pragma once

// One codec maker's driver learns the size of the headphones or speakers through a COM object of its own.

#include <string_view>

#include "support/Com.h"

enum ESlvDeviceKind : UINT { kSlvExternalSpeakers = 1, kSlvHeadphones = 2 };

struct ISlvTreskApi : IUnknown {
    // Sizes count from 0 for small.
    virtual HRESULT STDMETHODCALLTYPE SetSpeakerSize(LPCWSTR endpointId, ESlvDeviceKind kind, UINT size) = 0;
};

inline constexpr CLSID CLSID_SlvTreskApi = {
    0x46e961ef, 0xb701, 0x4c4d, {0x88, 0xb3, 0x43, 0xa4, 0xeb, 0xa1, 0x70, 0x56}};
inline constexpr IID IID_ISlvTreskApi = {0xb1a43952, 0x7f57, 0x413b, {0xb7, 0xc3, 0xf5, 0xa5, 0xf6, 0x9f, 0xcb, 0xca}};

// Tells the driver the size of that output mode; the internal speakers have none. A failure is traced.
bool SetCodecSpeakerSize(std::string_view endpointId, int output);
