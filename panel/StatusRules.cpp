/*
 * Turns facts about the endpoint and the active preset into a verdict with a message, and tells
 * for one parameter at a time whether it is disabled. Neither function keeps state, so the same
 * facts give the same answer. Unless a parameter has a case of its own, it is disabled exactly
 * while processing is not possible.
 */
#include "panel/StatusRules.h"

#include "panel/Modes.h"
#include "panel/ParamIds.h"
#include "support/Text.h"

namespace {

constexpr std::string_view kDisabledPresetName = "disabled";

std::string ExplainEndpoint(const StatusFacts& facts) {
    // Comes first because formatSupported is also false while enhancements are off, and the texts
    // below would then blame a format that may be fine.
    if (facts.enhancementsDisabled) return "Audio enhancement for this device is disabled.\r\n ";
    if (facts.strictRates) {
        // 44100 Hz prints as 44.1kHz and 192000 Hz as 192kHz, since %g drops trailing zeros.
        return Format(
            "VeltoAudio supports sample rates from 32kHz to 96kHz and stereo output only\r\n"
            "The system is currently configured to %gkHz and %u channels",
            facts.sampleRate / 1000.0, facts.channels);
    }
    return Format("VeltoAudio supports stereo output only\r\nThe system is currently configured to %u channels",
                  facts.channels);
}

}  // namespace

Status JudgeStatus(const StatusFacts& facts) {
    Status status;
    status.unsupported = !facts.formatSupported;
    status.presetName = facts.presetName;
    // With a tooltip, an unsupported endpoint goes on to the preset check. If it has a usable
    // preset, it stays unsupported with an empty message.
    if (status.unsupported && !facts.hasTooltip) {
        status.message = ExplainEndpoint(facts);
        status.blamesEnhancements = facts.enhancementsDisabled;
    } else if (facts.presetName.empty() || facts.presetName == kDisabledPresetName) {
        status.unsupported = true;
        status.message = "VeltoAudio processes internal speakers output only\r\n";
        // Turns "disabled" into the empty name that marks an output the effect leaves alone.
        status.presetName.clear();
    }
    return status;
}

bool IsParamDisabled(uint32_t param, const EnableFacts& facts) {
    switch (param) {
        case PARAM_CLOSE:
        case PARAM_MINIMIZE:
        case PARAM_ALWAYS_ON_TOP:
        case PARAM_LAUNCH_VELTOAUDIO_IN_DREL_GUI:
        case PARAM_COLLAPSE: return false;
        case PARAM_PRESET_PREV:
        case PARAM_PRESET_NEXT: return facts.unsupported || !facts.severalSoundModes;
        case PARAM_NON_ACTIVE_LAYER:
        // The reverse of the default: enabled only while processing is not possible.
        case PARAM_LABEL_NOT_ACTIVE: return !facts.unsupported;
        case PARAM_OUTPUT_MODE_SIZE_SMALL:
        case PARAM_OUTPUT_MODE_SIZE_MEDIUM:
        case PARAM_OUTPUT_MODE_SIZE_LARGE: return IsInternalSpeakersMode(facts.output);
        case PARAM_OUTPUT_MODE_TYPE_HEADPHONES: return !IsHeadphonesMode(facts.output);
        case PARAM_OUTPUT_MODE_TYPE_EXTERNAL_SPEAKERS: return !IsExternalSpeakersMode(facts.output);
        case PARAM_OUTPUT_MODE_TYPE_INTERNAL_SPEAKERS:
        case PARAM_DISABLED_RADIO_BUTTONS: return !IsInternalSpeakersMode(facts.output);
        default: return facts.unsupported;
    }
}
