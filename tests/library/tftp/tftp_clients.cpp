#include "tests/library/tftp/tftp_clients.h"

#include <chrono>
#include <future>

#include "platform/os/clock.h"
#include "tests/library/tftp/tftp_test_support.h"

namespace tftptest {

const char* ClientLabel(Client client) {
    switch (client) {
    case Client::TftpHpa: return "TftpHpa";
    case Client::Atftp: return "Atftp";
    case Client::AtftpBlksize: return "AtftpBlksize1024";
    case Client::Curl: return "Curl";
    case Client::CurlNoOptions: return "CurlNoOptions";
    }
    // Reached only for a value outside the enum.
    return "";
}

Command ClientCommand(Client client, Direction direction, uint16_t port, const std::string& remote,
                      const std::string& local, int boundMs) {
    std::string portText = std::to_string(port);
    bool get = direction == Direction::Get;
    switch (client) {
    case Client::TftpHpa:
        // The file names follow the command's own order: "get remote local" but "put local
        // remote".
        return {"tftp", {"-m", "octet", "127.0.0.1", portText, "-c", get ? "get" : "put",
                         get ? remote : local, get ? local : remote}};
    case Client::Atftp:
    case Client::AtftpBlksize: {
        Command command{"atftp", {get ? "-g" : "-p", "-r", remote, "-l", local}};
        if (client == Client::AtftpBlksize) {
            // The option goes before host and port, which close the argument list.
            command.arguments.insert(command.arguments.end(), {"--option", "blksize 1024"});
        }
        command.arguments.insert(command.arguments.end(), {"127.0.0.1", portText});
        return command;
    }
    case Client::Curl:
    case Client::CurlNoOptions: {
        // curl resends after a part of its --max-time (5 s of 120 s; without
        // one, over a minute): the bound is given it as that. It tells its
        // steps (-v), which a failing test prints.
        Command command{"curl", {"-sS", "-v", "--max-time", std::to_string(boundMs / 1000)}};
        if (client == Client::CurlNoOptions) command.arguments.push_back("--tftp-no-options");
        command.arguments.insert(command.arguments.end(),
                                 {get ? "-o" : "-T", local,
                                  "tftp://127.0.0.1:" + portText + "/" + remote});
        return command;
    }
    }
    return {};
}

os::ProcessResult RunClient(const Command& command, int boundMs) {
    auto running = std::async(std::launch::async, [command, boundMs] {
        return os::RunProcess(command.program, command.arguments, boundMs);
    });
    // Polling the future with a zero wait never blocks, so RunUntil keeps turning the loop; its
    // bound is the scaled client bound plus 5000 ms, so the process's own bound runs out first.
    RunUntil([&] { return running.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
             os::Scaled(boundMs) + 5000);
    // If RunUntil stopped early this waits for the process, since a std::async future blocks until
    // its task ends.
    return running.get();
}

}  // namespace tftptest
