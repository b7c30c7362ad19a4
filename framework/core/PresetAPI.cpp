/*
 * Reads one preset of a resource anew: the caller's preset serves as the request, the whole
 * resource is parsed into a local list, the chosen entry is stripped of its unmarked parts there,
 * and only then does it replace the caller's.
 */
#include "framework/core/PresetAPI.h"

#include "framework/core/Algorithm.h"
#include "framework/core/PresetDocument.h"
#include "framework/core/PublicAlg.h"
#include "framework/core/Shield.h"

CPresetAPI& CPresetAPI::operator=(const CPresetAPI&) = default;

long CPresetAPI::ReadPresetInfo(const CPublicAlg& alg, CPresetInfo& preset, TCFourCC resourceType) {
    return Shielded([&] {
        if (resourceType == TCFourCC()) resourceType = preset.GetResourceType();
        std::vector<CPresetInfo> presets;
        if (const long error = ReadPresetResource(*alg, resourceType, preset.GetResID(), presets)) return error;
        if (preset.GetPresetIndex() >= presets.size()) return kErrOutOfRange;

        CPresetInfo& read = presets[preset.GetPresetIndex()];
        // A freshly parsed preset has every load flag set, so the caller's choice is carried over
        // before the tests below, and it outlives the final assignment.
        for (const EPresetInfoFlags part : kPresetLoadFlags) read.SetFlag(part, preset.GetFlag(part));
        for (const auto& data : read.GetPresetDataVec()) {
            if (!read.GetFlag(kPresetLoadParameters)) {
                data->values.clear();
                data->keepMarks.clear();
            }
            if (!read.GetFlag(kPresetLoadPluginSpecific)) {
                data->ClearPluginSpecific();
                data->pluginSpecificElement = tqXML::CXMLElement(sPresetData::kElementName);
            }
        }
        preset = read;
        return kNoError;
    });
}
