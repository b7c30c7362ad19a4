/*
 * Checks the table of editions from the outside: listed codes are found with their flags, layout
 * family and window size, and codes or indices beyond the table find nothing. A series is followed
 * to the layouts that it offers at a given resolution, and a record built by hand shows how
 * libraries and the two window sizes are looked up. The last test covers names, which are either
 * copied into the caller's buffer or returned as text.
 */
#include <gmock/gmock.h>

#include <set>

#include "panel/editions/EditionNames.h"
#include "support/Text.h"

namespace {

TEST(EditionCatalogue, OurOwnEditionsAreFullAndCarryTheirFlags) {
    const struct {
        const char* codes;
        uint32_t flags;
        int layoutFamily;
        SWindowSize size;
    } kCases[] = {
        {"ORAA ORAB", 0x384288, 1, {}},
        {"ORAC", 0x384288, 0, {}},
        {"ORRA ORRH ORRO", 0x2104088, 0, {650, 679}},
        {"ORRB ORRI ORRP", 0x1104088, 0, {650, 679}},
        {"ORRC ORRJ ORRQ", 0x1304089, 1, {}},
        {"ORRD ORRK ORRR ORRE ORRL ORRS", 0xB04081, 2, {}},
    };
    // Holds the addresses of the rows found, so that the second loop can tell them from the rest:
    // a full edition that is not listed above fails there.
    std::set<const SGuiTypeDesc*> ours;
    for (const auto& expected : kCases) {
        for (const std::string_view code : SplitTokens(expected.codes, " ")) {
            SCOPED_TRACE(code);
            const SGuiTypeDesc* edition = FindGuiType(code);
            ASSERT_NE(edition, nullptr);
            EXPECT_EQ(edition->flags, expected.flags);
            EXPECT_EQ(edition->layoutFamily, expected.layoutFamily);
            EXPECT_EQ(edition->GetWindowSize(96), expected.size);
            EXPECT_EQ(edition->GetWindowSize(144), expected.size);
            ours.insert(edition);
        }
    }
    for (int index = 0; index < GetGuiTypeCount(); ++index) {
        const SGuiTypeDesc* edition = GetGuiType(index);
        // The search must lead back to this very row, so no code may occur twice.
        EXPECT_EQ(FindGuiType(edition->code), edition) << "hidden by an earlier row: " << edition->code;
        EXPECT_EQ(edition->IsFullEdition(), ours.contains(edition)) << edition->code;
    }
}

TEST(EditionCatalogue, FindsNothingOutsideItself) {
    // Case and length both count, so neither a part of a code nor a longer one is a match.
    for (const char* code : {"orra", "", "ORR", "ORRAA", "????"}) EXPECT_EQ(FindGuiType(code), nullptr) << code;
    EXPECT_EQ(GetGuiType(-1), nullptr);
    EXPECT_EQ(GetGuiType(GetGuiTypeCount()), nullptr);
    EXPECT_EQ(FindGuiType("ORRA")->FindLayoutVariant(96), nullptr);
}

TEST(EditionCatalogue, ASeriesChoosesItsLayoutsByResolution) {
    const struct {
        const char* series;
        int dpi;
        const char* layouts;
    } kCases[] = {
        {"ORAA", 96, "--ORRD--"},        {"ORAA", 120, "--ORRK--"},       {"ORAA", 144, "--ORRR--"},
        {"ORAB", 119, "--ORREORRC-"},    {"ORAB", 143, "--ORRLORRJ-"},    {"ORAB", 480, "--ORRSORRQ-"},
        {"ORAC", 119, "--ORREORRBORRA"}, {"ORAC", 120, "--ORRLORRIORRH"}, {"ORAC", 144, "--ORRSORRPORRO"},
    };
    // The steps lie at 120 and 144 DPI: ORAC offers ORRE, ORRB and ORRA at 119, ORRL, ORRI and
    // ORRH at 120, and its third group at 144. ORAB still has its third group at 480.
    for (const auto& [series, dpi, expected] : kCases) {
        const SLayoutVariant* variant = FindGuiType(series)->FindLayoutVariant(dpi);
        ASSERT_NE(variant, nullptr) << series << dpi;
        std::string layouts;
        // An empty place is a null pointer and shows as a dash, so the position counts too:
        // "--ORRD--" has its layout in the third of five places.
        for (const char* code : variant->layouts) layouts += code ? code : "-";
        EXPECT_EQ(layouts, expected) << series << dpi;
    }
}

TEST(EditionCatalogue, ARecordAnswersForItsLibrariesAndSizes) {
    // The -1 matches any id, so a question for (5, 9) is answered by user32.dll.
    const SPluginLibrary libraries[] = {{4, 7, "kernel32.dll"}, {4, 8, "absent.dll"}, {5, -1, "user32.dll"}};
    const SGuiTypeDesc edition{"TEST", "", libraries, {}, EProduct::kAudio, 0, 0, {10, 20}, {30, 40}};

    EXPECT_TRUE(edition.IsLibraryPresent(4, 7));
    EXPECT_FALSE(edition.IsLibraryPresent(4, 8));
    EXPECT_FALSE(edition.IsLibraryPresent(4, 9));
    EXPECT_TRUE(edition.IsLibraryPresent(5, 9));
    // This does not depend on the library: 8 is there although absent.dll is not. 7 is an id here
    // and not a kind, so the next question fails.
    EXPECT_TRUE(edition.HasComponentId(8));
    EXPECT_FALSE(edition.HasComponentKind(7));
    EXPECT_EQ(edition.GetLibrary(2), &libraries[2]);
    EXPECT_EQ(edition.GetLibrary(edition.GetLibraryCount()), nullptr);
    EXPECT_EQ(edition.GetWindowSize(119), (SWindowSize{10, 20}));
    EXPECT_EQ(edition.GetWindowSize(120), (SWindowSize{30, 40}));
}

TEST(EditionNames, AreFoundJoinedOrMissing) {
    char name[MAX_PATH];
    EXPECT_TRUE(CopyProductName(*FindGuiType("ORRA"), name));
    EXPECT_STREQ(name, "VeltoAudio");
    EXPECT_TRUE(CopyProductName(*FindGuiType("GNMT"), name));
    EXPECT_STREQ(name, "Tresk Meters");
    EXPECT_FALSE(CopyProductName(*FindGuiType("GNEQ"), name));

    EXPECT_TRUE(CopyMakerAndCodecName(1, 1, name));
    EXPECT_STREQ(name, "Drel - Solvane");
    // An unknown maker is left out together with the dash. Only when both are unknown does the
    // call fail.
    EXPECT_TRUE(CopyMakerAndCodecName(99, 1, name));
    EXPECT_STREQ(name, "Solvane");
    EXPECT_FALSE(CopyMakerAndCodecName(99, 99, name));

    EXPECT_STREQ(GetEditionGroupName(kGroupLayout, 2), "Advanced");
    // An unknown number gives an empty text and not a null pointer, as does the unknown product
    // below.
    EXPECT_STREQ(GetEditionGroupName(kGroupLayout, 3), "");
    EXPECT_STREQ(GetLibraryBaseName(*FindGuiType("GNVP")), "VeltoVolumeOEM");
    EXPECT_STREQ(GetLibraryBaseName({"TEST", "", {}, {}, EProduct::kVolume}), "VeltoVolumeSD");
    EXPECT_STREQ(GetLibraryBaseName({"TEST", "", {}, {}, EProduct{5}}), "");
    EXPECT_FALSE(IsSameName("ORRA", "orra"));
    EXPECT_TRUE(IsSameNameIgnoringCase("ORRA", "orra"));
}

}  // namespace
