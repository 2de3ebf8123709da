// A failure at each step of a write, injected through a backend that wraps the
// real one: whatever step fails, the old file keeps its bytes and no
// temporary file remains.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "path_text.h"
#include "scratch_folder.h"
#include "settings/atomic_write.h"
#include "settings/config_file.h"
#include "settings/file_backend.h"

namespace camtune {
namespace {

namespace fs = std::filesystem;

enum class Step { Create, Write, ShortWrite, Flush, Close, Replace };

const IoError kInjected{9999, "injected failure"};

// Passes every call to the real file, except at the failing step. A failed or
// short write does put half the bytes into the temporary file, as a full card
// would.
class FaultyFile : public ForwardingNewFile {
 public:
  FaultyFile(std::unique_ptr<NewFile> real, Step failAt)
      : ForwardingNewFile(std::move(real)), failAt_(failAt) {}

  IoResult Write(std::string_view bytes, std::size_t& written) override {
    if (failAt_ != Step::Write && failAt_ != Step::ShortWrite) {
      return ForwardingNewFile::Write(bytes, written);
    }
    if (IoResult error = ForwardingNewFile::Write(bytes.substr(0, bytes.size() / 2), written)) {
      return error;
    }
    return failAt_ == Step::Write ? IoResult(kInjected) : IoResult();
  }
  IoResult Flush() override {
    return failAt_ == Step::Flush ? kInjected : ForwardingNewFile::Flush();
  }
  IoResult Close() override {
    return failAt_ == Step::Close ? kInjected : ForwardingNewFile::Close();
  }

 private:
  Step failAt_;
};

// Passes every call to the real backend, except at the failing step.
class FaultyBackend : public ForwardingFileBackend {
 public:
  explicit FaultyBackend(Step failAt)
      : ForwardingFileBackend(MakeSystemFileBackend()), failAt_(failAt) {}

  IoResult CreateNew(const SystemPath& path, std::unique_ptr<NewFile>& file) override {
    if (failAt_ == Step::Create) return kInjected;
    std::unique_ptr<NewFile> real;
    if (IoResult error = inner().CreateNew(path, real)) return error;
    file = std::make_unique<FaultyFile>(std::move(real), failAt_);
    return {};
  }
  IoResult Replace(const SystemPath& from, const SystemPath& to) override {
    return failAt_ == Step::Replace ? kInjected : inner().Replace(from, to);
  }

 private:
  Step failAt_;
};

struct FaultCase {
  const char* name;
  Step failAt;
  const char* cause;
};

const FaultCase kFaultCases[] = {
    {"create", Step::Create, "injected failure"},
    {"write", Step::Write, "injected failure"},
    {"short write", Step::ShortWrite, "only 14 of 29 bytes could be written"},
    {"flush", Step::Flush, "injected failure"},
    {"close", Step::Close, "injected failure"},
    {"replace", Step::Replace, "injected failure"},
};

TEST(WriteFaults, OldFileKeepsItsBytesAndNoTemporaryFileRemains) {
  constexpr char kOldBytes[] = "20000101000000\n4\n5\n5\n1\n3\n1\n1\nand more than before\n";
  for (const FaultCase& c : kFaultCases) {
    SCOPED_TRACE(c.name);
    testutil::ScratchFolder folder;
    const fs::path target = folder / "KVXconfig.bin";
    testutil::WriteBytes(target, kOldBytes);
    FaultyBackend backend(c.failAt);
    try {
      WriteFileAtomically(backend, target, u"20240305070809\n0\n4\n0\n0\n1\n0\n0\n");
      ADD_FAILURE() << "the write succeeded";
    } catch (const ConfigFileError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find(testutil::Utf8(target)), std::string::npos) << message;
      EXPECT_NE(message.find(c.cause), std::string::npos) << message;
    }
    EXPECT_EQ(testutil::Snapshot(folder.path()),
              (testutil::FolderSnapshot{{"KVXconfig.bin", kOldBytes}}));
  }
}

}  // namespace
}  // namespace camtune
