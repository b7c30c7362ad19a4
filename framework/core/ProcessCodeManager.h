#pragma once

#include <vector>

#include "framework/core/ProcCodeDesc.h"

constexpr TCFourCC kProcessNative("raPI");
constexpr TCFourCC kProcessNetworkShell("gdPI");

// Works out one sub-component's process-code descriptions from the component definitions.
class TRESK_API CProcessCodeManager : public CXMLable {
public:
    CProcessCodeManager();
    CProcessCodeManager(const CProcessCodeManager&);
    CProcessCodeManager& operator=(const CProcessCodeManager&);
    ~CProcessCodeManager() override;

    // Adds a ComponentDefinitions element to those read before, which it refines.
    void ReadFromXML(const tqXML::CXMLElement* element) override;
    tqXML::CXMLElement* WriteToXML(tqXML::CXMLElement* element) override;

    // Makes one description for each process type that the sub-component has on Windows.
    void SelectSubComponent(TCFourCC subType);
    // Empty for a sub-component that the definitions do not name.
    const std::string& GetSubComponentName() const;
    std::vector<CProcCodeDesc>& ProcCodeDescs();
    // Null when the sub-component lacks that process type.
    CProcCodeDesc* FindProcCodeDesc(TCFourCC processType);

    short GetResBase() const;
    void SetResBase(short resBase);

private:
    void MergeChain(const tqXML::CXMLElement& match, CProcCodeDesc& description) const;

    tqXML::CXMLElement m_definitions;
    std::string m_subComponentName;
    std::vector<CProcCodeDesc> m_descriptions;
    short m_resBase = 0;
};
