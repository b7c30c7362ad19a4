#include "framework/core/ThreadMutex.h"

namespace tqThread {

noncopyableobject::noncopyableobject() = default;

ThreadMutexInited::ThreadMutexInited() : m_mutex(CreateMutexW(nullptr, FALSE, nullptr)) {}
ThreadMutexInited::~ThreadMutexInited() = default;

bool ThreadMutexInited::is_init() const { return m_mutex != nullptr; }
void ThreadMutexInited::obtain() { WaitForSingleObject(m_mutex.get(), INFINITE); }
void ThreadMutexInited::release() { ReleaseMutex(m_mutex.get()); }

bool ThreadMutexInited::tryobtain() {
    const DWORD result = WaitForSingleObject(m_mutex.get(), 0);
    return result == WAIT_OBJECT_0 || result == WAIT_ABANDONED;
}

}  // namespace tqThread
