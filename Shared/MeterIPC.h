#pragma once

#include <cstddef>
#include <cstdint>

#include "support/Handles.h"

inline constexpr int kMeterCount = 29;
// The slots of the effect's output levels, which are linear with 1 as full scale.
inline constexpr int kMeterOutputLeft = 2;
inline constexpr int kMeterOutputRight = 3;

struct MeterSharedBlock {
    uint32_t header;  // The effect's own.
    float levels[kMeterCount];
};
static_assert(sizeof(MeterSharedBlock) == 120 && offsetof(MeterSharedBlock, levels) == 4);

// A view of the memory in which the render effect publishes its levels. Either side may open it first. There is no
// lock: each level is read and written whole, and a level may be any float that another process put there.
class CMeterIPC {
public:
    CMeterIPC() = default;
    virtual ~CMeterIPC() = default;

    bool Open();
    // Takes the mapping and the view of that effect instance, unless they are held. True when it existed already.
    bool CreateMapping(int index);
    void Close();

    // kMeterCount while open, otherwise 0.
    int GetMeterCount() const { return m_meterCount; }
    // False, with nothing written, unless 0 <= index < GetMeterCount().
    bool GetMeterValue(int index, float& value) const;
    bool SetMeterValue(int index, float value);

private:
    volatile float* Level(int index) const;

    UniqueView m_view;
    UniqueHandle m_mapping;
    int m_meterCount = 0;
};
