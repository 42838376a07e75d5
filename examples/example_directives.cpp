// Writes the sample directive files of examples/ into the current directory,
// so that the tools can be tried on the sample data at once.
#include <cstdio>
#include <fstream>
#include <string>

#include "tools/frame/records/cut_record.h"

namespace {

bool writeRecord(const std::string& name, const ledgra::RecordBytes& bytes) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) std::fprintf(stderr, "cannot write %s\n", name.c_str());
  return static_cast<bool>(out);
}

// Customer name, state and balance, from customers.txt.
ledgra::RecordBytes customerNames() {
  using ledgra::FieldSpec;
  ledgra::CutRecord record;
  record.inputFile = "customers.txt";
  record.outputFile = "names.out";
  record.fields = {FieldSpec::columns(7, 20), FieldSpec::text(" "), FieldSpec::columns(42, 2),
                   FieldSpec::text(" "), FieldSpec::columns(44, 10)};
  return record.encode();
}

}  // namespace

int main() {
  bool ok = writeRecord("names.tu", customerNames());
  return ok ? 0 : 1;
}
