#pragma once

// The XML form of presets, which the factory resource and the user's files share.

#include <optional>
#include <span>

#include "framework/core/PresetInfo.h"

class cALGORITHM;

// Nothing when the root is no preset tree or one of its presets is damaged. Each preset gets its position as index,
// and the section.
std::optional<std::vector<CPresetInfo>> ReadPresetTree(const tqXML::CXMLElement& root, EMenuItemType section);
tqXML::CXMLElement WritePresetTree(std::span<const CPresetInfo> presets);

// The presets in a resource of the algorithm's library; each knows that resource. kErrResourceNotFound when it is
// missing, malformed or damaged. A failure leaves the presets as they were.
long ReadPresetResource(const cALGORITHM& algorithm, TCFourCC type, short id, std::vector<CPresetInfo>& presets);

// A failure leaves the record, and the file on disk, as they were. A file too large to be one of ours is refused with
// kErrBadData before it is read.
long ReadPresetsFile(const tqFM::TCStPath& path, EMenuItemType section, CPresetsFileInfo& file);
long WritePresetsFile(const tqFM::TCStPath& path, std::span<const CPresetInfo> presets);
