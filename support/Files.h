#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Nothing when there is no such file, or it cannot be looked at.
std::optional<uint64_t> FileSize(const std::wstring& path);

// Nothing when the file cannot be opened or read to its end.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::wstring& path);

// Writes a neighbouring file and moves it into place, so that a failure leaves an existing file whole.
bool WriteWholeFile(const std::wstring& path, std::span<const uint8_t> bytes);
