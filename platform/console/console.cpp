/*
 * Keeps the program's console in one slot shared by the calls that install, look up and release
 * it, and runs a program body while that slot is filled.
 */
#include "platform/console/console.h"

#include <cstdio>
#include <stdexcept>

namespace ledgra {
namespace {

std::unique_ptr<Console>& installedConsole() {
  static std::unique_ptr<Console> installed;
  return installed;
}

}  // namespace

Console& console() {
  auto& installed = installedConsole();
  if (!installed) throw std::logic_error("no console installed");
  return *installed;
}

bool hasConsole() { return installedConsole() != nullptr; }

void installConsole(std::unique_ptr<Console> console) { installedConsole() = std::move(console); }

// Moving out of the slot leaves it empty, so console() throws until the next install.
std::unique_ptr<Console> releaseConsole() { return std::move(installedConsole()); }

int runOnConsole(std::unique_ptr<Console> opened, const std::string& refusal, const std::function<int()>& body) {
  if (!opened) {
    std::fprintf(stderr, "%s\n", refusal.c_str());
    return 1;
  }
  // Has to live until body() has returned or thrown, since its destructor empties the slot.
  const InstalledConsole installed(std::move(opened));
  return body();
}

}  // namespace ledgra
