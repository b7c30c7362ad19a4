#include "framework/gui/TextureStore.h"

#include <algorithm>
#include <utility>

#include "support/Trace.h"

namespace {

// The decoder keeps its data on the heap, so a small stack serves; the default is the host program's, often megabytes.
constexpr SIZE_T kWorkerStack = 64 * 1024;

}  // namespace

// Holds the store's lock for its lifetime, unless it lets go for a while.
class TextureStore::Locked {
public:
    explicit Locked(TextureStore& store) : m_store(store) { Lock(); }
    ~Locked() {
        if (m_held) Unlock();
    }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

    void Lock() {
        AcquireSRWLockExclusive(&m_store.m_lock);
        m_held = true;
    }
    void Unlock() {
        m_held = false;
        ReleaseSRWLockExclusive(&m_store.m_lock);
    }
    void WaitUntil(const auto& condition) {
        while (!condition()) SleepConditionVariableSRW(&m_store.m_changed, &m_store.m_lock, INFINITE, 0);
    }

private:
    TextureStore& m_store;
    bool m_held = false;
};

TextureStore::TextureStore(FileSource files) : m_files(std::move(files)) {}

TextureStore::~TextureStore() {
    {
        const Locked locked(*this);
        m_stopping = true;
    }
    WakeAllConditionVariable(&m_changed);
    if (m_worker) WaitForSingleObject(m_worker.get(), INFINITE);
}

void TextureStore::SetDecodingAhead(bool open) {
    {
        const Locked locked(*this);
        m_open = open;
        if (!open) {
            m_queue.clear();
            std::erase_if(m_entries,
                          [](const auto& item) { return !item.second.asked && item.second.state != State::kOnWorker; });
        }
    }
    WakeAllConditionVariable(&m_changed);
}

void TextureStore::DecodeAhead(short resID) {
    {
        const Locked locked(*this);
        if (!m_open) return;
        const auto [entry, isNew] = m_entries.try_emplace(resID);
        if (!isNew) return;
        entry->second.file = m_files(resID);
        m_queue.push_back(resID);
        if (!m_workerTakesWork) StartWorker();
    }
    WakeAllConditionVariable(&m_changed);
}

// Under the lock. A worker that takes no more work has let go of the lock for good, so it can be waited for here.
void TextureStore::StartWorker() {
    if (m_worker) WaitForSingleObject(m_worker.get(), INFINITE);
    m_worker.reset(CreateThread(nullptr, kWorkerStack, WorkerProc, this, STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr));
    m_workerTakesWork = m_worker != nullptr;
}

const Texture* TextureStore::Get(short resID) {
    Locked locked(*this);
    if (const auto found = m_entries.find(resID); found != m_entries.end()) {
        Entry& entry = found->second;
        entry.asked = true;
        locked.WaitUntil([&] { return entry.state != State::kOnWorker; });
        if (entry.state == State::kDone) return Finish(resID, entry);
        std::erase(m_queue, resID);
    }
    // Without the lock, so that the worker goes on meanwhile.
    locked.Unlock();
    std::optional<Texture> texture = m_decoder.Decode(m_files(resID));
    locked.Lock();
    Entry& entry = m_entries[resID];
    entry.state = State::kDone;
    entry.asked = true;
    entry.texture = std::move(texture);
    return Finish(resID, entry);
}

const Texture* TextureStore::Finish(short resID, Entry& entry) {
    if (!entry.texture && !std::exchange(entry.failureTraced, true)) {
        TRACE(kLibraryTraceLevel, "Image %d could not be decoded", resID);
    }
    return entry.texture ? &*entry.texture : nullptr;
}

DWORD WINAPI TextureStore::WorkerProc(void* store) {
    auto& self = *static_cast<TextureStore*>(store);
    try {
        self.Work();
    } catch (...) {
        // A worker without memory for its decoder leaves what it has not begun to Get.
        const Locked locked(self);
        self.m_workerTakesWork = false;
    }
    return 0;
}

void TextureStore::Work() {
    PngDecoder decoder;
    Locked locked(*this);
    for (;;) {
        locked.WaitUntil([this] { return m_stopping || !m_open || !m_queue.empty(); });
        if (m_stopping || m_queue.empty()) break;
        const short resID = m_queue.front();
        m_queue.pop_front();
        Entry& entry = m_entries.at(resID);
        entry.state = State::kOnWorker;
        locked.Unlock();
        std::optional<Texture> texture;
        bool decoded = true;
        try {
            texture = decoder.Decode(entry.file);
        } catch (...) {
            // Such as a lack of memory, which Get then meets on the owner's thread, as it did before there was a
            // worker.
            decoded = false;
        }
        locked.Lock();
        entry.state = decoded ? State::kDone : State::kQueued;
        entry.texture = std::move(texture);
        if (!m_open && !entry.asked) m_entries.erase(resID);
        WakeAllConditionVariable(&m_changed);
    }
    m_workerTakesWork = false;
}
