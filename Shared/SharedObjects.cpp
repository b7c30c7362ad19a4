#include "Shared/SharedObjects.h"

#include "support/Security.h"
#include "support/Text.h"

namespace {

constexpr DWORD kEventRights = SYNCHRONIZE | EVENT_MODIFY_STATE | READ_CONTROL;
constexpr DWORD kMutexRights = SYNCHRONIZE | MUTEX_MODIFY_STATE | READ_CONTROL;
constexpr DWORD kMappingRights = FILE_MAP_READ | FILE_MAP_WRITE;

// The last entry, for OWNER RIGHTS, keeps a user who created the object from changing its access list.
template <DWORD Full, DWORD Rights>
SECURITY_ATTRIBUTES* SecurityGranting() {
    static SecurityAttributes attributes(
        Format("D:(A;;0x%lx;;;SY)(A;;0x%lx;;;BA)(A;;0x%lx;;;LS)(A;;0x%lx;;;IU)(A;;RC;;;S-1-3-4)", Full, Full, Rights,
               Rights)
            .c_str());
    return attributes.get();
}

}  // namespace

UniqueHandle CreateSharedEvent(const char* name, bool signalled) {
    const DWORD flags = CREATE_EVENT_MANUAL_RESET | (signalled ? CREATE_EVENT_INITIAL_SET : 0);
    return UniqueHandle(CreateEventExA(SecurityGranting<EVENT_ALL_ACCESS, kEventRights>(), name, flags, kEventRights));
}

UniqueHandle CreateSharedMutex(const char* name) {
    return UniqueHandle(CreateMutexExA(SecurityGranting<MUTEX_ALL_ACCESS, kMutexRights>(), name, 0, kMutexRights));
}

UniqueHandle CreateSharedMapping(const char* name, DWORD size, bool* existed) {
    // CreateFileMapping asks for more rights than we have on somebody else's mapping, so opening comes first, and
    // again when somebody was quicker to create it.
    const auto open = [name] { return UniqueHandle(OpenFileMappingA(kMappingRights, FALSE, name)); };
    bool created = false;
    UniqueHandle mapping = open();
    if (!mapping) {
        mapping.reset(CreateFileMappingA(INVALID_HANDLE_VALUE, SecurityGranting<SECTION_ALL_ACCESS, kMappingRights>(),
                                         PAGE_READWRITE, 0, size, name));
        created = mapping && GetLastError() != ERROR_ALREADY_EXISTS;
    }
    if (!mapping) mapping = open();
    if (existed) *existed = mapping && !created;
    return mapping;
}

UniqueView MapSharedView(HANDLE mapping, DWORD size) {
    return UniqueView(MapViewOfFile(mapping, kMappingRights, 0, 0, size));
}
