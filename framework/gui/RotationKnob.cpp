/*
 * Picks one frame of an image strip by the lead parameter's fraction and draws it; the frame is
 * chosen in UpdatePointerSelf, and DrawSelf only paints it.
 */
#include "framework/gui/RotationKnob.h"

#include "framework/core/Numbers.h"
#include "framework/gui/GuiTree.h"

using tqXML::CXMLElement;

CRotationKnob_X::CRotationKnob_X(CStandardGUI_X* owner) : cControl_X(owner) { m_traits.resetsOnDoubleClick = true; }

void CRotationKnob_X::ReadFromXMLSelf(const CXMLElement* element, cALGORITHM*) {
    m_strip = ReadTreeImage(*element, "BitmapSequence");
    m_frameCount = element->ChildLong("Steps");
}

CXMLElement* CRotationKnob_X::WriteToXMLSelf(CXMLElement* element, cALGORITHM*) {
    element->AddChild("Steps", std::to_string(m_frameCount));
    m_strip.WriteToXML(&element->AddChild("BitmapSequence"));
    return element;
}

void CRotationKnob_X::FinishCreateSelf(CGraphicManagerAbs& manager) {
    FinishTreeImage(m_strip, manager);
    // Each frame needs at least one row of the strip, and zero frames would leave none to show.
    if (m_frameCount < 1 || m_frameCount > m_strip.GetBoundRect().Height()) {
        throw GuiTreeError{kErrBadXML, "Steps does not suit the BitmapSequence"};
    }
}

void CRotationKnob_X::UpdatePointerSelf(unsigned long) {
    // With 101 frames, fraction 0.5 gives frame 50 and fraction 1 the last, 100.
    const long frame = RoundTo<long>(GetLeadParam().GetFraction() * (m_frameCount - 1));
    Show(m_frame, Sprite(m_strip, GetDrawableRect(), frame, m_frameCount));
}

void CRotationKnob_X::DrawSelf(CGraphicManagerAbs& manager) { m_frame.Draw(manager); }
