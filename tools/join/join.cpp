#include "tools/join/join.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "platform/visible_text.h"
#include "tools/frame/column_text.h"
#include "tools/join/key_order.h"

namespace ledgra {

namespace {

// A blank field is at most this many spaces, whatever its length.
constexpr std::string_view kBlankFiller = "                                                      ";
static_assert(kBlankFiller.size() == 54);

// One run of the main loop over A, holding the current lines of A and B.
class JoinRun {
 public:
  JoinRun(const JoinRecord& record, TextReader& inputA, TextReader& inputB, TextWriter& output)
      : record_(record), inputA_(inputA), inputB_(inputB), output_(output) {}

  KeyOrderBreaks run() {
    if (record_.joinMethod == JoinRecord::kByPosition) {
      joinByPosition();
      return {};
    }
    while (inputA_.readLine(lineA_)) {
      takeKeyA();
      orderA_.add(keyA());
      advanceB();
      if (record_.joinMethod == JoinRecord::kManyToOne)
        joinToFirstMatch();
      else
        joinToEveryMatch();
    }
    return {orderA_.brokenAt(), orderB_.brokenAt()};
  }

 private:
  void joinByPosition() {
    while (!inputA_.atEnd() && !inputB_.atEnd()) {
      inputA_.readLine(lineA_);
      inputB_.readLine(lineB_);
      writeJoined(/*blankB=*/false);
    }
  }

  // Makes the current B line the first whose key is not below A's key, or
  // B's last line. The first B line is always read before comparing: a line
  // not yet read is no match for an A line with an empty key.
  void advanceB() {
    while (!inputB_.atEnd() && (!readB_ || compareBytes(keyA(), keyB()) > 0)) {
      readNextB();
      readB_ = true;
    }
  }

  void joinToFirstMatch() { writeJoined(/*blankB=*/compareBytes(keyA(), keyB()) != 0); }

  // Joins A with every B line of its key, then seeks B back to the line after
  // the first of them, so that the next A line of that key meets them again.
  void joinToEveryMatch() {
    const int order = compareBytes(keyA(), keyB());
    if (order < 0) {
      writeJoined(/*blankB=*/true);
      return;
    }
    if (order > 0) return;  // A's key is above B's last key
    const uint64_t afterFirst = inputB_.position();
    const uint64_t firstLine = orderB_.line();
    writeJoined(/*blankB=*/false);
    // The first line is kept aside while the next ones are read.
    std::swap(lineB_, firstMatchB_);
    while (readNextB() && compareBytes(keyA(), keyB()) == 0) writeJoined(/*blankB=*/false);
    if (inputB_.position() != afterFirst) inputB_.seek(afterFirst);
    std::swap(lineB_, firstMatchB_);
    takeKeyB();
    orderB_.returnTo(firstLine);
  }

  bool readNextB() {
    if (!inputB_.readLine(lineB_)) return false;
    takeKeyB();
    orderB_.add(keyB());
    return true;
  }

  // The keys of the current lines, ordered by compareKeys; each is taken
  // once its line is read or made current.
  std::string_view keyA() const { return keyA_; }
  std::string_view keyB() const { return keyB_; }
  void takeKeyA() { keyA_ = columnText(lineA_, record_.keyStartA, record_.keyLengthA); }
  void takeKeyB() { keyB_ = columnText(lineB_, record_.keyStartB, record_.keyLengthB); }

  // Writes the next piece of the joined line.
  void append(std::string_view text) { output_.write(text); }

  // A's fields from its line, then B's from its line or as blanks of their
  // lengths, each written straight to the output, however long the whole gets.
  void writeJoined(bool blankB) {
    for (const ColumnRange& field : record_.fieldsA) append(columnText(lineA_, field.start, field.length));
    for (const ColumnRange& field : record_.fieldsB) {
      if (blankB)
        append(kBlankFiller.substr(0, field.length));
      else
        append(columnText(lineB_, field.start, field.length));
    }
    output_.endLine();
  }

  const JoinRecord& record_;
  TextReader& inputA_;
  TextReader& inputB_;
  TextWriter& output_;
  std::string lineA_;
  std::string lineB_;  // empty until B's first line is read
  std::string firstMatchB_;
  std::string_view keyA_;
  std::string_view keyB_;  // empty, as the line, until B's first line is read
  bool readB_ = false;
  KeyOrder orderA_;
  KeyOrder orderB_;
};

// Names on standard error an input whose keys fell below the key before
// them first at `line` (0 for an input in order).
void reportKeyOrder(const std::string& fileName, uint64_t line) {
  if (line == 0) return;
  explainFailure(toolInfo(ToolId::join).program,
                 inputDisplayName(fileName) + " is not sorted by its key: line " + std::to_string(line) +
                     " has a lower key than line " + std::to_string(line - 1) + "; lines may be missing from the join");
}

std::string unknownMethodMessage(const std::string& directiveName, int method) {
  return "the directive file " + directiveName + " has the unknown join method " + std::to_string(method) +
         " (0 = no keys, 1 = many to one, 2 = many to many)";
}

}  // namespace

KeyOrderBreaks joinFiles(const JoinRecord& record, TextReader& inputA, TextReader& inputB,
                         TextWriter& output) {
  return JoinRun(record, inputA, inputB, output).run();
}

int joinMain(int argc, char** argv) {
  return runTool(argc, argv, toolInfo(ToolId::join), [](const RecordBytes& bytes, const std::string& directiveName) {
    const JoinRecord record = decodeDirective<JoinRecord>(bytes, directiveName);
    if (record.joinMethod > JoinRecord::kManyToMany)
      throw ToolFailure(unknownMethodMessage(directiveName, record.joinMethod));
    TextReader inputA = openTextInput(record.inputFile);
    TextReader inputB = openTextInput(record.inputFileB, kJoinBufferB);
    // Many to many seeks B back; a B that cannot seek (a pipe) fails here,
    // before the output is created, rather than at the first repeated key.
    if (record.joinMethod == JoinRecord::kManyToMany) inputB.seek(0);
    // "CON" and "LST" are devices; any other name is a file created anew.
    TextWriter output = createToolOutput(record.outputFile, directiveName,
                                         {{"input file A", record.inputFile}, {"input file B", record.inputFileB}});
    routeStatusFor(record.outputFile);
    if (record.outputFile == "CON")
      clearScreenForData();
    else
      statusWrite("Writing " + visibleText(outputDisplayName(record.outputFile)) + "...");
    const KeyOrderBreaks breaks = joinFiles(record, inputA, inputB, output);
    output.close();
    reportKeyOrder(record.inputFile, breaks.lineA);
    reportKeyOrder(record.inputFileB, breaks.lineB);
    return breaks.lineA != 0 || breaks.lineB != 0 ? 1 : 0;
  });
}

}  // namespace ledgra
