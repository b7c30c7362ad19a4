// VeltoAudioEffect.exe takes the place of the audio effect and its installer, so that the panel has a counterpart.

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <stdexcept>

#include "standins/Arguments.h"
#include "standins/effect/EffectServer.h"
#include "standins/effect/Installer.h"
#include "standins/effect/TestSignal.h"
#include "support/Text.h"

namespace {

constexpr int kFailed = 1;
constexpr int kBadUsage = 2;

constexpr char kUsage[] = R"(Usage: VeltoAudioEffect [--output N] [--endpoint ID]

Stands in for the VeltoAudio effect. It processes no audio: it registers default
presets if there are none, prints and acknowledges what the control panel sends,
and moves the output meters. Ctrl-C ends it.

  --output N     plug in this output: 0 internal speakers; 1, 3, 5 small, medium,
                 large headphones; 2, 4, 6 small, medium, large external speakers.
                 With an effect running already, this switches its output and ends.
  --endpoint ID  serve this Core Audio endpoint id or endpoint number, and not the
                 endpoint of a host that names none
  --help         show this text
)";

struct Options {
    bool help = false;
    std::optional<int> output;
    std::string endpoint;
};

Options ParseOptions(std::span<char*> arguments) {
    Options options;
    CArguments reader(arguments);
    while (const std::optional<std::string_view> argument = reader.Next()) {
        if (argument == "--help") {
            options.help = true;
        } else if (argument == "--endpoint") {
            options.endpoint = reader.Value();
        } else if (argument == "--output") {
            options.output = reader.WholeNumber(0);
        } else {
            reader.RejectLast();
        }
    }
    return options;
}

// Whole and at once, from any thread: other programs follow our output.
void PrintLine(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

// Never closed: the console's handler may run until the process is gone.
HANDLE StopEvent() {
    static const HANDLE event = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    return event;
}

BOOL WINAPI OnConsoleEvent(DWORD type) {
    SetEvent(StopEvent());
    // After any other event the system ends the process as soon as we return, so leave the ending to main.
    if (type != CTRL_C_EVENT && type != CTRL_BREAK_EVENT) Sleep(INFINITE);
    return TRUE;
}

void Run(const Options& options) {
    SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
    const PreparedEndpoint endpoint = PrepareEndpoint(options.endpoint, options.output);
    const std::string state = Format("channel %s, output mode %d, sound mode %d", endpoint.channelName.c_str(),
                                     endpoint.output, endpoint.sound);
    if (endpoint.served) {
        if (!options.output) throw std::runtime_error("an effect is running on " + endpoint.channelName + " already");
        PrintLine("switched: " + state);
        return;
    }

    {
        const CTestSignal signal;
        const CEffectServer server(endpoint.channelName,
                                   [](const EffectMessage& message) { PrintLine(DescribeMessage(message)); });
        PrintLine("ready: " + state + " (a stand-in: no audio is processed)");
        WaitForSingleObject(StopEvent(), INFINITE);
    }
    PrintLine("stopped");
}

}  // namespace

int main(int argc, char** argv) {
    // Lines end in a bare line feed, which suits scripts on both sides of Wine.
    _setmode(_fileno(stdout), _O_BINARY);
    try {
        const Options options = ParseOptions({argv + 1, argv + argc});
        if (options.help) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        Run(options);
        return 0;
    } catch (const UsageError& error) {
        std::fprintf(stderr, "VeltoAudioEffect: %s\n", error.what());
        return kBadUsage;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "VeltoAudioEffect: %s\n", error.what());
        return kFailed;
    }
}
