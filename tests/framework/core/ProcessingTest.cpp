// Process codes, and the buffers that the algorithm makes for a signal processor.

#include "framework/core/CoefWriter.h"
#include "tests/framework/core/SampleAlgorithm.h"

namespace {

using namespace sample;
using testing::ElementsAre;
using testing::IsEmpty;

// On Windows the chain takes the side-chain description first and then its own one, whose final
// mark keeps the 5.1 description from applying. The entries for other systems must have no effect.
// The external requests mix two memory spaces and include a size of -1, to exercise the layout of
// the buffers.
constexpr const char* kComponents = R"(<ComponentDefinitions>
  <SubComponent>
    <SubComponentType Name="Sample">'ORRA'</SubComponentType>
    <ProcessCodeMatch>
      <thng>'raPI'</thng><thng>'gdPI'</thng><thng os="Mac">'mcPI'</thng>
      <ProcessCodeDescriptionID>default_mono_side_chain</ProcessCodeDescriptionID>
      <ProcessCodeDescriptionID os="Win" final="yes"> own </ProcessCodeDescriptionID>
      <ProcessCodeDescriptionID>default_5dot1</ProcessCodeDescriptionID>
    </ProcessCodeMatch>
    <ProcessCodeMatch os="Linux">
      <thng>'raPI'</thng><ProcessCodeDescriptionID>default_5dot0</ProcessCodeDescriptionID>
    </ProcessCodeMatch>
  </SubComponent>
  <ProcessCodeDescription ID="own">
    <resID>7</resID><States>3</States><Coefs>2</Coefs><MIDIInput>true</MIDIInput>
    <CanRunOn><ProcessorSpecific>Any</ProcessorSpecific><CycleCount>62</CycleCount></CanRunOn>
    <ExternalReq><memSpace>'XMEM'</memSpace><theSize>2</theSize><cyclic/></ExternalReq>
    <ExternalReq><memSpace>'YMEM'</memSpace><theSize>5</theSize></ExternalReq>
    <ExternalReq><memSpace>'XMEM'</memSpace><theSize>-1</theSize></ExternalReq>
    <ExternalReq><memSpace>'XMEM'</memSpace><theSize>4</theSize></ExternalReq>
  </ProcessCodeDescription>
</ComponentDefinitions>)";

// Its coefficients are 1, 2, 3 and so on, times the sample rate in kHz at the last recalculation.
struct Processor : Algorithm {
    using Algorithm::Algorithm;

    // Raises the coefficients from 2 to 4 and the first external buffer from 2 words to 3. The
    // test on the list is needed because a description may have no external buffers.
    void AdjustProcCodeDescs() override {
        for (CProcCodeDesc& description : GetProcessCodeManager().ProcCodeDescs()) {
            description.NumCoefs() += 2;
            if (!description.ExternBuffDescs().empty()) description.ExternBuffDescs()[0].size += 1;
        }
    }
    long RecalcAllCoefs() override {
        // At 48,000 Hz the step becomes 48. Until the first recalculation it keeps its initial 1,
        // so the values reveal whether one has taken place.
        step = GetSampleRate() / 1000;
        return kNoError;
    }
    // Chains the states, the coefficients and a closing buffer of size -1, which holds no words.
    // The coefficient buffer takes its length from the adjusted external buffer, 3 words.
    BUFFER_HEADER* BuildInitialBuffers() override {
        BUFFER_HEADER* coefs = NewBuffer(kBufferCoefs, GetExternalBuffer(0).size, 0, 0, 0, 0);
        CCoefWriter writer(coefs);
        // Write reports when the buffer is full, which is what ends the loop. With a step of 48 it
        // stores 48, 96 and 144.
        for (long value = step; writer.Write(value);) value += step;
        BUFFER_HEADER* states = NewBuffer(kBufferStates, GetStatesNum(), 0, 0, 0, 0);
        return ChainBufs(ChainBufs(states, coefs), NewBuffer(kBufferStates, -1, 0, 0, 0, 0));
    }

    long step = 1;
};

using Words = std::vector<float>;

// Copies the words out of the chain, so that a result can be compared after the algorithm reuses
// its buffers. A null chain gives an empty list.
std::vector<Words> WordsOf(const BUFFER_HEADER* chain) {
    std::vector<Words> words;
    for (; chain; chain = chain->next) words.emplace_back(chain->words, chain->words + chain->numWords);
    return words;
}

class Processing : public sample::Test<Processor> {
protected:
    // Runs before SetUp finishes the creation, so the definitions are in place when the algorithm
    // looks for them.
    Processing() { resources.Set("XCLI", 1001, kComponents); }
};

TEST_F(Processing, AChainEndsAtItsFinalLinkAndSkipsOtherSystems) {
    CProcessCodeManager& manager = algorithm.GetProcessCodeManager();
    EXPECT_FALSE(manager.FindProcCodeDesc("mcPI"));
    CProcCodeDesc& native = *manager.FindProcCodeDesc(kProcessNative);
    // The total of 2 counts the side chain as well, which leaves one main input.
    EXPECT_EQ(native.TotalInputs(), 2u);
    EXPECT_EQ(native.SideChainInputs(), 1u);
    EXPECT_EQ(native.Outputs(), 1u);
    EXPECT_THAT(native.CyclesList(), ElementsAre(62));
    EXPECT_TRUE(algorithm.IsNative());
    EXPECT_TRUE(algorithm.IsMidiListener());
    EXPECT_FALSE(algorithm.IsTempoListener());
}

TEST_F(Processing, ExternalBuffersAreLaidOutByMemorySpaceAfterThePluginsAdjustment) {
    std::vector<std::pair<long, long>> places;
    for (unsigned long index = 0; index < 5; ++index) {
        places.emplace_back(algorithm.GetExternalBuffer(index).address, algorithm.GetExternalBuffer(index).size);
    }
    // Addresses run separately in each memory space. The first X buffer takes 0 to 2, the Y buffer
    // starts at 0 again, the buffer of -1 sits at 3 without using room, and so the last X buffer
    // starts at 3 too. Index 4 does not exist and gives zeros.
    EXPECT_EQ(places, (decltype(places){{0, 3}, {0, 5}, {3, -1}, {3, 4}, {0, 0}}));

    LocateInfo location{100};
    long states = 0, coefs = 0;
    EXPECT_EQ(algorithm.Locate(&location, &states, &coefs), kNoError);
    // The states start at the given 100 and take 3 words, so the coefficients follow at 103.
    EXPECT_EQ(std::pair(states, coefs), std::pair(100L, 103L));
}

TEST_F(Processing, ChainsFollowTheSampleRate) {
    // No recalculation has run yet, so the step is still 1.
    EXPECT_THAT(WordsOf(algorithm.InitAlg(false)), ElementsAre(Words{0, 0, 0}, Words{1, 2, 3}, IsEmpty()));
    EXPECT_THAT(WordsOf(algorithm.UpdateDSPCoefs(true)), ElementsAre(Words{48, 96, 144}));
    EXPECT_EQ(algorithm.ChangeSampleRate(10000), kNoError);
    // A rate of 0 is refused and 10,000 Hz stays in force, which gives the step of 10 below.
    EXPECT_EQ(algorithm.ChangeSampleRate(0), kErrInvalidArgument);
    EXPECT_THAT(WordsOf(algorithm.UpdateDSPCoefs(false)), ElementsAre(Words{10, 20, 30}));
}

TEST_F(Processing, CopiesForTheHostFillExactlyTheirSizeAndLeaveTheChainValid) {
    const BUFFER_HEADER* chain = algorithm.InitAlg(false);
    // Both arrays are one element longer than the copy should be; the -1 at the end shows any
    // write past it.
    Words coefs(5, -1), states(4, -1);
    // Four coefficients of 4 bytes each, although the chain has just 3 of them. The copy has to
    // fill the fourth with 0.
    EXPECT_EQ(algorithm.GetCoefsSize(), 16);
    EXPECT_EQ(algorithm.GetDSPCoefs(reinterpret_cast<char*>(coefs.data())), kNoError);
    EXPECT_THAT(coefs, ElementsAre(1, 2, 3, 0, -1));
    EXPECT_EQ(algorithm.GetInitialStates(states.data()), 12);
    EXPECT_THAT(states, ElementsAre(0, 0, 0, -1));
    EXPECT_EQ(WordsOf(chain).size(), 3u);
    EXPECT_EQ(algorithm.GetDSPCoefs(nullptr), kErrInvalidArgument);
}

TEST_F(Processing, ShellCodeIsServedOnlyForItsOwnProcessorAndSystem) {
    resources.Set("PX86", 7, "code");
    // Longer than the 4 bytes of code, so that the dash left behind shows that no terminator or
    // further byte was written.
    char buffer[] = "-----";
    EXPECT_EQ(algorithm.GetGDProcessSize(kProcessorX86, kOSMac), 0);
    // The refusal must leave the buffer alone, and the code is found for the pair of processor and
    // system that the definitions name.
    EXPECT_EQ(algorithm.RetrieveGDProcessCode(kProcessorPPC, kOSWin, buffer), kErrNoProcessCode);
    EXPECT_EQ(algorithm.GetGDProcessSize(kProcessorX86, kOSWin), 4);
    EXPECT_EQ(algorithm.RetrieveGDProcessCode(kProcessorX86, kOSWin, buffer), kNoError);
    EXPECT_STREQ(buffer, "code-");
}

TEST_F(Processing, EachChannelIsAPortWithItsOwnStatus) {
    long status = -1;
    EXPECT_EQ(algorithm.SetIOPortStatus(kPortInput, 1, 0), kNoError);
    // There are two inputs, counting the side chain, but one output, so port 1 exists just on the
    // input side.
    EXPECT_EQ(algorithm.SetIOPortStatus(kPortOutput, 1, 0), kErrOutOfRange);
    EXPECT_EQ(algorithm.GetIOPortStatus(-1, 0, &status), kErrOutOfRange);
    for (const unsigned long port : {0, 1}) {
        EXPECT_EQ(algorithm.GetIOPortStatus(kPortInput, port, &status), kNoError);
        // Port 0 keeps its initial status of 1 while port 1 has the 0 that was set.
        EXPECT_EQ(status, port == 0);
    }
}

}  // namespace
