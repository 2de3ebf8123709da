// Windows: a card is its volume, named by the volume GUID path the system
// gives it ("\\?\Volume{...}\"), not by its drive letter, which the system
// may hand to another volume at any time. The letter is checked to name that
// volume still, and every file call then goes to the volume by its GUID path,
// so a letter that names another volume (or none) fails instead of sending
// the file there. Messages keep naming the file by its letter.
#include <windows.h>

#include <utility>

#include "cli/cards/card_folder.h"
#include "cli/system/read_start.h"
#include "settings/error_causes.h"
#include "settings/folder_win32.h"
#include "text/utf8.h"
#include "text/wide.h"

namespace camtune::cli {
namespace {

// Long enough for "\\?\Volume{GUID}\" and its terminator.
constexpr DWORD kVolumeNameLength = 64;

// What a path on the card is called on its volume: the letter's root
// ("E:\") replaced by the volume's GUID path. Empty for a path elsewhere.
std::wstring OnVolume(const std::wstring& path, const std::wstring& root,
                      const std::wstring& volume) {
  if (path.size() < root.size() || path.compare(0, root.size(), root) != 0) return {};
  return volume + path.substr(root.size());
}

// The system's backend, each path given in the letter's terms sent to the volume.
class VolumeFiles : public ForwardingFileBackend {
 public:
  VolumeFiles(std::wstring root, std::wstring volume)
      : ForwardingFileBackend(MakeSystemFileBackend()),
        root_(std::move(root)),
        volume_(std::move(volume)) {}

  // The paths are the card's root and a name already; resolving them would
  // ask the letter again.
  IoResult FullPath(const SystemPath& path, SystemPath& full) override {
    full = path;
    return {};
  }
  IoResult CreateNew(const SystemPath& path, std::unique_ptr<NewFile>& file) override {
    const std::wstring there = OnVolume(path, root_, volume_);
    if (there.empty()) return NotOnCard();
    return inner().CreateNew(there, file);
  }
  IoResult Replace(const SystemPath& from, const SystemPath& to) override {
    const std::wstring fromThere = OnVolume(from, root_, volume_);
    const std::wstring toThere = OnVolume(to, root_, volume_);
    if (fromThere.empty() || toThere.empty()) return NotOnCard();
    return inner().Replace(fromThere, toThere);
  }
  void Remove(const SystemPath& path) override {
    const std::wstring there = OnVolume(path, root_, volume_);
    if (!there.empty()) inner().Remove(there);
  }
  void RemoveStale(const SystemPath& path) override {
    const std::wstring there = OnVolume(path, root_, volume_);
    if (!there.empty()) inner().RemoveStale(there);
  }
  NameHolder HolderOf(const SystemPath& path) override {
    const std::wstring there = OnVolume(path, root_, volume_);
    return there.empty() ? NameHolder::Nothing : inner().HolderOf(there);
  }

 private:
  static IoError NotOnCard() {
    return IoError{ERROR_NOT_SAME_DEVICE, DescribeSystemError(ERROR_NOT_SAME_DEVICE)};
  }

  std::wstring root_;
  std::wstring volume_;
};

class VolumeFolder : public CardFolder {
 public:
  VolumeFolder(std::wstring root, std::wstring volume)
      : root_(std::move(root)), volume_(std::move(volume)) {}

  std::unique_ptr<FileBackend> Files() override {
    if (volume_.empty()) return MakeSystemFileBackend();
    return std::make_unique<VolumeFiles>(root_, volume_);
  }

  std::string ReadStart(const std::filesystem::path& file, std::size_t limit) override {
    if (volume_.empty()) return cli::ReadStart(file, limit);
    const std::wstring there = OnVolume(file.native(), root_, volume_);
    if (there.empty()) throw ReadError("it is not on the card");
    return cli::ReadStart(std::filesystem::path(there), limit);
  }

 private:
  std::wstring root_;
  std::wstring volume_;  // empty: a folder written by its path
};

}  // namespace

std::unique_ptr<CardFolder> OpenCardFolder(const Volume& card, std::string& cause) {
  std::wstring root = Utf8ToWide(card.location);
  if (!root.empty() && root.back() != L'\\') root += L'\\';
  if (card.volume.empty()) return std::make_unique<VolumeFolder>(root, L"");
  wchar_t named[kVolumeNameLength] = {};
  // An empty slot would otherwise put up the system's "insert a disk" box.
  DWORD previousMode = 0;
  SetThreadErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX, &previousMode);
  const BOOL found = GetVolumeNameForVolumeMountPointW(root.c_str(), named, kVolumeNameLength);
  SetThreadErrorMode(previousMode, nullptr);
  const std::wstring volume = Utf8ToWide(card.volume);
  if (!found || volume != named) {
    cause = std::string(found ? "the drive letter names another volume now"
                              : "the card is no longer in its drive") +
            "; nothing was written";
    return nullptr;
  }
  // Where files cannot be opened by the volume's name (Wine answers the
  // question but opens nothing there), the letter, just checked, is used.
  return std::make_unique<VolumeFolder>(root, IsFolder(volume.c_str()) ? volume : L"");
}

}  // namespace camtune::cli
