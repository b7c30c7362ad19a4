#pragma once

#include <string>
#include <vector>

#include "framework/core/HostRecords.h"
#include "framework/core/XMLable.h"

// What the processing code needs for one of the host's process types. Sizes are in words.
class TRESK_API CProcCodeDesc {
public:
    // One buffer outside the processor's own memory, from an ExternalReq element.
    struct TRESK_API SExternBuffDesc : CXMLable {
        void ReadFromXML(const tqXML::CXMLElement* element) override;

        TCFourCC memorySpace;
        // -1 when the buffer is not used.
        long size = 0;
        long accessCount = 0;
        bool cyclic = false;
        // Set once the algorithm has laid its buffers out one after another.
        long address = 0;
    };

    // What a network shell must know to run the code elsewhere.
    struct TRESK_API CGDParamDesc : CXMLable {
        void ReadFromXML(const tqXML::CXMLElement* element) override;

        std::string dspCode;
        std::vector<std::string> processors;
    };

    explicit CProcCodeDesc(TCFourCC processType = {});
    CProcCodeDesc(const CProcCodeDesc&);
    CProcCodeDesc& operator=(const CProcCodeDesc&);
    virtual ~CProcCodeDesc();

    // Takes over what a ProcessCodeDescription element states, and keeps the rest.
    void Merge(const tqXML::CXMLElement& description, short resBase);

    TCFourCC GetProcessType() const;
    TCFourCC& ResType_();
    short& ResID_();
    TCFixedString<63>& GetProcessFuncName();
    EProcessorFamily& ProcessorFamily();
    uint32_t& InternalX();
    uint32_t& InternalY();
    uint32_t& InternalP();
    uint32_t& GetMaxSampleRate();
    uint32_t& TotalInputs();
    uint32_t& SideChainInputs();
    uint32_t& Outputs();
    std::vector<SExternBuffDesc>& ExternBuffDescs();
    std::vector<long>& CyclesList();
    short& IdleResID_();
    uint32_t& IdleInternalP();
    bool& HasMIDIInput();
    CGDParamDesc* GetGDParams();
    long& NumStates();
    long& NumCoefs();

private:
    TCFourCC m_processType;
    TCFourCC m_resType;
    short m_resId = 0;
    TCFixedString<63> m_functionName;
    EProcessorFamily m_family = kProcessorUnknown;
    uint32_t m_internalX = 0;
    uint32_t m_internalY = 0;
    uint32_t m_internalP = 0;
    uint32_t m_maxSampleRate = 0;
    uint32_t m_totalInputs = 0;
    uint32_t m_sideChainInputs = 0;
    uint32_t m_outputs = 0;
    std::vector<SExternBuffDesc> m_externalBuffers;
    std::vector<long> m_cycles;
    short m_idleResId = 0;
    uint32_t m_idleInternalP = 0;
    bool m_hasMidiInput = false;
    CGDParamDesc m_shellParams;
    long m_numStates = 0;
    long m_numCoefs = 0;
};
