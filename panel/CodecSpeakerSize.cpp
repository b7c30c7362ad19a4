#include "panel/CodecSpeakerSize.h"

#include "panel/Modes.h"
#include "support/Encoding.h"
#include "support/Trace.h"

namespace {

constexpr int kTraceLevel = 3;

HRESULT SendSize(const std::wstring& endpointId, int output) {
    ComPtr<ISlvTreskApi> api;
    const HRESULT created = CoCreateInstance(CLSID_SlvTreskApi, nullptr, CLSCTX_ALL, IID_ISlvTreskApi, &api);
    if (FAILED(created)) {
        TRACE(kTraceLevel, "SlvTreskApi: Object creation failed.");
        return created;
    }
    TRACE(kTraceLevel, "SlvTreskApi: Object created successfully.");

    const bool external = IsExternalSpeakersMode(output);
    if (!external && !IsHeadphonesMode(output)) return created;
    const int size = OutputModeToSize(output);
    TRACE(kTraceLevel, "SlvTreskApi: Setting size %d for %s", size, external ? "External Speakers" : "Headphones");
    return api->SetSpeakerSize(endpointId.c_str(), external ? kSlvExternalSpeakers : kSlvHeadphones, size);
}

}  // namespace

bool SetCodecSpeakerSize(std::string_view endpointId, int output) {
    const HRESULT result = SendSize(ToWide(endpointId), output);
    if (FAILED(result)) TRACE(kTraceLevel, "SlvTreskApi: Failure, hr = 0x%08x", static_cast<unsigned>(result));
    return SUCCEEDED(result);
}
