#pragma once

// Owners of COM resources.

#include "support/Handles.h"

#include <objbase.h>
#include <oleauto.h>
#include <propidl.h>
#include <wrl/client.h>

using Microsoft::WRL::ComPtr;

using UniqueBstr = Unique<BSTR, SysFreeString>;

// Memory that an interface handed out from CoTaskMemAlloc.
template <typename T>
using UniqueCoTask = Unique<T*, CoTaskMemFree>;

// Keeps the calling thread in an apartment. Must end on the same thread, after the interfaces made in it.
class ComApartment {
public:
    explicit ComApartment(COINIT model = COINIT_APARTMENTTHREADED)
        : m_entered(SUCCEEDED(CoInitializeEx(nullptr, model))) {}
    ~ComApartment() {
        if (m_entered) CoUninitialize();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

    // False when the thread was in an apartment of the other model already. COM is usable then too.
    bool Entered() const { return m_entered; }

private:
    bool m_entered;
};

// A variant that starts empty and frees what it holds.
template <typename Base, auto Clear>
struct OwnedVariant : Base {
    OwnedVariant() : Base{} {}
    ~OwnedVariant() { Clear(this); }
    OwnedVariant(const OwnedVariant&) = delete;
    OwnedVariant& operator=(const OwnedVariant&) = delete;
};

using Variant = OwnedVariant<VARIANT, VariantClear>;
using PropVariant = OwnedVariant<PROPVARIANT, PropVariantClear>;
