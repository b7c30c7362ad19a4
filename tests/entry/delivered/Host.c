/*
 * Hosts the plug-in in a bare frame window with a child view, in plain C. PlainHost_Open loads the
 * library, makes the windows and shows the first layout, and the caller then has to call
 * PlainHost_Run again and again to handle messages, read the meters and let the plug-in idle.
 * Window procedures find their host through a pointer stored in the window and pass mouse and
 * paint messages on. Show and Hide create and delete the instance, and the shown flag tells the
 * other functions whether there is one.
 */
#include "Host.h"

#include <stdlib.h>
#include <string.h>

#include "VeltoAudioQnO.h"

/* The plug-in processes no audio, so any rate would do. */
#define SAMPLE_RATE 48000

/* Starts out zeroed, so that PlainHost_Close can tell at any stage of opening what there is to
   undo. */
struct PlainHost {
    HMODULE library;
    TPEntryPoints tp;
    EffectApi effect;
    const char* const* layouts;
    int layoutCount;
    int layout;
    UINT outputMessage;
    UINT codecOutputMessage;
    HWND frame;
    TPWindow view;
    PluginInstance instance;
    int shown;
    /* Set from inside a call, and served once it has returned. */
    int viewButtonReleased;
};

static const wchar_t kFrameClass[] = L"PlainHostFrame";
static const wchar_t kViewClass[] = L"PlainHostView";

/* Null until MakeWindow has stored the pointer. Messages sent during the window's creation arrive
   before that, so both procedures check for it. */
static PlainHost* HostOf(HWND window) { return (PlainHost*)GetWindowLongPtrW(window, 0); }

static long __cdecl OnGesture(long reference, long opcode, void* parameter, void* state, void* extra) {
    PlainHost* host = (PlainHost*)reference;
    (void)state;
    (void)extra;
    if (opcode == TP_PARAMETER_RELEASED && *(const uint32_t*)parameter == TP_PARAM_VIEW_BUTTON) {
        /* Only noted here, because the plug-in is still inside the call that led to this one.
           Changing the layout now would delete the instance beneath it. */
        host->viewButtonReleased = 1;
    }
    return 0;
}

static void Hide(PlainHost* host) {
    if (!host->shown) return;
    /* The window is deactivated while the instance still exists. Calling Hide again does nothing,
       as shown is cleared. */
    host->tp.DeactivateWindow(&host->instance);
    host->tp.DeleteInstance(&host->instance);
    host->shown = 0;
}

/* A layout is an instance of its own. */
static int Show(PlainHost* host, const char* code) {
    PluginInstance* instance = &host->instance;
    TPRect view;
    memset(instance, 0, sizeof *instance);
    instance->component.subComponent = TP_FOURCC(code[0], code[1], code[2], code[3]);
    instance->module = host->library;
    host->shown = 1;
    /* The chain stops at the first step that fails, and a view without width counts as a failure.
       The instance is deleted even if its creation failed. */
    if (host->tp.CreateInstance(instance) != TP_OK ||
        host->tp.InitAlgToHardware(instance, OnGesture, (long)host, SAMPLE_RATE) != TP_OK ||
        host->tp.CreateGUI(instance) != TP_OK || host->tp.InitGUI(instance) != TP_OK ||
        host->tp.GetViewRect(instance, &view) != TP_OK || view.right <= view.left) {
        host->tp.DeleteInstance(instance);
        host->shown = 0;
        return 0;
    }
    /* The frame is a popup without a border, so its outer size equals the view's. Both are sized
       before the plug-in gets the window. */
    SetWindowPos(host->frame, NULL, 0, 0, view.right - view.left, view.bottom - view.top, SWP_NOMOVE | SWP_NOZORDER);
    SetWindowPos(host->view.handle, NULL, 0, 0, view.right - view.left, view.bottom - view.top,
                 SWP_NOMOVE | SWP_NOZORDER);
    instance->window = &host->view;
    host->tp.SetWindow(instance);
    host->tp.ActivateWindow(instance);
    return 1;
}

static LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    PlainHost* host = HostOf(window);
    /* These numbers are assigned at run time and cannot be case labels. One is 0 if it could not
       be registered, and so is WM_NULL, which must not match. */
    if (host && message != 0 && (message == host->outputMessage || message == host->codecOutputMessage)) {
        host->effect.makeOutputActive(host->effect.context, (int)wParam);
        return 0;
    }
    switch (message) {
        case TP_MINIMIZE_REQUEST_MESSAGE: ShowWindow(window, SW_MINIMIZE); return 0;
        /* The default would destroy the window, but the host still needs it until PlainHost_Close. */
        case WM_CLOSE: ShowWindow(window, SW_HIDE); return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

static void PassMouse(PlainHost* host, TP_DoMouseDownProc entryPoint, LPARAM point, int pressed) {
    TPEvent event;
    memset(&event, 0, sizeof event);
    /* The cast restores the sign. While the mouse is captured it may be left of the view: 0xFFF6
       becomes -10, not 65526. */
    event.where.h = (int16_t)LOWORD(point);
    event.where.v = (int16_t)HIWORD(point);
    event.buttons[TP_BUTTON_LEFT] = (uint8_t)pressed;
    event.clickCount = 1;
    if (GetKeyState(VK_SHIFT) < 0) event.modifiers |= TP_MODIFIER_SHIFT;
    if (GetKeyState(VK_CONTROL) < 0) event.modifiers |= TP_MODIFIER_PRIMARY;
    if (GetKeyState(VK_MENU) < 0) event.modifiers |= TP_MODIFIER_ALT;
    entryPoint(&host->instance, &event);
}

static LRESULT CALLBACK ViewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    PlainHost* host = HostOf(window);
    if (!host || !host->shown) return DefWindowProcW(window, message, wParam, lParam);
    switch (message) {
        case WM_LBUTTONDOWN:
            /* Keeps moves and the release coming to the view when a drag leaves it. */
            SetCapture(window);
            PassMouse(host, host->tp.DoMouseDown, lParam, 1);
            return 0;
        case WM_MOUSEMOVE: PassMouse(host, host->tp.DoMouseMove, lParam, (wParam & MK_LBUTTON) != 0); return 0;
        case WM_LBUTTONUP:
            if (GetCapture() == window) ReleaseCapture();
            PassMouse(host, host->tp.DoMouseUp, lParam, 1);
            return 0;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            TPRect area;
            BeginPaint(window, &paint);
            /* Ending the paint at once marks the region as drawn, or WM_PAINT would come again
               without end. The plug-in gets only the area, which stays readable in the structure,
               and no device context. */
            EndPaint(window, &paint);
            area.top = (int16_t)paint.rcPaint.top;
            area.left = (int16_t)paint.rcPaint.left;
            area.bottom = (int16_t)paint.rcPaint.bottom;
            area.right = (int16_t)paint.rcPaint.right;
            host->tp.SetRefresh(&host->instance, &area);
            return 0;
        }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

static HWND MakeWindow(PlainHost* host, const wchar_t* name, WNDPROC procedure, DWORD style, HWND parent) {
    WNDCLASSW windowClass;
    HWND window;
    memset(&windowClass, 0, sizeof windowClass);
    windowClass.lpfnWndProc = procedure;
    /* The size of the pointer, not of the structure: room for the one value that HostOf reads at
       offset 0. */
    windowClass.cbWndExtra = sizeof host;
    windowClass.hInstance = GetModuleHandleW(NULL);
    windowClass.lpszClassName = name;
    RegisterClassW(&windowClass);
    window = CreateWindowExW(0, name, L"", style, 0, 0, 100, 100, parent, NULL, GetModuleHandleW(NULL), NULL);
    if (window) SetWindowLongPtrW(window, 0, (LONG_PTR)host);
    return window;
}

/* Keeps the list of layouts without copying it, so it must outlive the host. The count must be at
   least 1, since the first layout is shown at once and the count later serves as a divisor. */
PlainHost* PlainHost_Open(const wchar_t* library, const char* const* layouts, int count, EffectApi effect) {
    PlainHost* host = (PlainHost*)calloc(1, sizeof(PlainHost));
    if (!host) return NULL;
    host->effect = effect;
    host->layouts = layouts;
    host->layoutCount = count;
    host->library = LoadLibraryW(library);
    if (!host->library) {
        PlainHost_Close(host);
        return NULL;
    }
#define FIND(name, arguments) \
    host->tp.name = (TP_##name##Proc)(void (*)(void))GetProcAddress(host->library, "TP_" #name);
    TP_ENTRY_POINTS(FIND)
#undef FIND
    host->outputMessage = RegisterWindowMessageA(TP_OUTPUT_MODE_MESSAGE);
    host->codecOutputMessage = RegisterWindowMessageA(TP_CODEC_OUTPUT_MODE_MESSAGE);

    host->frame = MakeWindow(host, kFrameClass, FrameProc, WS_POPUP | WS_CLIPCHILDREN, NULL);
    host->view.handle = host->frame ? MakeWindow(host, kViewClass, ViewProc, WS_CHILD | WS_VISIBLE, host->frame) : NULL;
    if (!host->view.handle || !Show(host, layouts[0])) {
        PlainHost_Close(host);
        return NULL;
    }
    ShowWindow(host->frame, SW_SHOWNOACTIVATE);
    return host;
}

void PlainHost_Close(PlainHost* host) {
    if (!host) return;
    /* The instance goes first, while its window and the library's code still exist. The frame
       takes the view with it, and the host is freed last because the window procedures read it
       until then. */
    Hide(host);
    if (host->frame) DestroyWindow(host->frame);
    if (host->library) FreeLibrary(host->library);
    free(host);
}

void PlainHost_Run(PlainHost* host) {
    MSG message;
    /* Handles what is waiting and returns instead of blocking, so the caller keeps control between
       rounds. */
    while (PeekMessageW(&message, NULL, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    if (host->viewButtonReleased) {
        host->viewButtonReleased = 0;
        Hide(host);
        /* Wraps round after the last layout: with three of them, 2 is followed by (2 + 1) % 3 = 0. */
        host->layout = (host->layout + 1) % host->layoutCount;
        Show(host, host->layouts[host->layout]);
    }
    /* Also true when the new layout could not be shown. The host then goes on without an instance. */
    if (!host->shown) return;
    host->tp.MetersReadFromDSP(&host->instance);
    host->tp.DoIdle(&host->instance);
}

void PlainHost_HearEffectChange(PlainHost* host, int presetEvent) {
    TPBuffer* buffers = NULL;
    if (!host->shown) return;
    host->tp.UpdatePar(&host->instance,
                       presetEvent ? TP_PARAM_PRESET_CHANGE_NOTIFICATION : TP_PARAM_PARAMETER_CHANGE_NOTIFICATION, 1,
                       &buffers);
}

struct PluginInstance* PlainHost_Instance(PlainHost* host) {
    /* The address stays the same across layouts, but the instance behind it is replaced, so what
       was read from it does not outlast a change. */
    return host->shown ? &host->instance : NULL;
}

HWND PlainHost_Window(const PlainHost* host) { return host->frame; }

double PlainHost_State(PlainHost* host, uint32_t parameter) {
    double state = -1;
    if (host->shown) host->tp.GetParamState(&host->instance, parameter, &state);
    return state;
}
