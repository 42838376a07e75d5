/*
 * Keeps one named text input that can be read by line and reopened; open and readLine turn reader
 * errors into numbers, while atEnd throws.
 */
#include "shell/input_file.h"

#include "platform/runtime_error.h"

namespace ledgra {

int InputFile::open(const std::string& name) {
  close();
  name_ = name;
  // An empty name would read standard input; here it names no file.
  if (name.empty()) return kFileNotFound;
  try {
    reader_.emplace(openTextInput(name));
  } catch (const RuntimeError& error) {
    return error.number();
  }
  return 0;
}

void InputFile::close() { reader_.reset(); }

int InputFile::reopen() {
  const std::string name = name_;
  return open(name);
}

bool InputFile::atEnd() {
  if (!reader_) throw RuntimeError(kFileNotOpen, "file not open: " + name_);
  return reader_->atEnd();
}

int InputFile::readLine(std::string& line) {
  if (!reader_) return kFileNotOpen;
  try {
    // At the end of the file this gives an empty line and 0; only atEnd() tells that from a blank
    // line.
    if (!reader_->readLine(line)) line.clear();
  } catch (const RuntimeError& error) {
    return error.number();
  }
  return 0;
}

}  // namespace ledgra
