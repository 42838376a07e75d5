// Runs the fuzz entry point on a fixed set of random inputs, so that every
// test run exercises the decoders with garbage even without libFuzzer.
#include <gtest/gtest.h>

#include <random>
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

}  // namespace
}  // namespace ledgra
