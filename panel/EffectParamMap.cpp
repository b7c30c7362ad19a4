#include "panel/EffectParamMap.h"

#include <algorithm>
#include <array>

#include "Shared/EffectIds.h"
#include "panel/ParamIds.h"

namespace {

constexpr double kCenterGainShift = 50;

constexpr EffectLink kSingleLinks[] = {
    {PARAM_SPEAKER, 0},
    {PARAM_MASTERBP, kBypassAllId},
    {PARAM_BALANCE, 3},
    {PARAM_VELTO_BASS_INTENSITY, 4},
    {PARAM_VELTO_BASS_FREQUENCY, 5},
    {PARAM_VELTO_BASS_BYPASS, 6},
    {PARAM_VELTO_TREBLE_INTENSITY, 7},
    {PARAM_VELTO_TREBLE_FREQUENCY, 8},
    {PARAM_VELTO_TREBLE_BYPASS, 9},
    {PARAM_VELTO_STEREO_INTENSITY, 10},
    {PARAM_STEREO_SPAN, 11},
    {PARAM_STEREO_LOW_FREQ, 12},
    {PARAM_VELTO_STEREO_BYPASS, 13},
    {PARAM_VELTO_VOLUME_SLIDER, 14},
    {PARAM_VOLUME_DYN_RANGE, 15},
    {PARAM_VOLUME_LOW_GAIN, 16},
    {PARAM_VOLUME_GATE, 17},
    {PARAM_VOLUME_HARD_KNEE, 19},
    {PARAM_VELTO_VOLUME_BYPASS, kVolumeActiveId},
    {PARAM_PEQ_BYPASS, 21},
    {PARAM_LEVELLER_MODE, kLevellerModeId},
    {PARAM_VOLUMN_TRIM_OUTPUT, 27},
    {PARAM_VOLUMN_TRIM_INPUT, 32},
    {PARAM_CENTER_ACTIVE, 150},
    {PARAM_CENTER_GAIN_C, 151},
    {PARAM_CENTER_GAIN_C_2, 151},
    {PARAM_CENTER_GAIN_LR, 152},
    {PARAM_LEVELLER_ACTIVE, kLevellerActiveId},
};

constexpr EffectLink kFirstBandLinks[] = {
    {PARAM_BAND_1_TYPE, 40}, {PARAM_BAND_1_FREQ, 41},  {PARAM_BAND_1_GAIN, 42},
    {PARAM_BAND_1_Q, 43},    {PARAM_BAND_1_STATE, 44},
};
constexpr unsigned kEffectIdsPerBand = 10;

consteval auto BuildEffectParamMap() {
    std::array<EffectLink, std::size(kSingleLinks) + kMaxBands * std::size(kFirstBandLinks)> links{};
    auto next = std::ranges::copy(kSingleLinks, links.begin()).out;
    for (int band = 0; band < kMaxBands; ++band) {
        for (const auto& [field, id] : kFirstBandLinks)
            *next++ = {BandParam(band, field), id + band * kEffectIdsPerBand};
    }
    std::ranges::sort(links, {}, &EffectLink::param);
    return links;
}

constexpr auto kLinks = BuildEffectParamMap();

}  // namespace

std::span<const EffectLink> GetEffectLinks() { return kLinks; }

std::optional<unsigned> FindEffectId(uint32_t param) {
    const auto link = std::ranges::lower_bound(kLinks, param, {}, &EffectLink::param);
    if (link == kLinks.end() || link->param != param) return std::nullopt;
    return link->effectId;
}

double ToEffectValue(uint32_t param, double panelValue) {
    if (param == PARAM_LEVELLER_MODE) return panelValue == 0;
    return param == PARAM_CENTER_GAIN_C_2 ? panelValue + kCenterGainShift : panelValue;
}

double ToPanelValue(uint32_t param, double effectValue) {
    if (param == PARAM_LEVELLER_MODE) return effectValue == 0;
    return param == PARAM_CENTER_GAIN_C_2 ? effectValue - kCenterGainShift : effectValue;
}
