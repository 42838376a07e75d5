/*
 * Feeds scripted terminal bytes to KeyDecoder and compares the key words and mouse events that
 * come out. A case lists its bytes as bursts; BurstSource plays them back and reports a run-out
 * wait between them, so timing is tested without real delays. decode() drives one fresh decoder
 * over one such script until the source is used up, and keysOf() and expectKeys() reduce the
 * result to key words for the table-driven tests. Mouse reports are compared as whole events, and
 * a final test feeds random pieces and checks only the screen bounds.
 */
#include "platform/console/key_decoder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace ledgra {
namespace {

using Kind = InputEvent::Kind;

// Bytes that arrive in bursts: within a burst each byte is there at once;
// between two bursts one wait runs out with nothing, as when a person
// presses Esc and, after a while, another key.
class BurstSource : public TimedByteSource {
 public:
  explicit BurstSource(std::vector<std::string> bursts) : bursts_(std::move(bursts)) {}
  // The timeout is ignored: the script alone decides when a wait runs out.
  int nextByte(int) override {
    if (burst_ == bursts_.size()) return -1;
    // The end of a burst costs exactly one -1, and the next call already reads the following
    // burst. An empty burst is therefore a wait and nothing more.
    if (position_ == bursts_[burst_].size()) {
      ++burst_;
      position_ = 0;
      return -1;
    }
    return static_cast<uint8_t>(bursts_[burst_][position_++]);
  }
  // True only after the -1 that ends the last burst was handed out, not as soon as its last byte
  // was read.
  bool done() const { return burst_ == bursts_.size(); }

 private:
  std::vector<std::string> bursts_;
  size_t burst_ = 0;
  size_t position_ = 0;
};

std::vector<InputEvent> decode(std::vector<std::string> bursts) {
  BurstSource source(std::move(bursts));
  KeyDecoder decoder(source);
  std::vector<InputEvent> events;
  // next() also returns nothing at a wait between bursts, so the outer loop asks again until the
  // script is over. The inner loop runs until next() has nothing left, which also drains bytes the
  // decoder held back.
  while (!source.done())
    while (std::optional<InputEvent> event = decoder.next()) events.push_back(*event);
  return events;
}

std::vector<uint16_t> keysOf(const std::vector<InputEvent>& events) {
  std::vector<uint16_t> keys;
  for (const InputEvent& event : events) {
    // A non-fatal check: a mouse event fails here, yet its key is still added, so the caller's
    // comparison runs as well.
    EXPECT_EQ(event.kind, Kind::key);
    keys.push_back(event.key);
  }
  return keys;
}

struct KeyCase {
  const char* what;
  std::vector<std::string> bursts;
  std::vector<uint16_t> keys;
};

void expectKeys(const std::vector<KeyCase>& cases) {
  for (const KeyCase& c : cases) EXPECT_EQ(keysOf(decode(c.bursts)), c.keys) << c.what;
}

// The high byte is the key's scan code and the low byte the character: 'a' is 0x1E61, Ctrl+A
// 0x1E01. Byte 0x08 must give Backspace although it is also Ctrl+H.
TEST(KeyDecoder, TypedBytesGiveTheirKeyWords) {
  expectKeys({
      {"letters", {"aAzZq"}, {0x1E61, 0x1E41, 0x2C7A, 0x2C5A, 0x1071}},
      {"digits", {"1290"}, {0x0231, 0x0332, 0x0A39, 0x0B30}},
      {"space", {" "}, {0x3920}},
      {"punctuation", {"!-_=+[]\\;'`,./?"},
       {0x0221, 0x0C2D, 0x0C5F, 0x0D3D, 0x0D2B, 0x1A5B, 0x1B5D, 0x2B5C, 0x273B, 0x2827, 0x2960,
        0x332C, 0x342E, 0x352F, 0x353F}},
      {"Ctrl+letters", {"\x01\x04\x06\x13\x1a"}, {0x1E01, 0x2004, 0x2106, 0x1F13, 0x2C1A}},
      {"Enter, also as a line feed", {"\r\n"}, {0x1C0D, 0x1C0D}},
      {"Tab", {"\t"}, {0x0F09}},
      {"Backspace as DEL and as BS", {"\x7f\x08"}, {0x0E08, 0x0E08}},
  });
}

// Alt+1 is scan code 0x02 + 0x76 = 0x78 with a zero character byte, hence 0x7800. The literal is
// split before the 1 because a hex escape would otherwise take in that digit.
TEST(KeyDecoder, EscapeAloneAndAltKeys) {
  expectKeys({
      {"Esc at the end of the input", {"\x1b"}, {0x011B}},
      {"Esc, then a wait, then keys", {"\x1b", "[A"}, {0x011B, 0x1A5B, 0x1E41}},
      {"Esc twice", {"\x1b\x1b"}, {0x011B, 0x011B}},
      {"Esc then a control byte", {"\x1b\r"}, {0x011B, 0x1C0D}},
      {"Alt+letter and Alt+digit", {"\x1bx\x1b" "1\x1b="}, {0x2D00, 0x7800, 0x8300}},
      {"Alt+[ when nothing follows", {"\x1b["}, {0x1A00}},
  });
}

// After ESC [ [ the letter A means F1, while after a single bracket it means Up.
TEST(KeyDecoder, CursorAndFunctionKeys) {
  expectKeys({
      {"CSI arrows", {"\x1b[A\x1b[B\x1b[C\x1b[D"}, {0x4800, 0x5000, 0x4D00, 0x4B00}},
      {"SS3 arrows", {"\x1bOA\x1bOB\x1bOC\x1bOD"}, {0x4800, 0x5000, 0x4D00, 0x4B00}},
      {"Home and End, every form",
       {"\x1b[H\x1b[F\x1bOH\x1bOF\x1b[1~\x1b[4~\x1b[7~\x1b[8~"},
       {0x4700, 0x4F00, 0x4700, 0x4F00, 0x4700, 0x4F00, 0x4700, 0x4F00}},
      {"PgUp, PgDn, Ins, Del", {"\x1b[5~\x1b[6~\x1b[2~\x1b[3~"}, {0x4900, 0x5100, 0x5200, 0x5300}},
      {"F1 to F4 as SS3", {"\x1bOP\x1bOQ\x1bOR\x1bOS"}, {0x3B00, 0x3C00, 0x3D00, 0x3E00}},
      {"F5 to F10", {"\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~"},
       {0x3F00, 0x4000, 0x4100, 0x4200, 0x4300, 0x4400}},
      {"F1 to F5 of the Linux console", {"\x1b[[A\x1b[[E"}, {0x3B00, 0x3F00}},
      {"Shift+Tab", {"\x1b[Z"}, {0x0F00}},
  });
}

// The modifier parameter is 1 plus its bits: 5 is Ctrl (4), 6 is Ctrl and Shift (4 + 1), 3 is Alt
// (2). Ctrl is tested first, so 6 gives the same word as 5.
TEST(KeyDecoder, ModifiedKeys) {
  expectKeys({
      {"Ctrl+Left, Ctrl+Right", {"\x1b[1;5D\x1b[1;5C"}, {0x7300, 0x7400}},
      {"Ctrl+PgDn, Ctrl+PgUp", {"\x1b[6;5~\x1b[5;5~"}, {0x7600, 0x8400}},
      {"Ctrl+End in both forms", {"\x1b[1;5F\x1b[4;5~"}, {0x7500, 0x7500}},
      {"Ctrl+Home", {"\x1b[1;5H"}, {0x7700}},
      {"Ctrl with Shift counts as Ctrl", {"\x1b[1;6D"}, {0x7300}},
      {"Shift+arrow is the arrow", {"\x1b[1;2A\x1b[a"}, {0x4800, 0x4800}},
      {"Alt+arrow", {"\x1b[1;3D"}, {0x9B00}},
      {"Ctrl, Shift and Alt with function keys", {"\x1b[1;5P\x1b[15;2~\x1b[21;3~"},
       {0x5E00, 0x5800, 0x7100}},
      {"modifiers marked by the final byte", {"\x1b[6^\x1b[5^\x1b[8^"}, {0x7600, 0x8400, 0x7500}},
      {"Ctrl+arrows as lower-case SS3", {"\x1bOd\x1bOc"}, {0x7300, 0x7400}},
      {"SS3 with a modifier digit", {"\x1bO5D"}, {0x7300}},
  });
}

// The keys after a broken sequence show where dropping stops: an Esc inside a sequence ends it and
// starts the next one, and the over-long case loses its final A but keeps the b.
TEST(KeyDecoder, UnknownAndBrokenSequencesAreDroppedWhole) {
  expectKeys({
      {"unknown number", {"\x1b[99~x"}, {0x2D78}},
      {"terminal reports", {"\x1b[?1;2c\x1b[200~\x1b[I"}, {}},
      {"cut off by a wait", {"\x1b[1;5", "a"}, {0x1E61}},
      {"cut off by a new sequence", {"\x1b[1\x1b[A"}, {0x4800}},
      {"over-long parameters", {"\x1b[" + std::string(100, '1') + "A" + "b"}, {0x3062}},
      {"unknown SS3 letter", {"\x1bOz"}, {}},
  });
}

// These words have no scan code, only the code page byte. An ASCII byte that interrupts a
// character must survive as a key of its own.
TEST(KeyDecoder, Utf8CharactersGiveTheirCodePageByte) {
  expectKeys({
      {"accented letters", {"\xc3\xa9\xc3\x87"}, {0x0082, 0x0080}},
      {"box and shade characters", {"\xe2\x94\x80\xe2\x96\x91"}, {0x00C4, 0x00B0}},
      {"a character the code page lacks", {"\xe2\x82\xac" "a"}, {0x1E61}},
      {"stray continuation byte", {"\xa9" "a"}, {0x1E61}},
      {"lead byte before an ASCII byte", {"\xc3" "a"}, {0x1E61}},
      {"lead byte cut off by a wait", {"\xc3", "a"}, {0x1E61}},
  });
}

TEST(KeyDecoder, MouseReports) {
  const std::string classic = "\x1b[M";
  struct MouseCase {
    const char* what;
    std::string bytes;
    InputEvent event;
  };
  // Classic reports add 32 to each value: 0x2c is column 44 - 32 = 12 and 0x25 is row 5. In the
  // button value 16 marks Ctrl, 32 motion and 64 the wheel.
  const MouseCase cases[] = {
      {"SGR left press", "\x1b[<0;12;5M", {Kind::mousePress, 0xEF00, 12, 5}},
      {"SGR right press in the last cell", "\x1b[<2;80;25M", {Kind::mousePress, 0xEE00, 80, 25}},
      {"SGR press with Ctrl held", "\x1b[<16;3;4M", {Kind::mousePress, 0xEF00, 3, 4}},
      {"SGR release", "\x1b[<0;12;5m", {Kind::mouseMove, 0, 12, 5}},
      {"SGR drag", "\x1b[<32;3;4M", {Kind::mouseMove, 0, 3, 4}},
      {"SGR motion without a button", "\x1b[<35;7;8M", {Kind::mouseMove, 0, 7, 8}},
      {"SGR middle button", "\x1b[<1;5;6M", {Kind::mouseMove, 0, 5, 6}},
      {"SGR wheel", "\x1b[<64;5;6M", {Kind::mouseMove, 0, 5, 6}},
      {"press beside the screen only moves", "\x1b[<0;100;30M", {Kind::mouseMove, 0, 80, 25}},
      {"classic left press", classic + "\x20\x2c\x25", {Kind::mousePress, 0xEF00, 12, 5}},
      {"classic right press", classic + "\x22\x21\x21", {Kind::mousePress, 0xEE00, 1, 1}},
      {"classic release", classic + "\x23\x2c\x25", {Kind::mouseMove, 0, 12, 5}},
  };
  for (const MouseCase& c : cases) {
    // The extra 'a' shows that the report took exactly its own bytes; one too many or too few
    // would change the count or the last key.
    const std::vector<InputEvent> events = decode({c.bytes + "a"});
    // Fatal, because the next lines index both events.
    ASSERT_EQ(events.size(), 2u) << c.what;
    EXPECT_EQ(events[0], c.event) << c.what;
    EXPECT_EQ(events[1].key, 0x1E61) << c.what << ": the key after the report";
  }
  // Two and four parameters instead of three.
  EXPECT_TRUE(decode({"\x1b[<0;12M", "\x1b[<0;1;2;3M"}).empty()) << "wrong parameter counts";
}

// Random strings of sequence pieces, cut by waits at random: decoding ends,
// and every mouse event lies on the screen.
TEST(KeyDecoder, RandomSequencePiecesNeverLeaveTheScreen) {
  const std::string pieces[] = {"\x1b", "[", "<", "O", ";", "1", "5", "99999999999", "~", "M",
                                "m", "A", "\xc3", "\xa9", "\xe2", "a", " ", "\x7f", "[M"};
  // A fixed seed repeats the same rounds on each run, so a failure can be reproduced.
  std::mt19937 random(20261220);
  for (int round = 0; round < 5000; ++round) {
    std::vector<std::string> bursts(1);
    const int count = static_cast<int>(random() % 40);
    for (int index = 0; index < count; ++index) {
      // A hit on the first piece leaves the first burst empty, so the input then begins with a
      // wait.
      if (random() % 8 == 0) bursts.emplace_back();
      bursts.back() += pieces[random() % std::size(pieces)];
    }
    for (const InputEvent& event : decode(bursts)) {
      // Key events carry no cell; their zero column and row would fail the bounds.
      if (event.kind == Kind::key) continue;
      ASSERT_GE(event.col, 1);
      ASSERT_LE(event.col, 80);
      ASSERT_GE(event.row, 1);
      ASSERT_LE(event.row, 25);
    }
  }
}

}  // namespace
}  // namespace ledgra
