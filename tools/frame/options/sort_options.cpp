/*
 * Turns the sort's options into a SortRecord plus the settings kept beside it, the memory budget
 * and the marks of number keys, and writes both back as options. The four key options append to
 * one key list, whose order decides which key is compared first. A number key is also noted by its
 * index in that list, so moving or removing a key means renumbering the marks.
 */
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>

#include "tools/frame/options/common_options.h"
#include "tools/frame/options/tool_command_lines.h"
#include "tools/frame/records/sort_record.h"

namespace ledgra {
namespace {

// The sort tool takes an empty input name for no input at all, so
// standard input is reached by its device name.
constexpr const char* kStandardInput = "/dev/stdin";

using SortModel = WithSettings<SortRecord>;

// A memory size is counted in K, M, G or T of 1024; a plain number is M.
constexpr int kMebibyteShift = 20;

// Gives the power of two a unit stands for, as a capital or small letter, or -1 for other
// characters. The cast is needed because toupper is undefined for a negative char.
int suffixShift(char suffix) {
  switch (std::toupper(static_cast<unsigned char>(suffix))) {
    case 'K': return 10;
    case 'M': return 20;
    case 'G': return 30;
    case 'T': return 40;
    default: return -1;
  }
}

// The most --memory takes: the machine's memory, which a budget above
// could not be kept to.
size_t largestSortMemory() {
  const long pages = ::sysconf(_SC_PHYS_PAGES);
  const long pageSize = ::sysconf(_SC_PAGESIZE);
  // sysconf gives -1 for a value it cannot tell; the limit is then 2^40 bytes.
  if (pages <= 0 || pageSize <= 0) return size_t{1} << 40;
  return static_cast<size_t>(pages) * static_cast<size_t>(pageSize);
}

// A size as --memory reads it back: in the largest unit that holds it whole.
std::string writeMemorySize(size_t bytes) {
  // Units are tried from the largest down: 2^26 bytes is no multiple of 2^40 or 2^30 and comes out
  // as 64M, and one and a half G as 1536M.
  for (const char suffix : {'T', 'G', 'M'}) {
    const int shift = suffixShift(suffix);
    if (bytes % (size_t{1} << shift) == 0) return std::to_string(bytes >> shift) + suffix;
  }
  // The shift drops a remainder under 1024 bytes; sizes from readMemorySize have none, as its
  // smallest unit is K.
  return std::to_string(bytes >> 10) + "K";
}

size_t readMemorySize(const std::string& text) {
  unsigned long long count = 0;
  const char* end = text.data() + text.size();
  const auto [digitsEnd, error] = std::from_chars(text.data(), end, count);
  // Nothing after the digits means megabytes, one character is looked up as a unit, and more gives
  // -1: 64 becomes 64 << 20, 512K becomes 512 << 10, and 64MB is refused.
  const int shift = digitsEnd == end ? kMebibyteShift : digitsEnd + 1 == end ? suffixShift(*digitsEnd) : -1;
  // The error is tested too, since an empty text or a lone K still gets a valid shift. A number
  // too long for count passes here and is refused below as too large.
  if (error == std::errc::invalid_argument || shift < 0)
    throw OptionError("'" + text + "' is not a size (a number of megabytes, or with K, M, G or T: 512K, 64M, 1G)");
  const size_t largest = largestSortMemory();
  // The limit is shifted down because shifting the count up could overflow. With 8 x 2^30 bytes of
  // memory the limit in G is 8, so 8G passes and 9G is refused.
  if (error == std::errc::result_out_of_range || count > (largest >> shift))
    throw OptionError(text + " is more than the memory of this machine (" + writeMemorySize(largest >> 20 << 20) + ")");
  const size_t bytes = static_cast<size_t>(count) << shift;
  if (bytes < kSmallestSortMemoryBudget)
    throw OptionError(text + " is too little: the sort needs at least " + writeMemorySize(kSmallestSortMemoryBudget));
  return bytes;
}

// The marks are indexes into record.keys, not column numbers.
bool isNumberKey(const SortModel& model, size_t index) {
  const std::vector<size_t>& numbers = model.settings.sort.numberKeys;
  return std::find(numbers.begin(), numbers.end(), index) != numbers.end();
}

// How a key option's columns compare.
enum class KeyColumns { text, numbers };

// Each key option appends the next key; a number key is marked by its place.
Option<SortModel> keyOption(OptionDoc doc, uint8_t order, KeyColumns columns) {
  return {doc, [=](SortModel& model, std::span<const std::string> values) {
            const ColumnRange range = readColumnRange(values[0]);
            appendEntry(model.record.keys, SortKey{order, range.start, range.length});
            // The key is already appended, so its index is size() - 1: a number key given third is
            // marked as 2.
            if (columns == KeyColumns::numbers) model.settings.sort.numberKeys.push_back(model.record.keys.size() - 1);
          }};
}

std::string_view keyOptionName(const SortModel& model, size_t index) {
  const bool ascending = model.record.keys[index].ascending();
  if (isNumberKey(model, index)) return ascending ? "--number-key" : "--number-descending";
  return ascending ? "--key" : "--descending";
}

// Writes the keys of all four options in list order. A writer for each option would group them by
// kind and so change which key is compared first.
void writeKeys(const SortModel& model, WrittenOptions& out) {
  for (size_t i = 0; i < model.record.keys.size(); ++i) {
    const SortKey& key = model.record.keys[i];
    out.push_back({std::string(keyOptionName(model, i)), {writeRange(key.start, key.length)}});
  }
}

}  // namespace

const ToolCommandLine& sortCommandLine() {
  static Option<SortModel> key =
      keyOption({"--key", "-k", "RANGE", "the next key: the columns RANGE in ascending order"}, SortKey::kAscending,
                KeyColumns::text);
  // Set before the table below copies key. The other three key options get no writer, since this
  // one already covers their keys.
  key.write = writeKeys;
  static const auto table = settingsOptionTable<SortRecord>(
      {"sort lines on up to 50 keys",
       "Sorts the input lines by the keys in turn, each ascending or descending, comparing "
       "character codes. A number key compares its columns as signed decimal numbers instead: "
       "blanks around the digits, a leading + or -, or a trailing - as ledgers write it, and a "
       "decimal point are read (-0.5, 12.00-, +3); an empty key or one that holds any other text "
       "sorts before every number, ascending or descending, in input order. Up to 32,767 lines "
       "without a number key, lines with equal keys come out in the order of the sort's own "
       "algorithm; above 32,767 lines, and with a number key at any size, they keep their input "
       "order (a stable sort). The sort holds lines in at most the memory of --memory (64M by "
       "default) and sorts a file larger than that through work files, in $TMPDIR when it is set, "
       "else in the current folder. The output may be a file or the devices CON, LST or AUX. A "
       "directive file cannot hold --memory or a number key: give them as options.",
       "ZvSort --input customers.txt --output by-state.txt --key 42-43 --number-descending 44-53",
       "the directive file or the output file cannot be opened, or a line is longer than the record size"},
      {
          inputOption<SortModel>(inRecord(&SortRecord::inputFile), kStandardInput),
          outputOption<SortModel>(inRecord(&SortRecord::outputFile)),
          key,
          keyOption({"--descending", "-r", "RANGE", "the next key, in descending order"}, SortKey::kDescending,
                    KeyColumns::text),
          keyOption({"--number-key", "-n", "RANGE", "the next key: the columns RANGE as numbers, ascending"},
                    SortKey::kAscending, KeyColumns::numbers),
          keyOption({"--number-descending", "", "RANGE", "the next key: the columns RANGE as numbers, descending"},
                    SortKey::kDescending, KeyColumns::numbers),
          numberOption<SortModel>(
              {"--record-size", "", "BYTES", "bytes each line takes in the sort, its length byte included (80)"},
              inRecord(&SortRecord::recordSize), INT16_MIN, INT16_MAX),
          {{"--memory", "-S", "SIZE",
            "hold at most SIZE of lines in memory, in megabytes or with K, M, G or T (64M); from 256K "
            "up to the machine's memory"},
           [](SortModel& model, std::span<const std::string> values) {
             model.settings.sort.memoryBudget = readMemorySize(values[0]);
           },
           [](const SortModel& model, WrittenOptions& out) {
             // The default budget is left out, so options that did not name --memory do not gain
             // it when written back.
             if (model.settings.sort.memoryBudget != kDefaultSortMemoryBudget)
               out.push_back({"--memory", {writeMemorySize(model.settings.sort.memoryBudget)}});
           }},
      });
  return table;
}

}  // namespace ledgra
