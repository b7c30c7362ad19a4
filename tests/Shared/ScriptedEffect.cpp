// scripted_effect CHANNEL PAYLOAD_SIZE [REGISTRY]: the far side of the channel, written from the protocol and with none
// of the code under test. With the Path() of a private registry it sees that store. It says "up" once it is present,
// and then does only what its input tells it, a line at a time:
//
//   take N [KEY NAME]  wait for a message, print its first N bytes in hexadecimal groups of four and, when asked,
//                      ", stored " and the bytes of the value NAME of "SOFTWARE\Tresk Audio\KEY" (or "none") as
//                      they stand before the message is acknowledged
//   pending            print whether a message waits
//   signal NAME        set that global event

#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "support/Handles.h"
#include "support/Registry.h"
#include "support/Text.h"
#include "tests/support/PrivateRegistry.h"

namespace {

std::string Hex(const std::vector<uint8_t>& bytes, bool grouped) {
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i)
        text += Format(grouped && i > 0 && i % 4 == 0 ? " %02x" : "%02x", bytes[i]);
    return text;
}

std::string StoredBytes(const std::string& key, const std::string& name) {
    const UniqueKey opened = OpenKey(HKEY_LOCAL_MACHINE, ("SOFTWARE\\Tresk Audio\\" + key).c_str(), KEY_QUERY_VALUE);
    std::vector<uint8_t> bytes;
    if (!opened || QueryBytes(opened.get(), name.c_str(), bytes) != ERROR_SUCCESS) return "none";
    return Hex(bytes, false);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string base = std::string("Global\\") + argv[1];
    const auto event = [](const std::string& name) {
        return UniqueHandle(CreateEventA(nullptr, TRUE, FALSE, name.c_str()));
    };
    const std::unique_ptr<PrivateRegistry> store = argc > 3 ? std::make_unique<PrivateRegistry>(argv[3]) : nullptr;

    const DWORD size = std::stoul(argv[2]) + 1;
    const UniqueHandle mapping(
        CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, size, (base + "_Mem").c_str()));
    const UniqueView view(MapViewOfFile(mapping.get(), FILE_MAP_WRITE, 0, 0, size));
    const UniqueHandle ready = event(base + "_Ready"), read = event(base + "_Read");
    const UniqueHandle present = event(base + "_Discovery_Server");
    const uint8_t* area = static_cast<const uint8_t*>(view.get()) + 1;
    std::cout << "up" << std::endl;

    for (std::string line; std::getline(std::cin, line);) {
        std::istringstream words(line);
        std::string command, argument, key, name;
        words >> command;
        if (command == "pending") {
            std::cout << (WaitForSingleObject(ready.get(), 0) == WAIT_OBJECT_0 ? "yes" : "no") << std::endl;
        } else if (command == "signal" && words >> argument) {
            SetEvent(event("Global\\" + argument).get());
        } else if (int count; command == "take" && words >> count) {
            WaitForSingleObject(ready.get(), INFINITE);
            const std::vector<uint8_t> bytes(area, area + count);
            const std::string stored = words >> key >> name ? ", stored " + StoredBytes(key, name) : "";
            ResetEvent(ready.get());
            SetEvent(read.get());
            std::cout << Hex(bytes, true) << stored << std::endl;
        }
    }
}
