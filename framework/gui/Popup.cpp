/*
 * Reads a list of menu items from XML, shows them as a native menu and turns the chosen item into
 * a parameter state. An item's id is its position in the list, and the same number is looked up as
 * the state when text is wanted for a value. Mouse and key presses both end in ActivatePopUpMenu,
 * which rebuilds the menu through CreatePopUpMenu, tracks it inside the owner's CallOut and then
 * sets the parameter that GetMenuParam picks.
 */
#include "framework/gui/Popup.h"

#include "framework/core/Numbers.h"
#include "framework/gui/GuiTree.h"
#include "framework/gui/StandardGUI.h"
#include "framework/gui/XMLFields.h"

using tqXML::CXMLElement;

namespace {

// The click that dismisses a menu is delivered afterwards. On the control itself it would open the menu again.
void SwallowClickIn(HWND window, const TURect<short>& rect) {
    for (const UINT kind : {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}) {
        MSG message;
        // PeekMessageW hands over WM_QUIT whatever the filter says, so the kind is compared as
        // well. Looking without removing leaves a click elsewhere in the queue for its own target.
        if (!PeekMessageW(&message, window, kind, kind, PM_NOREMOVE) || message.message != kind) continue;
        const TCPoint<short> where(LOWORD(message.lParam), HIWORD(message.lParam));
        if (rect.Contains(where)) PeekMessageW(&message, window, kind, kind, PM_REMOVE);
    }
}

}  // namespace

CPopup_X::CPopup_X(CStandardGUI_X* owner) : cControl_X(owner) {}

void CPopup_X::ReadFromXMLSelf(const CXMLElement* element, cALGORITHM*) {
    short state = 0;
    for (const CXMLElement* description : element->Child("MenuItemList").Children("MenuItem")) {
        // Ids count from 0 in document order, so the third MenuItem gets id 2 and stands for state
        // 2.
        auto item = std::make_unique<TCMenuItemData>(std::string(description->GetTrimmedText()), state++);
        item->SetIconID(RoundTo<short>(FieldNumber(*description, "CIcon").value_or(TCMenuItemData::kNone)));
        m_menuData.GetRootMenu().AddSubItem(std::move(item));
    }
}

CXMLElement* CPopup_X::WriteToXMLSelf(CXMLElement* element, cALGORITHM*) {
    CXMLElement& list = element->AddChild("MenuItemList");
    for (const auto& item : m_menuData.GetRootMenu().getSubMenuItemVec()) {
        CXMLElement& description = list.AddChild("MenuItem", item->GetText());
        // A missing CIcon is read as kNone, so leaving it out here reads back the same.
        if (item->GetIconID() != TCMenuItemData::kNone) WriteField(description, "CIcon", item->GetIconID());
    }
    return element;
}

void CPopup_X::FinishCreateSelf(CGraphicManagerAbs& manager) {
    for (const auto& item : m_menuData.GetRootMenu().getSubMenuItemVec()) {
        CTQImage icon(item->GetIconID());
        FinishTreeImage(icon, manager);
    }
}

TCMenuData& CPopup_X::getMenuData() { return m_menuData; }

void CPopup_X::ClearPopupItems() {
    m_menuData.GetRootMenu().getSubMenuItemVec().clear();
    if (!GetParamDataVec()->empty()) GetMenuParam().GetParam().SetChangeMarker();
}

const TCParamRegistrationData& CPopup_X::GetMenuParam() const {
    const TCParamRegistrationData* param = FindParam(kRegisterPopUp);
    return param ? *param : GetLeadParam();
}

const TCMenuItemData* CPopup_X::FindItem(double state) const {
    const TCMenuItemData::Items& items = m_menuData.GetRootMenu().getSubMenuItemVec();
    const auto found = std::ranges::find(items, RoundTo<short>(state), &TCMenuItemData::GetID);
    return found != items.end() ? found->get() : nullptr;
}

std::string CPopup_X::GetValueWinText(size_t paramIndex) const {
    const std::vector<TCParamRegistrationData>& params = *GetParamDataVec();
    // The entries are compared by address, and the range check comes first; other parameters, and
    // states without an item, get the base class's text.
    const bool isMenuParam = paramIndex < params.size() && &params[paramIndex] == &GetMenuParam();
    const TCMenuItemData* item = isMenuParam ? FindItem(params[paramIndex].GetState()) : nullptr;
    return item ? item->GetText() : cControl_X::GetValueWinText(paramIndex);
}

void CPopup_X::TranslateController(double state, std::string& text) const {
    const TCMenuItemData* item = FindItem(state);
    if (!item) return cControl_X::TranslateController(state, text);
    text = item->GetText();
}

long CPopup_X::CreatePopUpMenu() {
    const CStandardGUI_X* gui = GetOwnerGUI();
    if (gui) m_menu.SetForImagesSupport(gui->GetPluginResourceRef(), gui->GetPluginWindow());
    // Has to come before Build, so that the menu shows the present state as checked.
    if (!GetParamDataVec()->empty()) m_menuData.SetCurrentItem(RoundTo<short>(GetMenuParam().GetState()));
    return m_menu.Build(m_menuData) ? kNoError : kErrFailed;
}

BUFFER_HEADER* CPopup_X::ActivatePopUpMenu(TCEventData* event, short& chosen) {
    chosen = TCMenuItemData::kNone;
    CStandardGUI_X* gui = GetOwnerGUI();
    // CreatePopUpMenu stands last, so the menu is built only once a window and a parameter are
    // known to exist.
    if (!gui || !gui->GetPluginWindow() || GetParamDataVec()->empty() || CreatePopUpMenu() != kNoError) return nullptr;
    if (event) event->SetModalWindowOnMouseDownFlag(true);

    // Handle and rectangle are taken beforehand, since the window may be gone by the time the menu
    // closes; hence IsWindow below.
    const HWND window = gui->GetPluginWindow()->handle;
    const TURect<short> rect = GetDrawableRect().Offset(gui->GetOrigin());
    gui->CallOut([&] {
        chosen = m_menu.Track(rect).value_or(TCMenuItemData::kNone);
        if (chosen == TCMenuItemData::kNone && IsWindow(window)) SwallowClickIn(window, rect);
    });
    // TakesInput is asked after the menu has closed, since the answer may have changed meanwhile.
    return chosen != TCMenuItemData::kNone && TakesInput() ? SetParamState(GetMenuParam(), chosen) : nullptr;
}

BUFFER_HEADER* CPopup_X::MouseDownSelf(TCEventData* event, TURect<double>* valueRect, bool& handled) {
    BUFFER_HEADER* chain = cControl_X::MouseDownSelf(event, valueRect, handled);
    // Without a popup parameter for the held modifiers, the press stays with the base class.
    if (IsPressSpent() || !FindParam(kRegisterPopUp, GetModifier(*event))) return chain;
    handled = false;
    short chosen = 0;
    return ActivatePopUpMenu(event, chosen);
}

BUFFER_HEADER* CPopup_X::MouseDragSelf(TCEventData*, double, double, TURect<double>*) { return nullptr; }

BUFFER_HEADER* CPopup_X::KeySelf(TCEventData* event, bool& handled) {
    const bool opens = event->virtualKey == VK_SPACE || event->virtualKey == VK_RETURN;
    if (!opens || !FindParam(kRegisterPopUp, GetModifier(*event))) return cControl_X::KeySelf(event, handled);
    handled = true;
    short chosen = 0;
    return ActivatePopUpMenu(event, chosen);
}
