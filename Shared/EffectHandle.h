#pragma once

#include "Shared/TreskVeltoAudioGeneric.h"
#include "support/Handles.h"

// Owns what TreskFX_Initialize returned.
using UniqueEffect = Unique<TRESKFX, TreskFX_Uninitialize>;
