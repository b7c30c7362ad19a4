#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Nothing when the file cannot be opened or read to its end.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::wstring& path);

// Writes a neighbouring file and moves it into place, so that a failure leaves an existing file whole.
bool WriteWholeFile(const std::wstring& path, std::span<const uint8_t> bytes);
