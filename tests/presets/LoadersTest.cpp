/*
 * Checks loading presets from files and from the registry, and saving them to files. The file
 * tests write each form into a temporary folder and read it back through one loader that tells the
 * forms apart. The registry tests store sectioned blobs as values under a key, then load them
 * together for a product. Both also fix what the set, its error text and the file hold after a
 * failure.
 */
#include "presets/PresetFiles.h"
#include "support/Registry.h"
#include "tests/presets/Samples.h"
#include "tests/support/PrivateRegistry.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(PresetFiles, EveryFormIsRecognisedAndSorted) {
    const TempFolder folder;
    // Each form is written to this same path, so the extension cannot tell them apart and the
    // loader has to go by the content.
    const std::string path = (folder / "Jazz.bin").string();
    const CVeltoAudioPresetSet saved = MakeSet({MakePreset(1, 2, 0, {{7, 1}, {3, 2}}, "Rock")});
    CVeltoAudioPresetSet set;

    ASSERT_TRUE(saved.SaveSectionedBlobFile(path.c_str()));
    EXPECT_TRUE(set.LoadPresetFile(path.c_str()));
    EXPECT_EQ(Describe(set), Texts{"Rock(1,2) 3=2 7=1"});
    EXPECT_EQ(set.GetLastErrorText(), "");

    // A short blob carries no name, so the preset comes back as Jazz, after the file, instead of
    // Rock.
    ASSERT_TRUE(saved.SaveShortBlobFile(path.c_str()));
    EXPECT_TRUE(set.LoadPresetFile(path.c_str()));
    EXPECT_EQ(Describe(set), Texts{"Jazz(1,2) 3=2 7=1"});

    // The last part of the key names the preset, the value name 1 is the parameter id, and the
    // eight bytes after 0x1 are the double 2.
    ASSERT_TRUE(WriteBufferToFile(path.c_str(), AsBytes("HKLM,SOFTWARE\\Harvenet\\VELTO\\A,1,0x1,0,0,0,0,0,0,0,40")));
    EXPECT_TRUE(set.LoadPresetFile(path.c_str()));
    EXPECT_EQ(Describe(set), Texts{"A(-1,-1) 1=2"});

    // A registry script holds several databases, so it is not one of the forms.
    ASSERT_TRUE(WriteBufferToFile(path.c_str(), AsBytes("\"DefaultPreset\"=hex:" + ShortBlobText(1))));
    EXPECT_FALSE(set.LoadPresetFile(path.c_str()));
    EXPECT_EQ(set.GetLastErrorText(), "File is corrupted");
    PresetSetList sets;
    EXPECT_TRUE(LoadRegFile(path.c_str(), sets));
    EXPECT_EQ(Describe(sets), Texts{": (1,2) 1=0.5"});

    EXPECT_FALSE(set.LoadPresetFile((path + "x").c_str()));
    EXPECT_EQ(set.GetLastErrorText(), "Failed to open file: " + path + "x");
    EXPECT_FALSE(set.LoadPresetFile(nullptr));
}

TEST(PresetFiles, AFailedSaveKeepsTheFile) {
    const TempFolder folder;
    const std::string path = (folder / "a.csv").string();
    ASSERT_TRUE(CVeltoAudioPresetSet().SaveCsvFile(path.c_str(), 0));

    // Id 70000 is over 65535, the most a 16-bit id can hold, so both blob writers refuse before
    // the file is touched.
    const CVeltoAudioPresetSet unfit = MakeSet({MakePreset(0, 0, 0, {{70000, 1}})});
    EXPECT_FALSE(unfit.SaveShortBlobFile(path.c_str()));
    EXPECT_FALSE(unfit.SaveSectionedBlobFile(path.c_str()));
    EXPECT_FALSE(WriteBufferToFile(path.c_str(), {}));
    EXPECT_FALSE(WriteBufferToFile(nullptr, Bytes{1}));
    Bytes bytes;
    ASSERT_TRUE(ReadFileToBuffer(path.c_str(), bytes));
    EXPECT_EQ(AsText(bytes), std::string("Name,Default,Output Mode,Sound Mode\r\n") + '\0');

    // An empty file counts as a failed read, just as writing an empty buffer is refused above.
    std::filesystem::resize_file(folder / "a.csv", 0);
    EXPECT_FALSE(ReadFileToBuffer(path.c_str(), bytes));
}

class DefaultPresets : public testing::Test {
protected:
    void Store(const char* valueName, uint32_t productId, bool damaged = false) {
        CVeltoAudioPresetSet set = MakeSet({MakePreset(0, 0, 0, {}, valueName)});
        set.Header().productId = productId;
        Bytes blob;
        ASSERT_TRUE(set.WriteSectionedBlob(blob));
        // Declares one byte more, so that the damage comes to light only behind a whole preset.
        if (damaged) blob.push_back(0), ++blob[4];
        ASSERT_EQ(SetValue(m_key.get(), valueName, REG_BINARY, blob.data(), blob.size()), ERROR_SUCCESS);
    }

    // Members are built in this order and destroyed in reverse, so the key is opened and closed
    // while m_registry exists.
    PrivateRegistry m_registry;
    UniqueKey m_key = CreateKey(HKEY_LOCAL_MACHINE, "SOFTWARE\\Tresk Audio\\VeltoVoice\\Presets\\Default", KEY_WRITE);
    CVeltoAudioPresetSet m_set = MakeSet({MakePreset(0, 0, 0, {}, "Old")});
};

// Only value names that begin with DefaultPreset in that exact case are taken, although the
// registry itself ignores case: defaultpresetB and Speakers stay out. Product kinds that have no
// defaults here fail and leave the old set.
TEST_F(DefaultPresets, AllValuesLoadAndTheLastGivesTheHeader) {
    Store("DefaultPreset", 1);
    Store("DefaultPresetA", 2);
    Store("defaultpresetB", 3);
    Store("Speakers", 4);
    for (const int kind : {0, 1, 2, 7}) EXPECT_FALSE(m_set.LoadDefaultPresetsForProduct(ProductKind(kind))) << kind;
    EXPECT_EQ(Describe(m_set), Texts{"Old(0,0)"});

    EXPECT_TRUE(m_set.LoadDefaultPresetsForProduct(kProductVoice));
    EXPECT_EQ(Describe(m_set), (Texts{"DefaultPreset(0,0)", "DefaultPresetA(0,0)"}));
    EXPECT_EQ(m_set.Header().productId, 2u);
}

// One bad value makes the call fail, yet the good ones still replace the set. With no good value,
// the old set stays. The damaged value C is stored after B and must pass on neither its preset nor
// its product id 3.
TEST_F(DefaultPresets, ADamagedValueIsLeftOutAndReportedWhereverItStands) {
    const auto expectDamaged = [this](const Texts& presets, uint32_t productId) {
        EXPECT_FALSE(m_set.LoadDefaultPresetsForProduct(kProductVoice));
        EXPECT_EQ(m_set.GetLastErrorText(), "Failed to read from registry");
        EXPECT_EQ(Describe(m_set), presets);
        EXPECT_EQ(m_set.Header().productId, productId);
    };
    Store("DefaultPresetA", 1, true);
    expectDamaged({"Old(0,0)"}, 0);
    Store("DefaultPresetB", 2);
    expectDamaged({"DefaultPresetB(0,0)"}, 2);
    Store("DefaultPresetC", 3, true);
    expectDamaged({"DefaultPresetB(0,0)"}, 2);
}

}  // namespace
