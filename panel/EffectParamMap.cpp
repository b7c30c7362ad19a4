/*
 * Pairs panel parameters with parameters of the effect and converts values between the two sides.
 * One table, built at compile time and sorted by panel parameter, serves both the listing of the
 * links and the binary search for one. The conversions do not consult the table: they go by the
 * panel parameter alone and pass on unchanged whatever they have no rule for.
 */
#include "panel/EffectParamMap.h"

#include <algorithm>
#include <array>

#include "Shared/EffectIds.h"
#include "panel/ParamIds.h"

namespace {

constexpr double kCenterGainShift = 50;

// Two panel parameters share kCenterGainId, so an effect id does not always lead back to a single
// panel parameter. The entries that end in BYPASS pair with active flags, and their values pass
// unchanged.
constexpr EffectLink kSingleLinks[] = {
    {PARAM_SPEAKER, kSystemTypeId},
    {PARAM_MASTERBP, kBypassAllId},
    {PARAM_BALANCE, kBalanceId},
    {PARAM_VELTO_BASS_INTENSITY, kBassIntensityId},
    {PARAM_VELTO_BASS_FREQUENCY, kBassFrequencyId},
    {PARAM_VELTO_BASS_BYPASS, kBassActiveId},
    {PARAM_VELTO_TREBLE_INTENSITY, kTrebleIntensityId},
    {PARAM_VELTO_TREBLE_FREQUENCY, kTrebleFrequencyId},
    {PARAM_VELTO_TREBLE_BYPASS, kTrebleActiveId},
    {PARAM_VELTO_STEREO_INTENSITY, kStereoIntensityId},
    {PARAM_STEREO_SPAN, kStereoSpanId},
    {PARAM_STEREO_LOW_FREQ, kStereoLowFrequencyId},
    {PARAM_VELTO_STEREO_BYPASS, kStereoActiveId},
    {PARAM_VELTO_VOLUME_SLIDER, kVolumeGainId},
    {PARAM_VOLUME_DYN_RANGE, kVolumeDynamicRangeId},
    {PARAM_VOLUME_LOW_GAIN, kVolumeLowGainId},
    {PARAM_VOLUME_GATE, kVolumeGateId},
    {PARAM_VOLUME_HARD_KNEE, kVolumeHardKneeId},
    {PARAM_VELTO_VOLUME_BYPASS, kVolumeActiveId},
    {PARAM_PEQ_BYPASS, kEqualiserActiveId},
    {PARAM_LEVELLER_MODE, kLevellerModeId},
    {PARAM_VOLUMN_TRIM_OUTPUT, kTrimOutputId},
    {PARAM_VOLUMN_TRIM_INPUT, kTrimInputId},
    {PARAM_CENTER_ACTIVE, kCenterActiveId},
    {PARAM_CENTER_GAIN_C, kCenterGainId},
    {PARAM_CENTER_GAIN_C_2, kCenterGainId},
    {PARAM_CENTER_GAIN_LR, kCenterSidesGainId},
    {PARAM_LEVELLER_ACTIVE, kLevellerActiveId},
};

constexpr EffectLink kFirstBandLinks[] = {
    {PARAM_BAND_1_TYPE, kEqualiserBandsId + kBandTypeOffset},
    {PARAM_BAND_1_FREQ, kEqualiserBandsId + kBandFrequencyOffset},
    {PARAM_BAND_1_GAIN, kEqualiserBandsId + kBandGainOffset},
    {PARAM_BAND_1_Q, kEqualiserBandsId + kBandQOffset},
    {PARAM_BAND_1_STATE, kEqualiserBandsId + kBandActiveOffset},
};

consteval auto BuildEffectParamMap() {
    std::array<EffectLink, std::size(kSingleLinks) + kMaxBands * std::size(kFirstBandLinks)> links{};
    auto next = std::ranges::copy(kSingleLinks, links.begin()).out;
    for (int band = 0; band < kMaxBands; ++band) {
        // The frequency of band 7, for example, is parameter 107 and gets the first band's effect
        // id plus 7 * kEffectIdsPerBand.
        for (const auto& [field, id] : kFirstBandLinks)
            *next++ = {BandParam(band, field), id + band * kEffectIdsPerBand};
    }
    // The binary search in FindEffectId needs this order, which the tables above do not have.
    std::ranges::sort(links, {}, &EffectLink::param);
    return links;
}

constexpr auto kLinks = BuildEffectParamMap();

}  // namespace

std::span<const EffectLink> GetEffectLinks() { return kLinks; }

std::optional<unsigned> FindEffectId(uint32_t param) {
    const auto link = std::ranges::lower_bound(kLinks, param, {}, &EffectLink::param);
    // For a parameter without a link, lower_bound answers the next higher one or the end, hence
    // both tests.
    if (link == kLinks.end() || link->param != param) return std::nullopt;
    return link->effectId;
}

double ToEffectValue(uint32_t param, double panelValue) {
    // 0 becomes 1 and anything else becomes 0, so a value other than 0 or 1 does not survive a
    // round trip.
    if (param == PARAM_LEVELLER_MODE) return panelValue == 0;
    // A panel value of 10 is 60 to the effect, and ToPanelValue takes the 50 off again.
    return param == PARAM_CENTER_GAIN_C_2 ? panelValue + kCenterGainShift : panelValue;
}

double ToPanelValue(uint32_t param, double effectValue) {
    if (param == PARAM_LEVELLER_MODE) return effectValue == 0;
    return param == PARAM_CENTER_GAIN_C_2 ? effectValue - kCenterGainShift : effectValue;
}
