#include "support/Files.h"

#include "support/Handles.h"

namespace {

bool WriteAndFlush(const std::wstring& path, std::span<const uint8_t> bytes) {
    const UniqueHandle file =
        AdoptFile(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    return file && WriteFile(file.get(), bytes.data(), bytes.size(), &written, nullptr) && written == bytes.size() &&
           FlushFileBuffers(file.get());
}

}  // namespace

std::optional<uint64_t> FileSize(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return std::nullopt;
    return uint64_t{data.nFileSizeHigh} << 32 | data.nFileSizeLow;
}

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::wstring& path) {
    // A 32-bit process has no room for more, and nothing that we read comes near it.
    constexpr LONGLONG kMaxSize = 256 << 20;

    const UniqueHandle file =
        AdoptFile(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    LARGE_INTEGER size;
    if (!file || !GetFileSizeEx(file.get(), &size) || size.QuadPart > kMaxSize) return std::nullopt;

    std::vector<uint8_t> bytes(size.LowPart);
    DWORD read = 0;
    if (!ReadFile(file.get(), bytes.data(), bytes.size(), &read, nullptr) || read != bytes.size()) return std::nullopt;
    return bytes;
}

bool WriteWholeFile(const std::wstring& path, std::span<const uint8_t> bytes) {
    const std::wstring draft = path + L"." + std::to_wstring(GetCurrentThreadId()) + L".tmp";
    if (WriteAndFlush(draft, bytes) && MoveFileExW(draft.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) return true;
    DeleteFileW(draft.c_str());
    return false;
}
