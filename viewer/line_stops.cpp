/*
 * Searches a byte range for the first carriage return, line feed or byte 26 in wide blocks, then
 * settles the rest byte by byte. With SSE2 the blocks are sixteen bytes, otherwise the entry point
 * forwards to the eight-byte loop. Both loops run only while a whole block is left, so neither
 * reads past the end.
 */
#include "viewer/line_stops.h"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ledgra {
namespace {

constexpr char kCarriageReturn = 13;
constexpr char kLineFeed = 10;
constexpr char kEndOfFile = 26;

bool isStop(char ch) { return ch == kCarriageReturn || ch == kLineFeed || ch == kEndOfFile; }

const char* findByBytes(const char* from, const char* end) {
  while (from < end && !isStop(*from)) ++from;
  return from;
}

// True when a byte of `word` equals the byte repeated in `pattern`.
bool hasByte(uint64_t word, uint64_t pattern) {
  constexpr uint64_t kHighs = 0x8080808080808080;
  constexpr uint64_t kOnes = 0x0101010101010101;
  const uint64_t x = word ^ pattern;
  // A matching byte is 0 in `x`; subtracting 1 borrows and sets its high bit, which ~x lets
  // through. The borrow can also flag a 01 byte above a match, so the result tells whether, not
  // where.
  return ((x - kOnes) & ~x & kHighs) != 0;
}

}  // namespace

const char* findLineStopPortable(const char* from, const char* end) {
  constexpr uint64_t kOnes = 0x0101010101010101;
  while (end - from >= 8) {
    uint64_t word;
    std::memcpy(&word, from, sizeof word);
    if (hasByte(word, kOnes * kCarriageReturn) || hasByte(word, kOnes * kLineFeed) ||
        hasByte(word, kOnes * kEndOfFile))
      break;
    from += 8;
  }
  // Finds the exact byte in the block that stopped the loop, or searches the last seven bytes or
  // fewer.
  return findByBytes(from, end);
}

#if defined(__SSE2__)

const char* findLineStop(const char* from, const char* end) {
  const __m128i carriageReturns = _mm_set1_epi8(kCarriageReturn);
  const __m128i lineFeeds = _mm_set1_epi8(kLineFeed);
  const __m128i endsOfFile = _mm_set1_epi8(kEndOfFile);
  while (end - from >= 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    const __m128i stops = _mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi8(bytes, carriageReturns), _mm_cmpeq_epi8(bytes, lineFeeds)),
        _mm_cmpeq_epi8(bytes, endsOfFile));
    // Bit n stands for byte n, so the lowest set bit is the first stop.
    if (const int mask = _mm_movemask_epi8(stops)) return from + __builtin_ctz(static_cast<unsigned>(mask));
    from += 16;
  }
  return findByBytes(from, end);
}

#else

const char* findLineStop(const char* from, const char* end) { return findLineStopPortable(from, end); }

#endif

}  // namespace ledgra
