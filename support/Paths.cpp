#include "support/Paths.h"

#include <shlobj.h>

#include "support/Text.h"

namespace {

// With its trailing backslash. False when the folder's own path is not to be had.
bool GetFolder(int selector, std::string& folder) {
    if (selector == kHostFolder) {
        folder = HostFolder();
        if (folder.empty()) return false;
    } else if (selector == kSystemFolder) {
        folder = SpecialFolder(CSIDL_SYSTEM);
        if (folder.empty()) return false;
        folder += '\\';
    }
    return true;
}

}  // namespace

const char* FileNameOf(const char* path) {
    const char* name = path;
    // CharNextA steps over the trail byte of a double-byte character, which may equal a backslash.
    for (const char* at = path; *at; at = CharNextA(at)) {
        if (*at == '\\') name = at + 1;
    }
    return name;
}

std::string HostFolder() {
    char program[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, program, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return {};
    return std::string(program, FileNameOf(program) - program);
}

std::string SpecialFolder(int csidl) {
    char path[MAX_PATH];
    return SHGetSpecialFolderPathA(nullptr, path, csidl, FALSE) ? path : "";
}

bool FindFileInFolder(int folderSelector, const char* fileName, char* found) {
    if (!found) return false;
    std::string path;
    if (fileName && GetFolder(folderSelector, path)) {
        path += fileName;
        if (path.size() < MAX_PATH && GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES) {
            CopyText({found, MAX_PATH}, path);
        }
    }
    return *found != '\0';
}

bool FindCompanionFile(char* found, const char* fileName) {
    return FindFileInFolder(kHostFolder, fileName, found) || FindFileInFolder(kSystemFolder, fileName, found);
}
