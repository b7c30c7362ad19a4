#pragma once

// Small types that the library exports for its hosts.

#include "framework/core/Export.h"

// A value and the number of decimals to show it with.
struct TRESK_API PDoubleWithPrecision {
    PDoubleWithPrecision(double value, int precision);

    double value;
    int precision;
};

struct TRESK_API PCurrentDateAndTime {
    PCurrentDateAndTime& operator=(const PCurrentDateAndTime& other);
};

struct TRESK_API CGeneralSysUtils {
    CGeneralSysUtils& operator=(const CGeneralSysUtils& other);
};
