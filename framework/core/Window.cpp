#include "framework/core/Window.h"

#include "framework/core/Errors.h"
#include "support/WindowTree.h"

namespace {

RECT ShownClientArea(HWND window) {
    RECT shown{};
    if (!IsWindowVisible(window) || !GetClientRect(window, &shown)) return {};
    for (HWND ancestor = window; !IsIconic(ancestor);) {
        if (!IsChildWindow(ancestor)) return shown;
        ancestor = GetParent(ancestor);
        RECT limit{};
        if (!GetClientRect(ancestor, &limit)) break;
        MapWindowPoints(ancestor, window, reinterpret_cast<POINT*>(&limit), 2);
        IntersectRect(&shown, &shown, &limit);
    }
    return {};
}

}  // namespace

TCRegion::TCRegion() : m_region(CreateRectRgn(0, 0, 0, 0)) {}

TCRegion::TCRegion(const TURect<short>& rect) : TCRegion() {
    if (!rect.IsEmpty()) SetRectRgn(GetHandle(), rect.left, rect.top, rect.right, rect.bottom);
}

TCRegion::TCRegion(const TCRegion& other) : TCRegion() { *this = other; }

TCRegion& TCRegion::operator=(const TCRegion& other) {
    CombineRgn(GetHandle(), other.GetHandle(), nullptr, RGN_COPY);
    return *this;
}

TCRegion::~TCRegion() = default;

HRGN TCRegion::GetHandle() const { return m_region.get(); }

void TCRegion::OffsetBy(const TCPoint<short>& distance) { OffsetRgn(GetHandle(), distance.h, distance.v); }

bool TCRegion::IsEmpty() const {
    RECT bounds{};
    return GetRgnBox(GetHandle(), &bounds) <= NULLREGION;
}

bool TCRegion::Intersects(const TURect<short>& rect) const {
    const RECT area{rect.left, rect.top, rect.right, rect.bottom};
    return !rect.IsEmpty() && RectInRegion(GetHandle(), &area);
}

long TMGetVisibleRegion(const TCWindow* window, TCRegion& region) {
    const RECT shown = window ? ShownClientArea(window->handle) : RECT{};
    return SetRectRgn(region.GetHandle(), shown.left, shown.top, shown.right, shown.bottom) ? kNoError : kErrFailed;
}
