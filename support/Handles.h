#pragma once

// One owner type for each kind of Win32 resource. An empty owner stands for a failed call.

#include <memory>
#include <type_traits>

#include "support/Win32.h"

template <auto Release>
struct Releaser {
    template <typename T>
    void operator()(T* resource) const {
        Release(resource);
    }
};

template <typename Handle, auto Release>
using Unique = std::unique_ptr<std::remove_pointer_t<Handle>, Releaser<Release>>;

using UniqueHandle = Unique<HANDLE, CloseHandle>;
using UniqueKey = Unique<HKEY, RegCloseKey>;
using UniqueModule = Unique<HMODULE, FreeLibrary>;
using UniqueView = Unique<void*, UnmapViewOfFile>;
using UniqueGlobal = Unique<HGLOBAL, GlobalFree>;
using UniqueWindow = Unique<HWND, DestroyWindow>;
using UniqueMenu = Unique<HMENU, DestroyMenu>;
using UniqueMemoryDC = Unique<HDC, DeleteDC>;
using UniqueBitmap = Unique<HBITMAP, DeleteObject>;
using UniqueFont = Unique<HFONT, DeleteObject>;
using UniqueRegion = Unique<HRGN, DeleteObject>;

// Memory that the system handed out from LocalAlloc.
template <typename T>
using UniqueLocal = Unique<T*, LocalFree>;

// CreateFile reports failure as INVALID_HANDLE_VALUE, not as null.
inline UniqueHandle AdoptFile(HANDLE file) { return UniqueHandle(file == INVALID_HANDLE_VALUE ? nullptr : file); }

struct WindowDCReleaser {
    HWND window = nullptr;
    void operator()(HDC dc) const { ReleaseDC(window, dc); }
};
using UniqueWindowDC = std::unique_ptr<std::remove_pointer_t<HDC>, WindowDCReleaser>;

// The client area's device context; that of the screen for a null window.
inline UniqueWindowDC AcquireDC(HWND window) { return UniqueWindowDC(GetDC(window), {window}); }

// Keeps a GDI object selected into a device context until the end of the scope.
class ScopedSelection {
public:
    ScopedSelection(HDC dc, HGDIOBJ object) : m_dc(dc), m_previous(SelectObject(dc, object)) {}
    ~ScopedSelection() { SelectObject(m_dc, m_previous); }
    ScopedSelection(const ScopedSelection&) = delete;
    ScopedSelection& operator=(const ScopedSelection&) = delete;

private:
    HDC m_dc;
    HGDIOBJ m_previous;
};

// Lets a call that answers through a pointer fill an owner: RegOpenKeyExA(root, path, 0, access, Out(key)).
// The owner changes at the end of the full expression, so test it in a later statement.
template <typename Owner>
class Out {
public:
    explicit Out(Owner& owner) : m_owner(owner) {}
    ~Out() { m_owner.reset(m_received); }
    Out(const Out&) = delete;
    Out& operator=(const Out&) = delete;

    operator typename Owner::pointer *() { return &m_received; }

private:
    Owner& m_owner;
    typename Owner::pointer m_received = nullptr;
};
