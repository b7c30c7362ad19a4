#pragma once

// What the entry points share: their declarations, and the framework's view of the host's records.

#include "entry/VeltoAudioQnO.h"
#include "framework/core/Algorithm.h"
#include "framework/core/Shield.h"

// Each does its work inside Shielded. One that strays from the hosts' header is an overload, and is not exported.
#define TP_DECLARE_EXPORT(name, arguments) extern "C" __declspec(dllexport) long __cdecl TP_##name arguments;
TP_ENTRY_POINTS(TP_DECLARE_EXPORT)
#undef TP_DECLARE_EXPORT

inline cALGORITHM* AlgorithmOf(const PluginInstance* instance) { return static_cast<cALGORITHM*>(instance->algorithm); }
inline CStandardGUI_X* GuiOf(const PluginInstance* instance) { return static_cast<CStandardGUI_X*>(instance->gui); }

// Both take a TPInfo selector, and answer kErrInstanceNotCreated for an instance without an algorithm.
TRESK_API long GetPluginInfo(PluginInstance* instance, unsigned selector, unsigned index, long* value);
TRESK_API long SetPluginInfo(PluginInstance* instance, unsigned selector, unsigned index, long value, const char* data);
