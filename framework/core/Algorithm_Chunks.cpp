#include <algorithm>

#include "framework/core/Algorithm.h"
#include "framework/core/Shield.h"
#include "framework/core/StateBlock.h"

namespace {

// The last character is the version of the layout.
constexpr TCFourCC kChunkKind("TQC1");
constexpr TCFourCC kSetupBufferKind("TQS1");
constexpr unsigned kNumChunks = 1;
// What PutValues writes for each value.
constexpr size_t kValueSize = sizeof(uint32_t) + sizeof(double);

// A parameter that is kept in a chunk but not in a preset, and so has one value for both setups.
struct SharedValue {
    uint32_t param;
    double realWorld;
    // Needed as well where the scale has no width.
    double state;
};

std::vector<SharedValue> CaptureSharedValues(const cALGORITHM& algorithm) {
    std::vector<SharedValue> values;
    for (uint32_t param = 0; param < algorithm.GetNumParams(); ++param) {
        const sCONTROL_PARAM& record = algorithm.GetParam(param);
        if (record.IsSavable() || record.GetFlags().Test(kParamNotSavable)) continue;
        values.push_back({param, algorithm.GetParamRealWorld(param), algorithm.GetParamState(param)});
    }
    return values;
}

void PutValues(CStateBlockWriter& writer, std::span<const SParamValue> values) {
    for (const SParamValue& value : values) {
        writer.PutWord(value.param);
        writer.PutDouble(value.realWorld);
    }
}

// The block must hold exactly the algorithm's savable parameters.
std::vector<SParamValue> TakeValues(CStateBlockReader& reader, const cALGORITHM& algorithm) {
    std::vector<SParamValue> values = algorithm.CaptureValues();
    for (SParamValue& value : values) {
        reader.Require(reader.TakeWord() == value.param);
        value.realWorld = reader.TakeDouble();
    }
    return values;
}

std::string MakeSetupBuffer(const cALGORITHM& algorithm, EPluginSetup setup) {
    CStateBlockWriter writer;
    PutValues(writer, algorithm.CaptureValues(setup));
    return writer.Finish(kSetupBufferKind, algorithm.GetAlgType());
}

}  // namespace

unsigned long cALGORITHM::GetNumChunks() { return kNumChunks; }

long cALGORITHM::GetIndexedChunkID(unsigned long index, TCFourCC& id) {
    if (index >= kNumChunks) return kErrOutOfRange;
    id = kChunkKind;
    return kNoError;
}

long cALGORITHM::GetChunkSize(unsigned index, bool forPreset, unsigned long& size) {
    return Shielded([&] {
        std::string chunk;
        if (const long error = GetChunk(index, chunk, forPreset)) return error;
        size = chunk.size();
        return kNoError;
    });
}

long cALGORITHM::GetChunk(unsigned index, std::string& chunk, bool) {
    if (index >= kNumChunks) return kErrOutOfRange;
    return Shielded([&] {
        CStateBlockWriter writer;
        writer.PutWord(m_activeSetup);
        for (const EPluginSetup setup : {kSetupA, kSetupB}) {
            writer.PutText(m_setupNames[setup]);
            PutValues(writer, CaptureValues(setup));
        }
        for (const SharedValue& value : CaptureSharedValues(*this)) {
            writer.PutWord(value.param);
            writer.PutDouble(value.realWorld);
            writer.PutDouble(value.state);
        }
        chunk = writer.Finish(kChunkKind, m_type);
    });
}

long cALGORITHM::SetChunk(unsigned index, const char* data, unsigned long size) {
    if (index >= kNumChunks) return kErrOutOfRange;
    if (!data) return kErrInvalidArgument;

    return Shielded([&] {
        CStateBlockReader reader({data, size}, kChunkKind, m_type);
        const auto active = static_cast<EPluginSetup>(reader.TakeWord());
        reader.Require(IsSetup(active));
        std::array<std::string, kNumSetups> names;
        std::array<std::vector<SParamValue>, kNumSetups> values;
        for (const EPluginSetup setup : {kSetupA, kSetupB}) {
            names[setup] = reader.TakeText();
            values[setup] = TakeValues(reader, *this);
        }
        std::vector<SharedValue> shared = CaptureSharedValues(*this);
        for (SharedValue& value : shared) {
            reader.Require(reader.TakeWord() == value.param);
            value.realWorld = reader.TakeDouble();
            value.state = reader.TakeDouble();
        }
        if (!reader.Succeeded()) return kErrBadData;
        // From here on only the hooks allocate, so that running out of memory changes nothing.
        for (const EPluginSetup setup : {kSetupA, kSetupB}) m_setupNames[setup].reserve(names[setup].size());

        // These come first, so that what the hooks make of them stands.
        for (const SharedValue& value : shared) {
            sCONTROL_PARAM& record = m_params[value.param];
            record.SetState(value.state, m_activeSetup);
            record.SetRealWorldAndUpdate(value.realWorld, m_activeSetup);
            record.UpdateValueString(m_activeSetup);
        }
        Activate(active, values[active]);
        ApplyValues(values[OtherSetup(active)], OtherSetup(active));
        for (const EPluginSetup setup : {kSetupA, kSetupB}) SetSetupName(names[setup], setup);
        Broadcaster()->PresetLoaded();
        return kNoError;
    });
}

// Counted rather than made, since a host that is told 0 would hand SaveSetupToBuffer too small a buffer.
long cALGORITHM::GetSetupBufferSize() const {
    const auto values = std::ranges::count_if(m_params, &sCONTROL_PARAM::IsSavable);
    return CStateBlockWriter::FinishedSize(values * kValueSize);
}

long cALGORITHM::SaveSetupToBuffer(char* buffer, TCFourCC type) {
    if (!buffer) return kErrInvalidArgument;
    return Shielded([&] {
        const std::string block = MakeSetupBuffer(*this, SetupFromCode(type));
        block.copy(buffer, block.size());
    });
}

long cALGORITHM::LoadSetupFromBuffer(const long* buffer, TCFourCC type, long size) {
    if (!buffer || size < 0) return kErrInvalidArgument;
    return Shielded([&] {
        CStateBlockReader reader(std::string_view(reinterpret_cast<const char*>(buffer), size), kSetupBufferKind,
                                 m_type);
        const std::vector<SParamValue> values = TakeValues(reader, *this);
        if (!reader.Succeeded()) return kErrBadData;
        ApplyValues(values, SetupFromCode(type));
        Broadcaster()->PresetLoaded();
        return kNoError;
    });
}
