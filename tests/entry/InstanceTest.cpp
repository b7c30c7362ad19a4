/*
 * Tests the life of a plug-in instance and the entry points that need no window. The first tests
 * create and delete instances, some of them broken, replaced or deleted twice, and check that the
 * record, the attachments, the threads and the library itself are left as they should be. The
 * Entry fixture then gives each test a fresh instance and checks the results, limits and output
 * values of calls for settings, states, setups, chunks, meters and the process lock.
 */
#include "tests/support/PluginHost.h"

#include <gmock/gmock.h>
#include <tlhelp32.h>

#include <climits>
#include <cstring>
#include <future>

extern "C" double SetAndReadStateFromC(uint32_t parameter, int32_t state);

namespace {

constexpr uint32_t kLeftMeter = 63;
// Linear: -100 to 100 in steps of 1, at first 0.
constexpr uint32_t kBalance = 86;

// No edition has this code, so the plug-in keeps its values to itself.
PluginHost MakeHost() { return PluginHost({.layout = "TEST"}); }

TEST(Instance, ServesAHostInCAndLetsItUnloadTheLibrary) {
    for (const int state : {30, 170}) {
        EXPECT_EQ(SetAndReadStateFromC(kBalance, state), state);
        // A null handle shows that the C host's FreeLibrary was the last reference, so the second
        // round loads the library anew.
        EXPECT_EQ(GetModuleHandleW(PluginLibrary::kBesideProgram), nullptr);
    }
}

TEST(Instance, WritesOnlyItsOwnFieldsOfTheRecord) {
    const PluginLibrary tp;
    PluginInstance instance;
    // A pattern in every byte reveals a write to any field that is not the plug-in's. Copying with
    // memcpy takes the padding along, which the memcmp at the end compares too.
    std::memset(&instance, 0xAB, sizeof instance);
    instance.module = tp.module.get();
    PluginInstance expected;
    std::memcpy(&expected, &instance, sizeof instance);
    // After deletion these four are zero rather than back at the pattern. All other bytes must
    // still hold it.
    expected.algorithm = expected.gui = nullptr;
    expected.pluginData = expected.hasIdled = 0;

    ASSERT_EQ(tp.CreateInstance(&instance), TP_OK);
    EXPECT_NE(instance.algorithm, nullptr);
    EXPECT_EQ(tp.DeleteInstance(&instance), TP_OK);
    EXPECT_EQ(std::memcmp(&instance, &expected, sizeof instance), 0);
}

TEST(Instance, AFailedCreationIsReportedAndCanBeDeleted) {
    const PluginLibrary tp;
    // A module that is certainly loaded but holds none of the plug-in's resources. This takes no
    // reference, so there is nothing to free.
    void* const withoutDescriptions = GetModuleHandleW(L"user32.dll");
    for (void* key : {static_cast<void*>(nullptr), withoutDescriptions}) {
        PluginInstance instance{};
        instance.module = key;
        const long status = tp.CreateInstance(&instance);
        EXPECT_NE(status, TP_OK);
        // Only the null module may give this status. The other one has to fail with a different
        // code.
        EXPECT_EQ(status == TP_NO_RESOURCES, key == nullptr);
        EXPECT_EQ(instance.algorithm, nullptr);
        long value = 0;
        EXPECT_EQ(tp.GetPluginInfo(&instance, TP_INFO_NUM_PARAMETERS, 0, &value), TP_NOT_CREATED);
        EXPECT_EQ(tp.DeleteInstance(&instance), TP_OK);
    }
    EXPECT_EQ(tp.LeftAttachments(static_cast<HMODULE>(withoutDescriptions)), 0);
}

TEST(Instance, HoldsItsResourcesFromCreationToDeletionAndNoLonger) {
    // Keeps the library loaded after each host has gone, so that the count of attachments can
    // still be read at the end.
    const PluginLibrary tp;
    for (int cycle = 0; cycle < 3; ++cycle) {
        PluginHost host = MakeHost();
        EXPECT_EQ(tp.CreateGUI(&host.instance), TP_OK);
        // The second GUI replaces the first, whose resources must be given back as well.
        EXPECT_EQ(tp.CreateGUI(&host.instance), TP_OK);
    }
    EXPECT_EQ(tp.LeftAttachments(tp.module.get()), 0);
}

TEST(Instance, DeletingOneTwiceLeavesAnotherItsResources) {
    PluginHost survivor = MakeHost();
    PluginHost other = MakeHost();
    other.SetState(kBalance, 7);
    other.tp.DeleteInstance(&other.instance);
    // The second deletion must not release a share of the resources that the survivor still holds,
    // which creating its GUI would reveal.
    other.tp.DeleteInstance(&other.instance);
    EXPECT_EQ(survivor.State(kBalance), 100);
    EXPECT_EQ(survivor.tp.CreateGUI(&survivor.instance), TP_OK);
}

size_t CountThreads() {
    // A thread snapshot covers the whole system whatever process is named, hence the comparison of
    // owners below.
    const UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
    THREADENTRY32 thread{};
    // Thread32First fails unless the size is set beforehand.
    thread.dwSize = sizeof thread;
    size_t count = 0;
    for (BOOL more = Thread32First(snapshot.get(), &thread); more; more = Thread32Next(snapshot.get(), &thread)) {
        if (thread.th32OwnerProcessID == GetCurrentProcessId()) ++count;
    }
    return count;
}

// The images of a GUI's first picture are decoded on a thread of its own, which must not outlive it, even when the GUI
// is replaced or deleted before that picture, while it is still at work.
TEST(Instance, AGUIThatGoesBeforeItsFirstPictureLeavesNoThreadBehind) {
    const size_t threads = CountThreads();
    {
        PluginHost host({.layout = "ORRO"});
        // The second round replaces a GUI that has not drawn yet, and the end of the block deletes
        // the other in the same condition.
        for (int gui = 0; gui < 2; ++gui) {
            ASSERT_EQ(host.tp.CreateGUI(&host.instance), TP_OK);
            ASSERT_EQ(host.tp.InitGUI(&host.instance), TP_OK);
        }
        // Without this, the equal counts below would also hold if no thread had ever been started.
        EXPECT_GT(CountThreads(), threads);
    }
    EXPECT_EQ(CountThreads(), threads);
    EXPECT_EQ(GetModuleHandleW(PluginLibrary::kBesideProgram), nullptr);
}

class Entry : public testing::Test {
protected:
    uint32_t ActiveSetup() {
        uint32_t setup = 0;
        // An ASSERT cannot be used here, because it returns without a value. A failed call
        // therefore yields 0 or whatever was written.
        EXPECT_EQ(tp.GetActiveSetupType(instance, &setup), TP_OK);
        return setup;
    }

    PluginHost host = MakeHost();
    const PluginLibrary& tp = host.tp;
    PluginInstance* instance = &host.instance;
};

TEST_F(Entry, DescribesThePlugin) {
    EXPECT_EQ(host.Info(TP_INFO_PLUGIN_TYPE), 0x5356564C);
    // The bytes are the ASCII codes of TEST, the layout that MakeHost asks for.
    EXPECT_EQ(host.Info(TP_INFO_SUB_COMPONENT), 0x54455354);
    EXPECT_EQ(host.Info(TP_INFO_NUM_PARAMETERS), 148);
    // From -100 to 100 in steps of 1 there are 201 states, zero included.
    EXPECT_EQ(host.Info(TP_INFO_NUM_STATES, kBalance), 201);
    EXPECT_EQ(host.Info(TP_INFO_UNDO_LEVEL), 20);

    long value = 7;
    // The last parameter is a switch without a scale.
    EXPECT_EQ(tp.GetPluginInfo(instance, TP_INFO_NUM_STATES, 147, &value), TP_OK);
    EXPECT_EQ(value, 0);
    // The 7 tells an untouched output from one set to 0. Both refused calls below must leave it
    // alone.
    value = 7;
    EXPECT_EQ(tp.GetPluginInfo(instance, TP_INFO_NUM_STATES, 148, &value), TP_OUT_OF_RANGE);
    EXPECT_EQ(tp.GetPluginInfo(instance, 999, 0, &value), TP_NOT_SUPPORTED);
    EXPECT_EQ(value, 7);
}

TEST_F(Entry, TakesSettingsOnlyWithinTheirRange) {
    const struct {
        TPInfo selector;
        unsigned index;
        long value;
        const char* data;
        long result;
    } cases[] = {
        {TP_INFO_UNDO_LEVEL, 0, 65535, nullptr, TP_OK},
        {TP_INFO_UNDO_LEVEL, 0, 65536, nullptr, TP_OUT_OF_RANGE},
        {TP_INFO_UNDO_LEVEL, 0, -1, nullptr, TP_OUT_OF_RANGE},
        {TP_INFO_UNDO_LEVEL, 0, 0, nullptr, TP_OK},
        {TP_INFO_UNDO_LEVEL, 0, 5, nullptr, TP_OK},
        {TP_INFO_SETUP_NAME, 0, 0, "Morning", TP_OK},
        {TP_INFO_SETUP_NAME, 1, 0, "Evening", TP_OK},
        {TP_INFO_SETUP_NAME, 2, 0, "Night", TP_OUT_OF_RANGE},
        {TP_INFO_SETUP_NAME, UINT_MAX, 0, "Noon", TP_OUT_OF_RANGE},
        {TP_INFO_NUM_PARAMETERS, 0, 1, nullptr, TP_NOT_SUPPORTED},
    };
    // The rows run in order on one instance, so the undo level that counts afterwards is the last
    // one accepted, 5. The refused 65536 and -1 lie just outside the range 0 to 65535, and
    // UINT_MAX would turn into -1 if the index were taken as signed.
    for (const auto& c : cases) {
        EXPECT_EQ(tp.SetPluginInfo(instance, c.selector, c.index, c.value, c.data), c.result)
            << c.selector << " " << c.index << " " << c.value;
    }
    EXPECT_EQ(host.Info(TP_INFO_UNDO_LEVEL), 5);
    EXPECT_EQ(host.Info(TP_INFO_NUM_PARAMETERS), 148);
    const std::string chunk = host.Chunk();
    for (const char* name : {"Morning", "Evening"}) EXPECT_THAT(chunk, testing::HasSubstr(name));
    for (const char* name : {"Night", "Noon"}) EXPECT_THAT(chunk, testing::Not(testing::HasSubstr(name)));
}

TEST_F(Entry, LimitsStatesAndIgnoresUnknownParameters) {
    for (const auto& [given, kept] : {std::pair{150, 150}, {-3, 0}, {INT_MAX, 200}}) {
        host.SetState(kBalance, given);
        EXPECT_EQ(host.State(kBalance), kept);
    }
    const std::string before = host.Chunk();
    // With 148 parameters the last index is 147, so this is the first unknown one. Comparing whole
    // chunks also catches a write that lands on some other parameter.
    host.SetState(148, 1);
    host.SetState(UINT32_MAX, 1);
    EXPECT_EQ(host.Chunk(), before);
}

TEST_F(Entry, SwitchesSetupsAndMovesOneThroughABuffer) {
    host.SetState(kBalance, 150);
    const long size = host.Info(TP_INFO_SETUP_BUFFER_SIZE);
    // Made of longs to be aligned for them, and rounded up to hold the size: 10 bytes would give
    // 10 / 4 + 1 = 3 longs, or 12 bytes.
    std::vector<long> buffer(size / sizeof(long) + 1);
    ASSERT_EQ(tp.SaveToBuffer(instance, reinterpret_cast<char*>(buffer.data()), TP_SETUP_A), TP_OK);

    // An unknown setup is answered with TP_OK but changes nothing: setup A stays active.
    EXPECT_EQ(tp.SetActiveSetupType(instance, TP_FOURCC('s', 'e', 't', 'C')), TP_OK);
    EXPECT_EQ(ActiveSetup(), 0x73657441u);
    tp.SetActiveSetupType(instance, TP_SETUP_B);
    EXPECT_EQ(ActiveSetup(), 0x73657442u);
    // Setup B still has the default, so the 150 read below can only come from the buffer saved
    // from A.
    EXPECT_EQ(host.State(kBalance), 100);
    EXPECT_EQ(tp.LoadFromBuffer(instance, buffer.data(), TP_SETUP_B, size), TP_OK);
    EXPECT_EQ(host.State(kBalance), 150);
}

TEST_F(Entry, AChunkCarriesTheStateToAnotherInstance) {
    host.SetState(kBalance, 33);
    const std::string chunk = host.Chunk();
    unsigned long count = 0, size = 0;
    tp.GetNumChunks(instance, &count);
    EXPECT_EQ(count, 1u);
    EXPECT_EQ(tp.GetChunkSize(instance, &size, false, 0), TP_OK);
    EXPECT_EQ(size, chunk.size());

    PluginHost other = MakeHost();
    // One byte short is enough to be refused. The same instance then takes the full chunk, so the
    // refusal leaves it usable.
    EXPECT_EQ(other.SetChunk(chunk.substr(0, chunk.size() - 1)), TP_BAD_DATA);
    EXPECT_EQ(other.SetChunk(chunk), TP_OK);
    EXPECT_EQ(other.State(kBalance), 33);

    char untouched = 0;
    char* data = &untouched;
    EXPECT_EQ(tp.GetChunk(instance, 1, &data, &size, false), TP_OUT_OF_RANGE);
    // An index out of range sets the size to 0 but leaves the caller's pointer as it was.
    EXPECT_EQ(size, 0u);
    EXPECT_EQ(data, &untouched);
}

TEST_F(Entry, OffersTwoMeters) {
    TPMeterInfo info{};
    ASSERT_EQ(tp.MetersGetInfo(instance, 1, &info), TP_OK);
    EXPECT_EQ(info.parameter, kLeftMeter + 1);
    EXPECT_EQ(info.clipLevel, 0.999999);
    EXPECT_EQ(tp.MetersReadFromDSP(instance), TP_OK);
    double level = -1;
    long clip = -1;
    EXPECT_EQ(tp.MetersGetValue(instance, 0, &level, &clip), TP_OK);
    EXPECT_EQ(std::tie(level, clip), std::make_tuple(0, 0));

    EXPECT_EQ(tp.MetersGetInfo(instance, 2, &info), TP_OUT_OF_RANGE);
    EXPECT_EQ(info.parameter, kLeftMeter + 1);
    EXPECT_EQ(tp.MetersResetClip(instance, 2), TP_OUT_OF_RANGE);
}

TEST_F(Entry, HasNoProcessCodeToOffer) {
    EXPECT_EQ(tp.GetProcessCode(instance), -10);
    long size = 7;
    EXPECT_EQ(tp.GetGDProcessSize(instance, 3, 1, &size), -1);
    // The size is cleared although the call reports failure.
    EXPECT_EQ(size, 0);
    EXPECT_EQ(tp.SaveStatesToBuffer(instance, nullptr), -1);
}

TEST_F(Entry, RunningOutOfMemoryIsAStatus) {
    constexpr size_t kBlock = 16 << 20;
    // Built before the address space is used up, since the test itself could not allocate it
    // afterwards.
    const std::string longName(2 * kBlock, 'x');
    std::vector<void*> reserved;
    while (void* block = VirtualAlloc(nullptr, kBlock, MEM_RESERVE, PAGE_NOACCESS)) reserved.push_back(block);
    const long status = tp.SetPluginInfo(instance, TP_INFO_SETUP_NAME, 0, 0, longName.c_str());
    // Comes before the check, because reporting a failure needs memory too.
    for (void* block : reserved) VirtualFree(block, 0, MEM_RELEASE);
    EXPECT_EQ(status, TP_OUT_OF_MEMORY);
}

TEST_F(Entry, TheProcessLockExcludesOtherThreads) {
    int shared = 0;
    tp.ProcessFunctionLock(instance, true);
    auto seen = std::async(std::launch::async, [&] {
        tp.ProcessFunctionLock(instance, true);
        const int value = shared;
        tp.ProcessFunctionLock(instance, false);
        return value;
    });
    // An EXPECT and not an ASSERT: returning here with the lock held would hang, as the future's
    // destructor waits for a thread that waits for the lock.
    EXPECT_EQ(seen.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    // Written while the lock is still held. Had the other thread got in earlier, it would have
    // answered 0.
    shared = 1;
    tp.ProcessFunctionLock(instance, false);
    EXPECT_EQ(seen.get(), 1);
}

}  // namespace
