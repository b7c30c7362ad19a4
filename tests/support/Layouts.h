#pragma once

// Every layout that the library has.
inline constexpr const char* kLayouts[] = {"ORRA", "ORRB", "ORRD", "ORRH", "ORRC", "ORRE", "ORRO", "ORRI",
                                           "ORRK", "ORRJ", "ORRL", "ORRP", "ORRR", "ORRQ", "ORRS"};
