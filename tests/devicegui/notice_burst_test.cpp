// Thousands of notices of every kind, some with records no system would send,
// and parameters that point nowhere, sent to the running window: each is
// answered TRUE and the window carries on.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "camtune_run.h"
#include "device_notice.h"

namespace camtune::devicegui {
namespace {

constexpr int kNoticeCount = 3000;
constexpr std::size_t kMaxRecordSize = 64;
// Wine carries a record only when its dbch_size covers at least the header;
// shorter ones never reach the window (the handler's own tests cover them).
constexpr std::uint32_t kHeaderSize = sizeof(DEV_BROADCAST_HDR);

// A notice and the record it carries, if any. Wine copies dbch_size bytes from
// the record, so that size never exceeds the buffer.
struct RandomNotice {
  WPARAM event = 0;
  std::array<std::byte, kMaxRecordSize> record{};
  bool hasRecord = false;
};

class NoticeSource {
 public:
  explicit NoticeSource(std::uint32_t seed) : random_(seed) {}

  RandomNotice Next() {
    RandomNotice notice;
    notice.event = Event();
    // Only events with bit 0x8000 carry a record across; some go without one.
    notice.hasRecord = (notice.event & 0x8000) != 0 && Below(8) != 0;
    for (auto& byte : notice.record) byte = static_cast<std::byte>(Below(256));
    Put(notice.record, 0, kHeaderSize + Below(kMaxRecordSize - kHeaderSize + 1));
    if (Below(2) == 0) Put(notice.record, 4, DBT_DEVTYP_VOLUME);
    if (Below(2) == 0) Put(notice.record, 12, std::uint32_t{1} << Below(32));
    return notice;
  }

 private:
  std::uint32_t Below(std::uint32_t bound) {
    return std::uniform_int_distribution<std::uint32_t>(0, bound - 1)(random_);
  }

  WPARAM Event() {
    static constexpr WPARAM kNamed[] = {DBT_DEVICEARRIVAL, DBT_DEVICEREMOVECOMPLETE,
                                        DBT_DEVICEQUERYREMOVE, DBT_DEVICEREMOVEPENDING,
                                        DBT_DEVNODES_CHANGED};
    if (Below(4) != 0) return kNamed[Below(std::size(kNamed))];
    return random_();
  }

  static void Put(std::array<std::byte, kMaxRecordSize>& record, std::size_t offset,
                  std::uint32_t value) {
    std::memcpy(record.data() + offset, &value, sizeof(value));
  }

  std::mt19937 random_;
};

bool IsStatusText(const std::wstring& text) {
  const std::wstring marker = L"//:" + std::wstring(57, L' ') + L"###KVX";
  return text == L"Connect failed ,Please reconnect !" ||
         text == L"No Device ,please connect your product !" ||
         (text.size() == 67 && text[0] >= L'A' && text[0] <= L'Z' && text.ends_with(marker));
}

TEST(NoticeBurst, EveryNoticeIsAnsweredAndTheWindowCarriesOn) {
  const gui::CamtuneRun window;
  NoticeSource source(20240607);
  for (int i = 0; i < kNoticeCount; ++i) {
    const RandomNotice notice = source.Next();
    const void* record = notice.hasRecord ? notice.record.data() : nullptr;
    ASSERT_EQ(SendNotice(window.Main(), notice.event, record), TRUE)
        << "notice " << i << ", event 0x" << std::hex << notice.event;
  }
  ASSERT_TRUE(window.App().IsRunning());
  EXPECT_TRUE(IsStatusText(StatusText(window.Main())));
  EXPECT_TRUE(gui::OwnedDialogs(window.Main()).empty());
}

// Events without bit 0x8000 reach the window with lParam as the sender chose
// it, so a handler that took it for a record pointer would fault on these.
TEST(NoticeBurst, ParametersOfEventsWithoutRecordsAreNeverFollowed) {
  struct Case {
    WPARAM event;
    LPARAM parameter;
  };
  // An address near the top of the process's space, where nothing is allocated,
  // in the 32-bit build as in the 64-bit one.
  constexpr auto kHighAddress =
      static_cast<LPARAM>(sizeof(LPARAM) == 8 ? 0x7FFFFFFF0000 : 0xFFFF0000);
  constexpr Case kCases[] = {
      {0x10000, 0x1234},
      {0x7FFF0000, 0x1234},
      {0x10004, 0x10},
      {0xFFFF0007, kHighAddress},
  };
  const gui::CamtuneRun window;
  for (const Case& notice : kCases) {
    EXPECT_EQ(SendNotice(window.Main(), notice.event, reinterpret_cast<void*>(notice.parameter)),
              TRUE)
        << "event 0x" << std::hex << notice.event << ", parameter 0x" << notice.parameter;
  }
  ASSERT_TRUE(window.App().IsRunning());
  EXPECT_TRUE(IsStatusText(StatusText(window.Main())));
}

}  // namespace
}  // namespace camtune::devicegui
