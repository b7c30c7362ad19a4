// scripted_effect CHANNEL PAYLOAD_SIZE: the far side of the channel, written from the protocol and with none of the
// code under test. It says "up" once it is present, and then does only what its input tells it, a line at a time:
//
//   take N       wait for a message, acknowledge it, and print its first N bytes in hexadecimal groups of four
//   pending      print whether a message waits
//   signal NAME  set that global event

#include <iostream>
#include <string>
#include <vector>

#include "support/Handles.h"
#include "support/Text.h"

int main(int, char** argv) {
    const std::string base = std::string("Global\\") + argv[1];
    const auto event = [](const std::string& name) {
        return UniqueHandle(CreateEventA(nullptr, TRUE, FALSE, name.c_str()));
    };

    const DWORD size = std::stoul(argv[2]) + 1;
    const UniqueHandle mapping(
        CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, size, (base + "_Mem").c_str()));
    const UniqueView view(MapViewOfFile(mapping.get(), FILE_MAP_WRITE, 0, 0, size));
    const UniqueHandle ready = event(base + "_Ready"), read = event(base + "_Read");
    const UniqueHandle present = event(base + "_Discovery_Server");
    const uint8_t* area = static_cast<const uint8_t*>(view.get()) + 1;
    std::cout << "up" << std::endl;

    for (std::string command, argument; std::cin >> command;) {
        if (command == "pending") {
            std::cout << (WaitForSingleObject(ready.get(), 0) == WAIT_OBJECT_0 ? "yes" : "no") << std::endl;
        } else if (command == "signal" && std::cin >> argument) {
            SetEvent(event("Global\\" + argument).get());
        } else if (int count; command == "take" && std::cin >> count) {
            WaitForSingleObject(ready.get(), INFINITE);
            const std::vector<uint8_t> bytes(area, area + count);
            ResetEvent(ready.get());
            SetEvent(read.get());
            for (int i = 0; i < count; ++i) std::cout << Format(i > 0 && i % 4 == 0 ? " %02x" : "%02x", bytes[i]);
            std::cout << std::endl;
        }
    }
}
