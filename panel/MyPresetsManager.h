#pragma once

#include "framework/core/PresetsManager.h"

// The panel starts from what the effect holds, so it offers no default preset to save.
class CMyPresetsManager : public CPresetsManager {
public:
    using CPresetsManager::CPresetsManager;

    long SaveMenu_PrepareMenu(CMenuDescription& menu) override;
};
