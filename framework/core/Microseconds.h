#pragma once

#include <cstdint>

#include "framework/core/Export.h"

// A duration, or a moment on a clock that never steps back.
class TRESK_API UMicroseconds {
public:
    // Now.
    UMicroseconds();
    UMicroseconds(int64_t count);

    static int64_t ReadTime();

    explicit operator uint64_t() const;
    explicit operator double() const;
    double MicroSeconds() const;
    double MilliSeconds() const;
    double Seconds() const;

    UMicroseconds operator-(UMicroseconds earlier) const;

private:
    int64_t m_count;
};
