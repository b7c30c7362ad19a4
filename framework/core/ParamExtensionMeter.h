#pragma once

#include "framework/core/HostRecords.h"
#include "framework/core/ParamExtension.h"

// A level meter. Levels are linear, with 1 for full scale.
class TRESK_API TCParamExtensionMeter : public TCParamExtension {
public:
    TCParamExtensionMeter();
    TCParamExtensionMeter(const TCParamExtensionMeter&);
    TCParamExtensionMeter& operator=(const TCParamExtensionMeter&);
    ~TCParamExtensionMeter() override;

    void ReadFromXML(const tqXML::CXMLElement* element) override;
    tqXML::CXMLElement* WriteToXML(tqXML::CXMLElement* element) override;
    TCParamExtension* CreateCopy() const override;

    virtual TreskMeterInfo GetMeterInfo() const;
    // Shows this level at once, and raises the peak to it.
    virtual void SetValue(double level);
    // The level shown.
    virtual double GetStateValue() const;
    // A new reading: multiplied by the gain and smoothed. One that is not legal means "no news" and changes nothing.
    virtual void SetValueFromProcess(double level);
    virtual void SetPeakValue(double level);
    // Finite and not negative.
    virtual bool IsLegalValue(double level) const;
    // Turns a reading into the level to show: a rise or complete silence at once, a fall over several readings.
    virtual void Smooth(double& level) const;

    // What the reader leaves in the processing side's slot to mark it as read.
    double GetReadResetValue(bool native) const;
    // Drops the level shown to 0. The peak and the clip indicator stay.
    void ResetValue();
    double GetPeakValue() const;
    bool HasClippingIndicator() const;
    virtual bool IsClipped() const;
    virtual void ResetClip();
    // The description gives read-reset values.
    bool DoesResetMeterState() const;

    bool NeedsRefresh() const;
    void SetRefresh();
    void ClearRefresh();
    // The position of this meter among the levels that the processing side delivers.
    uint32_t GetStateOffset() const;
    void SetStateOffset(uint32_t offset);
    void SetGainMultiplier(double gain);

private:
    EMeterOrientation m_orientation = kMeterBottomLeft;
    EMeterType m_type = kMeterOutput;
    bool m_resetsState = false;
    double m_nativeResetValue = 0;
    double m_dspResetValue = 0;
    bool m_needsRefresh = false;
    uint32_t m_stateOffset = 0;
    double m_gain = 1;
    double m_level = 0;
    double m_peak = 0;
};

// Its indicator lights when a level reaches the clip level, and stays lit until it is reset.
class TRESK_API TCParamExtensionMeterWithClip : public TCParamExtensionMeter {
public:
    TCParamExtensionMeterWithClip();
    TCParamExtensionMeterWithClip(const TCParamExtensionMeterWithClip&);
    TCParamExtensionMeterWithClip& operator=(const TCParamExtensionMeterWithClip&);
    ~TCParamExtensionMeterWithClip() override;

    void ReadFromXML(const tqXML::CXMLElement* element) override;
    TCParamExtension* CreateCopy() const override;
    TreskMeterInfo GetMeterInfo() const override;
    void SetValue(double level) override;
    bool IsClipped() const override;
    void ResetClip() override;

private:
    bool m_clipped = false;
    double m_clipLevel = 1;
};

// Shows a gain reduction, so a reading above 1 is not legal.
class TRESK_API TCParamExtensionAttenuationMeter : public TCParamExtensionMeter {
public:
    TCParamExtensionAttenuationMeter();
    TCParamExtensionAttenuationMeter(const TCParamExtensionAttenuationMeter&);
    TCParamExtensionAttenuationMeter& operator=(const TCParamExtensionAttenuationMeter&);
    ~TCParamExtensionAttenuationMeter() override;

    TCParamExtension* CreateCopy() const override;
    bool IsLegalValue(double level) const override;
};

// "Meter", "MeterWithClip" and "AttenuationMeter".
TRESK_API TTParamExtensionFactoryMap StandardParamExtensions();

// Very low, but finite, for silence.
TRESK_API double LevelToDecibels(double level);
