#pragma once

#include "presets/ClipboardFormats.h"
#include "presets/VeltoAudioPresetSet.h"
#include "support/Win32.h"

// ReadPresetText over the clipboard's content. Unicode text is converted to the thread's ANSI code page first.
bool PasteTextFromClipboard(HWND owner, PresetSetList& sets);
