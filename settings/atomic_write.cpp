#include "settings/atomic_write.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <utility>
#include <vector>

#include "settings/native_path.h"
#include "settings/shown_text.h"
#include "text/utf8.h"

namespace camtune {
namespace {


// Names for the temporary file: capitals in 8.3 form fit a single FAT
// directory entry (cards are FAT), and the "~digit" shape is the file system's
// own alias style, which nobody gives a file by hand. A name in use is skipped.
constexpr int kTempNameCount = 9;

std::u16string TempName(int n) {
  return u"KVXCFG~" + std::u16string(1, static_cast<char16_t>(u'0' + n)) + u".TMP";
}

[[noreturn]] void Fail(const SystemPath& target, const IoError& error) {
  throw ConfigFileError("The config file \"" + ShownPath(target) +
                        "\" could not be written: " + error.cause + ".");
}

// An interrupted write (a killed process, a pulled card) leaves its temporary
// file behind. Without clearing them, the names would run out after a few such
// writes and every later write would fail.
void RemoveStaleTempFiles(FileBackend& fs, const SystemPath& folder) {
  for (int n = 1; n <= kTempNameCount; ++n) fs.RemoveStale(JoinPath(folder, NativePath(TempName(n))));
}

// What each name holds once every one was found taken. A name found free by
// now was held by a write that has just ended.
std::vector<NameHolder> HoldersOf(FileBackend& fs, const SystemPath& folder) {
  std::vector<NameHolder> holders;
  for (int n = 1; n <= kTempNameCount; ++n) {
    const NameHolder holder = fs.HolderOf(JoinPath(folder, NativePath(TempName(n))));
    holders.push_back(holder == NameHolder::Nothing ? NameHolder::RunningWrite : holder);
  }
  return holders;
}

// Other writes end within milliseconds: waiting for them is worth it, while a
// folder or a file that cannot be removed stays however long one waits.
bool WorthWaiting(const std::vector<NameHolder>& holders) {
  return std::find(holders.begin(), holders.end(), NameHolder::RunningWrite) != holders.end();
}

// How a message names one kind of holder: for one name, then for several.
struct HolderWords {
  NameHolder holder;
  std::string_view one;
  std::string_view several;
};

constexpr HolderWords kHolderWords[] = {
    {NameHolder::Folder, "is a folder", "are folders"},
    {NameHolder::Other, "is neither a file nor a folder (a link, a pipe or a device)",
     "are neither files nor folders (links, pipes or devices)"},
    {NameHolder::Leftover, "is left over from an interrupted write and could not be removed",
     "are left over from interrupted writes and could not be removed"},
    {NameHolder::RunningWrite, "is held by a write still running",
     "are held by writes still running"},
};

std::string NamesHeldBy(const std::vector<NameHolder>& holders, NameHolder holder) {
  std::string names;
  for (int n = 1; n <= kTempNameCount; ++n) {
    if (holders[static_cast<std::size_t>(n - 1)] != holder) continue;
    names += (names.empty() ? "" : ", ") + ToUtf8(TempName(n));
  }
  return names;
}

IoError NoTempNameFree(const std::vector<NameHolder>& holders, std::chrono::milliseconds waited) {
  std::string inTheWay;
  for (const HolderWords& words : kHolderWords) {
    const auto count = std::count(holders.begin(), holders.end(), words.holder);
    if (count == 0) continue;
    inTheWay += (inTheWay.empty() ? "" : "; ") + NamesHeldBy(holders, words.holder) + " " +
                std::string(count == 1 ? words.one : words.several);
  }
  if (waited.count() > 0) {
    inTheWay += " after a wait of " + std::to_string(waited.count() / 1000) + " s";
  }
  return IoError{0, "no temporary file can be made beside it, as every name for one is in the "
                    "way: " + inTheWay + ". Once no other write is running, they can be deleted"};
}

// One try at each name, after clearing the leftovers; no file and no error
// when every name was taken.
IoResult TryEachTempName(FileBackend& fs, const SystemPath& folder, SystemPath& path,
                         std::unique_ptr<NewFile>& file) {
  RemoveStaleTempFiles(fs, folder);
  for (int n = 1; n <= kTempNameCount; ++n) {
    path = JoinPath(folder, NativePath(TempName(n)));
    IoResult error = fs.CreateNew(path, file);
    if (!error || !error->nameTaken) return error;
  }
  return {};
}

// Many writers into one folder (a script starting one per camera) can hold
// all nine names at once for the few milliseconds their writes take. A writer
// that finds them so waits for one to free, in pauses that start short and
// grow, up to a bound; what no wait frees ends it at once. The bound counts
// the pauses, not the clock, so that a test can play it through at once.
constexpr std::chrono::milliseconds kNameWaitBound{5000};
constexpr std::chrono::milliseconds kFirstPause{2};
constexpr std::chrono::milliseconds kLongestPause{100};

IoResult CreateTempFile(FileBackend& fs, const SystemPath& folder, SystemPath& path,
                        std::unique_ptr<NewFile>& file) {
  std::chrono::milliseconds waited{0};
  std::chrono::milliseconds pause = kFirstPause;
  for (;;) {
    if (IoResult error = TryEachTempName(fs, folder, path, file)) return error;
    if (file) return {};
    const std::vector<NameHolder> holders = HoldersOf(fs, folder);
    if (!WorthWaiting(holders) || waited >= kNameWaitBound) return NoTempNameFree(holders, waited);
    fs.Pause(pause);
    waited += pause;
    pause = std::min(pause * 2, kLongestPause);
  }
}

IoResult WriteAll(NewFile& file, std::string_view bytes) {
  std::size_t written = 0;
  if (IoResult error = file.Write(bytes, written)) return error;
  if (written < bytes.size()) {
    return IoError{0, "only " + std::to_string(written) + " of " + std::to_string(bytes.size()) +
                          " bytes could be written; the disk may be full"};
  }
  return {};
}

// Owns the temporary file until it has replaced the target: on the way out
// through a failure it closes the file and removes it.
class TempFileGuard {
 public:
  TempFileGuard(FileBackend& fs, SystemPath path, std::unique_ptr<NewFile> file)
      : fs_(fs), path_(std::move(path)), file_(std::move(file)) {}
  TempFileGuard(const TempFileGuard&) = delete;
  TempFileGuard& operator=(const TempFileGuard&) = delete;
  ~TempFileGuard() {
    file_.reset();
    if (!placed_) fs_.Remove(path_);
  }

  NewFile& file() { return *file_; }
  const SystemPath& path() const { return path_; }
  void MarkPlaced() { placed_ = true; }

 private:
  FileBackend& fs_;
  SystemPath path_;
  std::unique_ptr<NewFile> file_;
  bool placed_ = false;
};

}  // namespace

void WriteFileAtomically(FileBackend& fs, const SystemPath& path, std::u16string_view text) {
  SystemPath target;
  if (IoResult error = fs.FullPath(path, target)) Fail(path, *error);
  auto check = [&target](IoResult result) {
    if (result) Fail(target, *result);
  };

  std::string bytes;
  check(fs.ToAnsi(text, bytes));

  SystemPath tempPath;
  std::unique_ptr<NewFile> file;
  check(CreateTempFile(fs, ParentOf(target), tempPath, file));
  TempFileGuard temp(fs, std::move(tempPath), std::move(file));

  check(WriteAll(temp.file(), bytes));
  temp.file().MatchModeOf(target);
  check(temp.file().Flush());
  check(temp.file().Close());
  check(fs.Replace(temp.path(), target));
  temp.MarkPlaced();
}

}  // namespace camtune
