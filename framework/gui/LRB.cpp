/*
 * Shows one parameter as three buttons, with the state serving as index to the bitmap types, the
 * buttons and their cells alike. A press only sets the state. UpdatePointerSelf reads it back and
 * derives from it the lit button, the current channel and the link, so these follow the parameter
 * whatever changed it.
 */
#include "framework/gui/LRB.h"

#include "framework/core/Numbers.h"
#include "framework/gui/Cells.h"
#include "framework/gui/GuiTree.h"

using tqXML::CXMLElement;

namespace {

// By state.
constexpr struct {
    std::string_view on, off;
} kBitmapTypes[] = {{"LeftOn", "LeftOff"}, {"RightOn", "RightOff"}, {"BothOn", "BothOff"}};

}  // namespace

CLRB_X::CLRB_X(CStandardGUI_X* owner) : cControl_X(owner) {}

void CLRB_X::ReadFromXMLSelf(const CXMLElement* element, cALGORITHM*) {
    for (long index = 0; index < kNumButtons; ++index) {
        // A bitmap that the element lacks leaves an image that is not valid, which is accepted
        // here, skipped by FinishTreeImage and not written back.
        m_buttons[index].onImage = ReadTreeBitmap(*element, kBitmapTypes[index].on);
        m_buttons[index].offImage = ReadTreeBitmap(*element, kBitmapTypes[index].off);
    }
}

CXMLElement* CLRB_X::WriteToXMLSelf(CXMLElement* element, cALGORITHM*) {
    for (long index = 0; index < kNumButtons; ++index) {
        WriteTreeBitmap(*element, kBitmapTypes[index].on, m_buttons[index].onImage);
        WriteTreeBitmap(*element, kBitmapTypes[index].off, m_buttons[index].offImage);
    }
    return element;
}

void CLRB_X::FinishCreateSelf(CGraphicManagerAbs& manager) {
    for (Button& button : m_buttons) {
        FinishTreeImage(button.onImage, manager);
        FinishTreeImage(button.offImage, manager);
    }
}

void CLRB_X::UpdatePointerSelf(unsigned long) {
    // States above 2 count as both.
    const short chosen = std::min(RoundTo<short>(GetLeadParam().GetState()), kBoth);
    m_channelsLinked = chosen == kBoth;
    // Going from state 1 to state 2 links the channels but leaves kRight as the current one.
    if (!m_channelsLinked) m_currentChannel = chosen;
    for (long index = 0; index < kNumButtons; ++index) {
        Button& button = m_buttons[index];
        // Only the chosen button is lit: with both channels linked, the left and right buttons
        // show their off images.
        const CTQImage& image = index == chosen ? button.onImage : button.offImage;
        Show(button.face, Sprite(image, CellRect(GetDrawableRect(), index, kNumButtons)));
    }
}

void CLRB_X::DrawSelf(CGraphicManagerAbs& manager) {
    for (const Button& button : m_buttons) button.face.Draw(manager);
}

BUFFER_HEADER* CLRB_X::MouseDownSelf(TCEventData* event, TURect<double>* valueRect, bool& handled) {
    BUFFER_HEADER* chain = cControl_X::MouseDownSelf(event, valueRect, handled);
    const std::optional<long> button = CellAt(GetDrawableRect(), event->where, kNumButtons);
    // The test is whether a cell was hit, not which, so index 0 counts as a press on the left
    // button. A press that hit no cell or is already spent changes no state here and returns what
    // the base class made of it.
    return button && !IsPressSpent() ? SetParamState(GetLeadParam(), *button) : chain;
}

BUFFER_HEADER* CLRB_X::MouseDragSelf(TCEventData*, double, double, TURect<double>*) { return nullptr; }

short CLRB_X::GetCurrentChan() const { return m_currentChannel; }
bool CLRB_X::AreBothChannelsLinked() const { return m_channelsLinked; }
