#include "framework/core/ProcessCodeManager.h"

#include <algorithm>

using tqXML::CXMLElement;

namespace {

constexpr TCFourCC kEverySubComponent;

bool AppliesToWindows(const CXMLElement& entry) { return entry.FindAttrib("os").value_or("Win") == "Win"; }

}  // namespace

CProcessCodeManager::CProcessCodeManager() = default;
CProcessCodeManager::CProcessCodeManager(const CProcessCodeManager&) = default;
CProcessCodeManager& CProcessCodeManager::operator=(const CProcessCodeManager&) = default;
CProcessCodeManager::~CProcessCodeManager() = default;

void CProcessCodeManager::ReadFromXML(const CXMLElement* element) {
    for (const CXMLElement* child : element->Children()) {
        if (child->GetName() != "FileName") m_definitions.AddChild(*child);
    }
}

CXMLElement* CProcessCodeManager::WriteToXML(CXMLElement* element) {
    for (const CXMLElement* child : m_definitions.Children()) element->AddChild(*child);
    return element;
}

void CProcessCodeManager::SelectSubComponent(TCFourCC subType) {
    m_descriptions.clear();
    m_subComponentName.clear();
    for (const CXMLElement* subComponent : m_definitions.Children("SubComponent")) {
        const CXMLElement& type = subComponent->Child("SubComponentType");
        const std::optional<TCFourCC> code = TCFourCC::Parse(type.GetText());
        if (code != subType && code != kEverySubComponent) continue;
        if (code == subType) m_subComponentName = type.AttribText("Name");

        for (const CXMLElement* match : subComponent->Children("ProcessCodeMatch")) {
            for (const CXMLElement* entry : match->Children("thng")) {
                const std::optional<TCFourCC> processType = TCFourCC::Parse(entry->GetText());
                if (!processType || !AppliesToWindows(*match) || !AppliesToWindows(*entry)) continue;
                CProcCodeDesc* known = FindProcCodeDesc(*processType);
                MergeChain(*match, known ? *known : m_descriptions.emplace_back(*processType));
            }
        }
    }
}

void CProcessCodeManager::MergeChain(const CXMLElement& match, CProcCodeDesc& description) const {
    for (const CXMLElement* link : match.Children("ProcessCodeDescriptionID")) {
        if (!AppliesToWindows(*link)) continue;
        const CXMLElement* named = m_definitions.FindChild("ProcessCodeDescription", "ID", link->GetTrimmedText());
        if (named) description.Merge(*named, m_resBase);
        if (link->AttribBool("final")) return;
    }
}

const std::string& CProcessCodeManager::GetSubComponentName() const { return m_subComponentName; }
std::vector<CProcCodeDesc>& CProcessCodeManager::ProcCodeDescs() { return m_descriptions; }

CProcCodeDesc* CProcessCodeManager::FindProcCodeDesc(TCFourCC processType) {
    const auto found = std::ranges::find(m_descriptions, processType, &CProcCodeDesc::GetProcessType);
    return found == m_descriptions.end() ? nullptr : &*found;
}

short CProcessCodeManager::GetResBase() const { return m_resBase; }
void CProcessCodeManager::SetResBase(short resBase) { m_resBase = resBase; }
