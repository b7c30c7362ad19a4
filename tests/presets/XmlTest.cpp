/*
 * Checks how preset XML becomes presets: how elements are found, how values are matched to effect
 * ids by position, and what remains after a failure. PresetElement builds the markup, and the
 * fixture holds the COM apartment that reading needs. Malformed text leaves the set unchanged, but
 * an incomplete preset element ends the reading with the presets before it already in place.
 */
#include <fstream>

#include "presets/ParamMap.h"
#include "support/Com.h"
#include "tests/presets/Samples.h"
#include "tests/support/TempFolder.h"

namespace {

using testing::StartsWith;

constexpr char kParseError[] = "Failed to parse XML file";

// Only the first RealWorld list may count; 9 9 and 8 8 must never turn up in a result. The name
// goes in as it is, so a caller has to escape an ampersand.
std::string PresetElement(const std::string& name, const std::string& type, const std::string& values) {
    return "<Preset Name='" + name + "' GenericType='" + type +
           "'><PresetHeader><PluginName>Panel</PluginName></PresetHeader><PresetData>"
           "<Parameters Type='State'>9 9</Parameters><Parameters Type='RealWorld'>" +
           values + "</Parameters><Parameters Type='RealWorld'>8 8</Parameters></PresetData></Preset>";
}

// The effect ids of the first four positions of an audio list: the first band's on switch, type, gain and frequency.
constexpr uint32_t kAudioIds[] = {44, 40, 42, 41};

class Xml : public testing::Test {
protected:
    Parameters ReadValues(const std::string& type, const std::string& values) {
        EXPECT_TRUE(m_set.ReadPresetXml("<Root>" + PresetElement("P", type, values) + "</Root>", ""));
        // Without exactly one preset this returns a pair that no case expects, so the comparison
        // fails.
        return m_set.GetPresetCount() == 1 ? ParametersOf(*m_set.GetPreset(0)) : Parameters{{0, -1}};
    }

    // Declared before the set, so it is destroyed after it.
    ComApartment m_apartment;
    CVeltoAudioPresetSet m_set = MakeSet({MakePreset(0, 0, 0, {}, "Old")});
};

TEST_F(Xml, EveryPresetElementBecomesAPreset) {
    // An asterisk skips its position, so the 1 is third and lands on id 42. The byte E9 before a
    // blank is not valid UTF-8, yet the name keeps it despite the declaration. Nothing behind the
    // zero character is read.
    const std::string text = "<?xml version='1.0' encoding='UTF-8'?><Root><Group>" +
                             PresetElement("Caf\xE9 &amp; Bar", "VTAD", "* * 1") + "</Group>" +
                             PresetElement("Other", "SVVL", "1 2") + "</Root>" + '\0' + "<";
    ASSERT_TRUE(m_set.ReadPresetXml(text, "a.xml")) << m_set.GetLastErrorText();
    EXPECT_EQ(Describe(m_set), (Texts{"Caf\xE9 & Bar(-1,-1) 42=1", "Other(-1,-1)"}));
    EXPECT_EQ(m_set.GetPreset(0)->GetPluginName(), "Panel");
    EXPECT_EQ(m_set.GetPreset(0)->GetSource(), "a.xml");

    EXPECT_TRUE(m_set.ParseAnyPresetData(AsBytes("<Root/>"), ""));
    EXPECT_EQ(m_set.GetPresetCount(), 0);
}

TEST_F(Xml, ATokenIsWorthTheDecimalNumberAtItsStart) {
    // Reading stops at the first character that does not fit, and a token without a number is 0,
    // even a double asterisk. A tab inside a token does not split it.
    const std::pair<const char*, double> cases[] = {
        {"-1.5e1dB", -15}, {"+.25", 0.25}, {"2e", 2},  {"3\t4", 3}, {"1,5", 1},
        {"0x10", 0},       {"inf", 0},     {"nan", 0}, {"**", 0},   {"+-1", 0},
    };
    for (const auto& [token, value] : cases) {
        EXPECT_EQ(ReadValues("VTAD", std::string("*  \r\n") + token), (Parameters{{kAudioIds[1], value}})) << token;
    }
}

TEST_F(Xml, IndentingWithTabsChangesNoValue) {
    EXPECT_EQ(ReadValues("VTAD", "\n\t\t1\n\t\t* 2\n\t\t3\n\t"),
              (Parameters{{kAudioIds[0], 1}, {kAudioIds[2], 2}, {kAudioIds[3], 3}}));
}

TEST_F(Xml, OnlyAudioListsOf68To117ValuesLosePosition67) {
    const struct {
        const char* type;
        int count;
        bool drops;
    } cases[] = {
        {"VTAD", 67, false}, {"VTAD", 68, true}, {"VTAD", 117, true}, {"VTAD", 118, false}, {"VVAP", 80, false}};
    for (const auto& [type, count, drops] : cases) {
        CParamMap& map = type == std::string("VTAD") ? AudioParamMap : VoiceParamMap;
        std::string values;
        Parameters expected;
        for (int i = 0; i < count; ++i) {
            values += Format("%d ", i);
            // Each value equals its position, so a shift shows: in a list of 117, value 72 lands
            // on index 71, effect id 0. Positions 67 and 68 both look up index 67, hence the check
            // that leaves out 67.
            const ParamMapRow* row = map.FindByPluginIndex(drops && i > 67 ? i - 1 : i);
            if (row && !(drops && i == 67)) expected.emplace_back(row->paramId, i);
        }
        EXPECT_EQ(ReadValues(type, values), expected) << type << count;
    }
}

TEST_F(Xml, AnIncompletePresetEndsTheReading) {
    for (const std::string needed : {" Name", " GenericType", "PluginName", "RealWorld"}) {
        std::string incomplete = PresetElement("Second", "VTAD", "1");
        // Changes a letter in every occurrence, in opening and closing tags alike, so the text
        // stays well formed and just the needed name is gone.
        for (size_t at; (at = incomplete.find(needed)) != incomplete.npos;) incomplete[at + 1] = 'x';
        EXPECT_FALSE(m_set.ReadPresetXml("<Root>" + PresetElement("First", "", "") + incomplete + "</Root>", ""));
        EXPECT_EQ(m_set.GetLastErrorText(), kParseError) << needed;
        EXPECT_EQ(Describe(m_set), Texts{"First(-1,-1)"}) << needed;
    }
}

TEST_F(Xml, MalformedTextsAndDtdsLeaveThePresetsAlone) {
    const TempFolder folder;
    std::ofstream(folder / "secret.txt") << "1";
    const std::string body = "<Root>" + PresetElement("P", "VTAD", "&e;") + "</Root>";
    // The two texts with a DTD are well formed and their entity stands for 1, but they are refused
    // all the same.
    const std::string texts[] = {
        "",
        "SVVT",
        "<Root><Preset></Root>",
        "<!DOCTYPE Root [<!ENTITY e '1'>]>" + body,
        "<!DOCTYPE Root [<!ENTITY e SYSTEM 'file:///" + (folder / "secret.txt").generic_string() + "'>]>" + body,
    };
    for (const std::string& text : texts) {
        EXPECT_FALSE(m_set.ReadPresetXml(text, "")) << text;
        EXPECT_THAT(m_set.GetLastErrorText(), StartsWith(kParseError));
        EXPECT_EQ(Describe(m_set), Texts{"Old(0,0)"}) << text;
    }
}

// Uses no fixture, since that would open an apartment. This failure leaves the error text empty.
TEST(XmlOutsideAnApartment, FailsWithoutATrace) {
    CVeltoAudioPresetSet set = MakeSet({MakePreset(0, 0, 0)});
    EXPECT_FALSE(set.ReadPresetXml("<Root/>", ""));
    EXPECT_EQ(set.GetPresetCount(), 1);
    EXPECT_EQ(set.GetLastErrorText(), "");
}

}  // namespace
