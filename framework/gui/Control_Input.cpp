/*
 * Turns mouse, wheel, key and text input into parameter changes. Most entry points check that the
 * control takes input and then call a Self method that a class can override. A press lives in
 * m_press from MouseDown to MouseUp, while m_drags holds one running drag per parameter. Clicks,
 * drags and steps meet in SetParamState; resets and typed text go to ChangeParam directly, which
 * runs the change through the owner, if there is one, and then updates the picture.
 */
#include <cmath>

#include "framework/core/Numbers.h"
#include "framework/gui/Control.h"
#include "framework/gui/CursorUtilities.h"
#include "framework/gui/StandardGUI.h"

namespace {

constexpr uint32_t kClickTypes = kRegisterOnOff | kRegisterMouseDown | kRegisterMouseUp;
constexpr uint32_t kDragTypes = kRegisterMouseVertical | kRegisterMouseHorizontal;
constexpr uint32_t kAllTypes = ~0u;

// The part of the view's width that a drag takes to cross a whole scale.
constexpr double kDragShareOfView = 0.3;
// Keeps drags usable in small views: a view 1000 wide gives a distance of 300, but one 100 wide
// would give 30 and gets 50 instead.
constexpr double kShortestDrag = 50;

struct StepKey {
    uint32_t virtualKey;
    bool vertical;
    double steps;
};

// More steps than any scale has.
constexpr double kToTheEnd = 1e9;

// Home and End are entered as horizontal, so the reversal for lists does not touch them: Home
// leads to state 0 and End to the last state, because StepParam clamps the huge step.
constexpr StepKey kStepKeys[] = {
    {VK_UP, true, 1},     {VK_DOWN, true, -1},  {VK_RIGHT, false, 1},         {VK_LEFT, false, -1},
    {VK_PRIOR, true, 10}, {VK_NEXT, true, -10}, {VK_HOME, false, -kToTheEnd}, {VK_END, false, kToTheEnd},
};

bool StartsANumber(wchar_t character) {
    return std::wstring_view(L"0123456789+-.,").find(character) != std::wstring::npos;
}

// Steps are positive upwards and to the right. The items of a list count from its top.
double StatesOfSteps(const TCParamRegistrationData& param, const TCEventData& event, double steps, bool vertical) {
    // A parameter without any drag registration is treated as a list, where the Up key has to lead
    // to the previous item, that is, to a lower state.
    if (vertical && !param.GetRegisterInfo().Has(kDragTypes)) steps = -steps;
    return steps * StatesPerStep(param.GetLastState(), event.HasModifier(kModifierShift));
}

// An on/off click goes to the next state and wraps: with a last state of 3, state 2 becomes 3 and
// state 3 becomes 0. Other clicks go to the fixed state if there is one, and otherwise switch a
// two-state parameter to 1, however often they are repeated. Beyond two states, a toggle scale
// cycles as well, and other scales keep their state.
double StateAfterClick(const TCParamRegistrationData& param, bool onOff) {
    const double next = std::round(param.GetState()) + 1, last = param.GetLastState();
    if (!onOff) {
        if (param.GetFixedState() >= 0) return param.GetFixedState();
        if (last == 1) return 1;
        if (param.GetParam().GetScaleType() != kScaleToggle) return param.GetState();
    }
    return next > last ? 0 : next;
}

}  // namespace

bool cControl_X::IsPointInside(TCPoint<short> point, const TCEventData* event) const {
    // A control with direction None is never hit by the pointer, whatever its area.
    return m_direction != EMouseDirection::None && IsPointInsideSelf(point, event) && IsShown();
}

bool cControl_X::IsPointInsideSelf(TCPoint<short> point, const TCEventData*) const {
    if (GetDrawableRect().Contains(point)) return true;
    // Text windows may lie outside the drawable rectangle and still count as part of the control,
    // unless this flag is set.
    if (HasFlag(kControlIgnoreMouseOnTextWin)) return false;
    for (const TCParamRegistrationData& param : m_params) {
        for (const TCStaticText* window : param.GetTextWins()) {
            if (window && window->GetDrawableRect().Contains(point)) return true;
        }
    }
    return false;
}

bool cControl_X::DoYouIntersectSelf(const TURect<short>& rect, const TCEventData*) const {
    return rect.Intersects(GetDrawableRect());
}

// A modifier counts only if some parameter is registered for it; otherwise the input is taken as
// plain. Holding the primary key over a control that has no use for it therefore acts like no key
// at all. If both keys are held and registered, primary wins.
ERegisterModifier cControl_X::GetModifier(const TCEventData& event) const {
    if (event.HasModifier(kModifierPrimary) && FindParam(kAllTypes, kRegisterPrimary)) return kRegisterPrimary;
    if (event.HasModifier(kModifierAlt) && FindParam(kAllTypes, kRegisterAlt)) return kRegisterAlt;
    return kRegisterPlain;
}

bool cControl_X::DragsAlong(EMouseDirection axis) const {
    return m_direction == axis || m_direction == EMouseDirection::Omni;
}

void cControl_X::ChangeCursor(TCEventData* event, bool hovering, bool& cursorChanged) {
    // The answer depends on the flag alone, so it is also true when the cursor is merely reset
    // below.
    cursorChanged = HasFlag(kControlDisplayCursor);
    if (!cursorChanged) return;
    const ERegisterModifier modifier = event ? GetModifier(*event) : kRegisterPlain;
    const bool vertical = DragsAlong(EMouseDirection::Vertical) && FindParam(kRegisterMouseVertical, modifier);
    const bool horizontal = DragsAlong(EMouseDirection::Horizontal) && FindParam(kRegisterMouseHorizontal, modifier);
    if (!hovering || !(vertical || horizontal)) return TCCursorUtilities::Reset();
    // Reached only with at least one axis: horizontal alone gives the west-east arrows, vertical
    // alone the north-south ones, and both the four-way cursor.
    TCCursorUtilities::SetCursor(LoadCursorA(nullptr, !vertical ? IDC_SIZEWE : horizontal ? IDC_SIZEALL : IDC_SIZENS));
}

BUFFER_HEADER* cControl_X::DoControlPopupMenuSelf(TCEventData*) { return nullptr; }

BUFFER_HEADER* cControl_X::MouseOver(TCEventData* event, bool inside, bool& changed) {
    setHoverState(inside ? kHoverInside : kHoverOutside);
    changed = getHoverState() != getPreviousHoverState();
    if (changed) Update();
    return MouseOverSelf(event, inside, changed);
}

BUFFER_HEADER* cControl_X::MouseOverSelf(TCEventData*, bool, bool&) { return nullptr; }

// The value rectangle starts as a square whose sides are the distance for a whole scale, and
// MouseDownSelf may alter it. MouseDragSelf divides by its height and width, so neither may become
// zero on an axis that drags.
BUFFER_HEADER* cControl_X::MouseDown(TCEventData* event, TURect<double>* valueRect, bool& handled) {
    handled = false;
    if (!TakesInput()) return nullptr;
    const double viewWidth = m_owner ? m_owner->GetDrawableRect().Width() : 0;
    const double distance = std::max(kDragShareOfView * viewWidth, kShortestDrag);
    *valueRect = {0, 0, distance, distance};
    // The press and the hover state must be set before the Update below, which draws the control
    // as pushed on their account.
    m_press = Press{GetModifier(*event)};
    m_drags.clear();
    setHoverState(kHoverInside);
    Update();

    BUFFER_HEADER* chain = MouseDownSelf(event, valueRect, handled);
    GetValueRectSelf({0, 0, RoundTo<short>(valueRect->Height()), RoundTo<short>(valueRect->Width())});
    // An unhandled press is forgotten at once, so the MouseUp that follows only cleans up.
    if (!handled) m_press.reset();
    Update();
    return chain;
}

void cControl_X::GetValueRectSelf(TURect<short>) {}

// The meanings of a press are tried in a fixed order: reset, then typing on a double-click, then
// the click itself. The first that applies ends the search.
BUFFER_HEADER* cControl_X::MouseDownSelf(TCEventData* event, TURect<double>*, bool& handled) {
    handled = true;
    const ERegisterModifier modifier = GetModifier(*event);
    const bool doubleClick = event->clickCount >= 2;
    long typedIndex = WhichParamIndexCanEnterText(&event->where);

    // Alt is asked for separately because GetModifier reports plain when no parameter is
    // registered for Alt. A double-click resets only outside the value windows that take text;
    // inside one it begins typing.
    const bool asksForReset = modifier != kRegisterPlain || event->HasModifier(kModifierAlt) ||
                              (doubleClick && m_traits.resetsOnDoubleClick && typedIndex < 0);
    if (asksForReset && FindParam(kRegisterOptionReset, modifier)) {
        // A spent press makes the drag and the release that follow do nothing, so the reset value
        // is not changed again by the same gesture.
        SpendPress();
        return ResetParams();
    }
    // Where a double-click has no other meaning, it need not hit the value window.
    if (typedIndex < 0 && !FindParam(kClickTypes, modifier)) typedIndex = WhichParamIndexCanEnterText(nullptr);
    if (doubleClick && BeginTyping(typedIndex)) {
        SpendPress();
        // Typing takes over from here, and the false answer makes MouseDown drop the press.
        handled = false;
        return nullptr;
    }
    return Click(kRegisterMouseDown, modifier);
}

BUFFER_HEADER* cControl_X::MouseDrag(TCEventData* event, double deltaH, double deltaV, TURect<double>* valueRect) {
    return TakesInput() && !IsPressSpent() ? MouseDragSelf(event, deltaH, deltaV, valueRect) : nullptr;
}

BUFFER_HEADER* cControl_X::MouseDragSelf(TCEventData* event, double deltaH, double deltaV, TURect<double>* valueRect) {
    if (m_params.empty()) return nullptr;
    const ERegisterModifier modifier = GetModifier(*event);
    const double fineness = event->HasModifier(kModifierShift) ? kFineFactor : 1;
    // Screen coordinates grow downwards, hence the minus sign. Moving up by 30 with a height of
    // 300 gives 30 / 300 = 0.1 of the scale, and Shift divides that by kFineFactor.
    const double up = DragsAlong(EMouseDirection::Vertical) ? -deltaV / valueRect->Height() / fineness : 0;
    const double right = DragsAlong(EMouseDirection::Horizontal) ? deltaH / valueRect->Width() / fineness : 0;

    BUFFER_HEADER* chain = nullptr;
    for (size_t index = 0; index < m_params.size(); ++index) {
        const TCParamRegistrationData& param = m_params[index];
        const TCRegisterInfo& info = param.GetRegisterInfo();
        // A parameter registered for both axes adds up the two movements, and several parameters
        // can move in one drag, each by its own registration.
        const double fraction = (info.Has(kRegisterMouseVertical, modifier) ? up : 0) +
                                (info.Has(kRegisterMouseHorizontal, modifier) ? right : 0);
        if (fraction == 0) continue;

        // The list is filled only once something really moves, because IsPushed takes a non-empty
        // list as a running drag. Later calls find the size unchanged and keep the drags.
        m_drags.resize(m_params.size());
        std::optional<ValueDrag>& drag = m_drags[index];
        const bool followsPointer = m_traits.followsPointer && modifier == kRegisterPlain;
        // The starting state is taken once, at the first movement; later movements go to the same
        // ValueDrag.
        if (!drag) drag.emplace(param.GetState(), param.GetLastState(), followsPointer);
        if (const std::optional<double> state = drag->Move(fraction)) {
            // Only a movement that yields a state turns the press into a drag. A slight tremble
            // that yields none still ends as a click on release.
            if (m_press) m_press->dragged = true;
            chain = SetParamState(param, *state);
        }
    }
    return chain;
}

BUFFER_HEADER* cControl_X::MouseUp(TCEventData* event) {
    // The press is cleared only after MouseUpSelf, which reads it.
    BUFFER_HEADER* chain = m_press ? MouseUpSelf(event) : nullptr;
    m_press.reset();
    m_drags.clear();
    Update();
    return chain;
}

BUFFER_HEADER* cControl_X::MouseUpSelf(TCEventData* event) {
    return ClickOnRelease(*event, kRegisterOnOff | kRegisterMouseUp);
}

BUFFER_HEADER* cControl_X::ClickOnRelease(const TCEventData& event, uint32_t types) {
    // A release counts as a click only if the press changed nothing by dragging, was not spent,
    // and the pointer is still inside.
    if (!m_press || WasDragged() || IsPressSpent() || !TakesInput() || !IsPointInside(event.where, &event)) {
        return nullptr;
    }
    // Where Alt also has a drag, only the release tells that it was an Alt-click.
    const ERegisterModifier modifier = m_press->modifier;
    if (modifier == kRegisterAlt && !FindParam(kClickTypes, modifier)) return ResetParams();
    return Click(types, modifier);
}

bool cControl_X::IsPushed() const {
    // A drag keeps the control pushed after the pointer has left it, while a mere press looks
    // released as soon as the pointer is outside.
    return m_press && !m_picture.disabled && (getHoverState() == kHoverInside || !m_drags.empty());
}

bool cControl_X::WasDragged() const { return m_press && m_press->dragged; }
bool cControl_X::IsPressSpent() const { return m_press && m_press->spent; }

void cControl_X::SpendPress() {
    if (m_press) m_press->spent = true;
}

BUFFER_HEADER* cControl_X::MouseWheel(TCEventData* event, double deltaH, double deltaV, TURect<double>* valueRect) {
    return TakesInput() ? MouseWheelSelf(event, deltaH, deltaV, valueRect) : nullptr;
}

BUFFER_HEADER* cControl_X::MouseWheelSelf(TCEventData* event, double deltaH, double deltaV, TURect<double>*) {
    const double notches = deltaV != 0 ? deltaV : deltaH;
    const TCParamRegistrationData* param = FindSteppedParam(*event, deltaV != 0);
    if (!param) return nullptr;
    // Turning the wheel the other way drops the remainder, so the new direction does not first
    // have to use up the old one.
    if (notches * m_wheelRest < 0) m_wheelRest = 0;
    // Fractions such as thirds must add up to a whole notch in spite of rounding.
    const double steps = std::trunc((m_wheelRest + notches) * 1.000001);
    // What is short of a whole notch waits for the next event: three turns of 0.4 give 0, 0 and
    // then 1 step, with 0.2 left over.
    m_wheelRest += notches - steps;
    return StepParam(*param, StatesOfSteps(*param, *event, steps, deltaV != 0));
}

const TCParamRegistrationData* cControl_X::FindSteppedParam(const TCEventData& event, bool vertical) const {
    const ERegisterModifier modifier = GetModifier(event);
    const auto* onItsAxis = FindParam(vertical ? kRegisterMouseVertical : kRegisterMouseHorizontal, modifier);
    // If nothing is registered for the axis that was moved, another draggable or popup parameter
    // is stepped, so a vertical wheel also works a horizontal slider.
    return onItsAxis ? onItsAxis : FindParam(kDragTypes | kRegisterPopUp, modifier);
}

BUFFER_HEADER* cControl_X::Key(TCEventData* event, bool& handled) {
    handled = false;
    return TakesInput() ? KeySelf(event, handled) : nullptr;
}

// Step keys come first, then typing, then clicking. Return therefore opens the value window where
// there is one and clicks only where there is none.
BUFFER_HEADER* cControl_X::KeySelf(TCEventData* event, bool& handled) {
    const uint32_t key = event->virtualKey;
    if (const auto step = std::ranges::find(kStepKeys, key, &StepKey::virtualKey); step != std::end(kStepKeys)) {
        const TCParamRegistrationData* param = FindSteppedParam(*event, step->vertical);
        // The key counts as handled once a parameter is found, even if the value is already at its
        // end and nothing changes.
        handled = param != nullptr;
        return param ? StepParam(*param, StatesOfSteps(*param, *event, step->steps, step->vertical)) : nullptr;
    }
    if (key == VK_RETURN || StartsANumber(event->character)) {
        handled = BeginTyping(WhichParamIndexCanEnterText(nullptr));
        if (handled) return nullptr;
    }
    const ERegisterModifier modifier = GetModifier(*event);
    handled = (key == VK_RETURN || key == VK_SPACE) && FindParam(kClickTypes, modifier);
    // A key press has no separate release here, so it triggers press, release and on/off
    // registrations together.
    return handled ? Click(kClickTypes, modifier) : nullptr;
}

bool cControl_X::CanEnterText() const { return HasFlag(kControlReceiveTextEntry); }

// Without a point, the first parameter that has a value window is taken. The result is -1 if none
// fits or the control takes no text.
long cControl_X::WhichParamIndexCanEnterText(const TCPoint<short>* point) const {
    for (size_t index = 0; CanEnterText() && index < m_params.size(); ++index) {
        const TCStaticText* window = m_params[index].GetValueWin();
        if (window && (!point || window->GetDrawableRect().Contains(*point))) return index;
    }
    return -1;
}

// Accepts -1 from the search above and then returns false. The index it stores tells EnterTextSelf
// which parameter the text is for and UpdateTexts to show the value.
bool cControl_X::BeginTyping(long paramIndex) {
    const TCStaticText* window = paramIndex >= 0 ? m_params[paramIndex].GetValueWin() : nullptr;
    if (!window || !m_owner) return false;
    m_owner->BeginTyping(*this, *window, GetValueWinText(paramIndex));
    m_typedParamIndex = paramIndex;
    Update();
    return true;
}

void cControl_X::EndTyping() {
    m_typedParamIndex = -1;
    Update();
}

BUFFER_HEADER* cControl_X::EnterText(const std::string& text, ETranslateTextRetType& result) {
    result = kTranslateTextRefused;
    return TakesInput() ? EnterTextSelf(text, result) : nullptr;
}

BUFFER_HEADER* cControl_X::EnterTextSelf(const std::string& text, ETranslateTextRetType& result) {
    result = kTranslateTextRefused;
    if (m_params.empty()) return nullptr;
    // Text that arrives while no typing is under way goes to the lead parameter.
    const TCParamRegistrationData& param = m_typedParamIndex >= 0 ? m_params[m_typedParamIndex] : GetLeadParam();
    cALGORITHM* algorithm = param.GetAlg();
    const uint32_t id = param.GetParamID();
    double realWorld = 0;
    result = algorithm->TranslateTextToRealWorld(id, text, realWorld);
    // Text that was not accepted leaves the parameter untouched, and the caller learns the reason
    // from the result.
    if (result != kTranslateTextAccepted) return nullptr;
    // The capture takes copies of the algorithm pointer, the ID and the value, not of the
    // parameter reference, so the function can run without the control.
    return ChangeParam(param, [=] {
        BUFFER_HEADER* chain = algorithm->UpdateParamRealWorld(id, realWorld);
        algorithm->NotifyParamValue(id);
        return chain;
    });
}

BUFFER_HEADER* cControl_X::Click(uint32_t types, ERegisterModifier modifier) {
    BUFFER_HEADER* chain = nullptr;
    for (const TCParamRegistrationData& param : m_params) {
        const TCRegisterInfo& info = param.GetRegisterInfo();
        if (!info.Has(types, modifier)) continue;
        // Only the on/off types that were asked for count as such. On a mouse down they are not
        // among them, so a parameter registered for both cycles on release, not on the press.
        chain = SetParamState(param, StateAfterClick(param, info.Has(types & kRegisterOnOff, modifier)));
    }
    return chain;
}

BUFFER_HEADER* cControl_X::ResetParams() {
    BUFFER_HEADER* chain = nullptr;
    for (const TCParamRegistrationData& param : m_params) {
        // The modifier is left out here: whichever gesture asked for the reset, it reaches every
        // parameter that has the reset option.
        if (!param.GetRegisterInfo().Has(kRegisterOptionReset)) continue;
        chain = ChangeParam(param, [algorithm = param.GetAlg(), id = param.GetParamID()] {
            BUFFER_HEADER* result = algorithm->ResetParam(id);
            algorithm->NotifyParamValue(id);
            return result;
        });
    }
    return chain;
}

BUFFER_HEADER* cControl_X::StepParam(const TCParamRegistrationData& param, double states) {
    // Rounding first puts a value between two states back on the grid: from 3.4, one step up gives
    // 4 and one step down gives 2. With a last state of 10, a step from 10 upwards is clamped to
    // 10 and changes nothing.
    const double state = std::clamp(std::round(param.GetState()) + states, 0.0, param.GetLastState());
    return states != 0 && state != param.GetState() ? SetParamState(param, state) : nullptr;
}

BUFFER_HEADER* cControl_X::SetParamState(const TCParamRegistrationData& param, double state) {
    return ChangeParam(param, [algorithm = param.GetAlg(), id = param.GetParamID(), state] {
        return algorithm->DragParam(id, state);
    });
}

// The change must not refer to the control, which its hooks may destroy.
BUFFER_HEADER* cControl_X::ChangeParam(const TCParamRegistrationData& param,
                                       const std::function<BUFFER_HEADER*()>& change) {
    BUFFER_HEADER* chain = m_owner ? m_owner->ChangeParam(param.GetParamID(), change) : change();
    // The picture is brought up to date after the change, so that it shows the new state.
    Update(param.GetParamID());
    return chain;
}
