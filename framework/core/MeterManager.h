#pragma once

#include <vector>

#include "framework/core/ParamExtensionMeter.h"

// An algorithm's meters, numbered in the order of their parameters. An index out of range gives kErrOutOfRange and
// leaves the out values alone.
class TRESK_API TCMeterManager {
public:
    struct sMeter {
        // Owned by the parameter.
        TCParamExtensionMeter* extension = nullptr;
        uint32_t index = 0;
        uint32_t param = 0;
    };

    class TRESK_API Listener {
    public:
        // The meter's level or clip indicator has changed.
        virtual void UpdateMeterDisplay(uint32_t index, TCParamExtensionMeter* meter);
        // Gives each meter its reading through SetValueFromProcess. With reset, the processing side should start
        // afresh.
        virtual void ReadMeters(sMeter* meters, uint32_t count, bool reset);
        virtual void Meters_ExecuteTrim(double decibels);
        virtual ~Listener();
    };

    static constexpr unsigned long kNoMeter = ~0ul;

    explicit TCMeterManager(Listener* listener = nullptr);
    TCMeterManager(const TCMeterManager&);
    TCMeterManager& operator=(const TCMeterManager&);
    ~TCMeterManager();

    void AddMeter(uint32_t param, TCParamExtensionMeter& extension);
    unsigned long GetNumMeters() const;
    // Null for an index out of range.
    const sMeter* GetMeter(uint32_t index) const;
    // kNoMeter for a parameter that is no meter.
    unsigned long GetMeterIndex(uint32_t param) const;
    long SetMeterReadOffset(uint32_t index, uint32_t offset);

    // The smoothed linear level, and 1 while the clip indicator is lit. Either pointer may be null.
    long GetMeterValue(uint32_t index, double* value, long* clip) const;
    long GetMeterInfo(uint32_t index, TreskMeterInfo& info) const;
    // The host's request for a reset: the next ReadMeters is told of it.
    long ResetClip(uint32_t index);
    // Has the listener read all meters and then show those that changed.
    long ReadFromDSP();
    void ShowChanges();
    void ResetAllPeak();
    void ResetAllClip();

    // The gain in decibels that would bring the highest peak to full scale; 0 when there was none.
    double AutoTrimGet() const;
    void ExecuteTrim();

private:
    std::vector<sMeter> m_meters;
    Listener* m_listener;
    bool m_resetRequested = false;
};
