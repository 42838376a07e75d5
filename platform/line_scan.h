#pragma once

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ledgra {

// The bytes that end a line (CR, LF) or the file (Ctrl+Z).
inline constexpr char kCarriageReturn = 13;
inline constexpr char kLineFeed = 10;
inline constexpr char kEndOfFile = 26;

inline bool isLineStop(char c) { return c == kCarriageReturn || c == kLineFeed || c == kEndOfFile; }

// The first CR, LF or Ctrl+Z in [from, to), or `to`: one byte at a time.
inline const char* findLineStopBytewise(const char* from, const char* to) {
  while (from < to && !isLineStop(*from)) ++from;
  return from;
}

// The same, eight bytes at a time in a machine word: a byte equal to a stop
// byte becomes zero after the exclusive or, and the carry test below finds
// zero bytes without false alarms before the first real one.
inline const char* findLineStopWordwise(const char* from, const char* to) {
  constexpr uint64_t kOnes = 0x0101010101010101u;
  constexpr uint64_t kHighs = 0x8080808080808080u;
  const auto hasZeroByte = [](uint64_t word) { return (word - kOnes) & ~word & kHighs; };
  while (to - from >= 8) {
    uint64_t word;
    std::memcpy(&word, from, sizeof word);
    if (hasZeroByte(word ^ (kOnes * kCarriageReturn)) | hasZeroByte(word ^ (kOnes * kLineFeed)) |
        hasZeroByte(word ^ (kOnes * kEndOfFile)))
      break;  // the stop is in these eight bytes
    from += 8;
  }
  return findLineStopBytewise(from, to);
}

#if defined(__SSE2__)
// The same, sixteen bytes at a time with the processor's vector compares.
inline const char* findLineStopVector(const char* from, const char* to) {
  const __m128i carriageReturns = _mm_set1_epi8(kCarriageReturn);
  const __m128i lineFeeds = _mm_set1_epi8(kLineFeed);
  const __m128i endsOfFile = _mm_set1_epi8(kEndOfFile);
  while (to - from >= 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    const __m128i stops = _mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi8(bytes, carriageReturns), _mm_cmpeq_epi8(bytes, lineFeeds)),
        _mm_cmpeq_epi8(bytes, endsOfFile));
    const int mask = _mm_movemask_epi8(stops);
    if (mask != 0) return from + __builtin_ctz(static_cast<unsigned>(mask));
    from += 16;
  }
  return findLineStopBytewise(from, to);
}
#endif

// The first CR, LF or Ctrl+Z in [from, to), or `to`, by the fastest scan
// this machine has.
inline const char* findLineStop(const char* from, const char* to) {
#if defined(__SSE2__)
  return findLineStopVector(from, to);
#else
  return findLineStopWordwise(from, to);
#endif
}

}  // namespace ledgra
