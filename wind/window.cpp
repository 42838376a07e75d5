/*
 * Holds a list of text lines and shows it as a framed box. Topics and row count must be set before
 * draw, because the box size comes from width_ and rows_ at that moment. draw pushes the covered
 * area on the shared save stack and close pops the newest one, so each draw needs one close.
 * showAndWait runs the whole cycle around a key loop.
 */
#include "wind/window.h"

#include <algorithm>
#include <new>

#include "wind/fatal_error.h"
#include "wind/save_stack.h"
#include "wind/screen.h"
#include "wind/video.h"

namespace ledgra {
namespace {

std::string_view cut(std::string_view text) { return text.substr(0, Window::kMaxTopicLength); }

std::string_view pagingPrompt(int width) {
  // Longest first, so the first that fits wins: width 16 takes the full prompt, width 10 the
  // 7-character one.
  for (const std::string_view prompt : {"PgDn to continue", "PgDn..."}) {
    if (static_cast<int>(prompt.size()) <= width) return prompt;
  }
  return "";
}

}  // namespace

Window::Window(int x, int y, int rows) { init(x, y, rows); }

void Window::init(int x, int y, int rows) {
  explodeDelay_ = 3;
  // Must come before defaultColors below, which picks the colours by the video mode read here.
  initVideo();
  edit_.initEdit();
  initIdle(idle_);
  topics_.clear();
  rows_ = rows;
  width_ = 0;
  frameStyle_ = kDefaultFrameStyle;
  title_.clear();
  x_ = x;
  y_ = y;
  colors_ = defaultColors(videoState().biosVideoMode);
}

const std::string& Window::topic(int i) const {
  static const std::string none;
  if (i < 1 || i > topicCount()) return none;
  return topics_[static_cast<size_t>(i - 1)];
}

void Window::setColors(int style, int frameFg, int frameBg, int textFg, int textBg, int highlightFg,
                       int highlightBg, int spareFg, int spareBg) {
  frameStyle_ = style;
  colors_ = {frameFg, frameBg, textFg, textBg, highlightFg, highlightBg, spareFg, spareBg};
}

void Window::setTitle(std::string_view title) { title_ = cut(title); }

void Window::moveTo(int x, int y) {
  x_ = x;
  y_ = y;
}

void Window::addTopic(std::string_view text) {
  const std::string_view topic = cut(text);
  try {
    topics_.emplace_back(topic);
  } catch (const std::bad_alloc&) {
    fatalError(kFatalTopicMemory);
  }
  // Width only grows here; clearTopics sets it back to 0.
  if (static_cast<int>(topic.size()) > width_) width_ = static_cast<int>(topic.size());
}

void Window::clearTopics() {
  topics_.clear();
  topics_.shrink_to_fit();
  width_ = 0;
}

void Window::drawTopics(int first) {
  if (first < 1 || first > topicCount()) return;
  for (int i = first; i <= topicCount() && i < first + rows_; ++i) {
    std::string line = topic(i);
    // Padding to the full width overwrites the rest of a longer topic drawn on this row before.
    line.resize(std::max(line.size(), static_cast<size_t>(width_)), ' ');
    writeText(x_ + 2, y_ + 1 + (i - first), colors_.textFg, colors_.textBg, line);
  }
}

void Window::draw() {
  const int right = x_ + width_ + 3;
  const int bottom = y_ + rows_ + 1;
  openBox(x_, y_, right, bottom, colors_.frameFg, colors_.frameBg, frameStyle_);
  if (!title_.empty()) writeCentered(x_, right, y_, colors_.frameFg, colors_.frameBg, " " + title_ + " ");
  drawTopics(1);
}

void Window::close() {
  // A virtual call, so a derived window's own clearing runs too.
  clearTopics();
  popSavedArea();
}

bool Window::showAndWait(bool enterCloses) {
  draw();
  // The range is two columns narrower than the topics, but a prompt as wide as them starts at x +
  // 3 and ends in the blank column before the frame.
  writeCentered(x_ + 3, x_ + width_, y_ + rows_, colors_.frameFg, colors_.frameBg, pagingPrompt(width_));
  KeyCode key = getKey(idle_);
  while (key != kbPgDn && key != kbEsc && key != kbRightButton && !(enterCloses && key == kbEnter)) {
    chirp();
    key = getKey(idle_);
  }
  close();
  return key == kbEsc;
}

}  // namespace ledgra
