// "write --all": the provisioning of every card mounted now, each on its own.
#include "cli/commands/card_write.h"
#include "cli/system/paths.h"
#include "cli/commands/write_command.h"
#include "settings/config_text.h"

namespace camtune::cli {

int WriteAllCards(const Request& request, const Console& console,
                  const Surroundings& surroundings) {
  const std::vector<Volume> cards = surroundings.findCards();
  if (cards.empty()) {
    console.err << "camtune-cli: no removable volume found; wrote nothing.\n";
    return kUsage;
  }
  const Choices choices = ChoicesOf(request);
  int status = kSuccess;
  for (const Volume& card : cards) {
    // Each card's clock line is the moment of its own write.
    const std::u16string text = ConfigText(choices, surroundings.now());
    if (const std::optional<std::string> cause = WriteCard(card, text, false)) {
      console.err << "camtune-cli: card " << Described(card) << " failed: " << *cause << "\n";
      status = kFailure;
    } else {
      console.out << "Wrote " << Shown(ConfigFileOn(card)) << "\n";
    }
  }
  return status;
}

}  // namespace camtune::cli
