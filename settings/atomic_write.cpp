#include "settings/atomic_write.h"

#include <memory>
#include <utility>

#include "settings/utf8.h"

namespace camtune {
namespace {

// Names for the temporary file: capitals in 8.3 form fit a single FAT
// directory entry (cards are FAT), and the "~digit" shape is the file system's
// own alias style, which nobody gives a file by hand. A name in use is skipped.
constexpr int kTempNameCount = 9;

std::u16string TempName(int n) {
  return u"KVXCFG~" + std::u16string(1, static_cast<char16_t>(u'0' + n)) + u".TMP";
}

[[noreturn]] void Fail(const std::u16string& target, const IoError& error) {
  throw ConfigFileError("The config file \"" + ToUtf8(target) +
                        "\" could not be written: " + error.cause + ".");
}

std::u16string FolderOf(const std::u16string& fullPath, char16_t separator) {
  const std::size_t end = fullPath.rfind(separator);
  return end == std::u16string::npos ? std::u16string() : fullPath.substr(0, end + 1);
}

IoResult CreateTempFile(FileBackend& fs, const std::u16string& folder, std::u16string& path,
                        std::unique_ptr<NewFile>& file) {
  for (int n = 1; n <= kTempNameCount; ++n) {
    path = folder + TempName(n);
    IoResult error = fs.CreateNew(path, file);
    if (!error || !error->nameTaken) return error;
  }
  return IoError{0, "no temporary file can be made beside it: " + ToUtf8(TempName(1)) + " to " +
                        ToUtf8(TempName(kTempNameCount)) + " all exist"};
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
  TempFileGuard(FileBackend& fs, std::u16string path, std::unique_ptr<NewFile> file)
      : fs_(fs), path_(std::move(path)), file_(std::move(file)) {}
  TempFileGuard(const TempFileGuard&) = delete;
  TempFileGuard& operator=(const TempFileGuard&) = delete;
  ~TempFileGuard() {
    file_.reset();
    if (!placed_) fs_.Remove(path_);
  }

  NewFile& file() { return *file_; }
  const std::u16string& path() const { return path_; }
  void MarkPlaced() { placed_ = true; }

 private:
  FileBackend& fs_;
  std::u16string path_;
  std::unique_ptr<NewFile> file_;
  bool placed_ = false;
};

}  // namespace

void WriteFileAtomically(FileBackend& fs, const std::u16string& path, std::u16string_view text) {
  const std::u16string target = fs.FullPath(path);
  auto check = [&target](IoResult result) {
    if (result) Fail(target, *result);
  };

  std::string bytes;
  check(fs.ToAnsi(text, bytes));

  std::u16string tempPath;
  std::unique_ptr<NewFile> file;
  check(CreateTempFile(fs, FolderOf(target, fs.FolderSeparator()), tempPath, file));
  TempFileGuard temp(fs, std::move(tempPath), std::move(file));

  check(WriteAll(temp.file(), bytes));
  check(temp.file().Flush());
  check(temp.file().Close());
  check(fs.Replace(temp.path(), target));
  temp.MarkPlaced();
}

}  // namespace camtune
