#include "framework/core/FileDialog.h"

#include <commdlg.h>

#include "framework/core/Shield.h"
#include "support/Text.h"
#include "support/Trace.h"

namespace tqFM {

namespace {

const wchar_t* TextOrNull(const std::wstring& text) { return text.empty() ? nullptr : text.c_str(); }

using DialogFunction = BOOL(WINAPI*)(OPENFILENAMEW*);

// The dialogs' library is loaded when a dialog is first shown, and not with this one, which opens some milliseconds
// sooner without it. It is never freed, since a library may not free another while it is being unloaded; loading it
// again adds only to its count.
DialogFunction FindDialog(EDialogKind kind) {
    static const HMODULE dialogs = LoadLibraryW(L"comdlg32.dll");
    const char* const name = kind == kSaveDialog ? "GetSaveFileNameW" : "GetOpenFileNameW";
    const auto found =
        dialogs ? reinterpret_cast<DialogFunction>(reinterpret_cast<void (*)()>(GetProcAddress(dialogs, name)))
                : nullptr;
    if (!found) TRACE(kLibraryTraceLevel, "The system's file dialog %s cannot be found", name);
    return found;
}

TCDialogReply RunDialog(EDialogKind kind, const TCDialogCreationOptions& options) {
    std::wstring filter;
    for (const auto& type : options.fileTypes) filter += type.description + L'\0' + type.pattern + L'\0';
    wchar_t chosen[MAX_PATH];
    CopyText(chosen, options.initialName);

    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = options.owner;
    dialog.lpstrFilter = TextOrNull(filter);
    dialog.nFilterIndex = options.initialFileType + 1;
    dialog.lpstrFile = chosen;
    dialog.nMaxFile = MAX_PATH;
    dialog.lpstrInitialDir = TextOrNull(options.initialFolder.Text());
    dialog.lpstrTitle = TextOrNull(options.title);
    dialog.lpstrDefExt = TextOrNull(options.defaultExtension);
    // The current folder is the host's.
    dialog.Flags = OFN_NOCHANGEDIR | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST |
                   (kind == kSaveDialog ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);

    TCDialogReply reply;
    const DialogFunction run = FindDialog(kind);
    reply.accepted = run && run(&dialog);
    if (reply.accepted) static_cast<TCStPath&>(reply) = TCStPath(chosen);
    return reply;
}

}  // namespace

TCDialogCreationOptions::TCDialogCreationOptions() = default;
TCDialogCreationOptions::TCDialogCreationOptions(const TCDialogCreationOptions&) = default;
TCDialogCreationOptions& TCDialogCreationOptions::operator=(const TCDialogCreationOptions&) = default;
TCDialogCreationOptions::~TCDialogCreationOptions() = default;

TCDialogReply::TCDialogReply() = default;
TCDialogReply::TCDialogReply(const TCDialogReply&) = default;
TCDialogReply& TCDialogReply::operator=(const TCDialogReply&) = default;

TCDialogReply RunFileDialog(EDialogKind kind, const TCDialogCreationOptions& options) {
    return ShieldedOrEmpty([&] { return RunDialog(kind, options); });
}

}  // namespace tqFM
