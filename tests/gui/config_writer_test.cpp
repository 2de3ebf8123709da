// Pressing "Create config file": the confirmation, the bytes written for the
// user's clicks, the clock line, and cancelling.
#include <gtest/gtest.h>

#include "camtune_run.h"
#include "local_time.h"
#include "page_model.h"
#include "resource.h"
#include "scratch_folder.h"

namespace camtune::gui {
namespace {

using testutil::FolderEntries;
using testutil::ReadBytes;
using testutil::WriteBytes;

// Expected first line when "Update Date/Time" ends on NO. It is fixed, so the whole file can be
// compared byte for byte.
constexpr char kFixedClockLine[] = "20000101000000\n";

struct ClickCase {
  // Video, loop, photo, audio, automatic off, flicker and lamp, in that order, one digit each; a
  // frame without a click keeps its default digit.
  const char* name;
  std::vector<int> clicks;
  const char* valueLines;  // the seven lines after the clock line
};

class ClicksWrite : public ::testing::TestWithParam<ClickCase> {};

// Every option appears in some case, so each one's click reaches its line.
TEST_P(ClicksWrite, TheirValueLines) {
  const CamtuneRun run;
  for (int option : GetParam().clicks) Click(run.Page(), option);
  // Checked before writing, so that a click marking the wrong option can be told apart from a
  // wrong byte in the file.
  EXPECT_EQ(CheckedOptions(run.Page()), MarksAfter(GetParam().clicks));

  CreateConfigFile(run.Main());
  // A missing file fails here too, since an empty optional never equals a string.
  EXPECT_EQ(ReadBytes(run.ConfigPath()), kFixedClockLine + std::string(GetParam().valueLines));
}

// Each case ends on NO, because YES would put the current time in the file. In
// LastClickInFrameCounts, 720P (digit 4) is followed by 2.7K (digit 1), so the first value line is
// 1; the audio frame gets no click and stays at 0.
INSTANTIATE_TEST_SUITE_P(
    Sequences, ClicksWrite,
    ::testing::Values(ClickCase{"Defaults", {IDC_TIME_UPDATE_NO}, "0\n4\n0\n0\n1\n0\n0\n"},
                      ClickCase{"HdAndLampOff",
                                {IDC_VIDEO_1080P30, IDC_LED_OFF, IDC_TIME_UPDATE_NO},
                                "3\n4\n0\n0\n1\n0\n1\n"},
                      ClickCase{
                          "HighestDigits",
                          {IDC_VIDEO_720P, IDC_LOOP_10MIN, IDC_PHOTO_1M, IDC_AUDIO_OFF,
                           IDC_AUTO_OFF_FOURTH, IDC_FLICKER_60HZ, IDC_LED_OFF, IDC_TIME_UPDATE_NO},
                          "4\n5\n5\n1\n3\n1\n1\n"},
                      ClickCase{"LastClickInFrameCounts",
                                {IDC_VIDEO_720P, IDC_VIDEO_2_7K, IDC_LOOP_OFF, IDC_PHOTO_3M,
                                 IDC_AUTO_OFF_THIRD, IDC_TIME_UPDATE_YES, IDC_TIME_UPDATE_NO},
                                "1\n0\n3\n0\n2\n0\n0\n"},
                      ClickCase{"BackToFirstOptions",
                                {IDC_VIDEO_1080P60, IDC_LOOP_1MIN, IDC_PHOTO_8M, IDC_AUTO_OFF_NO,
                                 IDC_FLICKER_60HZ, IDC_FLICKER_50HZ, IDC_TIME_UPDATE_NO},
                                "2\n1\n1\n0\n0\n0\n0\n"},
                      ClickCase{"OnAgain",
                                {IDC_LOOP_2MIN, IDC_PHOTO_2M, IDC_AUDIO_OFF, IDC_AUDIO_ON,
                                 IDC_LED_OFF, IDC_LED_ON, IDC_TIME_UPDATE_NO},
                                "0\n2\n4\n0\n1\n0\n0\n"},
                      ClickCase{"DefaultsClickedAgain",
                                {IDC_VIDEO_1080P30, IDC_VIDEO_HIGHEST, IDC_LOOP_3MIN, IDC_PHOTO_5M,
                                 IDC_AUTO_OFF_1MIN, IDC_TIME_UPDATE_NO},
                                "0\n3\n2\n0\n1\n0\n0\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// With "YES" the clock line is the time of the press, not of the answer: the
// test answers only after the clock box has moved past the press.
TEST(ClockLine, IsTheLocalTimeOfThePress) {
  const CamtuneRun run;
  // Read on both sides of the press, so the stamp can be checked without knowing its exact second.
  const SYSTEMTIME before = LocalNow();
  HWND confirmation = OpenConfirmation(run.Main());
  const SYSTEMTIME after = LocalNow();

  std::string clockAtAnswer;
  // Both stamps are fixed-width digits with the year first, so comparing the text compares the
  // times. Text that is not a clock time gives "", which sorts before any stamp and keeps the wait
  // going.
  ASSERT_TRUE(WaitUntil([&] {
    clockAtAnswer = CompactFromClockText(ControlText(run.Main(), IDC_CLOCK_BOX));
    return clockAtAnswer > CompactStamp(after);
  })) << "the clock box did not move past the press";
  Click(confirmation, IDOK);
  WaitClosed(confirmation, run.Main());

  const std::string bytes = ReadBytes(run.ConfigPath()).value_or("");
  // 14 clock digits, a line feed, then seven lines of two bytes: 14 + 1 + 14 = 29. A missing file
  // counts as 0 bytes and stops here, before substr(14) could throw.
  ASSERT_EQ(bytes.size(), 29u) << bytes;
  const std::string clockLine = bytes.substr(0, 14);
  // One second of slack below: with before at 12:00:05, a file saying 12:00:04 still passes.
  EXPECT_GE(clockLine, CompactStamp(AddSeconds(before, -1)));
  EXPECT_LE(clockLine, CompactStamp(after));
  EXPECT_LT(clockLine, clockAtAnswer);
  EXPECT_EQ(bytes.substr(14), "\n0\n4\n0\n0\n1\n0\n0\n");
}

// Enter presses the default button wherever the focus is (here on an option of
// the page); on the confirmation Enter means "Yes". The window stays open.
TEST(EnterKey, RunsTheWriterAndTheWindowStays) {
  const CamtuneRun run;
  // NO keeps the current time out of the file, so its full contents can be compared below.
  Click(run.Page(), IDC_TIME_UPDATE_NO);
  PressKey(run.Main(), VK_RETURN);
  HWND confirmation = WaitForOwnedDialog(run.Main());
  ASSERT_NE(confirmation, nullptr);
  PressKey(confirmation, VK_RETURN);
  WaitClosed(confirmation, run.Main());

  EXPECT_EQ(ReadBytes(run.ConfigPath()), kFixedClockLine + std::string("0\n4\n0\n0\n1\n0\n0\n"));
  EXPECT_TRUE(run.App().IsRunning());
  EXPECT_TRUE(IsWindowVisible(run.Main()));
}

struct CancelCase {
  const char* name;
  // Must make the confirmation close, or WaitClosed throws and the test fails. It is a plain
  // function pointer, so a lambda given here cannot capture anything.
  void (*act)(HWND confirmation);
};

class CancelLeaves : public ::testing::TestWithParam<CancelCase> {};

TEST_P(CancelLeaves, AnExistingFileUntouched) {
  const CamtuneRun run;
  // 42 bytes against the 29 of a written config, so both a truncation and a partial overwrite
  // would show.
  const std::string earlier = "an earlier, longer file that must survive\n";
  WriteBytes(run.ConfigPath(), earlier);

  HWND confirmation = OpenConfirmation(run.Main());
  EXPECT_EQ(Text(confirmation), L"Create");
  EXPECT_EQ(ControlText(confirmation, IDOK), L"Yes");
  EXPECT_EQ(ControlText(confirmation, IDCANCEL), L"Cancel");
  GetParam().act(confirmation);
  WaitClosed(confirmation, run.Main());

  EXPECT_EQ(ReadBytes(run.ConfigPath()), earlier);
  // The exact list also catches an extra file left in the folder, such as a temporary one.
  EXPECT_EQ(FolderEntries(run.Folder()), std::vector<std::string>{"KVXconfig.bin"});
  EXPECT_TRUE(OwnedDialogs(run.Main()).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, CancelLeaves,
    ::testing::Values(CancelCase{"CancelButton", [](HWND dlg) { PostClick(dlg, IDCANCEL); }},
                      CancelCase{"EscKey", [](HWND dlg) { PressKey(dlg, VK_ESCAPE); }},
                      CancelCase{"CloseBox", [](HWND dlg) { PostSysCommand(dlg, SC_CLOSE); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace camtune::gui
