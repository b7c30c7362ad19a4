/*
 * Examines the built library from outside, as a loaded image. The fixture walks the PE headers in
 * memory to list imports and exports, and calls exported C++ members by their mangled names, so
 * that the library's code runs and not the copy linked into the test. The tests check which system
 * libraries it needs, which names it offers, that its link time is empty, and how its file dialogs
 * and preset reader behave.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <set>

#include "framework/core/Algorithm.h"
#include "framework/core/FileDialog.h"
#include "framework/core/PresetsManager.h"
#include "tests/support/MemoryResources.h"
#include "tests/support/PluginHost.h"
#include "tests/support/ScriptedUser.h"
#include "tests/support/TempFolder.h"

using namespace testing;

namespace {

// The loaded library, seen through its PE tables.
class Library : public Test {
protected:
    template <typename T>
    const T* At(DWORD address) const {
        // Addresses in PE tables are offsets from the image's base, and a module handle is that
        // base.
        return reinterpret_cast<const T*>(reinterpret_cast<const char*>(library.module.get()) + address);
    }

    template <typename T>
    const T* Table(int entry) const {
        // The DOS header at offset 0 tells where the NT headers begin. Their 32-bit form is used,
        // so this reads only a 32-bit library.
        const auto* headers = At<IMAGE_NT_HEADERS32>(At<IMAGE_DOS_HEADER>(0)->e_lfanew);
        return At<T>(headers->OptionalHeader.DataDirectory[entry].VirtualAddress);
    }

    // Calls a member that the library exports, as a host's framework does, through its own code and not the test's.
    template <typename Result, typename Class, typename... Arguments>
    Result CallMember(const char* name, Class* object, Arguments... arguments) const {
        using Member = Result(__attribute__((thiscall))*)(Class*, Arguments...);
        // The name is a mere string, so nothing checks that Result and Arguments agree with the
        // exported signature. Whoever calls this must match them by hand and pass a pointer where
        // the member takes a reference. The attribute puts the object where a 32-bit member
        // function expects it.
        const auto member =
            reinterpret_cast<Member>(reinterpret_cast<void (*)()>(GetProcAddress(library.module.get(), name)));
        if (!member) throw std::runtime_error(std::string("The library does not export ") + name);
        return member(object, arguments...);
    }

    std::vector<std::string> Exports() const {
        const auto* table = Table<IMAGE_EXPORT_DIRECTORY>(IMAGE_DIRECTORY_ENTRY_EXPORT);
        std::vector<std::string> names;
        // AddressOfNames leads to an array of addresses, each of which leads to a name. An export
        // by ordinal alone does not appear here.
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
    // The table has no count: a descriptor whose name is zero ends it.
    for (auto* entry = Table<IMAGE_IMPORT_DESCRIPTOR>(IMAGE_DIRECTORY_ENTRY_IMPORT); entry->Name; ++entry) {
        // Lowers the name in place, because import tables spell libraries in either case.
        CharLowerA(imports.emplace_back(At<char>(entry->Name)).data());
    }
    // Each also holds for an empty list, so kernel32.dll has to be found to show that the table
    // was really read.
    EXPECT_THAT(imports, AllOf(Contains("kernel32.dll"), Each(AnyOfArray(system))));
}

// Through the library's own link to the system's file dialogs, which the framework's tests do not go through.
TEST_F(Library, AsksForFilesThroughTheSystemsDialogs) {
    using RunDialog = tqFM::TCDialogReply (*)(tqFM::EDialogKind, const tqFM::TCDialogCreationOptions&);
    const auto run = reinterpret_cast<RunDialog>(reinterpret_cast<void (*)()>(GetProcAddress(
        library.module.get(), "_ZN4tqFM13RunFileDialogENS_11EDialogKindERKNS_23TCDialogCreationOptionsE")));
    ASSERT_NE(run, nullptr);
    const TempFolder folder;
    const std::filesystem::path existing = folder / "Hall.xml";
    // The unnamed stream closes at the end of this statement, so the file is complete before a
    // dialog looks for it.
    std::ofstream(existing) << "<x/>";
    tqFM::TCDialogCreationOptions options;
    options.fileTypes = {{L"Preset files", L"*.xml"}};
    options.defaultExtension = L"xml";
    options.initialFolder = tqFM::TCStPath(folder.Path());
    // One user for each dialog, so that a dialog that does not open leaves no answer to the next.
    const auto answered = [&](tqFM::EDialogKind kind, const std::filesystem::path& answer) {
        const ScriptedUser user({answer.wstring()});
        const tqFM::TCDialogReply reply = run(kind, options);
        return reply.accepted ? reply.Text() : L"(cancelled)";
    };
    EXPECT_EQ(answered(tqFM::kOpenDialog, existing), existing.wstring());
    // The name is typed without an extension, and the dialog appends the default one.
    EXPECT_EQ(answered(tqFM::kSaveDialog, folder / "Mine"), (folder / "Mine.xml").wstring());
    // An empty answer stands for a user who cancels.
    EXPECT_EQ(answered(tqFM::kOpenDialog, {}), L"(cancelled)");
}

// A host once ended when this open ran out of memory reading a file of 240 MB.
TEST_F(Library, RefusesAPresetFileTooLargeToBeOne) {
    struct Algorithm : cALGORITHM {
        explicit Algorithm(TTResContainerType& resources) : cALGORITHM({}, &resources) { FinishCreate(); }
    };
    MemoryResources resources;
    Algorithm algorithm(resources);
    const CPublicAlg alg(&algorithm);
    // Raw storage, so that the test's own constructor and destructor stay out of it. The library's
    // constructor fills it below, and the library's destructor has to be called by hand at the
    // end.
    alignas(CPresetsManager) std::byte manager[sizeof(CPresetsManager)];
    CallMember<void>("_ZN15CPresetsManagerC1ERK10CPublicAlg", manager, &alg);

    const TempFolder folder;
    const std::filesystem::path large = folder / "Large.xml";
    std::ofstream(large).close();
    // Sets the length without writing 240 MB of content.
    std::filesystem::resize_file(large, 240'000'000);
    const tqFM::TCStPath path(large), missing(folder / "Missing.xml");
    const char* open = "_ZN15CPresetsManager19UserPresetFile_OpenERK10CPublicAlgRKN4tqFM8TCStPathE";
    EXPECT_EQ(CallMember<long>(open, manager, &alg, &path), kErrBadData);
    // A missing file gives a different error, which shows that the large one was refused for what
    // it is and not because it could not be opened.
    EXPECT_EQ(CallMember<long>(open, manager, &alg, &missing), kErrFileRead);
    CallMember<void>("_ZN15CPresetsManagerD1Ev", manager);
}

// A time of linking would make two builds of the same sources differ, and every install copy the library again.
TEST_F(Library, CarriesNoTimeOfItsLinking) {
    const auto* headers = At<IMAGE_NT_HEADERS32>(At<IMAGE_DOS_HEADER>(0)->e_lfanew);
    EXPECT_EQ(headers->FileHeader.TimeDateStamp, 0u);
}

// That they are the entry points of the hosts' header is shown by loading.
TEST_F(Library, ExportsFiftyNinePlainNames) {
    std::vector<std::string> names = Exports();
    // Mangled C++ names begin with _Z. What remains are the plain C names, and a stray one among
    // them fails the test by its count or its prefix.
    std::erase_if(names, [](const std::string& name) { return name.starts_with("_Z"); });
    EXPECT_THAT(names, AllOf(SizeIs(59), Each(StartsWith("TP_"))));
}

TEST_F(Library, ExportsFrameworkMembersThatItDoesNotUseItself) {
    EXPECT_THAT(Exports(), IsSupersetOf({"_ZN10cALGORITHM10TryLockAlgEv", "_ZN15TCDispatcherAbs8SetOwnerEPv",
                                         "_ZN11CPresetInfo8SetResIDEs", "_ZN14CStandardGUI_X13SetDragSelectEb"}));
}

// Constructors, copies, assignments and accessors, as the compiler names them.
TEST_F(Library, ExportsTheMembersOfTheValueTypes) {
    // A mangled name contains the parameter types, so a changed signature fails here as surely as
    // a removed member. For example, _ZN7TCPointIsEC1Ess is the constructor of TCPoint<short> from
    // two shorts. In the others, C1 marks a constructor, aS an assignment and K a const member.
    // Further exports do no harm.
    EXPECT_THAT(Exports(), IsSupersetOf({
                               "_ZN13TCFixedStringILj63EEC1Ev",
                               "_ZN13TCFixedStringILj63EEC1EPKc",
                               "_ZN13TCFixedStringILj63EEC1ERKS0_",
                               "_ZN13TCFixedStringILj63EEaSERKS0_",
                               "_ZNK13TCFixedStringILj63EE5c_strEv",
                               "_ZNK13TCFixedStringILj127EE4sizeEv",
                               "_ZN13TCFixedStringILj127EEaSERKS0_",
                               "_ZN7TRangedIlEC1Ev",
                               "_ZN7TRangedIlEC1Elll",
                               "_ZN7TRangedIlEC1ERKS0_",
                               "_ZN7TRangedIlEaSERKS0_",
                               "_ZNK7TRangedIlE5ValueEv",
                               "_ZNK7TRangedIlE8RangeMinEv",
                               "_ZNK7TRangedIlE8RangeMaxEv",
                               "_ZN6TURectIsEC1Ev",
                               "_ZN6TURectIsEC1Essss",
                               "_ZN6TURectIsEC1ERKS0_",
                               "_ZN6TURectIsEaSERKS0_",
                               "_ZN6TURectIsE3SetERKS0_",
                               "_ZNK6TURectIsE5WidthEv",
                               "_ZNK6TURectIsE6HeightEv",
                               "_ZNK6TURectIsE7TopLeftEv",
                               "_ZN6TURectIdEC1ERKS0_",
                               "_ZN6TURectIdEaSERKS0_",
                               "_ZN7TCPointIsEC1Ev",
                               "_ZN7TCPointIsEC1Ess",
                               "_ZN7TCPointIsEaSERKS0_",
                               "_ZN7TCPointIsE3SetEss",
                               "_ZN7TCPointIdEaSERKS0_",
                               "_ZN8TCFourCCC1Ev",
                               "_ZN8TCFourCCC1Ej",
                               "_ZNK8TCFourCC5ValueEv",
                               "_ZN11TCRGBAColorC1Ev",
                               "_ZN11TCRGBAColorC1ERKS_",
                               "_ZN11TCRGBAColoraSERKS_",
                               "_ZN11sSCALE_INFOC1ERKS_",
                               "_ZN11sSCALE_INFOaSERKS_",
                               "_ZN14SProcessorSpecaSERKS_",
                               "_ZN10TCMemUtilsaSERKS_",
                           }));
}

}  // namespace
