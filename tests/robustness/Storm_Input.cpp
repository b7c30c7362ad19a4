// The storm's mouse, keys and windows.

#include "framework/gui/StandardGUI.h"
#include "tests/robustness/Storm.h"

using TP = TPEntryPoints;

// The GUI is looked into only in order to aim.
TPPoint Storm::Somewhere() {
    const auto& gui = *static_cast<const CStandardGUI_X*>(m_host.instance.gui);
    // Without a controller there is no rectangle to aim at, so this test must come before the pick
    // below. One roll in eight takes the same way out.
    if (gui.GetNumControllers() == 0 || m_dice.OneIn(8))
        return {int16_t(m_dice.Around(900)), int16_t(m_dice.Around(900))};
    const TURect<short> rect = gui.GetController(m_dice.Below(gui.GetNumControllers()))->GetDrawableRect();
    // Below leaves out its limit, so the added 1 lets the point fall on the far edge: left 10 and
    // width 20 give 10 to 30. It also leaves a rectangle of no width one value to draw.
    return {int16_t(rect.left + m_dice.Below(rect.Width() + 1)), int16_t(rect.top + m_dice.Below(rect.Height() + 1))};
}

// Each field is rolled apart from the others, so the event can claim buttons, clicks and keys that
// do not belong together.
TPEvent Storm::AnyEvent() {
    TPEvent event{.where = Somewhere(),
                  .buttons = {},
                  .modifiers = uint32_t(m_dice.Around(8)),
                  .clickCount = m_dice.Around(3),
                  .wheelDelta = m_dice.Around(500),
                  .virtualKey = uint32_t(m_dice.Around(256)),
                  .character = uint32_t(m_dice.Around(0x10000))};
    for (uint8_t& button : event.buttons) button = m_dice.OneIn(2) ? 0 : m_dice.Word();
    return event;
}

void Storm::UseMouse() {
    const uint32_t modifiers = m_dice.OneIn(3) ? m_dice.Below(8) : 0;
    // Several actions assign m_pointer in the very argument list that also needs the old place,
    // and C++ does not fix which argument is evaluated first. This copy does.
    const TPPoint from = m_pointer;
    const TPPoint nearby{int16_t(from.h + m_dice.Below(61) - 30), int16_t(from.v + m_dice.Below(61) - 30)};
    const Dice::Action actions[] = {
        {3, [&] { m_host.Click(m_pointer = Somewhere(), modifiers); }},
        {2, [&] { m_host.DoubleClick(m_pointer = Somewhere()); }},
        {3, [&] { Judge(m_host.MouseDown(m_pointer = Somewhere(), modifiers)); }},
        {6, [&] { m_host.MouseMove(m_pointer = m_dice.OneIn(4) ? Somewhere() : nearby, modifiers); }},
        {3, [&] { Judge(m_host.MouseUp(from, modifiers)); }},
        {2, [&] { m_host.Drag(from, m_pointer = Somewhere(), modifiers); }},
        {2, [&] { m_host.Wheel(from, m_dice.Below(9) - 4, modifiers); }},
        {4,
         [&] {
             // Goes straight to an entry point and leaves m_pointer alone, so a release may come
             // without a press.
             const TPEvent event = AnyEvent();
             Call(m_dice.Pick({&TP::DoMouseDown, &TP::DoMouseMove, &TP::DoMouseUp, &TP::DoMouseWheel}), &event);
         }},
    };
    m_dice.RunOne(actions);
}

void Storm::UseKeys() {
    const uint32_t modifiers = m_dice.OneIn(3) ? m_dice.Below(8) : 0;
    const Dice::Action actions[] = {
        {8,
         [&] {
             m_host.Key(m_dice.Pick<uint32_t>({VK_TAB, VK_TAB, VK_RETURN, VK_SPACE, VK_ESCAPE, VK_UP, VK_DOWN, VK_LEFT,
                                               VK_RIGHT, VK_PRIOR, VK_HOME, VK_END, VK_BACK, VK_DELETE}),
                        modifiers);
         }},
        {2,
         [&] {
             m_host.Key(m_dice.Pick({'Z', 'Z', 'Y', 'A'}), TP_MODIFIER_PRIMARY);
         }},
        {3,
         [&] {
             m_host.Type(m_dice.Pick({L"3", L"-1e308", L"1e999", L"-nan", L"+inf", L".", L"0,5 kHz", L"1%s%n",
                                      L"2\xD800\x202E\xFFFF", L"99999999999999999999999999999999999999999999999999"}));
             // One time in three the text is left without its Return, and the next action meets it
             // that way.
             if (!m_dice.OneIn(3)) m_host.Key(VK_RETURN);
         }},
        {2,
         [&] {
             const TPEvent event = AnyEvent();
             bool handled = false;
             Call(&TP::DoKeyDown, &event, &handled);
         }},
    };
    m_dice.RunOne(actions);
}

void Storm::UseWindow() {
    const TPPoint corner = Somewhere(), opposite = Somewhere();
    // The order is top, left, bottom, right. The corners are not sorted, so a right edge of 10 may
    // go with a left edge of 50.
    const TPRect rect{corner.v, corner.h, opposite.v, opposite.h};
    const Dice::Action actions[] = {
        {8, [&] { Call(&TP::SetRefresh, &rect); }},
        {3, [&] { Call(&TP::DeactivateWindow); }},
        {2, [&] { Call(&TP::MoveHatch, &corner), m_host.Idle(); }},
        {1, [&] { Call(&TP::InitHatch, &rect), m_host.Idle(); }},
        {2, [&] { ShowWindow(m_host.TopWindow(), SW_HIDE); }},
        // A GUI that is left half made, until Calm. The library forbids this from inside a call.
        {m_inCallback ? 0 : 1,
         [&] {
             // While this is set, a nested UseWindow gives both this action and Calm the weight 0.
             m_inCallback = true;
             Call(&TP::CreateGUI);
             if (m_dice.OneIn(2)) Call(&TP::InitGUI);
             m_inCallback = false;
         }},
        {m_inCallback ? 0 : 24, [&] { Calm(); }},
    };
    // Outside a callback the weights add up to 41, of which Calm has 24, so more than half of the
    // rolls tidy up.
    m_dice.RunOne(actions);
}

// Undoes what the other actions may have left: a button held down, a GUI without controllers, a
// moved hatch, a deactivated or hidden window. It clears m_inCallback at the end whatever it was
// before, so it must not run inside a callback.
void Storm::Calm() {
    m_inCallback = true;
    m_host.MouseUp(m_pointer);
    if (m_host.Info(TP_INFO_NUM_CONTROLLERS) == 0) Call(&TP::InitGUI);
    const TPPoint home{};
    Call(&TP::MoveHatch, &home);
    Call(&TP::SetWindow);
    Call(&TP::ActivateWindow);
    ShowWindow(m_host.TopWindow(), SW_SHOWNOACTIVATE);
    m_host.Idle();
    m_inCallback = false;
}
