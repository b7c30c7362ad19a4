#pragma once

// Paths are 8-bit text in the ANSI code page.

#include <string>

#include "support/Win32.h"

// What follows the last backslash; the whole path when it has none. A forward slash does not separate.
const char* FileNameOf(const char* path);

// The folder of the process's executable, with its trailing backslash. Empty when the path does not fit MAX_PATH.
std::string HostFolder();

// The shell folder with that CSIDL, without a trailing backslash. Empty when there is none; it is not created.
std::string SpecialFolder(int csidl);

enum CompanionFolder { kHostFolder = 0, kSystemFolder = 1 };

// Both write the full path into found (MAX_PATH bytes) when the file exists and leave it alone otherwise. They answer
// whether it holds a text afterwards, so pass it empty.

// Any selector but the two above tests the name as it stands.
bool FindFileInFolder(int folderSelector, const char* fileName, char* found);
// Looks beside the host's executable, then in the system folder.
bool FindCompanionFile(char* found, const char* fileName);
