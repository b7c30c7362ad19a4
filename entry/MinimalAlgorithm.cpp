#include "entry/Instance.h"
#include "framework/gui/StandardGUI.h"

namespace {

// The parameters and a GUI for them, with nothing behind.
class CMinimalAlgorithm : public cALGORITHM {
public:
    using cALGORITHM::cALGORITHM;

    CStandardGUI_X* CreateGUI(TTResContainerType* resources) override { return new CStandardGUI_X(resources); }
};

}  // namespace

std::unique_ptr<cALGORITHM> MakeAlgorithm(const TreskComponentInfo& component, TTResContainerType* resources) {
    return std::make_unique<CMinimalAlgorithm>(component, resources);
}
