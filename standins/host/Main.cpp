// VeltoAudioHost.exe takes the place of the application that loads the plug-in, so that the panel can be seen and used.

#include <span>
#include <stdexcept>

#include "standins/Arguments.h"
#include "standins/host/HostWindow.h"
#include "support/Text.h"

namespace {

constexpr int kFailed = 1;
// Differs from kFailed, so that a caller can tell a wrong command line from a panel that would not
// open.
constexpr int kBadUsage = 2;

constexpr char kUsage[] = R"(Usage: VeltoAudioHost [CODE] [--dpi N] [--endpoint ID]

Opens the VeltoAudio control panel from VeltoAudioQnO.dll.

  CODE           a layout (ORRA by default):   100 %  125 %  150 %
                   Advanced                    ORRA   ORRH   ORRO
                   Basic                       ORRB   ORRI   ORRP
                   Basic for all-in-ones       ORRC   ORRJ   ORRQ
                   Compact                     ORRE   ORRL   ORRS
                   Compact, no view button     ORRD   ORRK   ORRR
                 or an edition, which opens its largest layout for the screen:
                   ORAA value, ORAB all-in-one, ORAC full
  --dpi N        choose an edition's layout for this DPI, not for the screen's
  --endpoint ID  control this Core Audio endpoint, "{0.0.0.00000000}.{...}",
                 and not the default one
  --help         show this text
)";

// A code or DPI that was not given stays distinct from any value, which lets Run fill in ORRA and
// the screen's DPI.
struct Options {
    bool help = false;
    std::optional<std::string> code;
    std::optional<int> dpi;
    std::string endpoint;
};

// Options may come in any order, and the last of several --dpi or --endpoint values counts.
// Reading goes on after --help, so a second layout behind it still ends in a usage error.
Options ParseOptions(std::span<char*> arguments) {
    Options options;
    CArguments reader(arguments);
    while (const std::optional<std::string_view> argument = reader.Next()) {
        if (argument == "--help") {
            options.help = true;
        } else if (argument == "--dpi") {
            options.dpi = reader.WholeNumber(1);
        } else if (argument == "--endpoint") {
            options.endpoint = reader.Value();
            // The panel would pass over anything else and control the default endpoint.
            if (!options.endpoint.starts_with('{')) {
                throw UsageError("--endpoint wants an id that begins with {, not " + options.endpoint);
            }
        } else if (argument->starts_with('-')) {
            reader.RejectLast();
        } else if (options.code) {
            throw UsageError(reader.Last() + " is a second layout; give one");
        } else {
            options.code = *argument;
        }
    }
    return options;
}

// A windowed program has no console of its own. The text goes to the stream if that is redirected, or else to the
// console that we were started from, or else into a message box.
void Say(DWORD stream, const std::string& text) {
    const auto writeTo = [&](HANDLE file) {
        DWORD written = 0;
        return WriteFile(file, text.data(), text.size(), &written, nullptr);
    };
    // Without a usable standard handle WriteFile fails, and that failure is what leads on to the
    // console.
    if (writeTo(GetStdHandle(stream))) return;
    // If the parent has no console, AttachConsole fails and CONOUT$ is not opened. The temporary
    // that owns the handle lives until the whole condition is evaluated, so the handle is still
    // open during the write.
    if (AttachConsole(ATTACH_PARENT_PROCESS) &&
        writeTo(AdoptFile(CreateFileA("CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr))
                    .get())) {
        return;
    }
    MessageBoxA(nullptr, text.c_str(), "VeltoAudio", stream == STD_ERROR_HANDLE ? MB_ICONERROR : MB_ICONINFORMATION);
}

// A null window stands for the whole screen. LOGPIXELSX is 96 at 100 % and 144 at 150 %.
int ScreenDpi() { return GetDeviceCaps(AcquireDC(nullptr).get(), LOGPIXELSX); }

void Run(const Options& options) {
    const std::string code = options.code.value_or("ORRA");
    // The screen is asked only when --dpi was not given.
    const std::optional<CLayoutCycle> layouts = CLayoutCycle::Find(code, options.dpi ? *options.dpi : ScreenDpi());
    if (!layouts) throw std::runtime_error(code + " is neither a layout nor an edition; --help lists them");

    // Must outlive the window, which keeps a reference to it and calls into it while closing down.
    // The window is a temporary that ends with the next statement, before this local does.
    const CPluginLibrary library;
    CHostWindow(library, *layouts, options.endpoint).Run();
}

}  // namespace

// Help and a normal close give 0, a usage error 2 and any other standard exception 1. Handlers are
// tried in order, so the one for UsageError has to stay first.
int main(int argc, char** argv) {
    try {
        const Options options = ParseOptions({argv + 1, argv + argc});
        if (options.help) {
            Say(STD_OUTPUT_HANDLE, kUsage);
            return 0;
        }
        Run(options);
        return 0;
    } catch (const UsageError& error) {
        Say(STD_ERROR_HANDLE, Format("VeltoAudioHost: %s\n", error.what()));
        return kBadUsage;
    } catch (const std::exception& error) {
        Say(STD_ERROR_HANDLE, Format("VeltoAudioHost: %s\n", error.what()));
        return kFailed;
    }
}
