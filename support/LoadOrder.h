#pragma once

// The global objects that are built when the library loads, in this order, and destroyed in the reverse one.
// Define each with [[gnu::init_priority(...)]]. Loading does nothing else, and no other global has a constructor.
enum LoadOrder {
    kLoadHitTestMap = 1001,
    kLoadCodecPanelMessage,
    kLoadTraceTag,
    kLoadParamMaps,
};
