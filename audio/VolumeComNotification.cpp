#include "audio/VolumeComNotification.h"

#include "audio/SystemVolumeControl.h"

STDMETHODIMP CVolumeComNotification::QueryInterface(REFIID iid, void** object) {
    if (!object) return E_POINTER;
    if (iid == __uuidof(IUnknown) || iid == __uuidof(IControlChangeNotify)) {
        *object = static_cast<IControlChangeNotify*>(this);
    } else if (iid == __uuidof(IAudioEndpointVolumeCallback)) {
        *object = static_cast<IAudioEndpointVolumeCallback*>(this);
    } else {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

STDMETHODIMP_(ULONG) CVolumeComNotification::AddRef() { return ++m_references; }
STDMETHODIMP_(ULONG) CVolumeComNotification::Release() { return --m_references; }

STDMETHODIMP CVolumeComNotification::OnNotify(DWORD, LPCGUID eventContext) { return Forward(eventContext); }

STDMETHODIMP CVolumeComNotification::OnNotify(AUDIO_VOLUME_NOTIFICATION_DATA* data) {
    return Forward(data ? &data->guidEventContext : nullptr);
}

HRESULT CVolumeComNotification::Forward(const GUID* eventContext) const {
    if (!m_owner) return E_FAIL;
    m_owner->OnControlChanged(eventContext);
    return S_OK;
}
