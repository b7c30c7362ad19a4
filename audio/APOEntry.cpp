#include "audio/APOEntry.h"
