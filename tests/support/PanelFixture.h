#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "framework/gui/StandardGUI.h"
#include "panel/ParamIds.h"
#include "panel/UnicodeText.h"
#include "standins/effect/BuiltInPresets.h"
#include "support/Encoding.h"
#include "tests/support/EffectStore.h"
#include "tests/support/PluginHost.h"
#include "tests/support/RunningEffect.h"
#include "tests/support/ScriptedCoreAudio.h"

// The library's panel, on a machine with one endpoint and the effect running on Music for the internal speakers. Tests
// act through the entry points. What those cannot tell, such as a label, is read from the instance's objects.
class PanelFixture : public testing::Test {
protected:
    enum Sound { kMovies, kMusic, kGaming, kSpeech, kRecording };
    enum Output { kInternal, kSmallHeadphones, kSmallSpeakers, kMediumHeadphones, kMediumSpeakers, kLargeHeadphones };
    using Params = std::vector<uint32_t>;

    void Open(const std::string& layout = "ORRA") { OpenWith({.layout = layout}); }
    // For the editions that have no layout in the library: PlainLayout.xml serves them all.
    void OpenPlain(const std::string& edition) {
        OpenWith({.layout = edition, .resources = GetModuleHandleW(nullptr)});
    }
    void OpenWith(PluginHostOptions options) {
        host.emplace(std::move(options));
        host->OpenGUI();
        host->TakeAutomation();
        m_tick.reset();
    }

    cALGORITHM& Algorithm() { return *static_cast<cALGORITHM*>(host->instance.algorithm); }
    CStandardGUI_X& GUI() { return *static_cast<CStandardGUI_X*>(host->instance.gui); }
    cControl_X& Control(std::string_view name) {
        cControl_X* control = GUI().FindControl(name);
        if (!control) throw std::runtime_error("no control is named " + std::string(name));
        return *control;
    }
    TPPoint Centre(std::string_view name) {
        const TURect<short> rect = Control(name).GetDrawableRect();
        return {int16_t((rect.left + rect.right) / 2), int16_t((rect.top + rect.bottom) / 2)};
    }
    void Click(std::string_view name) {
        host->Click(Centre(name));
        host->Idle();
    }

    double Value(uint32_t param) { return Algorithm().GetParamRealWorld(param); }
    void Set(uint32_t param, double realWorld) {
        host->SetState(param, std::lround(Algorithm().GetParam(param).RealWorldToState(realWorld)));
    }
    bool IsDisabled(uint32_t param) { return Algorithm().GetParam(param).GetDisabledMode(kSetupA) != 0; }
    // Those of the parameters from first to last that are not 0.
    Params Lit(uint32_t first, uint32_t last) {
        Params lit;
        for (uint32_t param = first; param <= last; ++param) {
            if (Value(param) != 0) lit.push_back(param);
        }
        return lit;
    }
    Params LitModes() { return Lit(PARAM_SOUND_MODE_MUSIC, PARAM_SOUND_MODE_RECORDING); }
    Params LitSizes() { return Lit(PARAM_OUTPUT_MODE_SIZE_SMALL, PARAM_OUTPUT_MODE_SIZE_LARGE); }

    // As the control shows it, in UTF-8.
    std::string Label(std::string_view name) {
        host->Idle();
        const TCStaticText* window = Control(name).GetParamDataVec()->front().GetLabelWin();
        const auto* wide = dynamic_cast<const CUnicodeText*>(window);
        return wide ? WideToUtf8(wide->GetWideText()) : window->GetText();
    }
    bool ShowsOverlay() { return !Control("DisableText").IsDisabled(); }

    // One tick of the status timer. Only the first is waited for; the others repeat its message.
    void Tick() {
        if (!m_tick) m_tick = WaitForTimer();
        ASSERT_TRUE(m_tick) << "the status timer does not run";
        DispatchMessageW(&*m_tick);
    }
    std::optional<MSG> WaitForTimer() {
        const DWORD start = GetTickCount();
        for (MSG message; GetTickCount() - start < 1300; Sleep(10)) {
            if (PeekMessageW(&message, host->TopWindow(), WM_TIMER, WM_TIMER, PM_REMOVE)) return message;
        }
        return std::nullopt;
    }

    // As the driver does when something is plugged in. The panel is not told.
    void SwitchTo(int output, int sound) {
        TreskFX_Preset_SetActive(OpenEffect().get(), output, sound);
        Messages();
    }
    std::vector<std::string> Messages() { return effect->TakeMessages(); }
    // Registers the built-in presets as `edit` leaves them, without those for which it answers false.
    static void RegisterDefaults(auto edit) {
        const CVeltoAudioPresetSet all = MakeBuiltInPresets();
        CVeltoAudioPresetSet kept;
        kept.Header() = all.Header();
        for (const auto& preset : all.Presets()) {
            CVeltoAudioPreset copy = *preset;
            if (edit(copy)) kept.AddPresetCopy(std::move(copy));
        }
        ASSERT_TRUE(kept.SaveDefaultToEffect(kProductAudio));
    }
    static void Configure(const char* name, DWORD value) { SetDWord(StoreKey(kGeneral).get(), name, value); }

    ScriptedCoreAudio audio;
    PrivateRegistry registry;
    ScriptedEndpoint& speakers = audio.AddEndpoint();
    std::optional<RunningEffect> effect{registry};
    std::optional<PluginHost> host;

private:
    std::optional<MSG> m_tick;
};
