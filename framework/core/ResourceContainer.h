#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "framework/core/Errors.h"
#include "framework/core/XMLElement.h"
#include "support/Win32.h"

// The resources of one loaded module.
class TRESK_API TTResContainerType {
public:
    explicit TTResContainerType(HMODULE module);
    virtual ~TTResContainerType();

    // For the Win32 calls that load resources themselves, such as LoadStringW.
    HINSTANCE GetInstance() const;

    // The type is a name such as "PNG" or "XPRM". Empty when there is no such resource, or memory ran out. Valid while
    // the module is loaded.
    virtual std::span<const uint8_t> GetResource(std::string_view type, long id) const;

    // The root element; nothing when the resource is missing or malformed, or memory ran out.
    std::optional<tqXML::CXMLElement> ReadXML(std::string_view type, long id) const;
    // The same, saying which: kErrResourceNotFound, kErrBadXML or kErrOutOfMemory. A failure leaves the root alone.
    long ReadXML(std::string_view type, long id, tqXML::CXMLElement& root) const;

private:
    HMODULE m_module;
};

// Instances that give the same key share one container, which lives until each attach has had its detach. Callable on
// any thread. All three answer kErrNoResContainer, and leave the out pointer alone, when there is no such container
// or, on attaching, when the key is not the handle of a loaded module.
TRESK_API long RMAttachResContainer(HMODULE key, TTResContainerType** container);
TRESK_API long RMGetResContainer(HMODULE key, TTResContainerType** container);
TRESK_API long RMDetachResContainer(HMODULE key);
