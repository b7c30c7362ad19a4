#include "support/StringTable.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

namespace {

// As the system's own loader gives it into a buffer of 500.
constexpr size_t kLongestText = 499;
constexpr UINT kEntriesPerBlock = 16;
constexpr LANGID kUsEnglish = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
// RT_STRING, in its wide form whatever the build's character set.
const LPCWSTR kStringType = MAKEINTRESOURCEW(6);

// A block holds its sixteen entries in order, each a 16-bit count of characters and those characters.
std::wstring EntryOfBlock(std::span<const uint8_t> block, UINT index) {
    for (UINT entry = 0;; ++entry) {
        uint16_t length = 0;
        if (block.size() < sizeof length) return {};
        std::memcpy(&length, block.data(), sizeof length);
        block = block.subspan(sizeof length);
        const size_t bytes = size_t{length} * sizeof(wchar_t);
        if (block.size() < bytes) return {};
        if (entry == index) {
            std::wstring text(std::min<size_t>(length, kLongestText), L'\0');
            std::memcpy(text.data(), block.data(), text.size() * sizeof(wchar_t));
            return text;
        }
        block = block.subspan(bytes);
    }
}

BOOL CALLBACK AddLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR languages) {
    reinterpret_cast<std::vector<LANGID>*>(languages)->push_back(language);
    return TRUE;
}

// Lower is better: the language itself, another variant of it, US English. The others do not serve.
constexpr int kDoesNotServe = 3;
int Preference(LANGID language, LANGID wanted) {
    if (language == wanted) return 0;
    if (PRIMARYLANGID(language) == PRIMARYLANGID(wanted)) return 1;
    if (language == kUsEnglish) return 2;
    return kDoesNotServe;
}

// We choose among the block's languages ourselves: the system's loaders each fall back in their own way.
std::optional<LANGID> ChooseLanguage(HMODULE module, UINT block, LANGID wanted) {
    std::vector<LANGID> languages;
    EnumResourceLanguagesW(module, kStringType, MAKEINTRESOURCEW(block), AddLanguage,
                           reinterpret_cast<LONG_PTR>(&languages));
    const auto best = std::ranges::min_element(languages, {}, [&](LANGID l) { return Preference(l, wanted); });
    if (best == languages.end() || Preference(*best, wanted) == kDoesNotServe) return std::nullopt;
    return *best;
}

}  // namespace

std::wstring LoadText(HMODULE module, UINT id, LANGID language) {
    const UINT block = id / kEntriesPerBlock + 1;
    const std::optional<LANGID> chosen = ChooseLanguage(module, block, language);
    if (!chosen) return {};
    const HRSRC resource = FindResourceExW(module, kStringType, MAKEINTRESOURCEW(block), *chosen);
    const HGLOBAL loaded = resource ? LoadResource(module, resource) : nullptr;
    const auto* bytes = loaded ? static_cast<const uint8_t*>(LockResource(loaded)) : nullptr;
    if (!bytes) return {};
    return EntryOfBlock({bytes, SizeofResource(module, resource)}, id % kEntriesPerBlock);
}
