#pragma once

/* A host in plain C that knows of the library only what is delivered: its header and the DLL. Everything runs on the
 * thread that opened it. */

#include <stdint.h>
#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

struct PluginInstance;

/* What the host takes from the effect's own API, which the library does not export. */
typedef struct EffectApi {
    void* context;
    /* Makes the output mode the active one, with the sound mode that is active now. */
    void (*makeOutputActive)(void* context, int output);
} EffectApi;

typedef struct PlainHost PlainHost;

/* Shows the first of the layouts, four-character codes that the view button goes through and round again. Null when the
 * library or that layout cannot be opened. */
PlainHost* PlainHost_Open(const wchar_t* library, const char* const* layouts, int count, EffectApi effect);
void PlainHost_Close(PlainHost* host);

/* Dispatches the waiting messages, carries out what the panel asked for meanwhile, and makes one idle call. */
void PlainHost_Run(PlainHost* host);
/* What the effect's listener calls, on this thread: for the preset event when that is not 0, else the parameters'. */
void PlainHost_HearEffectChange(PlainHost* host, int presetEvent);

/* Null while no layout is shown. */
struct PluginInstance* PlainHost_Instance(PlainHost* host);
HWND PlainHost_Window(const PlainHost* host);
/* -1 while no layout is shown. */
double PlainHost_State(PlainHost* host, uint32_t parameter);

#ifdef __cplusplus
}
#endif
