#include <gmock/gmock.h>

#include <atomic>
#include <cmath>

#include "audio/SystemVolumeControl.h"
#include "audio/TopologyWalk.h"
#include "audio/VolumeEndpoint.h"
#include "tests/support/ScriptedCoreAudio.h"

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::FloatNear;

// Counts the calls that come as the real service makes them: on a thread of its own, in the multithreaded apartment.
struct Listener : CVolumeNotification {
    void OnSystemVolumeChanged() override {
        APTTYPE type{};
        APTTYPEQUALIFIER qualifier{};
        const bool inTheService =
            GetCurrentThreadId() != testThread && CoGetApartmentType(&type, &qualifier) == S_OK && type == APTTYPE_MTA;
        ++(inTheService ? calls : strayCalls);
    }
    const DWORD testThread = GetCurrentThreadId();
    std::atomic<int> calls = 0, strayCalls = 0;
};

class SystemVolume : public testing::Test {
protected:
    ScriptedCoreAudio audio;
    ScriptedEndpoint& speakers = audio.AddEndpoint();
    Listener listener;
    CSystemVolumeControl volume;
};

TEST_F(SystemVolume, SetsAndReadsTheMasterVolume) {
    ASSERT_TRUE(volume.InitEndpointVolume(""));
    EXPECT_TRUE(volume.SetVolumePercent(50));
    EXPECT_EQ(speakers.Volume(), 0.5f);
    EXPECT_NEAR(volume.GetLevelDb(), -6.02, 0.01);
    EXPECT_TRUE(volume.SetLevelDb(-20));
    EXPECT_FLOAT_EQ(speakers.Volume(), 0.1f);
    EXPECT_FALSE(volume.SetVolumePercent(101));

    EXPECT_FALSE(volume.GetMute());
    EXPECT_TRUE(volume.SetMute(true));
    EXPECT_TRUE(speakers.Muted());
    EXPECT_TRUE(volume.GetMute());

    const std::pair<float, int> readings[] = {{0.256f, 26}, {0.254f, 25}, {0.505f, 50}, {1, 100}, {NAN, 0}, {1e30f, 0}};
    for (const auto& [scalar, percent] : readings) {
        speakers.SetVolume(scalar);
        EXPECT_EQ(volume.GetVolumePercent(), percent) << scalar;
    }
}

TEST_F(SystemVolume, UsesTheControlOpenedFirst) {
    ScriptedEndpoint& headphones = audio.AddEndpoint();
    ASSERT_TRUE(volume.InitEndpointVolume(headphones.Id().c_str()));
    ASSERT_TRUE(volume.InitEndpointVolume(nullptr));
    volume.SetVolumePercent(25);
    EXPECT_EQ(headphones.Volume(), 0.25f);
    EXPECT_EQ(speakers.Volume(), 1);

    headphones.SetMuted(true);
    headphones.Unplug();
    EXPECT_FALSE(volume.SetVolumePercent(30) || volume.SetLevelDb(-3) || volume.SetMute(true) || volume.GetMute());
    EXPECT_EQ(volume.GetVolumePercent(), 0);
    EXPECT_EQ(volume.GetLevelDb(), 0);
}

TEST_F(SystemVolume, SaysSoWhenItOpenedNothingAndCanTryAgain) {
    EXPECT_FALSE(volume.InitEndpointVolume("{gone}"));
    EXPECT_FALSE(volume.Init(nullptr, {}));
    for (const char* method : {"CreateInstance", "GetDefaultAudioEndpoint", "Activate"}) {
        audio.Fail(method);
        EXPECT_FALSE(volume.InitEndpointVolume(nullptr)) << method;
    }
    EXPECT_FALSE(volume.SetVolumePercent(30) || volume.SetLevelDb(-3) || volume.SetMute(true) || volume.GetMute());
    EXPECT_EQ(volume.GetVolumePercent(), 0);
    EXPECT_EQ(volume.GetLevelDb(), 0);

    audio.Heal();
    EXPECT_TRUE(volume.InitEndpointVolume(nullptr));
    EXPECT_EQ(volume.GetVolumePercent(), 100);
}

TEST_F(SystemVolume, ReportsOnlyTheChangesOfOthers) {
    CSystemVolumeControl otherPanel;
    ASSERT_TRUE(volume.InitEndpointVolume(nullptr) && otherPanel.InitEndpointVolume(nullptr));
    Listener replaced;
    volume.SetListener(&replaced);
    volume.SetListener(&listener);

    volume.SetVolumePercent(10);
    volume.SetLevelDb(-3);
    volume.SetMute(true);
    audio.AwaitNotifications();
    EXPECT_EQ(listener.calls, 0);
    speakers.SetMuted(false);
    otherPanel.SetVolumePercent(20);
    audio.AwaitNotifications();
    EXPECT_EQ(listener.calls, 2);
    EXPECT_EQ(listener.strayCalls, 0);
    EXPECT_EQ(replaced.calls, 0);

    volume.SetListener(nullptr);
    EXPECT_EQ(audio.RegisteredCallbacks(), 0);
}

TEST(VolumeEndpoint, ReportsNoSuccessWithoutAnInterface) {
    CVolumeComNotification notification;
    CVolumeEndpoint control;
    EXPECT_FALSE(control.SetVolumePercent(50, nullptr));
    EXPECT_FALSE(control.SetLevelDb(-6, nullptr));
    EXPECT_FALSE(control.RegisterCallback(&notification));
    EXPECT_FALSE(control.UnregisterCallback(&notification));
}

TEST(VolumeComNotification, IsOneObjectBehindBothInterfaces) {
    CVolumeComNotification notification;
    {
        const ComPtr<IControlChangeNotify> forParts(static_cast<IControlChangeNotify*>(&notification));
        ComPtr<IAudioEndpointVolumeCallback> forEndpoints;
        ComPtr<IUnknown> identity;
        ComPtr<IPart> other;
        ASSERT_EQ(forParts.As(&forEndpoints), S_OK);
        EXPECT_EQ(forEndpoints.Get(), &notification);
        EXPECT_EQ(forEndpoints.As(&identity), S_OK);
        EXPECT_EQ(identity.Get(), forParts.Get());
        EXPECT_EQ(forParts.As(&other), E_NOINTERFACE);
        EXPECT_EQ(forParts->OnNotify(0, nullptr), E_FAIL) << "it has no owner";
    }
    EXPECT_EQ(notification.AddRef(), 1u);
}

// Each builder takes the parts that feed the new one.
class Topology : public SystemVolume {
protected:
    using Parts = std::vector<ScriptedPart*>;

    ScriptedPart* Node(std::vector<IID> interfaces, Parts incoming) {
        ScriptedPart& part = audio.AddPart();
        part.controls = std::move(interfaces);
        part.incoming = std::move(incoming);
        return &part;
    }
    ScriptedPart* Volume(std::wstring name, Parts incoming = {}) {
        ScriptedPart* const part = Node({__uuidof(IAudioVolumeLevel)}, std::move(incoming));
        part->name = std::move(name);
        return part;
    }
    ScriptedPart* Mute(Parts incoming) { return Node({__uuidof(IAudioMute)}, std::move(incoming)); }
    ScriptedPart* Sum(Parts incoming) {
        ScriptedPart* const part = Node({}, std::move(incoming));
        part->subtype = kSumNodeType;
        return part;
    }
    ScriptedPart* Socket(ConnectorType type, Parts incoming) {
        ScriptedPart* const part = Node({}, std::move(incoming));
        part->connector = type;
        return part;
    }
    void Plug(Parts incoming) { speakers.jack = Socket(Physical_External, std::move(incoming)); }

    static bool Open(CSystemVolumeControl& control, VolumeKind kind) { return control.Init(nullptr, {&kind, 1}); }
    std::vector<std::wstring> ControlNames() {
        EXPECT_TRUE(CollectTopologyControls(OpenAudioDevice("").Get(), controls));
        std::vector<std::wstring> names;
        for (const auto& control : controls) names.push_back(control->GetName());
        return names;
    }

    TopologyControls controls;
};

TEST_F(Topology, GivesEachBranchAControlOfItsOwn) {
    Plug({Volume(L"near", {Mute({Volume(L"far", {Socket(Software_IO, {Volume(L"beyond")})})})})});
    EXPECT_THAT(ControlNames(), ElementsAre(L"far"));
    Plug({Volume(L"out", {Sum({Volume(L"a"), Volume(L"b")})})});
    EXPECT_THAT(ControlNames(), ElementsAre(L"out", L"a", L"b"));
    Plug({Sum({Volume(L"only")})});
    EXPECT_THAT(ControlNames(), ElementsAre(L"", L"only"));
    Plug({Node({__uuidof(IAudioAutoGainControl)}, {}), Node({__uuidof(IAudioBass)}, {}), Volume(L"c")});
    EXPECT_THAT(ControlNames(), ElementsAre(L"", L"", L"c"));
    speakers.jack = Socket(Software_Fixed, {Volume(L"beyond")});
    EXPECT_THAT(ControlNames(), ElementsAre(L""));
    EXPECT_FALSE(Open(volume, VolumeKind{9})) << "the nameless control has nothing to set";
}

TEST_F(Topology, StopsAtACycleButNotAtASharedPart) {
    ScriptedPart* const shared = Volume(L"shared");
    ScriptedPart* const loop = Volume(L"loop");
    ScriptedPart* const sum = Sum({loop, Mute({shared}), Mute({shared})});
    loop->incoming = {sum};
    Plug({sum});
    EXPECT_THAT(ControlNames(), ElementsAre(L"", L"loop", L"shared", L"shared"));
}

TEST_F(Topology, OpensTheLastPartWithTheKindsName) {
    const Parts parts = {Volume(L"Side"),      Volume(L"Front"),  Volume(L"Rear"), Volume(L"sIDE"),
                         Volume(L"Subwoofer"), Volume(L"Center"), Volume(L"")};
    Plug(parts);
    for (int kind = 1; kind <= 6; ++kind) {
        CSystemVolumeControl control;
        EXPECT_TRUE(Open(control, VolumeKind{kind}) && control.SetLevelDb(-kind));
        EXPECT_THAT(parts[kind]->levelsDb, Each(-kind));
    }
    EXPECT_THAT(parts[0]->levelsDb, Each(0));

    Plug({Volume(L"Front")});
    EXPECT_FALSE(Open(volume, kVolumeRear));
}

TEST_F(Topology, MapsPercentagesLinearlyInGain) {
    ScriptedPart* const front = Volume(L"Front");
    Plug({front});
    ASSERT_TRUE(Open(volume, kVolumeFront));
    for (const auto& [percent, level] : {std::pair{0, -60.f}, {50, -6.012f}, {100, 0.f}}) {
        EXPECT_TRUE(volume.SetVolumePercent(percent));
        EXPECT_THAT(front->levelsDb, Each(FloatNear(level, 0.001f)));
        EXPECT_EQ(volume.GetVolumePercent(), percent);
    }
    front->levelsDb = {-90, -12.1f};
    EXPECT_EQ(volume.GetVolumePercent(), 24) << "24.76 of the louder channel";

    ControlNames();
    EXPECT_EQ(controls[0]->GetLevelDb(0), -60);
    EXPECT_EQ(controls[0]->GetVolumePercent(0), 0);
    EXPECT_EQ(controls[0]->GetLevelDb(2), -12.1f);

    audio.FailOnce("SetLevel");
    EXPECT_FALSE(volume.SetLevelDb(-3));
    EXPECT_THAT(front->levelsDb, ElementsAre(-90, -3));
}

TEST_F(Topology, ReadsARangeOfNoWidthAsZeroAndSetsNothingWithoutARange) {
    ScriptedPart* const front = Volume(L"Front");
    front->lowestDb = front->highestDb = -10;
    Plug({front});
    ASSERT_TRUE(Open(volume, kVolumeFront));
    EXPECT_EQ(volume.GetVolumePercent(), 0);

    audio.Fail("GetLevelRange");
    ControlNames();
    EXPECT_FALSE(controls[0]->SetVolumePercent(1, nullptr));
}

TEST_F(Topology, MutesAndHearsOthersOnBothParts) {
    ScriptedPart* const front = Volume(L"Front");
    ScriptedPart* const mute = Mute({front});
    Plug({mute});
    ASSERT_TRUE(Open(volume, kVolumeFront));
    volume.SetListener(&listener);

    EXPECT_TRUE(volume.SetMute(true) && volume.SetVolumePercent(5));
    EXPECT_TRUE(mute->muted && volume.GetMute());
    audio.AwaitNotifications();
    EXPECT_EQ(listener.calls, 0);
    front->Notify();
    mute->Notify(&kSumNodeType);
    audio.AwaitNotifications();
    EXPECT_EQ(listener.calls, 2);
    EXPECT_EQ(listener.strayCalls, 0);
}

TEST_F(Topology, LeaksNothingWhicheverCallFails) {
    Plug({Sum({Volume(L"Rear"), Mute({Volume(L"Front", {Socket(Software_IO, {})})})})});
    int passing = 0;
    for (bool struck = true; struck; ++passing) {
        SCOPED_TRACE(passing);
        {
            CSystemVolumeControl control;
            audio.FailOnce(ScriptedCoreAudio::kAnyMethod, passing);
            const bool opened = Open(control, kVolumeFront);
            control.SetListener(&listener);
            struck = audio.Heal();
            EXPECT_TRUE(opened || struck);
            EXPECT_EQ(control.SetVolumePercent(40) || control.SetMute(true), opened);
        }
        ASSERT_EQ(audio.OutstandingReferences(), 0);
        ASSERT_EQ(audio.RegisteredCallbacks(), 0);
    }
    EXPECT_GT(passing, 1);
}

}  // namespace
