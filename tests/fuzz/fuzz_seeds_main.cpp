// Writes one seed file per fuzz case, named after the case, into the
// directory given: the committed corpus is tests/fuzz/corpus.
#include <cstdio>
#include <fstream>
#include <string>

#include "tests/fuzz/fuzz_inputs.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_seeds DIRECTORY\n");
    return 2;
  }
  const auto& cases = ledgra::fuzz::fuzzCases();
  for (size_t i = 0; i < cases.size(); ++i) {
    const std::string path = std::string(argv[1]) + "/" + cases[i].name;
    const std::string seed = ledgra::fuzz::seedInput(i);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file.write(seed.data(), static_cast<std::streamsize>(seed.size())) || !file.flush()) {
      std::fprintf(stderr, "fuzz_seeds: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
