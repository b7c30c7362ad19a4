#pragma once

#include <memory>
#include <vector>

#include "audio/VolumeDeviceTopology.h"

using TopologyControls = std::vector<std::unique_ptr<CVolumeDeviceTopology>>;

// Replaces the list by one control for the adapter's output that the device is plugged into and one for each branch
// above it that has a volume, mute or automatic gain. After a failure the list keeps what was found until then.
bool CollectTopologyControls(IMMDevice* device, TopologyControls& controls);
