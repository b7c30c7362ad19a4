/*
 * Loads the plug-in library from the program's own folder and fills the entry points inherited
 * from TPEntryPoints. A failed load or an absent entry point throws, so no listed entry point is
 * null in a finished object.
 */
#include "standins/host/PluginLibrary.h"

#include <stdexcept>

#include "support/Encoding.h"
#include "support/Text.h"

namespace {

constexpr char kLibraryName[] = "VeltoAudioQnO.dll";

// A full path, so that no namesake in the current folder or on the search path is taken for the library.
std::wstring LibraryPath() {
    std::wstring program(UNICODE_STRING_MAX_CHARS, L'\0');
    program.resize(GetModuleFileNameW(nullptr, program.data(), program.size()));
    return program.substr(0, program.rfind(L'\\') + 1) + ToWide(kLibraryName);
}

UniqueModule Load() {
    const std::wstring path = LibraryPath();
    if (UniqueModule module{LoadLibraryW(path.c_str())}) return module;

    // Read at once, because GetFileAttributesW may overwrite the thread's last error.
    const DWORD error = GetLastError();
    if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
        throw std::runtime_error(Format("%s is missing: it belongs in the folder of this program", kLibraryName));
    }
    throw std::runtime_error(Format("%s cannot be loaded (error %lu)", ToAnsi(path).c_str(), error));
}

}  // namespace

template <typename Procedure>
void CPluginLibrary::Find(Procedure& entryPoint, const char* name) const {
    entryPoint = reinterpret_cast<Procedure>(reinterpret_cast<void (*)()>(GetProcAddress(GetModule(), name)));
    if (!entryPoint) throw std::runtime_error(Format("%s has no entry point %s", kLibraryName, name));
}

CPluginLibrary::CPluginLibrary() : m_module(Load()) {
// An entry called DoIdle becomes Find(DoIdle, "TP_DoIdle").
#define FIND(name, arguments) Find(name, "TP_" #name);
    TP_ENTRY_POINTS(FIND)
#undef FIND
}
