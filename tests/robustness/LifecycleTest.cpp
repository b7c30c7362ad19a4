#include "support/Win32.h"

#include <psapi.h>

#include <cmath>
#include <set>

#include "panel/ParamIds.h"
#include "tests/robustness/RoughHost.h"
#include "tests/support/EffectStore.h"
#include "tests/support/RunningEffect.h"

using namespace testing;

namespace {

long long CommittedMemory() {
    PROCESS_MEMORY_COUNTERS memory{};
    GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory);
    return static_cast<long long>(memory.PagefileUsage);
}

class Lifecycle : public RoughHost {
protected:
    Lifecycle() { PrepareEndpoint(speakers.Id()); }

    static void ExpectToReach(RunningEffect& effect, PluginHost& host) {
        const int state = host.State(PARAM_VELTO_BASS_INTENSITY) == 41 ? 42 : 41;
        host.SetState(PARAM_VELTO_BASS_INTENSITY, state);
        host.Idle();
        EXPECT_THAT(effect.TakeMessages(), ElementsAre(Format("parameter 4=%d", state)));
    }

    // Opens the panel in new windows and closes it, that many times after a few that fill the system's caches, and
    // expects the committed memory to grow by at most so much, and the last picture to be the first.
    void ExpectSteadyOver(int cycles, long long mostGrowth) {
        constexpr int kWarmingCycles = 10;
        const auto openAndClose = [&] {
            auto host = Open("ORRD");
            std::vector<uint32_t> picture = host->Picture();
            Close(std::move(host));
            return picture;
        };

        const std::vector<uint32_t> first = openAndClose();
        ASSERT_GT(std::set(first.begin(), first.end()).size(), 100u) << "the panel shows text and pictures";
        for (int cycle = 1; cycle < kWarmingCycles; ++cycle) openAndClose();
        const long long warm = CommittedMemory();
        std::vector<uint32_t> last;
        for (int cycle = 0; cycle < cycles; ++cycle) last = openAndClose();
        const long long growth = CommittedMemory() - warm;
        EXPECT_LE(growth, mostGrowth) << growth / cycles << " bytes a cycle";
        EXPECT_TRUE(last == first);
    }
};

TEST_P(Lifecycle, EveryLayoutOpensAndClosesWithoutATraceAndChangesNoSetting) {
    // Between two steps, beyond either end of the scale, more than a shelf takes, and no number at all.
    const std::pair<unsigned, double> awkward[] = {{4, 17.25}, {7, 250}, {3, -1e9}, {43, 3}, {51, 1e6}, {10, NAN}};
    for (const auto& [id, value] : awkward) StoreParameter(UserKey(0, 1), id, value);
    const auto stored = WholeStore();

    const Sandbox sandbox(Library());
    const auto openEach = [&] {
        RunningEffect effect(registry, speakers.Id());
        for (const char* layout : kLayouts) {
            SCOPED_TRACE(layout);
            auto host = Open(layout);
            Sandbox::FireTimers();
            host->Idle();
            Close(std::move(host));
            ASSERT_THAT(effect.TakeMessages(), IsEmpty());
        }
        EXPECT_EQ(WholeStore(), stored);
    };
    openEach();
    ExpectNothingLeftBy(openEach);
}

TEST_P(Lifecycle, TheLibraryIsLoadedAndUnloaded) {
    // The compiler's runtime has two locks of 20 bytes each that nothing can free.
    constexpr long kRuntimeLocks = 40;
    const auto loadAndUse = [&] {
        RunningEffect effect(registry, speakers.Id());
        const Sandbox sandbox(Library());
        auto host = Open("ORRD");
        ExpectToReach(effect, *host);
        Close(std::move(host));
    };
    loadAndUse();
    ExpectNothingLeftBy(loadAndUse, kRuntimeLocks);
    EXPECT_EQ(GetModuleHandleW(PluginLibrary::kBesideProgram), nullptr);
}

TEST_P(Lifecycle, OfTwoInstancesEitherOutlivesTheOther) {
    const Sandbox sandbox(Library());
    for (const int leaving : {0, 1}) {
        ExpectNothingLeftBy([&] {
            RunningEffect effect(registry, speakers.Id());
            std::unique_ptr<PluginHost> hosts[] = {Open("ORRB"), Open("ORRD")};
            PluginHost& staying = *hosts[1 - leaving];
            ExpectToReach(effect, *hosts[leaving]);
            staying.SetState(PARAM_PARAMETER_CHANGE_NOTIFICATION, 1);
            EXPECT_EQ(staying.State(PARAM_VELTO_BASS_INTENSITY), hosts[leaving]->State(PARAM_VELTO_BASS_INTENSITY));

            Close(std::move(hosts[leaving]));
            EXPECT_EQ(Sandbox::RunningTimers(staying.TopWindow()), 1);
            Sandbox::FireTimers();
            staying.OpenGUI();
            ExpectToReach(effect, staying);
            Close(std::move(hosts[1 - leaving]));
        });
    }
}

TEST_P(Lifecycle, AGUIThatIsMadeAgainCostsNothing) {
    const Sandbox sandbox(Library());
    speakers.SetFormat(6, 48000, 16);
    for (const char* layout : {"ORRB", kVolumeEdition}) {
        SCOPED_TRACE(layout);
        auto host = Open(layout);
        EXPECT_EQ(GrowthInEveryRun([&] { host->OpenGUI(); }), "");
        host->tp.CreateGUI(&host->instance);
        ExpectNoRemnants(*host);
    }
}

// As a host does that opens the panel and closes it again, each time in new windows, with the library kept loaded.
TEST_P(Lifecycle, APanelOpenedAndClosedHundredsOfTimesKeepsItsMemoryAndItsLooks) {
    // The heap's pages come and go by a few MB from cycle to cycle. The embedded fonts alone, added anew each time,
    // would pass this within twenty cycles.
    constexpr long long kMostGrowth = 8 << 20;
    const Sandbox sandbox(Library());
    ExpectSteadyOver(300, kMostGrowth);
}

// As a host does that loads the library for each panel and frees it afterwards.
TEST_P(Lifecycle, ALibraryLoadedAndFreedForEachPanelKeepsTheProcesssMemoryAndItsLooks) {
    // The embedded fonts take some 400 KB, which a removal under Wine does not give back; added anew at each load,
    // they would pass this four times over.
    constexpr long long kMostGrowth = 4 << 20;
    ASSERT_EQ(GetModuleHandleW(PluginLibrary::kBesideProgram), nullptr) << "nothing else holds the library";
    // The last picture is also that of fonts that have outlived the library that added them.
    ExpectSteadyOver(40, kMostGrowth);
}

TEST_P(Lifecycle, TheWindowIsDestroyedBeforeTheInstance) {
    const Sandbox sandbox(Library());
    for (const char* layout : {"ORRD", kVolumeEdition}) {
        for (const auto window : {&PluginHost::TopWindow, &PluginHost::Window}) {
            SCOPED_TRACE(layout);
            ExpectNothingLeftBy([&] {
                speakers.SetFormat(2, 48000, 16);
                auto host = Open(layout);
                host->MouseDown({110, 120});
                DestroyWindow(std::invoke(window, *host));

                speakers.SetFormat(6, 48000, 16);
                speakers.SetVolume(0.5f);
                Sandbox::FireTimers();
                host->MouseMove({110, 60});
                for (const auto param : {PARAM_CLOSE, PARAM_ALWAYS_ON_TOP, PARAM_COLLAPSE}) host->SetState(param, 1);
                host->Idle();
                host->tp.DeactivateWindow(&host->instance);
                Close(std::move(host));
            });
        }
    }
}

// Neither a timer nor a destructor has anybody to tell.
TEST_P(Lifecycle, MemoryRunsOutInATickOrWhileClosing) {
    const Sandbox sandbox(Library());
    ExpectNothingLeftBy([&] {
        auto host = Open("ORRB");
        for (int passing = 0; Sandbox::FailAllocation(passing, Sandbox::FireTimers); ++passing) {
            speakers.SetFormat(passing % 2 ? 2 : 6, 48000, 16);
        }
        for (int passing = 0; Sandbox::FailAllocation(passing, [&] { Close(std::move(host)); }); ++passing) {
            host = Open("ORRB");
        }
    });
}

// The algorithm is among the first things that a creation allocates, once the library's own first use is over.
TEST_P(Lifecycle, ACreationThatRunsOutOfMemoryKeepsNoHoldOnTheResources) {
    const Sandbox sandbox(Library());
    const PluginLibrary tp(Library());
    const auto createAndDelete = [&] {
        PluginInstance instance{};
        instance.module = tp.module.get();
        tp.CreateInstance(&instance);
        tp.DeleteInstance(&instance);
    };
    createAndDelete();
    for (int passing = 0; passing < 20 && Sandbox::FailAllocation(passing, createAndDelete); ++passing) {
        ASSERT_EQ(tp.LeftAttachments(tp.module.get()), 0) << passing;
    }
}

RUN_AGAINST_BOTH_LIBRARIES(Lifecycle);

}  // namespace
