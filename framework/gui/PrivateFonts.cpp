#include "framework/gui/PrivateFonts.h"

#include <zlib.h>

#include <mutex>
#include <set>

#include "support/Text.h"
#include "support/Trace.h"

namespace {

// The name under which the process remembers that it has these very bytes as a font. A local atom lives in the process,
// not in the library, so it outlasts an unload and is not inherited by the programs that the process starts.
std::string MarkOf(const void* bytes, DWORD size) {
    const auto crc = crc32(0, static_cast<const Bytef*>(bytes), size);
    return Format("VeltoAudioQnO font %08lx %lu", static_cast<unsigned long>(crc), static_cast<unsigned long>(size));
}

// Never removed: the font serves the process from then on, and a library loaded again finds it by its mark.
BOOL CALLBACK AddFont(HMODULE module, LPCSTR type, LPSTR name, LONG_PTR) {
    const HRSRC resource = FindResourceA(module, name, type);
    void* bytes = LockResource(LoadResource(module, resource));
    const DWORD size = SizeofResource(module, resource);
    if (!bytes) return TRUE;
    const std::string mark = MarkOf(bytes, size);
    if (FindAtomA(mark.c_str())) return TRUE;
    DWORD count = 0;
    if (AddFontMemResourceEx(bytes, size, nullptr, &count)) {
        AddAtomA(mark.c_str());
    } else {
        TRACE(kLibraryTraceLevel, "An embedded font was refused");
    }
    return TRUE;
}

}  // namespace

void UsePrivateFonts(HMODULE module) {
    if (!module) return;
    static std::mutex mutex;
    static std::set<HMODULE> done;
    const std::lock_guard lock(mutex);
    if (done.insert(module).second) EnumResourceNamesA(module, "TTF", AddFont, 0);
}
