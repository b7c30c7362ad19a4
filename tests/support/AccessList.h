#pragma once

#include <string>
#include <vector>

#include "support/Handles.h"

#include <sddl.h>

#include "support/Text.h"

inline std::string SidText(PSID sid) {
    UniqueLocal<char> text;
    ConvertSidToStringSidA(sid, Out(text));
    return text ? text.get() : "";
}

// The access list of a key or kernel object, an entry a line: "allow S-1-5-18 0xf003f", then any flags.
inline std::vector<std::string> AccessListOf(HANDLE object) {
    std::vector<BYTE> descriptor(4096);
    DWORD size = 0;
    BOOL present = FALSE, defaulted = FALSE;
    ACL* list = nullptr;
    std::vector<std::string> lines;
    if (!GetKernelObjectSecurity(object, DACL_SECURITY_INFORMATION, descriptor.data(), descriptor.size(), &size) ||
        !GetSecurityDescriptorDacl(descriptor.data(), &present, &list, &defaulted) || !list) {
        return lines;
    }
    for (void* found; GetAce(list, lines.size(), &found);) {
        auto* entry = static_cast<ACCESS_ALLOWED_ACE*>(found);
        lines.push_back(Format("%s %s %#lx", entry->Header.AceType == ACCESS_ALLOWED_ACE_TYPE ? "allow" : "deny",
                               SidText(&entry->SidStart).c_str(), entry->Mask));
        if (entry->Header.AceFlags) lines.back() += Format(" flags %d", entry->Header.AceFlags);
    }
    return lines;
}
