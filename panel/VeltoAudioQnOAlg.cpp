// Construction, data initialisation, and the hooks that hand each change to the feature that it concerns.

#include "panel/VeltoAudioQnOAlg.h"

#include <cmath>

#include "framework/core/Numbers.h"
#include "panel/CodecPanelLauncher.h"
#include "panel/DisplayFunctions.h"
#include "panel/HostWindow.h"
#include "panel/HyperlinkToggle.h"
#include "panel/MyGUI.h"
#include "panel/MyPresetsManager.h"
#include "panel/TooltipSlider.h"
#include "support/Registry.h"
#include "support/RegistryEx.h"
#include "support/Trace.h"

namespace {

// Compared exactly with the factory presets' names. If none matches, LoadFullResetPreset changes
// nothing.
constexpr char kFullResetPreset[] = "Full Reset";
constexpr int kLevelerButtonCount = 3;

// A code that the catalogue lacks gets no feature.
constexpr SGuiTypeDesc kUnknownEdition = {.code = "", .displayName = "", .libraries = {}, .product = EProduct::kNone};

// The algorithm keeps this reference for life, so both the catalogue's entries and the fallback
// have to outlast it.
const SGuiTypeDesc& EditionOf(TCFourCC code) {
    const SGuiTypeDesc* edition = FindGuiType(FourCCToString(code));
    return edition ? *edition : kUnknownEdition;
}

}  // namespace

// m_edition is declared before m_equaliser and so is set by the time IsFullEdition reads it. The
// configuration has to be read before the message is registered, because the codec variant picks
// the message's name.
CVeltoAudioQnOAlg::CVeltoAudioQnOAlg(const TreskComponentInfo& component, TTResContainerType* resources)
    : cALGORITHM(component, resources), m_edition(EditionOf(GetAlgSubType())), m_equaliser(*this, IsFullEdition()) {
    ReadConfiguration();
    RegisterOutputModeMessage();
}

CVeltoAudioQnOAlg::~CVeltoAudioQnOAlg() { DetachGUI(); }

std::unique_ptr<CVeltoAudioQnOAlg> CVeltoAudioQnOAlg::Create(const TreskComponentInfo& component,
                                                             TTResContainerType* resources) {
    return std::unique_ptr<CVeltoAudioQnOAlg>(new (std::nothrow) CVeltoAudioQnOAlg(component, resources));
}

void CVeltoAudioQnOAlg::ReadConfiguration() {
    const UniqueKey user = OpenKey(HKEY_CURRENT_USER, "Software\\Tresk Audio\\VeltoAudioQnO\\General", KEY_READ);
    QueryAtMost(user.get(), "LangID", &m_language, sizeof m_language);

    uint8_t guiType[4] = {};
    ReadGuiTypeValue(guiType[0], guiType[1], guiType[2], guiType[3]);
    m_codecVariant = guiType[1];

    CRegistryEx().ReadOptions(m_options);
}

void CVeltoAudioQnOAlg::RegisterOutputModeMessage() {
    // This variant has no message, so m_outputModeMessage stays 0. Windows gives each program that
    // registers the same name the same number, which is how sender and receiver agree on it.
    if (m_codecVariant == kVariantSizeObject) return;
    const char* const name =
        m_codecVariant == kVariantOwnMessage ? kCodecOutputModeMessageName : kOutputModeMessageName;
    m_outputModeMessage = RegisterWindowMessageA(name);
    if (m_outputModeMessage) {
        TRACE(4, "%s message registration is successful.", name);
    } else {
        TRACE(4, "%s message registration is failed. Error-code = %d", name, static_cast<int>(GetLastError()));
    }
}

// Runs again whenever the host initialises the instance to its hardware.
long CVeltoAudioQnOAlg::InitDataSelf() {
    // The code below addresses parameters by their fixed ids, so a shorter list is refused before
    // any is touched.
    if (GetNumParams() < kNumParams) return kErrBadData;

    GetParam(PARAM_VOLUME_HARD_KNEE).SetDisplayFunc(DisplayKnee);
    LoadFullResetPreset();
    SetSetupName("", kSetupCurrent);
    if (IsFullEdition()) {
        WidenBandScales();
        GetParam(PARAM_STEREO_SPAN).SetDisplayFunc(DisplayStereoSpan);
        GetParam(PARAM_VOLUME_DYN_RANGE).SetDisplayFunc(DisplayDynamicRange);
        // Once the effect is connected, this would overwrite the user's settings in it.
        CPresetsManager* presets = m_connected ? nullptr : GetPresetsManager();
        if (presets) presets->LoadFactoryPresetToPlugin(CPublicAlg(this), kFullResetPreset);
    }
    if (m_edition.HasFlag(kEditionMeters)) ConnectMeters();
    m_equaliser.InitEqGraphAxes();
    return RecalcAllCoefs();
}

void CVeltoAudioQnOAlg::LoadFullResetPreset() {
    const CPresetsManager* presets = GetPresetsManager();
    const CPublicAlg self(this);
    // Without a presets manager, as outside the full edition, the loop ends at once and the reset
    // values stay as they are.
    for (unsigned long index = 0; presets && index < presets->GetNumFactoryPresets(self); ++index) {
        std::string name;
        presets->GetFactoryPresetName(self, index, name);
        CPresetInfo preset;
        // A preset that has the name but cannot be read does not end the search; a later one of
        // the same name may still serve.
        if (name != kFullResetPreset || presets->GetFactoryPreset(self, &preset, index) != kNoError) continue;
        preset.SetAllLoadFlags(true);
        if (CPresetAPI::ReadPresetInfo(self, preset, TCFourCC()) != kNoError) continue;

        for (const auto& data : preset.GetPresetDataVec()) {
            for (uint32_t param = 0; param < GetNumParams(); ++param) {
                // Parameters that the preset lacks keep their reset value. If several parts of the
                // preset hold the same parameter, the last one wins.
                if (!GetParam(param).IsSavable() || !data->HasValue(param)) continue;
                GetParam(param).SetResetRealWorld(data->values[param]);
                GetParam(param).SetChangeMarker();
            }
        }
        return;
    }
}

void CVeltoAudioQnOAlg::DisposeSelf() {
    // The destructor detaches again, so DetachGUI has to bear a second call.
    DetachGUI();
    m_endpoint.ResetEndpointProperties();
}

long CVeltoAudioQnOAlg::QueryStatusSelf(long) { return 1; }

// A chunk also holds the buttons that only show a state, such as the effect's mode. It does not bring that state back.
long CVeltoAudioQnOAlg::SetChunk(unsigned index, const char* data, unsigned long size) {
    if (const long error = cALGORITHM::SetChunk(index, data, size)) return error;
    // Taken over before RefreshStatus, because the parameter itself may show 0 while processing is
    // not possible, and the user's choice would be lost.
    m_activeValue = GetParamRealWorld(PARAM_VELTOAUDIO_ACTIVE);
    if (m_connected) {
        if (IsFullEdition()) ShowCollapseState();
        RefreshStatus();
    }
    return kNoError;
}

// Creates the manager on first use. If memory runs out, the result is null and the next call tries
// again. The base class's version is called by its full name, as a plain call would recurse.
CPresetsManager* CVeltoAudioQnOAlg::GetPresetsManager() {
    if (IsFullEdition() && !cALGORITHM::GetPresetsManager()) {
        SetPresetsManager(std::unique_ptr<CPresetsManager>(new (std::nothrow) CMyPresetsManager(CPublicAlg(this))));
    }
    return cALGORITHM::GetPresetsManager();
}

CStandardGUI_X* CVeltoAudioQnOAlg::CreateGUI(TTResContainerType* resources) {
    auto* gui = new (std::nothrow) CMyGUI(resources);
    if (gui) gui->SetIgnoreButton2();
    return gui;
}

cControl_X* CVeltoAudioQnOAlg::CreateSpecificControls(CStandardGUI_X* owner, const std::string& className) {
    if (className == "HyperlinkToggle") return new CHyperlinkToggle(owner);
    if (className == "TooltipSlider") return new CTooltipSlider(owner);
    return nullptr;
}

HINSTANCE CVeltoAudioQnOAlg::GetModuleInstance() const { return GetPluginResContainerRef()->GetInstance(); }

// The value is read once, before the switch, because a case may change what the parameter shows.
// The full edition then passes the parameter to the effect, including those that a case has
// already handled.
long CVeltoAudioQnOAlg::OnParamChanged(uint32_t param) {
    const double value = GetParamRealWorld(param);
    GetParam(param).SetChangeMarker();

    switch (param) {
        case PARAM_VELTOAUDIO_ACTIVE:
            m_activeValue = value;
            RefreshStatus();
            break;
        case PARAM_LABEL_SPEAKERS: RefreshStatus(); break;
        // Only noted here. DoIdle posts the request later, outside this hook, and a newer request
        // replaces one still waiting.
        case PARAM_CLOSE: m_windowRequest = WindowRequest::Close; break;
        case PARAM_MINIMIZE: m_windowRequest = WindowRequest::Minimize; break;
        case PARAM_ALWAYS_ON_TOP: SetAlwaysOnTop(value != 0); break;
        case PARAM_LEVELER_OFF:
        case PARAM_LEVELER_NORMAL:
        case PARAM_LEVELER_MIDNIGHT:
            // Needs the three buttons to have consecutive ids, as the difference is the chosen
            // position: the button two ids after PARAM_LEVELER_OFF gives 2. ShowRadioGroup does
            // not run this hook, so it cannot recurse.
            ShowRadioGroup(PARAM_LEVELER_OFF, kLevelerButtonCount, param - PARAM_LEVELER_OFF);
            break;
        case PARAM_VU_OUT_L:
        case PARAM_VU_OUT_R: ResetMeters(); break;
        case PARAM_SYSTEM_VOLUME: m_systemVolume.SetVolumePercent(RoundTo<uint32_t>(std::trunc(value))); break;
        case PARAM_LAUNCH_VELTOAUDIO_IN_DREL_GUI: LaunchCodecPanel(false, kLaunchInCodecPanel, 0, kCodecSolvane); break;
        case PARAM_LAUNCH_VELTOAUDIO_KALTORA_STANDALONE:
            LaunchCodecPanel(false, kLaunchStandalone, 0, kCodecSolvane);
            break;
        default:
            if (IsBandParam(param)) OnBandParamChanged(param);
    }

    if (IsFullEdition()) SyncParamToEffect(param);
    return kNoError;
}

long CVeltoAudioQnOAlg::OnParamAcknowledged(uint32_t param) {
    if (param == PARAM_GRAPH_PEQ) m_equaliser.RefreshEqGraph();
    return cALGORITHM::OnParamAcknowledged(param);
}

void CVeltoAudioQnOAlg::DoIdle(short reason) {
    // Reads and clears the note in one step. A notification that arrives during ShowSystemVolume
    // sets it again, and the next idle call handles it.
    if (m_volumePending.exchange(false)) ShowSystemVolume();

    // Without a GUI the handle is null, which counts as not visible.
    const bool visible = IsWindowVisible(m_guiWindow);
    if (visible != m_visibleAtLastIdle) {
        m_visibleAtLastIdle = visible;
        // Runs when the window is hidden as well as when it appears.
        AttachDragRegions();
    }
    // Polling the status starts again only once the window can be seen. The timer flag keeps this
    // from repeating at each idle call.
    if (visible && !m_statusTimerRunning) ResumeStatus();

    cALGORITHM::DoIdle(reason);
    // Last, so that a request noted during the base class's idle work goes out in the same call.
    PostWindowRequest();
}

void CVeltoAudioQnOAlg::ShowValue(uint32_t param, double realWorld) {
    GetParam(param).SetRealWorldAndUpdate(realWorld, GetActiveSetup());
}

void CVeltoAudioQnOAlg::ShowDisabled(uint32_t param, bool disabled) {
    GetParam(param).UpdateDisabledMode(disabled, GetActiveSetup());
    GetParam(param).SetChangeMarker();
}

void CVeltoAudioQnOAlg::ShowRadioGroup(uint32_t first, int count, int chosen) {
    // With a count of 3, choosing 1 shows 0, 1, 0. A position outside the group, such as -1,
    // clears every button.
    for (int button = 0; button < count; ++button) ShowValue(first + button, button == chosen);
}
