#include "cli/man_page.h"

#include <cctype>

#include "cli/help_outline.h"

namespace camtune::cli {
namespace {

// Text as roff prints it: a backslash is roff's escape, a hyphen would be set
// as a typographic one (and then could not be searched for or pasted as an
// option), and a line opening with a dot or an apostrophe would be a request.
std::string Escaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-') {
      out += "\\-";
    } else {
      out += c;
    }
  }
  if (!out.empty() && (out.front() == '.' || out.front() == '\'')) out.insert(0, "\\&");
  return out;
}

// A heading is a quoted macro argument, where a double quote would end it.
std::string Heading(const std::string& text) {
  std::string upper;
  for (const char c : text) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  std::string out;
  for (const char c : Escaped(upper)) out += c == '"' ? std::string("\\(dq") : std::string(1, c);
  return ".SH \"" + out + "\"\n";
}

// Lines kept as --help breaks and indents them.
std::string Verbatim(const std::vector<std::string>& lines) {
  std::string out = ".nf\n";
  for (const std::string& line : lines) out += line.empty() ? ".sp\n" : Escaped(line) + "\n";
  return out + ".fi\n";
}

// "camtune-cli prepares the camera's config file, KVXconfig.bin." gives the
// NAME line "camtune-cli \- prepares the camera's config file, KVXconfig.bin".
std::string NameLine(const std::string& title) {
  std::string rest = title;
  const std::string program = "camtune-cli ";
  if (rest.starts_with(program)) rest = rest.substr(program.size());
  if (rest.ends_with('.')) rest.pop_back();
  return "camtune\\-cli \\- " + Escaped(rest) + "\n";
}

}  // namespace

std::string ManPage(const std::string& helpText, std::string_view version) {
  const HelpOutline outline = OutlineOf(helpText);
  std::string page = ".TH CAMTUNE\\-CLI 1 \"\" \"camtune " + Escaped(std::string(version)) +
                     "\" \"User Commands\"\n";
  page += ".SH NAME\n" + NameLine(outline.title);
  page += ".SH SYNOPSIS\n" + Verbatim(outline.synopsis);
  page += ".SH DESCRIPTION\n" + Verbatim(outline.description);
  for (const HelpSection& section : outline.sections) {
    page += Heading(section.heading) + Verbatim(section.lines);
  }
  return page;
}

}  // namespace camtune::cli
