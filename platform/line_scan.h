#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#define LEDGRA_HAS_AVX2_SCAN 1
#endif

namespace ledgra {

// The bytes that end a line (CR, LF) or the file (Ctrl+Z).
inline constexpr char kCarriageReturn = 13;
inline constexpr char kLineFeed = 10;
inline constexpr char kEndOfFile = 26;

inline bool isLineStop(char c) { return c == kCarriageReturn || c == kLineFeed || c == kEndOfFile; }

// A map of where the stop bytes lie in a block of text: bit i % 64 of word
// i / 64 is set when byte i is CR, LF or Ctrl+Z. One pass over a freshly
// read buffer marks every stop in it, so that finding the end of each line
// afterwards costs a few word tests instead of a look at every byte.
inline size_t stopMapWords(size_t size) { return (size + 63) / 64; }

// Marks the stops of `data[0, size)` in `map` (stopMapWords(size) words),
// one byte at a time.
inline void markLineStopsBytewise(const char* data, size_t size, uint64_t* map) {
  for (size_t word = 0; word < stopMapWords(size); ++word) map[word] = 0;
  for (size_t i = 0; i < size; ++i)
    if (isLineStop(data[i])) map[i / 64] |= uint64_t{1} << (i % 64);
}

// The stops among the eight bytes of a word as eight bits, portably: a
// byte equal to a stop byte becomes zero after the exclusive or, the carry
// test marks exactly the zero bytes in their top bits, and the multiply
// gathers those eight bits into the top byte.
inline uint64_t stopBits8(const char* bytes) {
  constexpr uint64_t kOnes = 0x0101010101010101u;
  constexpr uint64_t kLows = 0x7f7f7f7f7f7f7f7fu;
  uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  const auto zeroBytes = [](uint64_t x) { return ~(((x & kLows) + kLows) | x | kLows); };
  const uint64_t stops = zeroBytes(word ^ (kOnes * kCarriageReturn)) | zeroBytes(word ^ (kOnes * kLineFeed)) |
                         zeroBytes(word ^ (kOnes * kEndOfFile));
  return ((stops >> 7) * 0x0102040810204080u) >> 56;
}

// The same, 64 bytes at a time in words.
inline void markLineStopsWordwise(const char* data, size_t size, uint64_t* map) {
  size_t done = 0;
  for (; done + 64 <= size; done += 64) {
    uint64_t bits = 0;
    for (size_t k = 0; k < 8; ++k) bits |= stopBits8(data + done + 8 * k) << (8 * k);
    map[done / 64] = bits;
  }
  markLineStopsBytewise(data + done, size - done, map + done / 64);
}

#if defined(__SSE2__)
// The stops among 16 bytes as 16 bits, with the processor's vector compares.
inline uint64_t stopBits16(const char* bytes) {
  const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
  const __m128i stops = _mm_or_si128(
      _mm_or_si128(_mm_cmpeq_epi8(chunk, _mm_set1_epi8(kCarriageReturn)), _mm_cmpeq_epi8(chunk, _mm_set1_epi8(kLineFeed))),
      _mm_cmpeq_epi8(chunk, _mm_set1_epi8(kEndOfFile)));
  return static_cast<uint16_t>(_mm_movemask_epi8(stops));
}
#endif

#if defined(__SSE2__)
// The same 64 bytes at a time in 16-byte vectors; the bytes of a last
// partial block one at a time.
inline void markLineStopsSse2(const char* data, size_t size, uint64_t* map) {
  size_t done = 0;
  for (; done + 64 <= size; done += 64) {
    const char* block = data + done;
    map[done / 64] = stopBits16(block) | stopBits16(block + 16) << 16 | stopBits16(block + 32) << 32 |
                     stopBits16(block + 48) << 48;
  }
  markLineStopsBytewise(data + done, size - done, map + done / 64);
}
#endif

#if defined(LEDGRA_HAS_AVX2_SCAN)
// The stops among 32 bytes as 32 bits, for processors with AVX2.
__attribute__((target("avx2"))) inline uint64_t stopBits32(const char* bytes) {
  const __m256i chunk = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes));
  const __m256i stops = _mm256_or_si256(_mm256_or_si256(_mm256_cmpeq_epi8(chunk, _mm256_set1_epi8(kCarriageReturn)),
                                                        _mm256_cmpeq_epi8(chunk, _mm256_set1_epi8(kLineFeed))),
                                        _mm256_cmpeq_epi8(chunk, _mm256_set1_epi8(kEndOfFile)));
  return static_cast<uint32_t>(_mm256_movemask_epi8(stops));
}

// The same 64 bytes at a time in 32-byte vectors.
__attribute__((target("avx2"))) inline void markLineStopsAvx2(const char* data, size_t size, uint64_t* map) {
  size_t done = 0;
  for (; done + 64 <= size; done += 64) map[done / 64] = stopBits32(data + done) | stopBits32(data + done + 32) << 32;
  markLineStopsBytewise(data + done, size - done, map + done / 64);
}
#endif

// The same with the widest vector compares the processor has, else in words.
inline void markLineStops(const char* data, size_t size, uint64_t* map) {
#if defined(LEDGRA_HAS_AVX2_SCAN)
  static const bool hasAvx2 = __builtin_cpu_supports("avx2");
  if (hasAvx2) return markLineStopsAvx2(data, size, map);
#endif
#if defined(__SSE2__)
  markLineStopsSse2(data, size, map);
#else
  markLineStopsWordwise(data, size, map);
#endif
}

// The first marked stop at or after `from` in a block of `size` bytes, or
// `size` when there is none.
inline size_t nextLineStop(const uint64_t* map, size_t from, size_t size) {
  if (from >= size) return size;
  size_t word = from / 64;
  uint64_t bits = map[word] & (~uint64_t{0} << (from % 64));
  const size_t words = stopMapWords(size);
  while (bits == 0) {
    if (++word == words) return size;
    bits = map[word];
  }
  return word * 64 + static_cast<size_t>(std::countr_zero(bits));
}

}  // namespace ledgra
