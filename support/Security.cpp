#include "support/Security.h"

#include <sddl.h>

SecurityAttributes::SecurityAttributes(const char* sddl) {
    ConvertStringSecurityDescriptorToSecurityDescriptorA(sddl, SDDL_REVISION_1, Out(m_descriptor), nullptr);
    m_attributes = {sizeof m_attributes, m_descriptor.get(), FALSE};
}
