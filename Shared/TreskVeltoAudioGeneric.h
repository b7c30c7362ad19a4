#pragma once

// The effect-control API: everything that the rest of the system says to one instance of the audio effect.
//
// A handle is used from one thread at a time. Every function that takes one answers false for a null handle, and a
// call that fails leaves its out values alone unless it says otherwise. Each writes a call line to the trace at level 4
// and a result line at level 7.

#include "support/Win32.h"

class CTreskVeltoAudioGeneric;
using TRESKFX = CTreskVeltoAudioGeneric*;

// In the place of an output mode or a sound mode. Only TreskFX_Preset_SetActive tells the two apart: to every other
// function any negative mode is the active one.
inline constexpr int kActiveMode = -1;
inline constexpr int kNoMode = -2;

// For TreskFX_Initialize: while this handle lives, no other may write parameters or chunks to the effect.
inline constexpr unsigned kClaimExclusively = 1;
// For a registration: store no blob, and set the endpoint's presets up again from the defaults already registered.
inline constexpr unsigned kReuseRegisteredPresets = 1;

// Says only that something changed: id and value are always 0.
using ParameterChangeCallback = void (*)(int id, double value, void* user);
using PresetChangeCallback = void (*)(int output, int sound, void* user);

// effectName is an instance name such as "APORenderGFX" (which null stands for), optionally followed by ";" and an
// endpoint id; the thread must be in a COM apartment then. Null for an unknown name. A missing effect or an
// inaccessible store still gives a handle, whose calls open the store once it can be had, and open it again when it
// was deleted. Also reads the trace level from the registry.
TRESKFX TreskFX_Initialize(const char* effectName, unsigned flags, const char* customName);
// Destroys the object behind the handle.
bool TreskFX_Uninitialize(TRESKFX handle);
bool TreskFX_IsConnectionActive(TRESKFX handle);

// The settings that the effect follows. The three writers that send block up to 300 ms, and their result is the
// effect's acknowledgement: the values are stored either way, unless another handle has the exclusive claim.
bool TreskFX_SetParameter(TRESKFX handle, unsigned id, double value);
bool TreskFX_GetParameter(TRESKFX handle, unsigned id, double* value);
bool TreskFX_SetParametersArray(TRESKFX handle, const unsigned* ids, const double* values, unsigned count);
// Fills in every value that it can read. True when that was all of them.
bool TreskFX_GetParametersArray(TRESKFX handle, const unsigned* ids, double* values, unsigned count);
bool TreskFX_SetChunk(TRESKFX handle, unsigned id, const void* data, unsigned size);
// size is the capacity on entry and the chunk's size afterwards; 0 when there is no such chunk.
bool TreskFX_GetChunk(TRESKFX handle, unsigned id, void* data, unsigned* size);
// Properties are only stored. Reading with null data asks for the size alone.
bool TreskFX_SetProperty(TRESKFX handle, unsigned id, const void* data, unsigned size);
bool TreskFX_GetProperty(TRESKFX handle, unsigned id, void* data, unsigned size, unsigned* sizeOut);
// Holds the effect's overall bypass parameter at 1. Meanwhile this handle reads and writes a copy of it, which is
// written back at the end.
bool TreskFX_SetBypassMode(TRESKFX handle, bool on);

// Callbacks run on the thread of the first registration, while it dispatches messages; that thread must also close
// the handle. They report the changes of every party, this handle included. A null callback stops the calls.
bool TreskFX_RegisterChangeNotification(TRESKFX handle, unsigned reserved, ParameterChangeCallback callback,
                                        void* user);
bool TreskFX_Preset_RegisterChangeNotification(TRESKFX handle, PresetChangeCallback callback, void* user);

// Makes the pair the active one, creating its preset key, and sends its values. kActiveMode as the sound mode picks
// the one last chosen on that output.
bool TreskFX_Preset_SetActive(TRESKFX handle, int output, int sound);
// Either pointer may be null.
bool TreskFX_Preset_GetActive(TRESKFX handle, int* output, int* sound);
// The sound mode last chosen on an output. Setting it does not change the active pair.
bool TreskFX_Preset_GetSoundMode(TRESKFX handle, int* sound, int output);
bool TreskFX_Preset_SetSoundMode(TRESKFX handle, int sound, int output);

// These need the pair's preset key. True means stored there, whether or not the effect heard of it.
bool TreskFX_Preset_SetParameter(TRESKFX handle, unsigned id, double value, int output, int sound);
// The user's value, or else that of the pair's main default preset.
bool TreskFX_Preset_GetParameter(TRESKFX handle, unsigned id, double* value, int output, int sound);
// A type is the mask of the sub-presets that override the pair's own values.
bool TreskFX_Preset_SetType(TRESKFX handle, int output, int sound, unsigned type);
bool TreskFX_Preset_GetType(TRESKFX handle, int output, int sound, unsigned* type);
bool TreskFX_Preset_SetProperty(TRESKFX handle, unsigned id, const void* data, unsigned size, int output, int sound);
bool TreskFX_Preset_GetProperty(TRESKFX handle, unsigned id, void* data, unsigned size, unsigned* sizeOut, int output,
                                int sound);
bool TreskFX_Preset_RevertToDefault(TRESKFX handle, int output, int sound);

// What the default presets say. Here and in TreskFX_Preset_GetType the active modes are those that this handle saw
// last. Name buffers are sized in characters, and a longer name is cut.
bool TreskFX_Preset_GetDefaultParameter(TRESKFX handle, unsigned id, double* value, int output, int sound);
bool TreskFX_Preset_GetDefaultType(TRESKFX handle, int output, int sound, unsigned* type);
bool TreskFX_Preset_GetName(TRESKFX handle, char* buffer, int size, int output, int sound, unsigned type);
bool TreskFX_Preset_GetNameW(TRESKFX handle, wchar_t* buffer, int size, int output, int sound, unsigned type);
bool TreskFX_Preset_GetOutputName(TRESKFX handle, char* buffer, int size, int output);
// One more than the highest mode of each kind, so at least 1. Either pointer may be null.
bool TreskFX_Preset_GetCount(TRESKFX handle, int* outputs, int* sounds);

// Register a preset blob as default presets. That discards the user's changes to every pair that the defaults define.
bool TreskFX_Preset_RegisterFile(TRESKFX handle, const char* path, const char* name, unsigned flags);
bool TreskFX_Preset_RegisterMem(TRESKFX handle, const void* data, unsigned size, const char* name, unsigned flags);
// The same without a name.
bool TreskFX_Preset_SaveDefault(TRESKFX handle, const char* path);
bool TreskFX_Preset_SaveDefault2(TRESKFX handle, const void* data, unsigned size);

// No effect supports these.
bool TreskFX_CreatePluginWindow(TRESKFX handle, HWND parent, const RECT* rectangle, unsigned value, void* first,
                                void* second);
bool TreskFX_DetachPluginWindow(TRESKFX handle, HWND window, int value);
bool TreskFX_VendorSpecific(TRESKFX handle, int first, int second, void* data, int size);

// What stands behind a handle. Each function above forwards to its namesake here, and an implementation overrides
// what it supports.
class CTreskVeltoAudioGeneric {
public:
    virtual ~CTreskVeltoAudioGeneric() = default;

    virtual bool Initialize(const char*, unsigned, const char*) { return false; }
    virtual bool Uninitialize() { return false; }
    virtual bool SetParameter(unsigned, double) { return false; }
    virtual bool GetParameter(unsigned, double*) { return false; }
    virtual bool GetParametersArray(const unsigned*, double*, unsigned) { return false; }
    virtual bool SetParametersArray(const unsigned*, const double*, unsigned) { return false; }
    virtual bool SetChunk(unsigned, const void*, unsigned) { return false; }
    virtual bool GetChunk(unsigned, void*, unsigned*) { return false; }
    virtual bool RegisterChangeNotification(unsigned, ParameterChangeCallback, void*) { return false; }
    virtual bool IsConnectionActive() { return false; }
    virtual bool CreatePluginWindow(HWND, const RECT*, unsigned, void*, void*) { return false; }
    virtual bool DetachPluginWindow(HWND, int) { return false; }
    virtual bool VendorSpecific(int, int, void*, int) { return false; }
    virtual bool SetProperty(unsigned, const void*, unsigned) { return false; }
    virtual bool GetProperty(unsigned, void*, unsigned, unsigned*) { return false; }
    virtual bool SetBypassMode(bool) { return false; }
    virtual bool Preset_SetActive(int, int) { return false; }
    virtual bool Preset_GetActive(int*, int*) { return false; }
    virtual bool Preset_SetParameter(unsigned, double, int, int) { return false; }
    virtual bool Preset_GetParameter(unsigned, double*, int, int) { return false; }
    virtual bool Preset_GetDefaultParameter(unsigned, double*, int, int) { return false; }
    virtual bool Preset_RegisterMem(const void*, unsigned, const char*, unsigned) { return false; }
    virtual bool Preset_RegisterFile(const char*, const char*, unsigned) { return false; }
    virtual bool Preset_RevertToDefault(int, int) { return false; }
    virtual bool Preset_RegisterChangeNotification(PresetChangeCallback, void*) { return false; }
    virtual bool Preset_SetType(int, int, unsigned) { return false; }
    virtual bool Preset_GetType(int, int, unsigned*) { return false; }
    virtual bool Preset_GetDefaultType(int, int, unsigned*) { return false; }
    virtual bool Preset_GetName(TRESKFX, char*, int, int, int, unsigned) { return false; }
    virtual bool Preset_SetProperty(unsigned, const void*, unsigned, int, int) { return false; }
    virtual bool Preset_GetProperty(unsigned, void*, unsigned, unsigned*, int, int) { return false; }
    virtual bool Preset_GetCount(int*, int*) { return false; }
    virtual bool Preset_GetNameW(wchar_t*, int, int, int, unsigned) { return false; }
    virtual bool Preset_GetOutputName(char*, int, int) { return false; }
    virtual bool Preset_GetSoundMode(int*, int) { return false; }
    virtual bool Preset_SetSoundMode(int, int) { return false; }
};
