// Runs the fuzz entry point on a fixed set of random inputs and on the seed
// corpus, so that every test run exercises the cases even without libFuzzer.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "tests/fuzz/fuzz_inputs.h"

namespace ledgra {
namespace {

TEST(FuzzSmoke, RandomInputsNeverCrash) {
  std::mt19937 random(20261220);
  std::vector<uint8_t> input;
  for (int round = 0; round < 20000; ++round) {
    input.resize(random() % 3000);
    for (auto& byte : input) byte = static_cast<uint8_t>(random());
    // Now and then, small values in every byte so counts stay in range.
    if (round % 3 == 0)
      for (auto& byte : input) byte %= 60;
    fuzz::fuzzOneInput(input.data(), input.size());
  }
  SUCCEED();
}

// The committed corpus is what fuzz_seeds writes: one seed per case, whose
// case byte still chooses its case.
TEST(FuzzSmoke, CorpusHoldsTheSeedOfEveryCase) {
  const auto& cases = fuzz::fuzzCases();
  for (size_t i = 0; i < cases.size(); ++i) {
    std::ifstream file(std::string(LEDGRA_SOURCE_DIR) + "/tests/fuzz/corpus/" + cases[i].name, std::ios::binary);
    const std::string seed((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(seed, fuzz::seedInput(i)) << cases[i].name << ": run fuzz_seeds tests/fuzz/corpus";
    fuzz::fuzzOneInput(reinterpret_cast<const uint8_t*>(seed.data()), seed.size());
  }
}

}  // namespace
}  // namespace ledgra
