#pragma once

// Watches code from outside, by changing where the import tables of its modules point.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "support/Handles.h"

// Sends a module's calls of an imported function elsewhere until the end of the scope.
class DivertedImport {
public:
    DivertedImport(void** slot, void* replacement);
    // Throws when the module does not import the function.
    DivertedImport(HMODULE module, std::string_view function, void* replacement);
    ~DivertedImport();
    DivertedImport(const DivertedImport&) = delete;
    DivertedImport& operator=(const DivertedImport&) = delete;

private:
    void** const m_slot;
    void* const m_original;
};

using CallCounts = std::map<std::string, int>;

// The calls into the kernel that any module makes during the work, of those whose name has one of the words: "Key"
// finds all that concern the registry.
CallCounts CountSystemCalls(std::initializer_list<std::string_view> words, const std::function<void()>& work);
