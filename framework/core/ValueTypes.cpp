// The instances of the value templates that the library exports, with the members that carry the export mark.

#include "framework/core/Export.h"
#include "framework/core/FixedString.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ranged.h"

template class TRESK_API TCFixedString<63>;
template class TRESK_API TCFixedString<127>;
template struct TRESK_API TCFixedStringPair<63, 127>;
template class TRESK_API TRanged<long>;
template struct TRESK_API TCPoint<short>;
template struct TRESK_API TCPoint<double>;
template struct TRESK_API TURect<short>;
template struct TRESK_API TURect<double>;

// Hosts and graph data rely on these sizes.
static_assert(sizeof(TCPoint<short>) == 4 && sizeof(TURect<short>) == 8);
