// The local peer as a program: the game's servers on 127.0.0.1 until interrupted. It writes a
// generated settings set into the folder it is given (and an "env" file of the variables that
// point the game at it), then prints one line per request it receives.

#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <mutex>
#include <string>

#include "LocalPeer.h"

namespace {

void Usage() {
    std::fprintf(stderr,
                 "usage: lacquerly_localpeer --settings-dir DIR [--content DIR] [--version V]\n"
                 "  --settings-dir DIR  where the generated settings files are written\n"
                 "  --content DIR       the game's content folder (default: the build's)\n"
                 "  --version V         the application version whose catalogue is served\n");
}

}  // namespace

int main(int argc, char** argv) {
    std::string settingsDir, content = LQ_CONTENT_DIR, version;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (i + 1 < argc && a == "--settings-dir") {
            settingsDir = argv[++i];
        } else if (i + 1 < argc && a == "--content") {
            content = argv[++i];
        } else if (i + 1 < argc && a == "--version") {
            version = argv[++i];
        } else {
            Usage();
            return 2;
        }
    }
    if (settingsDir.empty()) {
        Usage();
        return 2;
    }

    // Interrupts are taken by sigwait below, not by the server threads.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);

    try {
        localpeer::LocalPeer peer({content, version});
        std::mutex out;
        peer.SetPrint([&out](const std::string& line) {
            std::lock_guard lock(out);
            std::printf("[peer] %s\n", line.c_str());
            std::fflush(stdout);
        });
        const auto environment = peer.WriteSettings(settingsDir);
        {
            std::ofstream env(std::string(settingsDir) + "/env", std::ios::trunc);
            for (const auto& [name, value] : environment)
                env << "export " << name << "='" << value << "'\n";
        }
        std::printf("[peer] serving on %s (settings in %s)\n", peer.url().c_str(),
                    settingsDir.c_str());
        std::fflush(stdout);
        int signal = 0;
        sigwait(&stop, &signal);
        std::printf("[peer] stopping: %d sign-ins, %zu events received\n",
                    int(peer.signIns().size()), peer.events().size());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "lacquerly_localpeer: %s\n", e.what());
        return 1;
    }
    return 0;
}
