#include "framework/core/PublicAlg.h"

CPublicAlg::CPublicAlg(cALGORITHM* algorithm) : m_algorithm(algorithm) {}
CPublicAlg::CPublicAlg(const CPublicAlg&) = default;
CPublicAlg& CPublicAlg::operator=(const CPublicAlg&) = default;

cALGORITHM* CPublicAlg::operator->() const { return m_algorithm; }
cALGORITHM& CPublicAlg::operator*() const { return *m_algorithm; }
