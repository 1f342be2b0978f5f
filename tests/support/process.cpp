/*
 * Runs another program as a child, with its input put into one pipe beforehand and its output and
 * errors read together from another. Ending the child sets its id to zero, and from then on the
 * destructor, `Signal` and `Runs` treat it as gone.
 */
#include "support/process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>

#include <fmt/core.h>

namespace support {

Process::Process(std::vector<std::string> words, const std::string& input) : _program(words.at(0)) {
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    int in[2], out[2];
    // The whole input goes in before a child exists to read it, so it must fit in the pipe's
    // buffer.
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || write(in[1], input.data(), input.size()) < 0) {
        throw std::runtime_error("Cannot make a pipe");
    }
    close(in[1]);
    _process = fork();
    if (_process < 0) throw std::runtime_error("Cannot start " + words[0]);
    if (_process == 0) {
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        dup2(out[1], STDERR_FILENO);
        // A shell that runs the tests in the background has it ignored.
        std::signal(SIGINT, SIG_DFL);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    // While this process kept its own copy of the write end, `ReadLine` would never see the output
    // end.
    close(in[0]);
    close(out[1]);
    _output = out[0];
}

Process::~Process() {
    if (_process > 0) End(SIGKILL);
    close(_output);
}

std::string Process::ReadLine() const {
    using namespace std::chrono;
    constexpr seconds Silence{120};
    const auto until = steady_clock::now() + Silence;
    std::string line;
    for (;;) {
        pollfd output{.fd = _output, .events = POLLIN};
        const auto left = duration_cast<milliseconds>(until - steady_clock::now()).count();
        const int ready = left > 0 ? poll(&output, 1, static_cast<int>(left)) : 0;
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0) {
            throw std::runtime_error(fmt::format("{} said no line within {} s{}", _program, Silence.count(),
                                                 line.empty() ? "" : ": " + line));
        }
        char c = 0;
        // One byte at a time, so that nothing after the line break is taken from the next call.
        if (read(_output, &c, 1) != 1 || c == '\n') return line;
        line += c;
    }
}

int Process::End(int signal) {
    if (_process <= 0) throw std::logic_error("The program has ended already");
    kill(_process, signal);
    int status = 0;
    waitpid(std::exchange(_process, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void Process::Signal(int signal) const {
    if (_process > 0) kill(_process, signal);
}

bool Process::Runs() const {
    if (_process <= 0) return false;
    siginfo_t info{};
    // `WNOWAIT` leaves the status for `End` to collect, and the zeroed `si_pid` stays zero while
    // the child has not ended.
    return waitid(P_PID, _process, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
}

}  // namespace support
