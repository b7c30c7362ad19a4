#include "presets/ClipboardFormats.h"

#include "support/Win32.h"

namespace {

struct Formats {
    UINT presets = RegisterClipboardFormatA("VeltoAudioPresets");
    UINT parameters = RegisterClipboardFormatA("VeltoAudioPresetParameters");
    UINT outputModes = RegisterClipboardFormatA("VeltoAudioOutputModes");
};

const Formats& RegisteredFormats() {
    static const Formats formats;
    return formats;
}

}  // namespace

void RegisterPresetClipboardFormats() { RegisteredFormats(); }

unsigned GetPresetClipboardFormat(unsigned number) {
    switch (number) {
        case kClipboardPresetParameters: return RegisteredFormats().parameters;
        case kClipboardPresets: return RegisteredFormats().presets;
        case kClipboardOutputModes: return RegisteredFormats().outputModes;
        default: return number;
    }
}

bool IsPresetClipboardFormatAvailable(unsigned number) {
    return IsClipboardFormatAvailable(GetPresetClipboardFormat(number));
}

unsigned GetAvailablePresetClipboardFormat() {
    constexpr unsigned kReadingOrder[] = {kClipboardPresetParameters, kClipboardPresets, kClipboardOutputModes,
                                          CF_UNICODETEXT};
    for (const unsigned number : kReadingOrder) {
        if (IsPresetClipboardFormatAvailable(number)) return GetPresetClipboardFormat(number);
    }
    return 0;
}
