#include "platform/console/key_decoder.h"

#include <algorithm>

#include "platform/console/console.h"
#include "platform/console/cp437.h"
#include "platform/console/key_tables.h"

namespace ledgra {
namespace {

constexpr int kEsc = 0x1B;
constexpr uint16_t kEscKey = 0x011B;
// A sequence with more parameter bytes than this is no key a terminal
// sends; it is read to its end and dropped.
constexpr size_t kMaxParameterBytes = 32;

// Mouse report button bits.
constexpr int kButtonMask = 3;
constexpr int kLeftButton = 0;
constexpr int kRightButton = 2;
constexpr int kClassicRelease = 3;
constexpr int kMotionBit = 32;
constexpr int kWheelBit = 64;

InputEvent keyEvent(uint16_t key) { return {InputEvent::Kind::key, key}; }

std::optional<InputEvent> keyOrNothing(uint16_t key) {
  if (key == 0) return std::nullopt;
  return keyEvent(key);
}

bool isFinalByte(int byte) { return byte >= 0x40 && byte <= 0x7E; }
bool isParameterByte(int byte) { return byte >= 0x20 && byte <= 0x3F; }
// A byte that cannot belong to a sequence but may begin the next input.
bool beginsInput(int byte) { return byte >= 0 && (byte < 0x20 || byte >= 0x7F); }

// The numbers of "1;5" and the like; only digits and ';' make numbers.
struct Parameters {
  int values[4] = {};
  int count = 0;
  bool numeric = true;

  int at(int index, int missing) const { return index < count ? values[index] : missing; }
};

Parameters parseParameters(const std::string& text) {
  Parameters parameters;
  if (text.empty()) return parameters;
  parameters.count = 1;
  for (const char ch : text) {
    if (ch == ';') {
      if (parameters.count == 4) return {.numeric = false};
      ++parameters.count;
    } else if (ch >= '0' && ch <= '9') {
      int& value = parameters.values[parameters.count - 1];
      value = std::min(value * 10 + (ch - '0'), 100000);
    } else {
      parameters.numeric = false;
    }
  }
  return parameters;
}

// A press of the left or right button inside the screen; anything else
// (release, motion, wheel, middle button, a cell off the screen) only moves
// the pointer, to the nearest screen cell.
InputEvent mouseEvent(int buttons, int col, int row, bool released) {
  const bool onScreen = col >= 1 && col <= kScreenColumns && row >= 1 && row <= kScreenRows;
  InputEvent event{InputEvent::Kind::mouseMove, 0, std::clamp(col, 1, kScreenColumns),
                   std::clamp(row, 1, kScreenRows)};
  if (released || !onScreen || (buttons & (kMotionBit | kWheelBit))) return event;
  switch (buttons & kButtonMask) {
    case kLeftButton: event.key = kLeftButtonKey; break;
    case kRightButton: event.key = kRightButtonKey; break;
    default: return event;
  }
  event.kind = InputEvent::Kind::mousePress;
  return event;
}

}  // namespace

std::optional<InputEvent> KeyDecoder::next() {
  while (true) {
    const int first = nextByte(0);
    if (first < 0) return std::nullopt;
    if (auto event = decodeFrom(first)) return event;
  }
}

int KeyDecoder::nextByte(int timeoutMs) {
  if (heldBack_.empty()) return source_.nextByte(timeoutMs);
  const int byte = static_cast<uint8_t>(heldBack_.front());
  heldBack_.erase(0, 1);
  return byte;
}

std::optional<InputEvent> KeyDecoder::decodeFrom(int first) {
  if (first == kEsc) return decodeEscape();
  if (first < 0x80) return keyOrNothing(key_tables::typedByteKey(static_cast<uint8_t>(first)));
  return decodeUtf8(first);
}

// Esc alone (nothing follows within the delay), a sequence, or Alt+key.
std::optional<InputEvent> KeyDecoder::decodeEscape() {
  const int byte = followingByte();
  if (byte < 0) return keyEvent(kEscKey);
  if (byte == '[') return decodeCsi();
  if (byte == 'O') return decodeSs3();
  if (const uint16_t alt = key_tables::altByteKey(static_cast<uint8_t>(byte))) return keyEvent(alt);
  holdBack(byte);
  return keyEvent(kEscKey);
}

std::optional<InputEvent> KeyDecoder::decodeCsi() {
  int byte = followingByte();
  if (byte < 0) return keyEvent(key_tables::altByteKey('['));
  if (byte == '<') return decodeSgrMouse();
  if (byte == 'M') return decodeClassicMouse();
  if (byte == '[') return keyOrNothing(key_tables::linuxConsoleKey(static_cast<char>(followingByte())));
  std::string parameterBytes;
  while (isParameterByte(byte)) {
    if (parameterBytes.size() <= kMaxParameterBytes) parameterBytes.push_back(static_cast<char>(byte));
    byte = followingByte();
  }
  if (!isFinalByte(byte)) {
    if (beginsInput(byte)) holdBack(byte);
    return std::nullopt;
  }
  const Parameters parameters = parseParameters(parameterBytes);
  if (!parameters.numeric || parameterBytes.size() > kMaxParameterBytes) return std::nullopt;
  const char final = static_cast<char>(byte);
  const int modifier = parameters.at(1, 1);
  if (final == '~' || final == '^' || final == '$' || final == '@')
    return keyOrNothing(key_tables::csiNumberKey(parameters.at(0, 0), final, modifier));
  return keyOrNothing(key_tables::csiLetterKey(final, modifier));
}

// ESC O letter, or ESC O modifier letter on older terminals.
std::optional<InputEvent> KeyDecoder::decodeSs3() {
  int byte = followingByte();
  int modifier = 1;
  if (byte >= '1' && byte <= '9') {
    modifier = byte - '0';
    byte = followingByte();
  }
  if (!isFinalByte(byte)) {
    if (beginsInput(byte)) holdBack(byte);
    if (modifier != 1) return std::nullopt;
    return keyEvent(key_tables::altByteKey('O'));
  }
  return keyOrNothing(key_tables::ss3Key(static_cast<char>(byte), modifier));
}

// ESC [ < buttons ; column ; row M (press, motion) or m (release).
std::optional<InputEvent> KeyDecoder::decodeSgrMouse() {
  std::string parameterBytes;
  int byte = followingByte();
  while ((byte >= '0' && byte <= '9') || byte == ';') {
    if (parameterBytes.size() <= kMaxParameterBytes) parameterBytes.push_back(static_cast<char>(byte));
    byte = followingByte();
  }
  if (byte != 'M' && byte != 'm') {
    if (beginsInput(byte)) holdBack(byte);
    return std::nullopt;
  }
  const Parameters parameters = parseParameters(parameterBytes);
  if (parameters.count != 3 || parameterBytes.size() > kMaxParameterBytes) return std::nullopt;
  return mouseEvent(parameters.values[0], parameters.values[1], parameters.values[2], byte == 'm');
}

// ESC [ M and three bytes, each a value plus 32, for terminals without SGR
// reports.
std::optional<InputEvent> KeyDecoder::decodeClassicMouse() {
  int values[3];
  for (int& value : values) {
    const int byte = followingByte();
    if (byte < 0) return std::nullopt;
    value = byte - 32;
  }
  const int buttons = values[0];
  const bool released = (buttons & (kMotionBit | kWheelBit)) == 0 &&
                        (buttons & kButtonMask) == kClassicRelease;
  return mouseEvent(buttons, values[1], values[2], released);
}

// A character typed on a UTF-8 terminal: its code page 437 byte, with no
// scan code, as the BIOS gives characters entered by their code.
std::optional<InputEvent> KeyDecoder::decodeUtf8(int lead) {
  int following;
  char32_t codePoint;
  if (lead >= 0xC2 && lead <= 0xDF) {
    following = 1;
    codePoint = static_cast<char32_t>(lead & 0x1F);
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    following = 2;
    codePoint = static_cast<char32_t>(lead & 0x0F);
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    following = 3;
    codePoint = static_cast<char32_t>(lead & 0x07);
  } else {
    return std::nullopt;  // a stray continuation byte or an invalid lead
  }
  for (int index = 0; index < following; ++index) {
    const int byte = followingByte();
    if (byte < 0) return std::nullopt;
    if ((byte & 0xC0) != 0x80) {
      holdBack(byte);
      return std::nullopt;
    }
    codePoint = codePoint << 6 | static_cast<char32_t>(byte & 0x3F);
  }
  const std::optional<uint8_t> byte = cp437ByteOfGlyph(codePoint);
  if (!byte) return std::nullopt;
  return keyEvent(*byte);
}

}  // namespace ledgra
