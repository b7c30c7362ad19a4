#pragma once

// The records and codes that the algorithm exchanges with its host, which may be written in C.

#include <cstddef>
#include <cstdint>

#include "framework/core/Export.h"
#include "framework/core/FourCC.h"

struct TreskComponentInfo {
    // The sub-component, that is the screen layout, that the host asks for.
    TCFourCC subType;
    uint8_t hostData[112] = {};
};
static_assert(sizeof(TreskComponentInfo) == 116);

// For the automation opcodes, first points at the parameter's number (uint32_t), second at its present state (double),
// and third is null. Called on the thread that changed the parameter; the result is not used.
using TTExecCallBack = long(__cdecl*)(long refCon, long opcode, void* first, void* second, void* third);

enum EExecOpcode : long { kExecTouchParam = 1, kExecParamValue = 2, kExecReleaseParam = 3 };

enum EMeterType : int32_t { kMeterOutput, kMeterInput, kMeterAttenuation };
// The corner from which the bar grows.
enum EMeterOrientation : int32_t { kMeterBottomLeft, kMeterTopRight };

// Levels are linear, with 1 for full scale.
struct TreskMeterInfo {
    EMeterType type = kMeterOutput;
    EMeterOrientation orientation = kMeterBottomLeft;
    int32_t hasClipIndicator = 0;
    // The parameter that shows the meter.
    uint32_t param = 0;
    double clipLevel = 0;
    double peak = 0;
};
static_assert(sizeof(TreskMeterInfo) == 32 && offsetof(TreskMeterInfo, clipLevel) == 16);

enum EBufferKind : long { kBufferStates = 0, kBufferCoefs = 100 };

// A block of words for the processor, and the link to the next one. A word is a 32-bit float.
struct BUFFER_HEADER {
    BUFFER_HEADER* next = nullptr;
    long kind = kBufferStates;
    long numWords = 0;
    // Where the words go: the word address, the four-character memory space and the processor's number.
    long address = 0;
    long memorySpace = 0;
    long processor = 0;
    // Passed on to the host as the algorithm gave them.
    long flags = 0;
    float* words = nullptr;
};
static_assert(sizeof(BUFFER_HEADER) == 32);

// Where the host has placed the instance in the processor's memory.
struct LocateInfo {
    long baseAddress = 0;
};

enum EProcessorFamily : int32_t { kProcessorUnknown, kProcessor56k, kProcessorPPC, kProcessorX86 };
using ProcessorType = EProcessorFamily;

enum EOSType : int32_t { kOSMac, kOSWin, kOSLinux };

enum EPortDirection : long { kPortInput, kPortOutput };

struct SProcessorSpec {
    EProcessorFamily family = kProcessorUnknown;
    EOSType os = kOSWin;

    SProcessorSpec() = default;
    SProcessorSpec(EProcessorFamily processorFamily, EOSType system) : family(processorFamily), os(system) {}
    SProcessorSpec(const SProcessorSpec&) = default;
    TRESK_API SProcessorSpec& operator=(const SProcessorSpec& other) {
        family = other.family;
        os = other.os;
        return *this;
    }
};

struct TreskTimeCode {
    int32_t hours = 0;
    int32_t minutes = 0;
    int32_t seconds = 0;
    int32_t frames = 0;
};
