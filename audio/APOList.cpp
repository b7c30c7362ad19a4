#include "audio/APOList.h"

#include <algorithm>

#include "audio/BuiltInEffects.h"
#include "support/Encoding.h"
#include "support/RegistryHelpers.h"

namespace {

const char* ListValueName(EndpointKind kind) {
    switch (kind) {
        case kRenderBeforeMix: return "GUIDs_LFX";
        case kRenderAfterMix: return "GUIDs";
        default: return "GUIDs_Capture";
    }
}

}  // namespace

CMyAPOList::CMyAPOList(EndpointKind kind) : m_kind(kind) {
    StringList stored;
    ReadGuidList(ListValueName(kind), stored);
    for (const std::string& clsid : stored) Add(clsid, false);
    for (const BuiltInEffect& effect : kBuiltInEffects) {
        if (effect.Serves(kind)) Add(effect.clsid, false);
    }
}

LSTATUS CMyAPOList::Add(const std::string& clsid, bool save) {
    const bool listed = std::ranges::any_of(
        m_entries, [&](const CMyAPOEntry& entry) { return EqualsIgnoringCase(entry.GetClsid(), clsid); });
    if (CMyAPOEntry entry; !listed && entry.SetClsid(clsid)) m_entries.push_back(std::move(entry));
    return save ? Save() : ERROR_SUCCESS;
}

LSTATUS CMyAPOList::Save() const {
    StringList clsids;
    for (const CMyAPOEntry& entry : m_entries) clsids.push_back(entry.GetClsid());
    return WriteGuidList(ListValueName(m_kind), clsids);
}
