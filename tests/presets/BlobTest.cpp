/*
 * Pins two binary forms of a preset set to the byte, checking writers and readers against
 * hand-written hex that BytesOf turns into bytes. The short form, headed SVVT, is a flat run of
 * records that each carry their modes; the sectioned form, headed BPAV, nests presets and their
 * items in sized sections. Other tests cut, pad or overfill the same sample to fix what a failed
 * read leaves behind and which values a writer refuses.
 */
#include <functional>

#include "presets/Blob.h"
#include "tests/presets/Samples.h"

namespace {

using namespace std::string_literals;

constexpr char kCorrupted[] = "File is corrupted";

// The empty chunk 30 gets no record in either form. The next one is stored under its position, 1,
// not its id 40, hence #1:3 after a read.
CVeltoAudioPresetSet SampleSet() {
    CVeltoAudioPreset rock = MakePreset(1, -1, 0x01020304, {{0x0504, 0.5}}, "Rock");
    rock.SetDescription("Loud");
    rock.SetFlags(0x8001);
    rock.SetPriority(7);
    rock.SetChunk(30, {});
    rock.SetChunk(40, {0xA, 0xB, 0xC});
    CVeltoAudioPresetSet set = MakeSet({rock});
    set.Header() = {"VA", 4, {9, 3, 2, 1}, 0x1234, {{6, "Out"}}};
    return set;
}

// Modes 1 and 255, id 0x0504 (1284) low byte first, a 32-bit kind of 0 and the double 0.5: 16
// bytes.
const std::string kShortParameter = " 01 ff 04 05  00 00 00 00  00 00 00 00 00 00 e0 3f ";
// Kind 3 is a chunk, with a 16-bit length before its bytes: 8 + 2 + 3 = 13 in all.
const std::string kShortChunk = " 01 ff 01 00  03 00 00 00  03 00  0a 0b 0c ";

// A section's size counts its type byte but not itself: 1 + 20 = 21, hex 15, for the first, which
// thus takes 25 bytes. With 11 and 8 for the next two, the presets section starts at body offset
// 44.
const std::string kFirstSections =
    " 15 00 00 00 01  04 00 00 00  09 03 02 01  34 12 00 00  00 00 00 00 00 00 00 00"
    " 07 00 00 00 02  01  06 03 'Out'"
    " 04 00 00 00 03  02 'VA' ";
// The record size 2b is 43: 22 bytes of fields and texts, 13 of parameter, 8 of chunk. The section
// size 30 is 48, adding the type byte, the preset count and the record size itself.
const std::string kPresetsSection =
    " 30 00 00 00 04  01 00"
    " 2b 00  01 ff  04 03 02 01  02 00  07 00  01 80  04 'Rock'  04 'Loud'"
    " 04 05 00 08 00  00 00 00 00 00 00 e0 3f"
    " 01 00 03 03 00  0a 0b 0c ";

// Bodies are shorter than 256 bytes.
Bytes WithHead(const std::string& magic, Bytes body) {
    const Bytes head = BytesOf(Format("'%s' %zx 00 00 00", magic.c_str(), body.size()));
    body.insert(body.begin(), head.begin(), head.end());
    return body;
}

TEST(ShortBlob, IsWrittenAndReadByteForByte) {
    const Bytes expected = BytesOf("'SVVT' 1d 00 00 00" + kShortParameter + kShortChunk);
    Bytes blob{1, 2, 3};
    ASSERT_TRUE(SampleSet().WriteShortBlob(blob));
    EXPECT_EQ(blob, expected);

    // The (0,0) preset must go, as true asks for replacement. The form stores no names, so the new
    // preset takes the file's.
    CVeltoAudioPresetSet set = MakeSet({MakePreset(0, 0, 0)});
    ASSERT_TRUE(set.ReadShortBlob(expected, "C:\\Jazz.bin", true));
    EXPECT_EQ(Describe(set), Texts{"Jazz(1,255) 1284=0.5 #1:3"});
    EXPECT_EQ(set.GetPreset(0)->Chunks()[0].bytes, (Bytes{0xA, 0xB, 0xC}));

    // Records of the same modes join that preset, unknown kinds have no body, and the length does not bound the walk.
    const Bytes more = BytesOf("'SVVT' 00 00 00 00  05 05 00 00 00 01 00 00" + kShortParameter);
    ASSERT_TRUE(set.ReadShortBlob(more, "", false));
    EXPECT_EQ(Describe(set), Texts{"Jazz(1,255) 1284=0.5 1284=0.5 #1:3"});
}

TEST(ShortBlob, ABadHeadLeavesTheDatabaseAlone) {
    // The length ff ff ff ff would wrap to 7 if the eight head bytes were added to it in 32 bits.
    for (const char* blob : {"", "'SVVT' 00 00 00", "'SVVT' 01 00 00 00", "'SVVT' ff ff ff ff", "'BPAV' 00 00 00 00"}) {
        CVeltoAudioPresetSet set = SampleSet();
        EXPECT_FALSE(set.ReadShortBlob(BytesOf(blob), "", true)) << blob;
        EXPECT_EQ(set.GetLastErrorText(), kCorrupted) << blob;
        EXPECT_EQ(set, SampleSet()) << blob;
    }
}

// Records take effect one by one: with 17 to 28 bytes the read fails, yet the whole parameter
// before the cut stays in the set. An empty body fails too, but for want of a preset.
TEST(ShortBlob, ACutRecordAddsNothing) {
    const Bytes body = BytesOf(kShortParameter + kShortChunk);
    for (size_t size = 0; size < body.size(); ++size) {
        SCOPED_TRACE(size);
        CVeltoAudioPresetSet set;
        EXPECT_EQ(set.ReadShortBlob(WithHead("SVVT", {body.begin(), body.begin() + size}), "", true), size == 16);
        EXPECT_EQ(set.GetLastErrorText(), size == 0 ? "No preset has been found" : size == 16 ? "" : kCorrupted);
        EXPECT_EQ(Describe(set), size < 16 ? Texts{} : Texts{"(1,255) 1284=0.5"});
    }

    // The bytes of a chunk that is cut short are not taken for records.
    CVeltoAudioPresetSet set;
    // The chunk declares 255 bytes and 16 follow. They form a valid parameter record, so resuming
    // the walk there would add a preset (1,255).
    EXPECT_FALSE(set.ReadShortBlob(WithHead("SVVT", BytesOf("0 0 0 0 3 0 0 0 ff 0" + kShortParameter)), "", true));
    EXPECT_EQ(set.GetPresetCount(), 0);
}

TEST(SectionedBlob, IsWrittenAndReadByteForByte) {
    const Bytes expected = BytesOf("'BPAV' 60 00 00 00" + kFirstSections + kPresetsSection);
    Bytes blob;
    ASSERT_TRUE(SampleSet().WriteSectionedBlob(blob));
    EXPECT_EQ(blob, expected);

    CVeltoAudioPresetSet set;
    ASSERT_TRUE(set.ReadSectionedBlob(expected, true));
    EXPECT_EQ(Describe(set), Texts{"Rock(1,-1) 1284=0.5 #1:3"});
    EXPECT_EQ(set.Header(), SampleSet().Header());
    const CVeltoAudioPreset& rock = *set.GetPreset(0);
    EXPECT_EQ(std::tuple(rock.GetSubTypeMask(), rock.GetFlags(), rock.GetPriority(), rock.GetDescription()),
              std::tuple(0x01020304u, 0x8001, 7, "Loud"));

    ASSERT_TRUE(set.ReadSectionedBlob(expected, false));
    EXPECT_EQ(set.GetPresetCount(), 2);
    EXPECT_EQ(set.Header().outputModes.size(), 2u);

    ASSERT_TRUE(CVeltoAudioPresetSet().WriteSectionedBlob(blob));
    // Head 8, first section 25, empty mode list 6, empty text 6, preset count 7. Unlike a short
    // blob, one without presets reads successfully.
    EXPECT_EQ(blob.size(), 52u);
    EXPECT_TRUE(set.ReadSectionedBlob(blob, true));
    EXPECT_EQ(set.GetPresetCount(), 0);
}

// The sectioned blob keeps a mode as a signed byte, and the short blob as an unsigned one.
TEST(Blobs, ModeBytesAreSignedOnlyInTheSectionedForm) {
    const struct {
        const char* bytes;
        int output, sound;
        const char* shortRead;
    } kCases[] = {
        {"ff 00", -1, 0, "(255,0)"},       {"00 ff", 0, -1, "(0,255)"}, {"7f 80", 127, -128, "(127,128)"},
        {"80 7f", -128, 127, "(128,127)"}, {"fe 01", -2, 1, "(254,1)"}, {"00 00", 0, 0, "(0,0)"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.bytes);
        const std::string presets =
            Format(" 13 00 00 00 04  01 00  0e 00  %s  00 00 00 00  00 00  00 00  00 00  00  00", c.bytes);
        const Bytes sectioned = WithHead("BPAV", BytesOf(kFirstSections + presets));
        CVeltoAudioPresetSet set;
        ASSERT_TRUE(set.ReadSectionedBlob(sectioned, true));
        EXPECT_EQ(Describe(set), Texts{Format("(%d,%d)", c.output, c.sound)});

        CVeltoAudioPresetSet written = MakeSet({MakePreset(c.output, c.sound, 0)});
        written.Header() = SampleSet().Header();
        Bytes blob;
        ASSERT_TRUE(written.WriteSectionedBlob(blob));
        EXPECT_EQ(blob, sectioned);

        // The short form knows a preset only through its records, so the modes need a parameter to
        // carry them.
        const Bytes shortBlob = WithHead("SVVT", BytesOf(c.bytes + " 04 05  00 00 00 00  00 00 00 00 00 00 e0 3f"s));
        ASSERT_TRUE(set.ReadShortBlob(shortBlob, "", true));
        EXPECT_EQ(Describe(set), Texts{std::string(c.shortRead) + " 1284=0.5"});
    }
}

TEST(SectionedBlob, UnknownSectionsUnknownItemsAndPaddingArePassedOver) {
    // The record size and the parameter's size are 0 here though 34 and 8 bytes follow, and the
    // preset still reads. Item 9 has the unknown kind 7, and its size of 2 leads the reader past
    // aa bb.
    const std::string presets =
        "27 00 00 00 04  01 00  00 00  00 00  00 00 00 00  02 00  00 00  00 00  00  00"
        " 09 00 07 02 00  aa bb"
        " 04 00 00 00 00  00 00 00 00 00 00 e0 3f";
    for (const char* padding : {"", "00 00 00 00 00 00 00", "ff ff ff ff ff", "00 00 00 00 01"}) {
        Bytes blob = WithHead("BPAV", BytesOf(kFirstSections + "05 00 00 00 09 01 02 03 04 " + presets));
        // Added after the head is made, the padding lies beyond the declared length and must not
        // be taken for sections.
        std::ranges::copy(BytesOf(padding), std::back_inserter(blob));
        CVeltoAudioPresetSet set;
        EXPECT_TRUE(set.ReadSectionedBlob(blob, true)) << padding;
        EXPECT_EQ(Describe(set), Texts{"(0,0) 4=0.5"}) << padding;
    }
}

TEST(SectionedBlob, ACutSectionIsCorruption) {
    const Bytes body = BytesOf(kFirstSections + kPresetsSection);
    const std::set<size_t> sectionStarts = {0, 25, 36, 44};
    for (size_t size = 0; size < body.size(); ++size) {
        SCOPED_TRACE(size);
        Bytes cut(body.begin(), body.begin() + size);
        // Starting with a preset shows that a replacing read empties the set even when it fails.
        CVeltoAudioPresetSet set = SampleSet();
        EXPECT_EQ(set.ReadSectionedBlob(WithHead("BPAV", cut), true), sectionStarts.contains(size));
        EXPECT_EQ(set.GetLastErrorText(), sectionStarts.contains(size) ? "" : kCorrupted);
        EXPECT_EQ(set.GetPresetCount(), 0);

        // The same when the section's size has been made to agree, and only its fields are missing.
        if (size < 49) continue;
        // Byte 44 is the low byte of the section's size, and what it counts begins at 48. A cut at
        // 49 leaves the type byte alone, so the size becomes 1.
        cut[44] = size - 48;
        EXPECT_FALSE(set.ReadSectionedBlob(WithHead("BPAV", cut), true));
        EXPECT_EQ(set.GetPresetCount(), 0);
    }

    CVeltoAudioPresetSet set = SampleSet();
    EXPECT_FALSE(set.ReadSectionedBlob(WithHead("SVVT", body), true));
    EXPECT_EQ(set.GetPresetCount(), 0);
}

TEST(BlobWriters, RefuseWhatDoesNotFitItsField) {
    using Set = CVeltoAudioPresetSet;
    const auto first = [](Set& set) { return set.GetPreset(0); };
    const auto grow = [](Set& set, int count) {
        while (set.GetPresetCount() < count) set.AddPresetCopy({});
    };
    // Names, output modes and the preset count are absent from the short form, so their limits
    // bind the sectioned writer alone. A chunk of 65535 bytes fits its own 16-bit size but pushes
    // the enclosing record's size over. The sectioned writer refuses 128 as a sound mode yet takes
    // 255 as an output mode.
    const struct {
        const char* what;
        std::function<void(Set&)> change;
        bool shortFits, sectionedFits;
    } cases[] = {
        {"largest id", [&](Set& s) { first(s)->SetParameter(65535, 1); }, true, true},
        {"id", [&](Set& s) { first(s)->SetParameter(65536, 1); }, false, false},
        {"mode 255", [&](Set& s) { first(s)->SetModes(255, 127); }, true, true},
        {"mode 128", [&](Set& s) { first(s)->SetModes(0, 128); }, true, false},
        {"mode 256", [&](Set& s) { first(s)->SetModes(256, 0); }, false, false},
        {"mode -2", [&](Set& s) { first(s)->SetModes(-2, 0); }, false, true},
        {"mode -129", [&](Set& s) { first(s)->SetModes(0, -129); }, false, false},
        {"record size", [&](Set& s) { first(s)->SetChunk(0, Bytes(65535)); }, true, false},
        {"chunk size", [&](Set& s) { first(s)->SetChunk(0, Bytes(65536)); }, false, false},
        {"longest name", [&](Set& s) { first(s)->SetName(std::string(255, 'a')); }, true, true},
        {"name", [&](Set& s) { first(s)->SetName(std::string(256, 'a')); }, true, false},
        {"output modes", [&](Set& s) { s.Header().outputModes.resize(256); }, true, false},
        {"most presets", [&](Set& s) { grow(s, 65535); }, true, true},
        {"presets", [&](Set& s) { grow(s, 65536); }, true, false},
    };
    for (const auto& [what, change, shortFits, sectionedFits] : cases) {
        Set set = SampleSet();
        change(set);
        Bytes blob;
        EXPECT_EQ(set.WriteShortBlob(blob), shortFits) << what;
        EXPECT_EQ(set.WriteSectionedBlob(blob), sectionedFits) << what;
    }
}

TEST(BlobCursor, StaysPutWhenAFieldDoesNotFit) {
    Bytes buffer = BytesOf("03 'ab'");
    BlobWriter writer(buffer);
    // These need 4, 8, 1 + 3 and 4 bytes where 3 remain. Each call runs only if the one before
    // returned false.
    EXPECT_FALSE(writer.PutU32(0) || writer.Put8Bytes(0) || writer.PutShortText("xyz") || writer.PutBytes(Bytes(4)));
    EXPECT_EQ(buffer, BytesOf("03 'ab'"));
    EXPECT_EQ(writer.Remaining(), 3u);

    BlobReader reader(buffer);
    std::string text;
    uint32_t number = 0;
    // The length byte says 3 but two bytes follow, so GetShortText must give that byte back, or 2
    // would remain.
    EXPECT_FALSE(reader.GetShortText(text) || reader.GetU32(number));
    EXPECT_EQ(reader.Remaining(), 3u);
}

}  // namespace
