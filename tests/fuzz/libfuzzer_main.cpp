/*
 * Passes each input from libFuzzer on to fuzzOneInput and returns 0.
 */
#include "tests/fuzz/fuzz_inputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ledgra::fuzz::fuzzOneInput(data, size);
  return 0;
}
