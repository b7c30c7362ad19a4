#include <gmock/gmock.h>

#include <set>

#include "tests/support/PluginHost.h"

using namespace testing;

namespace {

// The loaded library, seen through its PE tables.
class Library : public Test {
protected:
    template <typename T>
    const T* At(DWORD address) const {
        return reinterpret_cast<const T*>(reinterpret_cast<const char*>(library.module.get()) + address);
    }

    template <typename T>
    const T* Table(int entry) const {
        const auto* headers = At<IMAGE_NT_HEADERS32>(At<IMAGE_DOS_HEADER>(0)->e_lfanew);
        return At<T>(headers->OptionalHeader.DataDirectory[entry].VirtualAddress);
    }

    std::vector<std::string> Exports() const {
        const auto* table = Table<IMAGE_EXPORT_DIRECTORY>(IMAGE_DIRECTORY_ENTRY_EXPORT);
        std::vector<std::string> names;
        for (DWORD i = 0; i < table->NumberOfNames; ++i) names.push_back(At<char>(At<DWORD>(table->AddressOfNames)[i]));
        return names;
    }

    PluginLibrary library;
};

TEST_F(Library, ImportsOnlySystemLibraries) {
    const std::set<std::string> system = {
        "advapi32.dll", "comctl32.dll", "comdlg32.dll", "gdi32.dll",   "kernel32.dll", "msimg32.dll",      "msvcrt.dll",
        "ole32.dll",    "oleaut32.dll", "shell32.dll",  "shlwapi.dll", "user32.dll",   "windowscodecs.dll"};
    std::vector<std::string> imports;
    for (auto* entry = Table<IMAGE_IMPORT_DESCRIPTOR>(IMAGE_DIRECTORY_ENTRY_IMPORT); entry->Name; ++entry) {
        CharLowerA(imports.emplace_back(At<char>(entry->Name)).data());
    }
    EXPECT_THAT(imports, AllOf(Contains("kernel32.dll"), Each(AnyOfArray(system))));
}

// That they are the entry points of the hosts' header is shown by loading.
TEST_F(Library, ExportsFiftyNinePlainNames) {
    std::vector<std::string> names = Exports();
    std::erase_if(names, [](const std::string& name) { return name.starts_with("_Z"); });
    EXPECT_THAT(names, AllOf(SizeIs(59), Each(StartsWith("TP_"))));
}

TEST_F(Library, ExportsFrameworkMembersThatItDoesNotUseItself) {
    EXPECT_THAT(Exports(), IsSupersetOf({"_ZN10cALGORITHM10TryLockAlgEv", "_ZN15TCDispatcherAbs8SetOwnerEPv",
                                         "_ZN11CPresetInfo8SetResIDEs", "_ZN14CStandardGUI_X13SetDragSelectEb"}));
}

}  // namespace
