// The native build of the page's core functions, as a filter: each line of
// standard input names option controls ("1035 1040"); for each line it assigns
// the defaults, applies those clicks and writes the config text, with the
// clock taken from the arguments. The web tests feed the same lines to the
// WebAssembly build and compare the bytes.
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include "web/core_exports.h"

int main(int argc, char** argv) {
  if (argc != 7) {
    std::cerr << "usage: core_text_filter YEAR MONTH DAY HOUR MINUTE SECOND < clicks\n";
    return 2;
  }
  int clock[6];
  for (int i = 0; i < 6; ++i) clock[i] = std::atoi(argv[i + 1]);

  std::string line;
  while (std::getline(std::cin, line)) {
    camtune_assign_defaults();
    std::istringstream clicks(line);
    int control = 0;
    while (clicks >> control) {
      if (!camtune_choose(control)) {
        std::cerr << "core_text_filter: " << control << " is no option\n";
        return 1;
      }
    }
    std::cout << camtune_config_text(clock[0], clock[1], clock[2], clock[3], clock[4], clock[5]);
  }
  return std::cout.flush() ? 0 : 1;
}
