#pragma once

// The shape of a complete database, by product type, which is the database's product id. `extended` tells the
// audio product's generations apart and `variant` the two voice products.

#include <cstdint>

int ExpectedOutputModeCount(uint32_t productType, bool extended);
int ExpectedSoundModeCount(uint32_t productType, bool extended);
int ExpectedSubTypeCount(uint32_t productType, bool extended, bool variant);
// -1 for an unknown product, whose counts are all 0.
int ExpectedDefaultSoundMode(uint32_t productType, bool extended, bool variant);
