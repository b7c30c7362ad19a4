#include "audio/EndpointKeys.h"

#include "support/RegistryHelpers.h"

UniqueKey OpenAudioKey(const std::string& path) {
    return OpenKey(HKEY_LOCAL_MACHINE, path.c_str(), KEY_READ | kAudioServiceView);
}

DWORD ReadDeviceState(const std::string& endpointKey) {
    return ReadDWordAndClose(OpenAudioKey(endpointKey), "DeviceState");
}

std::string ReadAudioText(const std::string& path, const char* valueName) {
    return ReadRegString(HKEY_LOCAL_MACHINE, path.c_str(), valueName, kAudioServiceView);
}

bool ReadEnhancementsOn(const std::string& endpointKey) {
    return ReadDWordAndClose(OpenAudioKey(FxKeyPath(endpointKey)), kDisableSysFxValue) == 0;
}
