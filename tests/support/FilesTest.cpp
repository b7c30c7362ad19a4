#include "support/Files.h"

#include <gmock/gmock.h>

#include "support/Encoding.h"
#include "support/Handles.h"
#include "support/Paths.h"
#include "support/Text.h"
#include "tests/support/TempFolder.h"

namespace {

using Bytes = std::vector<uint8_t>;

TEST(Files, AFailedWriteLeavesTheOldFileWholeAndNoDraft) {
    const TempFolder folder;
    const std::wstring path = folder / "file";
    EXPECT_EQ(ReadWholeFile(path), std::nullopt);
    EXPECT_TRUE(WriteWholeFile(path, Bytes{1, 2, 3}));
    {
        const UniqueHandle lock =
            AdoptFile(CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        EXPECT_FALSE(WriteWholeFile(path, Bytes{9}));
    }
    EXPECT_EQ(ReadWholeFile(path), (Bytes{1, 2, 3}));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(Files, CompanionsAreFoundBesideTheHostBeforeTheSystemFolder) {
    char program[MAX_PATH];
    GetModuleFileNameA(nullptr, program, MAX_PATH);
    const std::string hostFolder(program, FileNameOf(program) - program);
    const auto find = [](const std::string& name) {
        char found[MAX_PATH] = {};
        const bool result = FindCompanionFile(found, name.c_str());
        EXPECT_EQ(result, found[0] != '\0');
        return std::string(found);
    };

    EXPECT_STRCASEEQ(find("notepad.exe").c_str(), "c:\\windows\\system32\\notepad.exe");
    ASSERT_TRUE(WriteWholeFile(ToWide(hostFolder + "notepad.exe"), {}));
    EXPECT_EQ(find("notepad.exe"), hostFolder + "notepad.exe");
    DeleteFileA((hostFolder + "notepad.exe").c_str());

    EXPECT_EQ(find("absent.dll"), "");
    std::string detour;
    while (detour.size() < MAX_PATH) detour += ".\\";
    EXPECT_EQ(find(detour + "notepad.exe"), "") << "exists, but the path does not fit";
    EXPECT_FALSE(FindCompanionFile(nullptr, "notepad.exe"));

    char found[MAX_PATH] = {};
    EXPECT_TRUE(FindFileInFolder(2, program, found));
    EXPECT_STREQ(found, program);
}

TEST(Text, FormatsAnyLength) {
    for (const size_t length : {0, 126, 127, 128, 5000}) {
        const std::string text(length, 'x');
        EXPECT_EQ(Format("%s%d", text.c_str(), 7), text + "7");
    }
}

TEST(Text, AnsiIsTheThreadsCodePage) {
    const LCID original = GetThreadLocale();
    SetThreadLocale(MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT));
    EXPECT_EQ(ToWide("\x95\x5c"), L"\u8868");
    EXPECT_EQ(ToAnsi(L"\u8868"), "\x95\x5c");
    SetThreadLocale(original);
    EXPECT_EQ(Utf8ToWide("\xe8\xa1\xa8"), L"\u8868");
    EXPECT_EQ(ToWide(""), L"");
}

}  // namespace
