#pragma once

#include <string>
#include <vector>

#include "framework/core/FilePath.h"
#include "support/Win32.h"

namespace tqFM {

struct TRESK_API TCDialogCreationOptions {
    struct FileType {
        std::wstring description;
        // Such as "*.xml".
        std::wstring pattern;
    };

    TCDialogCreationOptions();
    TCDialogCreationOptions(const TCDialogCreationOptions& other);
    TCDialogCreationOptions& operator=(const TCDialogCreationOptions& other);
    ~TCDialogCreationOptions();

    std::vector<FileType> fileTypes;
    // Position in fileTypes.
    uint32_t initialFileType = 0;
    std::wstring title;
    std::wstring initialName;
    // Without the dot; added to a name that is typed without one.
    std::wstring defaultExtension;
    TCStPath initialFolder;
    HWND owner = nullptr;
};

// The chosen file.
struct TRESK_API TCDialogReply : TCStPath {
    TCDialogReply();
    TCDialogReply(const TCDialogReply& other);
    TCDialogReply& operator=(const TCDialogReply& other);

    // False when the user cancelled.
    bool accepted = false;
};

// Saving asks before it lets the user choose a file that exists.
enum EDialogKind { kOpenDialog, kSaveDialog };

// Runs the system's file dialog, modally. A failure before or after it, such as a lack of memory, answers a reply that
// is not accepted, with a trace line.
TRESK_API TCDialogReply RunFileDialog(EDialogKind kind, const TCDialogCreationOptions& options);

}  // namespace tqFM
