#include "support/process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace support {

Process::Process(std::vector<std::string> words, const std::string& input) {
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    int in[2], out[2];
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
    close(in[0]);
    close(out[1]);
    _output = out[0];
}

Process::~Process() {
    if (_process > 0) End(SIGKILL);
    close(_output);
}

std::string Process::ReadLine() const {
    std::string line;
    for (char c = 0; read(_output, &c, 1) == 1 && c != '\n';) line += c;
    return line;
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
    return waitid(P_PID, _process, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
}

}  // namespace support
