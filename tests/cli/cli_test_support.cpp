/*
 * Lets tests run the whole command line inside their own process. Arguments written in UTF-8 are
 * first turned into the platform's form, then passed to Run with streams that the test owns and
 * surroundings that fix the time and the cards. What Run wrote and returned comes back as one
 * Outcome.
 */
#include "cli_test_support.h"

#include <sstream>

#include "text/utf8.h"
#include "text/wide.h"

namespace camtune::cli::test_support {
namespace {

// Refuses every byte, as a stream on /dev/full does.
class FullDevice : public std::streambuf {
 protected:
  int_type overflow(int_type) override { return traits_type::eof(); }
  // Both overrides are needed: strings arrive here and single characters through overflow. Taking
  // fewer characters than offered makes the ostream set badbit, which is how a program notices the
  // failure.
  std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

}  // namespace

Surroundings WithCards(std::vector<Volume> cards) {
  // The list is captured by value because the function is called after WithCards has returned.
  return {[] { return kPressed; }, [cards] { return cards; }};
}

Outcome RunNative(const std::vector<NativeArg>& args, const Surroundings& surroundings) {
  std::ostringstream out, err;
  const int status = Run(args, {out, err}, surroundings);
  return {status, out.str(), err.str()};
}

Outcome RunCli(const std::vector<std::string>& args, const Surroundings& surroundings) {
  return RunNative(NativeArgs(args), surroundings);
}

Outcome RunWithFailingOutput(const std::vector<std::string>& args,
                             const Surroundings& surroundings) {
  FullDevice device;
  std::ostream out(&device);
  std::ostringstream err;
  const int status = Run(NativeArgs(args), {out, err}, surroundings);
  return {status, "", err.str()};
}

std::vector<NativeArg> NativeArgs(const std::vector<std::string>& utf8) {
  std::vector<NativeArg> args;
  for (const std::string& arg : utf8) {
#ifdef _WIN32
    args.push_back(Utf8ToWide(arg));
#else
    args.push_back(arg);
#endif
  }
  return args;
}

#ifndef _WIN32  // Windows names are UTF-16, and any byte string is decoded
LookalikeFolders MakeLookalikeFolders(const std::filesystem::path& parent) {
  LookalikeFolders folders{parent / "lat\xE9", parent / "lat\xEF\xBF\xBD"};
  // Makes one level only, so parent must exist already.
  std::filesystem::create_directory(folders.latin1);
  std::filesystem::create_directory(folders.lookalike);
  return folders;
}
#endif

std::string Joined(const std::vector<std::string>& args) {
  std::string text;
  for (const std::string& arg : args) text += (text.empty() ? "" : " ") + arg;
  return text;
}

}  // namespace camtune::cli::test_support
