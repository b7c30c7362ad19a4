/*
 * Holds a constant table of edition records and finds them by code or by position. A series record
 * names its layouts only by code, in variants that cover ranges of resolution. To get from a
 * series to a layout, a caller takes the variant for the dpi, reads a code from one of its slots
 * and passes that code to FindGuiType again. The records point at the library and variant arrays
 * above the table, and a lookup that finds nothing answers null.
 */
#include "panel/editions/EditionCatalogue.h"

#include <algorithm>
#include <limits>

#include "support/Paths.h"

namespace {

using enum EProduct;

constexpr int kHighDpi = 120;
// Keeps the last range of a series open at the top, so that 144 and anything above it find a
// variant.
constexpr int32_t kAnyHigherDpi = std::numeric_limits<int32_t>::max();

constexpr char kLibraryFile[] = "VeltoAudioQnO.dll";
// Records hold spans of these arrays, not copies, so the arrays need static storage.
constexpr SPluginLibrary kFullPanel[] = {{kComponentFullPanel, kAnyComponentId, kLibraryFile}};
constexpr SPluginLibrary kPlainPanel[] = {{kComponentPlainPanel, kAnyComponentId, kLibraryFile}};
constexpr SPluginLibrary kLocalisedPanel[] = {{kComponentLocalisedPanel, kAnyComponentId, kLibraryFile}};

// The two leading nulls fill the slots before kSlotCompact, and slots left out at the end become
// null too. The ranges meet without gap or overlap: 119 falls in the first, 120 in the second, 144
// in the third.
constexpr SLayoutVariant kValueLayouts[] = {
    {0, 119, {nullptr, nullptr, "ORRD"}},
    {120, 143, {nullptr, nullptr, "ORRK"}},
    {144, kAnyHigherDpi, {nullptr, nullptr, "ORRR"}},
};
constexpr SLayoutVariant kAllInOneLayouts[] = {
    {0, 119, {nullptr, nullptr, "ORRE", "ORRC"}},
    {120, 143, {nullptr, nullptr, "ORRL", "ORRJ"}},
    {144, kAnyHigherDpi, {nullptr, nullptr, "ORRS", "ORRQ"}},
};
constexpr SLayoutVariant kYSeriesLayouts[] = {
    {0, 119, {nullptr, nullptr, "ORRE", "ORRB", "ORRA"}},
    {120, 143, {nullptr, nullptr, "ORRL", "ORRI", "ORRH"}},
    {144, kAnyHigherDpi, {nullptr, nullptr, "ORRS", "ORRP", "ORRO"}},
};

// The numbers are the bits that the panel does not read.
constexpr uint32_t kSeriesFlags = 0x284280 | kEditionMeters | kEditionDragRegions;
constexpr uint32_t kAdvancedFlags = 0x4080 | kEditionMeters | kEditionDragRegions | kEditionStandbyToggle;
constexpr uint32_t kBasicFlags = 0x4080 | kEditionMeters | kEditionDragRegions | kEditionShortModeLabels;
constexpr uint32_t kAllInOneFlags = 0x200001 | kBasicFlags;
constexpr uint32_t kCompactFlags = 0x204081 | kEditionDragRegions | kEditionAlternativeControls;

// Stands for both sizes in the records that use it, so GetWindowSize answers the same for them at
// 96 and at 120 dpi.
constexpr SWindowSize kYSeriesSize = {650, 679};

// Codes must be unique, as FindGuiType stops at the first match. GetGuiType takes a position, so a
// record put in the middle shifts those after it. GNVP has the full panel's library but is no full
// edition, because IsFullEdition also asks for kAudio.
constexpr SGuiTypeDesc kCatalogue[] = {
    // Series, which choose among the layouts by resolution.
    {"ORAA", "Ton Kraft - Value", kFullPanel, kValueLayouts, kAudio, 1, kSeriesFlags},
    {"ORAB", "Ton Kraft - All-In-One", kFullPanel, kAllInOneLayouts, kAudio, 1, kSeriesFlags},
    {"ORAC", "Ton Kraft - Y-Series", kFullPanel, kYSeriesLayouts, kAudio, 0, kSeriesFlags},

    // Layouts.
    {"ORRA", "Advanced - 100% DPI", kFullPanel, {}, kAudio, 0, kAdvancedFlags, kYSeriesSize, kYSeriesSize},
    {"ORRH", "Advanced - 125% DPI", kFullPanel, {}, kAudio, 0, kAdvancedFlags, kYSeriesSize, kYSeriesSize},
    {"ORRO", "Advanced - 150% DPI", kFullPanel, {}, kAudio, 0, kAdvancedFlags, kYSeriesSize, kYSeriesSize},
    {"ORRB", "Basic - 100% DPI", kFullPanel, {}, kAudio, 0, kBasicFlags, kYSeriesSize, kYSeriesSize},
    {"ORRI", "Basic - 125% DPI", kFullPanel, {}, kAudio, 0, kBasicFlags, kYSeriesSize, kYSeriesSize},
    {"ORRP", "Basic - 150% DPI", kFullPanel, {}, kAudio, 0, kBasicFlags, kYSeriesSize, kYSeriesSize},
    {"ORRC", "All-in-One - Basic - 100% DPI", kFullPanel, {}, kAudio, 1, kAllInOneFlags},
    {"ORRJ", "All-in-One - Basic - 125% DPI", kFullPanel, {}, kAudio, 1, kAllInOneFlags},
    {"ORRQ", "All-in-One - Basic - 150% DPI", kFullPanel, {}, kAudio, 1, kAllInOneFlags},
    {"ORRD", "Ton Kraft - 100% DPI", kFullPanel, {}, kAudio, 2, kCompactFlags},
    {"ORRK", "Ton Kraft - 125% DPI", kFullPanel, {}, kAudio, 2, kCompactFlags},
    {"ORRR", "Ton Kraft - 150% DPI", kFullPanel, {}, kAudio, 2, kCompactFlags},
    {"ORRE", "Ton Kraft - 100% DPI - Open button", kFullPanel, {}, kAudio, 2, kCompactFlags},
    {"ORRL", "Ton Kraft - 125% DPI - Open button", kFullPanel, {}, kAudio, 2, kCompactFlags},
    {"ORRS", "Ton Kraft - 150% DPI - Open button", kFullPanel, {}, kAudio, 2, kCompactFlags},

    // The smaller editions. All have five bands, and none has a layout in this library.
    {"GNEQ", "Five-Band Equaliser", kPlainPanel, {}, kEqualiser},
    {"GNLB", "Localised Panel", kLocalisedPanel, {}, kAudio},
    {"GNSV", "System Volume", kPlainPanel, {}, kAudio, 0, kEditionSystemVolume},
    {"GNMT", "Meters and System Volume", kPlainPanel, {}, kAudio, 0, kEditionMeters | kEditionVolumeListener},
    {"GNVP", "Volume Product", kFullPanel, {}, kVolume},
    {"GNLA", "Launcher", kPlainPanel, {}, kAudio, 0, kEditionLauncherOnly},
    {"GNLV", "Launcher - Volume Product", kPlainPanel, {}, kVolume, 0, kEditionLauncherOnly},
    {"GNLL", "Launcher - Light Product", kPlainPanel, {}, kLightAudio, 0, kEditionLauncherOnly},
};

template <typename T>
const T* At(std::span<const T> items, int index) {
    // std::ssize is signed, so the index is compared without a conversion to unsigned.
    return index >= 0 && index < std::ssize(items) ? &items[index] : nullptr;
}

template <typename T, typename Predicate>
const T* FindFirst(std::span<const T> items, Predicate matches) {
    // The result points into the array behind the span, so it stays valid when this copy of the
    // span is gone.
    const auto found = std::ranges::find_if(items, matches);
    return found == items.end() ? nullptr : &*found;
}

}  // namespace

const SPluginLibrary* SGuiTypeDesc::GetLibrary(int index) const { return At(libraries, index); }

bool SGuiTypeDesc::HasComponentKind(int32_t kind) const {
    return std::ranges::count(libraries, kind, &SPluginLibrary::componentKind) > 0;
}

// Compares literally: an entry with kAnyComponentId matches only a query for -1 here, whereas
// IsLibraryPresent lets it stand for any id.
bool SGuiTypeDesc::HasComponentId(int32_t id) const {
    return std::ranges::count(libraries, id, &SPluginLibrary::componentId) > 0;
}

bool SGuiTypeDesc::IsLibraryPresent(int32_t kind, int32_t id) const {
    const SPluginLibrary* library = FindFirst(libraries, [=](const SPluginLibrary& entry) {
        return entry.componentKind == kind && (entry.componentId == id || entry.componentId == kAnyComponentId);
    });
    char path[MAX_PATH] = "";
    // A null library ends the test before fileName is read. The path serves the search alone and
    // is not handed on.
    return library && FindCompanionFile(path, library->fileName);
}

SWindowSize SGuiTypeDesc::GetWindowSize(int dpi) const { return dpi >= kHighDpi ? highDpiSize : normalDpiSize; }

const SLayoutVariant* SGuiTypeDesc::FindLayoutVariant(int dpi) const {
    // Both bounds belong to the range. A record without variants gives null at any dpi.
    return FindFirst(layoutVariants, [=](const SLayoutVariant& variant) {
        return dpi >= variant.lowestDpi && dpi <= variant.highestDpi;
    });
}

const SGuiTypeDesc* FindGuiType(std::string_view code) {
    return FindFirst<SGuiTypeDesc>(kCatalogue, [=](const SGuiTypeDesc& record) { return record.code == code; });
}

int GetGuiTypeCount() { return std::size(kCatalogue); }

const SGuiTypeDesc* GetGuiType(int index) { return At<SGuiTypeDesc>(kCatalogue, index); }
