#pragma once

// The status codes of the framework's operations and of the entry points. Hosts see the numbers.

#include "framework/core/Export.h"

constexpr long kNoError = 0;
constexpr long kErrFailed = -1;
constexpr long kErrNoProcessCode = -10;
constexpr long kErrInvalidArgument = -50;
constexpr long kErrOutOfRange = -51;
constexpr long kErrNotSupported = -52;
constexpr long kErrCancelled = -128;
constexpr long kErrFileRead = -1000;
constexpr long kErrFileWrite = -1001;
constexpr long kErrNoDefaultPath = -1002;
constexpr long kErrNoResContainer = -2000;
constexpr long kErrResourceNotFound = -2001;
constexpr long kErrBadXML = -2500;
// Data that is truncated, damaged or another plug-in's.
constexpr long kErrBadData = -2501;
constexpr long kErrNotFound = -2502;
constexpr long kErrGraphicsNotInitialized = -3500;
constexpr long kErrOutOfMemory = -5023;
constexpr long kErrInstanceNotCreated = -10001;

// A short English text for any code; never null.
TRESK_API const char* TTErrName(long code);
