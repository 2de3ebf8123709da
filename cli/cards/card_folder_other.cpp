// Systems other than Linux and Windows find no cards of their own; a folder
// is written by its path.
#include "cli/cards/card_folder.h"
#include "cli/system/interruption.h"
#include "cli/system/read_start.h"

namespace camtune::cli {
namespace {

class PathFolder : public CardFolder {
 public:
  std::unique_ptr<FileBackend> Files() override { return InterruptibleFileBackend(); }
  std::string ReadStart(const std::filesystem::path& file, std::size_t limit) override {
    return cli::ReadStart(file, limit);
  }
};

}  // namespace

std::unique_ptr<CardFolder> OpenCardFolder(const Volume&, std::string&) {
  return std::make_unique<PathFolder>();
}

}  // namespace camtune::cli
