// The two setups, and the chunks and buffers in which a host stores them.

#include <cstring>

#include "framework/core/StateBlock.h"
#include "tests/framework/core/SampleAlgorithm.h"

namespace {

using namespace sample;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

std::string ChunkOf(cALGORITHM& algorithm) {
    std::string chunk;
    EXPECT_EQ(algorithm.GetChunk(0, chunk, false), kNoError);
    return chunk;
}

// The size that the algorithm gives must be what it writes: four words of envelope, the third of them the body's
// length.
std::string BufferOf(cALGORITHM& algorithm, TCFourCC type) {
    // The buffer gets four bytes more than announced. If the algorithm wrote past its own size,
    // the marks at the end would change.
    const size_t size = algorithm.GetSetupBufferSize();
    std::string buffer(size + 4, 'x');
    EXPECT_EQ(algorithm.SaveSetupToBuffer(buffer.data(), type), kNoError);
    EXPECT_EQ(buffer.substr(size), "xxxx");
    uint32_t bodySize = 0;
    // Copied byte by byte because the text gives no guarantee of alignment. The envelope takes 16
    // bytes, so that and the body must add up to the announced size.
    std::memcpy(&bodySize, buffer.data() + 8, sizeof bodySize);
    EXPECT_EQ(16 + bodySize, size);
    buffer.resize(size);
    return buffer;
}

class Setups : public sample::Test<> {
protected:
    Setups() {
        // SetUp finishes just the fixture's own algorithm, so this second one has to be finished
        // here.
        other.FinishCreate();
        // The sum is not exactly 0.3 and lies between two steps of the gain, so a format that
        // rounded to steps or to short decimals would not restore it.
        other.UpdateParamRealWorld(kGain, 0.1 + 0.2);
        other.SetSetupName("first", kSetupCurrent);
        other.ChangeActiveSetup(kSetupB);
        other.UpdateParamRealWorld(kFrequency, 1234.5678);
        other.SetSetupName("gr\xC3\xBCn 2", kSetupCurrent);
        // None of these is a savable preset value. They are set here to show which of them a chunk
        // carries nevertheless.
        for (const uint32_t param : {kAction, kLogo, kSignal, kLeft}) other.UpdateParamState(param, 1);
    }

    long LoadChunk(const std::string& chunk) { return algorithm.SetChunk(0, chunk.data(), chunk.size()); }
    long LoadBuffer(const std::string& buffer, TCFourCC type = {}) {
        return algorithm.LoadSetupFromBuffer(reinterpret_cast<const long*>(buffer.data()), type, buffer.size());
    }

    // An instance in which both setups have been edited, and B is active.
    Algorithm other{&resources};
};

TEST_F(Setups, ASwitchHooksOnlyTheSavableDifferencesAndTakesTheRestAlong) {
    algorithm.UpdateParamState(kGain, 100);
    algorithm.UpdateParamState(kAction, 1);
    algorithm.GetParam(kFrequency).UpdateDisabledMode(true, kSetupA);
    algorithm.TakeLog();
    algorithm.ConnectHost();
    // The active setup, the placeholder for it and a number that names no setup all report that
    // nothing was switched.
    EXPECT_FALSE(algorithm.ChangeActiveSetup(kSetupA));
    EXPECT_FALSE(algorithm.ChangeActiveSetup(kSetupCurrent));
    EXPECT_FALSE(algorithm.ChangeActiveSetup(static_cast<EPluginSetup>(2)));

    EXPECT_TRUE(algorithm.ChangeActiveSetup(kSetupB));
    // Setup B still has the initial gain of 0, which is state 90. The host hears states, while the
    // hook sees real values.
    EXPECT_THAT(algorithm.TakeLog(), ElementsAre("touch 0", "hook 0=0", "value 0=90", "release 0"));
    // The action belongs to both setups, so it causes no hook, and the disabled mode follows from
    // A to B.
    EXPECT_EQ(algorithm.GetParamState(kAction), 1);
    EXPECT_TRUE(algorithm.GetParam(kFrequency).GetDisabledMode(kSetupB));

    EXPECT_EQ(algorithm.ToggleActiveSetup(kSetupCurrent), kSetupA);
    // Back in A, the gain is again that of state 100, so the switch had kept it.
    EXPECT_EQ(algorithm.ValueText(kGain), "1.0");
}

TEST_F(Setups, AHookThatRereadsEveryParameterLosesNoValue) {
    // Stands for the effect: the hook writes one value to it and then reads all of them back.
    std::vector<SParamValue> effect = algorithm.CaptureValues();
    // If a switch wrote a value, ran its hook and only then wrote the next, this hook would
    // overwrite the values still to come with the old ones. The new values must therefore be in
    // place, or be held apart, before the first hook runs.
    algorithm.onParamChanged = [&](uint32_t changed) {
        effect.at(changed).realWorld = algorithm.GetParamRealWorld(changed);
        for (const auto& [param, value] : effect) {
            algorithm.GetParam(param).SetRealWorldAndUpdate(value, algorithm.GetActiveSetup());
        }
    };
    const std::vector<SParamValue> first = effect, second = {{kGain, 3}, {kFrequency, 50}, {kRange, -40}};
    // Setup B is not active, so its values change without a hook and the effect does not hear of
    // them yet.
    algorithm.ApplyValues(second, kSetupB);
    EXPECT_THAT(algorithm.log, IsEmpty());

    algorithm.ChangeActiveSetup(kSetupB);
    EXPECT_EQ(effect, second);
    EXPECT_EQ(algorithm.CaptureValues(kSetupA), first);
    algorithm.CopySetup(kSetupA, kSetupCurrent);
    EXPECT_EQ(effect, first);
    ASSERT_EQ(LoadBuffer(BufferOf(other, "setA")), kNoError);
    EXPECT_EQ(effect, other.CaptureValues(kSetupA));
    algorithm.ChangeActiveSetup(kSetupA);
    ASSERT_EQ(LoadChunk(ChunkOf(other)), kNoError);
    EXPECT_EQ(effect, other.CaptureValues(kSetupB));
    // Equal chunks cover what the comparison of the values leaves out: the names, the active setup
    // and the shared parameters.
    EXPECT_EQ(ChunkOf(algorithm), ChunkOf(other));
}

TEST_F(Setups, AChunkRestoresExactlyAndFiresNoAction) {
    // Moves the range to -30, so that the load has a second difference to undo.
    algorithm.UpdateParamState(kRange, 10);
    algorithm.TakeLog();
    ASSERT_EQ(LoadChunk(ChunkOf(other)), kNoError);
    // The chunk makes B active, whose gain equals the current 0 and so gets no hook. The action
    // changes to 1 without one, as running it on a load would trigger it again.
    EXPECT_THAT(algorithm.TakeLog(), ElementsAre("hook 1=1234.5678", "hook 2=0"));
    EXPECT_EQ(algorithm.GetActiveSetup(), kSetupB);
    for (const EPluginSetup setup : {kSetupA, kSetupB}) {
        EXPECT_EQ(algorithm.CaptureValues(setup), other.CaptureValues(setup));
        EXPECT_EQ(algorithm.GetSetupName(setup), other.GetSetupName(setup));
    }
    EXPECT_EQ(algorithm.ValueText(kAction), "1");
    EXPECT_EQ(algorithm.GetParamState(kLogo), 1);
    // The signal and the meter are marked as not savable, so the 1 that the other instance holds
    // does not arrive.
    EXPECT_EQ(algorithm.GetParamState(kSignal), 0);
    EXPECT_EQ(algorithm.GetParamState(kLeft), 0);

    // A second load of the same chunk finds no differences and must stay silent.
    ASSERT_EQ(LoadChunk(ChunkOf(other)), kNoError);
    EXPECT_THAT(algorithm.log, IsEmpty());
}

TEST_F(Setups, ABufferGoesToTheSetupThatItsTypeNames) {
    // The type passed to the load decides, not the one in the buffer: the values of A go to B,
    // which is inactive, so no hook runs. The bytes after the announced length are ignored.
    ASSERT_EQ(LoadBuffer(BufferOf(other, "setA") + "padding", "setB"), kNoError);
    EXPECT_THAT(algorithm.log, IsEmpty());
    EXPECT_EQ(algorithm.CaptureValues(kSetupB), other.CaptureValues(kSetupA));

    // A type that names neither setup stands for the active one. The other instance saves its B,
    // and it is loaded into A here.
    ASSERT_EQ(LoadBuffer(BufferOf(other, "else"), "else"), kNoError);
    EXPECT_THAT(algorithm.log, ElementsAre("hook 1=1234.5678"));
    EXPECT_EQ(algorithm.GetActiveSetup(), kSetupA);
}

TEST_F(Setups, WhatIsDamagedOrForeignIsRefusedAndChangesNothing) {
    const std::string before = ChunkOf(algorithm), chunk = ChunkOf(other), buffer = BufferOf(other, {});
    const auto expectRefused = [this](const std::string& bytes) {
        EXPECT_EQ(LoadChunk(bytes), kErrBadData);
        EXPECT_EQ(LoadBuffer(bytes), kErrBadData);
    };
    for (const std::string& whole : {chunk, buffer}) {
        // Cuts the data at each length short of the whole, and flips one bit in each byte. The
        // remainder is taken before the shift, so byte 10 has bit 2 flipped.
        for (size_t at = 0; at < whole.size(); ++at) {
            expectRefused(whole.substr(0, at));
            std::string flipped = whole;
            flipped[at] ^= 1 << at % 8;
            expectRefused(flipped);
        }
    }
    // A chunk and a buffer have the same kind of envelope, but one must not pass for the other.
    EXPECT_EQ(LoadChunk(buffer), kErrBadData);
    EXPECT_EQ(LoadBuffer(chunk), kErrBadData);

    Resources otherType;
    otherType.Set("XALG", 1001, "<cALGORITHMs><cALGORITHM><AlgType>'ELSE'</AlgType></cALGORITHM></cALGORITHMs>");
    Resources otherList("<Parameter_List><Parameter Name='only'/></Parameter_List>");
    // The first instance differs in its type and the second in its parameters, and either is
    // enough for a refusal.
    for (Resources* foreignResources : {&otherType, &otherList}) {
        Algorithm foreign(foreignResources);
        foreign.FinishCreate();
        expectRefused(ChunkOf(foreign));
        expectRefused(BufferOf(foreign, {}));
    }

    // Well sealed, but with an active setup that does not exist, a name longer than the chunk, or a NaN at the end.
    // The names' lengths add up to whole words, so the body can be copied word by word.
    std::vector<uint32_t> body((chunk.size() - 16) / 4);
    chunk.copy(reinterpret_cast<char*>(body.data()), body.size() * 4, 16);
    // Replaces one word of the body by all ones and seals the result anew, so the load cannot
    // reject it by the envelope and has to check the content.
    const auto forge = [&](size_t spoiled) {
        CStateBlockWriter writer;
        for (size_t at = 0; at < body.size(); ++at) writer.PutWord(at == spoiled ? ~0u : body[at]);
        return writer.Finish("TQC1", "SVVL");
    };
    // An index past the end spoils nothing, so this proves that the forged chunks differ from a
    // real one in the spoiled word alone.
    ASSERT_EQ(forge(body.size()), chunk);
    // Word 0 holds the active setup and word 1 the length of the first name. The last word is the
    // upper half of a double, which all ones turn into a NaN.
    for (const size_t at : {size_t{0}, size_t{1}, body.size() - 1}) EXPECT_EQ(LoadChunk(forge(at)), kErrBadData) << at;

    EXPECT_EQ(algorithm.SetChunk(1, chunk.data(), chunk.size()), kErrOutOfRange);
    EXPECT_EQ(algorithm.SetChunk(0, nullptr, chunk.size()), kErrInvalidArgument);
    EXPECT_EQ(algorithm.LoadSetupFromBuffer(reinterpret_cast<const long*>(buffer.data()), {}, -1), kErrInvalidArgument);
    // After all the refusals the state is still byte for byte the earlier one, with no hook run
    // and nothing marked for redrawing.
    EXPECT_EQ(ChunkOf(algorithm), before);
    EXPECT_THAT(algorithm.log, IsEmpty());
    EXPECT_THAT(algorithm.Redraw(), IsEmpty());
}

TEST(StoredSettings, KeepTheirLayout) {
    Resources resources(R"(<Parameter_List>
        <Parameter Name="saved"><InitialValue>1.5</InitialValue></Parameter>
        <Parameter Name="shared"><InitialValue>2</InitialValue><Flags><DontSaveToPreset/></Flags></Parameter>
    </Parameter_List>)");
    Algorithm algorithm(&resources);
    algorithm.FinishCreate();
    algorithm.SetSetupName("b", kSetupB);
    // The suffix makes a string that keeps its zero bytes; as a plain literal it would end at the
    // first one.
    const std::string saved = "\0\0\0\0\0\0\0\0\0\0\xF8\x3F"s;
    const std::string shared = "\1\0\0\0\0\0\0\0\0\0\0\x40\0\0\0\0\0\0\0\0"s;
    // A round trip would still pass if the writer and the reader changed together. Fixed bytes do
    // not, and so they protect what hosts have already stored. In the chunk below, the saved
    // parameter appears once for each setup and the shared one a single time.
    EXPECT_EQ(BufferOf(algorithm, "setA"), "1SQTLVVS\x0C\0\0\0\x10\xB7\x9F\xF3"s + saved);
    EXPECT_EQ(ChunkOf(algorithm), "1CQTLVVS\x39\0\0\0\xBD\x43\x34\x09"s + "\0\0\0\0"s + "\0\0\0\0"s + saved +
                                      "\1\0\0\0b"s + saved + shared);
}

TEST_F(Setups, ListenersHearOfEditsLoadsAndSwitches) {
    struct Listener final : TCAlgorithmListener {
        void PresetLoaded() override { log.push_back("loaded"); }
        void PresetModified(EPluginSetup setup) override { log.push_back("modified " + std::to_string(setup)); }
        void SetupTitleChanged(EPluginSetup setup, const char* title) override {
            log.push_back(title + (" " + std::to_string(setup)));
        }
        void ActiveSetupChanged(EPluginSetup setup) override {
            log.push_back("active " + std::to_string(setup));
            // Removes another listener in the middle of a broadcast, which the broadcaster has to
            // survive without calling the removed one.
            broadcaster->RemoveListener(evicted);
        }

        Log log;
        TCAlgorithmBroadcaster* broadcaster = nullptr;
        Listener* evicted = nullptr;
    } first, second;
    first.broadcaster = algorithm.Broadcaster();
    first.evicted = &second;
    // The first listener is added twice but must hear each event once.
    for (Listener* listener : {&first, &second, &first}) algorithm.Broadcaster()->AddListener(listener);

    algorithm.ChangeActiveSetup(kSetupB);
    // The action is not savable, so this edit does not count as a modification; the gain on the
    // next line does.
    algorithm.UpdateParamState(kAction, 1);
    algorithm.UpdateParamState(kGain, 1);
    algorithm.SetSetupName("mine", kSetupCurrent);
    LoadBuffer(BufferOf(other, {}));
    EXPECT_THAT(first.log, ElementsAre("active 1", "modified 1", "mine 1", "loaded"));
    // The second listener was removed during the first event, before its own turn came.
    EXPECT_THAT(second.log, IsEmpty());
}

}  // namespace
