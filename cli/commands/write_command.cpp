#include "cli/commands/write_command.h"

#include <optional>
#include <string>

#include "cli/commands/card_write.h"
#include "cli/system/paths.h"
#include "settings/config_text.h"
#include "settings/starting_choices.h"
#include "text/utf8.h"

namespace camtune::cli {
namespace {

// None or several: nothing is written, and the user picks with --to.
void ReportNoSingleCard(const std::vector<Volume>& cards, const Console& console) {
  if (cards.empty()) {
    console.err << "camtune-cli: no removable volume found; wrote nothing.\n"
                << "Connect the camera's card, or name the folder to write to with --to DIR.\n";
    return;
  }
  console.err << "camtune-cli: several removable volumes found; wrote nothing:\n";
  for (const Volume& card : cards) console.err << "  " << Described(card) << "\n";
  console.err << "Choose the camera's card with --to DIR.\n";
}

// The one removable volume there is, or nothing when --to names the folder.
// Never a guess between several.
bool FindSingleCard(const Request& request, const Console& console,
                    const Surroundings& surroundings, std::optional<Volume>& card) {
  if (request.toDir) return true;
  const std::vector<Volume> cards = surroundings.findCards();
  if (cards.size() != 1) {
    ReportNoSingleCard(cards, console);
    return false;
  }
  console.out << "Card found at " << Described(cards[0]) << "\n";
  card = cards[0];
  return true;
}

}  // namespace

Choices ChoicesOf(const Request& request) {
  return StartingChoices(request.from ? &*request.from : nullptr, request.choices);
}

int WriteConfigFile(const Request& request, const Console& console,
                    const Surroundings& surroundings) {
  const std::u16string text = ConfigText(ChoicesOf(request), surroundings.now());
  if (request.toStdout) {
    // All ASCII by construction, so these are the bytes the file would hold.
    console.out << ToUtf8(text);
    return kSuccess;
  }
  std::optional<Volume> card;
  if (!FindSingleCard(request, console, surroundings, card)) return kUsage;
  const std::filesystem::path path = card ? ConfigFileOn(*card) : ConfigPathIn(*request.toDir);
  const std::optional<std::string> cause =
      card ? WriteCard(*card, text, false) : WriteFile(path, text);
  if (cause) {
    console.err << "camtune-cli: " << *cause << "\n";
    return kFailure;
  }
  console.out << "Wrote " << Shown(path) << "\n";
  return kSuccess;
}

}  // namespace camtune::cli
