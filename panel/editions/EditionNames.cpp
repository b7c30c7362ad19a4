/*
 * Turns numbers and edition records into display names and library names through constant tables.
 * The getters share one linear search, which answers an empty text instead of null, so their
 * results can be copied or joined without a check. The two copy functions build on those getters
 * and report by their result whether any text came out. Returned pointers lead to string literals,
 * which the caller must not free.
 */
#include "panel/editions/EditionNames.h"

#include <mbstring.h>

#include "support/Text.h"

namespace {

using enum EProduct;

template <typename Id>
struct SName {
    Id id;
    const char* text;
};

// Has no entry for kEqualiser, so CopyProductName answers false for GNEQ, although the next table
// does give that product a library name.
constexpr SName<EProduct> kProductNames[] = {
    {kAudio, "VeltoAudio"}, {kVolume, "VeltoVolume SD"},         {kLightAudio, "VeltoAudio LE"},
    {kVoice, "VeltoVoice"}, {kWirelessDisplay, "VeltoWireless"}, {kMeters, "Tresk Meters"},
};

constexpr SName<EProduct> kLibraryBaseNames[] = {
    {kAudio, "VeltoAudio"},  {kVolume, "VeltoVolumeSD"},          {kLightAudio, "VeltoAudioLE"},
    {kVoice, "VeltoVoice"},  {kWirelessDisplay, "VeltoWireless"}, {kMeters, "TreskMeters"},
    {kEqualiser, "VeltoEQ"},
};

// Two editions of the volume product are delivered under another maker's library name.
constexpr std::string_view kPartnerVolumeEditions[] = {"GNVP", "GNLV"};
constexpr char kPartnerVolumeBaseName[] = "VeltoVolumeOEM";

constexpr SName<int> kMakerNames[] = {
    {0, "Tresk Audio"},   {1, "Drel"},         {2, "Kaltora"},    {3, "Notebook Maker"},
    {4, "Desktop Maker"}, {5, "Tablet Maker"}, {6, "Chip Maker"},
};

constexpr SName<int> kCodecMakerNames[] = {
    {0, "Harvenet"}, {1, "Solvane"}, {2, "Qtrel"}, {3, "Ombrel Logic"}, {4, "Generic Codec"}, {5, "Tuning Tool"},
};

constexpr SName<int> kProductLineNames[] = {
    {0, "Value"},  {1, "All-In-One"}, {2, "Y-Series"}, {3, "Business"},
    {4, "Gaming"}, {5, "Desktop"},    {6, "Tablet"},   {7, "Embedded"},
};
constexpr SName<int> kLayoutNames[] = {{0, "Compact"}, {1, "Basic"}, {2, "Advanced"}};
constexpr SName<int> kResolutionNames[] = {{0, "100% DPI"}, {1, "125% DPI"}, {2, "150% DPI"}};

template <typename Id, size_t N>
const char* FindName(const SName<Id> (&table)[N], Id id) {
    for (const SName<Id>& name : table) {
        // An entry with an empty text counts as no name and the search goes on. The text is
        // dereferenced, so no table may hold a null.
        if (name.id == id && *name.text) return name.text;
    }
    return "";
}

const unsigned char* AsMultibyte(const char* text) { return reinterpret_cast<const unsigned char*>(text); }

}  // namespace

const char* GetProductName(EProduct product) { return FindName(kProductNames, product); }
const char* GetMakerName(int makerId) { return FindName(kMakerNames, makerId); }
const char* GetCodecMakerName(int codecId) { return FindName(kCodecMakerNames, codecId); }

// The index counts within its group: 1 is "All-In-One" as a product line, "Basic" as a layout and
// "125% DPI" as a resolution.
const char* GetEditionGroupName(int groupType, int index) {
    switch (groupType) {
        case kGroupProductLine: return FindName(kProductLineNames, index);
        case kGroupLayout: return FindName(kLayoutNames, index);
        case kGroupResolution: return FindName(kResolutionNames, index);
        default: return "";
    }
}

const char* GetLibraryBaseName(const SGuiTypeDesc& edition) {
    // The codes are compared as whole texts, and only for volume products.
    const bool partner = edition.IsVolumeProduct() && std::ranges::count(kPartnerVolumeEditions, edition.code) > 0;
    return partner ? kPartnerVolumeBaseName : FindName(kLibraryBaseNames, edition.product);
}

bool CopyProductName(const SGuiTypeDesc& edition, std::span<char, MAX_PATH> name) {
    // The listener flag outranks the product field. GNMT is recorded as kAudio but takes the name
    // of kMeters here, while GetLibraryBaseName still goes by kAudio.
    CopyText(name, GetProductName(edition.HasFlag(kEditionVolumeListener) ? kMeters : edition.product));
    return name[0] != '\0';
}

bool CopyMakerAndCodecName(int makerId, int codecId, std::span<char, MAX_PATH> name) {
    const std::string maker = GetMakerName(makerId), codecMaker = GetCodecMakerName(codecId);
    // The separator appears only between two names. Maker 1 with codec 9 gives the maker alone,
    // and two unknown ids give an empty text and false.
    CopyText(name, maker + (maker.empty() || codecMaker.empty() ? "" : " - ") + codecMaker);
    return name[0] != '\0';
}

bool IsSameName(const char* first, const char* second) { return _mbscmp(AsMultibyte(first), AsMultibyte(second)) == 0; }

// Folds case by multibyte character, so a trail byte that looks like a letter is not taken for
// one.
bool IsSameNameIgnoringCase(const char* first, const char* second) {
    return _mbsicmp(AsMultibyte(first), AsMultibyte(second)) == 0;
}
