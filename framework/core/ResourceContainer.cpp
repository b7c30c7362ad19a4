#include "framework/core/ResourceContainer.h"

#include <map>
#include <mutex>

#include "framework/core/Shield.h"
#include "framework/core/XMLTreeBuilder.h"
#include "support/Text.h"

namespace {

struct Attachment {
    explicit Attachment(HMODULE module) : container(module) {}

    TTResContainerType container;
    size_t count = 0;
};

struct Attachments {
    std::mutex mutex;
    std::map<HMODULE, Attachment> byKey;
};

Attachments& AllAttachments() {
    static Attachments attachments;
    return attachments;
}

bool IsLoadedModule(HMODULE key) {
    HMODULE owner = nullptr;
    return key &&
           GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                              reinterpret_cast<LPCWSTR>(key), &owner) &&
           owner == key;
}

}  // namespace

TTResContainerType::TTResContainerType(HMODULE module) : m_module(module) {}
TTResContainerType::~TTResContainerType() = default;

HINSTANCE TTResContainerType::GetInstance() const { return m_module; }

std::span<const uint8_t> TTResContainerType::GetResource(std::string_view type, long id) const {
    if (id < 0 || id > MAXWORD) return {};
    return ShieldedOrEmpty([&]() -> std::span<const uint8_t> {
        const HRSRC resource = FindResourceA(m_module, MAKEINTRESOURCEA(id), std::string(type).c_str());
        const void* bytes = resource ? LockResource(LoadResource(m_module, resource)) : nullptr;
        if (!bytes) return {};
        return {static_cast<const uint8_t*>(bytes), SizeofResource(m_module, resource)};
    });
}

std::optional<tqXML::CXMLElement> TTResContainerType::ReadXML(std::string_view type, long id) const {
    std::optional<tqXML::CXMLElement> root(std::in_place);
    if (ReadXML(type, id, *root)) root.reset();
    return root;
}

long TTResContainerType::ReadXML(std::string_view type, long id, tqXML::CXMLElement& root) const {
    const std::span<const uint8_t> bytes = GetResource(type, id);
    return bytes.empty() ? kErrResourceNotFound : tqXML::ParseXML(AsText(bytes), root);
}

long RMAttachResContainer(HMODULE key, TTResContainerType** container) {
    if (!IsLoadedModule(key)) return kErrNoResContainer;
    return Shielded([&] {
        Attachments& all = AllAttachments();
        const std::lock_guard lock(all.mutex);
        Attachment& attachment = all.byKey.try_emplace(key, key).first->second;
        ++attachment.count;
        *container = &attachment.container;
    });
}

long RMGetResContainer(HMODULE key, TTResContainerType** container) {
    Attachments& all = AllAttachments();
    const std::lock_guard lock(all.mutex);
    const auto found = all.byKey.find(key);
    if (found == all.byKey.end()) return kErrNoResContainer;
    *container = &found->second.container;
    return kNoError;
}

long RMDetachResContainer(HMODULE key) {
    Attachments& all = AllAttachments();
    const std::lock_guard lock(all.mutex);
    const auto found = all.byKey.find(key);
    if (found == all.byKey.end()) return kErrNoResContainer;
    if (--found->second.count == 0) all.byKey.erase(found);
    return kNoError;
}
