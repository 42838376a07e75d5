#include "tools/sort/sort_tool.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "platform/device_output.h"
#include "platform/text_reader.h"
#include "platform/text_writer.h"
#include "tools/frame/column_text.h"

namespace ledgra {

namespace {

constexpr std::string_view kBell = "\a";

// The lines that follow "Sort failed." for each engine result.
std::vector<std::string> failureLines(SortResult result) {
  switch (result) {
    case SortNoMemory: return {"Not enough memory to run sort."};
    case SortBadItemLength: return {"Illegal item length. item length must be >= 2."};
    case SortTooManyItems: return {"More then maxint records input for sort."};
    case SortWriteError: return {"Error occured while sorting. This may mean bad disk", "or that the disk became full."};
    case SortReadError: return {"Read error while sorting. May be bad disk."};
    case SortCreateError: return {"File creation error. The directory may be full or", "non-existing directory."};
    default: return {};
  }
}

// A line that does not fit into an item of the record size.
struct RefusedLine {
  int number;
  size_t length;

  std::string explanation() const {
    return "Line " + std::to_string(number) + " has " + std::to_string(length) + " characters; a record size of " +
           std::to_string(length + 1) + " or more holds it.";
  }
};

// One run of the tool: the engine's input and output callbacks and what
// they leave for the closing report.
class SortRun {
 public:
  SortRun(const SortRecord& record, SortEngine& engine)
      : record_(record), engine_(engine), item_(static_cast<size_t>(std::max<int>(record.recordSize, 0))) {}

  int execute(size_t memoryBudget) {
    const LineOrder order(record_.keys, item_.size());
    const SortResult result = engine_.run(
        record_.recordSize, [this] { readInput(); }, order, [this] { writeOutput(); }, memoryBudget);
    if (refused_) {
      reportFailure({refused_->explanation()});
      return 1;
    }
    if (outputNotCreated_) return 1;
    if (result != SortOk) {
      reportFailure(failureLines(result));
      return result;
    }
    if (progressLineOpen_) consoleWriteLine("");
    return 0;
  }

 private:
  void progress(std::string_view text) {
    consoleWrite(text);
    progressLineOpen_ = true;
  }

  void reportFailure(const std::vector<std::string>& lines) {
    consoleWrite(kBell);
    consoleWriteLine("Sort failed.");
    for (const std::string& line : lines) consoleWriteLine(line);
  }

  // Every line of the input becomes one item; the end of the file is tested
  // after each read, so an empty file gives one empty line.
  void readInput() {
    if (record_.inputFile.empty()) return;
    TextReader input = openTextInput(record_.inputFile);
    progress("reading, ");
    const size_t longest = item_.size() - 1;
    std::string line;
    int lineNumber = 0;
    do {
      input.readLine(line);
      ++lineNumber;
      if (line.size() > longest) {
        refused_ = RefusedLine{lineNumber, line.size()};
        return;
      }
      packLine(line, item_);
      engine_.put(item_.data());
    } while (engine_.result() == SortOk && !input.atEnd());
    progress("sorting, ");
  }

  void writeOutput() {
    if (refused_) return;
    const std::string& name = record_.outputFile;
    const bool device = isDeviceName(name);
    std::optional<DeviceKeyboard> keyboard;
    if (device) keyboard.emplace();
    if (name == "CON") {
      clearConsoleScreen();
      progressLineOpen_ = false;
    } else {
      progress("writing " + name + "... ");
    }
    std::optional<TextWriter> output;
    try {
      output.emplace(createTextOutput(name));
    } catch (const RuntimeError&) {
      if (device) throw;  // a device that cannot be opened is the error report
      outputNotCreated_ = true;
      return;
    }
    writeSortedLines(*output, keyboard ? &*keyboard : nullptr);
    output->close();
  }

  // Hands the sorted lines to `output`; a device (with its keyboard) shows
  // each line as it comes and may be stopped from the keyboard.
  void writeSortedLines(TextWriter& output, KeyInput* deviceKeyboard) {
    while (!engine_.atEnd()) {
      engine_.get(item_.data());
      if (engine_.result() != SortOk) return;  // nothing more is written after a failure
      if (deviceKeyboard) {
        if (checkDeviceKeys(*deviceKeyboard) == DeviceKeyAction::Stop) {
          consoleWriteLine("");
          consoleWrite(kBell);
          consoleWriteLine("Returning output ... please hold on");
          while (!engine_.atEnd()) engine_.get(item_.data());
          return;
        }
        output.writeLine(itemLine(item_.data(), item_.size()));
        output.flush();
      } else {
        output.writeLine(itemLine(item_.data(), item_.size()));
      }
    }
  }

  const SortRecord& record_;
  SortEngine& engine_;
  std::vector<uint8_t> item_;
  std::optional<RefusedLine> refused_;
  bool outputNotCreated_ = false;
  bool progressLineOpen_ = false;
};

}  // namespace

void packLine(std::string_view line, std::span<uint8_t> item) {
  std::memcpy(item.data() + 1, line.data(), line.size());
  std::fill(item.begin() + 1 + static_cast<std::ptrdiff_t>(line.size()), item.end(), uint8_t{0});
  const size_t spare = item.size() - 1 - line.size();
  if (line.size() <= kLongestInLengthByte) {
    item[0] = static_cast<uint8_t>(line.size());
  } else if (spare == 0) {
    item[0] = kLineFillsItem;
  } else if (spare == 1) {
    item[0] = kLineLeavesOneByte;
  } else {
    item[0] = kSpareCountAtEnd;
    item[item.size() - 2] = static_cast<uint8_t>(spare);
    item[item.size() - 1] = static_cast<uint8_t>(spare >> 8);
  }
}

LineOrder::LineOrder(const std::vector<SortKey>& keys, size_t itemSize) : itemSize_(itemSize) {
  for (const SortKey& key : keys) keys_.push_back({key.start, key.length, key.ascending()});
}

bool LineOrder::before(std::string_view a, std::string_view b) const {
  for (const Key& key : keys_) {
    // Compared by unsigned character code; a prefix sorts first.
    const int difference = columnText(a, key.start, key.length).compare(columnText(b, key.start, key.length));
    if (difference != 0) return key.ascending ? difference < 0 : difference > 0;
  }
  return false;
}

DeviceKeyAction checkDeviceKeys(KeyInput& keyboard) {
  if (!keyboard.keyPressed()) return DeviceKeyAction::Write;
  switch (keyboard.readKey()) {
    case kKeyCtrlS:
      keyboard.readKey();
      return DeviceKeyAction::Write;
    case kKeyCtrlA:
    case kKeyCtrlC:
      return DeviceKeyAction::Stop;
    default:
      return DeviceKeyAction::Write;
  }
}

int sortFile(const SortRecord& record, SortEngine& engine, size_t memoryBudget) {
  return SortRun(record, engine).execute(memoryBudget);
}

int sortMain(int argc, char** argv) {
  return runTool(argc, argv, toolInfo(ToolId::sort), [](const RecordBytes& bytes, const std::string& directiveName) {
    const SortRecord record = decodeDirective<SortRecord>(bytes, directiveName);
    SortEngine engine;
    return sortFile(record, engine);
  });
}

}  // namespace ledgra
