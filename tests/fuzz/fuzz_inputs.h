#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ledgra::fuzz {

// One kind of outside input: a name, what takes the input (the bytes after
// the case byte), and one valid input of it for the seed corpus.
struct FuzzCase {
  std::string name;
  std::function<void(const uint8_t* data, size_t size)> run;
  std::function<std::string()> seed;
};

// The cases the first byte of an input chooses from: the decoders and
// readers, then one case per tool of the catalogue.
const std::vector<FuzzCase>& fuzzCases();

// Feeds one arbitrary input to the case its first byte chooses. Must never
// crash, read out of bounds or break a property the case checks.
void fuzzOneInput(const uint8_t* data, size_t size);

// The seed of case `index` with its case byte in front.
std::string seedInput(size_t index);

}  // namespace ledgra::fuzz
