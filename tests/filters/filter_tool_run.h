#pragma once

#include <string>

#include "tests/support/program_runner.h"

namespace ledgra::testing {

// Runs a built filter tool on `input`: the record is given the names of
// in.txt and out.txt in `dir`, written as tool.dir and passed to the program.
// `output` holds the output file's bytes, `result` the program's own streams.
struct FilterRun {
  RunResult result;
  std::string output;
};

template <class Record>
FilterRun runFilter(const TempDir& dir, const std::string& program, Record record,
                    const std::string& input) {
  record.inputFile = dir.file("in.txt");
  record.outputFile = dir.file("out.txt");
  dir.write("in.txt", input);
  dir.write("tool.dir", record.encode());
  FilterRun run{runProgram(programPath(program), {dir.file("tool.dir")}), ""};
  run.output = dir.read("out.txt");
  return run;
}

}  // namespace ledgra::testing
