// Every test program's registry is its own: nothing that another run left is seen, and nothing is left behind.

#include <gmock/gmock.h>

#include "support/Registry.h"
#include "support/Security.h"
#include "support/Text.h"
#include "tests/support/PrivateRegistry.h"

namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

constexpr char kRoots[] = "Software\\VeltoAudioTests";

std::vector<std::string> Roots() { return SubKeyNames(OpenKey(HKEY_CURRENT_USER, kRoots, KEY_READ).get()); }

// What a test leaves when it ends early: values, an endpoint's key, and a key whose access list refuses everybody.
void LeaveKeysBelow(HKEY root, const std::string& path) {
    const UniqueKey top = CreateKey(root, path.c_str(), KEY_ALL_ACCESS);
    ASSERT_TRUE(top);
    SetDWord(top.get(), "Left", 1);
    const UniqueKey endpoint =
        CreateKey(top.get(), "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\MMDevices\\x", KEY_ALL_ACCESS);
    SetDWord(endpoint.get(), "Left", 1);
    const UniqueKey locked = CreateKey(top.get(), "Locked", KEY_ALL_ACCESS);
    SecurityAttributes nobody("D:P");
    ASSERT_EQ(RegSetKeySecurity(locked.get(), DACL_SECURITY_INFORMATION, nobody.get()->lpSecurityDescriptor),
              ERROR_SUCCESS);
}

TEST(PrivateRegistry, SeesNothingThatACrashedRunLeftAndRemovesIt) {
    // Earlier processes that had our number, under the names of this root and of a root of old.
    const std::string process = Format("%lu", GetCurrentProcessId());
    for (const std::string& name : {process, process + ".1"}) {
        LeaveKeysBelow(HKEY_CURRENT_USER, Format("%s\\%s", kRoots, name.c_str()));
    }
    // A key of another test, which is not a root.
    ASSERT_TRUE(CreateKey(HKEY_CURRENT_USER, (std::string(kRoots) + "\\User").c_str(), KEY_ALL_ACCESS));

    const PrivateRegistry registry;
    EXPECT_THAT(SubKeyNames(HKEY_LOCAL_MACHINE), IsEmpty());
    EXPECT_THAT(ValueNames(HKEY_LOCAL_MACHINE), IsEmpty());
    EXPECT_THAT(Roots(), Not(Contains(process)));
    EXPECT_THAT(Roots(), Not(Contains(process + ".1")));
    EXPECT_THAT(Roots(), Contains("User"));
    RegDeleteKeyA(HKEY_CURRENT_USER, (std::string(kRoots) + "\\User").c_str());
}

TEST(PrivateRegistry, IsRemovedAtItsEndWithTheKeysThatATestLocked) {
    std::string path;
    {
        const PrivateRegistry registry;
        path = registry.Path();
        LeaveKeysBelow(HKEY_LOCAL_MACHINE, "SOFTWARE\\Tresk Audio");
    }
    EXPECT_FALSE(OpenKey(HKEY_CURRENT_USER, path.c_str(), KEY_READ));
}

}  // namespace
