/*
 * Writes a tool's data, status and failure texts straight to the standard descriptors, so they
 * leave in call order. Two file-wide variables carry the state between calls: where status texts
 * go, and whether the last one left its line unfinished. A tool picks the route before its first
 * status text, and a failure report closes an unfinished line before it speaks.
 */
#include "tools/frame/tool_console.h"

#include <unistd.h>

#include <cerrno>

#include "platform/device_output.h"
#include "platform/runtime_error.h"
#include "platform/visible_text.h"

namespace ledgra {
namespace {

int statusFd = STDOUT_FILENO;
bool statusLineOpen = false;

void writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t done = ::write(fd, text.data(), text.size());
    if (done < 0) {
      if (errno == EINTR) continue;
      throwFileError(errno, fd == STDERR_FILENO ? "standard error" : "standard output", true);
    }
    // A write may take only part of the text, as on a pipe; the loop sends the rest.
    text.remove_prefix(static_cast<size_t>(done));
  }
}

}  // namespace

void consoleWrite(std::string_view text) { writeAll(STDOUT_FILENO, text); }

void consoleWriteLine(std::string_view text) {
  consoleWrite(text);
  consoleWrite("\n");
}

void routeStatusFor(const std::string& outputName) {
  const bool dataOnStandardOutput = outputName.empty() || outputName == "CON";
  statusFd = dataOnStandardOutput ? STDERR_FILENO : STDOUT_FILENO;
}

void statusWrite(std::string_view text) {
  if (text.empty()) return;
  writeAll(statusFd, text);
  // Reached only when the write succeeded; after a throw the former state stands.
  statusLineOpen = text.back() != '\n';
}

void statusWriteLine(std::string_view text) {
  writeAll(statusFd, text);
  writeAll(statusFd, "\n");
  statusLineOpen = false;
}

void endStatusLine() {
  if (statusLineOpen) statusWriteLine("");
}

void endStatusLineIfPossible() noexcept {
  try {
    endStatusLine();
  } catch (const RuntimeError&) {
    // Counts as closed although its end was not written, so later calls do not try again.
    statusLineOpen = false;
  }
}

void clearScreenForData() {
  clearConsoleScreen();
  if (::isatty(STDOUT_FILENO) && ::isatty(statusFd)) statusLineOpen = false;
}

void explainFailure(std::string_view program, std::string_view text) {
  endStatusLineIfPossible();
  const std::string line = std::string(program) + ": " + visibleText(text) + "\n";
  try {
    writeAll(STDERR_FILENO, line);
  } catch (const RuntimeError&) {
    // Nowhere left to say it; the exit code still tells.
  }
}

void explainNotice(std::string_view program, std::string_view text) { explainFailure(program, text); }


}  // namespace ledgra
