// Writes sorvanta-cli's manual page from its --help text: make_man_page FILE DATE VERSION.

#include <fstream>
#include <iostream>

#include "cli/almanac.h"
#include "cli/man_page.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: make_man_page FILE DATE VERSION\n";
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary);
  out << cli::ManPage(cli::HelpText(), argv[2], argv[3]);
  return out.good() ? 0 : 1;
}
