/*
 * Builds the report of a fatal error from a shared prefix and a table of texts, and ends the
 * program with it. The prefix stops just before the number and each text begins with it, so the
 * two parts are simply written one after the other.
 */
#include "wind/fatal_error.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/console/console.h"

namespace ledgra {
namespace {

const char* fatalErrorText(int n) {
  switch (n) {
    case kFatalMaxTopics: return "1) Max_topics exceeded.";
    case kFatalMaxFields: return "3) Max fields exceeded.";
    case kFatalMaxWindows: return "4) Max_Windows exceeded.";
    case kFatalWindowMemory: return "5) Insufficient memory to create window.";
    case kFatalTopicMemory: return "6) Insufficient memory to register topic.";
    default: return "?) -- Utterly confused";
  }
}

constexpr int kPauseMilliseconds = 5000;
constexpr const char* kFatalPrefix = "Fatal Error (RudaDed No. ";

}  // namespace

std::string fatalErrorLine(int n) { return std::string(kFatalPrefix) + fatalErrorText(n); }

// Allocates nothing, as it may report that memory has run out.
void fatalError(int n) {
  // The screen is given back first, so the report is not printed into it.
  if (hasConsole()) console().shutdown();
  std::fputs(kFatalPrefix, stdout);
  std::fputs(fatalErrorText(n), stdout);
  std::fputs("\n", stdout);
  // Without the flush a buffered line might appear after the pause, too late to be read.
  std::fflush(stdout);
  if (hasConsole()) {
    console().delay(kPauseMilliseconds);
  } else {
    std::this_thread::sleep_for(std::chrono::milliseconds(kPauseMilliseconds));
  }
  std::exit(1);
}

}  // namespace ledgra
