/*
 * Turns the pointer, key and selection events of a graph handle into parameter changes, and keeps
 * the handle where its parameters say. A marker passes its two fractions to its home, the home
 * converts them to a pixel, and the call comes back to the marker through UpdateControlRect. A
 * press starts a slack that holds back small movements, so that the release can tell a click from
 * a drag. Where markers overlap, the home decides which of them gets the pointer. AddMarker links
 * the two in both directions.
 */
#include "framework/gui/Marker.h"

#include <cmath>
#include <utility>

#include "framework/core/Numbers.h"
#include "framework/gui/GuiTree.h"

using tqXML::CXMLElement;

namespace {

// A hand that only means to click moves less than this many pixels.
constexpr double kDragThreshold = 3;

}  // namespace

CMarker_X::CMarker_X(CStandardGUI_X* owner) : cControl_X(owner) { m_traits.followsPointer = true; }

void CMarker_X::ReadFromXMLSelf(const CXMLElement* element, cALGORITHM*) {
    m_onImage = ReadTreeBitmap(*element, "On");
    m_offImage = ReadTreeBitmap(*element, "Off");
}

// The names match those in ReadFromXMLSelf, so that what is written here can be read back.
CXMLElement* CMarker_X::WriteToXMLSelf(CXMLElement* element, cALGORITHM*) {
    WriteTreeBitmap(*element, "On", m_onImage);
    WriteTreeBitmap(*element, "Off", m_offImage);
    return element;
}

void CMarker_X::FinishCreateSelf(CGraphicManagerAbs& manager) { CalcMarkerSize(manager); }

// Both images are finished before their bounds are read. The union leaves room for either image,
// and a rectangle that is already set is kept.
void CMarker_X::CalcMarkerSize(CGraphicManagerAbs& manager) {
    FinishTreeImage(m_onImage, manager);
    FinishTreeImage(m_offImage, manager);
    if (GetDrawableRect().IsEmpty()) SetDrawableRect(m_onImage.GetBoundRect().Union(m_offImage.GetBoundRect()));
}

uint32_t CMarker_X::GetIndex() const { return m_index; }
void CMarker_X::SetIndex(uint32_t index) { m_index = index; }
void CMarker_X::SetMarkerHome(TCMarkerHome* home) { m_home = home; }

bool CMarker_X::IsOn() const {
    const TCParamRegistrationData* param = FindParam(kRegisterOnOff);
    return !param || param->GetState() >= 0.5;
}

// Keeps the size and changes the place. A marker 9 pixels wide that is centred on 100 starts at
// 100 - 4 = 96.
void CMarker_X::UpdateControlRect(TCPoint<short> center) {
    const TCPoint<short> size = GetDrawableRect().Size();
    SetDrawableRect(
        TURect<short>::FromLeftTopWidthHeight(center.h - size.h / 2, center.v - size.v / 2, size.h, size.v));
}

void CMarker_X::UpdatePointerSelf(unsigned long) {
    if (m_home) {
        const auto fraction = [this](ERegisterType axis) {
            const TCParamRegistrationData* param = FindParam(axis);
            // An axis without a parameter puts the marker in the middle of that scale.
            return param ? param->GetFraction() : 0.5;
        };
        m_home->UpdateMarkersPosition(this, fraction(kRegisterMouseHorizontal), fraction(kRegisterMouseVertical));
        m_home->RequestGraphicRefresh();
    }
    // Comes after the home has moved the rectangle, because the sprite is built from the rectangle
    // as it is now.
    Show(m_face, Sprite(IsOn() ? m_onImage : m_offImage, GetDrawableRect()));
}

void CMarker_X::DrawSelf(CGraphicManagerAbs& manager) { m_face.Draw(manager); }

void CMarker_X::SetSelectionSelf() {
    if (m_home) m_home->UpdateMarkersFocus(this, GetSelection() >= kSelectionFocused);
    cControl_X::SetSelectionSelf();
}

bool CMarker_X::IsPointInsideSelf(TCPoint<short> point, const TCEventData* event) const {
    if (!m_home) return cControl_X::IsPointInsideSelf(point, event);
    // Of markers that overlap, just the one that FindMarker picks answers to the point.
    return GetDrawableRect().Contains(point) && m_home->FindMarker(point) == this;
}

BUFFER_HEADER* CMarker_X::MouseDownSelf(TCEventData* event, TURect<double>* valueRect, bool& handled) {
    if (m_home) {
        // The pixels that the whole scales span, not just the shown part. Bounds of 201 by 101
        // with a shown width of 0.5 give 200 / 0.5 = 400 across and 100 down.
        const TCPoint<double> plot = m_home->GetPointAt(1, 0) - m_home->GetPointAt(0, 1);
        *valueRect = {0, 0, plot.v, plot.h};
    }
    m_slack.emplace();
    m_switchOnRelease = HasFlag(kControlMarkerSwitchOnClick) || event->clickCount >= 2;
    return cControl_X::MouseDownSelf(event, valueRect, handled);
}

BUFFER_HEADER* CMarker_X::MouseDragSelf(TCEventData* event, double deltaH, double deltaV, TURect<double>* valueRect) {
    TCPoint<double> delta(deltaH, deltaV);
    if (m_slack) {
        // The sum replaces the single step, so the pixels held back are not lost when the drag
        // begins. Three steps of (1, 1) have lengths 1.4, 2.8 and 4.2 in total: two are swallowed,
        // and the third passes on (3, 3).
        m_slack = delta = *m_slack + delta;
        if (std::hypot(delta.h, delta.v) < kDragThreshold) return nullptr;
        m_slack.reset();
        const bool moves = FindParam(kRegisterMouseHorizontal | kRegisterMouseVertical, GetModifier(*event));
        if (moves && !IsOn()) Click(kRegisterOnOff, kRegisterPlain);
    }
    return cControl_X::MouseDragSelf(event, delta.h, delta.v, valueRect);
}

BUFFER_HEADER* CMarker_X::MouseUpSelf(TCEventData* event) {
    // An empty slack means that the threshold was crossed during this press. The exchange also
    // clears it.
    const bool dragged = !std::exchange(m_slack, std::nullopt);
    if (m_home) m_home->UpdateMarkersRelease(this, dragged);
    if (dragged) return nullptr;
    return m_switchOnRelease ? cControl_X::MouseUpSelf(event) : ClickOnRelease(*event, kRegisterMouseUp);
}

BUFFER_HEADER* CMarker_X::KeySelf(TCEventData* event, bool& handled) {
    // Cleared first, because the default UpdateMarkersKey leaves it untouched, and the key must
    // then go on to the control.
    handled = false;
    if (m_home) m_home->UpdateMarkersKey(this, event->virtualKey, handled);
    return handled ? nullptr : cControl_X::KeySelf(event, handled);
}

TCMarkerHome::~TCMarkerHome() = default;
void TCMarkerHome::UpdateMarkersRelease(CMarker_X*, bool) {}
void TCMarkerHome::RequestGraphicRefresh() {}
void TCMarkerHome::UpdateMarkersKey(CMarker_X*, uint32_t, bool&) {}

// A marker that loses the focus remains the master until another one takes over.
void TCMarkerHome::UpdateMarkersFocus(CMarker_X* marker, bool focused) {
    if (focused) SetMasterMarker(marker->GetIndex());
}

void TCMarkerHome::UpdateMarkersPosition(CMarker_X* marker, double horizontal, double vertical) {
    const TCPoint<double> point = GetPointAt(horizontal, vertical);
    // Goes through the virtual pixel overload, so an override of that one also governs positions
    // given as fractions.
    UpdateMarkersPosition(marker, {RoundTo<short>(point.h), RoundTo<short>(point.v)});
}

void TCMarkerHome::UpdateMarkersPosition(CMarker_X* marker, TCPoint<short> center) {
    marker->UpdateControlRect(center);
}

void TCMarkerHome::UpdateMarkersIndex() {
    for (size_t index = 0; index < m_markers.size(); ++index) m_markers[index]->SetIndex(index);
}

void TCMarkerHome::SetMasterMarker(long index) {
    const bool changed = std::exchange(m_masterMarker, index) != index;
    // As a size_t, kNoMarker becomes a huge number and fails the test, so it is stored without
    // touching a marker.
    if (changed && static_cast<size_t>(index) < m_markers.size()) m_markers[index]->SetRefresh();
}

long TCMarkerHome::GetMasterMarker() const { return m_masterMarker; }

// The pointer must stay valid for as long as the home uses its list. A marker added twice is
// listed twice and keeps the later index.
void TCMarkerHome::AddMarker(CMarker_X* marker) {
    m_markers.push_back(marker);
    marker->SetMarkerHome(this);
    UpdateMarkersIndex();
}

const std::vector<CMarker_X*>& TCMarkerHome::GetMarkers() const { return m_markers; }

const CMarker_X* TCMarkerHome::FindMarker(TCPoint<short> point) const {
    const CMarker_X* nearest = nullptr;
    double least = HUGE_VAL;
    for (const CMarker_X* marker : m_markers) {
        // A hidden marker must not take the pointer from a visible one beneath it.
        if (!marker->GetDrawableRect().Contains(point) || !marker->IsShown()) continue;
        const TCPoint<short> offset = point - marker->GetDrawableRect().Center();
        const double distance = std::hypot(offset.h, offset.v);
        // Of equals, the one that is drawn on top: the master, or else the later.
        if (distance > least || (distance == least && long(nearest->GetIndex()) == GetMasterMarker())) continue;
        nearest = marker;
        least = distance;
    }
    return nearest;
}

TURect<short> TCMarkerHome::GetBoundsRect() const { return m_boundsRect; }
void TCMarkerHome::SetBoundsRect(TURect<short> rect) { m_boundsRect = rect; }
TCMarkerHome::Part TCMarkerHome::GetShownPart() const { return m_shownPart; }
void TCMarkerHome::SetShownPart(Part part) { m_shownPart = part; }

// The spans are one less than the sizes, so that fraction 1 lands on the last pixel. With left 10,
// width 101 and a shown part from 0.5 of width 0.5, 0.75 gives 10 + 0.25 / 0.5 * 100 = 60. Nothing
// is clamped: 0.25 gives -40, outside the bounds. The shown width must not be 0.
TCPoint<double> TCMarkerHome::GetPointAt(double horizontal, double vertical) const {
    return {m_boundsRect.left + (horizontal - m_shownPart.start) / m_shownPart.width * (m_boundsRect.Width() - 1),
            m_boundsRect.top + (1 - vertical) * (m_boundsRect.Height() - 1)};
}
