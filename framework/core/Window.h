#pragma once

#include <cstdint>

#include "framework/core/Export.h"
#include "framework/core/Geometry.h"
#include "support/Handles.h"

// The host's record of the window that the GUI draws in. The host owns the record and the window.
struct TCWindow {
    HWND handle = nullptr;
    uint32_t hostData[8] = {};
};

// An owned native region, empty at first.
class TRESK_API TCRegion {
public:
    TCRegion();
    explicit TCRegion(const TURect<short>& rect);
    TCRegion(const TCRegion& other);
    TCRegion& operator=(const TCRegion& other);
    ~TCRegion();

    HRGN GetHandle() const;
    void OffsetBy(const TCPoint<short>& distance);
    bool IsEmpty() const;
    bool Intersects(const TURect<short>& rect) const;

private:
    UniqueRegion m_region;
};

// The part of the window's client area that is shown, in client coordinates: empty when there is no window, or when
// it or an ancestor is hidden or minimised. Windows that lie in front of it take nothing away. Cheap enough for every
// idle call.
TRESK_API long TMGetVisibleRegion(const TCWindow* window, TCRegion& region);
