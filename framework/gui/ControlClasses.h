#pragma once

#include <memory>

#include "framework/gui/Control.h"

// A control of the framework's class that a Class element of the GUI tree describes; null for any other class.
std::unique_ptr<cControl_X> CreateFrameworkControl(const tqXML::CXMLElement& description, CStandardGUI_X* owner);
