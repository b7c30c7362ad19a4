#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <memory>

#include "framework/core/FourCC.h"
#include "tests/robustness/Footprint.h"
#include "tests/robustness/Sandbox.h"
#include "tests/support/Layouts.h"
#include "tests/support/PluginHost.h"
#include "tests/support/PrivateRegistry.h"
#include "tests/support/ScriptedCoreAudio.h"

// The edition with the volume listener and the tooltips. The library has no layout for it; this program has.
inline constexpr char kVolumeEdition[] = "GNMT";

// A machine with one endpoint, and one of the two builds of the library.
class RoughHost : public testing::TestWithParam<std::string_view> {
protected:
    static std::wstring Library() {
        return GetParam() == "Delivered" ? DELIVERED_FOLDER L"/VeltoAudioQnO.dll" : PluginLibrary::kBesideProgram;
    }

    std::unique_ptr<PluginHost> Open(std::string_view layout) {
        auto host = std::make_unique<PluginHost>(
            PluginHostOptions{.layout = std::string(layout),
                              .endpointId = speakers.Id(),
                              .resources = layout == kVolumeEdition ? GetModuleHandleW(nullptr) : nullptr,
                              .library = Library()});
        host->OpenGUI();
        return host;
    }

    static void Close(std::unique_ptr<PluginHost> host) {
        EXPECT_EQ(host->tp.DeleteInstance(&host->instance), TP_OK);
        ExpectNoRemnants(*host);
    }

    static void ExpectNoRemnants(const PluginHost& host) {
        std::vector<std::string> remnants = RemnantsOn(host.TopWindow(), host.Window());
        // The system's tooltip never takes its own subclass off again.
        if (host.instance.component.subComponent == TCFourCC(kVolumeEdition).Value())
            std::erase(remnants, "a subclass");
        EXPECT_THAT(remnants, testing::IsEmpty());
    }

    // The cycle must start and stop any effect that it needs.
    void ExpectNothingLeftBy(const std::function<void()>& cycle, long excusedHeapBytes = 0) {
        EXPECT_EQ(GrowthInEveryRun(cycle, excusedHeapBytes), "");
        EXPECT_THAT(OpenNamedObjects(), testing::IsEmpty());
        EXPECT_EQ(audio.OutstandingReferences(), 0);
        EXPECT_EQ(audio.RegisteredCallbacks(), 0);
    }

    ScriptedCoreAudio audio;
    PrivateRegistry registry;
    ScriptedEndpoint& speakers = audio.AddEndpoint();
};

#define RUN_AGAINST_BOTH_LIBRARIES(suite)                                      \
    INSTANTIATE_TEST_SUITE_P(, suite, testing::Values("Checked", "Delivered"), \
                             [](const auto& test) { return std::string(test.param); })
