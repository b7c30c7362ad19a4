#include "framework/core/TreskInfo.h"

#include "framework/core/Numbers.h"

using tqXML::CXMLElement;

CTreskInfo::CTreskInfo() = default;
CTreskInfo::CTreskInfo(const CTreskInfo&) = default;
CTreskInfo& CTreskInfo::operator=(const CTreskInfo&) = default;
CTreskInfo::~CTreskInfo() = default;

void CTreskInfo::ReadFromXML(const CXMLElement* element) {
    m_fileName = element->ChildText("FileName");
    m_apiVersion = element->Child("Versions").ChildDouble("APIVersion");
    m_internalVersion = element->Child("Versions").ChildDouble("InternalVersion");
    m_libraryName = element->ChildText("DynamicPluginLibName");
    m_companyInfo.clear();
    for (const CXMLElement* text : element->Child("CompanyInfo").Children("string")) {
        m_companyInfo.emplace_back(text->GetTrimmedText());
    }
}

CXMLElement* CTreskInfo::WriteToXML(CXMLElement* element) {
    element->AddChild("FileName", m_fileName);
    CXMLElement& versions = element->AddChild("Versions");
    versions.AddChild("APIVersion", NumberToText(m_apiVersion));
    versions.AddChild("InternalVersion", NumberToText(m_internalVersion));
    element->AddChild("DynamicPluginLibName", m_libraryName);
    CXMLElement& company = element->AddChild("CompanyInfo");
    for (size_t id = 0; id < m_companyInfo.size(); ++id) {
        company.AddChild("string", m_companyInfo[id]).SetAttrib("ID", std::to_string(id));
    }
    return element;
}

double CTreskInfo::GetAPIVersion() const { return m_apiVersion; }
double CTreskInfo::GetInternalVersion() const { return m_internalVersion; }
const std::vector<std::string>& CTreskInfo::GetCompanyInfo() const { return m_companyInfo; }
const std::string& CTreskInfo::GetFileName() const { return m_fileName; }
const std::string& CTreskInfo::GetDynamicPluginLibName() const { return m_libraryName; }
