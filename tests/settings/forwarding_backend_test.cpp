// The forwarding backend and file hand every call, with its arguments and its
// answer, to what they wrap: a wrapper that overrides one step relies on it.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "settings/file_backend.h"
#include "settings/native_path.h"
#include "settings/shown_text.h"

namespace camtune {
namespace {

// Neither part is a default value, so a wrapper that returns an empty result or builds its own
// error fails IsAnswer.
const IoError kAnswer{42, "the inner answer"};

// Records each call it gets and answers every one with kAnswer (or true).
class RecordingFile : public NewFile {
 public:
  // The file appends to the caller's list and does not own it, so the list must outlive the file;
  // both tests declare it first for that.
  explicit RecordingFile(std::vector<std::string>& calls) : calls_(calls) {}
  IoResult Write(std::string_view bytes, std::size_t& written) override {
    calls_.push_back("Write " + std::string(bytes));
    // Write is tried with the two bytes of "xy", so 7 can reach the caller only if the wrapper
    // passes the inner count on instead of the size.
    written = 7;
    return kAnswer;
  }
  IoResult Flush() override {
    calls_.push_back("Flush");
    return kAnswer;
  }
  IoResult Close() override {
    calls_.push_back("Close");
    return kAnswer;
  }
  void MatchModeOf(const SystemPath& existing) override {
    calls_.push_back("MatchModeOf " + ShownPath(existing));
  }

 private:
  std::vector<std::string>& calls_;
};

// Backend counterpart of RecordingFile: each call appends one line with its name and arguments,
// which a case compares with its reached text.
class RecordingBackend : public FileBackend {
 public:
  explicit RecordingBackend(std::vector<std::string>& calls) : calls_(calls) {}
  IoResult FullPath(const SystemPath& path, SystemPath& full) override {
    calls_.push_back("FullPath " + ShownPath(path));
    // Differs from the path handed in, so a wrapper that copies its input into full is caught.
    full = NativePath(u"full");
    return kAnswer;
  }
  IoResult ToAnsi(std::u16string_view text, std::string& bytes) override {
    // UTF-16 text cannot be appended to a narrow string, so its length stands for it: u"abc" is
    // recorded as "ToAnsi 3".
    calls_.push_back("ToAnsi " + std::to_string(text.size()));
    bytes = "ansi";
    return kAnswer;
  }
  IoResult CreateNew(const SystemPath& path, std::unique_ptr<NewFile>& file) override {
    calls_.push_back("CreateNew " + ShownPath(path));
    // Set although an error is returned, so a case can tell that the out parameter came through as
    // well as the result.
    file = std::make_unique<RecordingFile>(calls_);
    return kAnswer;
  }
  IoResult Replace(const SystemPath& from, const SystemPath& to) override {
    calls_.push_back("Replace " + ShownPath(from) + " " + ShownPath(to));
    return kAnswer;
  }
  void Remove(const SystemPath& path) override { calls_.push_back("Remove " + ShownPath(path)); }
  void RemoveStale(const SystemPath& path) override {
    calls_.push_back("RemoveStale " + ShownPath(path));
  }
  NameHolder HolderOf(const SystemPath& path) override {
    calls_.push_back("HolderOf " + ShownPath(path));
    return NameHolder::Other;
  }
  void Pause(std::chrono::milliseconds length) override {
    calls_.push_back("Pause " + std::to_string(length.count()));
  }

 private:
  std::vector<std::string>& calls_;
};

// One row for each method RecordingBackend overrides; a new method needs both a recording override
// and a row.
struct ForwardCase {
  std::string_view name;
  // Makes the call on the forwarding backend; false when what came back is
  // not what the inner backend answered.
  std::function<bool(FileBackend&)> call;
  std::string_view reached;
};

// An empty result means success, so it is tested first; that also keeps -> from reading an empty
// result.
bool IsAnswer(const IoResult& result) {
  return result && result->code == kAnswer.code && result->cause == kAnswer.cause;
}

const ForwardCase kForwardCases[] = {
    {"FullPath",
     [](FileBackend& fs) {
       SystemPath full;
       return IsAnswer(fs.FullPath(NativePath(u"a"), full)) && full == NativePath(u"full");
     },
     "FullPath a"},
    {"ToAnsi",
     [](FileBackend& fs) {
       std::string bytes;
       return IsAnswer(fs.ToAnsi(u"abc", bytes)) && bytes == "ansi";
     },
     "ToAnsi 3"},
    {"CreateNew",
     [](FileBackend& fs) {
       std::unique_ptr<NewFile> file;
       return IsAnswer(fs.CreateNew(NativePath(u"a"), file)) && file != nullptr;
     },
     "CreateNew a"},
    {"Replace",
     [](FileBackend& fs) { return IsAnswer(fs.Replace(NativePath(u"a"), NativePath(u"b"))); },
     "Replace a b"},
    {"Remove",
     [](FileBackend& fs) {
       // Nothing comes back from a void call, so the lambda returns true and the recorded line
       // alone decides the case.
       fs.Remove(NativePath(u"a"));
       return true;
     },
     "Remove a"},
    {"RemoveStale",
     [](FileBackend& fs) {
       fs.RemoveStale(NativePath(u"a"));
       return true;
     },
     "RemoveStale a"},
    {"HolderOf",
     [](FileBackend& fs) { return fs.HolderOf(NativePath(u"a")) == NameHolder::Other; },
     "HolderOf a"},
    {"Pause",
     [](FileBackend& fs) {
       fs.Pause(std::chrono::milliseconds(3));
       return true;
     },
     "Pause 3"},
};

class ForwardingBackendTest : public ::testing::TestWithParam<ForwardCase> {};

TEST_P(ForwardingBackendTest, HandsTheCallAndItsAnswerThrough) {
  std::vector<std::string> calls;
  ForwardingFileBackend forwarding(std::make_unique<RecordingBackend>(calls));

  EXPECT_TRUE(GetParam().call(forwarding)) << "the inner backend's answer did not come back";
  // Comparing the whole list also fails a call that is forwarded twice or sets off another one.
  EXPECT_EQ(calls, std::vector<std::string>{std::string(GetParam().reached)});
}

INSTANTIATE_TEST_SUITE_P(Calls, ForwardingBackendTest, ::testing::ValuesIn(kForwardCases),
                         [](const auto& info) { return std::string(info.param.name); });

// One file takes all four calls in turn, so the final comparison checks their order as well as
// their arguments.
TEST(ForwardingNewFile, HandsEveryCallAndItsAnswerThrough) {
  std::vector<std::string> calls;
  ForwardingNewFile file(std::make_unique<RecordingFile>(calls));
  std::size_t written = 0;

  EXPECT_TRUE(IsAnswer(file.Write("xy", written)));
  EXPECT_EQ(written, 7u);
  EXPECT_TRUE(IsAnswer(file.Flush()));
  EXPECT_TRUE(IsAnswer(file.Close()));
  file.MatchModeOf(NativePath(u"old"));
  EXPECT_EQ(calls, (std::vector<std::string>{"Write xy", "Flush", "Close", "MatchModeOf old"}));
}

}  // namespace
}  // namespace camtune
