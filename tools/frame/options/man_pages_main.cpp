// Writes the manual pages of the suite into the folder named by its one
// argument: PROGRAM.1 for every program and ledgra.7, made from the same
// option tables as each program's --help.
#include <cstdio>
#include <fstream>

#include "tools/frame/options/program_page.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: ledgra_man_pages FOLDER\n");
    return 2;
  }
  const std::string folder = argv[1];
  const std::vector<ledgra::ProgramPage> pages = ledgra::programPages();
  auto write = [&](const std::string& name, const std::string& text) {
    std::ofstream file(folder + "/" + name, std::ios::binary);
    file << text;
    if (!file.flush()) {
      std::fprintf(stderr, "ledgra_man_pages: cannot write %s/%s\n", folder.c_str(), name.c_str());
      return false;
    }
    return true;
  };
  for (const ledgra::ProgramPage& page : pages)
    if (!write(page.program + ".1", ledgra::manPage(page))) return 1;
  return write("ledgra.7", ledgra::suiteManPage(pages)) ? 0 : 1;
}
