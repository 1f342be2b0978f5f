#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace support {

/// Another program, which is killed if it still runs when this ends.
class Process {
public:
    /// The first word is the program, as a path or a name to look for.
    explicit Process(std::vector<std::string> words, const std::string& input = {});
    Process(const Process&) = delete;
    ~Process();

    /// Waits for the next line of its output or errors, empty at their end. A program silent for two minutes throws:
    /// it is stuck, and the test says so instead of hanging.
    std::string ReadLine() const;
    /// Waits for its end, after sending the signal if one is given. The exit status, or -1 when it was killed.
    int End(int signal = 0);
    /// Sends it the signal and goes on at once.
    void Signal(int signal) const;
    /// Whether it still runs, which leaves its end for `End` to learn.
    bool Runs() const;

private:
    std::string _program;
    pid_t _process = 0;
    int _output = -1;
};

}  // namespace support
