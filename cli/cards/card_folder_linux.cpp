// Linux: the card's root opened as a descriptor, checked against the mount
// table, and every file call made relative to it (openat, renameat, unlinkat).
#include <fcntl.h>

#include <utility>

#include "cli/cards/card_folder.h"
#include "cli/cards/mount_check_linux.h"
#include "cli/system/interruption.h"
#include "cli/system/read_start.h"
#include "settings/error_causes.h"
#include "settings/unique_handle.h"

namespace camtune::cli {
namespace {

// Files() lends out the raw descriptor while ownership stays here, so keep this object alive as
// long as a backend from it is in use.
class DescriptorFolder : public CardFolder {
 public:
  DescriptorFolder(UniqueFd folder, std::filesystem::path path)
      : folder_(std::move(folder)), path_(std::move(path)) {}

  std::unique_ptr<FileBackend> Files() override {
    return InterruptibleFileBackend(MakeFolderFileBackend(folder_.get(), path_), folder_.get());
  }

  std::string ReadStart(const std::filesystem::path& file, std::size_t limit) override {
    // Only the bare name is used below, so a deeper path must be refused: on a card at /media/a,
    // /media/a/x is read as x, but /media/a/sub/x throws.
    if (file.parent_path() != path_) throw ReadError("it is not on the card");
    return ReadStartAt(folder_.get(), file.filename(), limit);
  }

 private:
  UniqueFd folder_;
  std::filesystem::path path_;
};

}  // namespace

std::unique_ptr<CardFolder> OpenCardFolder(const Volume& card, std::string& cause) {
  // Opened before it is checked, so the mount that passes the check is the very one the later
  // calls go through. O_NOFOLLOW refuses a symbolic link in the folder's place.
  UniqueFd folder(::open(card.location.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!folder) {
    cause = "cannot open its folder: " + DescribeLastSystemError();
    return nullptr;
  }
  if (!card.mountId.empty()) {
    if (std::optional<std::string> why = NotTheCard(folder.get(), card)) {
      cause = *why + "; nothing was written";
      return nullptr;
    }
  }
  return std::make_unique<DescriptorFolder>(std::move(folder), card.location);
}

}  // namespace camtune::cli
