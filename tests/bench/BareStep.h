#pragma once

#include <cstring>

#include "Shared/ChannelMessages.h"
#include "Shared/EffectKind.h"
#include "support/Registry.h"
#include "tests/bench/Measuring.h"

// The calls of a step of the bass knob with nothing between them: no name to build, no result to look at. It needs the
// effect and a panel that has made its keys, and leaves a value in the store that is off the knob's scale.
class BareStep {
public:
    BareStep() {
        Require(m_settings && m_preset && m_view && m_ready && m_read && m_changed, "the effect is not there");
    }

    void operator()() {
        // Is the value new?
        ReadActiveModes();
        Read(m_preset, kValueName);

        // Into the preset. Its type says whether a sub-preset overrides the value.
        ReadActiveModes();
        m_message.value += 1;
        Write(m_preset);
        Read(m_preset, "Type");

        // Into the settings, unless someone has claimed them, and to the effect.
        OpenEventA(READ_CONTROL, FALSE, "Global\\TRVAAPO_Exclusive");
        Write(m_settings);
        std::memcpy(static_cast<char*>(m_view.get()) + 1, &m_message, sizeof m_message);
        ResetEvent(m_read.get());
        SetEvent(m_ready.get());
        WaitForSingleObject(m_read.get(), 300);
        ResetEvent(m_read.get());
        SetEvent(m_changed.get());
    }

private:
    static constexpr char kValueName[] = "Param4";

    static UniqueKey Open(const std::string& path) {
        return OpenKey(HKEY_LOCAL_MACHINE, path.c_str(), KEY_QUERY_VALUE | KEY_SET_VALUE);
    }

    static void Read(const UniqueKey& key, const char* name) {
        BYTE data[sizeof(double)];
        DWORD size = sizeof data;
        RegQueryValueExA(key.get(), name, nullptr, nullptr, data, &size);
    }

    void ReadActiveModes() {
        Read(m_settings, "ActiveOutputMode");
        Read(m_settings, "ActiveSoundMode");
    }

    void Write(const UniqueKey& key) {
        RegSetValueExA(key.get(), kValueName, 0, REG_BINARY, reinterpret_cast<BYTE*>(&m_message.value), sizeof(double));
    }

    const UniqueKey m_settings = Open(GetSettingsKeyPath(kEffectAudioRender, 0));
    const UniqueKey m_preset = Open(GetUserPresetsKeyPath(kEffectAudioRender, 0) + "\\Mode 0,1,0");
    const UniqueHandle m_mapping{OpenFileMappingA(FILE_MAP_WRITE, FALSE, "Global\\TRVAAPO_Mem")};
    const UniqueView m_view{MapViewOfFile(m_mapping.get(), FILE_MAP_WRITE, 0, 0, 0)};
    const UniqueHandle m_ready{OpenEventA(EVENT_MODIFY_STATE, FALSE, "Global\\TRVAAPO_Ready")};
    const UniqueHandle m_read{OpenEventA(EVENT_MODIFY_STATE | SYNCHRONIZE, FALSE, "Global\\TRVAAPO_Read")};
    const UniqueHandle m_changed{OpenEventA(EVENT_MODIFY_STATE, FALSE, "Global\\ParameterChangeNotification0")};
    // Never a whole number, so that the knob's next value is a new one.
    FxParameterMessage m_message{.header = {.type = FxMsgSetParameter, .idOrCount = 4}, .value = 0.5};
};
