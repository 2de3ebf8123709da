// The owner of the system's handles closes what it holds exactly once, and
// nothing it has given up or handed on.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#ifndef _WIN32
#include <fcntl.h>
#endif

#include "settings/unique_handle.h"

namespace camtune {
namespace {

#ifdef _WIN32
using Owner = UniqueHandle;
using Raw = HANDLE;

// An unnamed event needs no file or other setup; only its handle matters.
Raw OpenOne() {
  return CreateEventW(nullptr, TRUE, FALSE, nullptr);
}
// The call fails for a closed handle; flags is there only because the call needs somewhere to
// write.
bool IsOpen(Raw raw) {
  DWORD flags = 0;
  return GetHandleInformation(raw, &flags) != 0;
}
void CloseRaw(Raw raw) {
  CloseHandle(raw);
}
// What the calls that open hand back when they fail.
const Raw kFailedOpens[] = {nullptr, INVALID_HANDLE_VALUE};
#else
using Owner = UniqueFd;
using Raw = int;

Raw OpenOne() {
  return ::open("/dev/null", O_RDONLY | O_CLOEXEC);
}
// F_GETFD only reads the descriptor's flags and fails once the number is closed. The answer holds
// while nothing else is opened, as the system reuses freed numbers.
bool IsOpen(Raw raw) {
  return ::fcntl(raw, F_GETFD) != -1;
}
void CloseRaw(Raw raw) {
  ::close(raw);
}
const Raw kFailedOpens[] = {-1};
#endif

struct OwnerCase {
  std::string_view name;
  // Does something with owners of raw, which is open on entry.
  std::function<void(Raw raw)> act;
  // Whether raw must outlive act: true where the owner gave it up, false where an owner had to
  // close it.
  bool stillOpen;
};

const OwnerCase kOwnerCases[] = {
    {"Destroyed", [](Raw raw) { const Owner owner(raw); }, false},
    {"Closed",
     [](Raw raw) {
       Owner owner(raw);
       EXPECT_TRUE(owner.Close());
       // A closed owner must be empty, or its destructor would close the same handle a second
       // time.
       EXPECT_FALSE(owner);
     },
     false},
    {"Reset",
     [](Raw raw) {
       Owner owner(raw);
       owner.Reset();
     },
     false},
    {"Released",
     [](Raw raw) {
       Owner owner(raw);
       EXPECT_EQ(owner.Release(), raw);
     },
     true},
    {"MovedFromAndDestroyed",
     [](Raw raw) {
       Owner first(raw);
       const Owner second(std::move(first));
       EXPECT_EQ(second.get(), raw);
     },
     false},
    {"MovedFromThenReset",
     [](Raw raw) {
       Owner first(raw);
       Owner second;
       second = std::move(first);
       first.Reset();  // NOLINT(bugprone-use-after-move): a moved-from owner holds nothing
       EXPECT_TRUE(IsOpen(raw)) << "the moved-from owner closed what it handed on";
       // Taking raw back keeps second from closing it on the way out, so the case ends with it
       // open.
       EXPECT_EQ(second.Release(), raw);
     },
     true},
};

class OwnerTest : public ::testing::TestWithParam<OwnerCase> {};

TEST_P(OwnerTest, ClosesWhatItStillHolds) {
  const Raw raw = OpenOne();
  ASSERT_TRUE(IsOpen(raw));

  GetParam().act(raw);

  EXPECT_EQ(IsOpen(raw), GetParam().stillOpen);
  // Cases that release the handle leave it to the test to close.
  if (IsOpen(raw)) CloseRaw(raw);
}

INSTANTIATE_TEST_SUITE_P(Handles, OwnerTest, ::testing::ValuesIn(kOwnerCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Owner, ReplacingWhatItHoldsClosesTheOldOne) {
  const Raw first = OpenOne();
  // Opened while first is still open, so the two differ and IsOpen can tell them apart.
  const Raw second = OpenOne();
  Owner owner(first);

  owner.Reset(second);

  EXPECT_FALSE(IsOpen(first));
  EXPECT_TRUE(IsOpen(second));
}

TEST(Owner, AFailedOpenIsNothingToClose) {
  for (const Raw failed : kFailedOpens) {
    Owner owner(failed);
    EXPECT_FALSE(owner);
    EXPECT_TRUE(owner.Close()) << "closing nothing is no failure";
  }
}

}  // namespace
}  // namespace camtune
