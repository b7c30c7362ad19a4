#include "framework/gui/Toggle.h"

#include "framework/gui/GuiTree.h"

using tqXML::CXMLElement;

CToggle_X::CToggle_X(CStandardGUI_X* owner) : cControl_X(owner) {}

void CToggle_X::ReadFromXMLSelf(const CXMLElement* element, cALGORITHM*) {
    m_released = ReadTreeBitmap(*element, "Released");
    m_pushed = ReadTreeBitmap(*element, "Pushed");
}

CXMLElement* CToggle_X::WriteToXMLSelf(CXMLElement* element, cALGORITHM*) {
    WriteTreeBitmap(*element, "Released", m_released);
    WriteTreeBitmap(*element, "Pushed", m_pushed);
    return element;
}

void CToggle_X::FinishCreateSelf(CGraphicManagerAbs& manager) {
    FinishTreeImage(m_released, manager);
    FinishTreeImage(m_pushed, manager);
}

void CToggle_X::UpdatePointerSelf(unsigned long) {
    Show(m_face, Sprite(IsPushed() && m_pushed.IsValid() ? m_pushed : m_released, GetDrawableRect()));
}

void CToggle_X::DrawSelf(CGraphicManagerAbs& manager) { m_face.Draw(manager); }
BUFFER_HEADER* CToggle_X::MouseDragSelf(TCEventData*, double, double, TURect<double>*) { return nullptr; }
