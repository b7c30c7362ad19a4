#include "audio/TopologyWalk.h"

#include <algorithm>

namespace {

// The local ids of the parts that lead from the adapter's output to the one being visited.
using Path = std::vector<UINT>;

CVolumeDeviceTopology* StartControl(TopologyControls& controls) {
    return controls.emplace_back(std::make_unique<CVolumeDeviceTopology>()).get();
}

template <typename Interface>
ComPtr<Interface> Activate(IPart& part) {
    ComPtr<Interface> control;
    part.Activate(CLSCTX_ALL, IID_PPV_ARGS(control.GetAddressOf()));
    return control;
}

// Gives the subunit's volume and mute to the current control, starting one when there is none.
bool AttachSubunit(IPart& part, CVolumeDeviceTopology*& current, TopologyControls& controls) {
    UINT count = 0;
    if (FAILED(part.GetControlInterfaceCount(&count))) return false;
    for (UINT index = 0; index < count; ++index) {
        ComPtr<IControlInterface> description;
        IID iid{};
        if (FAILED(part.GetControlInterface(index, &description)) || FAILED(description->GetIID(&iid))) continue;

        const bool isMute = iid == __uuidof(IAudioMute), isVolume = iid == __uuidof(IAudioVolumeLevel);
        if (!current && (isMute || isVolume || iid == __uuidof(IAudioAutoGainControl)))
            current = StartControl(controls);
        if (isMute) current->AttachMute(&part, Activate<IAudioMute>(part).Get());
        if (isVolume) current->AttachVolumeLevel(&part, Activate<IAudioVolumeLevel>(part).Get());
    }
    return true;
}

// Goes against the signal flow, so a control ends up with the parts nearest to the software end of its path.
bool WalkTopologyPart(const ComPtr<IPart>& part, CVolumeDeviceTopology* current, TopologyControls& controls,
                      Path path) {
    PartType type = Subunit;
    GUID subtype{};
    UINT id = 0;
    if (!part || FAILED(part->GetPartType(&type)) || FAILED(part->GetSubType(&subtype)) ||
        FAILED(part->GetLocalId(&id))) {
        return false;
    }
    if (std::ranges::find(path, id) != path.end()) return true;  // A cycle. Two branches may share a part, though.
    path.push_back(id);

    if (type == Connector) {
        ComPtr<IConnector> connector;
        ConnectorType connectorType = Unknown_Connector;
        if (FAILED(part.As(&connector)) || FAILED(connector->GetType(&connectorType))) return false;
        if (connectorType == Software_IO || connectorType == Software_Fixed) return true;
    } else if (!AttachSubunit(*part.Get(), current, controls)) {
        return false;
    }

    ComPtr<IPartsList> incoming;
    if (FAILED(part->EnumPartsIncoming(&incoming))) return true;
    UINT count = 0;
    if (FAILED(incoming->GetCount(&count))) return false;
    if (count != 1 || subtype == kSumNodeType) current = nullptr;
    for (UINT index = 0; index < count; ++index) {
        ComPtr<IPart> source;
        if (FAILED(incoming->GetPart(index, &source))) continue;
        if (!WalkTopologyPart(source, current, controls, path)) return false;
    }
    return true;
}

}  // namespace

bool CollectTopologyControls(IMMDevice* device, TopologyControls& controls) {
    if (!device) return false;
    controls.clear();

    ComPtr<IDeviceTopology> topology;
    ComPtr<IConnector> plug, jack;
    ComPtr<IPart> jackPart;
    if (FAILED(device->Activate(__uuidof(IDeviceTopology), CLSCTX_ALL, nullptr, &topology)) ||
        FAILED(topology->GetConnector(0, &plug)) || FAILED(plug->GetConnectedTo(&jack)) || FAILED(jack.As(&jackPart))) {
        return false;
    }
    return WalkTopologyPart(jackPart, StartControl(controls), controls, {});
}
