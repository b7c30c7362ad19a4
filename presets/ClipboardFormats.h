#pragma once

// The three labels under which a database goes onto the clipboard.
enum PresetClipboardFormat : unsigned {
    kClipboardPresetParameters = 1,
    kClipboardPresets = 2,
    kClipboardOutputModes = 3,
};

// Makes the labels known to the window system. Everything below does so too.
void RegisterPresetClipboardFormats();

// The window system's format for a PresetClipboardFormat, 0 if it could not be registered. Other numbers pass through.
unsigned GetPresetClipboardFormat(unsigned number);
bool IsPresetClipboardFormatAvailable(unsigned number);
// The format that a paste would take: the first of the three that is there, else Unicode text, else 0.
unsigned GetAvailablePresetClipboardFormat();
