#pragma once

// An audio endpoint's number selects its settings and its channel. The effect numbers endpoints by the same rule.

#include <string>
#include <string_view>

#include "support/Win32.h"

// text is a channel name, optionally followed by ";" and either an endpoint number or a Core Audio endpoint id. An id
// is looked up in the general key. A new one is entered there, in the first place that is free or whose device has
// vanished; telling that takes a thread in a COM apartment. Returns the channel name of that endpoint.
std::string RegisterEndpointId(std::string_view text, HKEY generalKey, unsigned* number = nullptr);

// Empty when the value is missing or longer than 260 bytes.
std::string ReadRegistryString(HKEY key, const char* name);
bool WriteRegistryString(HKEY key, const char* name, const std::string& text);
bool DeleteRegistryValue(HKEY key, const char* name);
