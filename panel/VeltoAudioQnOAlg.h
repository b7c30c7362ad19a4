#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Shared/EffectHandle.h"
#include "Shared/MeterIPC.h"
#include "audio/AudioProperties.h"
#include "audio/SystemVolumeControl.h"
#include "framework/core/Algorithm.h"
#include "panel/DraggableClient.h"
#include "panel/EffectParamMap.h"
#include "panel/EqualiserModel.h"
#include "panel/ParamIds.h"
#include "panel/PresetType.h"
#include "panel/editions/EditionCatalogue.h"
#include "support/Com.h"
#include "support/CustomTooltip.h"

// The control panel. It processes no audio: it shows the settings of the audio effect as parameters, and in the full
// edition keeps the two in step. It meets the effect, the endpoint and the system volume when its first GUI is
// activated. Everything but OnSystemVolumeChanged runs on the thread that constructed it.
class CVeltoAudioQnOAlg : public cALGORITHM, public CPropChangeEvent, public CVolumeNotification {
public:
    CVeltoAudioQnOAlg(const TreskComponentInfo& component, TTResContainerType* resources);
    ~CVeltoAudioQnOAlg() override;
    // Null when there is no memory.
    static std::unique_ptr<CVeltoAudioQnOAlg> Create(const TreskComponentInfo& component,
                                                     TTResContainerType* resources);

    ETranslateTextRetType TranslateTextToRealWorld(uint32_t param, const std::string& text, double& realWorld) override;
    long InitDataSelf() override;
    // May block while the effect acknowledges.
    long OnParamChanged(uint32_t param) override;
    long RecalcAllCoefs() override;
    BUFFER_HEADER* BuildInitialBuffers() override;
    long OnParamAcknowledged(uint32_t param) override;
    long QueryStatusSelf(long query) override;
    long SetChunk(unsigned index, const char* data, unsigned long size) override;
    void DisposeSelf() override;
    void AdjustProcCodeDescs() override;
    // Null outside the full edition.
    CPresetsManager* GetPresetsManager() override;
    void DoIdle(short reason) override;
    CStandardGUI_X* CreateGUI(TTResContainerType* resources) override;
    long DefaultGUIFinishCreateSelf(CStandardGUI_X* gui) override;
    long DestroyDefaultGUISelf(CStandardGUI_X* gui) override;
    cControl_X* CreateSpecificControls(CStandardGUI_X* owner, const std::string& className) override;
    void ReadMeters(TCMeterManager::sMeter* meters, uint32_t count, bool reset) override;
    // On any other thread than ours it only leaves a note for the next idle call.
    void OnSystemVolumeChanged() override;

    // Brings an activated GUI to life. Does nothing for one that is attached already.
    void AttachGUI();
    // While set, changes of the system volume do not move its slider.
    void SetSliderDragging(bool dragging) { m_sliderDragging = dragging; }
    bool IsFullEdition() const { return m_edition.IsFullEdition(); }

    // Null while no GUI is attached. A window without a parent stands in for its own parent.
    HWND GetGUIWindow() const { return m_guiWindow; }
    HWND GetGUIParentWindow() const { return m_parentWindow; }
    HWND GetTopLevelWindow() const;
    HINSTANCE GetModuleInstance() const;

private:
    // Bits of the machine's "VeltoAudioOptions".
    enum Option : DWORD { kOptionStrictRates = 1 << 0, kOptionEffectNamesModes = 1 << 3 };
    // Byte 1 of the machine's GUI type, where it changes how an output mode is announced.
    enum CodecVariant : uint8_t { kVariantSizeObject = 1, kVariantOwnMessage = 4 };
    enum class WindowRequest { None, Minimize, Close };

    struct ActivePreset {
        int output = kActiveMode;
        int sound = kActiveMode;
        unsigned type = 0;

        bool operator==(const ActivePreset&) const = default;
    };

    struct EndpointState {
        DeviceFormat format;
        bool enhancementsDisabled = false;

        bool operator==(const EndpointState&) const = default;
    };

    // VeltoAudioQnOAlg.cpp
    void ReadConfiguration();
    void RegisterOutputModeMessage();
    void LoadFullResetPreset();
    bool HasOption(Option option) const { return (m_options & option) != 0; }
    // These three change the active setup and have it redrawn. None runs the hook or tells the host.
    void ShowValue(uint32_t param, double realWorld);
    void ShowDisabled(uint32_t param, bool disabled);
    // Of `count` parameters from `first` on, only the one at that position gets 1, if there is one.
    void ShowRadioGroup(uint32_t first, int count, int chosen);

    // VeltoAudioQnOAlg_Attach.cpp
    void ConnectEffect();
    void LoadStateFromEffect();
    void ShowLauncherProduct();
    void DetachGUI();

    // VeltoAudioQnOAlg_Window.cpp
    void FindWindows();
    void ShowCollapseState();
    void OnCollapsePressed();
    void AttachDragRegions();
    void HookDragRegions();
    void UnhookDragRegions();
    void SetAlwaysOnTop(bool onTop);
    void PostWindowRequest();

    // VeltoAudioQnOAlg_Sync.cpp
    void SyncParamToEffect(uint32_t param);
    // True when the effect may hold other values afterwards.
    bool RunEffectAction(uint32_t param, double value);
    void WriteParamToEffect(uint32_t param, double value);
    void ReadAllParamsFromEffect(bool useDefaults);
    void ReadParamFromEffect(const EffectLink& link, bool useDefaults);
    // Tells the host when that changes the parameter.
    void ShowEffectValue(uint32_t param, double effectValue);
    // Nothing for a value that is missing; the first also nothing for one that is not finite, which is never shown.
    std::optional<double> ReadEffectValue(unsigned id, int output = kActiveMode, int sound = kActiveMode) const;
    std::optional<double> ReadHeldValue(unsigned id, int output = kActiveMode, int sound = kActiveMode) const;

    // VeltoAudioQnOAlg_Types.cpp
    void InitPresetTypes();
    std::optional<unsigned> ReadPresetType(int output = kActiveMode, int sound = kActiveMode) const;
    PresetTypeValues ReadPresetTypeValues(int output, int sound) const;
    void RestoreDefaultType(int output, int sound);
    void RememberActiveType();
    void ApplyPresetTypeToParams();
    void UpdatePresetType(double PresetTypeValues::*field, double value);
    void SetMasterBypassAll(bool on);
    void ResetToDefaults();
    bool IsEffectOff() const { return m_active.type == kTypeEffectOff; }

    // VeltoAudioQnOAlg_Modes.cpp
    void EnumerateOutputModes();
    int GetOutputCount() const { return m_modeNames.size(); }
    // 0 and empty for what the effect does not have.
    int GetSoundModeCount(int output) const;
    std::string_view GetModeName(int output, int sound) const;
    // True when the pair or its type is another than the one remembered.
    bool RememberActivePreset();
    // Clears the undo history when the pair is another.
    void RememberActiveModes(int output, int sound);
    void OnActivePresetChanged();
    bool OnSoundModePressed(int button);
    bool SelectSoundMode(int button, bool effectOff);
    bool OnOutputSizePressed(int size);
    bool SwitchWhileBypassed(const std::function<bool()>& change);
    void UpdateSoundModeButtons(int sound);
    void UpdateOutputSizeButtons(int output);
    void AnnounceOutputMode(int output);
    bool BroadcastOutputMode(int output);

    // VeltoAudioQnOAlg_Status.cpp
    void RefreshStatus();
    void ShowEnhancementsDisabled();
    void SwapAlternativeControls(uint32_t param);
    // False when no format can be read.
    bool ReopenEndpoint();
    EndpointState GetEndpointState();
    // Catches up with the endpoint and starts the timer.
    void ResumeStatus();
    void StopStatusTimer();
    void OnStatusTimer();
    static void CALLBACK StatusTimerProc(HWND window, UINT message, UINT_PTR id, DWORD time);

    // VeltoAudioQnOAlg_Meters.cpp
    bool ConnectMeters();
    void ResetMeters();
    double GetHeardGain() const;
    void OpenSystemVolume();
    void ShowSystemVolume();

    // VeltoAudioQnOAlg_Labels.cpp
    struct LabelSource {
        uint32_t param;
        UINT stringId;
    };
    // The full edition is English. The others speak the language that the user chose, else the thread's.
    LANGID GetLabelLanguage() const;
    std::wstring LoadLabelText(UINT stringId) const;
    void LoadBasicLabels();
    void LoadParamLabels();
    void LoadSoundModeLabels();
    void LoadLabels(std::span<const LabelSource> labels, bool upperCase = false);
    void LoadLabelFromString(uint32_t param, UINT stringId, bool upperCase);
    void SetParamLabelText(const std::wstring& text, uint32_t param);
    void SetParamLabelText(std::string_view text, uint32_t param);
    void SetParamLabelToModeName(uint32_t param, int sound);
    void FillPopupMenu(uint32_t param, std::span<const UINT> stringIds);

    // VeltoAudioQnOAlg_Equaliser.cpp
    void WidenBandScales();
    void OnBandParamChanged(uint32_t param);
    void RedrawEqualiser();

    // First, so that it outlasts every member that holds an interface.
    const ComApartment m_apartment;
    const DWORD m_guiThread = GetCurrentThreadId();

    const SGuiTypeDesc& m_edition;
    DWORD m_options = 0;
    // 0 when the user chose none.
    LCID m_language = 0;
    uint8_t m_codecVariant = 0;
    UINT m_outputModeMessage = 0;

    // The first attach has run: the effect and the system volume are as open as they will get.
    bool m_connected = false;
    std::string m_endpointId;
    UniqueEffect m_effect;
    // By output and sound mode.
    std::vector<std::vector<std::string>> m_modeNames;
    ActivePreset m_active;

    CAudioProperties m_endpoint;
    // What the status shows. Nothing once the endpoint has been found gone.
    std::optional<EndpointState> m_lastEndpoint;
    bool m_unsupported = false;
    // The user's choice for PARAM_VELTOAUDIO_ACTIVE, which shows 0 while processing is not possible.
    double m_activeValue = 0;

    bool m_guiAttached = false;
    HWND m_guiWindow = nullptr;
    HWND m_parentWindow = nullptr;
    bool m_visibleAtLastIdle = false;
    bool m_statusTimerRunning = false;
    WindowRequest m_windowRequest = WindowRequest::None;
    CDraggableClient m_guiDragRegion;
    CDraggableClient m_topLevelDragRegion;
    CCustomTooltip m_statusTooltip;

    CMeterIPC m_meterMemory;
    bool m_metersConnected = false;
    DWORD m_lastReconnectTick = 0;
    DWORD m_lastLevelTick = GetTickCount();

    bool m_sliderDragging = false;
    bool m_listensToVolume = false;
    std::wstring m_volumeTooltipText;
    std::atomic<bool> m_volumePending = false;
    // After what its notifications touch, so that they have ended before that goes.
    CSystemVolumeControl m_systemVolume;

    CEqualiserModel m_equaliser;
};
