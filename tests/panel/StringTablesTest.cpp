#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "resources/strings/StringIds.h"
#include "support/StringTable.h"
#include "tests/support/ThreadLanguage.h"

namespace {

constexpr LANGID kEnglish = 1033, kGerman = 1031, kFrench = 1036, kSpanish = 3082, kJapanese = 1041;

std::wstring Load(LANGID language, UINT id) { return LoadText(GetModuleHandleW(nullptr), id, language); }

std::vector<UINT> IdsOf(LANGID language) {
    std::vector<UINT> ids;
    for (UINT id = IDS_MUSIC; id <= IDS_VOLUME_TOOLTIP; ++id) {
        if (!Load(language, id).empty()) ids.push_back(id);
    }
    return ids;
}

TEST(StringTables, EveryLanguageHasEveryString) {
    const std::vector<UINT> english = IdsOf(kEnglish);
    EXPECT_EQ(english.size(), 57u);
    for (const LANGID language : {kGerman, kFrench, kSpanish, kJapanese}) {
        EXPECT_EQ(IdsOf(language), english) << language;
    }
}

// The thread's locale and its user-interface language each choose for one of the system's loaders, and for ours
// neither.
TEST(StringTables, TheNamedLanguageChoosesWhateverTheThreadSpeaks) {
    constexpr LANGID kItalian = 1040, kSwissGerman = 2055, kMexicanSpanish = 2058, kSwissItalian = 2064,
                     kBritish = 2057, kCanadianFrench = 3084;
    const struct {
        LANGID language;
        UINT id;
        const wchar_t* text;
    } kCases[] = {
        {kEnglish, 807, L"VeltoAudio supports stereo output only "},
        {kEnglish, 862, L"Recording\nMode"},
        {kGerman, 803, L"Zurücksetzen"},
        {kFrench, 811, L"Écouteurs"},
        {kSpanish, 812, L"Pequeño"},
        {kJapanese, 858, L"音楽\nモード"},
        // Another variant of a language that has a table.
        {kSwissGerman, 814, L"Groß"},
        {kMexicanSpanish, 803, L"Restablecer"},
        // A language without a table.
        {kItalian, 803, L"Reset"},
        {LANG_NEUTRAL, 820, L"OFF"},
        // No entry.
        {kGerman, 818, L""},
        {kEnglish, 799, L""},
        // Blocks of the test's own, in Italian only, and in British English and French only. Where neither a variant
        // of the language named nor US English is among a block's languages, the block answers nothing.
        {kItalian, 4000, L"Ripristina"},
        {kSwissItalian, 4000, L"Ripristina"},
        {kEnglish, 4000, L""},
        {kGerman, 4000, L""},
        {kEnglish, 4017, L"Colour"},
        {kBritish, 4017, L"Colour"},
        {kCanadianFrench, 4017, L"Couleur"},
        {kGerman, 4017, L""},
        {kItalian, 4017, L""},
        {LANG_NEUTRAL, 4017, L""},
        {kBritish, 4016, L""},
    };
    for (const LANGID thread : {kEnglish, kGerman, kJapanese, kItalian}) {
        const ThreadLanguage speaking(thread);
        for (const auto& [language, id, text] : kCases) {
            EXPECT_EQ(Load(language, id), text) << "thread " << thread << ", language " << language << ", id " << id;
        }
    }
}

}  // namespace
