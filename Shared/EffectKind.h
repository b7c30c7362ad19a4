#pragma once

// The effect instances, and where each keeps its settings. All key paths are below HKEY_LOCAL_MACHINE.

#include <optional>
#include <string>
#include <string_view>

// The numbers are part of the change events' names.
enum EffectKind : int {
    kEffectAudioRender = 0,
    kEffectAudioCapture = 1,
    kEffectVolumeRender = 2,
    kEffectVolumeCapture = 3,
    kEffectVoiceCapture = 4,
    kEffectCustom = 10,
};

struct EffectInfo {
    EffectKind kind;
    const char* instanceName;
    // These three are empty for the custom kind, which has no store and is told its channel's name.
    const char* channelName;
    const char* generalKey;
    const char* defaultPresetKey;
    // The parent of the endpoints' keys and of the user's presets. Null for a kind that has neither.
    const char* productKey;
};

// An unknown kind is taken for the custom one.
const EffectInfo& GetEffectInfo(EffectKind kind);

// An effect name or a channel name, and the endpoint that may follow it after a semicolon.
struct QualifiedName {
    std::string name;
    std::string endpoint;
};
QualifiedName SplitAtEndpoint(std::string_view text);

// Ignores letter case and an endpoint. Null stands for the audio render effect.
std::optional<EffectKind> FindEffectKind(const char* effectName);

// Endpoint 0 has the keys that are used without an endpoint. A kind without endpoints has its general key for
// settings, and an empty path for presets.
std::string GetSettingsKeyPath(EffectKind kind, unsigned endpointNumber);
std::string GetUserPresetsKeyPath(EffectKind kind, unsigned endpointNumber);
