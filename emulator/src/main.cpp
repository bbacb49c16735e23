// zarnemu: serves until SIGTERM or SIGINT, after printing its VISA resource name (with
// --vxi11 also the INSTR name and the portmapper's port).
#include <signal.h>

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "command_line.h"
#include "zarnemu/server.h"

int main(int argc, char **argv) {
    zarnemu::CommandLine line =
        zarnemu::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (line.help) {
        std::fputs(zarnemu::helpText(), stdout);
        return 0;
    }
    if (!line.error.empty()) {
        std::fprintf(stderr, "zarnemu: %s (see --help)\n", line.error.c_str());
        return 2;
    }
    // The signals are taken synchronously by sigwait below, so block them in every thread.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    signal(SIGPIPE, SIG_IGN);
    try {
        zarnemu::Server server(line.options);
        server.start();
        std::printf("%s\n", server.resourceName().c_str());
        if (line.options.vxi11)
            std::printf("%s\nportmapper %u\n", server.vxi11ResourceName().c_str(),
                        static_cast<unsigned>(server.vxi11PortmapperPort()));
        if (line.options.hislip) std::printf("%s\n", server.hislipResourceName().c_str());
        std::fflush(stdout);
        if (const std::string note = server.vxi11RegistrationNote(); !note.empty())
            std::fprintf(stderr, "zarnemu: %s\n", note.c_str());
        std::fprintf(stderr, "zarnemu: file store %s\n", server.storeRoot().c_str());
        int received = 0;
        sigwait(&stopSignals, &received);
        server.stop();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "zarnemu: %s\n", error.what());
        return 1;
    }
    return 0;
}
