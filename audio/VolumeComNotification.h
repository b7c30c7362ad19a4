#pragma once

#include <atomic>

#include "support/CoreAudio.h"

class CSystemVolumeControl;

// Receives the change notifications of both kinds of volume control, on the audio service's threads.
class CVolumeComNotification final : public IControlChangeNotify, public IAudioEndpointVolumeCallback {
public:
    explicit CVolumeComNotification(CSystemVolumeControl* owner = nullptr) : m_owner(owner) {}

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    // Never deletes the object: it lives inside its owner.
    STDMETHODIMP_(ULONG) Release() override;

    STDMETHODIMP OnNotify(DWORD senderProcessId, LPCGUID eventContext) override;
    STDMETHODIMP OnNotify(AUDIO_VOLUME_NOTIFICATION_DATA* data) override;

private:
    HRESULT Forward(const GUID* eventContext) const;

    std::atomic<LONG> m_references = 0;
    CSystemVolumeControl* const m_owner;
};
