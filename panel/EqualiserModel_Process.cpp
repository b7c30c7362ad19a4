// The equaliser as the framework's process model sees it. The panel runs no audio, but a host may ask for the sizes
// and the buffers.

#include "framework/core/CoefWriter.h"
#include "panel/EqualiserModel.h"

namespace {

constexpr long kNumChannelSets = 1;
constexpr long kCoefsPerSection = 5;
// The active section count and the section scale.
constexpr long kNumLeadingCoefs = 2;
// The words that a fixed-point processor needs for each section and channel set, in each of its external buffers.
constexpr long kExternalWordsPerSection[] = {40, 40, 25};
constexpr long kUnusedBuffer = -1;

// The section that runs at a position: the last band but one goes first, and the rest keep their order.
int SectionAt(int position, int bandCount) {
    if (position == 0) return bandCount - 2;
    return position < bandCount - 1 ? position - 1 : position;
}

}  // namespace

BUFFER_HEADER* CEqualiserModel::BuildInitialBuffers() {
    const CProcCodeDesc::SExternBuffDesc external = m_algorithm.GetExternalBuffer(0);
    BUFFER_HEADER* coefs =
        m_algorithm.NewBuffer(kBufferCoefs, external.size, external.address, external.memorySpace.Value(), 0, 0);
    CCoefWriter writer(coefs);
    writer.Write(GetSections().GetActiveSectionCount());
    writer.Write(GetSections().GetSectionScale());
    // A fixed-point word holds -1 to 1, and a coefficient lies within -2 to 2.
    const double scale = m_algorithm.IsNative() ? 1 : 0.5;
    for (int position = 0; position <= m_bandCount; ++position) {
        const BIQUAD& section = GetSections().GetSection(SectionAt(position, m_bandCount));
        for (const double coef : {section.b0, section.b1, section.b2, section.a1, section.a2})
            writer.Write(coef * scale);
    }

    BUFFER_HEADER* states = m_algorithm.NewBuffer(kBufferStates, m_algorithm.GetStatesNum(), 0, 0, 0, 0);
    m_algorithm.GetInitialStates(states->words);
    return cALGORITHM::ChainBufs(states, coefs);
}

void CEqualiserModel::AdjustProcCodeDescs() {
    const long sections = m_bandCount + 1;
    for (CProcCodeDesc& description : m_algorithm.GetProcessCodeManager().ProcCodeDescs()) {
        description.NumCoefs() += kNumChannelSets * (kCoefsPerSection * sections + kNumLeadingCoefs);
        description.InternalX() = (10 * sections - 4) * kNumChannelSets;
        description.InternalY() = 6 * sections * kNumChannelSets - 2;
        if (description.ProcessorFamily() != kProcessor56k) continue;

        std::vector<CProcCodeDesc::SExternBuffDesc>& buffers = description.ExternBuffDescs();
        for (size_t i = 0; i < std::min(buffers.size(), std::size(kExternalWordsPerSection)); ++i) {
            long& size = buffers[i].size;
            if (size != kUnusedBuffer) size += kExternalWordsPerSection[i] * sections * kNumChannelSets;
        }
    }
}
