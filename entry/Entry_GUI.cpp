#include <algorithm>

#include "entry/Instance.h"
#include "framework/core/EventData.h"
#include "framework/gui/GraphicManager.h"
#include "framework/gui/StandardGUI.h"

namespace {

TCWindow* WindowOf(const PluginInstance* instance) { return reinterpret_cast<TCWindow*>(instance->window); }

TCPoint<short> FromHost(const TPPoint& point) { return {point.h, point.v}; }
TURect<short> FromHost(const TPRect& rect) { return {rect.top, rect.left, rect.bottom, rect.right}; }

TCEventData FromHost(const TPEvent& record) {
    TCEventData event;
    event.where = FromHost(record.where);
    std::ranges::copy(record.buttons, event.buttons.begin());
    event.modifiers = record.modifiers;
    event.clickCount = record.clickCount;
    event.wheelDelta = record.wheelDelta;
    event.virtualKey = record.virtualKey;
    event.character = TypedCharacter(record.character);
    return event;
}

long PassMouse(long (CStandardGUI_X::*handler)(PluginInstance*, TCEventData*), PluginInstance* instance,
               const TPEvent* record) {
    TCEventData event = FromHost(*record);
    return (GuiOf(instance)->*handler)(instance, &event);
}

}  // namespace

long TP_SetWindow(PluginInstance* instance) {
    return Shielded([&] { GuiOf(instance)->SetWindow(*WindowOf(instance)); });
}

long TP_ActivateWindow(PluginInstance* instance) {
    return Shielded([&] { GuiOf(instance)->ActivateWindow(*WindowOf(instance)); });
}

long TP_DeactivateWindow(PluginInstance* instance) {
    return Shielded([&] { GuiOf(instance)->DeactivateWindow(); });
}

long TP_GetViewRect(PluginInstance* instance, TPRect* rect) {
    return Shielded([&] {
        TURect<short> view;
        GuiOf(instance)->GetViewRect(&view);
        instance->viewRect = *rect = {view.top, view.left, view.bottom, view.right};
    });
}

long TP_SetRefresh(PluginInstance* instance, const TPRect* rect) {
    return Shielded([&] {
        if (!GuiOf(instance)->GetGM()->IsInitialized()) return kErrGraphicsNotInitialized;
        GuiOf(instance)->SetRefresh(FromHost(*rect));
        return kNoError;
    });
}

long TP_InitHatch(PluginInstance* instance, const TPRect* rect) {
    return Shielded([&] { GuiOf(instance)->InitHatch(FromHost(*rect)); });
}

long TP_MoveHatch(PluginInstance* instance, const TPPoint* point) {
    return Shielded([&] { GuiOf(instance)->MoveHatch(FromHost(*point)); });
}

long TP_DoIdle(PluginInstance* instance) {
    return Shielded([&] {
        CStandardGUI_X& gui = *GuiOf(instance);
        TCRegion visible;
        TMGetVisibleRegion(WindowOf(instance), visible);
        visible.OffsetBy(-gui.GetOrigin());
        gui.SetVisible(visible);
        if (gui.IsVisible()) AlgorithmOf(instance)->DoIdle(1);
        gui.DoIdle();
        instance->hasIdled = 1;
    });
}

long TP_DoMouseDown(PluginInstance* instance, const TPEvent* event) {
    return Shielded([&] { return PassMouse(&CStandardGUI_X::DoMouseDown, instance, event); });
}

long TP_DoMouseMove(PluginInstance* instance, const TPEvent* event) {
    return Shielded([&] { PassMouse(&CStandardGUI_X::DoMouseMove, instance, event); });
}

long TP_DoMouseUp(PluginInstance* instance, const TPEvent* event) {
    return Shielded([&] { return PassMouse(&CStandardGUI_X::DoMouseUp, instance, event); });
}

long TP_DoMouseWheel(PluginInstance* instance, const TPEvent* event) {
    return Shielded([&] { return PassMouse(&CStandardGUI_X::DoMouseWheel, instance, event); });
}

long TP_DoKeyDown(PluginInstance* instance, const TPEvent* event, bool* handled) {
    return Shielded([&] {
        TCEventData key = FromHost(*event);
        GuiOf(instance)->DoKey(instance, &key, handled);
    });
}

long TP_DoKeyUp(PluginInstance*, const TPEvent*, bool*) { return kNoError; }

long TP_SetAutomationRefCons(PluginInstance* instance, uint32_t controller, long first, long second) {
    return Shielded([&] { return GuiOf(instance)->SetAutomationRefCons(controller, first, second); });
}

long TP_SetControlHighlightInfo(PluginInstance* instance, uint32_t controller, int32_t shown, int32_t recording) {
    return Shielded([&] { return GuiOf(instance)->SetControlHighlightInfo(controller, shown != 0, recording != 0); });
}

long TP_SetControllerValue(PluginInstance* instance, uint32_t controller, double value) {
    return Shielded([&] { return GuiOf(instance)->SetControllerValue(controller, value); });
}

long TP_TranslateController(PluginInstance* instance, uint32_t controller, double value, char* text, long length) {
    return Shielded([&] {
        std::string translated;
        const long result = GuiOf(instance)->TranslateController(controller, value, translated);
        if (length > 0) std::fill(text + translated.copy(text, length), text + length, '\0');
        return result;
    });
}

long TP_GetControlNameOfLength(PluginInstance* instance, uint32_t controller, long length, char** name) {
    return Shielded([&] { return GuiOf(instance)->GetControlNameOfLength(controller, length, *name); });
}
