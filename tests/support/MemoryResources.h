#pragma once

#include <map>
#include <string>
#include <utility>

#include "framework/core/ResourceContainer.h"
#include "support/Text.h"

// The test program's own resources, with some added or replaced from memory.
class MemoryResources : public TTResContainerType {
public:
    MemoryResources() : TTResContainerType(GetModuleHandleW(nullptr)) {}

    void Set(std::string type, long id, std::string bytes) { m_resources[{std::move(type), id}] = std::move(bytes); }

    std::span<const uint8_t> GetResource(std::string_view type, long id) const override {
        const auto found = m_resources.find({std::string(type), id});
        if (found == m_resources.end()) return TTResContainerType::GetResource(type, id);
        return AsBytes(found->second);
    }

private:
    std::map<std::pair<std::string, long>, std::string> m_resources;
};
