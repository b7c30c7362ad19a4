#include <algorithm>
#include <cstring>
#include <map>

#include "framework/core/Algorithm.h"
#include "framework/core/Numbers.h"
#include "support/Trace.h"

namespace {

constexpr long kWordSize = sizeof(*BUFFER_HEADER::words);
constexpr long kPortConnected = 1;

void LayOutExternalBuffers(CProcCodeDesc& description) {
    std::map<uint32_t, long> nextAddress;
    for (CProcCodeDesc::SExternBuffDesc& buffer : description.ExternBuffDescs()) {
        long& next = nextAddress[buffer.memorySpace.Value()];
        buffer.address = next;
        next += std::max(buffer.size, 0L);
    }
}

// Unlinks the other buffers.
BUFFER_HEADER* CoefBuffersOf(BUFFER_HEADER* chain) {
    for (BUFFER_HEADER** link = &chain; *link;) {
        if ((*link)->kind == kBufferCoefs) {
            link = &(*link)->next;
        } else {
            *link = (*link)->next;
        }
    }
    return chain;
}

}  // namespace

void cALGORITHM::SelectProcessCode() {
    m_processCode.SelectSubComponent(m_subType);
    AdjustProcCodeDescs();
    for (CProcCodeDesc& description : m_processCode.ProcCodeDescs()) LayOutExternalBuffers(description);

    CProcCodeDesc* native = m_processCode.FindProcCodeDesc(kProcessNative);
    if (!native) return;
    m_processor = native->ProcessorFamily();
    m_numStates = std::max(native->NumStates(), 0L);
    m_numCoefs = std::max(native->NumCoefs(), 0L);
    m_portStatus[kPortInput].assign(native->TotalInputs(), kPortConnected);
    m_portStatus[kPortOutput].assign(native->Outputs(), kPortConnected);
    if (native->HasMIDIInput()) SetListenerFlag(kMidiListener, true);
}

bool cALGORITHM::IsNative() const { return m_processor != kProcessor56k; }

bool cALGORITHM::GetDefaultProcessorForComponentSelf(SProcessorSpec& processor) {
    if (m_processor == kProcessorUnknown) return false;
    processor = {m_processor, kOSWin};
    return true;
}

BUFFER_HEADER* cALGORITHM::InitAlg(bool recalculate) {
    m_buffers.clear();
    if (recalculate) RecalcAllCoefs();
    return BuildInitialBuffers();
}

BUFFER_HEADER* cALGORITHM::UpdateDSPCoefs(bool recalculate) { return CoefBuffersOf(InitAlg(recalculate)); }

BUFFER_HEADER* cALGORITHM::NewBuffer(long kind, long numWords, long address, long memorySpace, long processor,
                                     long flags) {
    numWords = std::max(numWords, 0L);
    OwnedBuffer& buffer = m_buffers.emplace_back();
    buffer.words.resize(numWords);
    buffer.header = {nullptr, kind, numWords, address, memorySpace, processor, flags, buffer.words.data()};
    return &buffer.header;
}

BUFFER_HEADER* cALGORITHM::ChainBufs(BUFFER_HEADER* head, BUFFER_HEADER* tail) {
    BUFFER_HEADER** link = &head;
    while (*link) link = &(*link)->next;
    *link = tail;
    return head;
}

CProcCodeDesc::SExternBuffDesc cALGORITHM::GetExternalBuffer(unsigned long index) {
    CProcCodeDesc* native = m_processCode.FindProcCodeDesc(kProcessNative);
    if (!native || index >= native->ExternBuffDescs().size()) return {};
    return native->ExternBuffDescs()[index];
}

void cALGORITHM::DumpAllExternals() {
    CProcCodeDesc* native = m_processCode.FindProcCodeDesc(kProcessNative);
    if (!native) return;
    for (const CProcCodeDesc::SExternBuffDesc& buffer : native->ExternBuffDescs()) {
        TRACE(kLibraryTraceLevel, "External buffer of %ld words at %s:%ld", buffer.size,
              buffer.memorySpace.ToString().c_str(), buffer.address);
    }
}

long cALGORITHM::GetDSPCoefs(char* buffer) {
    if (!buffer) return kErrInvalidArgument;
    const size_t handedOut = m_buffers.size();
    std::vector<float> words;
    for (const BUFFER_HEADER* coefs = CoefBuffersOf(BuildInitialBuffers()); coefs; coefs = coefs->next) {
        words.insert(words.end(), coefs->words, coefs->words + coefs->numWords);
    }
    m_buffers.resize(handedOut);
    words.resize(m_numCoefs);
    std::copy_n(reinterpret_cast<const char*>(words.data()), GetCoefsSize(), buffer);
    return kNoError;
}

long cALGORITHM::GetInitialStates(void* buffer) const {
    if (!buffer) return 0;
    std::memset(buffer, 0, GetStatesSize());
    return GetStatesSize();
}

long cALGORITHM::GetCoefsNum() const { return m_numCoefs; }
long cALGORITHM::GetStatesNum() const { return m_numStates; }
long cALGORITHM::GetCoefsSize() const { return m_numCoefs * kWordSize; }
long cALGORITHM::GetStatesSize() const { return m_numStates * kWordSize; }

long cALGORITHM::Locate(LocateInfo* location, long* statesAddress, long* coefsAddress) {
    const long base = location ? location->baseAddress : 0;
    if (statesAddress) *statesAddress = base;
    if (coefsAddress) *coefsAddress = RoundTo<long>(static_cast<double>(base) + m_numStates);
    return kNoError;
}

long cALGORITHM::GetSampleRate() const { return m_sampleRate; }

long cALGORITHM::SetSampleRate(long rate) {
    if (rate <= 0) return kErrInvalidArgument;
    m_sampleRate = rate;
    return kNoError;
}

long cALGORITHM::ChangeSampleRate(long rate) {
    if (const long error = SetSampleRate(rate)) return error;
    if (const long error = ChangeSampleRateSelf()) return error;
    return RecalcAllCoefs();
}

long cALGORITHM::SetProcessActive(long active) {
    m_processActive = active != 0;
    return SetProcessActiveSelf(active);
}

bool cALGORITHM::IsProcessActive() const { return m_processActive; }

BUFFER_HEADER* cALGORITHM::SetBypass(short bypass) {
    m_bypassed = bypass != 0;
    SetBypassSelf();
    SetBypassCoefsSelf();
    return nullptr;
}

bool cALGORITHM::IsBypassed() const { return m_bypassed; }

void cALGORITHM::PreScanData(char* context, long numSamples, long position, char* inLeft, char* inRight, char* outLeft,
                             char* outRight) {
    PreScanSelf(context, numSamples, position, inLeft, inRight, outLeft, outRight);
}

long cALGORITHM::TransportChange(bool playing, bool recording, long start, long end) {
    return TransportChangeSelf(playing, recording, start, end);
}

long cALGORITHM::MidiProcessInput(tqMIDI::TreskMidiEvent* event) {
    bool handled = false;
    return event ? MidiProcessInputSelf(*event, handled) : kErrInvalidArgument;
}

long cALGORITHM::ReceiveMessage(char* data, TCFourCC type) { return ReceiveMessageSelf(data, type); }

std::span<const uint8_t> cALGORITHM::FindShellCode(ProcessorType processor, EOSType os) {
    CProcCodeDesc* shell = m_processCode.FindProcCodeDesc(kProcessNetworkShell);
    if (!shell || os != kOSWin || shell->ProcessorFamily() != processor) return {};
    return m_resources->GetResource(shell->ResType_().ToString(), shell->ResID_());
}

long cALGORITHM::GetGDProcessSize(ProcessorType processor, EOSType os) { return FindShellCode(processor, os).size(); }

long cALGORITHM::RetrieveGDProcessCode(ProcessorType processor, EOSType os, char* buffer) {
    const std::span<const uint8_t> code = FindShellCode(processor, os);
    if (code.empty()) return kErrNoProcessCode;
    if (!buffer) return kErrInvalidArgument;
    std::ranges::copy(code, buffer);
    return kNoError;
}

bool cALGORITHM::HasPort(long direction, unsigned long port) const {
    return (direction == kPortInput || direction == kPortOutput) && port < m_portStatus[direction].size();
}

long cALGORITHM::GetIOPortStatus(long direction, unsigned long port, long* status) const {
    if (!HasPort(direction, port)) return kErrOutOfRange;
    if (!status) return kErrInvalidArgument;
    *status = m_portStatus[direction][port];
    return kNoError;
}

long cALGORITHM::SetIOPortStatus(long direction, unsigned long port, long status) {
    if (!HasPort(direction, port)) return kErrOutOfRange;
    m_portStatus[direction][port] = status;
    return kNoError;
}
