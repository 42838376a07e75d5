// Writes the sample directive files of examples/ into the current directory,
// so that the tools can be tried on the sample data at once.
#include <cstdio>
#include <fstream>
#include <string>

#include "tools/frame/records/cut_record.h"
#include "tools/frame/records/join_record.h"
#include "tools/frame/records/report_record.h"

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

// Each order of orders.txt with its customer's name from customers.txt.
ledgra::RecordBytes ordersWithNames() {
  ledgra::JoinRecord record;
  record.inputFile = "orders.txt";
  record.inputFileB = "customers.txt";
  record.outputFile = "orders-names.out";
  record.keyStartA = 8;
  record.keyLengthA = 5;
  record.keyStartB = 1;
  record.keyLengthB = 5;
  record.fieldsA = {{1, 22}, {34, 9}};
  record.fieldsB = {{6, 21}};
  record.joinMethod = ledgra::JoinRecord::kManyToOne;
  return record.encode();
}

// A two-page report of the customers with a title and a footer.
ledgra::RecordBytes customerReport() {
  ledgra::ReportRecord record;
  record.lineSize = 72;
  record.pageLength = 16;
  record.titles = {"Customer balances", "", ""};
  record.footers = {"Ledgra sample data", "", ""};
  record.inputFile = "customers.txt";
  record.outputFile = "customers.rep";
  record.fields = {{"Number", 1, 5, 0}, {"Name", 7, 20, 0}, {"State", 42, 2, 0}, {"Balance", 44, 10, 0}};
  return record.encode();
}

}  // namespace

int main() {
  bool ok = writeRecord("names.tu", customerNames());
  ok = writeRecord("orders.jn", ordersWithNames()) && ok;
  ok = writeRecord("customers.rw", customerReport()) && ok;
  return ok ? 0 : 1;
}
