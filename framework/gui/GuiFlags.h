#pragma once

#include <vector>

#include "framework/core/Export.h"

namespace tq {

enum EGuiFlag { kGuiNoSelectRect, kGuiSceneGraph, kNumGuiFlags };

// The flags of the GUI tree's Flag_List, all clear at first.
class TRESK_API GuiFlags_type {
public:
    // By EGuiFlag.
    std::vector<bool>& GetVec();
    bool Has(EGuiFlag flag) const;

private:
    std::vector<bool> m_flags = std::vector<bool>(kNumGuiFlags);
};

}  // namespace tq
