#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "resources/strings/StringIds.h"
#include "support/Win32.h"

namespace {

constexpr LCID kEnglish = 1033, kGerman = 1031, kFrench = 1036, kSpanish = 3082, kJapanese = 1041;

std::wstring Load(LCID locale, UINT id) {
    const LCID previous = GetThreadLocale();
    SetThreadLocale(locale);
    wchar_t text[500] = L"";
    LoadStringW(GetModuleHandleW(nullptr), id, text, std::size(text));
    SetThreadLocale(previous);
    return text;
}

std::vector<UINT> IdsOf(LCID locale) {
    std::vector<UINT> ids;
    for (UINT id = IDS_MUSIC; id <= IDS_VOLUME_TOOLTIP; ++id) {
        if (!Load(locale, id).empty()) ids.push_back(id);
    }
    return ids;
}

TEST(StringTables, EveryLanguageHasEveryString) {
    const std::vector<UINT> english = IdsOf(kEnglish);
    EXPECT_EQ(english.size(), 57u);
    for (const LCID locale : {kGerman, kFrench, kSpanish, kJapanese}) EXPECT_EQ(IdsOf(locale), english) << locale;
}

TEST(StringTables, TheThreadsLocaleChoosesTheLanguage) {
    constexpr LCID kItalian = 1040;
    const struct {
        LCID locale;
        UINT id;
        const wchar_t* text;
    } kCases[] = {
        {kEnglish, 807, L"VeltoAudio supports stereo output only "},
        {kEnglish, 862, L"Recording\nMode"},
        {kGerman, 803, L"Zurücksetzen"},
        {kFrench, 811, L"Écouteurs"},
        {kSpanish, 812, L"Pequeño"},
        {kJapanese, 858, L"音楽\nモード"},
        {kItalian, 803, L"Reset"},
    };
    for (const auto& [locale, id, text] : kCases) EXPECT_EQ(Load(locale, id), text) << locale;
}

}  // namespace
