#include "tools/sort/sort_tool.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "platform/device_output.h"
#include "platform/text_reader.h"
#include "platform/text_writer.h"
#include "platform/visible_text.h"
#include "tools/frame/column_text.h"
#include "tools/sort/external_sort.h"
#include "tools/sort/whole_output.h"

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

// The failure lines as one sentence, for the explanation on standard error.
std::string joinedLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : " ") + line;
  return text;
}

// A line that does not fit into an item of the record size.
struct RefusedLine {
  uint64_t number;
  size_t length;

  std::string explanation() const {
    return "Line " + std::to_string(number) + " has " + std::to_string(length) + " characters; a record size of " +
           std::to_string(length + 1) + " or more holds it.";
  }
};

// One run of the tool: the engine's input and output callbacks and what
// they leave for the closing report. Up to 32,767 lines the engine sorts
// them; at the next line the engine hands back what it holds, in input
// order, and the stable external sort takes every line (from the first
// line on when a key is a number).
class SortRun {
 public:
  SortRun(const SortRecord& record, const SortToolSettings& settings, WorkFileSystem& workFiles)
      : record_(record),
        settings_(settings),
        workFiles_(workFiles),
        order_(record.keys, static_cast<size_t>(std::max<int>(record.recordSize, 0)), settings.keyKinds),
        engine_(workFiles),
        item_(static_cast<size_t>(std::max<int>(record.recordSize, 0))) {}

  int execute() {
    routeStatusFor(record_.outputFile);
    const SortResult engineResult = engine_.run(
        record_.recordSize, [this] { readInput(); }, order_, [this] { writeOutput(); }, settings_.memoryBudget);
    const SortResult result = engineResult != SortOk ? engineResult : stableResult_;
    if (refused_) {
      reportFailure({refused_->explanation()});
      explain("line " + std::to_string(refused_->number) + " of " + record_.inputFile + " has " +
              std::to_string(refused_->length) + " characters, more than a record size of " +
              std::to_string(record_.recordSize) + " holds; nothing was written");
      return 1;
    }
    if (outputNotCreated_) {
      explain("the output file " + record_.outputFile + " cannot be created (" + dosErrorText(*outputNotCreated_) +
              ")");
      return 1;
    }
    if (result != SortOk) {
      const std::vector<std::string> lines = failureLines(result);
      reportFailure(lines);
      explain("the sort of " + inputDisplayName(record_.inputFile) + " failed (result " + std::to_string(result) +
              (lines.empty() ? ")" : "): " + joinedLines(lines)));
      return result;
    }
    return 0;
  }

 private:
  void reportFailure(const std::vector<std::string>& lines) {
    statusWrite(kBell);
    statusWriteLine("Sort failed.");
    for (const std::string& line : lines) statusWriteLine(line);
  }

  void explain(const std::string& text) { explainFailure(toolInfo(ToolId::sort).program, text); }

  // Reads lines, each handed to `take`, until the end of the input or until
  // `take` says stop; the end of the file is tested after each read, so an
  // empty file gives one empty line. A line too long for the record size
  // stops the reading.
  template <class Take>
  void readLines(Take take) {
    const size_t longest = item_.size() - 1;
    do {
      input_->readLine(line_);
      ++lineNumber_;
      if (line_.size() > longest) {
        refused_ = RefusedLine{lineNumber_, line_.size()};
        return;
      }
      if (!take(line_)) return;
    } while (!input_->atEnd());
  }

  // Every line of the input becomes one item of the engine, up to the
  // engine's limit; the line past it waits in line_ for the stable sort.
  void readInput() {
    if (record_.inputFile.empty()) return;
    input_.emplace(openTextInput(record_.inputFile));
    statusWrite("reading, ");
    if (order_.hasNumberKey()) {
      stable_ = true;
      engine_.keepInputOrder();
      return;
    }
    readLines([this](const std::string& line) {
      if (lineNumber_ > static_cast<uint64_t>(kMaxSortItems)) {
        stable_ = lineWaiting_ = true;
        engine_.keepInputOrder();
        return false;
      }
      packLine(line, item_);
      engine_.put(item_.data());
      return engine_.result() == SortOk;
    });
    if (!refused_ && !stable_) statusWrite("sorting, ");
  }

  // The lines the engine holds, the one waiting and the rest of the input,
  // in input order, into the stable sort.
  SortResult sortStably() {
    // The engine's pages stay in memory while it hands its lines over: the
    // stable sort takes what is left of the budget.
    SortToolSettings shared = settings_;
    shared.memoryBudget = settings_.memoryBudget - std::min(settings_.memoryBudget, engine_.residentBytes());
    sorter_.emplace(order_, shared, workFiles_);
    bool going = true;
    while (going && !engine_.atEnd()) {
      engine_.get(item_.data());
      if (engine_.result() != SortOk) return engine_.result();
      going = sorter_->add(itemLine(item_.data(), item_.size()));
    }
    if (going && lineWaiting_) going = sorter_->add(line_);
    if (going && (!lineWaiting_ || !input_->atEnd()))
      readLines([this](const std::string& line) { return sorter_->add(line); });
    if (refused_) return SortOk;
    statusWrite("sorting, ");
    return sorter_->finish();
  }

  bool nextLine(std::string_view& line) {
    if (sorter_) return sorter_->next(line);
    if (engine_.atEnd()) return false;
    engine_.get(item_.data());
    if (engine_.result() != SortOk) return false;
    line = itemLine(item_.data(), item_.size());
    return true;
  }

  bool failed() const { return engine_.result() != SortOk || (sorter_ && sorter_->result() != SortOk); }

  void writeOutput() {
    if (stable_ && !refused_) {
      stableResult_ = sortStably();
      if (stableResult_ != SortOk) return;
    }
    if (refused_) return;
    const std::string& name = record_.outputFile;
    const bool device = isDeviceName(name);
    std::optional<DeviceKeyboard> keyboard;
    if (device) keyboard.emplace();
    if (name == "CON")
      clearScreenForData();
    else
      statusWrite("writing " + visibleText(outputDisplayName(name)) + "... ");
    std::optional<WholeOutput> output;
    try {
      output.emplace(name);
    } catch (const RuntimeError& error) {
      if (device) throw;  // a device that cannot be opened is the error report
      outputNotCreated_ = error.number();
      return;
    }
    writeSortedLines(output->writer(), keyboard ? &*keyboard : nullptr);
    // After a failure the output stays as it was (a device keeps what it got).
    if (failed()) {
      if (sorter_) stableResult_ = sorter_->result();
      return;
    }
    output->commit();
  }

  // Hands the sorted lines to `output`; a device (with its keyboard) shows
  // each line as it comes and may be stopped from the keyboard. Nothing
  // more is written after a failure.
  void writeSortedLines(TextWriter& output, KeyInput* deviceKeyboard) {
    std::string_view line;
    while (nextLine(line)) {
      if (deviceKeyboard) {
        if (checkDeviceKeys(*deviceKeyboard) == DeviceKeyAction::Stop) {
          statusWriteLine("");
          statusWrite(kBell);
          statusWriteLine("Returning output ... please hold on");
          while (nextLine(line)) {
          }
          return;
        }
        output.writeLine(line);
        output.flush();
      } else {
        output.writeLine(line);
      }
    }
  }

  const SortRecord& record_;
  const SortToolSettings& settings_;
  WorkFileSystem& workFiles_;
  const LineOrder order_;
  SortEngine engine_;
  std::vector<uint8_t> item_;
  std::optional<TextReader> input_;
  std::string line_;
  uint64_t lineNumber_ = 0;
  bool stable_ = false;
  bool lineWaiting_ = false;
  std::optional<ExternalSort> sorter_;
  SortResult stableResult_ = SortOk;
  std::optional<RefusedLine> refused_;
  std::optional<int> outputNotCreated_;  // the error number of the create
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

int sortFile(const SortRecord& record, const SortToolSettings& settings, WorkFileSystem& workFiles) {
  return SortRun(record, settings, workFiles).execute();
}

namespace {

// The sort's settings from the tool's options beyond the record.
SortToolSettings sortToolSettings(const SortRecord& record, const SortSettings& settings) {
  SortToolSettings sortSettings;
  sortSettings.memoryBudget = settings.memoryBudget;
  sortSettings.keyKinds.assign(record.keys.size(), SortKeyKind::text);
  for (const size_t key : settings.numberKeys)
    if (key < record.keys.size()) sortSettings.keyKinds[key] = SortKeyKind::number;
  return sortSettings;
}

}  // namespace

int sortMain(int argc, char** argv) {
  return runTool(
      argc, argv, toolInfo(ToolId::sort),
      SettingsToolBody([](const RecordBytes& bytes, const ToolSettings& settings, const std::string& directiveName) {
        const SortRecord record = decodeDirective<SortRecord>(bytes, directiveName);
        // The sort reads all its input before it creates the output, so the
        // output may be the input (sorted in place); only the directive file is
        // kept from being overwritten.
        refuseOutputOverInputs(record.outputFile, directiveName, {});
        return sortFile(record, sortToolSettings(record, settings.sort));
      }));
}

}  // namespace ledgra
