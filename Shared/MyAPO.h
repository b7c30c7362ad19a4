#pragma once

#include <compare>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "Shared/ChannelMessages.h"
#include "Shared/EffectKind.h"
#include "Shared/InterProcessComm.h"
#include "Shared/TreskVeltoAudioGeneric.h"
#include "Shared/VeltoAudioRegistryPreset.h"
#include "presets/VeltoAudioPresetSet.h"
#include "support/GenericWindow.h"

// Values of the settings key.
inline constexpr char kActiveOutputValue[] = "ActiveOutputMode";
inline constexpr char kActiveSoundValue[] = "ActiveSoundMode";

// Posted to the hidden window when a change event fired.
inline constexpr UINT PresetChangedMessage = 0x4BE;
inline constexpr UINT ParameterChangedMessage = 0x4BF;

// What addresses a preset.
struct ModePair {
    int output = 0;
    int sound = 0;

    auto operator<=>(const ModePair&) const = default;
};

// One effect instance on one endpoint, as a control client sees it. TreskVeltoAudioGeneric.h has the contracts.
//
// The registry is the truth that all parties share. Each mode pair has a preset key with the user's changes to its
// default preset. The settings key has what the effect follows: the active pair's values, overlaid with the sub-presets
// of its type. The channel tells a running effect of each change, and two events tell everybody else.
class CMyAPO : public CTreskVeltoAudioGeneric, public CGenericWindow {
public:
    explicit CMyAPO(EffectKind kind);
    ~CMyAPO() override;

    // True when the channel is open, whether or not an effect is on it.
    bool Initialize(const char* text, unsigned flags, const char* customName) override;
    bool Uninitialize() override;
    bool IsConnectionActive() override;

    bool SetParameter(unsigned id, double value) override;
    bool GetParameter(unsigned id, double* value) override;
    bool SetParametersArray(const unsigned* ids, const double* values, unsigned count) override;
    bool GetParametersArray(const unsigned* ids, double* values, unsigned count) override;
    bool SetChunk(unsigned id, const void* data, unsigned size) override;
    bool GetChunk(unsigned id, void* data, unsigned* size) override;
    bool SetProperty(unsigned id, const void* data, unsigned size) override;
    bool GetProperty(unsigned id, void* data, unsigned size, unsigned* sizeOut) override;
    bool SetBypassMode(bool on) override;

    bool Preset_SetActive(int output, int sound) override;
    bool Preset_GetActive(int* output, int* sound) override;
    bool Preset_GetSoundMode(int* sound, int output) override;
    bool Preset_SetSoundMode(int sound, int output) override;
    bool Preset_SetParameter(unsigned id, double value, int output, int sound) override;
    bool Preset_GetParameter(unsigned id, double* value, int output, int sound) override;
    bool Preset_SetType(int output, int sound, unsigned type) override;
    bool Preset_GetType(int output, int sound, unsigned* type) override;
    bool Preset_SetProperty(unsigned id, const void* data, unsigned size, int output, int sound) override;
    bool Preset_GetProperty(unsigned id, void* data, unsigned size, unsigned* sizeOut, int output, int sound) override;
    bool Preset_RevertToDefault(int output, int sound) override;

    bool Preset_GetDefaultParameter(unsigned id, double* value, int output, int sound) override;
    bool Preset_GetDefaultType(int output, int sound, unsigned* type) override;
    bool Preset_GetName(TRESKFX handle, char* buffer, int size, int output, int sound, unsigned type) override;
    bool Preset_GetNameW(wchar_t* buffer, int size, int output, int sound, unsigned type) override;
    bool Preset_GetOutputName(char* buffer, int size, int output) override;
    bool Preset_GetCount(int* outputs, int* sounds) override;
    bool Preset_RegisterMem(const void* data, unsigned size, const char* name, unsigned flags) override;
    bool Preset_RegisterFile(const char* path, const char* name, unsigned flags) override;

    bool RegisterChangeNotification(unsigned reserved, ParameterChangeCallback callback, void* user) override;
    bool Preset_RegisterChangeNotification(PresetChangeCallback callback, void* user) override;

    // For a program that sets the store up or serves the channel.

    // With the endpoint's number, if that is not 0.
    const std::string& GetChannelName() const { return m_channelName; }
    const CVeltoAudioRegistryPreset& GetSettingsKey() const { return m_settingsKey; }
    // Null for a negative mode or a key that cannot be had. Valid until the next registration or Uninitialize.
    CVeltoAudioRegistryPreset* GetPresetKey(ModePair modes, bool create);
    // The default presets, loaded first if we hold none. So a load never frees a preset that is in use.
    const CVeltoAudioPresetSet& LoadDefaultPresets();
    // Gives the target the source's values, with those of the overlay in their place. Only for our settings key does it
    // also tell the effect and the listeners, and then it writes only the parameters that differ.
    bool CopyPresetToSettings(CVeltoAudioRegistryPreset* target, const CVeltoAudioRegistryPreset* source,
                              const CVeltoAudioPreset& overlay);

protected:
    LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // One of the two events that all parties of a kind share, and our thread that waits for it. Only the worker sets
    // and resets waiting, which it sets in the same step as it goes back to its wait.
    struct ChangeEvent {
        UniqueHandle event;
        UniqueHandle worker;
        UniqueHandle waiting;

        void Signal() const;
    };

    // MyAPO.cpp
    bool EnsureEventsAndChannel();
    bool IsHeldByBypass(unsigned id) const;
    // False when somebody else has the exclusive claim. A failed write does not count.
    bool StoreParameters(std::span<const unsigned> ids, std::span<const double> values);
    // One message, on an open channel.
    bool SendParameters(std::span<const unsigned> ids, std::span<const double> values);
    void StoreAndSendAll(std::span<const unsigned> ids, std::span<const double> values);

    // MyAPO_Presets.cpp
    void ReadActiveModes();
    // After the settings key had to be opened again, as when another program deleted it, stores the active modes
    // that it lacks from what we hold.
    void RestoreActiveModes();
    // Both put the active modes in the place of negative ones. The second reads them from the store first.
    ModePair Resolve(int output, int sound) const;
    ModePair RefreshAndResolve(int output, int sound);
    void StoreActiveOutput(int output);
    void StoreActiveSound(int sound);
    bool RememberSoundMode(ModePair modes);
    // Remembers the sound mode, and makes it the active one when its output is.
    void ChooseSoundMode(ModePair modes);
    static void StoreDefaultType(CVeltoAudioRegistryPreset& key, ModePair modes, const CVeltoAudioPresetSet& defaults);
    // The values of the sub-presets that the active pair's type switches on. The type is read each time; the values
    // stay until the next call.
    const CVeltoAudioPreset& ActiveOverlay();
    void ApplyActivePreset(const CVeltoAudioRegistryPreset& key);
    void ClearPresetKeyCache() { m_presetKeys.clear(); }

    // MyAPO_Defaults.cpp
    const CVeltoAudioPreset* FindDefaultPreset(ModePair modes, unsigned subTypeMask);
    bool StoreDefaultBlob(std::span<const uint8_t> blob, const char* name);
    void SeedPresetKeys(const CVeltoAudioPresetSet& presets);

    // MyAPO_Notifications.cpp
    void CreateChangeEvents();
    void SignalBothChanges() const;
    bool StartListening(ChangeEvent& change, LPTHREAD_START_ROUTINE threadProc);
    void StopNotifications();
    static DWORD WINAPI PresetThreadProc(void* self);
    static DWORD WINAPI ParameterThreadProc(void* self);
    void PresetEventLoop() const { EventLoop(m_presetChange, PresetChangedMessage); }
    void ParameterEventLoop() const { EventLoop(m_parameterChange, ParameterChangedMessage); }
    void EventLoop(const ChangeEvent& change, UINT message) const;
    // On the client's thread, for each message of a worker and the timer of each.
    void OnWoken(UINT message);

    const EffectInfo& m_effect;
    CInterProcessComm m_channel;
    CVeltoAudioRegistryPreset m_settingsKey;
    CVeltoAudioRegistryPreset m_generalKey;
    std::string m_channelName;
    std::string m_userPresetsPath;
    unsigned m_flags = 0;

    bool m_bypassed = false;
    // What the overall bypass parameter goes back to. Nothing but this object knows it.
    double m_savedBypassValue = 0;

    CVeltoAudioPresetSet m_defaultPresets;
    // What ActiveOverlay last made of the defaults, which a drag asks for at every step; emptied when they are read
    // anew.
    struct Overlay {
        ModePair modes;
        unsigned type = 0;
        CVeltoAudioPreset values;
    };
    std::optional<Overlay> m_overlay;
    // As last read or written by us.
    ModePair m_active;
    // The settings key's count of openings that RestoreActiveModes has seen.
    unsigned m_seenReopenCount = 0;
    // These point into m_defaultPresets.
    std::map<ModePair, std::unique_ptr<CVeltoAudioRegistryPreset>> m_presetKeys;

    // Ours alone, so no listener can reset it. Once set it stays so; a call queued to each worker makes it look.
    UniqueHandle m_stopEvent;
    ChangeEvent m_presetChange;
    PresetChangeCallback m_presetCallback = nullptr;
    void* m_presetUser = nullptr;
    ChangeEvent m_parameterChange;
    ParameterChangeCallback m_parameterCallback = nullptr;
    void* m_parameterUser = nullptr;
};
