#pragma once

// One library serves every edition of the product. The host names its edition by a sub-component code, and the
// edition's record decides which features the panel switches on.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "framework/core/FourCC.h"

enum class EProduct : int32_t {
    kNone = -1,
    kAudio = 0,
    kVolume = 1,
    kLightAudio = 2,
    kVoice = 3,
    kWirelessDisplay = 4,
    kMeters = 6,
    kEqualiser = 7,
};

// The bits that the panel reads. Records carry others too, for other programs of the product family.
enum EEditionFlag : uint32_t {
    kEditionMeters = 1u << 3,
    kEditionSystemVolume = 1u << 4,
    kEditionLauncherOnly = 1u << 5,
    // The system volume with its listener and tooltip, which makes the edition the meters product.
    kEditionVolumeListener = 1u << 10,
    kEditionDragRegions = 1u << 20,
    // The master and sound-mode buttons have two controls each, of which one is shown.
    kEditionAlternativeControls = 1u << 23,
    // "MUSIC" in place of "Music Mode".
    kEditionShortModeLabels = 1u << 24,
    // The master button switches on as well as off.
    kEditionStandbyToggle = 1u << 25,
};

enum EComponentKind : int32_t {
    kComponentPlainPanel = 3,
    kComponentFullPanel = 4,
    // A panel with the basic labels, in the user's language.
    kComponentLocalisedPanel = 5,
};

constexpr int32_t kAnyComponentId = -1;

struct SPluginLibrary {
    int32_t componentKind;
    int32_t componentId;
    const char* fileName;
};

// Positions in SLayoutVariant::layouts. The first two are for other programs.
enum ELayoutSlot { kSlotCompact = 2, kSlotBasic, kSlotAdvanced, kNumLayoutSlots };

// The layouts that an edition offers within a range of screen resolutions.
struct SLayoutVariant {
    int32_t lowestDpi;
    int32_t highestDpi;
    // Codes of other records; null where the edition has no such layout.
    std::array<const char*, kNumLayoutSlots> layouts;
};

// In pixels; 0 when the layout gives the size.
struct SWindowSize {
    int32_t width = 0;
    int32_t height = 0;

    bool operator==(const SWindowSize&) const = default;
};

struct SGuiTypeDesc {
    const char* code;
    const char* displayName;
    std::span<const SPluginLibrary> libraries;
    // Empty when the record is itself a layout.
    std::span<const SLayoutVariant> layoutVariants = {};
    EProduct product = EProduct::kAudio;
    int32_t layoutFamily = 0;
    uint32_t flags = 0;
    // Data for hosts: the view itself takes its size from the GUI tree.
    SWindowSize normalDpiSize = {};
    SWindowSize highDpiSize = {};

    bool IsAudioProduct() const { return product == EProduct::kAudio; }
    bool IsVolumeProduct() const { return product == EProduct::kVolume; }
    // Ten bands, presets, and parameters that follow the effect.
    bool IsFullEdition() const { return IsAudioProduct() && HasComponentKind(kComponentFullPanel); }
    // True when any bit of the mask is set.
    bool HasFlag(uint32_t mask) const { return (flags & mask) != 0; }

    int GetLibraryCount() const { return libraries.size(); }
    // Null for an index out of range.
    const SPluginLibrary* GetLibrary(int index) const;
    bool HasComponentKind(int32_t kind) const;
    bool HasComponentId(int32_t id) const;
    // Whether the component's library lies beside the host or in the system folder.
    bool IsLibraryPresent(int32_t kind, int32_t id) const;

    SWindowSize GetWindowSize(int dpi) const;
    // Null when the record has no variant for that resolution.
    const SLayoutVariant* FindLayoutVariant(int dpi) const;
};

// Case matters. Null for a code that is not in the catalogue. Records live as long as the program.
const SGuiTypeDesc* FindGuiType(std::string_view code);

int GetGuiTypeCount();
// Null for an index out of range.
const SGuiTypeDesc* GetGuiType(int index);

inline std::string FourCCToString(TCFourCC code) { return code.ToString(); }
