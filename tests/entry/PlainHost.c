/*
 * Loads the library, finds its entry points by name, sets one parameter in a new instance and
 * reads it back, then deletes the instance and frees the library.
 */
#include "entry/VeltoAudioQnO.h"

#include <windows.h>

/* A whole host in C. Answers the state that it reads back, or -1. */
double SetAndReadStateFromC(uint32_t parameter, int32_t state) {
    HMODULE library = LoadLibraryW(L"VeltoAudioQnO.dll");
    TPEntryPoints tp;
    PluginInstance instance = {0};
    TPBuffer* buffers;
    double result = -1;
    if (!library) return result;
#define FIND(name, arguments) tp.name = (TP_##name##Proc)(void (*)(void))GetProcAddress(library, "TP_" #name);
    TP_ENTRY_POINTS(FIND)

    instance.component.subComponent = TP_FOURCC('T', 'E', 'S', 'T');
    instance.module = library;
    if (tp.CreateInstance(&instance) == TP_OK && tp.InitAlg(&instance) == TP_OK) {
        tp.UpdatePar(&instance, parameter, state, &buffers);
        tp.GetParamState(&instance, parameter, &result);
    }
    /* Also reached when creation or initialisation failed, with the result still at -1. */
    tp.DeleteInstance(&instance);
    FreeLibrary(library);
    return result;
}
