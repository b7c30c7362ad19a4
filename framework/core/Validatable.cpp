#include "framework/core/Validatable.h"

TUValidatable::TUValidatable(long error) : m_error(error) {}
TUValidatable::TUValidatable(const TUValidatable&) = default;
TUValidatable& TUValidatable::operator=(const TUValidatable&) = default;
TUValidatable::~TUValidatable() = default;

bool TUValidatable::IsValid() const { return IsValidSelf() && m_error == kNoError; }

bool TUValidatable::IsValid(long& error) const {
    error = m_error;
    return IsValid();
}

long TUValidatable::GetError() const { return m_error; }
void TUValidatable::SetError(long error) const { m_error = error; }
const char* TUValidatable::ErrorName() const { return TTErrName(m_error); }
bool TUValidatable::IsValidSelf() const { return true; }
