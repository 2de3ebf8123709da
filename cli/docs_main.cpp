// camtune-cli-docs man|bash-completion: prints camtune-cli's man page or its
// bash completion, rendered from the same command-line table and option table
// as "camtune-cli --help". The release packs what it prints.
#include <iostream>
#include <string_view>

#include "cli/flags/bash_completion.h"
#include "cli/flags/help.h"
#include "cli/flags/man_page.h"

int main(int argc, char** argv) {
  const std::string_view what = argc == 2 ? argv[1] : "";
  if (what == "man") {
    std::cout << camtune::cli::ManPage(camtune::cli::Version());
  } else if (what == "bash-completion") {
    std::cout << camtune::cli::BashCompletion();
  } else {
    std::cerr << "usage: camtune-cli-docs man|bash-completion\n";
    return 2;
  }
  return 0;
}
