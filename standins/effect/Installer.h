#pragma once

// What the effect's installer and its first start do to the settings store.

#include <optional>
#include <string>

struct PreparedEndpoint {
    std::string channelName;
    // The active pair.
    int output = 0;
    int sound = 0;
    // Whether an effect is on the channel already. It has been told of any change.
    bool served = false;
};

// Registers the built-in presets if there are no defaults, and gives the endpoint the preset keys that it lacks and an
// active pair: internal speakers with Music at first, and later whatever it had. The user's settings stay. An output
// mode, if given, becomes the active one. The empty endpoint id is that of a host that names none.
// Throws std::runtime_error with a message for the user.
PreparedEndpoint PrepareEndpoint(const std::string& endpointId = {}, std::optional<int> output = std::nullopt);
