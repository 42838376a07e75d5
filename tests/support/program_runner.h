#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ledgra::testing {

// The path of a built program (or command-word link) in the bin folder.
std::string programPath(const std::string& name);

struct RunResult {
  int exitCode = -1;  // 128 + signal when the program was killed
  std::string out;
  std::string err;
};

struct RunOptions {
  std::string workingDirectory;  // empty: the test's own
  std::string input;             // bytes fed to standard input
  std::vector<std::string> environment;  // extra NAME=VALUE entries
};

// Runs a program to its end and collects what it wrote.
RunResult runProgram(const std::string& program, const std::vector<std::string>& arguments,
                     const RunOptions& options = {});

// A fresh directory removed with everything in it when the test ends.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string file(const std::string& name) const { return (path_ / name).string(); }
  void write(const std::string& name, const std::string& bytes) const;
  void write(const std::string& name, const std::vector<unsigned char>& bytes) const;
  std::string read(const std::string& name) const;
  bool exists(const std::string& name) const;

 private:
  std::filesystem::path path_;
};

// Reads a whole file as bytes ("" when missing).
std::string readFile(const std::string& path);

}  // namespace ledgra::testing
