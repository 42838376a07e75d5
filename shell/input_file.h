#pragma once

#include <optional>
#include <string>

#include "platform/text_reader.h"

namespace ledgra {

// An input text file the shell keeps open to take sample lines from. Open,
// read and reopen report the DOS result number (0 for success) instead of
// ending the program, since the shell shows those in its messages.
class InputFile {
 public:
  // Opens `name` for reading from its first line.
  int open(const std::string& name);
  // Closes the file when it is open.
  void close();
  bool isOpen() const { return reader_.has_value(); }
  // Opens the same file again from its first line.
  int reopen();
  // True when no further line can be read. A failure to tell is a run-time
  // error.
  bool atEnd();
  // The next line into `line`; "" at the end of the file.
  int readLine(std::string& line);

 private:
  std::string name_;
  std::optional<TextReader> reader_;
};

}  // namespace ledgra
