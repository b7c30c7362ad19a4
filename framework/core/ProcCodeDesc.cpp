/*
 * Collects what an XML element says about the code of one process type and gives callers access to
 * the fields. Merge can be called several times: a single value that the new element lacks keeps
 * its present state, while lists grow. Most accessors return references into the object, so
 * callers can also change the fields, and the references are valid only as long as the object
 * lives.
 */
#include "framework/core/ProcCodeDesc.h"

using tqXML::CXMLElement;

namespace {

// The match is exact: "ppc" in small letters gives the fallback, which in Merge is the family set
// so far.
EProcessorFamily ToFamily(std::string_view name, EProcessorFamily fallback) {
    if (name == "56k") return kProcessor56k;
    if (name == "PPC") return kProcessorPPC;
    if (name == "x86") return kProcessorX86;
    return fallback;
}

}  // namespace

void CProcCodeDesc::SExternBuffDesc::ReadFromXML(const CXMLElement* element) {
    memorySpace = element->ChildFourCC("memSpace");
    size = element->ChildLong("theSize");
    accessCount = element->ChildLong("accessCount");
    // The element's presence alone decides; its text is not looked at.
    cyclic = element->HasChild("cyclic");
}

void CProcCodeDesc::CGDParamDesc::ReadFromXML(const CXMLElement* element) {
    // Tested first, so that a later element without this child leaves the earlier text in place.
    if (element->HasChild("DSPCode")) dspCode = element->ChildText("DSPCode");
    for (const CXMLElement* target : element->Children("CanRunOn")) {
        processors.emplace_back(target->ChildText("ProcessorSpecific"));
    }
}

CProcCodeDesc::CProcCodeDesc(TCFourCC processType) : m_processType(processType) {}
CProcCodeDesc::CProcCodeDesc(const CProcCodeDesc&) = default;
CProcCodeDesc& CProcCodeDesc::operator=(const CProcCodeDesc&) = default;
CProcCodeDesc::~CProcCodeDesc() = default;

void CProcCodeDesc::Merge(const CXMLElement& description, short resBase) {
    // The text "ResBase" stands for the caller's number. With a resBase of 1000, "ResBase" gives
    // 1000 and "1234" gives 1234, while a missing child leaves the present ID.
    const auto readResId = [&](std::string_view name, short present) {
        return description.ChildText(name) == "ResBase" ? resBase
                                                        : static_cast<short>(description.ChildLong(name, present));
    };
    m_resType = description.ChildFourCC("resType", m_resType);
    m_resId = readResId("resID", m_resId);
    m_idleResId = readResId("IdleCodeResID", m_idleResId);
    m_family = ToFamily(description.ChildText("ProcessorFamily"), m_family);
    m_totalInputs = description.ChildLong("NumInputs", m_totalInputs);
    m_sideChainInputs = description.ChildLong("NumSideChainInputs", m_sideChainInputs);
    m_outputs = description.ChildLong("NumOutputs", m_outputs);
    m_maxSampleRate = description.ChildLong("MaxSampleRate", m_maxSampleRate);
    m_hasMidiInput = description.ChildBool("MIDIInput", m_hasMidiInput);
    m_numStates = description.ChildLong("States", m_numStates);
    m_numCoefs = description.ChildLong("Coefs", m_numCoefs);
    if (const CXMLElement* name = description.FindChild("ProcessFunctionName")) {
        m_functionName = TCFixedString<63>(name->GetTrimmedText());
    }
    // ReadFromXML below walks the same CanRunOn children in the same order, so each cycle count
    // added here has its processor at the same position among those added there. Merging an
    // element twice enters its list items twice.
    for (const CXMLElement* target : description.Children("CanRunOn")) {
        m_cycles.push_back(target->ChildLong("CycleCount"));
    }
    for (const CXMLElement* request : description.Children("ExternalReq")) {
        m_externalBuffers.emplace_back().ReadFromXML(request);
    }
    m_shellParams.ReadFromXML(&description);
}

TCFourCC CProcCodeDesc::GetProcessType() const { return m_processType; }
// Points at a member, so it is never null and the caller must not delete it.
CProcCodeDesc::CGDParamDesc* CProcCodeDesc::GetGDParams() { return &m_shellParams; }
TCFourCC& CProcCodeDesc::ResType_() { return m_resType; }
short& CProcCodeDesc::ResID_() { return m_resId; }
TCFixedString<63>& CProcCodeDesc::GetProcessFuncName() { return m_functionName; }
EProcessorFamily& CProcCodeDesc::ProcessorFamily() { return m_family; }
// Merge does not set this, InternalY, InternalP or IdleInternalP; here they change only through
// the references returned.
uint32_t& CProcCodeDesc::InternalX() { return m_internalX; }
uint32_t& CProcCodeDesc::InternalY() { return m_internalY; }
uint32_t& CProcCodeDesc::InternalP() { return m_internalP; }
uint32_t& CProcCodeDesc::GetMaxSampleRate() { return m_maxSampleRate; }
uint32_t& CProcCodeDesc::TotalInputs() { return m_totalInputs; }
uint32_t& CProcCodeDesc::SideChainInputs() { return m_sideChainInputs; }
uint32_t& CProcCodeDesc::Outputs() { return m_outputs; }
std::vector<CProcCodeDesc::SExternBuffDesc>& CProcCodeDesc::ExternBuffDescs() { return m_externalBuffers; }
std::vector<long>& CProcCodeDesc::CyclesList() { return m_cycles; }
short& CProcCodeDesc::IdleResID_() { return m_idleResId; }
uint32_t& CProcCodeDesc::IdleInternalP() { return m_idleInternalP; }
bool& CProcCodeDesc::HasMIDIInput() { return m_hasMidiInput; }
long& CProcCodeDesc::NumStates() { return m_numStates; }
long& CProcCodeDesc::NumCoefs() { return m_numCoefs; }
