/*
 * Tests the registry code against the raw bytes and access lists in the store, so that a writer
 * and a reader that err in the same way cannot hide each other. The Registry fixture gives each
 * test a private store in place of HKEY_LOCAL_MACHINE, while HKEY_CURRENT_USER stays the real one
 * and needs its own clean-up. Store and KeyWithSecurity plant the starting state, and Stored and
 * AccessListOf show the result. Within a test the order of steps matters, since later checks often
 * use what earlier ones left in the store.
 */
#include "support/Registry.h"

#include <gmock/gmock.h>

#include "support/KeySecurity.h"
#include "support/RegistryEx.h"
#include "support/RegistryHelpers.h"
#include "support/Security.h"
#include "tests/support/AccessList.h"
#include "tests/support/PrivateRegistry.h"
#include "tests/support/StoredValue.h"

namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr char kGeneral[] = "Software\\Tresk Audio\\VeltoAudio\\General";

UniqueKey Open(const char* path) { return OpenKey(HKEY_LOCAL_MACHINE, path, KEY_READ); }

// Writes REG_BINARY whatever the reader expects, because the system leaves such bytes as they are:
// a text can then lack its terminator or have a zero in its middle.
void Store(const char* path, const char* name, const std::string& bytes) {
    const UniqueKey key = CreateKey(HKEY_LOCAL_MACHINE, path, KEY_WRITE);
    ASSERT_EQ(SetValue(key.get(), name, REG_BINARY, bytes.data(), bytes.size()), ERROR_SUCCESS);
}

// The value's type, a colon and its bytes as stored; a text's terminator shows as a zero.
std::string Stored(const char* path, const char* name) {
    const std::optional<StoredValue> value = ReadStored(Open(path).get(), name);
    return value ? std::to_string(value->type) + ":" + value->bytes : "missing";
}

// Registry access is checked when a key is opened, and this handle is opened before the new list
// is set. A test can therefore still read the list through it when the list shuts everybody out.
UniqueKey KeyWithSecurity(const char* path, const char* sddl) {
    UniqueKey key = CreateKey(HKEY_LOCAL_MACHINE, path, KEY_ALL_ACCESS);
    RegSetKeySecurity(key.get(), OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION,
                      SecurityAttributes(sddl).get()->lpSecurityDescriptor);
    return key;
}

class Registry : public testing::Test {
    PrivateRegistry m_registry;
};

TEST_F(Registry, ProductValuesAreStoredWithTheirTypesAndReadBack) {
    const CRegistryEx registry;
    const std::vector<uint8_t> large(5000, 7);
    EXPECT_TRUE(registry.WriteDWord("General", "VeltoAudioOptions", 0x0109));
    EXPECT_TRUE(registry.WriteDouble("General", "double", 1.5));
    EXPECT_TRUE(registry.WriteStdString("General", "text", "ab"));
    EXPECT_TRUE(registry.WriteBinary("General", "large", large));
    // Type 4 is REG_DWORD, lowest byte first, so 0x0109 becomes 09 01 00 00. Type 3 is REG_BINARY:
    // 1.5 is kept as the eight raw bytes of 0x3ff8000000000000. The s suffix keeps what follows
    // the first zero of a literal.
    EXPECT_EQ(Stored(kGeneral, "VeltoAudioOptions"), "4:\x09\x01\0\0"s);
    EXPECT_EQ(Stored(kGeneral, "double"), "3:\0\0\0\0\0\0\xf8\x3f"s);
    EXPECT_EQ(Stored(kGeneral, "text"), "1:ab\0"s);

    DWORD options = 0;
    double number = 0;
    std::string text;
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(registry.ReadOptions(options) && registry.ReadDouble("General", "double", number) &&
                registry.ReadStdString("General", "text", text) && registry.ReadBinary("General", "large", bytes));
    EXPECT_EQ(std::tie(options, number, text, bytes), std::tuple(0x0109u, 1.5, "ab", large));

    EXPECT_FALSE(registry.ReadDWord("General", "double", options)) << "eight bytes do not fit";
    EXPECT_FALSE(registry.ReadStdString("General", "missing", text));
    EXPECT_FALSE(registry.ReadBinary("General", "missing", bytes));
    // A failed read of a number or a text leaves the caller's variable as it was, so a default set
    // beforehand survives. A failed binary read empties its vector instead.
    EXPECT_EQ(std::tie(options, text), std::tuple(0x0109u, "ab"));
    EXPECT_THAT(bytes, IsEmpty());
}

TEST_F(Registry, AFailedReadCreatesTheKeyForAllUsers) {
    DWORD options = 5;
    EXPECT_FALSE(CRegistryEx().ReadOptions(options));
    EXPECT_EQ(options, 5u);
    // 0xf003f is KEY_ALL_ACCESS, for the system and the administrators; 0x2001f is KEY_READ with
    // KEY_WRITE, for authenticated users. Flags 2 is CONTAINER_INHERIT_ACE, which passes an entry
    // on to subkeys.
    EXPECT_THAT(AccessListOf(Open(kGeneral).get()),
                ElementsAre("allow S-1-5-18 0xf003f flags 2", "allow S-1-5-32-544 0xf003f flags 2",
                            "allow S-1-5-11 0x2001f flags 2"));
}

// ReadString gets four bytes. A stored abcd leaves no room for a terminator and is cut to abc;
// abcde does not fit at all, so the default takes its place and is cut to def. A null default
// gives an empty text.
TEST_F(Registry, ReadStringAlwaysEndsInsideTheBuffer) {
    const struct {
        std::string stored;
        const char* defaultText;
        const char* expected;
    } cases[] = {
        {"abc\0"s, "default", "abc"}, {"ab", "default", "ab"}, {"abcd", "default", "abc"},
        {"abcde", "default", "def"},  {"abcde", nullptr, ""},
    };
    for (const auto& c : cases) {
        Store(kGeneral, "text", c.stored);
        // The exclamation mark lies just behind the four bytes and shows a write past them.
        char buffer[] = "xxxx!";
        EXPECT_TRUE(CRegistryEx().ReadString("General", "text", c.defaultText, {buffer, 4}));
        EXPECT_STREQ(buffer, c.expected);
        EXPECT_EQ(buffer[4], '!');
    }
}

TEST_F(Registry, TextsKeepTheirTerminatorAndNullsDeleteAValueOrALeafKey) {
    const std::function<bool(const char*, const char*)> writers[] = {
        [](auto name, auto text) { return CRegistryEx().WriteString("General", name, text); },
        [](auto name, auto text) { return WriteRegString(kGeneral, name, text); },
    };
    const std::string child = kGeneral + "\\child"s;
    for (const auto& write : writers) {
        // The system adds a terminator that the length leaves out, except to an empty text.
        for (const auto& [text, stored] : {std::pair("text", "1:text\0"s), std::pair("", "1:\0"s)}) {
            EXPECT_TRUE(write("name", text));
            EXPECT_EQ(Stored(kGeneral, "name"), stored);
        }
        EXPECT_TRUE(write("name", nullptr));
        EXPECT_EQ(Stored(kGeneral, "name"), "missing");

        Store(child.c_str(), "v", "");
        // A key with a subkey is not deleted. Once the child is gone the key is a leaf and goes,
        // and the next writer's first write creates it again.
        EXPECT_FALSE(write(nullptr, nullptr));
        DeleteRegTree(HKEY_LOCAL_MACHINE, child.c_str());
        EXPECT_TRUE(write(nullptr, nullptr));
        EXPECT_FALSE(Open(kGeneral));
    }
}

TEST_F(Registry, TheBasePathIsJoinedFromItsParts) {
    struct Sectioned : CRegistryEx {
        Sectioned() : CRegistryEx(Empty{}) {}
        using CRegistryEx::m_section, CRegistryEx::m_subsection;
    } registry;
    EXPECT_FALSE(registry.WriteDWord("key", "v", 1));

    registry.LoadCompany(1, HKEY_LOCAL_MACHINE);
    registry.m_subsection = "sub";
    EXPECT_TRUE(registry.WriteDWord("key", "v", 1));
    EXPECT_TRUE(Open("Software\\Loaded\\Company\\sub\\key"));

    // Software\Loaded\Company has 23 characters, so with the separators the path has 23 + 1 + 232
    // + 1 + 3 = 260. Its terminator would exceed MAX_PATH, while 259 characters just fit.
    registry.m_section = std::string(232, 's');
    EXPECT_FALSE(registry.OpenBaseKey()) << "260 characters";
    registry.m_section.pop_back();
    EXPECT_TRUE(registry.OpenBaseKey());

    registry.ClearSection();
    registry.SetCompany(HKEY_CURRENT_USER, "VeltoAudioTests\\User");
    EXPECT_TRUE(registry.WriteDWord("key", "v", 2));
    EXPECT_EQ(QueryDWord(OpenKey(HKEY_CURRENT_USER, "Software\\VeltoAudioTests\\User\\key", KEY_READ).get(), "v"), 2u);
    DeleteRegTree(HKEY_CURRENT_USER, "Software\\VeltoAudioTests\\User");

    registry.Init(KEY_READ);
    EXPECT_FALSE(registry.OpenBaseKey());
}

TEST_F(Registry, HelperReadsTakeAnyTypeWithinTheirLimits) {
    // A text ends at its first zero. A value above 1024 bytes gives an empty text and not a cut
    // one. The 1025 bytes of the last case stay stored for the checks below.
    const std::pair<std::string, std::string> texts[] = {
        {"a\0b"s, "a"}, {std::string(1024, 'x'), std::string(1024, 'x')}, {std::string(1025, 'x'), ""}};
    for (const auto& [stored, expected] : texts) {
        Store("k", "text", stored);
        EXPECT_EQ(ReadRegString(HKEY_LOCAL_MACHINE, "k", "text"), expected);
    }
    EXPECT_EQ(ReadRegString(HKEY_LOCAL_MACHINE, "absent", "text"), "");

    EXPECT_TRUE(WriteDisableSysFx("k", 3));
    EXPECT_EQ(ReadDWordAndClose(Open("k"), "{1da5d803-d492-4edd-8c23-e0c0ffee7f0e},5"), 3u);
    EXPECT_EQ(ReadDWordAndClose(Open("k"), "text"), 0u);

    char buffer[4] = "xxx";
    DWORD size = 0;
    // A failed read empties the buffer, so the old xxx cannot pass for a result, and the size
    // pointer may be null. For a value that is too long, the size tells how much is needed.
    EXPECT_EQ(ReadRegValue(HKEY_LOCAL_MACHINE, "k", "missing", buffer, 4, nullptr), ERROR_FILE_NOT_FOUND);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(ReadRegValue(HKEY_LOCAL_MACHINE, "k", "text", buffer, 4, &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, 1025u);

    std::vector<uint8_t> bytes{1};
    EXPECT_EQ(ReadRegBinary("absent", "text", bytes), ERROR_FILE_NOT_FOUND);
    EXPECT_THAT(bytes, ElementsAre(1));
    EXPECT_EQ(ReadRegBinary("k", "text", bytes), ERROR_SUCCESS);
    EXPECT_EQ(bytes.size(), 1025u);
}

TEST_F(Registry, GuidListsOfAnyLengthSurvive) {
    StringList list{"stale"};
    EXPECT_EQ(ReadGuidList("list", list), 0);
    EXPECT_THAT(list, IsEmpty());

    // Type 7 is REG_MULTI_SZ: each text ends with a zero and one more zero ends the list, so an
    // empty list is that last zero alone.
    for (const auto& [written, stored] :
         {std::pair(StringList{"a", "b"}, "7:a\0b\0\0"s), std::pair(StringList{}, "7:\0"s)}) {
        EXPECT_EQ(WriteGuidList("list", written), 0);
        EXPECT_EQ(Stored("SOFTWARE\\Tresk Audio\\DAVIdurira\\General", "list"), stored);
    }

    const StringList many(100, std::string(38, 'g'));
    WriteGuidList("list", many);
    ReadGuidList("list", list);
    EXPECT_EQ(list, many);

    // The first list lacks its closing zeros and must still give its last text. In the second, d
    // stands behind the end of the list and must not be read.
    for (const std::string& stored : {"a\0bc"s, "a\0bc\0\0d\0"s}) {
        Store(kGuidListKey, "list", stored);
        ReadGuidList("list", list);
        EXPECT_THAT(list, ElementsAre("a", "bc"));
    }
}

TEST_F(Registry, EnumerationsSkipOverlongNames) {
    for (const std::string& name : {"a"s, std::string(300, 'm'), "z"s}) Store("k", name.c_str(), "");
    Store("k\\child", "v", "");
    StringList names{"stale"};
    EXPECT_FALSE(EnumValueNames("absent", names));
    EXPECT_TRUE(EnumValueNames("k", names));
    EXPECT_THAT(names, UnorderedElementsAre("a", "z"));
    EXPECT_TRUE(EnumSubKeyNames(Open("k"), names));
    EXPECT_THAT(names, ElementsAre("child"));
}

TEST_F(Registry, DeleteRegTreeNeverEmptiesTheRoot) {
    Store("k\\a\\b", "v", "");
    // To the registry functions a null or empty subkey means the given key itself, so such a path
    // must be refused before anything is deleted.
    for (const char* root : {static_cast<const char*>(nullptr), "", "\\"}) {
        EXPECT_NE(DeleteRegTree(HKEY_LOCAL_MACHINE, root), ERROR_SUCCESS);
    }
    EXPECT_TRUE(Open("k\\a\\b"));
    EXPECT_EQ(DeleteRegTree(HKEY_LOCAL_MACHINE, "k"), ERROR_SUCCESS);
    EXPECT_FALSE(Open("k"));
}

// The list starts with an allow entry ahead of the deny entry. Windows goes through the entries in
// order, so denials must move to the front to count; the administrators come next, then the other
// allow entries in their old order.
TEST_F(Registry, TakingOwnershipPutsAdministratorsBehindTheDenyEntries) {
    const UniqueKey key = KeyWithSecurity("k", "O:SYD:(A;;KA;;;BU)(D;;KW;;;BG)(A;;KR;;;SY)");
    EXPECT_EQ(TakeKeyOwnership("k"), ERROR_SUCCESS);
    EXPECT_THAT(AccessListOf(key.get()), ElementsAre("deny S-1-5-32-546 0x20006", "allow S-1-5-32-544 0xf003f flags 3",
                                                     "allow S-1-5-32-545 0xf003f", "allow S-1-5-18 0x20019"));

    BYTE descriptor[256];
    DWORD size = sizeof descriptor;
    PSID owner = nullptr;
    BOOL defaulted;
    ASSERT_EQ(RegGetKeySecurity(key.get(), OWNER_SECURITY_INFORMATION, descriptor, &size), ERROR_SUCCESS);
    GetSecurityDescriptorOwner(descriptor, &owner, &defaulted);
    EXPECT_EQ(SidText(owner), "S-1-5-32-544");
}

// An administrator may take any key, even one that lets nobody read it. Windows grants the take-ownership privilege's
// holder WRITE_OWNER and nothing more; Wine knows no such grant, so the key's own list gives it here.
TEST_F(Registry, TakingOwnershipAsksForNoRightToRead) {
    const UniqueKey key = KeyWithSecurity("k", "O:SYD:(A;;WO;;;BA)");
    EXPECT_EQ(TakeKeyOwnership("k"), ERROR_SUCCESS);
    EXPECT_THAT(AccessListOf(key.get()),
                ElementsAre("allow S-1-5-32-544 0xf003f flags 3", "allow S-1-5-32-544 0x80000"));
}

TEST_F(Registry, AnEmptyAccessListGetsTheAdministratorsEntryAlone) {
    // Such a list refuses everyone, but its owner may still read and change it.
    const UniqueKey key = KeyWithSecurity("k", "O:BAD:");
    EXPECT_EQ(GrantAdministratorsFullControl("k"), ERROR_SUCCESS);
    EXPECT_THAT(AccessListOf(key.get()), ElementsAre("allow S-1-5-32-544 0xf003f flags 3"));
}

TEST_F(Registry, AKeyThatRefusesUsKeepsItsAccessList) {
    // 0x30019 is KEY_READ with DELETE and lacks WRITE_DAC. The owner is the system, so the right
    // of an owner to change the list does not help either.
    const UniqueKey key = KeyWithSecurity("k", "O:SYD:(A;;0x30019;;;WD)");
    EXPECT_EQ(GrantAdministratorsFullControl("k"), ERROR_ACCESS_DENIED);
    EXPECT_THAT(AccessListOf(key.get()), ElementsAre("allow S-1-1-0 0x30019"));

    UniqueHandle token;
    OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES, Out(token));
    LUID notHeld;
    LookupPrivilegeValueA(nullptr, "SeCreateTokenPrivilege", &notHeld);
    // AdjustTokenPrivileges succeeds even when the token lacks the privilege and tells so only
    // through the last error, ERROR_NOT_ALL_ASSIGNED. EnablePrivilege must report that as false.
    EXPECT_FALSE(EnablePrivilege(token.get(), notHeld, true));
}

}  // namespace
