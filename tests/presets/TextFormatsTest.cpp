/*
 * Feeds INF and registry script text to the preset readers and compares the outcome with the
 * one-line form that Describe gives. INF text has two readers, one for whole blobs and one for
 * single values gathered by name, and both replace what the set held; the registry reader fills a
 * list of databases instead. Many cases are slightly damaged input that fixes what is kept, what
 * is dropped and whether the reader reports success. ReadPresetText comes last, accepting more
 * than one form and adding to a list.
 */
#include "presets/PresetText.h"
#include "tests/presets/Samples.h"

namespace {

using namespace std::string_literals;

// 0.5 and 2 as the eight bytes of a double, lowest byte first, one with two digits for each byte
// and the other with as few as one.
const std::string kHalf = "00,00,00,00,00,00,e0,3f";
const std::string kTwo = "0,0,0,0,0,0,0,40";

// The section number is read as hexadecimal and appears in lower case in the name; a section
// without one gives 0.
TEST(Inf, BlobLinesBecomePresetsNamedAfterTheirSection) {
    const std::string prefix = "HKR,EffectSettings,SVTRESK20,1,";
    const auto line = [&](int id) { return prefix + ShortBlobText(id); };
    // Commas and blanks both part the bytes, 0x is allowed, and 156 counts as 56, its low byte. A
    // surplus 01 on the blob's own line ends the reading with false, though the preset before it
    // stays, while bytes on the line after a backslash are not added to the blob. A zero character
    // ends the text.
    const struct {
        std::string text;
        bool result;
        Texts presets;
    } cases[] = {
        {"[CusEffectSettings1F.AddReg]\r\n" + line(1) + "\r\n" + line(2) + "\n[CusEffectSettings20.AddReg]\n" +
             line(3) + "\n[Other]\n" + line(4),
         true,
         {"SlvInf:1f(1,2) 1=0.5", "SlvInf:1f(1,2) 2=0.5", "SlvInf:20(1,2) 3=0.5", "SlvInf:0(1,2) 4=0.5"}},
        {"[CusEffectSettingsDefault.AddReg]\n" + line(1), true, {"SlvInf:0(1,2) 1=0.5"}},
        {prefix + "0x53, 0X56 156,54," + ShortBlobText(1).substr(12), true, {"SlvInf:0(1,2) 1=0.5"}},
        {line(1) + ",\\\r\n01,02", true, {"SlvInf:0(1,2) 1=0.5"}},
        {line(1) + " \r\nAddReg=Next", true, {"SlvInf:0(1,2) 1=0.5"}},
        {line(1) + ",01\n" + line(2), false, {"SlvInf:0(1,2) 1=0.5"}},
        {prefix, false, {}},
        {"\0"s + line(1), false, {}},
    };
    for (const auto& [text, result, presets] : cases) {
        // No case expects this preset, so it shows that the old content goes even when the result
        // is false.
        CVeltoAudioPresetSet set = MakeSet({MakePreset(0, 0, 0)});
        EXPECT_EQ(set.ReadCodecInfBlobs(text), result) << text;
        EXPECT_EQ(Describe(set), presets) << text;
    }
}

TEST(Inf, ValueLinesAreGatheredByNameAndBadOnesPassedOver) {
    const std::string prefix = "HKLM,SOFTWARE\\Harvenet\\VELTO\\";
    const std::string longest(31, 'n');
    std::string bad;
    // Each line breaks one rule: negative id, id that would wrap to 1, empty name, name of 32
    // characters, third field without 0x, seven bytes instead of eight. After the last one the
    // next line begins with Add, itself a hexadecimal number, which must not be taken for the
    // eighth byte.
    for (const std::string& line : {"A,-1,0x1," + kHalf, "A,4294967297,0x1," + kHalf, ",1,0x1," + kHalf,
                                    longest + "n,1,0x1," + kHalf, "A,1,1," + kHalf, "A,1,0x1,0,0,0,0,0,0,0,\r\nAdd"s}) {
        bad += prefix + line + "\r\n";
    }
    CVeltoAudioPresetSet set = MakeSet({MakePreset(0, 0, 0)});
    EXPECT_FALSE(set.ReadCodecInfValues(bad));
    EXPECT_EQ(set.GetPresetCount(), 0);

    // Bad lines in the middle neither fail the read nor end it. The lines named My Rock join one
    // preset, where the later value 2 for id 7 replaces 0.5 but keeps its place before id 3.
    EXPECT_TRUE(set.ReadCodecInfValues(prefix + "My Rock,7,0x00000001," + kHalf + "\r\n" + bad +  //
                                       prefix + longest + ", 1,0x1," + kHalf + "\r\n" +           //
                                       prefix + "My Rock,3,0x1," + kHalf + "\r\n" +               //
                                       prefix + "My Rock,7,0x1," + kTwo));
    EXPECT_EQ(Describe(set), (Texts{"My Rock(-1,-1) 7=2 3=0.5", longest + "(-1,-1) 1=0.5"}));
}

// Ids are read as %d and bytes as %x read them: blanks, then at most one sign, which %x takes modulo 2^32.
TEST(Inf, SignedNumbersAreReadAsScanfReadsThem) {
    const std::string prefix = "HKLM,SOFTWARE\\Harvenet\\VELTO\\A,";
    const std::string one = "0,0,0,0,0,0,f0,3f";
    // Ids reach 2147483647; -0 is 0, other negative ids are refused, and -0x3 fails because %d
    // stops at the x. Bytes keep their low eight bits: -41 is bf, which turns 1 into -1, and -c1
    // is 3f, which gives 1. Unlike in blob lines, a blank may not stand between a byte and its
    // comma.
    const struct {
        std::string fields;
        Texts presets;
    } cases[] = {
        {"+3,0x1," + one, {"A(-1,-1) 3=1"}},
        {"-0,0x1," + one, {"A(-1,-1) 0=1"}},
        {" \t+3,0x1," + one, {"A(-1,-1) 3=1"}},
        {"0003,0x1," + one, {"A(-1,-1) 3=1"}},
        {"2147483647,0x1," + one, {"A(-1,-1) 2147483647=1"}},
        {"-3,0x1," + one, {}},
        {"+-3,0x1," + one, {}},
        {"-+3,0x1," + one, {}},
        {"- 3,0x1," + one, {}},
        {"+ 3,0x1," + one, {}},
        {"2147483648,0x1," + one, {}},
        {"-2147483648,0x1," + one, {}},
        {"99999999999,0x1," + one, {}},
        {"-0x3,0x1," + one, {}},
        {"1,0x-1," + one, {"A(-1,-1) 1=1"}},
        {"1,0x+ffffffffff," + one, {"A(-1,-1) 1=1"}},
        {"1,0x1,0,0,0,0,0,0,f0,bf", {"A(-1,-1) 1=-1"}},
        {"1,0x1,0,0,0,0,0,0,f0,-41", {"A(-1,-1) 1=-1"}},
        {"1,0x1,0,0,0,0,0,0,f0,-0xc1", {"A(-1,-1) 1=1"}},
        {"1,0x1,0,0,0,0,0,0,-0X10, +3f", {"A(-1,-1) 1=1"}},
        {"1,0x1,0,0,0,0,0,0,f0,+0x3F", {"A(-1,-1) 1=1"}},
        {"1,0x1,0,0,0,0,0,0,f0,-fffffffffc1", {"A(-1,-1) 1=1"}},
        {"1,0x1,0,0,0,0,0,0,f0,- 3f", {}},
        {"1,0x1,0,0,0,0,0,0,f0,+-3f", {}},
        {"1,0x1,0,0,0,0,0,0,f0,-", {}},
        {"1,0x1,0,0,0,0,0,0,f0 ,3f", {}},
    };
    for (const auto& [fields, presets] : cases) {
        CVeltoAudioPresetSet set;
        EXPECT_EQ(set.ReadCodecInfValues(prefix + fields), !presets.empty()) << fields;
        EXPECT_EQ(Describe(set), presets) << fields;
    }

    const std::string blob = "HKR,EffectSettings,SVTRESK20,1," + ShortBlobText(1);
    CVeltoAudioPresetSet set;
    // Section numbers follow the %x rule too: -1 wraps to ffffffff, while +-1 has two signs, is no
    // number and leaves 0.
    EXPECT_TRUE(set.ReadCodecInfBlobs("[CusEffectSettings-1.AddReg]\n" + blob + "\n[CusEffectSettings +1f.AddReg]\n" +
                                      blob + "\n[CusEffectSettings+-1.AddReg]\n" + blob));
    EXPECT_EQ(Describe(set), (Texts{"SlvInf:ffffffff(1,2) 1=0.5", "SlvInf:1f(1,2) 1=0.5", "SlvInf:0(1,2) 1=0.5"}));
}

TEST(RegistryScript, SignedIdsAndBytesAreReadAsScanfReadsThem) {
    // Ids are unsigned here, so Param-3 wraps to 4294967293 where the INF reader refuses -3, and
    // the closing quote must follow the last digit directly.
    const struct {
        std::string line;
        Texts presets;
    } cases[] = {
        {"\"Param+3\"=hex:0,0,0,0,0,0,f0,3f", {"K(-1,-1) 3=1"}},
        {"\"Param-0\"=hex:0,0,0,0,0,0,f0,3f", {"K(-1,-1) 0=1"}},
        {"\"Param 7\"=hex:0,0,0,0,0,0,f0,3f", {"K(-1,-1) 7=1"}},
        {"\"Param-3\"=hex:0,0,0,0,0,0,f0,3f", {"K(-1,-1) 4294967293=1"}},
        {"\"Param4294967295\"=hex:0,0,0,0,0,0,f0,3f", {"K(-1,-1) 4294967295=1"}},
        {"\"Param1\"=hex:0,0,0,0,0,0,f0,-41", {"K(-1,-1) 1=-1"}},
        {"\"Param1\"=hex:0,0,0,0,0,0,-0x10,+3f", {"K(-1,-1) 1=1"}},
        {"\"Param+-3\"=hex:0,0,0,0,0,0,f0,3f", {}},
        {"\"Param- 3\"=hex:0,0,0,0,0,0,f0,3f", {}},
        {"\"Param3 \"=hex:0,0,0,0,0,0,f0,3f", {}},
        {"\"Param4294967296\"=hex:0,0,0,0,0,0,f0,3f", {}},
        {"\"Param1\"=hex:0,0,0,0,0,0,f0,- 3f", {}},
    };
    for (const auto& [line, presets] : cases) {
        PresetSetList sets;
        EXPECT_EQ(CVeltoAudioPresetSet::ReadRegText("[K]\r\n" + line + "\r\n", sets), !presets.empty()) << line;
        Texts expected;
        for (const std::string& preset : presets) expected.push_back("Parameter - Presets: " + preset);
        EXPECT_EQ(Describe(sets), expected) << line;
    }
}

// A blob's database is named after the product in the key path and the value name. The ParamN
// values share one database with a preset for each key, placed after the blobs even when written
// before them.
TEST(RegistryScript, GivesADatabaseForEachBlobAndOneForTheParameters) {
    const auto key = [](const std::string& product) {
        return "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Tresk Audio\\" + product + "\\Presets\\Default]\r\n";
    };
    const auto blob = [](const std::string& suffix, int id) {
        return "\"DefaultPreset" + suffix + "\"=hex:" + ShortBlobText(id) + "\r\n";
    };
    // As the registry editor writes a value: wrapped, with a backslash at the end of each line but the last.
    const auto exported = [&](const std::string& product, const std::string& suffix, int id) {
        const std::string data = ShortBlobText(id);
        // A byte takes three characters with its comma, so the cut at 36 falls cleanly after the
        // twelfth byte.
        return "REGEDIT4\r\n\r\n" + key(product) + "\"DefaultPreset" + suffix + "\"=hex:" + data.substr(0, 36) +
               "\\\r\n  " + data.substr(36) + "\r\n\r\n";
    };
    const std::string a = "VA - DefaultPresetA: (1,2) 1=0.5";
    const std::string b = "VA - DefaultPresetB: (1,2) 2=0.5";
    // In the first case Param9 precedes any key and takes the fixed name, ids come out ascending
    // although Param2 is written before Param1, and Param3 is left out for having two bytes. A
    // damaged blob is dropped whole but reading goes on, so B survives a bad token or broken
    // continuation in A.
    const struct {
        const char* what;
        std::string text;
        Texts presets;
    } cases[] = {
        {"parameters",
         "REGEDIT4\r\n\"Param9\"=hex:" + kTwo + "\n [ K\\1]\r\n\"Param2\"=hex:" + kHalf + "\r\n\"Param1\"=hex:" + kTwo +
             "\r\n\"Param3\"=hex:00,00\r\n[K\\2]\r\n\"Param1\"=hex:" + kHalf,
         {"Parameter - Presets: Parameter - Presets(-1,-1) 9=2", "Parameter - Presets: K\\1(-1,-1) 1=2 2=0.5",
          "Parameter - Presets: K\\2(-1,-1) 1=0.5"}},
        {"continuation lines",
         key("VA") + "\"DefaultPreset\"=hex:53,56,56,54,\\\r\n  10,00,00,00,\\\r\n  " + ShortBlobText(1).substr(24) +
             "\r\n\r\n; a comment\r\n",
         {"VA - DefaultPreset: (1,2) 1=0.5"}},
        {"neighbours", key("VA") + blob("A", 1) + blob("B", 2), {a, b}},
        {"next key",
         key("VA") + blob("A", 1) + "\r\n" + key("VV") + blob("", 2),
         {a, "VV - DefaultPreset: (1,2) 2=0.5"}},
        {"other values between",
         key("VA") + blob("A", 1) + "\"Other\"=hex:01,\\\r\n 02\r\n" + blob("B", 2) + "@=\"x\"\r\n",
         {a, b}},
        {"parameters come last",
         "\"Param1\"=hex:" + kTwo + "\n[Elsewhere]\n" + blob("A", 1),
         {": (1,2) 1=0.5", "Parameter - Presets: Parameter - Presets(-1,-1) 1=2"}},
        {"exports joined", exported("VA", "A", 1) + exported("VV", "", 2), {a, "VV - DefaultPreset: (1,2) 2=0.5"}},
        {"note after the data", exported("VA", "A", 1) + "End of export\r\n", {a}},
        {"note on the next line", key("VA") + blob("A", 1) + "End of export", {a}},
        {"broken continuation",
         key("VA") + "\"DefaultPresetA\"=hex:" + ShortBlobText(1).substr(0, 36) + "\\\r\nEnd of export\r\n  " +
             ShortBlobText(1).substr(36) + "\r\n" + blob("B", 2),
         {b}},
        {"bad token", key("VA") + blob("A", 1).replace(80, 2, "zz") + blob("B", 2), {b}},
        {"half a bad token", key("VA") + blob("A", 1).replace(80, 2, "0z") + blob("B", 2), {b}},
        {"not binary", key("VA") + "\"DefaultPresetA\"=bin:" + ShortBlobText(1), {}},
        {"no preset in the blob", key("VA") + "\"DefaultPreset\"=hex:42,50,41,56,00,00,00,00", {}},
        {"behind a zero", "\0\n"s + blob("A", 1), {}},
    };
    for (const auto& [what, text, presets] : cases) {
        PresetSetList sets;
        EXPECT_EQ(CVeltoAudioPresetSet::ReadRegText(text, sets), !presets.empty()) << what;
        EXPECT_EQ(Describe(sets), presets) << what;
    }
}

// One list passes through the three calls. The failing ones must leave the first database in
// place, unlike the INF readers above, which clear their set even when they fail.
TEST(PresetText, FallsBackOnTheOtherFormsAndOnlyAppends) {
    PresetSetList sets;
    EXPECT_TRUE(ReadPresetText(AsBytes("HKR,EffectSettings,SVTRESK20,1," + ShortBlobText(1)), "", sets));
    EXPECT_FALSE(ReadPresetText(AsBytes("[Key]\r\nnothing here"), "", sets));
    EXPECT_FALSE(ReadPresetText({}, "", sets));
    EXPECT_EQ(sets.size(), 1u);
    EXPECT_EQ(Describe(sets), Texts{": SlvInf:0(1,2) 1=0.5"});
}

}  // namespace
