#pragma once

// Hands the user over to the control panel of the audio codec's maker. For the host's GUI thread.

#include <cstdint>
#include <span>

#include "support/Win32.h"

enum ECodecMaker : int { kCodecHarvenet = 0, kCodecSolvane = 1, kCodecQtrel = 2, kCodecOmbrel = 3 };

enum ELaunchMode : int {
    // The enhancement's own control program.
    kLaunchStandalone = 0,
    // The enhancement's page in the codec maker's panel.
    kLaunchInCodecPanel = 2,
    // As kLaunchStandalone, for Solvane only.
    kLaunchStandaloneAlternative = 4,
};

// The name of the window message that Solvane's panel registers too.
inline constexpr char kCodecPanelMessageName[] = "{FEC892D7-6F70-4916-94E9-8124A98337F0}";

// True when a program was started or a running panel was found and sent its message. A mode for which the maker has
// no action answers initialResult; an unknown maker answers false. The reserved value has no effect.
bool LaunchCodecPanel(bool initialResult, ELaunchMode mode, uint32_t reserved, ECodecMaker codec);

// The folder of the control program, with a trailing backslash. Both leave the buffer alone when there is none for
// that mode, or when it does not fit. The first is Solvane's, for the two standalone modes.
void GetCodecPanelDirectory(std::span<char, MAX_PATH> folder, ELaunchMode mode);
void GetCodecPanelDirectory(std::span<char, MAX_PATH> folder, ELaunchMode mode, ECodecMaker codec);

// The bytes of the machine's "VeltoAudioGUIType", least significant first. They are left alone when there is none.
bool ReadGuiTypeValue(uint8_t& byte0, uint8_t& byte1, uint8_t& byte2, uint8_t& byte3);

// Of the machine, not of this process.
bool IsWindows64();

constexpr size_t GetProgramExtensionLength() { return sizeof(".exe") - 1; }
