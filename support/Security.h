#pragma once

#include "support/Handles.h"

// Security attributes for creating a key or a named object, from a descriptor in SDDL. Handles are not inherited.
class SecurityAttributes {
public:
    explicit SecurityAttributes(const char* sddl);

    // Null, which stands for the default security, when the text could not be converted.
    SECURITY_ATTRIBUTES* get() { return m_descriptor ? &m_attributes : nullptr; }

private:
    UniqueLocal<void> m_descriptor;
    SECURITY_ATTRIBUTES m_attributes{};
};
