#include "presets/PresetClipboard.h"

#include <cstring>
#include <optional>

#include "presets/PresetText.h"
#include "support/Encoding.h"
#include "support/Handles.h"
#include "support/Text.h"

namespace {

class OpenedClipboard {
public:
    explicit OpenedClipboard(HWND owner) : m_open(OpenClipboard(owner)) {}
    ~OpenedClipboard() {
        if (m_open) CloseClipboard();
    }
    OpenedClipboard(const OpenedClipboard&) = delete;
    OpenedClipboard& operator=(const OpenedClipboard&) = delete;

    explicit operator bool() const { return m_open; }

private:
    bool m_open;
};

UniqueGlobal MakeBlock(std::span<const uint8_t> bytes) {
    UniqueGlobal block(GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes.size()));
    void* memory = block ? GlobalLock(block.get()) : nullptr;
    if (!memory) return nullptr;
    std::memcpy(memory, bytes.data(), bytes.size());
    GlobalUnlock(block.get());
    return block;
}

// The whole block, which may be longer than what was put into it. A copy, so that the clipboard is free again before
// the parsing starts.
std::optional<std::string> ReadClipboard(HWND owner, UINT format) {
    if (format == 0) return std::nullopt;
    const OpenedClipboard clipboard(owner);
    const HGLOBAL block = clipboard ? GetClipboardData(format) : nullptr;
    if (!block) return std::nullopt;
    std::string data(GlobalSize(block), '\0');
    const void* memory = GlobalLock(block);
    if (!memory) return std::nullopt;
    std::memcpy(data.data(), memory, data.size());
    GlobalUnlock(block);
    return data;
}

std::string UnicodeBlockToAnsi(std::string_view block) {
    std::wstring text(block.size() / sizeof(wchar_t), L'\0');
    std::memcpy(text.data(), block.data(), text.size() * sizeof(wchar_t));
    return ToAnsi(text.c_str());
}

}  // namespace

bool CVeltoAudioPresetSet::CopyToClipboard(unsigned formatNumber, HWND owner) const {
    const UINT format = GetPresetClipboardFormat(formatNumber);
    std::vector<uint8_t> blob;
    if (format == 0 || !WriteSectionedBlob(blob)) return false;
    UniqueGlobal block = MakeBlock(blob);
    if (!block) return false;

    const OpenedClipboard clipboard(owner);
    if (!clipboard || !EmptyClipboard() || !SetClipboardData(format, block.get())) return false;
    block.release();  // The clipboard owns it now.
    return true;
}

bool CVeltoAudioPresetSet::PasteFromClipboard(HWND owner) {
    const std::optional<std::string> data = ReadClipboard(owner, GetAvailablePresetClipboardFormat());
    return data && ReadSectionedBlob(AsBytes(*data), true);
}

bool PasteTextFromClipboard(HWND owner, PresetSetList& sets) {
    const UINT format = GetAvailablePresetClipboardFormat();
    std::optional<std::string> data = ReadClipboard(owner, format);
    if (!data) return false;
    if (format == CF_UNICODETEXT) data = UnicodeBlockToAnsi(*data);
    return ReadPresetText(AsBytes(*data), {}, sets);
}
