/*
 * Takes the host's mouse and key events and leads them to the toolbar, the text field or the
 * controls. The handlers pass through RunInput, which converts the position to view coordinates,
 * and Serve, which closes the gesture afterwards. While outside code runs under CallOut, further
 * events are turned away, and a teardown during it unwinds through Disposed. From button down to
 * button up, m_input.target names what a press in the view belongs to, and moves go there instead
 * of hovering.
 */
#include <climits>
#include <ranges>
#include <utility>

#include "framework/core/Shield.h"
#include "framework/gui/CursorUtilities.h"
#include "framework/gui/StandardGUI.h"

void CStandardGUI_X::Serve(const std::function<void()>& call) {
    if (!m_finished || m_input.calledOut) return;
    // A nested call runs inside the outer one, which does the closing work for both.
    if (m_input.serving) return call();

    // Expires when ReleaseControls replaces m_input or the GUI is destroyed. From then on this
    // call must leave the members alone, which is why the serving flag is not reset on those
    // paths.
    const std::weak_ptr<void> lifetime = m_input.Lifetime();
    m_input.serving = true;
    try {
        call();
        if (lifetime.expired()) return;
        // A release that came during a CallOut was refused by Serve, so the press is ended here
        // instead.
        if (std::exchange(m_input.missedRelease, false)) CancelPress();
        if (m_input.target == PressTarget::None) EndGesture();
    } catch (const Disposed&) {
        return;
    } catch (...) {
        // CallOut does not put its flag back when the call throws, so both are cleared here. Left
        // set, they would shut out later input.
        if (!lifetime.expired()) m_input.serving = m_input.calledOut = false;
        throw;
    }
    m_input.serving = false;
}

// Marks the time in which outside code runs and may come back into the GUI. If the GUI's state was
// torn down meanwhile, Disposed leaves the callers at once, so code after a CallOut may rely on
// the members.
void CStandardGUI_X::CallOut(const std::function<void()>& call) {
    const std::weak_ptr<void> lifetime = m_input.Lifetime();
    // Restoring the former value keeps the mark set through nested calls until the outermost
    // returns.
    const bool wasCalledOut = std::exchange(m_input.calledOut, true);
    call();
    if (lifetime.expired()) throw Disposed();
    m_input.calledOut = wasCalledOut;
}

long CStandardGUI_X::RunInput(TCEventData* event, const std::function<void(TCEventData&)>& handler) {
    if (!event) return kErrInvalidArgument;
    return Shielded([&] {
        // The handler works on a copy, so the caller's event keeps its position; only the modal
        // flag is carried back.
        TCEventData local = *event;
        local.SetSystemMsg(*event->GetSystemMsg());
        local.where = event->where - m_origin;
        Serve([&] { handler(local); });
        event->SetModalWindowOnMouseDownFlag(local.GetModalWindowOnMouseDownFlag());
    });
}

long CStandardGUI_X::DoMouseDown(PluginInstance*, TCEventData* event) {
    return RunInput(event, [this](TCEventData& local) {
        // A press still open here has lost its release.
        if (local.buttons[kMouseButtonLeft]) CancelPress();
        // Any button closes the about picture, and the click goes no further.
        if (std::exchange(m_showAbout, false)) return SetRefresh();
        if (!ModifyToolBarControlsOnMouseDown(&local)) ModifyControlsOnMouseDown(&local);
    });
}

long CStandardGUI_X::DoMouseMove(PluginInstance*, TCEventData* event) {
    return RunInput(event, [this](TCEventData& local) {
        // A host without the mouse capture never sends the release.
        if (!local.buttons[kMouseButtonLeft]) CancelPress();
        if (m_input.target != PressTarget::None) {
            ModifyControlsOnMouseDrag(&local);
        } else {
            ModifyControlsOnMouseHover(&local);
        }
    });
}

long CStandardGUI_X::DoMouseUp(PluginInstance*, TCEventData* event) {
    // Serve would drop this event, so the release is noted for the call that is still running.
    if (event && event->buttons[kMouseButtonLeft] && m_input.calledOut) m_input.missedRelease = true;
    return RunInput(event, [this](TCEventData& local) {
        if (!ModifyToolBarControlsOnMouseUp(&local)) ModifyControlsOnMouseUp(&local);
    });
}

long CStandardGUI_X::DoMouseWheel(PluginInstance*, TCEventData* event) {
    return RunInput(event, [this](TCEventData& local) { ModifyControlsOnMouseWheel(&local); });
}

long CStandardGUI_X::DoKey(PluginInstance*, TCEventData* event, bool* handled) {
    // Stays false if Serve does not run the handler, so the key is then reported as not taken.
    bool taken = false;
    const long result = RunInput(event, [&](TCEventData& local) { ModifyControlsOnKey(&local, taken); });
    if (handled) *handled = taken;
    return result;
}

cControl_X* CStandardGUI_X::InsideWhichControl(TCPoint<short> point, const TCEventData* event) const {
    if (!GetDrawableRect().Contains(point)) return nullptr;
    for (const auto& control : m_controls | std::views::reverse) {
        if (control->IsPointInside(point, event)) return control.get();
    }
    return nullptr;
}

void CStandardGUI_X::ModifyControlsOnMouseDown(TCEventData* event) {
    if (!event->buttons[kMouseButtonLeft]) {
        if (!event->buttons[kMouseButtonRight] || m_input.target != PressTarget::None) return;
        cControl_X* control = InsideWhichControl(event->where, event);
        if (control && control->TakesInput()) control->DoControlPopupMenuSelf(event);
        return;
    }

    SetMode(kSelectionModePointer);
    m_input.pressPoint = m_input.lastPoint = event->where;
    if (m_input.typing && m_input.typing->field.GetRect().Contains(event->where)) {
        m_input.target = PressTarget::TextField;
        return EditTyping([&](TextField& field) { field.Click(*event); });
    }
    // Before the control is looked up, because a commit may change which controls are shown, and
    // so that the typed value gets its own undo step.
    EndTyping(true);

    if (cControl_X* control = InsideWhichControl(event->where, event)) {
        // A control that takes no input still shields the background: the selection stays.
        if (control->TakesInput()) PressControl(*control, event);
    } else {
        SelectOnly(nullptr);
        if (m_dragSelect && !m_flags.Has(tq::kGuiNoSelectRect)) m_input.target = PressTarget::Background;
    }
}

void CStandardGUI_X::PressControl(cControl_X& control, TCEventData* event) {
    // A member of a group keeps the group, so that a drag moves all of it.
    if (control.GetSelection() != kSelectionGrouped) SelectOnly(&control);
    if (GetFocus() == &control) control.SetSelection(kSelectionActive);
    SetHovered(&control, event);
    m_input.target = PressTarget::Control;
    m_input.pressed = &control;
    m_input.modifiers = event->modifiers;

    bool handled = false;
    control.MouseDown(event, &m_input.valueRect, handled);
    if (!handled) CancelPress();
    // A menu has kept the pointer's movements to itself.
    if (event->GetModalWindowOnMouseDownFlag()) SetHovered(nullptr, event);
}

void CStandardGUI_X::ModifyControlsOnMouseDrag(TCEventData* event) {
    // The step since the last event: from 100,50 to 103,48 gives 3 and -2.
    const TCPoint<short> from = std::exchange(m_input.lastPoint, event->where);
    switch (m_input.target) {
        case PressTarget::Control: return DragControls(event, event->where.h - from.h, event->where.v - from.v);
        case PressTarget::TextField: return EditTyping([&](TextField& field) { field.DragTo(event->where); });
        case PressTarget::Background: return UpdateSelectRect(event);
        case PressTarget::None: return;
    }
}

void CStandardGUI_X::DragControls(TCEventData* event, double deltaH, double deltaV) {
    cControl_X& pressed = *m_input.pressed;
    bool changed = false;
    pressed.MouseOver(event, pressed.IsPointInside(event->where, event), changed);
    // Under the mouse capture the cursor stays as it is, unless a modifier gives the drag another meaning.
    if (std::exchange(m_input.modifiers, event->modifiers) != event->modifiers) {
        pressed.ChangeCursor(event, true, changed);
    }
    if (deltaH == 0 && deltaV == 0) return;
    const bool inGroup = pressed.GetSelection() == kSelectionGrouped;
    for (cControl_X* control : inGroup ? GetSelectedControls() : std::vector{&pressed}) {
        control->MouseDrag(event, deltaH, deltaV, &m_input.valueRect);
    }
}

void CStandardGUI_X::ModifyControlsOnMouseHover(TCEventData* event) {
    m_input.lastPoint = event->where;
    const bool overField = m_input.typing && m_input.typing->field.GetRect().Contains(event->where);
    cControl_X* control = overField || m_showAbout ? nullptr : InsideWhichControl(event->where, event);
    SetHovered(control && control->TakesInput() ? control : nullptr, event);
    if (m_input.typing && !m_input.hovered) {
        TCCursorUtilities::SetCursor(overField ? LoadCursorA(nullptr, IDC_IBEAM) : nullptr);
    }
}

void CStandardGUI_X::SetHovered(cControl_X* control, TCEventData* event) {
    bool changed = false;
    if (cControl_X* left = std::exchange(m_input.hovered, control); left && left != control) {
        left->MouseOver(event, false, changed);
        left->ChangeCursor(event, false, changed);
    }
    if (!control) return;
    control->MouseOver(event, true, changed);
    // At every move, since the window's class may have put its own cursor back.
    control->ChangeCursor(event, true, changed);
}

void CStandardGUI_X::ModifyControlsOnMouseUp(TCEventData* event) {
    if (!event->buttons[kMouseButtonLeft]) return;
    EndPress(event);
    // Hovering was suspended during the press, and the pointer may now be over another control.
    ModifyControlsOnMouseHover(event);
}

TCEventData CStandardGUI_X::ReleaseOutside() {
    TCEventData event;
    // A point outside the view, which starts at 0,0, so controls see a release that did not happen
    // on them.
    event.where = {SHRT_MIN, SHRT_MIN};
    event.buttons[kMouseButtonLeft] = true;
    return event;
}

void CStandardGUI_X::EndPress(TCEventData* event) {
    // Target and pressed control are cleared before MouseUp is called, so a teardown or cancel
    // from within does not release the control again.
    m_input.target = PressTarget::None;
    EraseSelectRect();
    cControl_X* pressed = std::exchange(m_input.pressed, nullptr);
    if (!pressed) return;
    pressed->MouseUp(event);
    if (GetFocus() == pressed) pressed->SetSelection(kSelectionFocused);
    TCEventData outside = ReleaseOutside();
    // The rest of a dragged group gets its release too, as one outside.
    for (cControl_X* other : GetSelectedControls()) {
        if (other != pressed) other->MouseUp(&outside);
    }
}

void CStandardGUI_X::CancelPress() {
    ResetPressedToolbarButtonMember();
    TCEventData outside = ReleaseOutside();
    EndPress(&outside);
    EndGesture();
}

void CStandardGUI_X::ModifyControlsOnMouseWheel(TCEventData* event) {
    if (m_input.target != PressTarget::None) return;
    EndTyping(true);
    // While the pointer rests the wheel stays with its control, even if that moves away under it.
    if (!m_input.hovered || event->where != m_input.lastPoint) ModifyControlsOnMouseHover(event);
    if (!m_input.hovered) return;
    // Kept as a fraction: half a notch gives 0.5.
    m_input.hovered->MouseWheel(event, 0, double(event->wheelDelta) / kWheelNotch, &m_input.valueRect);
}

void CStandardGUI_X::ModifyControlsOnKey(TCEventData* event, bool& handled) {
    handled = false;
    if (m_input.target != PressTarget::None || m_showAbout) return;
    if (m_input.typing) return TypeKey(event, handled);

    if (auto* focus = static_cast<cControl_X*>(GetFocus())) focus->Key(event, handled);
    if (!handled) return ModifyControlsOnKeySelf(event, handled);
    SetMode(kSelectionModeKeyboard);
    // The character that opened a text field is its first.
    if (m_input.typing && event->character) TypeKey(event, handled);
}

void CStandardGUI_X::ModifyControlsOnKeySelf(TCEventData* event, bool& handled) {
    // Shift is masked out, then the primary modifier must stand alone: with Alt added, as AltGr
    // does, Z is no command.
    const bool command = (event->modifiers & ~kModifierShift) == kModifierPrimary;
    if (event->virtualKey == VK_TAB && !event->HasModifier(kModifierAlt)) {
        if (!GetFocus()) SelectOnly(nullptr);
        handled = Tab(*event);
        if (handled) SetMode(kSelectionModeKeyboard);
    } else if (event->virtualKey == VK_ESCAPE) {
        // With no selection to be seen, the key is the host's.
        handled = GetNumSelectedControllers() > 0 && (!GetFocus() || GetMode() == kSelectionModeKeyboard);
        SelectOnly(nullptr);
    } else if (command && (event->virtualKey == 'Z' || event->virtualKey == 'Y')) {
        // Set before the command runs, since a teardown within it skips the rest and the key must
        // still count as taken.
        handled = true;
        if (event->virtualKey == 'Y' || event->HasModifier(kModifierShift)) return System_ExecuteRedo(1);
        System_ExecuteUndo(1);
    }
}
