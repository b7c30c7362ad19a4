#include "framework/gui/VuMeter.h"

#include "framework/core/Numbers.h"
#include "framework/gui/Cells.h"
#include "framework/gui/GuiTree.h"

CVuMeter_X::CVuMeter_X(CStandardGUI_X* owner) : cControl_X(owner) { m_traits.usesValueBitmap = true; }

void CVuMeter_X::FinishCreateSelf(CGraphicManagerAbs&) {
    if (!m_valueBitmap.IsValid()) throw GuiTreeError{kErrBadXML, "no Value bitmap"};
}

void CVuMeter_X::UpdatePointerSelf(unsigned long) {
    Show(m_bar, Sprite(m_valueBitmap, GetDrawableRect()));
    TURect<short> lit = m_bar.GetRect();
    const double fraction = GetLeadParam().GetFraction();
    if (LiesHorizontally(lit)) {
        lit.right = RoundTo<short>(lit.left + fraction * lit.Width());
    } else {
        lit.top = RoundTo<short>(lit.bottom - fraction * lit.Height());
    }
    ShowArea(m_litRect, lit, false);
}

void CVuMeter_X::DrawSelf(CGraphicManagerAbs& manager) {
    const ScopedClip clip(manager, m_litRect);
    m_bar.Draw(manager);
}

bool CVuMeter_X::DoYouIntersectSelf(const TURect<short>&, const TCEventData*) const { return false; }
BUFFER_HEADER* CVuMeter_X::MouseDragSelf(TCEventData*, double, double, TURect<double>*) { return nullptr; }
