#include "Shared/EndpointNumbering.h"

#include <cstdlib>

#include "Shared/EffectKind.h"
#include "support/CoreAudio.h"
#include "support/Encoding.h"
#include "support/Registry.h"
#include "support/Text.h"

namespace {

// Without an enumerator nothing can be told, and so nothing has vanished.
bool HasVanished(IMMDeviceEnumerator* enumerator, const std::string& id) {
    ComPtr<IMMDevice> device;
    return enumerator && FAILED(enumerator->GetDevice(ToWide(id).c_str(), &device));
}

unsigned FindOrAddDevice(const std::string& id, HKEY generalKey) {
    const ComPtr<IMMDeviceEnumerator> enumerator = CreateDeviceEnumerator();
    for (unsigned number = 0;; ++number) {
        const std::string name = Format("EndpointID%u", number);
        const std::string stored = ReadRegistryString(generalKey, name.c_str());
        if (!stored.empty()) {
            if (!HasVanished(enumerator.Get(), stored)) {
                if (EqualsIgnoringCase(stored, id)) return number;
                continue;
            }
            DeleteRegistryValue(generalKey, name.c_str());
        }
        WriteRegistryString(generalKey, name.c_str(), id);
        return number;
    }
}

unsigned NumberOf(const std::string& endpoint, HKEY generalKey) {
    if (endpoint.find('{') != endpoint.npos) return FindOrAddDevice(endpoint, generalKey);
    if (endpoint[0] >= '0' && endpoint[0] <= '9') return std::strtoul(endpoint.c_str(), nullptr, 10);
    return 0;
}

}  // namespace

std::string RegisterEndpointId(std::string_view text, HKEY generalKey, unsigned* number) {
    auto [channelName, endpoint] = SplitAtEndpoint(text);
    const unsigned endpointNumber = NumberOf(endpoint, generalKey);
    if (number) *number = endpointNumber;
    if (endpointNumber > 0) channelName += Format(";%u", endpointNumber);
    return channelName.substr(0, MAX_PATH - 1);
}

std::string ReadRegistryString(HKEY key, const char* name) {
    char text[MAX_PATH + 1] = {};
    QueryAtMost(key, name, text, MAX_PATH);
    return text;
}

bool WriteRegistryString(HKEY key, const char* name, const std::string& text) {
    return SetText(key, name, text.c_str()) == ERROR_SUCCESS;
}

bool DeleteRegistryValue(HKEY key, const char* name) { return RegDeleteValueA(key, name) == ERROR_SUCCESS; }
