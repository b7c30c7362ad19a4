/*
 * Puts a flat function API in front of a virtual interface. TreskFX_Initialize makes a CMyAPO and
 * hands it out as a raw handle, which the caller owns until TreskFX_Uninitialize destroys it. In
 * between, a function writes its call line, forwards to the method behind the handle unless the
 * handle is null, and passes the answer through Traced or TracedAs, which write the result line.
 * The call line comes first, so a call that blocks still shows in the trace. Apart from the handle
 * and one out pointer, arguments go on unchecked, so an implementation has to deal with null
 * pointers and odd ranges itself.
 */
#include "Shared/TreskVeltoAudioGeneric.h"

#include <algorithm>
#include <memory>
#include <new>
#include <string>

#include "Shared/MyAPO.h"
#include "support/Encoding.h"
#include "support/Registry.h"
#include "support/Text.h"
#include "support/Trace.h"

namespace {

// Results need a higher level than calls: with the level at 5, calls are traced without their
// results.
constexpr int kCallLevel = 4;
constexpr int kResultLevel = 7;

// Also takes function pointers, which the callback traces need. The trace formats read an
// unsigned, so a 64-bit address shows its low 32 bits: enough to match lines with each other, not
// to find the object.
template <typename T>
unsigned Address(T* pointer) {
    return reinterpret_cast<uintptr_t>(pointer);
}

// A null pointer for %s is undefined behaviour, and null names do arrive: effectName may be null.
const char* Printable(const char* text) { return text ? text : "(null)"; }

// A caller's name buffer. It holds a text only after a call that succeeded.
template <typename Char>
struct NameBuffer {
    const Char* text;
    // In characters, not bytes. It is the caller's number as it came, so it may be zero or
    // negative.
    int size;

    // filled is the result of the call. After a failure the buffer may never have been written, so
    // it is not read at all.
    std::basic_string<Char> Read(bool filled) const {
        if (!filled || !text || size < 1) return {};
        // The search ends at size, so a buffer without a terminator is not read past its end. With
        // size 4, two letters and a zero give 2 characters; four letters and no zero give 4.
        return {text, std::find(text, text + size, Char{})};
    }
};

// How a result line shows an out value.
std::string Show(const double* value, bool) { return value ? Format("%g", *value) : "NULL"; }
// The numeric overloads ignore the result: after a failed call they show what the variable holds
// then, which may still be the caller's own value. They take the flag so that TracedAs can call
// every kind in the same way.
std::string Show(const unsigned* value, bool) { return value ? Format("%u", *value) : "NULL"; }
std::string Show(const int* value, bool) { return value ? Format("%d", *value) : "NULL"; }
std::string Show(NameBuffer<char> name, bool succeeded) { return name.Read(succeeded); }
// The trace text is narrow, so a wide name is converted first.
std::string Show(NameBuffer<wchar_t> name, bool succeeded) { return ToAnsi(name.Read(succeeded)); }

// Takes a "%s" for each out value, then a "%d" for the result.
struct ResultFormat {
    // Not explicit, so that a plain literal converts at the call of TracedAs. The default argument
    // is evaluated at that place and so records the caller's line. TracedAs cannot have such a
    // default itself, because its pack takes all the arguments that follow.
    ResultFormat(const char* text, int line = __builtin_LINE()) : text(text), line(line) {}

    const char* text;
    int line;
};

// Both write the result line of the function that calls them, and pass the result on.
bool Traced(bool result, const char* function = __builtin_FUNCTION(), int line = __builtin_LINE()) {
    // Both defaults are evaluated where Traced is called, so name and line are those of the API
    // function. A helper placed in between would put its own name into the trace.
    WriteTrace(kResultLevel, __FILE_NAME__, line, nullptr, "%s(...)=%d", function, result);
    return result;
}

// The text must hold exactly one %s for each out value; the compiler cannot check that through a
// ResultFormat. With out values 2 and 5 and a true result, "(_, %s, %s)=%d" becomes "(_, 2, 5)=1".
template <typename... OutValues>
bool TracedAs(ResultFormat format, bool result, OutValues... outValues) {
    // Without this check, each call would read its out values and build strings even when no
    // result line is wanted.
    if (TraceLevel >= kResultLevel) {
        // The strings are temporaries that live until WriteTrace has returned, so the pointers are
        // good for the length of that call.
        WriteTrace(kResultLevel, __FILE_NAME__, format.line, nullptr, format.text, Show(outValues, result).c_str()...,
                   result);
    }
    return result;
}

// The level comes from the render effect's key, whichever effect is being opened. When no Debug
// value can be read, the level in force stays.
void ReadTraceLevel() {
    const UniqueKey key = OpenKey(HKEY_LOCAL_MACHINE, GetEffectInfo(kEffectAudioRender).generalKey, KEY_QUERY_VALUE);
    if (const auto level = QueryDWord(key.get(), "Debug")) SetTraceLevel(static_cast<int>(*level));
}

// Null has two causes: a name that FindEffectKind does not know, and memory running out, be it in
// the lookup or in the constructor.
std::unique_ptr<CTreskVeltoAudioGeneric> MakeEffect(const char* effectName) {
    try {
        if (const auto kind = FindEffectKind(effectName)) return std::make_unique<CMyAPO>(*kind);
    } catch (const std::bad_alloc&) {
        // The caller gets a null handle.
    }
    return nullptr;
}

}  // namespace

// The result of the object's own Initialize is dropped, so a caller gets a handle even when that
// fails. Null comes from MakeEffect alone.
TRESKFX TreskFX_Initialize(const char* effectName, unsigned flags, const char* customName) {
    std::unique_ptr<CTreskVeltoAudioGeneric> effect = MakeEffect(effectName);
    // Comes before the call line, so that a changed level already applies to it. The effect is
    // made earlier still, because the line prints its address.
    ReadTraceLevel();
    TRACE(kCallLevel, "TreskFX_Initialize([tfx==0x%x] \"%s\", %u, \"%s\")", Address(effect.get()),
          Printable(effectName), flags, Printable(customName));
    if (effect) effect->Initialize(effectName, flags, customName);
    // From here on the caller owns the object.
    return effect.release();
}

bool TreskFX_Uninitialize(TRESKFX handle) {
    TRACE(kCallLevel, "TreskFX_Uninitialize(0x%x)", Address(handle));
    // The temporary unique_ptr takes the object over and destroys it at the end of this statement,
    // even when Uninitialize answers false. The handle is dead either way. With a null handle, &&
    // stops before the temporary is made.
    const bool result = handle && std::unique_ptr<CTreskVeltoAudioGeneric>(handle)->Uninitialize();
    return Traced(result);
}

bool TreskFX_SetParameter(TRESKFX handle, unsigned id, double value) {
    TRACE(kCallLevel, "TreskFX_SetParameter(0x%x, %u, %g)", Address(handle), id, value);
    // A null handle ends the expression before the call, and the result line is still written,
    // with 0.
    return Traced(handle && handle->SetParameter(id, value));
}

bool TreskFX_GetParameter(TRESKFX handle, unsigned id, double* value) {
    TRACE(kCallLevel, "TreskFX_GetParameter(0x%x, %u, *)", Address(handle), id);
    // The out pointer is checked here, so the method may rely on it. A null one is traced as "(_,
    // _, NULL)=0".
    const bool result = handle && value && handle->GetParameter(id, value);
    return TracedAs("TreskFX_GetParameter(_, _, %s)=%d", result, value);
}

bool TreskFX_SetParametersArray(TRESKFX handle, const unsigned* ids, const double* values, unsigned count) {
    TRACE(kCallLevel, "TreskFX_SetParametersArray(0x%x, *[...], *[...], %u)", Address(handle), count);
    return Traced(handle && handle->SetParametersArray(ids, values, count));
}

bool TreskFX_GetParametersArray(TRESKFX handle, const unsigned* ids, double* values, unsigned count) {
    TRACE(kCallLevel, "TreskFX_GetParametersArray(0x%x, *[...], *[...], %u)", Address(handle), count);
    // Plain Traced, so the values do not reach the trace. False does not mean an untouched array:
    // some values may have been filled in.
    return Traced(handle && handle->GetParametersArray(ids, values, count));
}

bool TreskFX_SetChunk(TRESKFX handle, unsigned id, const void* data, unsigned size) {
    TRACE(kCallLevel, "TreskFX_SetChunk(0x%x, %u, *[], %u)", Address(handle), id, size);
    return Traced(handle && handle->SetChunk(id, data, size));
}

bool TreskFX_GetChunk(TRESKFX handle, unsigned id, void* data, unsigned* size) {
    TRACE(kCallLevel, "TreskFX_GetChunk(0x%x, %u, *[], *)", Address(handle), id);
    const bool result = handle && handle->GetChunk(id, data, size);
    // size is read after the call, so a success shows the chunk's size and not the capacity that
    // came in.
    return TracedAs("TreskFX_GetChunk(_, _, _, %s)=%d", result, size);
}

bool TreskFX_RegisterChangeNotification(TRESKFX handle, unsigned reserved, ParameterChangeCallback callback,
                                        void* user) {
    TRACE(kCallLevel, "TreskFX_RegisterChangeNotification(0x%x, %u, 0x%x, 0x%x)", Address(handle), reserved,
          Address(callback), Address(user));
    return Traced(handle && handle->RegisterChangeNotification(reserved, callback, user));
}

bool TreskFX_IsConnectionActive(TRESKFX handle) {
    TRACE(kCallLevel, "TreskFX_IsConnectionActive(0x%x)", Address(handle));
    return Traced(handle && handle->IsConnectionActive());
}

bool TreskFX_CreatePluginWindow(TRESKFX handle, HWND parent, const RECT* rectangle, unsigned value, void* first,
                                void* second) {
    // A copy for the trace alone. A null rectangle appears there as {0,0,0,0}, while the method
    // still gets the null itself.
    const RECT shown = rectangle ? *rectangle : RECT{};
    // %d reads an int, but RECT holds LONG. The braces refuse a narrowing conversion; this
    // compiles because LONG has 32 bits on Windows, so no coordinate is cut.
    TRACE(kCallLevel, "TreskFX_CreatePluginWindow(0x%x, 0x%x, {%d,%d,%d,%d}, %u, 0x%x, 0x%x)", Address(handle),
          Address(parent), int{shown.left}, int{shown.top}, int{shown.right}, int{shown.bottom}, value, Address(first),
          Address(second));
    return Traced(handle && handle->CreatePluginWindow(parent, rectangle, value, first, second));
}

bool TreskFX_DetachPluginWindow(TRESKFX handle, HWND window, int value) {
    TRACE(kCallLevel, "TreskFX_DetachPluginWindow(0x%x, 0x%x, {%d}", Address(handle), Address(window), value);
    return Traced(handle && handle->DetachPluginWindow(window, value));
}

bool TreskFX_VendorSpecific(TRESKFX handle, int first, int second, void* data, int size) {
    TRACE(kCallLevel, "TreskFX_VendorSpecific(0x%x, {%d, %d}, 0x%x, {%d}", Address(handle), first, second,
          Address(data), size);
    return Traced(handle && handle->VendorSpecific(first, second, data, size));
}

bool TreskFX_SetProperty(TRESKFX handle, unsigned id, const void* data, unsigned size) {
    TRACE(kCallLevel, "TreskFX_SetProperty(0x%x, %u, *, %u)", Address(handle), id, size);
    return Traced(handle && handle->SetProperty(id, data, size));
}

bool TreskFX_GetProperty(TRESKFX handle, unsigned id, void* data, unsigned size, unsigned* sizeOut) {
    TRACE(kCallLevel, "TreskFX_GetProperty(0x%x, %u, *, %u, *)", Address(handle), id, size);
    const bool result = handle && handle->GetProperty(id, data, size, sizeOut);
    // A null sizeOut goes on to the method as it is and is traced as NULL.
    return TracedAs("TreskFX_GetProperty(_, _, _, _, %s)=%d", result, sizeOut);
}

bool TreskFX_SetBypassMode(TRESKFX handle, bool on) {
    TRACE(kCallLevel, "TreskFX_SetBypassMode(0x%x, %d)", Address(handle), on);
    return Traced(handle && handle->SetBypassMode(on));
}

bool TreskFX_Preset_SetActive(TRESKFX handle, int output, int sound) {
    TRACE(kCallLevel, "TreskFX_Preset_SetActive(0x%x, %d, %d)", Address(handle), output, sound);
    // Negative modes go on unchanged; telling kActiveMode from kNoMode is left to the method.
    return Traced(handle && handle->Preset_SetActive(output, sound));
}

bool TreskFX_Preset_GetActive(TRESKFX handle, int* output, int* sound) {
    TRACE(kCallLevel, "TreskFX_Preset_GetActive(0x%x, *, *)", Address(handle));
    const bool result = handle && handle->Preset_GetActive(output, sound);
    return TracedAs("TreskFX_Preset_GetActive(_, %s, %s)=%d", result, output, sound);
}

bool TreskFX_Preset_SetParameter(TRESKFX handle, unsigned id, double value, int output, int sound) {
    TRACE(kCallLevel, "TreskFX_Preset_SetParameter(0x%x, %u, %g, %d, %d)", Address(handle), id, value, output, sound);
    return Traced(handle && handle->Preset_SetParameter(id, value, output, sound));
}

bool TreskFX_Preset_GetParameter(TRESKFX handle, unsigned id, double* value, int output, int sound) {
    TRACE(kCallLevel, "TreskFX_Preset_GetParameter(0x%x, %u, *, %d, %d)", Address(handle), id, output, sound);
    // Unlike TreskFX_GetParameter, this leaves the check for a null value to the method.
    const bool result = handle && handle->Preset_GetParameter(id, value, output, sound);
    return TracedAs("TreskFX_Preset_GetParameter(_, _, %s, _, _)=%d", result, value);
}

bool TreskFX_Preset_GetDefaultParameter(TRESKFX handle, unsigned id, double* value, int output, int sound) {
    TRACE(kCallLevel, "TreskFX_Preset_GetDefaultParameter(0x%x, %u, *, %d, %d)", Address(handle), id, output, sound);
    const bool result = handle && handle->Preset_GetDefaultParameter(id, value, output, sound);
    return TracedAs("TreskFX_Preset_GetDefaultParameter(_, _, %s, _, _)=%d", result, value);
}

bool TreskFX_Preset_SaveDefault(TRESKFX handle, const char* path) {
    TRACE(kCallLevel, "TreskFX_Preset_SaveDefault(0x%x, \"%s\")", Address(handle), Printable(path));
    // The name is empty, not null. Flags of 0 lack the kReuseRegisteredPresets bit, so the file is
    // registered as a new blob.
    return Traced(handle && handle->Preset_RegisterFile(path, "", 0));
}

bool TreskFX_Preset_SaveDefault2(TRESKFX handle, const void* data, unsigned size) {
    TRACE(kCallLevel, "TreskFX_Preset_SaveDefault2(0x%x, *[], %u)", Address(handle), size);
    return Traced(handle && handle->Preset_RegisterMem(data, size, "", 0));
}

bool TreskFX_Preset_RegisterFile(TRESKFX handle, const char* path, const char* name, unsigned flags) {
    TRACE(kCallLevel, "TreskFX_Preset_RegisterFile(0x%x, \"%s\", \"%s\", %u)", Address(handle), Printable(path),
          Printable(name), flags);
    return Traced(handle && handle->Preset_RegisterFile(path, name, flags));
}

bool TreskFX_Preset_RegisterMem(TRESKFX handle, const void* data, unsigned size, const char* name, unsigned flags) {
    TRACE(kCallLevel, "TreskFX_Preset_RegisterMem(0x%x, *[], %u, \"%s\", %u)", Address(handle), size, Printable(name),
          flags);
    return Traced(handle && handle->Preset_RegisterMem(data, size, name, flags));
}

bool TreskFX_Preset_RevertToDefault(TRESKFX handle, int output, int sound) {
    TRACE(kCallLevel, "TreskFX_Preset_RevertToDefault(0x%x, %d, %d)", Address(handle), output, sound);
    return Traced(handle && handle->Preset_RevertToDefault(output, sound));
}

bool TreskFX_Preset_SetType(TRESKFX handle, int output, int sound, unsigned type) {
    // Eight hex digits, since a type is a bit mask: with bits 0 and 2 set it reads 0x00000005.
    TRACE(kCallLevel, "TreskFX_Preset_SetType(0x%x, %d, %d, 0x%08x)", Address(handle), output, sound, type);
    return Traced(handle && handle->Preset_SetType(output, sound, type));
}

bool TreskFX_Preset_GetType(TRESKFX handle, int output, int sound, unsigned* type) {
    TRACE(kCallLevel, "TreskFX_Preset_GetType(0x%x, %d, %d, *)", Address(handle), output, sound);
    const bool result = handle && handle->Preset_GetType(output, sound, type);
    return TracedAs("TreskFX_Preset_GetType(_, _, _, %s)=%d", result, type);
}

bool TreskFX_Preset_GetDefaultType(TRESKFX handle, int output, int sound, unsigned* type) {
    TRACE(kCallLevel, "TreskFX_Preset_GetDefaultType(0x%x, %d, %d, *)", Address(handle), output, sound);
    const bool result = handle && handle->Preset_GetDefaultType(output, sound, type);
    return TracedAs("TreskFX_Preset_GetDefaultType(_, _, _, %s)=%d", result, type);
}

bool TreskFX_Preset_RegisterChangeNotification(TRESKFX handle, PresetChangeCallback callback, void* user) {
    TRACE(kCallLevel, "TreskFX_Preset_RegisterChangeNotification(0x%x, 0x%x, 0x%x)", Address(handle), Address(callback),
          Address(user));
    // A null callback is not refused here, as that is how a caller stops the calls.
    return Traced(handle && handle->Preset_RegisterChangeNotification(callback, user));
}

bool TreskFX_Preset_GetName(TRESKFX handle, char* buffer, int size, int output, int sound, unsigned type) {
    TRACE(kCallLevel, "TreskFX_Preset_GetName(0x%x, *, %d, %d, %d, 0x%08x)", Address(handle), size, output, sound,
          type);
    // The handle goes in twice: as the object and as the method's first parameter, which
    // Preset_GetNameW does not have.
    const bool result = handle && handle->Preset_GetName(handle, buffer, size, output, sound, type);
    return TracedAs("TreskFX_Preset_GetName(_, %s, _, _, _, _)=%d", result, NameBuffer<char>{buffer, size});
}

bool TreskFX_Preset_SetProperty(TRESKFX handle, unsigned id, const void* data, unsigned size, int output, int sound) {
    TRACE(kCallLevel, "TreskFX_Preset_SetProperty(0x%x, %u, *, %u, %d, %d)", Address(handle), id, size, output, sound);
    return Traced(handle && handle->Preset_SetProperty(id, data, size, output, sound));
}

bool TreskFX_Preset_GetProperty(TRESKFX handle, unsigned id, void* data, unsigned size, unsigned* sizeOut, int output,
                                int sound) {
    TRACE(kCallLevel, "TreskFX_Preset_GetProperty(0x%x, %u, *, %u, *, %d, %d)", Address(handle), id, size, output,
          sound);
    const bool result = handle && handle->Preset_GetProperty(id, data, size, sizeOut, output, sound);
    return TracedAs("TreskFX_Preset_GetProperty(_, _, _, _, %s, _, _)=%d", result, sizeOut);
}

bool TreskFX_Preset_GetCount(TRESKFX handle, int* outputs, int* sounds) {
    TRACE(kCallLevel, "TreskFX_Preset_GetCount(0x%x, *, *)", Address(handle));
    const bool result = handle && handle->Preset_GetCount(outputs, sounds);
    return TracedAs("TreskFX_Preset_GetCount(_, %s, %s, _)=%d", result, outputs, sounds);
}

bool TreskFX_Preset_GetNameW(TRESKFX handle, wchar_t* buffer, int size, int output, int sound, unsigned type) {
    TRACE(kCallLevel, "TreskFX_Preset_GetNameW(0x%x, *, %d, %d, %d, %d)", Address(handle), size, output, sound, type);
    const bool result = handle && handle->Preset_GetNameW(buffer, size, output, sound, type);
    // The wrapper selects the Show overload that converts to narrow text. A bare wchar_t pointer
    // would match none.
    return TracedAs("Preset_GetNameW(_, %s, _, _, _, _)=%d", result, NameBuffer<wchar_t>{buffer, size});
}

bool TreskFX_Preset_GetOutputName(TRESKFX handle, char* buffer, int size, int output) {
    TRACE(kCallLevel, "TreskFX_Preset_GetOutputName(0x%x, *, %d, %d)", Address(handle), size, output);
    const bool result = handle && handle->Preset_GetOutputName(buffer, size, output);
    return TracedAs("TreskFX_Preset_GetOutputName(_, %s, _, _)=%d", result, NameBuffer<char>{buffer, size});
}

bool TreskFX_Preset_GetSoundMode(TRESKFX handle, int* sound, int output) {
    TRACE(kCallLevel, "TreskFX_Preset_GetSoundMode(0x%x, *, %d)", Address(handle), output);
    const bool result = handle && handle->Preset_GetSoundMode(sound, output);
    return TracedAs("TreskFX_Preset_GetSoundMode(_, %s, _)=%d", result, sound);
}

// The sound mode comes before the output here, the reverse of TreskFX_Preset_SetActive. Both are
// ints, so a swapped call compiles and changes the wrong output.
bool TreskFX_Preset_SetSoundMode(TRESKFX handle, int sound, int output) {
    TRACE(kCallLevel, "TreskFX_Preset_SetSoundMode(0x%x, %d, %d)", Address(handle), sound, output);
    const bool result = handle && handle->Preset_SetSoundMode(sound, output);
    // With no out values the pack is empty, and %d takes the result alone.
    return TracedAs("TreskFX_Preset_SetSoundMode(_, _, _)=%d", result);
}
