#pragma once

#include "framework/core/Export.h"

class cALGORITHM;

// The form in which the presets code takes an algorithm. It does not own it.
class TRESK_API CPublicAlg {
public:
    explicit CPublicAlg(cALGORITHM* algorithm);
    CPublicAlg(const CPublicAlg&);
    CPublicAlg& operator=(const CPublicAlg&);

    cALGORITHM* operator->() const;
    cALGORITHM& operator*() const;

private:
    cALGORITHM* m_algorithm;
};
