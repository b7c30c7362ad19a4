#pragma once

#include "resources/strings/StringIds.h"
#include "support/StringTable.h"
