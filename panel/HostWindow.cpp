/*
 * Copies an endpoint id out of a window's user data, asking Windows before each stretch whether
 * the memory can be read.
 */
#include "panel/HostWindow.h"

#include <algorithm>

namespace {

constexpr size_t kMaxEndpointIdLength = MAX_PATH - 1;

// How many bytes from the address on lie in one run of readable pages.
size_t ReadableBytes(const char* address) {
    constexpr DWORD kReadable = PAGE_READONLY | PAGE_READWRITE | PAGE_WRITECOPY | PAGE_EXECUTE_READ |
                                PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;
    MEMORY_BASIC_INFORMATION region;
    if (!VirtualQuery(address, &region, sizeof region) || region.State != MEM_COMMIT) return 0;
    // Touching a guard page raises an exception, so it counts as unreadable.
    if (!(region.Protect & kReadable) || (region.Protect & PAGE_GUARD)) return 0;
    // RegionSize counts from the start of the page that holds the address.
    return region.RegionSize - (address - static_cast<const char*>(region.BaseAddress));
}

}  // namespace

std::string ReadEndpointIdFromWindow(HWND window) {
    std::string id;
    auto next = reinterpret_cast<const char*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    // The text may run on into a neighbouring region, so this continues until a terminator,
    // unreadable memory or 259 characters.
    while (const size_t room = std::min(ReadableBytes(next), kMaxEndpointIdLength - id.size())) {
        if (id.empty() && *next != '{') break;
        const char* const end = std::find(next, next + room, '\0');
        id.append(next, end);
        if (end != next + room) break;
        next = end;
    }
    return id;
}
