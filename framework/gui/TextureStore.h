#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <span>

#include "framework/gui/PngDecoder.h"
#include "support/Handles.h"

// The decoded images of one graphic manager, by resource id, each decoded once. While decoding ahead is open, an image
// that is to be drawn soon can be handed to a worker thread of the store's own, which decodes it while the owner's
// thread does other work; Get then waits only for an image that the worker has in hand, and decodes one that it has not
// begun itself. Everything but the worker runs on the owner's thread, which also writes the trace line of an image that
// cannot be decoded.
class TextureStore {
public:
    // The PNG file of a resource id, empty when there is none. Called on the owner's thread; the bytes must outlive the
    // store.
    using FileSource = std::function<std::span<const uint8_t>(short resID)>;

    explicit TextureStore(FileSource files);
    // Takes back what the worker has not begun, and waits for the image that it has in hand.
    ~TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    // Closing takes back what the worker has not begun, and forgets what was decoded ahead that Get has not asked for:
    // the picture changed before it was drawn. The worker ends once it has finished the image in hand.
    void SetDecodingAhead(bool open);
    // Queues the image for the worker, unless decoding ahead is closed or the image is known already. The worker is
    // started with the first; without one, Get decodes the image.
    void DecodeAhead(short resID);
    // Null, with one trace line, for an image that cannot be decoded.
    const Texture* Get(short resID);

private:
    enum class State { kQueued, kOnWorker, kDone };

    struct Entry {
        // Queued, or left to Get by a worker that could not decode it.
        State state = State::kQueued;
        std::span<const uint8_t> file;
        std::optional<Texture> texture;
        bool asked = false;
        bool failureTraced = false;
    };

    class Locked;

    static DWORD WINAPI WorkerProc(void* store);
    void Work();
    void StartWorker();
    const Texture* Finish(short resID, Entry& entry);

    const FileSource m_files;
    // The system's own, because the runtime's condition variable takes a thread-local slot that it never gives back.
    SRWLOCK m_lock = SRWLOCK_INIT;
    // Signalled when the queue or an entry's state changes, and at the end.
    CONDITION_VARIABLE m_changed = CONDITION_VARIABLE_INIT;
    // The nodes stay where they are, and with them the textures that were handed out.
    std::map<short, Entry> m_entries;
    std::deque<short> m_queue;
    bool m_open = false;
    bool m_stopping = false;
    bool m_workerTakesWork = false;
    // For the owner's thread.
    PngDecoder m_decoder;
    UniqueHandle m_worker;
};
