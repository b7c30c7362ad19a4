#pragma once

// What products, makers and groups of editions are called. A lookup answers an empty text when there is no name.

#include <span>

#include "panel/editions/EditionCatalogue.h"
#include "support/Win32.h"

enum EEditionGroupType { kGroupProductLine = 2, kGroupLayout = 3, kGroupResolution = 4 };

const char* GetProductName(EProduct product);
const char* GetMakerName(int makerId);
const char* GetCodecMakerName(int codecId);
const char* GetEditionGroupName(int groupType, int index);
// The product's library, without a folder or an extension.
const char* GetLibraryBaseName(const SGuiTypeDesc& edition);

// Both answer false, and leave an empty text, when they have no name to copy.
bool CopyProductName(const SGuiTypeDesc& edition, std::span<char, MAX_PATH> name);
// "Maker - Codec maker", or the one of the two that has a name.
bool CopyMakerAndCodecName(int makerId, int codecId, std::span<char, MAX_PATH> name);

// For multibyte texts, neither of them null.
bool IsSameName(const char* first, const char* second);
bool IsSameNameIgnoringCase(const char* first, const char* second);
