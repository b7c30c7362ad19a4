#pragma once

#include "framework/core/Export.h"
#include "support/Handles.h"

namespace tqThread {

class TRESK_API noncopyableobject {
public:
    noncopyableobject(const noncopyableobject&) = delete;
    noncopyableobject& operator=(const noncopyableobject&) = delete;

protected:
    noncopyableobject();
};

// Recursive. A host takes and releases it in separate calls, so a release by a thread that does not hold it is
// harmless.
class TRESK_API ThreadMutexInited : noncopyableobject {
public:
    ThreadMutexInited();
    ~ThreadMutexInited();

    bool is_init() const;
    void obtain();
    bool tryobtain();
    void release();

private:
    UniqueHandle m_mutex;
};

}  // namespace tqThread
