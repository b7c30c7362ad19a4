#pragma once

// What the COM objects behind ScriptedCoreAudio share. Tests have no need of it.

#include <shlwapi.h>

#include <tuple>

#include "tests/support/ScriptedCoreAudio.h"

// Opens every method that a test can make fail.
#define FAIL_IF_SCRIPTED() \
    if (ShouldFail(__func__)) return E_FAIL

template <typename... Interfaces>
class ScriptedObject : public Interfaces... {
public:
    explicit ScriptedObject(ScriptedCoreAudio& audio) : m_audio(audio) { ++m_audio.m_references; }
    virtual ~ScriptedObject() = default;

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
        using First = std::tuple_element_t<0, std::tuple<Interfaces...>>;
        *object = iid == __uuidof(IUnknown) ? static_cast<First*>(this) : nullptr;
        ((iid == __uuidof(Interfaces) && (*object = static_cast<Interfaces*>(this))), ...);
        if (!*object) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override {
        ++m_audio.m_references;
        return ++m_ownReferences;
    }
    STDMETHODIMP_(ULONG) Release() override {
        --m_audio.m_references;
        const ULONG left = --m_ownReferences;
        if (left == 0) delete this;
        return left;
    }

protected:
    bool ShouldFail(std::string_view method) { return m_audio.ShouldFail(method); }

    // Stores a method's result.
    template <typename T>
    static HRESULT Answer(T* result, std::type_identity_t<T> value) {
        *result = value;
        return S_OK;
    }

    ScriptedCoreAudio& m_audio;

private:
    std::atomic<ULONG> m_ownReferences = 1;
};

// The endpoint's own topology: one connector, which leads to the jack. The caller owns the reference.
IDeviceTopology* NewScriptedTopology(ScriptedCoreAudio& audio, ScriptedPart& jack);
