#include "cli_test_support.h"

#include <sstream>

namespace camtune::cli::testing {

Surroundings WithCards(std::vector<Volume> cards) {
  return {[] { return kPressed; }, [cards] { return cards; }};
}

Outcome RunCli(const std::vector<std::string>& args, const Surroundings& surroundings) {
  std::ostringstream out, err;
  const int status = Run(args, {out, err}, surroundings);
  return {status, out.str(), err.str()};
}

std::string Joined(const std::vector<std::string>& args) {
  std::string text;
  for (const std::string& arg : args) text += (text.empty() ? "" : " ") + arg;
  return text;
}

}  // namespace camtune::cli::testing
