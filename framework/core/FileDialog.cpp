#include "framework/core/FileDialog.h"

#include <commdlg.h>

#include "support/Text.h"

namespace tqFM {

namespace {

const wchar_t* TextOrNull(const std::wstring& text) { return text.empty() ? nullptr : text.c_str(); }

}  // namespace

TCDialogCreationOptions::TCDialogCreationOptions() = default;
TCDialogCreationOptions::TCDialogCreationOptions(const TCDialogCreationOptions&) = default;
TCDialogCreationOptions& TCDialogCreationOptions::operator=(const TCDialogCreationOptions&) = default;
TCDialogCreationOptions::~TCDialogCreationOptions() = default;

TCDialogReply::TCDialogReply() = default;
TCDialogReply::TCDialogReply(const TCDialogReply&) = default;
TCDialogReply& TCDialogReply::operator=(const TCDialogReply&) = default;

TCDialogReply RunFileDialog(EDialogKind kind, const TCDialogCreationOptions& options) {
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
    reply.accepted = kind == kSaveDialog ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog);
    if (reply.accepted) static_cast<TCStPath&>(reply) = TCStPath(chosen);
    return reply;
}

}  // namespace tqFM
