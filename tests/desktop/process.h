#pragma once

#include <csignal>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace desktop {

/// A child process, which ends with this object or with the test program.
class Process {
 public:
  explicit Process(std::vector<std::string> command) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0 || (id_ = fork()) < 0) throw std::runtime_error("cannot fork");
    if (id_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      dup2(ends[1], STDOUT_FILENO);
      dup2(ends[1], STDERR_FILENO);
      execvp(arguments[0], arguments.data());
      _exit(127);
    }
    close(ends[1]);
    output_ = ends[0];
  }
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process() {
    Terminate();
    close(output_);
  }

  /// The next line of its output and error streams; nothing at their end.
  std::optional<std::string> ReadLine() {
    std::string line;
    for (char next = 0; read(output_, &next, 1) == 1; line += next) {
      if (next == '\n') return line;
    }
    return std::nullopt;
  }

  std::string ReadAll() {
    std::string text;
    while (const auto line = ReadLine()) text += *line + '\n';
    return text;
  }

  /// Its exit code, or -1 when a signal ended it.
  int Wait() {
    if (int status = 0; !exitCode_ && waitpid(id_, &status, 0) == id_) {
      exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return exitCode_.value_or(-1);
  }

  int Terminate() {
    if (!exitCode_) kill(id_, SIGTERM);
    return Wait();
  }

 private:
  pid_t id_ = -1;
  int output_ = -1;
  std::optional<int> exitCode_;
};

}  // namespace desktop
