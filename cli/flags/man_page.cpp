#include "cli/flags/man_page.h"

#include <cctype>
#include <vector>

#include "cli/flags/help.h"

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

std::string Upper(const std::string& text) {
  std::string upper;
  for (const char c : text) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

// A heading is a quoted macro argument, where a double quote would end it.
std::string Heading(const std::string& text) {
  std::string out;
  for (const char c : Escaped(Upper(text))) {
    out += c == '"' ? std::string("\\(dq") : std::string(1, c);
  }
  return ".SH \"" + out + "\"\n";
}

// Lines kept as --help breaks and indents them.
std::string Verbatim(const std::vector<std::string>& lines) {
  std::string out = ".nf\n";
  for (const std::string& line : lines) out += line.empty() ? ".sp\n" : Escaped(line) + "\n";
  return out + ".fi\n";
}

struct ManSection {
  std::string heading;
  std::vector<std::string> lines;
};

// The help's sections after the description. A section's heading is the last
// line of the help's heading without its colon; when the help's heading runs
// over more lines, the lines before the last close the text above it, after a
// blank line. That is how the page has been laid out so far, and the release's
// page stays as it was.
void AddSections(std::vector<std::string>& description, std::vector<ManSection>& sections) {
  for (const HelpSection& section : kHelpSections) {
    std::vector<std::string> heading = LinesOf(section.heading);
    std::vector<std::string>& above = sections.empty() ? description : sections.back().lines;
    if (heading.size() > 1) above.emplace_back();
    above.insert(above.end(), heading.begin(), heading.end() - 1);
    std::string title = heading.back();
    if (title.ends_with(':')) title.pop_back();
    sections.push_back({title, SectionLines(section)});
  }
}

}  // namespace

std::string ManPage(std::string_view version) {
  const std::string program = Escaped(std::string(kProgram));
  std::string page = ".TH " + Upper(program) + " 1 \"\" \"camtune " +
                     Escaped(std::string(version)) + "\" \"User Commands\"\n";
  page += ".SH NAME\n" + program + " \\- " + Escaped(std::string(kSummary)) + "\n";
  page += ".SH SYNOPSIS\n" + Verbatim(UsageLines());
  std::vector<std::string> description = DescriptionLines();
  std::vector<ManSection> sections;
  AddSections(description, sections);
  page += ".SH DESCRIPTION\n" + Verbatim(description);
  for (const ManSection& section : sections) page += Heading(section.heading) + Verbatim(section.lines);
  return page;
}

}  // namespace camtune::cli
