// Hosts are built against their own header, so its records and numbers must not move, nor part from the framework's.

#include "entry/Instance.h"
#include "framework/core/EventData.h"
#include "framework/core/Window.h"

// These offsets hold only with 4-byte pointers. The component takes 4 + 28 * 4 = 116 bytes, so
// module lies at 4 + 116 = 120. A 64-bit build would put component at 8 and stop here.
static_assert(offsetof(PluginInstance, component) == 4);
static_assert(offsetof(PluginInstance, module) == 120);
static_assert(offsetof(PluginInstance, algorithm) == 124);
static_assert(offsetof(PluginInstance, gui) == 128);
static_assert(offsetof(PluginInstance, pluginData) == 132);
static_assert(offsetof(PluginInstance, viewRect) == 140);
static_assert(offsetof(PluginInstance, window) == 148);
// No later field pins the width of this last one, so its size is checked as well.
static_assert(offsetof(PluginInstance, hasIdled) == 152 && sizeof(PluginInstance::hasIdled) == 2);

// The point takes 4 bytes and the eight buttons 8, which puts modifiers at 12; five 4-byte fields
// from there end at 32.
static_assert(sizeof(TPEvent) == 32 && offsetof(TPEvent, buttons) == 4 && offsetof(TPEvent, modifiers) == 12 &&
              offsetof(TPEvent, clickCount) == 16 && offsetof(TPEvent, wheelDelta) == 20 &&
              offsetof(TPEvent, virtualKey) == 24 && offsetof(TPEvent, character) == 28);
static_assert(sizeof(TPMidiEvent) == 16 && offsetof(TPMidiEvent, data) == 12);

// Compares the size of the records and the place and width of one field, but not its type: an
// int32_t matches a 4-byte enumeration. The casts between host and framework records rely on this.
#define SAME_FIELD(Host, hostField, Own, ownField)                                                       \
    static_assert(sizeof(Host) == sizeof(Own) && offsetof(Host, hostField) == offsetof(Own, ownField) && \
                  sizeof(Host::hostField) == sizeof(Own::ownField))

SAME_FIELD(TPComponentInfo, subComponent, TreskComponentInfo, subType);
SAME_FIELD(TPWindow, handle, TCWindow, handle);
// TP_MetersGetInfo copies this record bit by bit, so two swapped fields of equal width would
// otherwise go unnoticed.
SAME_FIELD(TPMeterInfo, type, TreskMeterInfo, type);
SAME_FIELD(TPMeterInfo, orientation, TreskMeterInfo, orientation);
SAME_FIELD(TPMeterInfo, hasClipIndicator, TreskMeterInfo, hasClipIndicator);
SAME_FIELD(TPMeterInfo, parameter, TreskMeterInfo, param);
SAME_FIELD(TPMeterInfo, clipLevel, TreskMeterInfo, clipLevel);
SAME_FIELD(TPMeterInfo, peak, TreskMeterInfo, peak);
// All eight fields are compared, because TP_UpdatePar gives the host the framework's chain without
// converting it.
SAME_FIELD(TPBuffer, next, BUFFER_HEADER, next);
SAME_FIELD(TPBuffer, kind, BUFFER_HEADER, kind);
SAME_FIELD(TPBuffer, numWords, BUFFER_HEADER, numWords);
SAME_FIELD(TPBuffer, address, BUFFER_HEADER, address);
SAME_FIELD(TPBuffer, memorySpace, BUFFER_HEADER, memorySpace);
SAME_FIELD(TPBuffer, processor, BUFFER_HEADER, processor);
SAME_FIELD(TPBuffer, flags, BUFFER_HEADER, flags);
SAME_FIELD(TPBuffer, words, BUFFER_HEADER, words);

// Both sides become long, so members of unrelated enumerations can be compared.
#define SAME_NUMBER(host, own) static_assert(static_cast<long>(host) == static_cast<long>(own))

// The entry points return the framework's codes untranslated, so each number has to mean the same
// to the host.
SAME_NUMBER(TP_FAILED, kErrFailed);
SAME_NUMBER(TP_NO_PROCESS_CODE, kErrNoProcessCode);
SAME_NUMBER(TP_INVALID_ARGUMENT, kErrInvalidArgument);
SAME_NUMBER(TP_OUT_OF_RANGE, kErrOutOfRange);
SAME_NUMBER(TP_NOT_SUPPORTED, kErrNotSupported);
SAME_NUMBER(TP_NO_RESOURCES, kErrNoResContainer);
SAME_NUMBER(TP_BAD_DATA, kErrBadData);
SAME_NUMBER(TP_GUI_NOT_READY, kErrGraphicsNotInitialized);
SAME_NUMBER(TP_OUT_OF_MEMORY, kErrOutOfMemory);
SAME_NUMBER(TP_NOT_CREATED, kErrInstanceNotCreated);

// Button numbers are indexes into TPEvent::buttons, while modifiers are bits that add up: Shift
// with Alt is 1 + 4 = 5.
SAME_NUMBER(TP_BUTTON_LEFT, kMouseButtonLeft);
SAME_NUMBER(TP_BUTTON_MIDDLE, kMouseButtonMiddle);
SAME_NUMBER(TP_BUTTON_RIGHT, kMouseButtonRight);
SAME_NUMBER(TP_NUM_BUTTONS, kNumMouseButtons);
SAME_NUMBER(TP_MODIFIER_SHIFT, kModifierShift);
SAME_NUMBER(TP_MODIFIER_PRIMARY, kModifierPrimary);
SAME_NUMBER(TP_MODIFIER_ALT, kModifierAlt);

// TP_InitAlgToHardware hands the host's callback straight to the algorithm, with no step between
// them that could translate opcodes.
SAME_NUMBER(TP_PARAMETER_TOUCHED, kExecTouchParam);
SAME_NUMBER(TP_PARAMETER_VALUE, kExecParamValue);
SAME_NUMBER(TP_PARAMETER_RELEASED, kExecReleaseParam);
// Meter types and orientations travel as plain integers inside TPMeterInfo, where a differing
// number would still compile.
SAME_NUMBER(TP_METER_OUTPUT, kMeterOutput);
SAME_NUMBER(TP_METER_INPUT, kMeterInput);
SAME_NUMBER(TP_METER_ATTENUATION, kMeterAttenuation);
SAME_NUMBER(TP_METER_FROM_BOTTOM_LEFT, kMeterBottomLeft);
SAME_NUMBER(TP_METER_FROM_TOP_RIGHT, kMeterTopRight);
