/*
 * Runs a program to its end with its input taken from a file and its two output streams captured
 * through pipes, and provides the temporary directories tests work in. runProgram forks, collects
 * both streams until they close and only then takes the exit status. The input file lives in a
 * TempDir of its own, apart from the test's directory.
 */
#include "tests/support/program_runner.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace ledgra::testing {

std::string programPath(const std::string& name) { return std::string(LEDGRA_BIN_DIR) + "/" + name; }

namespace {

void drain(int outFd, int errFd, RunResult& result) {
  pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
  std::string* targets[2] = {&result.out, &result.err};
  int open = 2;
  char buffer[65536];
  while (open > 0) {
    // A poll interrupted by a signal is simply tried again.
    if (poll(fds, 2, -1) < 0) continue;
    for (int i = 0; i < 2; ++i) {
      // POLLHUP counts as ready too, because a pipe whose writers have gone may report only that,
      // and the read is what finds the end.
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      const ssize_t got = read(fds[i].fd, buffer, sizeof buffer);
      if (got > 0) {
        targets[i]->append(buffer, static_cast<size_t>(got));
      } else {
        close(fds[i].fd);
        // poll ignores negative descriptors, so the finished stream drops out while the other is
        // still read.
        fds[i].fd = -1;
        --open;
      }
    }
  }
}

}  // namespace

RunResult runProgram(const std::string& program, const std::vector<std::string>& arguments,
                     const RunOptions& options) {
  TempDir scratch;
  // The input is a regular file, so the child meets its end by itself and the parent need not feed
  // a third pipe while it drains the other two.
  scratch.write("stdin", options.input);
  const std::string inputPath = scratch.file("stdin");
  int outPipe[2], errPipe[2];
  if (pipe(outPipe) != 0 || pipe(errPipe) != 0) throw std::runtime_error("pipe");
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork");
  if (child == 0) {
    const int in = open(inputPath.c_str(), O_RDONLY);
    dup2(in, 0);
    dup2(outPipe[1], 1);
    dup2(errPipe[1], 2);
    // Only 0, 1 and 2 stay open: a daemon the program starts must not hold
    // the pipes (the drain would wait for it).
    for (const int fd : {in, outPipe[0], outPipe[1], errPipe[0], errPipe[1]})
      if (fd > 2) close(fd);
    if (!options.workingDirectory.empty() && chdir(options.workingDirectory.c_str()) != 0) _exit(126);
    // putenv keeps the pointer it is given; the strings stay alive in the child until execv copies
    // them.
    for (const auto& entry : options.environment) putenv(const_cast<char*>(entry.c_str()));
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  // The parent must give up its copies of the write ends, or the pipes would never report their
  // end and drain would wait for ever.
  close(outPipe[1]);
  close(errPipe[1]);
  RunResult result;
  // Draining comes before waitpid because a child that fills a pipe blocks until someone reads it.
  drain(outPipe[0], errPipe[0], result);
  int status = 0;
  waitpid(child, &status, 0);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "ledgra-test-XXXXXX").string();
  // mkdtemp replaces the X's in the string itself, so `pattern` holds the real name afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  // A test may have taken away rights on the directory; the owner's are added back so that its
  // content can be removed. Errors are ignored because a destructor should not throw.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

void TempDir::write(const std::string& name, const std::string& bytes) const {
  std::ofstream out(file(name), std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) throw std::runtime_error("cannot write " + file(name));
}

void TempDir::write(const std::string& name, const std::vector<unsigned char>& bytes) const {
  write(name, std::string(bytes.begin(), bytes.end()));
}

std::string TempDir::read(const std::string& name) const { return readFile(file(name)); }

bool TempDir::exists(const std::string& name) const { return std::filesystem::exists(file(name)); }

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  // Streaming the buffer copies the bytes unchanged, line ends included. A file that cannot be
  // opened adds nothing, which gives "".
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace ledgra::testing
