#pragma once

// The effect's settings store and change events, seen from outside. Link `shared`, and LOCK effect.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Shared/EffectHandle.h"
#include "support/Registry.h"
#include "support/Text.h"
#include "tests/support/StoredValue.h"

// Keys below "SOFTWARE\Tresk Audio".
inline constexpr char kGeneral[] = "VeltoAudio\\General";
inline constexpr char kDefaults[] = "VeltoAudio\\Presets\\Default";
inline std::string UserKey(int output, int sound) {
    return Format("VeltoAudio\\Presets\\User\\Mode %d,%d,0", output, sound);
}

inline UniqueKey StoreKey(const std::string& key, bool create = false) {
    const std::string path = "SOFTWARE\\Tresk Audio\\" + key;
    return create ? CreateKey(HKEY_LOCAL_MACHINE, path.c_str(), KEY_ALL_ACCESS)
                  : OpenKey(HKEY_LOCAL_MACHINE, path.c_str(), KEY_ALL_ACCESS);
}

// A value as the registry holds it: "binary 0102", "dword 7", "text abc" or "none". A text is shown so only when it
// is stored with exactly one terminator; otherwise its units are shown as "other" bytes.
inline std::string Stored(const std::string& key, const char* name) {
    const std::optional<StoredValue> value = ReadStored(StoreKey(key).get(), name);
    if (!value) return "none";
    if (value->type == REG_DWORD) {
        return Format("dword %d", static_cast<int>(QueryDWord(StoreKey(key).get(), name).value()));
    }
    const size_t zero = value->bytes.find('\0');
    if (value->type == REG_SZ && zero != value->bytes.npos && zero + 1 == value->bytes.size()) {
        return "text " + value->bytes.substr(0, zero);
    }
    std::string text = value->type == REG_BINARY ? "binary " : "other ";
    for (const char byte : value->bytes) text += Format("%02x", static_cast<uint8_t>(byte));
    return text;
}

inline void Store(const std::string& key, const char* name, std::string_view bytes) {
    SetValue(StoreKey(key, true).get(), name, REG_BINARY, bytes.data(), bytes.size());
}

inline std::optional<double> StoredParameter(const std::string& key, unsigned id) {
    double value = 0;
    if (!QueryAtMost(StoreKey(key).get(), Format("Param%u", id).c_str(), &value, sizeof value)) return std::nullopt;
    return value;
}

inline void StoreParameter(const std::string& key, unsigned id, double value) {
    Store(key, Format("Param%u", id).c_str(), {reinterpret_cast<const char*>(&value), sizeof value});
}

// Every value of the store, by its key and name.
inline std::map<std::pair<std::string, std::string>, std::string> WholeStore(const std::string& key = "VeltoAudio") {
    std::map<std::pair<std::string, std::string>, std::string> values;
    for (const std::string& name : ValueNames(StoreKey(key).get())) values[{key, name}] = Stored(key, name.c_str());
    for (const std::string& name : SubKeyNames(StoreKey(key).get())) values.merge(WholeStore(key + "\\" + name));
    return values;
}

inline UniqueEffect OpenEffect(const char* name = nullptr, unsigned flags = 0, const char* customName = nullptr) {
    return UniqueEffect(TreskFX_Initialize(name, flags, customName));
}

// Which change events of the audio render effect were set since the last call: "", "Parameter", "Preset" or both.
inline std::string TakeSignals() {
    std::string signals;
    for (const std::string name : {"Parameter", "Preset"}) {
        const UniqueHandle event(
            OpenEventA(EVENT_ALL_ACCESS, FALSE, ("Global\\" + name + "ChangeNotification0").c_str()));
        if (WaitForSingleObject(event.get(), 0) == WAIT_OBJECT_0) signals += signals.empty() ? name : " " + name;
        ResetEvent(event.get());
    }
    return signals;
}
