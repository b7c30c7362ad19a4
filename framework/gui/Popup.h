#pragma once

#include "framework/gui/Control.h"
#include "framework/gui/Menu.h"

// Chooses a state from a native menu. An item's id is its state.
class TRESK_API CPopup_X : public cControl_X {
public:
    explicit CPopup_X(CStandardGUI_X* owner);

    void FinishCreateSelf(CGraphicManagerAbs& manager) override;
    tqXML::CXMLElement* WriteToXMLSelf(tqXML::CXMLElement* element, cALGORITHM* algorithm) override;
    void ReadFromXMLSelf(const tqXML::CXMLElement* element, cALGORITHM* algorithm) override;
    std::string GetValueWinText(size_t paramIndex) const override;
    void TranslateController(double state, std::string& text) const override;
    BUFFER_HEADER* MouseDownSelf(TCEventData* event, TURect<double>* valueRect, bool& handled) override;
    BUFFER_HEADER* MouseDragSelf(TCEventData* event, double deltaH, double deltaV, TURect<double>* valueRect) override;
    BUFFER_HEADER* KeySelf(TCEventData* event, bool& handled) override;

    // The value window shows the items that are appended afterwards from the next idle call on.
    virtual void ClearPopupItems();
    // Builds the native menu from the items, with the current one checked.
    virtual long CreatePopUpMenu();
    // Runs the menu next to the control until it closes. chosen is the item's id, or -1.
    virtual BUFFER_HEADER* ActivatePopUpMenu(TCEventData* event, short& chosen);

    TCMenuData& getMenuData();

private:
    const TCParamRegistrationData& GetMenuParam() const;
    // Null when no item has that state.
    const TCMenuItemData* FindItem(double state) const;

    TCMenuData m_menuData;
    TCMenu m_menu;
};
