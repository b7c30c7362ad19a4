/*
 * Numbers the panel's parameters and converts between a band parameter's number and its band and
 * field. Most band parameters have no entry of their own: PARAM_BAND_1_STATE and
 * PARAM_BAND_6_STATE anchor two runs of 25 numbers, and the functions at the end compute the rest.
 * BandParam turns band and field into a number, and BandOfParam and FieldOfParam undo that.
 */
#pragma once

#include <cstdint>

#include "entry/VeltoAudioQnO.h"

// A parameter's number is its position in resources/descriptions/Parameters.xml. Hosts store these numbers, and the
// three that have a part in the host's duties come from its header.
enum EParamId : uint32_t {
    PARAM_VELTOAUDIO_ACTIVE = 0,
    PARAM_VOLUME_ACTIVE = 1,
    PARAM_STEREO_ACTIVE = 2,
    PARAM_TREBLE_ACTIVE = 3,
    // Has no link to the effect. The linked one is PARAM_VELTO_TREBLE_INTENSITY, and the bass and
    // stereo intensities come in the same two forms.
    PARAM_TREBLE_INTENSITY = 4,
    PARAM_BASS_ACTIVE = 5,
    PARAM_BASS_INTENSITY = 6,
    PARAM_HEADPHONES_MODE = 7,
    PARAM_SOUND_MODE = 8,
    PARAM_RESET = 9,
    PARAM_TRESK_WEB = 10,
    PARAM_CLOSE = 11,
    PARAM_MINIMIZE = 12,
    PARAM_LABEL_SOUNDMODE_MUSIC = 13,
    PARAM_LABEL_SOUNDMODE_CINEMA = 14,
    PARAM_LABEL_SOUNDMODE_GAMES = 15,
    PARAM_LABEL_HEADPHONES_SMALL = 16,
    PARAM_LABEL_HEADPHONES_MEDIUM = 17,
    PARAM_LABEL_HEADPHONES_LARGE = 18,
    PARAM_LABEL_COPYRIGHT = 19,
    PARAM_SHOW_ON_HEADPHONES_PLUGGED = 20,
    // Bands 1 to 5, five parameters each: see BandParam.
    PARAM_BAND_1_STATE = 21,
    PARAM_BAND_1_TYPE = 22,
    PARAM_BAND_1_GAIN = 23,
    PARAM_BAND_1_FREQ = 24,
    PARAM_BAND_1_Q = 25,
    // The first block of bands fills 21 to 45, so this is the first number after it.
    PARAM_GRAPH_PEQ = 46,
    PARAM_EQ_ACTIVE = 47,
    PARAM_SELECT_GUI_A = 48,
    PARAM_SELECT_GUI_B = 49,
    PARAM_LEVELER = 50,
    PARAM_LABEL_SPEAKERS = 51,
    PARAM_DIALOG_ACTIVE = 52,
    PARAM_DIALOG_INTENSITY = 53,
    PARAM_PRESET_PREV = 54,
    PARAM_PRESET_NEXT = 55,
    PARAM_NON_ACTIVE_LAYER = 56,
    PARAM_LABEL_NOT_ACTIVE = 57,
    PARAM_STEREO_INTENSITY = 58,
    PARAM_VOLUME_INTENSITY = 59,
    PARAM_LEVELER_OFF = 60,
    PARAM_LEVELER_NORMAL = 61,
    PARAM_LEVELER_MIDNIGHT = 62,
    PARAM_VU_OUT_L = 63,
    PARAM_VU_OUT_R = 64,
    PARAM_SYSTEM_VOLUME = 65,
    PARAM_LABEL_METERS_CAPTION = 66,
    PARAM_ALWAYS_ON_TOP = 67,
    PARAM_LAUNCH_VELTOAUDIO_IN_DREL_GUI = 68,
    PARAM_LAUNCH_VELTOAUDIO_KALTORA_STANDALONE = 69,
    PARAM_LABEL_LAUNCHER_TEXT = 70,
    PARAM_LOGO_VELTO_AUDIO = 71,
    PARAM_LOGO_VELTO_VOLUME_SD = 72,
    PARAM_LOGO_VELTO_AUDIO_LE = 73,
    // From here to PARAM_SPEAKER, every number except PARAM_LEVELLER_TARGET is linked to an effect
    // parameter in EffectParamMap.cpp. Outside that range, the first block of bands and
    // PARAM_CENTER_GAIN_C_2 are.
    PARAM_MASTERBP = 74,
    PARAM_STEREO_SPAN = 75,
    PARAM_STEREO_LOW_FREQ = 76,
    PARAM_VOLUME_DYN_RANGE = 77,
    PARAM_VOLUME_LOW_GAIN = 78,
    PARAM_VOLUME_GATE = 79,
    PARAM_VELTO_TREBLE_FREQUENCY = 80,
    PARAM_VELTO_BASS_FREQUENCY = 81,
    PARAM_VELTO_VOLUME_SLIDER = 82,
    PARAM_VELTO_STEREO_INTENSITY = 83,
    PARAM_VELTO_TREBLE_INTENSITY = 84,
    PARAM_VELTO_BASS_INTENSITY = 85,
    PARAM_BALANCE = 86,
    PARAM_PEQ_BYPASS = 87,
    PARAM_VELTO_BASS_BYPASS = 88,
    PARAM_VELTO_TREBLE_BYPASS = 89,
    PARAM_VELTO_STEREO_BYPASS = 90,
    PARAM_VELTO_VOLUME_BYPASS = 91,
    PARAM_VOLUME_HARD_KNEE = 92,
    PARAM_VOLUMN_TRIM_OUTPUT = 93,
    // Bands 6 to 10.
    PARAM_BAND_6_STATE = 94,
    // The second block of bands fills 94 to 118.
    PARAM_VOLUMN_TRIM_INPUT = 119,
    PARAM_CENTER_ACTIVE = 120,
    PARAM_CENTER_GAIN_C = 121,
    PARAM_CENTER_GAIN_LR = 122,
    PARAM_LEVELLER_ACTIVE = 123,
    PARAM_LEVELLER_TARGET = 124,
    PARAM_LEVELLER_MODE = 125,
    PARAM_SPEAKER = 126,
    // The entries with written-out numbers leave 127, 134 and 136 free. A value from the host's
    // header that repeated another entry's number would still compile, since an enum allows
    // duplicates.
    PARAM_COLLAPSE = TP_PARAM_VIEW_BUTTON,
    PARAM_OUTPUT_MODE_SIZE_SMALL = 128,
    PARAM_OUTPUT_MODE_SIZE_MEDIUM = 129,
    PARAM_OUTPUT_MODE_SIZE_LARGE = 130,
    PARAM_OUTPUT_MODE_TYPE_HEADPHONES = 131,
    PARAM_OUTPUT_MODE_TYPE_EXTERNAL_SPEAKERS = 132,
    PARAM_OUTPUT_MODE_TYPE_INTERNAL_SPEAKERS = 133,
    PARAM_PRESET_CHANGE_NOTIFICATION = TP_PARAM_PRESET_CHANGE_NOTIFICATION,
    // Stands for the same effect parameter as PARAM_CENTER_GAIN_C, with its value shifted by 50.
    PARAM_CENTER_GAIN_C_2 = 135,
    PARAM_PARAMETER_CHANGE_NOTIFICATION = TP_PARAM_PARAMETER_CHANGE_NOTIFICATION,
    PARAM_DISABLED_RADIO_BUTTONS = 137,
    PARAM_SOUND_MODE_MUSIC = 138,
    PARAM_SOUND_MODE_MOVIES = 139,
    PARAM_SOUND_MODE_GAMING = 140,
    PARAM_SOUND_MODE_SPEECH = 141,
    PARAM_SOUND_MODE_RECORDING = 142,
    PARAM_ON_STANDBY = 143,
    PARAM_COLLAPSE_BASIC = 144,
    PARAM_COLLAPSE_ADVANCED = 145,
    PARAM_LEVELER_LOUD = 146,
    PARAM_LEVELER_QUIET = 147,
};

// Comes to 148. It follows the last entry by name, so a parameter added after that one has to take
// its place here.
constexpr uint32_t kNumParams = PARAM_LEVELER_QUIET + 1;

// The equaliser's bands, counted from 0, lie in two blocks of parameters. A field (state, type, gain, frequency or Q)
// is named by the first band's parameter.
constexpr int kMaxBands = 10;
constexpr int kBandsPerBlock = 5;
constexpr uint32_t kParamsPerBand = 5;

constexpr bool IsBandParam(uint32_t param) {
    constexpr uint32_t kBlockSize = kBandsPerBlock * kParamsPerBand;
    // The subtraction is unsigned, so a number below a block wraps to a huge one and fails the
    // test: 20 - 21 is 4294967295.
    return param - PARAM_BAND_1_STATE < kBlockSize || param - PARAM_BAND_6_STATE < kBlockSize;
}

// 0 for a band that does not exist.
constexpr uint32_t BandParam(int band, uint32_t field) {
    // 0 is also the number of PARAM_VELTOAUDIO_ACTIVE, so the answer alone does not tell a missing
    // band from a real parameter.
    if (band < 0 || band >= kMaxBands) return 0;
    const uint32_t block = band < kBandsPerBlock ? PARAM_BAND_1_STATE : PARAM_BAND_6_STATE;
    // The frequency of band 7 is 94 + 2 * 5 + 3 = 107.
    return block + band % kBandsPerBlock * kParamsPerBand + (field - PARAM_BAND_1_STATE);
}

// These two are for band parameters only.
constexpr int BandOfParam(uint32_t param) {
    // 107 lies 13 above 94, and 13 / 5 + 5 gives band 7.
    return param < PARAM_BAND_6_STATE ? (param - PARAM_BAND_1_STATE) / kParamsPerBand
                                      : (param - PARAM_BAND_6_STATE) / kParamsPerBand + kBandsPerBlock;
}

constexpr uint32_t FieldOfParam(uint32_t param) {
    // For 107 the band's state is 104, so the field is 21 + 3 = 24, PARAM_BAND_1_FREQ.
    return PARAM_BAND_1_STATE + (param - BandParam(BandOfParam(param), PARAM_BAND_1_STATE));
}
