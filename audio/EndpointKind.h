#pragma once

// Which endpoints are meant, and where on them an effect sits.
enum EndpointKind : int {
    kRenderBeforeMix = 1,
    kRenderAfterMix = 2,
    kCapture = 3,
};
