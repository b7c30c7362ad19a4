/*
 * Implements the level meters: reading their description from XML, writing it back, and tracking
 * level, peak and clip state. A reading enters through SetValueFromProcess, which applies the
 * gain, rejects illegal values, smooths, and calls the virtual SetValue; that stores the level and
 * raises the refresh flag and the peak. The clip variant extends SetValue with a latch, and the
 * attenuation variant only narrows the legal range. The refresh flag stays set until somebody
 * calls ClearRefresh.
 */
#include "framework/core/ParamExtensionMeter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "framework/core/Numbers.h"

using tqXML::CXMLElement;

namespace {

// In the order of their enumerators.
constexpr std::array kOrientationNames = {"BottomLeft", "TopRight"};
constexpr std::array kMeterTypeNames = {"Output", "Input", "Attenuation"};

// The part of the way down to a lower reading that is left after each reading: at most 1.4 dB of fall.
constexpr double kFallFactor = 0.85;
// Closer to the reading than this, the fall is over.
constexpr double kSettled = 1e-3;
// The floor for the logarithm, which puts silence at -200 dB.
constexpr double kSilence = 1e-10;

// The first enumerator stands in for an unknown name.
template <typename Enum, size_t N>
Enum FromName(const std::array<const char*, N>& names, std::string_view name) {
    // The names are compared as text with the string_view, not as pointers.
    const auto found = std::ranges::find(names, name);
    return static_cast<Enum>(found == names.end() ? 0 : found - names.begin());
}

// A missing element or a text that is no number counts as 0.
double ReadResetValue(const CXMLElement& dsp, std::string_view type) {
    const CXMLElement* value = dsp.FindChild("ReadResetVal", "Type", type);
    return value ? ParseDouble(value->GetText()).value_or(0) : 0;
}

// Gives each meter class a plain function with the signature that the factory map stores.
template <typename Meter>
TCParamExtension* Create() {
    return new Meter;
}

}  // namespace

TCParamExtensionMeter::TCParamExtensionMeter() = default;
TCParamExtensionMeter::TCParamExtensionMeter(const TCParamExtensionMeter&) = default;
TCParamExtensionMeter& TCParamExtensionMeter::operator=(const TCParamExtensionMeter&) = default;
TCParamExtensionMeter::~TCParamExtensionMeter() = default;
// The copy takes over the running state too, such as level, peak and gain, as well as the
// description.
TCParamExtension* TCParamExtensionMeter::CreateCopy() const { return new TCParamExtensionMeter(*this); }

void TCParamExtensionMeter::ReadFromXML(const CXMLElement* element) {
    const CXMLElement& description = element->Child("Description");
    m_orientation = FromName<EMeterOrientation>(kOrientationNames, description.ChildText("Orientation"));
    m_type = FromName<EMeterType>(kMeterTypeNames, description.ChildText("MeterType"));
    const CXMLElement& dsp = element->Child("Dsp");
    // One value of either type is enough to set this; the other then reads as 0.
    m_resetsState = dsp.HasChild("ReadResetVal");
    m_nativeResetValue = ReadResetValue(dsp, "Native");
    m_dspResetValue = ReadResetValue(dsp, "DSP");
}

CXMLElement* TCParamExtensionMeter::WriteToXML(CXMLElement* element) {
    CXMLElement& description = element->AddChild("Description");
    description.AddChild("Orientation", kOrientationNames[m_orientation]);
    description.AddChild("MeterType", kMeterTypeNames[m_type]);
    if (m_resetsState) {
        CXMLElement& dsp = element->AddChild("Dsp");
        dsp.AddChild("ReadResetVal", NumberToText(m_nativeResetValue)).SetAttrib("Type", "Native");
        dsp.AddChild("ReadResetVal", NumberToText(m_dspResetValue)).SetAttrib("Type", "DSP");
    }
    // Both calls go through the virtual GetMeterInfo, so the clip variant gets its element written
    // without overriding this method.
    if (HasClippingIndicator()) element->AddChild("Clip").AddChild("ClipLevel", NumberToText(GetMeterInfo().clipLevel));
    return element;
}

TreskMeterInfo TCParamExtensionMeter::GetMeterInfo() const {
    // The fields left out keep their defaults: no clip indicator, clip level 0 and parameter 0.
    // The clip variant and the meter manager fill in theirs.
    return {.type = m_type, .orientation = m_orientation, .peak = m_peak};
}

void TCParamExtensionMeter::SetValue(double level) {
    if (!IsLegalValue(level)) return;
    // Compared before the new level is stored, so an unchanged level causes no redraw.
    if (level != m_level) SetRefresh();
    m_level = level;
    if (level > m_peak) SetPeakValue(level);
}

void TCParamExtensionMeter::SetValueFromProcess(double level) {
    // The gain comes first, so legality is judged on the scaled level. The test must precede the
    // smoothing, which would otherwise mix a bad reading into the level shown.
    level *= m_gain;
    if (!IsLegalValue(level)) return;
    Smooth(level);
    // A virtual call, so the clip variant tests the smoothed level. Rises are not smoothed, so a
    // reading that reaches the clip level is still noticed at once.
    SetValue(level);
}

void TCParamExtensionMeter::Smooth(double& level) const {
    const double above = m_level - level;
    // From a shown level of 1, readings of 0.5 give 0.925, then about 0.861, and so on down. Once
    // the gap is at most 0.001 the reading is taken as it is, which ends the fall and the redraws
    // that go with it.
    if (level > 0 && above > kSettled) level += above * kFallFactor;
}

double TCParamExtensionMeter::GetStateValue() const { return m_level; }
void TCParamExtensionMeter::SetPeakValue(double level) { m_peak = level; }
bool TCParamExtensionMeter::IsLegalValue(double level) const { return std::isfinite(level) && level >= 0; }

double TCParamExtensionMeter::GetReadResetValue(bool native) const {
    return native ? m_nativeResetValue : m_dspResetValue;
}

// Goes through the virtual SetValue, so a refresh is requested if the level was not already 0.
void TCParamExtensionMeter::ResetValue() { SetValue(0); }
double TCParamExtensionMeter::GetPeakValue() const { return m_peak; }
bool TCParamExtensionMeter::HasClippingIndicator() const { return GetMeterInfo().hasClipIndicator; }
bool TCParamExtensionMeter::IsClipped() const { return false; }
// There is no indicator to clear here, but the display is still asked to redraw.
void TCParamExtensionMeter::ResetClip() { SetRefresh(); }
bool TCParamExtensionMeter::DoesResetMeterState() const { return m_resetsState; }
bool TCParamExtensionMeter::NeedsRefresh() const { return m_needsRefresh; }
void TCParamExtensionMeter::SetRefresh() { m_needsRefresh = true; }
void TCParamExtensionMeter::ClearRefresh() { m_needsRefresh = false; }
uint32_t TCParamExtensionMeter::GetStateOffset() const { return m_stateOffset; }
void TCParamExtensionMeter::SetStateOffset(uint32_t offset) { m_stateOffset = offset; }
// Takes effect with the next reading; the level already shown is not rescaled.
void TCParamExtensionMeter::SetGainMultiplier(double gain) { m_gain = gain; }

TCParamExtensionMeterWithClip::TCParamExtensionMeterWithClip() = default;
TCParamExtensionMeterWithClip::TCParamExtensionMeterWithClip(const TCParamExtensionMeterWithClip&) = default;
TCParamExtensionMeterWithClip& TCParamExtensionMeterWithClip::operator=(const TCParamExtensionMeterWithClip&) = default;
TCParamExtensionMeterWithClip::~TCParamExtensionMeterWithClip() = default;
TCParamExtension* TCParamExtensionMeterWithClip::CreateCopy() const { return new TCParamExtensionMeterWithClip(*this); }

void TCParamExtensionMeterWithClip::ReadFromXML(const CXMLElement* element) {
    TCParamExtensionMeter::ReadFromXML(element);
    // The same path that the base class writes, so the clip level survives writing and reading
    // back.
    m_clipLevel = element->Child("Clip").ChildDouble("ClipLevel", m_clipLevel);
}

TreskMeterInfo TCParamExtensionMeterWithClip::GetMeterInfo() const {
    TreskMeterInfo info = TCParamExtensionMeter::GetMeterInfo();
    info.hasClipIndicator = true;
    // WriteToXML in the base class picks up the clip level from here.
    info.clipLevel = m_clipLevel;
    return info;
}

void TCParamExtensionMeterWithClip::SetValue(double level) {
    TCParamExtensionMeter::SetValue(level);
    // The base class drops an illegal level without reporting it, so legality is tested again. A
    // NaN is not less than the clip level and would otherwise light the indicator. With a clip
    // level of 1, a level of exactly 1 lights it and 0.99 does not.
    if (m_clipped || !IsLegalValue(level) || level < m_clipLevel) return;
    m_clipped = true;
    SetRefresh();
}

bool TCParamExtensionMeterWithClip::IsClipped() const { return m_clipped; }

void TCParamExtensionMeterWithClip::ResetClip() {
    // Cleared without consulting the level, so the next legal level at or above the clip level
    // lights it again.
    m_clipped = false;
    // A level that is still falling from above the clip level would light the indicator again.
    if (GetStateValue() >= m_clipLevel) ResetValue();
    // Needed even when the level was left alone, because the indicator itself has changed.
    SetRefresh();
}

TCParamExtensionAttenuationMeter::TCParamExtensionAttenuationMeter() = default;
TCParamExtensionAttenuationMeter::TCParamExtensionAttenuationMeter(const TCParamExtensionAttenuationMeter&) = default;
TCParamExtensionAttenuationMeter& TCParamExtensionAttenuationMeter::operator=(const TCParamExtensionAttenuationMeter&) =
    default;
TCParamExtensionAttenuationMeter::~TCParamExtensionAttenuationMeter() = default;

TCParamExtension* TCParamExtensionAttenuationMeter::CreateCopy() const {
    return new TCParamExtensionAttenuationMeter(*this);
}

// A NaN fails both comparisons and infinity the second, so no separate test for finite values is
// needed.
bool TCParamExtensionAttenuationMeter::IsLegalValue(double level) const { return level >= 0 && level <= 1; }

// Each call builds a new map. A further meter class needs an entry here to be found by name
// through it.
TTParamExtensionFactoryMap StandardParamExtensions() {
    return {
        {"Meter", Create<TCParamExtensionMeter>},
        {"MeterWithClip", Create<TCParamExtensionMeterWithClip>},
        {"AttenuationMeter", Create<TCParamExtensionAttenuationMeter>},
    };
}

// 1 gives 0 dB and 0.5 about -6 dB. Zero and negative levels are raised to the floor, and so is a
// NaN, because std::max returns its first argument when the comparison fails.
double LevelToDecibels(double level) { return 20 * std::log10(std::max(kSilence, level)); }
