#pragma once

#include <string>
#include <vector>

#include "framework/core/XMLable.h"

// The framework's versions and the maker's contact texts, from a PluginInfoDefault element.
class TRESK_API CTreskInfo : public CXMLable {
public:
    CTreskInfo();
    CTreskInfo(const CTreskInfo&);
    CTreskInfo& operator=(const CTreskInfo&);
    ~CTreskInfo() override;

    void ReadFromXML(const tqXML::CXMLElement* element) override;
    tqXML::CXMLElement* WriteToXML(tqXML::CXMLElement* element) override;

    double GetAPIVersion() const;
    double GetInternalVersion() const;
    const std::vector<std::string>& GetCompanyInfo() const;
    const std::string& GetFileName() const;
    const std::string& GetDynamicPluginLibName() const;

private:
    double m_apiVersion = 0;
    double m_internalVersion = 0;
    std::vector<std::string> m_companyInfo;
    std::string m_fileName;
    std::string m_libraryName;
};
