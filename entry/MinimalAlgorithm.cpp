#include "entry/Instance.h"

std::unique_ptr<cALGORITHM> MakeAlgorithm(const TreskComponentInfo& component, TTResContainerType* resources) {
    return std::make_unique<cALGORITHM>(component, resources);
}
