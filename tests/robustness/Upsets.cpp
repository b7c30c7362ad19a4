/*
 * Rolls weighted dice to upset the registry store, the scripted endpoint, the effect and the
 * shared meters, one action at a time. CauseOne picks the area, and DamageStore and ChangeEndpoint
 * roll again for the deed itself. Upsets pile up from call to call, and Calm is itself one of the
 * actions, so recovery is also left to chance. The channel name found at construction serves for
 * every later start of the effect.
 */
#include "tests/robustness/Upsets.h"

#include "standins/effect/Installer.h"
#include "support/RegistryHelpers.h"
#include "tests/support/EffectStore.h"

namespace {

constexpr int kOutputs = 8;
constexpr int kSounds = 6;
constexpr int kEffectIds = 155;

}  // namespace

Upsets::Upsets(Dice& dice, ScriptedCoreAudio& audio, ScriptedEndpoint& endpoint)
    : m_dice(dice), m_audio(audio), m_endpoint(endpoint) {
    // The old store must go before PrepareEndpoint writes a new one. That call also yields the
    // channel name, which Calm needs because it starts the effect.
    DeleteRegTree(HKEY_LOCAL_MACHINE, "SOFTWARE\\Tresk Audio");
    m_channelName = PrepareEndpoint(endpoint.Id(), dice.Below(3)).channelName;
    Calm();
}

void Upsets::Calm() {
    m_audio.Heal();
    m_endpoint.PlugIn();
    m_endpoint.SetFormat(2, 48000, 16);
    m_endpoint.SetEnhancementsDisabled(false);
    // An effect that still runs is kept, so only a stopped one is started anew.
    if (!m_effect) StartEffect();
}

void Upsets::StartEffect() {
    // On a running effect, emplace destroys the old server before it builds the next. The callback
    // holds this; m_effect is declared last in the class and so is destroyed first, while the
    // counters still exist.
    m_effect.emplace(m_channelName, [this](const EffectMessage& message) {
        ++m_messages;
        m_malformedMessages += !message.valid;
    });
    m_meters.Open();
}

void Upsets::CauseOne() {
    const Dice::Action actions[] = {
        {6, [&] { DamageStore(); }},
        {2, [&] { m_effect.reset(), m_meters.Close(); }},
        {1, [&] { StartEffect(); }},
        {2, [&] { ChangeEndpoint(); }},
        {5, [&] { Calm(); }},
        {2, [&] { m_endpoint.SetVolume(m_dice.Below(101) / 100.0f); }},
        {1, [&] { m_endpoint.SetMuted(m_dice.OneIn(3)); }},
        {6,
         [&] {
             // NAN compares false with every number, so a range check made of comparisons may
             // treat it unlike the other values here.
             const float level = m_dice.Pick<float>({0, 0.01f, 0.5f, 1, 7, -1, FLT_MAX, FLT_TRUE_MIN, NAN, INFINITY});
             m_meters.SetMeterValue(m_dice.Pick({kMeterOutputLeft, kMeterOutputRight}), level);
         }},
    };
    m_dice.RunOne(actions);
}

void Upsets::DamageStore() {
    const auto storeWord = [&](const std::string& key, const char* name, int32_t value) {
        SetDWord(StoreKey(key, true).get(), name, value);
    };
    const auto active = [](const char* name) { return QueryDWord(StoreKey(kGeneral).get(), name).value_or(0); };
    // Worked out at each call, since an earlier roll may have changed the active modes. A mode
    // that is not stored counts as 0.
    const std::string preset = UserKey(active("ActiveOutputMode"), active("ActiveSoundMode"));

    const Dice::Action actions[] = {
        {12,
         [&] {
             for (int count = 0; count < 12; ++count) {
                 const int id = m_dice.Below(kEffectIds);
                 StoreParameter(preset, id, m_dice.Number());
             }
         }},
        {2, [&] { storeWord(preset, "Type", m_dice.Around(32)); }},
        {2, [&] { storeWord(kGeneral, "ActiveOutputMode", m_dice.Around(kOutputs)); }},
        {2, [&] { storeWord(kGeneral, "ActiveSoundMode", m_dice.Around(kSounds)); }},
        {1, [&] { storeWord(kGeneral, "VeltoAudioOptions", m_dice.Word()); }},
        {1,
         [&] {
             // The shift puts the number into the second byte: 4 is stored as 1024.
             storeWord(kGeneral, "VeltoAudioGUIType", m_dice.Pick({1, 4, 255}) << 8);
         }},
        {1,
         [&] {
             DeleteRegTree(StoreKey("").get(), m_dice.Pick<std::string>({preset, kDefaults, kGeneral}).c_str());
         }},
        {8,
         [&] {
             const std::string key = m_dice.Pick<std::string>({preset, kDefaults, kGeneral});
             const std::vector<std::string> names = ValueNames(StoreKey(key).get());
             // The key may hold no values, for instance after the deletion above, and then there
             // is no index to draw.
             if (!names.empty()) DamageValue(key, names[m_dice.Below(names.size())]);
         }},
    };
    m_dice.RunOne(actions);
}

void Upsets::DamageValue(const std::string& key, const std::string& name) {
    std::vector<uint8_t> stored;
    QueryBytes(StoreKey(key).get(), name.c_str(), stored);
    std::string bytes(AsText(stored));
    m_dice.Damage(bytes);
    // The type is picked without regard to the bytes, so a REG_DWORD need not have four of them,
    // nor a REG_SZ a closing zero.
    const DWORD type = m_dice.Pick<DWORD>({REG_BINARY, REG_BINARY, REG_DWORD, REG_SZ, REG_NONE});
    SetValue(StoreKey(key).get(), name.c_str(), type, bytes.c_str(), bytes.size());
}

void Upsets::ChangeEndpoint() {
    const Dice::Action actions[] = {
        {3,
         [&] {
             const WORD channels = m_dice.Around(7);
             m_endpoint.SetFormat(channels, m_dice.Pick<DWORD>({0, 8000, 44100, 192000, UINT_MAX}), 16);
         }},
        {1, [&] { m_endpoint.SetProperty(kDeviceFormatProperty, std::vector<BYTE>(m_dice.Below(80), 0xFF)); }},
        {1, [&] { m_endpoint.SetEnhancementsDisabled(true); }},
        {1, [&] { m_endpoint.Unplug(); }},
        {1, [&] { m_endpoint.Remove(); }},
        {2, [&] { m_audio.FailOnce(ScriptedCoreAudio::kAnyMethod, m_dice.Below(12)); }},
    };
    m_dice.RunOne(actions);
}
