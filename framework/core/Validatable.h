#pragma once

#include "framework/core/Errors.h"

// Base of objects that remember an error instead of throwing it.
class TRESK_API TUValidatable {
public:
    explicit TUValidatable(long error = kNoError);
    TUValidatable(const TUValidatable&);
    TUValidatable& operator=(const TUValidatable&);
    virtual ~TUValidatable();

    bool IsValid() const;
    bool IsValid(long& error) const;
    long GetError() const;
    void SetError(long error) const;
    const char* ErrorName() const;

protected:
    virtual bool IsValidSelf() const;

private:
    mutable long m_error;
};
