#include "settings/atomic_write.h"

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

IoError NoTempNameFree(FileBackend& fs, const SystemPath& folder) {
  std::string inTheWay;
  for (int n = 1; n <= kTempNameCount; ++n) {
    if (!fs.Exists(JoinPath(folder, NativePath(TempName(n))))) continue;
    inTheWay += (inTheWay.empty() ? "" : ", ") + ToUtf8(TempName(n));
  }
  return IoError{0, "no temporary file can be made beside it: " + inTheWay +
                        " are in the way. They are left over from interrupted writes or belong "
                        "to a write still running; once no other write is running, they can "
                        "be deleted"};
}

IoResult CreateTempFile(FileBackend& fs, const SystemPath& folder, SystemPath& path,
                        std::unique_ptr<NewFile>& file) {
  RemoveStaleTempFiles(fs, folder);
  for (int n = 1; n <= kTempNameCount; ++n) {
    path = JoinPath(folder, NativePath(TempName(n)));
    IoResult error = fs.CreateNew(path, file);
    if (!error || !error->nameTaken) return error;
  }
  return NoTempNameFree(fs, folder);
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
  check(temp.file().Flush());
  check(temp.file().Close());
  check(fs.Replace(temp.path(), target));
  temp.MarkPlaced();
}

}  // namespace camtune
