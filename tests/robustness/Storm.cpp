#include "tests/robustness/Storm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "framework/core/StateBlock.h"
#include "panel/ParamIds.h"
#include "tests/robustness/Sandbox.h"

using TP = TPEntryPoints;

namespace {

// A host's buffer that fails the test when something was written behind it.
class GuardedBuffer {
public:
    explicit GuardedBuffer(long size) : m_size(std::max(size, 0L)), m_bytes(m_size + kGuardSize, kGuard) {}
    ~GuardedBuffer() { EXPECT_EQ(m_bytes.substr(m_size), std::string(kGuardSize, kGuard)) << "behind " << m_size; }

    char* Data() { return m_bytes.data(); }
    std::string Bytes() const { return m_bytes.substr(0, m_size); }

private:
    static constexpr size_t kGuardSize = 64;
    static constexpr char kGuard = '#';

    size_t m_size;
    std::string m_bytes;
};

// Puts any numbers behind a right checksum, since plain damage gets no further than that.
std::string Forge(Dice& dice, std::string block) {
    uint32_t envelope[4];
    std::memcpy(envelope, block.data(), sizeof envelope);
    std::string body = block.substr(sizeof envelope, envelope[2]);
    // A value follows the number of its parameter. Where the pattern is met by chance, the block is merely refused.
    for (int count = 0; count < 8; ++count) {
        const uint32_t parameter = 1 + dice.Below(kNumParams - 1);
        const double value = dice.Number();
        const size_t place = body.find(std::string_view(reinterpret_cast<const char*>(&parameter), sizeof parameter));
        if (place == body.npos || place + sizeof parameter + sizeof value > body.size() || !std::isfinite(value))
            continue;
        std::memcpy(&body[place + sizeof parameter], &value, sizeof value);
    }

    CStateBlockWriter writer;
    body.resize((body.size() + 3) / 4 * 4);
    for (size_t place = 0; place < body.size(); place += 4) {
        uint32_t word;
        std::memcpy(&word, &body[place], sizeof word);
        writer.PutWord(word);
    }
    return writer.Finish(envelope[0], envelope[1]);
}

std::string MaybeSpoil(Dice& dice, std::string block) {
    if (dice.OneIn(2)) return Forge(dice, std::move(block));
    if (dice.OneIn(2)) dice.Damage(block);
    return block;
}

}  // namespace

Storm::Storm(Dice& dice, PluginHost& host) : m_dice(dice), m_host(host), m_chunk(host.Chunk()) { Initialise(48000); }

void Storm::Initialise(long sampleRate) {
    Call(&TP::InitAlgToHardware, OnAutomation, reinterpret_cast<long>(this), sampleRate);
}

// These two are what an exception inside the library comes out as.
long Storm::Judge(long status) {
    EXPECT_NE(status, TP_FAILED);
    EXPECT_NE(status, TP_OUT_OF_MEMORY);
    return status;
}

long Storm::OnAutomation(long self, long opcode, void* parameterPointer, void* state, void*) {
    Storm& storm = *reinterpret_cast<Storm*>(self);
    const uint32_t parameter = *static_cast<uint32_t*>(parameterPointer);
    EXPECT_TRUE(std::isfinite(*static_cast<double*>(state))) << "parameter " << parameter;
    EXPECT_EQ(storm.m_touched.contains(parameter), opcode != TP_PARAMETER_TOUCHED)
        << "opcode " << opcode << ", parameter " << parameter;
    if (opcode == TP_PARAMETER_TOUCHED) storm.m_touched.insert(parameter), ++storm.m_gestures;
    if (opcode == TP_PARAMETER_RELEASED) storm.m_touched.erase(parameter);

    // As a host does that echoes automation, or shows a message and so runs its message loop.
    if (!storm.m_inCallback && storm.m_dice.OneIn(30)) {
        storm.m_inCallback = true;
        storm.Strike();
        storm.m_inCallback = false;
    }
    return 0;
}

void Storm::Strike() {
    const Dice::Action actions[] = {
        {30, [&] { UseMouse(); }},      {16, [&] { UseKeys(); }},  {16, [&] { CallParameter(); }},
        {8, [&] { CallController(); }}, {4, [&] { CallMeter(); }}, {2, [&] { CallChunk(); }},
        {2, [&] { CallProcessing(); }}, {2, [&] { UseWindow(); }}, {3, [&] { Sandbox::FireTimers(); }},
        {4, [&] { m_host.Idle(); }},
    };
    m_dice.RunOne(actions);
}

void Storm::CallParameter() {
    const uint32_t parameter =
        m_dice.OneIn(8) ? m_dice.Pick<uint32_t>({PARAM_PRESET_CHANGE_NOTIFICATION, PARAM_PARAMETER_CHANGE_NOTIFICATION})
                        : m_dice.Around(kNumParams);
    long states = 0;
    Call(&TP::GetPluginInfo, TP_INFO_NUM_STATES, parameter, &states);
    double state = 0;
    Call(&TP::GetParamState, parameter, &state);
    // A parameter without a scale has no states, and keeps whatever it is given.
    EXPECT_TRUE(states == 0 || (state >= 0 && state < states)) << "parameter " << parameter << ", state " << state;

    TPBuffer* buffers = nullptr;
    Call(&TP::UpdatePar, parameter, m_dice.Around(states), &buffers);
}

void Storm::CallController() {
    const uint32_t controller = m_dice.Around(m_host.Info(TP_INFO_NUM_CONTROLLERS));
    const double value = m_dice.OneIn(2) ? m_dice.Below(3) : m_dice.Number();
    const long length = m_dice.Pick<long>({LONG_MIN, -1, 0, 1, 4, 31, 300});
    GuardedBuffer text(length), name(length + 1);
    char* nameData = name.Data();

    Call(&TP::SetControllerValue, controller, value);
    Call(&TP::TranslateController, controller, value, text.Data(), length);
    Call(&TP::GetControlNameOfLength, controller, length, &nameData);
    Call(&TP::SetAutomationRefCons, controller, length, -length / 2);
    const int highlight = m_dice.Around(4);
    Call(&TP::SetControlHighlightInfo, controller, highlight & 1, highlight & ~1);
}

void Storm::CallMeter() {
    const uint32_t meter = m_dice.Around(2);
    double level = 0;
    long clip = 0;
    TPMeterInfo info{};
    Call(&TP::MetersReadFromDSP);
    Call(&TP::MetersGetValue, meter, &level, &clip);
    EXPECT_TRUE(std::isfinite(level));
    Call(&TP::MetersGetInfo, meter, &info);
    if (m_dice.OneIn(3)) Call(&TP::MetersResetClip, meter);
}

void Storm::CallChunk() {
    const uint32_t setup = m_dice.Pick({TP_SETUP_A, TP_SETUP_B, m_dice.Word()});
    const Dice::Action actions[] = {
        {1,
         [&] {
             m_chunk = m_host.Chunk();
             EXPECT_EQ(m_host.SetChunk(m_chunk), TP_OK) << "it refuses its own chunk";
         }},
        {2,
         [&] {
             const std::string chunk = MaybeSpoil(m_dice, m_chunk);
             Call(&TP::SetChunk, m_dice.Around(1), chunk.data(), chunk.size());
         }},
        {1,
         [&] {
             GuardedBuffer saved(m_host.Info(TP_INFO_SETUP_BUFFER_SIZE));
             Call(&TP::SaveToBuffer, saved.Data(), TP_SETUP_A);
             const std::string block = MaybeSpoil(m_dice, saved.Bytes());
             const long size = m_dice.OneIn(8) ? -1 : block.size();
             Call(&TP::LoadFromBuffer, reinterpret_cast<const long*>(block.data()), setup, size);
         }},
        {1, [&] { Call(&TP::SetActiveSetupType, setup); }},
        {1,
         [&] {
             const std::string name(4 * m_dice.Below(100), char(1 + m_dice.Below(255)));
             const unsigned selector = m_dice.Pick<unsigned>({TP_INFO_SETUP_NAME, TP_INFO_UNDO_LEVEL, m_dice.Word()});
             const unsigned index = m_dice.Around(2);
             Call(&TP::SetPluginInfo, selector, index, m_dice.Around(9), name.c_str());
         }},
    };
    m_dice.RunOne(actions);
}

void Storm::CallProcessing() {
    const long rate = m_dice.OneIn(4) ? m_dice.Around(3) : m_dice.Pick<long>({8000, 44100, 48000, 192000});
    const long number = m_dice.Around(2), other = m_dice.Around(2);
    long first = 0, second = 0;
    const Dice::Action actions[] = {
        {2, [&] { Call(&TP::ChangeSampleRate, rate); }},
        {1, [&] { Initialise(rate); }},
        {1, [&] { Call(number % 2 ? &TP::InitAlg : &TP::UpdateAlg); }},
        {1, [&] { Call(&TP::SaveCoefsToBuffer, GuardedBuffer(m_host.Info(TP_INFO_COEFS_SIZE)).Data()); }},
        {1,
         [&] {
             const long size = m_host.Info(TP_INFO_STATES_SIZE);
             if (size > 0) Call(&TP::SaveStatesToBuffer, GuardedBuffer(size).Data());
         }},
        {1, [&] { Call(&TP::SetBypass, int16_t(number)), Call(&TP::LocateDSP, &other, &first, &second); }},
        {1,
         [&] { Call(&TP::SetIOPortStatus, number, other, rate), Call(&TP::GetIOPortStatus, number, other, &first); }},
    };
    m_dice.RunOne(actions);
}
