#include "framework/core/Utilities.h"

PDoubleWithPrecision::PDoubleWithPrecision(double value, int precision) : value(value), precision(precision) {}
PCurrentDateAndTime& PCurrentDateAndTime::operator=(const PCurrentDateAndTime&) = default;
CGeneralSysUtils& CGeneralSysUtils::operator=(const CGeneralSysUtils&) = default;
