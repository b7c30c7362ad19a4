#pragma once

#include <cstdint>
#include <vector>

#include "framework/core/EventData.h"
#include "framework/core/Export.h"

// How far something is selected: not, with others, as the one that takes the keys, or held down.
enum ESelectionLevel : long { kSelectionIdle, kSelectionGrouped, kSelectionFocused, kSelectionActive };

// What the user worked with last. The selection is shown in keyboard mode only.
enum ESelectionMode : unsigned long { kSelectionModePointer, kSelectionModeKeyboard };

// Something that can take the keyboard selection.
class TRESK_API CSelectable {
public:
    CSelectable();
    CSelectable(const CSelectable& other);
    CSelectable& operator=(const CSelectable& other);
    virtual ~CSelectable();

    long GetMinSelection() const;
    long GetMaxSelection() const;
    void SetMaxSelection(long level);
    long GetSelection() const;
    bool IsSelected() const;
    // A level that it cannot do is limited to its range.
    void SetSelection(long level);
    bool CanDoSelection(long level);
    // Whether it lets the selection go to the other, which may be null.
    bool CanSwapSelections(const CSelectable* other);

    unsigned long GetMode() const;
    void SetMode(unsigned long mode);

protected:
    // The level has changed.
    virtual void SetSelectionSelf();
    // True admits a level outside the range.
    virtual bool CanDoSelectionSelf(long level);
    // True keeps the selection here unless CanSwapSelectionsSelf agrees.
    virtual bool IsStrictSelectSelf();
    // The mode has changed.
    virtual void SetModeSelf();
    // True admits a mode that is no ESelectionMode.
    virtual bool CanDoModeSelf(unsigned long mode);
    virtual bool CanSwapSelectionsSelf(const CSelectable* other);

private:
    long m_minSelection = kSelectionIdle;
    long m_maxSelection = kSelectionActive;
    long m_selection = kSelectionIdle;
    unsigned long m_mode = kSelectionModePointer;
};

enum ETabDirection { kTabHorizontal, kTabVertical };

// Keeps the one selectable that takes the keys, and moves it along the tab order. It owns none of them.
class TRESK_API CSelectableHome : public CSelectable {
public:
    // Null when nothing is selected.
    CSelectable* GetFocus() const;
    // Null selects nothing. False when the present one keeps the selection or the new one cannot take it.
    bool SetFocus(CSelectable* next);
    // Selects the next in the order that the event's modifiers choose, with Shift the one before, round the ends.
    bool Tab(const TCEventData& event);
    // Gathers those that Tab can reach now.
    void BuildSelectableList();

protected:
    virtual ETabDirection DirectionFromTabModifiers(uint32_t modifiers);
    // Appends the reachable ones in tab order.
    virtual void BuildSelectableListSelf(ETabDirection direction, std::vector<CSelectable*>& list);
    // Drops every pointer without calling through it.
    void ForgetSelectables();

private:
    std::vector<CSelectable*> m_tabOrders[2];
    CSelectable* m_focus = nullptr;
};
