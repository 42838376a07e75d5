#include "tools/frame/tool_frame.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/file_handle.h"

namespace ledgra {

void consoleWrite(std::string_view text) {
  while (!text.empty()) {
    const ssize_t done = ::write(STDOUT_FILENO, text.data(), text.size());
    if (done < 0) {
      if (errno == EINTR) continue;
      throwFileError(errno, "standard output", true);
    }
    text.remove_prefix(static_cast<size_t>(done));
  }
}

void consoleWriteLine(std::string_view text) {
  consoleWrite(text);
  consoleWrite("\n");
}

RecordBytes readDirectiveRecord(const std::string& name, size_t size) {
  FileHandle file = openForReading(name);
  RecordBytes record(size);
  size_t got = 0;
  while (got < size) {
    const ssize_t done = ::read(file.fd(), record.data() + got, size - got);
    if (done < 0) {
      if (errno == EINTR) continue;
      throwFileError(errno, name);
    }
    if (done == 0)
      throw RuntimeError(kReadError, "directive file shorter than " + std::to_string(size) +
                                         " bytes: " + name);
    got += static_cast<size_t>(done);
  }
  return record;
}

void throwRecordFormatError(const std::string& directiveName, const RecordFormatError& error) {
  throw RuntimeError(kReadError, "directive file " + directiveName + " has a " + error.field() +
                                     " above " + std::to_string(kTableSlots));
}

int runTool(int argc, char** argv, const ToolInfo& info, const ToolBody& body) {
  return runGuarded([&] {
    if (argc < 2) {
      consoleWrite(info.bannerName);
      consoleWriteLine(info.version);
      consoleWriteLine(kMakerLine);
      consoleWriteLine(info.requiredLine);
      return 0;
    }
    const std::string directiveName = argv[1];
    RecordBytes record;
    try {
      record = readDirectiveRecord(directiveName, info.recordSize);
    } catch (const RuntimeError& error) {
      // A record too short is always the report; only the open may end with 1.
      if (info.directiveFailureExits1 && error.number() != kReadError) return 1;
      throw;
    }
    return refusingLongLines(info.program, [&] { return body(record, directiveName); });
  });
}

int refusingLongLines(std::string_view program, const std::function<int()>& body) {
  try {
    return body();
  } catch (const LineTooLong& error) {
    std::fflush(stdout);
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(program.size()), program.data(), error.what());
    return 1;
  }
}

bool openToolInput(const ToolInfo& info, const std::string& name, TextReader& reader) {
  try {
    reader = openTextInput(name);
    return true;
  } catch (const RuntimeError&) {
    if (info.inputFailureExits1) return false;
    throw;
  }
}

}  // namespace ledgra
