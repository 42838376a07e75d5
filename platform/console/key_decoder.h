#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace ledgra {

// Where the key decoder gets its bytes: the terminal, or a string in tests.
class TimedByteSource {
 public:
  virtual ~TimedByteSource() = default;
  // The next byte (0 .. 255), or -1 when none arrives within `timeoutMs`
  // milliseconds (0: only a byte that is already waiting).
  virtual int nextByte(int timeoutMs) = 0;
};

// Bytes from a string; at its end no byte ever arrives.
class StringTimedSource : public TimedByteSource {
 public:
  explicit StringTimedSource(std::string bytes) : bytes_(std::move(bytes)) {}
  int nextByte(int) override {
    return position_ < bytes_.size() ? static_cast<uint8_t>(bytes_[position_++]) : -1;
  }

 private:
  std::string bytes_;
  size_t position_ = 0;
};

inline constexpr uint16_t kLeftButtonKey = 0xEF00;
inline constexpr uint16_t kRightButtonKey = 0xEE00;

// One decoded input: a key word, a button press with its cell, or a mouse
// report (motion, release, another button) that only moves the pointer.
struct InputEvent {
  enum class Kind { key, mousePress, mouseMove };
  Kind kind = Kind::key;
  uint16_t key = 0;  // the key word, or the button's pseudo key word
  int col = 0;       // the mouse cell, 1-based, within the 80 x 25 screen
  int row = 0;
  bool operator==(const InputEvent&) const = default;
};

// Turns the bytes a terminal sends into key words and mouse events: single
// bytes, Esc and Alt+key, CSI and SS3 sequences with their modifier forms,
// SGR (1006) and classic mouse reports, and UTF-8 characters that code page
// 437 has. What is not understood is dropped whole, never turned into keys.
class KeyDecoder {
 public:
  // How long the bytes after an Esc may take to count as one sequence.
  static constexpr int kEscapeDelayMs = 25;

  explicit KeyDecoder(TimedByteSource& source, int escapeDelayMs = kEscapeDelayMs)
      : source_(source), escapeDelayMs_(escapeDelayMs) {}

  // The next input from the bytes that are waiting; nothing once no byte is
  // waiting. Waits only for the rest of a sequence that has begun.
  std::optional<InputEvent> next();

  // Forgets bytes held back (after the terminal was handed to a child).
  void reset() { heldBack_.clear(); }

 private:
  int nextByte(int timeoutMs);
  int followingByte() { return nextByte(escapeDelayMs_); }
  void holdBack(int byte) { heldBack_.push_back(static_cast<char>(byte)); }

  std::optional<InputEvent> decodeFrom(int first);
  std::optional<InputEvent> decodeEscape();
  std::optional<InputEvent> decodeCsi();
  std::optional<InputEvent> decodeSs3();
  std::optional<InputEvent> decodeSgrMouse();
  std::optional<InputEvent> decodeClassicMouse();
  std::optional<InputEvent> decodeUtf8(int lead);

  TimedByteSource& source_;
  int escapeDelayMs_;
  std::string heldBack_;  // bytes read ahead that begin the next input
};

}  // namespace ledgra
