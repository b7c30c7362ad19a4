/*
 * Checks preset data as values and as XML. The first tests compare and copy records built in
 * memory; the others read a document into presets, write it back and read it again, and make sure
 * that what cannot be understood is refused as a whole. Reading goes through one helper, in which
 * an empty result means that the tree was refused.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <functional>

#include "framework/core/PresetDocument.h"

using testing::ElementsAre;

namespace {

// Gives two values and the wished number of default records, without an owner.
sPresetData Data(size_t numRecords) {
    sPresetData data(nullptr);
    data.values = {1, 2};
    for (size_t i = 0; i < numRecords; ++i) data.pluginSpecific.push_back(std::make_unique<sPluginSpecific>());
    return data;
}

std::optional<std::vector<CPresetInfo>> Read(const std::string& document) {
    // value() throws on malformed XML, so an empty result comes from ReadPresetTree and not from
    // the parser.
    return ReadPresetTree(tqXML::ParseXML(document).value(), kMenuItemUserPreset);
}

TEST(PresetData, SamenessIgnoresOnlyTheNumberOfValues) {
    const struct {
        const char* change;
        std::function<void(sPresetData&)> apply;
        bool same;
    } cases[] = {
        {"more values", [](sPresetData& data) { data.values.push_back(3); }, true},
        {"another value", [](sPresetData& data) { data.values[1] = 3; }, false},
        {"no number", [](sPresetData& data) { data.values[0] = NAN; }, false},
        {"setup", [](sPresetData& data) { data.setup = 1; }, false},
        {"version", [](sPresetData& data) { data.formatVersion = 1; }, false},
        {"element", [](sPresetData& data) { data.pluginSpecificElement.AddChild("X"); }, false},
        {"record", [](sPresetData& data) { data.pluginSpecific[0]->tagId = 1; }, false},
        {"fewer records", [](sPresetData& data) { data.ClearPluginSpecific(); }, false},
    };
    // Compared in both directions, because a comparison that follows the length of its first
    // argument could answer differently when the two are swapped.
    for (const auto& [change, apply, same] : cases) {
        sPresetData changed = Data(1);
        apply(changed);
        EXPECT_EQ(sPresetData::IsSameData(Data(1), changed), same) << change;
        EXPECT_EQ(sPresetData::IsSameData(changed, Data(1)), same) << change;
    }
}

TEST(PresetData, CopiesOwnTheirRecords) {
    CPresetInfo source, target;
    source.SetPresetData(std::make_unique<sPresetData>(Data(1)));
    sPresetData three = Data(3);
    // Assigning one record over three must replace them; the count would be 4 if it added to them.
    three = *source.GetPresetDataVec()[0];
    EXPECT_EQ(three.GetNumPluginSpecific(), 1u);

    target = source;
    ASSERT_EQ(target.GetPresetDataVec().size(), 1u);
    // The copied data must name its new preset as the owner, not the source.
    EXPECT_EQ(target.GetPresetDataVec()[0]->owner, &target);
    // Changing the copy's record would show in the source if the two shared it.
    target.GetPresetDataVec()[0]->pluginSpecific[0]->tagId = 5;
    EXPECT_EQ(source.GetPresetDataVec()[0]->pluginSpecific[0]->tagId, 0);
}

TEST(PresetDocument, ReadsEveryPartAndWritesItBack) {
    auto presets = Read(R"(
        <PresetXMLTree version="1">
          <Preset Name="Rock &amp; Roll" GenericType="SVVL">
            <PresetHeader><PluginName> Plug </PluginName><ReadOnly>true</ReadOnly></PresetHeader>
            <PresetData Setup="SETUP_B">
              <Parameters Type="RealWorld"> 0.1 * <!-- gain --> -3e2 </Parameters>
              <PluginSpecific DataType="Text" TagID="7" TagName="Tag" Size="2">ab</PluginSpecific>
              <PluginSpecificXMLData><Own/></PluginSpecificXMLData>
            </PresetData>
          </Preset>
        </PresetXMLTree>)");
    // The first pass checks what was read, the second what was written from it and read again,
    // against the same expectations.
    for (const char* pass : {"read", "written and read again"}) {
        SCOPED_TRACE(pass);
        ASSERT_TRUE(presets && presets->size() == 1);
        const CPresetInfo& preset = presets->front();
        EXPECT_EQ(preset.GetPresetName(), "Rock & Roll");
        EXPECT_EQ(preset.GetGenericType(), TCFourCC("SVVL"));
        EXPECT_EQ(preset.GetPluginName(), "Plug");
        EXPECT_TRUE(preset.GetFlag(kPresetReadOnly));
        const sPresetData& data = *preset.GetPresetDataVec().at(0);
        EXPECT_EQ(data.setup, 1);
        // The three entries are 0.1, * and -3e2, with the comment between them skipped. The * sets
        // the keep mark of its place, and its value is left open.
        EXPECT_THAT(data.values, ElementsAre(0.1, testing::_, -300));
        EXPECT_THAT(data.keepMarks, ElementsAre(0, 1, 0));
        EXPECT_TRUE(data.pluginSpecificElement.HasChild("Own"));
        const sPluginSpecific& record = *data.pluginSpecific.at(0);
        EXPECT_EQ(std::tie(record.dataType, record.tagId, record.tagName, record.content),
                  std::make_tuple("Text", 7, "Tag", "ab"));
        // Size has no field of its own and so lands in the map, unlike DataType, TagID and
        // TagName.
        EXPECT_EQ(record.GetDescriptorMap(), (sPluginSpecific::Descriptors{{"Size", "2"}}));
        // Comes last, as it replaces the presets that the references above point into.
        presets = Read(tqXML::WriteXML(WritePresetTree(*presets)));
    }
}

TEST(PresetDocument, RefusesWhatItWouldMisread) {
    EXPECT_FALSE(Read("<Other/>"));
    // The pieces follow directly on "<PresetData", so they begin with an attribute or with the
    // closing bracket. They make well-formed XML, and the refusal is therefore about the content:
    // a word among numbers, nan, an unknown type and an unknown setup.
    for (const std::string data :
         {R"(><Parameters Type="RealWorld">1 x 2</Parameters>)", R"(><Parameters Type="RealWorld">nan</Parameters>)",
          R"(><Parameters Type="state">1</Parameters>)", R"( Setup="SETUP_C">)"}) {
        EXPECT_FALSE(Read("<PresetXMLTree><Preset><PresetData" + data + "</PresetData></Preset></PresetXMLTree>"))
            << data;
    }
}

}  // namespace
