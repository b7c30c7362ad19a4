#pragma once

#include <memory>
#include <string_view>

#include "framework/gui/Control.h"

// A control of the framework's class that the GUI tree calls by this name; null for any other name.
std::unique_ptr<cControl_X> CreateFrameworkControl(std::string_view className, CStandardGUI_X* owner);
