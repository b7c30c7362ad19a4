#include "audio/EndpointList.h"

#include <gmock/gmock.h>

#include "audio/BuiltInEffects.h"
#include "support/Registry.h"
#include "tests/support/PrivateRegistry.h"
#include "tests/support/ScriptedCoreAudio.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr char kBeforeMixValue[] = "{d04e05a6-594b-4fb6-a80d-01af5eed7d1d},1";
constexpr char kAfterMixValue[] = "{d04e05a6-594b-4fb6-a80d-01af5eed7d1d},2";

StringList StoredList(const char* name) {
    StringList list;
    ReadGuidList(name, list);
    return list;
}

class Effects : public testing::Test {
protected:
    Effects() { RegOverridePredefKey(HKEY_CLASSES_ROOT, classes.get()); }
    ~Effects() override { RegOverridePredefKey(HKEY_CLASSES_ROOT, nullptr); }

    static void Register(const std::string& clsid, const char* server = "C:\\fx\\effect.dll") {
        ASSERT_TRUE(WriteRegString(("Classes\\CLSID\\" + clsid + "\\InprocServer32").c_str(), "", server));
    }

    ScriptedCoreAudio audio;
    PrivateRegistry registry;
    UniqueKey classes = CreateKey(HKEY_LOCAL_MACHINE, "Classes", KEY_ALL_ACCESS);
};

TEST_F(Effects, AnEntryIsNamedForItsServer) {
    Register("{a}");
    Register("{b}", "bare.dll");
    CMyAPOEntry entry;
    for (const auto& [clsid, name] : {std::pair{"{a}", "effect.dll"}, {"{none}", "{none}"}, {"{b}", "bare.dll"}}) {
        EXPECT_EQ(entry.SetClsid(clsid), std::string(clsid) != "{none}");
        EXPECT_EQ(entry.GetDisplayName(), name);
    }
    std::string own = kBuiltInEffects[0].clsid;
    entry.SetClsid(CharLowerA(own.data()));
    EXPECT_TRUE(entry.IsOwnEffect());
}

TEST_F(Effects, EachKindListsItsStoredEffectsAndThenItsBuiltInOnes) {
    for (const BuiltInEffect& effect : kBuiltInEffects) Register(effect.clsid);
    const struct {
        EndpointKind kind;
        const char *listName, *makers;  // "o" is an effect of our own.
    } cases[] = {{kRenderBeforeMix, "GUIDs_LFX", "-oooooo--"},
                 {kRenderAfterMix, "GUIDs", "-oooooo--"},
                 {kCapture, "GUIDs_Capture", "-oooooo---oo"}};
    StringList eighth;
    for (const auto& c : cases) {
        Register(c.listName);
        WriteGuidList(c.listName, {"{unregistered}", c.listName});
        const CMyAPOList list(c.kind);
        std::string makers;
        for (const CMyAPOEntry& entry : list.GetEntries()) makers += entry.IsOwnEffect() ? 'o' : '-';
        ASSERT_EQ(makers, c.makers);
        EXPECT_EQ(list.GetEntries()[0].GetClsid(), c.listName);
        EXPECT_EQ(StoredList(c.listName).size(), 2u) << "loading must not write";
        eighth.push_back(list.GetEntries()[7].GetClsid());
    }
    EXPECT_NE(eighth[0], eighth[1]);
    EXPECT_EQ(eighth[1], eighth[2]);
}

TEST_F(Effects, AddingSkipsRepeatsAndUnregisteredClassesButStillSaves) {
    Register("{a}");
    CMyAPOList list(kRenderAfterMix);
    list.Add("{a}", false);
    list.Add("{unregistered}", false);
    EXPECT_THAT(StoredList("GUIDs"), IsEmpty());
    EXPECT_EQ(list.Add("{A}", true), ERROR_SUCCESS);
    EXPECT_THAT(StoredList("GUIDs"), ElementsAre("{a}"));
    list.Clear();
    list.Add("{unregistered}", true);
    EXPECT_THAT(StoredList("GUIDs"), IsEmpty());
}

class Endpoints : public Effects {
protected:
    ScriptedEndpoint& Add(const char* description, DWORD state = DEVICE_STATE_ACTIVE, EDataFlow flow = eRender) {
        ScriptedEndpoint& endpoint = audio.AddEndpoint(flow);
        const std::string key = endpoint.RegistryKey(), properties = key + "\\Properties";
        SetDWord(CreateKey(HKEY_LOCAL_MACHINE, key.c_str(), KEY_WRITE).get(), "DeviceState", state);
        WriteRegString(properties.c_str(), "{a45c254e-df1c-4efd-8020-67d146a850e0},2", description);
        WriteRegString(properties.c_str(), "{b3f8fa53-0004-438e-9003-51a46e139bfc},6", "Adapter");
        return endpoint;
    }
    static std::string FxKey(const ScriptedEndpoint& endpoint) { return endpoint.RegistryKey() + "\\FxProperties"; }
    static std::optional<std::string> Installed(const ScriptedEndpoint& endpoint, const char* value) {
        return QueryText(OpenKey(HKEY_LOCAL_MACHINE, FxKey(endpoint).c_str(), KEY_READ).get(), value);
    }
};

TEST_F(Endpoints, AreListedWithTheirStatesEffectsAndDevices) {
    ScriptedEndpoint& line = Add("Line");
    ScriptedEndpoint& speakers = Add("Speakers", 0x10000001);
    ScriptedEndpoint& headphones = Add("Headphones", DEVICE_STATE_UNPLUGGED);
    ScriptedEndpoint& microphone = Add("Microphone", DEVICE_STATE_ACTIVE, eCapture);
    line.SetEnhancementsDisabled(true);
    speakers.MakeDefault();
    headphones.Unplug();
    Register("{after}");
    WriteRegString(FxKey(line).c_str(), kBeforeMixValue, "{before}");
    WriteRegString(FxKey(speakers).c_str(), kAfterMixValue, "{after}");

    CMyEndpointList list(kRenderAfterMix);
    ASSERT_EQ(list.GetCount(), 3u);
    EXPECT_EQ(list.FindDefault(), &list.GetAt(1));
    EXPECT_EQ(list.FindByEffectClsid("{AFTER}"), &list.GetAt(1));
    EXPECT_EQ(list.FindByEffectClsid("{before}"), nullptr);
    EXPECT_EQ(list.FindFirstInactive(), &list.GetAt(2));
    EXPECT_EQ(list.GetAt(2).GetDescription(), "Headphones");
    EXPECT_EQ(list.GetAt(2).GetAdapterName(), "Adapter");
    EXPECT_EQ(list.GetAt(2).GetDeviceId(), headphones.Id());
    EXPECT_THAT(StoredList("GUIDs"), ElementsAre("{after}"));
    for (const ScriptedEndpoint* endpoint : {&line, &speakers, &headphones, &microphone}) {
        EXPECT_EQ(list.IsEndpointActiveAndEnabled(endpoint->Id()), endpoint == &speakers) << endpoint->Id();
    }

    line.MakeDefault();
    list.Enumerate();
    EXPECT_EQ(list.GetCount(), 3u);
    EXPECT_EQ(list.FindDefault(), &list.GetAt(0));

    const CMyEndpointList capture(kCapture);
    ASSERT_EQ(capture.GetCount(), 1u);
    EXPECT_EQ(capture.GetAt(0).GetKeyName(), microphone.Guid());
    EXPECT_TRUE(capture.GetAt(0).IsDefault());
}

TEST_F(Endpoints, WithoutADeviceAreListedButNeverTheDefault) {
    const ScriptedEndpoint &first = Add("First"), &second = Add("Second");
    for (const char* method : {"Item", "GetId", "OpenPropertyStore", "GetValue"}) {
        audio.FailOnce(method);
        const CMyEndpointList list(kRenderAfterMix);
        EXPECT_EQ(list.GetDeviceIdForKey(first.Guid()), "") << method;
        EXPECT_EQ(list.GetDeviceIdForKey(second.Guid()), second.Id()) << method;
    }
    audio.Fail("CreateInstance");
    const CMyEndpointList list(kRenderAfterMix);
    EXPECT_EQ(list.GetCount(), 2u);
    EXPECT_EQ(list.FindDefault(), nullptr);
}

TEST_F(Endpoints, TakeAnEffectByDescriptionOrKeyName) {
    ScriptedEndpoint &front = Add("Speakers"), &line = Add("Line"), &rear = Add("speakers");
    WriteRegString(FxKey(rear).c_str(), kBeforeMixValue, "{old}");
    rear.SetEnhancementsDisabled(true);
    line.SetEnhancementsDisabled(true);
    CMyEndpointList list(kRenderBeforeMix);
    StringList changed, previous;

    EXPECT_FALSE(list.SetEffect("Nothing", "{new}", true, &changed, &previous));
    EXPECT_TRUE(list.SetEffect("SPEAKERS", "{new}", true, &changed, &previous));
    EXPECT_THAT(changed, ElementsAre(front.Guid(), rear.Guid()));
    EXPECT_THAT(previous, ElementsAre("", "{old}"));
    EXPECT_EQ(Installed(rear, kBeforeMixValue), "{new}");
    EXPECT_EQ(Installed(line, kBeforeMixValue), std::nullopt);
    EXPECT_TRUE(list.IsEndpointActiveAndEnabled(rear.Id()));
    EXPECT_TRUE(CMyEndpoint(kRenderBeforeMix, rear.Guid()).IsEnhancementEnabled());

    EXPECT_TRUE(list.SetEffect(line.Guid(), "{other}", false, nullptr, nullptr));
    EXPECT_EQ(list.FindByEffectClsid("{other}"), &list.GetAt(1));
    EXPECT_FALSE(CMyEndpoint(kRenderBeforeMix, line.Guid()).IsEnhancementEnabled());
    EXPECT_TRUE(list.SetEffect(line.Guid(), "", false, nullptr, nullptr));
    EXPECT_EQ(Installed(line, kBeforeMixValue), std::nullopt);
}

TEST_F(Endpoints, KeepTheirRecordsWhenTheKeysCannotBeWritten) {
    ScriptedEndpoint &blocked = Add("Speakers"), &open = Add("Speakers");
    CMyEndpointList list(kRenderAfterMix);
    // A volatile key takes no lasting subkey, not even from an administrator.
    ASSERT_EQ(DeleteRegTree(HKEY_LOCAL_MACHINE, blocked.RegistryKey().c_str()), ERROR_SUCCESS);
    UniqueKey key;
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, blocked.RegistryKey().c_str(), 0, nullptr, REG_OPTION_VOLATILE,
                              KEY_READ, nullptr, Out(key), nullptr),
              ERROR_SUCCESS);

    StringList changed;
    EXPECT_FALSE(list.SetEffect("Speakers", "{new}", true, &changed, nullptr));
    EXPECT_THAT(changed, ElementsAre(open.Guid()));
    EXPECT_EQ(list.GetAt(0).GetEffectClsid(), "");
    EXPECT_FALSE(list.GetAt(0).EnableEnhancements());
}

TEST_F(Endpoints, StoreANumberAndExplainAFailure) {
    constexpr PROPERTYKEY kKey = {kEndpointProperties, 77};
    const std::string id = Add("Speakers").Id();
    const CMyEndpointList list(kRenderAfterMix);
    std::string error;
    DWORD value = 0;
    EXPECT_TRUE(list.SetEndpointPropertyDword(id, kKey, 42, error));
    EXPECT_EQ(error, "");

    for (const char* method : {"CreateInstance", "GetDevice", "OpenPropertyStore", "SetValue", "Commit"}) {
        audio.FailOnce(method);
        error.clear();
        EXPECT_FALSE(list.SetEndpointPropertyDword(id, kKey, 7, error)) << method;
        EXPECT_THAT(error, StartsWith("Error code = -2147467259, Error description : ")) << method;
    }
    EXPECT_TRUE(list.GetEndpointPropertyDword(id, kKey, value, error));
    EXPECT_FALSE(list.GetEndpointPropertyDword(id, kEndpointGuidProperty, value, error)) << "a text";
    EXPECT_EQ(value, 42u);
    EXPECT_EQ(FormatSystemError(0x2badc0de), "");
}

}  // namespace
