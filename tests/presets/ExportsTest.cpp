/*
 * Checks how presets leave the program as CSV, as C source and over the Windows clipboard, and how
 * they come back from the clipboard. The two text exports are compared character for character.
 * The clipboard tests share a fixture that empties the real clipboard first, then copy one set,
 * paste into another and look at both the result and what the clipboard still holds.
 */
#include <thread>

#include "presets/PresetClipboard.h"
#include "support/Handles.h"
#include "tests/presets/Samples.h"

namespace {

using namespace std::string_literals;

TEST(Csv, HasAColumnForEachIdOfThePresetsThatTakePart) {
    // Mask 0 selects the first preset alone; mask 6 adds the second, as 4 & 6 is not zero, but not
    // the third, whose mask is 1, so 997 gets no column. The first duplicate of 42 wins. The
    // subtype cell holds the bit number, 2 for mask 4, and a mode of -1 is printed unsigned.
    CVeltoAudioPresetSet set = MakeSet({
        MakePreset(0, 1, 0, {{999, 0.25}, {42, 1}, {42, 9}}, "Rock"),
        MakePreset(0, -1, 4, {{998, -1234567}, {42, 1e-5}}, "12\", \"live\""),
        MakePreset(0, 1, 1, {{997, 1}}),
    });
    set.GetPreset(0)->SetFlags(CVeltoAudioPreset::kDefaultFlag);
    Bytes csv;
    ASSERT_TRUE(set.ExportCsv(csv, 0));
    EXPECT_EQ(AsText(csv),
              "Name,Default,Output Mode,Sound Mode,[42} BAND1 GAIN,[999} <Unknown 999>\r\n"
              "\"Rock\",Yes,0,1,1,0.25\r\n\0"s);
    ASSERT_TRUE(set.ExportCsv(csv, 6));
    EXPECT_EQ(AsText(csv),
              "Name,Default,Output Mode,Sound Mode,Subtype,[42} BAND1 GAIN,[998} <Unknown 998>,[999} <Unknown 999>\r\n"
              "\"Rock\",Yes,0,1,,1,,0.25\r\n"
              "\"12\"\", \"\"live\"\"\",,0,4294967295,2,1e-05,-1.23457e+06,\r\n\0"s);
}

TEST(CSource, ListsTheParametersInTheirOrder) {
    EXPECT_EQ(CVeltoAudioPreset().ExportCSource(), "");
    // The parameters are not sorted: both arrays keep 42 before 1, since an id and its value are
    // matched by index.
    EXPECT_EQ(MakePreset(0, 0, 0, {{42, -1.5}, {1, 1}}).ExportCSource(),
              "const int cnParamCount = 2;\r\n"
              "unsigned int anParamIDs[cnParamCount] = \r\n"
              "{\r\n\tVAAP_BAND1_GAIN,\r\n\tVAAP_BYPASS_ALL,\r\n};\r\n\r\n"
              "double adParamValues[cnParamCount] = \r\n"
              "{\r\n\t-1.5,\t// VAAP_BAND1_GAIN,\r\n\t1,\t// VAAP_BYPASS_ALL,\r\n};\r\n\r\n"
              "bool WriteVeltoAudioPreset(TRESKFX hTreskFX)\r\n{\r\n"
              "\treturn TreskFX_SetParametersArray(hTreskFX, &anParamIDs[0], &adParamValues[0], cnParamCount);\r\n"
              "}\r\n");
}

class Clipboard : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(OpenClipboard(m_window.get()));
        EmptyClipboard();
        CloseClipboard();
    }

    // Beside whatever is there.
    void AddText(const std::wstring& text) {
        // The text is copied without its terminator, which the zeroed extra character supplies.
        // SetClipboardData needs a movable block and owns it once it succeeds, so it is not freed
        // here.
        const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, (text.size() + 1) * sizeof(wchar_t));
        text.copy(static_cast<wchar_t*>(GlobalLock(block)), text.size());
        GlobalUnlock(block);
        ASSERT_TRUE(OpenClipboard(m_window.get()));
        EXPECT_TRUE(SetClipboardData(CF_UNICODETEXT, block));
        CloseClipboard();
    }

    // EmptyClipboard makes the window that opened the clipboard its owner; a message-only window
    // serves without being shown.
    UniqueWindow m_window{CreateWindowA("STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr)};
    const CVeltoAudioPresetSet m_copied = MakeSet({MakePreset(1, 2, 4, {{7, 1}}, "Rock")});
    CVeltoAudioPresetSet m_pasted = MakeSet({MakePreset(0, 0, 0, {}, "Old")});
};

TEST_F(Clipboard, CarriesADatabaseUnderEachLabelAndPrefersItToText) {
    const std::pair<unsigned, const char*> labels[] = {
        {1, "VeltoAudioPresetParameters"}, {2, "VeltoAudioPresets"}, {3, "VeltoAudioOutputModes"}};
    for (const auto& [number, name] : labels) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(m_copied.CopyToClipboard(number, m_window.get()));
        // The text arrives after the database, and both paste functions must still choose the
        // database.
        AddText(L"text");
        EXPECT_EQ(GetAvailablePresetClipboardFormat(), RegisterClipboardFormatA(name));
        EXPECT_TRUE(m_pasted.PasteFromClipboard(m_window.get()));
        EXPECT_EQ(Describe(m_pasted), Texts{"Rock(1,2) 7=1"});
        PresetSetList sets;
        EXPECT_TRUE(PasteTextFromClipboard(m_window.get(), sets));
        EXPECT_EQ(Describe(sets), Texts{": Rock(1,2) 7=1"});
    }
}

TEST_F(Clipboard, UnicodeTextIsReadAsTextButNotAsADatabase) {
    // The eight bytes are the double 2, low byte first. The section gives no modes, so both stay
    // -1.
    AddText(L"[Caf\u00E9]\r\n\"Param1\"=hex:0,0,0,0,0,0,0,40");
    PresetSetList sets;
    EXPECT_TRUE(PasteTextFromClipboard(m_window.get(), sets));
    EXPECT_EQ(Describe(sets), Texts{"Parameter - Presets: Caf\xE9(-1,-1) 1=2"});
    EXPECT_FALSE(m_pasted.PasteFromClipboard(m_window.get()));
    EXPECT_EQ(m_pasted.GetLastErrorText(), "File is corrupted");
}

TEST_F(Clipboard, FailuresChangeNothing) {
    EXPECT_EQ(GetAvailablePresetClipboardFormat(), 0u);
    EXPECT_FALSE(m_pasted.PasteFromClipboard(m_window.get()));

    ASSERT_TRUE(m_copied.CopyToClipboard(kClipboardPresets, m_window.get()));
    EXPECT_FALSE(m_copied.CopyToClipboard(0, m_window.get()));
    // Mode 300 does not fit a byte, so no blob can be made, and the earlier copy must survive the
    // attempt.
    EXPECT_FALSE(MakeSet({MakePreset(300, 0, 0)}).CopyToClipboard(kClipboardOutputModes, m_window.get()));

    ASSERT_TRUE(OpenClipboard(m_window.get()));
    // While this thread holds the clipboard open, another thread cannot open it. The join ends
    // both attempts before CloseClipboard.
    std::jthread([&] {
        EXPECT_FALSE(m_copied.CopyToClipboard(kClipboardOutputModes, nullptr));
        EXPECT_FALSE(m_pasted.PasteFromClipboard(nullptr));
    }).join();
    CloseClipboard();
    EXPECT_TRUE(IsPresetClipboardFormatAvailable(kClipboardPresets));
    EXPECT_EQ(Describe(m_pasted), Texts{"Old(0,0)"});
}

}  // namespace
