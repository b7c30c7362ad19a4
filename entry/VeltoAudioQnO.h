/*
 * All that a host needs in order to drive VeltoAudioQnO.dll. C99 or C++, 32-bit; nothing to link against.
 *
 *     HMODULE library = LoadLibraryW(L"VeltoAudioQnO.dll");
 *     TPEntryPoints tp;
 *     #define FIND(name, arguments) tp.name = (TP_##name##Proc)(void (*)(void))GetProcAddress(library, "TP_" #name);
 *     TP_ENTRY_POINTS(FIND)
 *
 *     PluginInstance instance = {0};
 *     instance.component.subComponent = TP_FOURCC('O', 'R', 'R', 'A');
 *     instance.module = library;
 *
 * The order of calls, all on the thread of the window:
 *
 *   1. CreateInstance; then InitAlgToHardware with a callback, which tells of the user's gestures and so of the view
 *      button (see below). InitAlg gives no callback, and the view button then does nothing.
 *   2. CreateGUI, InitGUI, GetViewRect. Make a window of that size and point instance.window at its record.
 *   3. SetWindow, ActivateWindow.
 *   4. DoIdle, about 60 times a second: it is what paints. Pass on mouse and keys, answer WM_PAINT with SetRefresh,
 *      and hold the mouse capture from a button's down to its up. When the pointer leaves the window, pass on a
 *      DoMouseMove to a point outside the view, or after the up if a button was down: until then the control last
 *      under the pointer stays lit. Parameters, meters and chunks need only step 1.
 *   5. DeactivateWindow, DeleteInstance, and only then destroy the window. DeleteInstance may follow any step, a
 *      failed one too.
 *
 * The instance and the window record must stay where they are until DeleteInstance. Pointers are not checked. A menu or
 * a dialog may run its own message loop inside a call: do not delete the instance or its GUI from there, nor from the
 * callback, but once the call has returned.
 *
 * Three things are left to the host; the definitions below give what it needs for them.
 *
 *   - Changes made elsewhere. The effect signals them with its change events, one for its parameters and one for its
 *     active preset, which a host hears through the effect's own API (this library does not export it). For each
 *     event, call UpdatePar with its notification parameter and state 1: the panel reads the settings again and redraws
 *     what differs. Every listener resets the events once it has woken, so tell the panel of each twice, at once and
 *     again a short while later; the second costs little.
 *   - The output mode. An output-size button may post one of the two output-mode messages to every top-level window,
 *     with the output mode in wParam. Make it the active output mode through the effect's API, keeping the sound
 *     mode; the effect's preset event follows.
 *   - The view button. Its release comes to the callback as TP_PARAMETER_RELEASED for TP_PARAM_VIEW_BUTTON. Once the
 *     call has returned, show the next layout, which is another instance.
 *
 * The close and minimise buttons of the layouts post WM_CLOSE and TP_MINIMIZE_REQUEST_MESSAGE to the top-level window,
 * from an idle call. What minimising means is the host's.
 */
#pragma once

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

#define TP_FOURCC(a, b, c, d) ((uint32_t)(a) << 24 | (uint32_t)(b) << 16 | (uint32_t)(c) << 8 | (uint32_t)(d))

#define TP_SETUP_A TP_FOURCC('s', 'e', 't', 'A')
#define TP_SETUP_B TP_FOURCC('s', 'e', 't', 'B')

/* The parameters that a host sets, or hears of, for its part. */
enum TPHostParameter {
    TP_PARAM_VIEW_BUTTON = 127,
    TP_PARAM_PRESET_CHANGE_NOTIFICATION = 134,
    TP_PARAM_PARAMETER_CHANGE_NOTIFICATION = 136
};

/* The names to give RegisterWindowMessageA. Which of the two output-mode messages the panel posts depends on the
 * sound device, so listen for both. */
#define TP_OUTPUT_MODE_MESSAGE "VAExternalOutputMode"
#define TP_CODEC_OUTPUT_MODE_MESSAGE "WM_TreskFX_QEL_ExternalOutputMode"
/* Not registered: posted to the top-level window, with both parameters 0. */
#define TP_MINIMIZE_REQUEST_MESSAGE 0x32E0

/* What the entry points return. Any other value is a failure too. No exception leaves them. */
enum TPStatus {
    TP_OK = 0,
    TP_FAILED = -1,
    TP_NO_PROCESS_CODE = -10,
    TP_INVALID_ARGUMENT = -50,
    TP_OUT_OF_RANGE = -51,
    TP_NOT_SUPPORTED = -52,
    TP_NO_RESOURCES = -2000,
    TP_BAD_DATA = -2501,
    TP_GUI_NOT_READY = -3500,
    TP_OUT_OF_MEMORY = -5023,
    TP_NOT_CREATED = -10001
};

typedef struct TPPoint {
    int16_t h, v;
} TPPoint;

typedef struct TPRect {
    int16_t top, left, bottom, right;
} TPRect;

typedef struct TPComponentInfo {
    /* The screen layout. */
    uint32_t subComponent;
    uint32_t hostData[28];
} TPComponentInfo;

/* The plug-in draws straight into this window. It takes the audio endpoint from the user data of the window's parent,
 * when that points to an 8-bit endpoint id. */
typedef struct TPWindow {
    void* handle; /* HWND */
    uint32_t hostData[8];
} TPWindow;

/* Zero it before use. No hostData field of any record is read by the plug-in. */
typedef struct PluginInstance {
    void* hostData;
    TPComponentInfo component;
    /* The library's HMODULE, which is the key of its resources. Instances may share it. */
    void* module;
    /* The plug-in's: not null while the instance exists, and while it has a GUI. */
    void* algorithm;
    void* gui;
    /* Cleared by CreateInstance. */
    int32_t pluginData;
    void* moreHostData;
    /* The last answer of GetViewRect. */
    TPRect viewRect;
    TPWindow* window;
    /* 1 from the end of the first DoIdle on. */
    int16_t hasIdled;
} PluginInstance;

enum TPButton { TP_BUTTON_LEFT = 0, TP_BUTTON_MIDDLE = 1, TP_BUTTON_RIGHT = 2, TP_NUM_BUTTONS = 8 };

/* The primary modifier is Ctrl. */
enum TPModifier { TP_MODIFIER_SHIFT = 1, TP_MODIFIER_PRIMARY = 2, TP_MODIFIER_ALT = 4 };

/* A mouse or key event. Zero it and fill in what applies. */
typedef struct TPEvent {
    /* In the window's client coordinates, for the wheel too. */
    TPPoint where;
    /* By TPButton, not 0 for yes. Down and up: the button that changed. Move: the buttons that are held. */
    uint8_t buttons[TP_NUM_BUTTONS];
    uint32_t modifiers;
    /* 2 for WM_LBUTTONDBLCLK and its like, which go to DoMouseDown. */
    int32_t clickCount;
    /* As in WM_MOUSEWHEEL: 120 a notch. */
    int32_t wheelDelta;
    /* Call DoKeyDown with virtualKey for WM_KEYDOWN, and with character (UTF-16) for WM_CHAR. */
    uint32_t virtualKey;
    uint32_t character;
} TPEvent;

typedef struct TPMidiEvent {
    uint32_t port;
    uint32_t timeStamp;
    uint32_t type;
    uint8_t data[4];
} TPMidiEvent;

enum TPMeterType { TP_METER_OUTPUT = 0, TP_METER_INPUT = 1, TP_METER_ATTENUATION = 2 };
enum TPMeterOrientation { TP_METER_FROM_BOTTOM_LEFT = 0, TP_METER_FROM_TOP_RIGHT = 1 };

/* Levels are linear, with 1 for full scale. */
typedef struct TPMeterInfo {
    int32_t type;
    int32_t orientation;
    int32_t hasClipIndicator;
    /* The parameter that shows the meter. */
    uint32_t parameter;
    double clipLevel;
    double peak;
} TPMeterInfo;

/* A block of words for a signal processor, and the link to the next one. */
typedef struct TPBuffer {
    struct TPBuffer* next;
    long kind;
    long numWords;
    long address;
    long memorySpace;
    long processor;
    long flags;
    float* words;
} TPBuffer;

/* A gesture on a parameter is one touch, any number of values, and one release. */
enum TPOpcode { TP_PARAMETER_TOUCHED = 1, TP_PARAMETER_VALUE = 2, TP_PARAMETER_RELEASED = 3 };

/* Tells the host of the changes that it did not make with UpdatePar, from inside the call that caused them. parameter
 * points at a uint32_t, state at a double, and extra is null. The result is not used. */
typedef long(__cdecl* TPCallback)(long reference, long opcode, void* parameter, void* state, void* extra);

/* Selectors of GetPluginInfo and SetPluginInfo. The index is 0 unless it is explained. */
enum TPInfo {
    TP_INFO_PLUGIN_TYPE = 1,
    TP_INFO_SUB_COMPONENT = 2,
    TP_INFO_NUM_PARAMETERS = 3,
    /* Of the parameter whose number is the index. */
    TP_INFO_NUM_STATES = 4,
    TP_INFO_NUM_METERS = 5,
    /* 0 without a GUI. */
    TP_INFO_NUM_CONTROLLERS = 6,
    /* The bytes that SaveToBuffer, SaveCoefsToBuffer and SaveStatesToBuffer write. */
    TP_INFO_SETUP_BUFFER_SIZE = 7,
    TP_INFO_COEFS_SIZE = 8,
    TP_INFO_STATES_SIZE = 9,
    /* Can be set, for the GUIs made afterwards. */
    TP_INFO_UNDO_LEVEL = 10,
    /* Can only be set: the data is the name of setup A (index 0) or B (1). */
    TP_INFO_SETUP_NAME = 11
};

/*
 * X(name, arguments) for each entry point. Its exported name is "TP_" and the name; it is __cdecl and returns a status.
 *
 * A parameter's state is its index on a toggle scale, the number of steps from the minimum on a linear scale, and 0 to
 * 1000 on a logarithmic one. A state beyond the scale is limited to it. A parameter, meter or chunk that does not exist
 * changes nothing. Controllers are the GUI's controls, in the order of its layout; their values are states.
 */
/* clang-format off */
#define TP_ENTRY_POINTS(X)                                                                                             \
    X(CreateInstance, (PluginInstance* instance))                                                                      \
    X(DeleteInstance, (PluginInstance* instance))                                                                      \
    X(InitAlg, (PluginInstance* instance))                                                                             \
    X(InitAlgToHardware, (PluginInstance* instance, TPCallback callback, long reference, long sampleRate))             \
    X(UpdateAlg, (PluginInstance* instance))                                                                           \
                                                                                                                       \
    /* Again, to replace the GUI; go on from InitGUI then. */                                                          \
    X(CreateGUI, (PluginInstance* instance))                                                                           \
    X(InitGUI, (PluginInstance* instance))                                                                             \
    X(SetWindow, (PluginInstance* instance))                                                                           \
    X(ActivateWindow, (PluginInstance* instance))                                                                      \
    X(DeactivateWindow, (PluginInstance* instance))                                                                    \
    X(GetViewRect, (PluginInstance* instance, TPRect* rect))                                                           \
    /* Puts that area back on screen. */                                                                               \
    X(SetRefresh, (PluginInstance* instance, const TPRect* rect))                                                      \
    /* The GUI's place in the window, which is 0, 0 unless these say otherwise. */                                     \
    X(InitHatch, (PluginInstance* instance, const TPRect* rect))                                                       \
    X(MoveHatch, (PluginInstance* instance, const TPPoint* point))                                                     \
    X(DoIdle, (PluginInstance* instance))                                                                              \
                                                                                                                       \
    X(DoMouseDown, (PluginInstance* instance, const TPEvent* event))                                                   \
    X(DoMouseMove, (PluginInstance* instance, const TPEvent* event))                                                   \
    X(DoMouseUp, (PluginInstance* instance, const TPEvent* event))                                                     \
    X(DoMouseWheel, (PluginInstance* instance, const TPEvent* event))                                                  \
    X(DoKeyDown, (PluginInstance* instance, const TPEvent* event, bool* handled))                                      \
    X(DoKeyUp, (PluginInstance* instance, const TPEvent* event, bool* handled))                                        \
                                                                                                                       \
    X(SetAutomationRefCons, (PluginInstance* instance, uint32_t controller, long first, long second))                  \
    X(SetControlHighlightInfo, (PluginInstance* instance, uint32_t controller, int32_t shown, int32_t recording))      \
    X(SetControllerValue, (PluginInstance* instance, uint32_t controller, double value))                               \
    /* Writes exactly length bytes: a text that fills them has no terminator. */                                       \
    X(TranslateController, (PluginInstance* instance, uint32_t controller, double value, char* text, long length))     \
    /* *name is the host's buffer, with room for length characters and a terminator. */                                \
    X(GetControlNameOfLength, (PluginInstance* instance, uint32_t controller, long length, char** name))               \
                                                                                                                       \
    X(GetParamState, (PluginInstance* instance, uint32_t parameter, double* state))                                    \
    /* *buffers receives a chain for a signal processor, which stays the plug-in's. */                                 \
    X(UpdatePar, (PluginInstance* instance, uint32_t parameter, int32_t state, TPBuffer** buffers))                    \
    /* One setup: TP_SETUP_A, TP_SETUP_B, or for any other type the active one. See TP_INFO_SETUP_BUFFER_SIZE. */      \
    X(LoadFromBuffer, (PluginInstance* instance, const long* data, uint32_t type, long size))                          \
    X(SaveToBuffer, (PluginInstance* instance, char* data, uint32_t type))                                             \
    X(SetActiveSetupType, (PluginInstance* instance, uint32_t setup))                                                  \
    X(GetActiveSetupType, (PluginInstance* instance, uint32_t* setup))                                                 \
    X(SaveCoefsToBuffer, (PluginInstance* instance, char* buffer))                                                     \
    X(SaveStatesToBuffer, (PluginInstance* instance, char* buffer))                                                    \
                                                                                                                       \
    X(GetNumChunks, (PluginInstance* instance, unsigned long* count))                                                  \
    X(GetChunkSize, (PluginInstance* instance, unsigned long* size, bool forPreset, unsigned chunk))                   \
    /* When *size is not 0, free *data with HeapFree(GetProcessHeap(), 0, ...). */                                     \
    X(GetChunk, (PluginInstance* instance, unsigned chunk, char** data, unsigned long* size, bool forPreset))          \
    X(SetChunk, (PluginInstance* instance, unsigned chunk, const char* data, unsigned long size))                      \
                                                                                                                       \
    X(MetersGetValue, (PluginInstance* instance, uint32_t meter, double* value, long* clip))                           \
    X(MetersGetInfo, (PluginInstance* instance, uint32_t meter, TPMeterInfo* info))                                    \
    X(MetersResetClip, (PluginInstance* instance, uint32_t meter))                                                     \
    /* The meters move only when this is called; once before each DoIdle is right. */                                  \
    X(MetersReadFromDSP, (PluginInstance* instance))                                                                   \
                                                                                                                       \
    /* For hosts that process audio, which this plug-in does not. */                                                   \
    X(GetProcessCode, (PluginInstance* instance))                                                                      \
    X(InitProcessing, (PluginInstance* instance))                                                                      \
    X(ProcessFunctionLock, (PluginInstance* instance, bool lock))                                                      \
    X(LocateDSP, (PluginInstance* instance, const long* baseAddress, long* statesAddress, long* coefsAddress))         \
    X(SetProcessActive, (PluginInstance* instance, long active))                                                       \
    X(ChangeSampleRate, (PluginInstance* instance, long sampleRate))                                                   \
    X(SetBypass, (PluginInstance* instance, int16_t bypass))                                                           \
    X(PreScan, (PluginInstance* instance, char* context, long numSamples, long position, char* inLeft,                 \
                char* inRight, char* outLeft, char* outRight))                                                         \
    X(TransportChange, (PluginInstance* instance, bool playing, bool recording, long start, long end))                 \
    X(RetrieveGDProcessCode, (PluginInstance* instance, int32_t processor, int32_t system, char* buffer))              \
    X(GetGDProcessSize, (PluginInstance* instance, int32_t processor, int32_t system, long* size))                     \
                                                                                                                       \
    X(GetIOPortStatus, (PluginInstance* instance, long direction, unsigned long port, long* status))                   \
    X(SetIOPortStatus, (PluginInstance* instance, long direction, unsigned long port, long status))                    \
    X(GetPluginInfo, (PluginInstance* instance, unsigned selector, unsigned index, long* value))                       \
    X(SetPluginInfo, (PluginInstance* instance, unsigned selector, unsigned index, long value, const char* data))      \
    X(ReceiveMessage, (PluginInstance* instance, char* data, uint32_t type))                                           \
    X(ProcessMidi, (PluginInstance* instance, const TPMidiEvent* event))
/* clang-format on */

#define TP_DECLARE_TYPE(name, arguments) typedef long(__cdecl * TP_##name##Proc) arguments;
TP_ENTRY_POINTS(TP_DECLARE_TYPE)
#undef TP_DECLARE_TYPE

#define TP_DECLARE_FIELD(name, arguments) TP_##name##Proc name;
typedef struct TPEntryPoints {
    TP_ENTRY_POINTS(TP_DECLARE_FIELD)
} TPEntryPoints;
#undef TP_DECLARE_FIELD
