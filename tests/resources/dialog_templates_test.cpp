// The dialog templates inside camtune.exe, read back by explicit language and
// compared field by field with the windows' designed layouts: frame, font,
// caption, and every control's number, class, text, place, size and style
// bits, in template order.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "dialog_template.h"
#include "resource_module.h"

namespace camtune::restest {
namespace {

// The sublanguage sits above the ten bits of the primary language: 2 * 1024 + 4 gives 2052, and 1
// * 1024 + 17 gives 1041.
constexpr LANGID kChinesePrc = MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED);  // 2052
constexpr LANGID kJapanese = MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT);              // 1041

// Every control is created visible as a child; the kinds add their own bits.
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
// Styles are compared as whole values, so an extra bit in the template fails as surely as a
// missing one. BS_PUSHBUTTON and ES_LEFT are zero and only spell out the kind; the default button
// differs from the plain one by BS_DEFPUSHBUTTON alone.
constexpr DWORD kDefaultButton = kChild | BS_DEFPUSHBUTTON | WS_TABSTOP;
constexpr DWORD kButton = kChild | BS_PUSHBUTTON | WS_TABSTOP;
constexpr DWORD kEditBox = kChild | ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;

// Weight 0 and FW_NORMAL (400) are different stored values and do not compare equal, even if they
// look alike on screen. These fonts are built at start-up and copied into kDialogs, so they must
// stay above it in this file.
const DialogFont kShellDlg9{9, 0, 0, DEFAULT_CHARSET, L"MS Shell Dlg"};
const DialogFont kShellDlg8{8, FW_NORMAL, 0, DEFAULT_CHARSET, L"MS Shell Dlg"};
const DialogFont kUiGothic8{8, FW_NORMAL, 0, SHIFTJIS_CHARSET, L"MS UI Gothic"};

// The help number and the creation data size are not parameters: they keep their zero defaults, so
// each expected control also demands that the template has neither.
DialogControl Control(DWORD id, const wchar_t* windowClass, const wchar_t* text, short x, short y,
                      short cx, short cy, DWORD style, DWORD exStyle = 0) {
  // Designated initializers must follow the order in which DialogControl declares its members;
  // moving a member there means moving it here.
  return {.id = id,
          .windowClass = windowClass,
          .text = text,
          .x = x,
          .y = y,
          .cx = cx,
          .cy = cy,
          .style = style,
          .exStyle = exStyle};
}

// The general page's three kinds of control. A frame starts a group, options
// belong to the frame before them, and nothing on the page is a tab stop.
DialogControl Frame(DWORD id, const wchar_t* text, short x, short y, short cx, short cy) {
  return Control(id, L"Button", text, x, y, cx, cy, kChild | BS_GROUPBOX | WS_GROUP);
}
DialogControl Option(DWORD id, const wchar_t* text, short x, short y, short cx, short cy) {
  // Deliberately without WS_GROUP. Checking an automatic radio button clears the others of its
  // group, and a group runs until the next control with WS_GROUP; with that bit here, each option
  // would be a group of its own and several could stay checked.
  return Control(id, L"Button", text, x, y, cx, cy, kChild | BS_AUTORADIOBUTTON);
}
DialogControl Note(const wchar_t* text, short x, short y, short cx, short cy) {
  // Notes share the number kNoId, so only their place in the template order tells them apart.
  // WS_GROUP also closes the option group of the last frame before them.
  return Control(kNoId, L"Static", text, x, y, cx, cy, kChild | SS_LEFT | WS_GROUP);
}

// A template's frame. Every template sits at 0,0: the windows are placed when
// they open, not by their templates.
DialogFrame Window(DWORD style, DWORD exStyle, short cx, short cy, const wchar_t* caption,
                   const DialogFont& font) {
  // Position, menu, window class and help number keep their defaults, so a template that sets one
  // of them fails the comparison.
  DialogFrame frame;
  frame.style = style;
  frame.exStyle = exStyle;
  frame.cx = cx;
  frame.cy = cy;
  frame.caption = caption;
  frame.font = font;
  return frame;
}

// One row stands for one pair of resource number and language; the same number may appear again
// under another language.
struct ExpectedDialog {
  // Becomes the last part of the test's name, so it must be unique among the rows and hold only
  // letters, digits and underscores.
  std::string name;
  WORD id;
  LANGID language;
  DialogFrame frame;
  // Order matters: controls are compared by index, so moving one in the template means moving its
  // row here.
  std::vector<DialogControl> controls;
};

// Keeps GoogleTest from dumping the raw bytes of the parameter in its output.
void PrintTo(const ExpectedDialog& dialog, std::ostream* out) {
  *out << dialog.name;
}

// A child without WS_VISIBLE or a caption: the page is created hidden, inside a parent window. The
// main window's template, by contrast, has WS_VISIBLE.
constexpr DWORD kPageStyle = WS_CHILD | WS_SYSMENU | DS_SETFONT | DS_FIXEDSYS;

// Control numbers are unique only within one dialog: 1037 is an edit box in the main window and an
// option on the general page. The two general pages share number 129 but not all their options:
// 1058 and 1032 exist only in the English text, which is filed under Chinese, and 1027 reads 5MIN
// in Japanese but 3MIN in English. A change to one page therefore cannot simply be copied to the
// other.
const std::vector<ExpectedDialog> kDialogs = {
    {"About",
     100,
     kChinesePrc,
     Window(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_FIXEDSYS, 0, 170,
            62, L"关于 camtune", kShellDlg9),
     {
         Control(kNoId, L"Static", L"#128", 14, 14, 21, 20, kChild | SS_ICON),
         Control(kNoId, L"Static", L"camtune，1.2 版", 42, 14, 114, 8,
                 kChild | SS_LEFT | SS_NOPREFIX | WS_GROUP),
         Control(kNoId, L"Static", L"为相机生成配置文件", 42, 26, 114, 8,
                 kChild | SS_LEFT | WS_GROUP),
         Control(IDOK, L"Button", L"确定", 113, 41, 50, 14, kDefaultButton | WS_GROUP),
     }},
    {"MainWindow",
     102,
     kChinesePrc,
     Window(
         WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_SETFONT | DS_FIXEDSYS,
         WS_EX_APPWINDOW, 321, 335, L"KVX Tools Ver2.2.2.6", kShellDlg9),
     {
         Control(IDOK, L"Button", L"Create config file", 240, 27, 66, 17, kDefaultButton),
         Control(IDCANCEL, L"Button", L"Exit", 261, 320, 50, 14, kButton),
         // windres stores a class given by name upper-cased; the system matches
         // class names without regard to case, so this is the tab control.
         Control(1001, L"SYSTABCONTROL32", L"", 7, 56, 305, 262, kChild, WS_EX_TRANSPARENT),
         Control(1037, L"Edit", L"", 17, 16, 182, 33, kEditBox | ES_READONLY, WS_EX_TRANSPARENT),
         Control(1081, L"Edit", L"", 7, 320, 78, 14, kEditBox),
     }},
    {"Confirmation",
     134,
     kChinesePrc,
     Window(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_FIXEDSYS, 0, 211,
            74, L"Create", kShellDlg8),
     {
         Control(IDOK, L"Button", L"Yes", 49, 28, 50, 14, kDefaultButton),
         Control(IDCANCEL, L"Button", L"Cancel", 121, 28, 50, 14, kButton),
     }},
    {"GeneralPageJapanese",
     129,
     kJapanese,
     Window(kPageStyle, WS_EX_TRANSPARENT, 356, 270, L"", kUiGothic8),
     {
         Frame(1060, L"ビデオ解像度", 13, 8, 321, 36),
         Option(1036, L"3.2 K", 23, 23, 26, 10),
         Option(1037, L"2.7 K", 90, 23, 33, 10),
         Option(1034, L"1080P60", 150, 23, 44, 10),
         Option(1035, L"1080P30", 220, 23, 44, 10),
         Frame(1014, L"繰返録画", 12, 51, 324, 31),
         Option(1015, L"OFF", 20, 65, 29, 10),
         Option(1017, L"1MIN", 59, 65, 33, 10),
         Option(1019, L"2MIN", 101, 65, 33, 10),
         Option(1016, L"3MIN", 147, 65, 33, 10),
         Option(1018, L"5MIN", 197, 65, 33, 10),
         Option(1021, L"10MIN", 251, 65, 37, 10),
         Frame(1031, L"写真解像度", 11, 88, 325, 46),
         Option(1057, L"12M(4000x3000)", 22, 99, 65, 10),
         Option(1056, L"8M(3264x2448)", 122, 98, 62, 10),
         Option(1055, L"5M(2560x1920)", 230, 98, 67, 10),
         Option(1046, L"3M(2048x1536)", 22, 115, 62, 10),
         Option(1048, L"2M(1920x1080)", 122, 115, 63, 10),
         Option(1047, L"1M(1280x960)", 230, 115, 63, 10),
         Frame(1022, L"音声", 12, 144, 152, 32),
         Option(1024, L"ON", 23, 158, 26, 10),
         Option(1023, L"OFF", 90, 158, 29, 10),
         Frame(1020, L"自動パワーオフ", 178, 143, 157, 33),
         Option(1025, L"NO", 187, 157, 26, 10),
         Option(1026, L"1MIN", 240, 157, 33, 10),
         Option(1027, L"5MIN", 290, 154, 33, 16),
         Frame(1038, L"ステータスランプ", 11, 186, 152, 30),
         Option(1039, L"ON", 21, 200, 26, 10),
         Option(1040, L"OFF", 103, 199, 29, 10),
         Frame(1033, L"周波数", 177, 186, 158, 30),
         Option(1029, L"50Hz", 187, 200, 32, 10),
         Option(1030, L"60Hz", 269, 199, 32, 10),
         Frame(1007, L"タイムスタンプ更新", 10, 224, 153, 31),
         Option(1003, L"YES", 21, 237, 28, 10),
         Option(1002, L"NO", 89, 237, 26, 10),
         Note(L"このウィンドウを開いた状態で", 199, 230, 95, 8),
         Note(L"USBケーブルで接続してください。", 199, 243, 100, 8),
     }},
    {"GeneralPageEnglishText",
     129,
     kChinesePrc,
     Window(kPageStyle, WS_EX_TRANSPARENT, 356, 270, L"", kShellDlg8),
     {
         Frame(1060, L"Video Resolution", 13, 8, 321, 36),
         Option(1036, L"4 K", 23, 23, 26, 10),
         Option(1037, L"2.7 K", 67, 23, 33, 10),
         Option(1034, L"1080P60", 122, 23, 44, 10),
         Option(1035, L"1080P30", 186, 23, 44, 10),
         Option(1058, L"720P", 244, 23, 32, 10),
         Frame(1014, L"Loop Recording", 12, 51, 324, 31),
         Option(1015, L"OFF", 20, 65, 29, 10),
         Option(1017, L"1MIN", 54, 65, 33, 10),
         Option(1019, L"2MIN", 96, 65, 33, 10),
         Option(1016, L"3MIN", 142, 65, 33, 10),
         Option(1018, L"5MIN", 192, 65, 33, 10),
         Option(1021, L"10MIN", 246, 65, 37, 10),
         Frame(1031, L"Photo Frame Size", 11, 88, 325, 46),
         Option(1057, L"12M(4000x3000)", 22, 99, 65, 10),
         Option(1056, L"8M(3264x2448)", 122, 98, 62, 10),
         Option(1055, L"5M(2560x1920)", 230, 98, 67, 10),
         Option(1046, L"3M(2048x1536)", 22, 115, 62, 10),
         Option(1048, L"2M(1920x1080)", 122, 115, 63, 10),
         Option(1047, L"1M(1280x960)", 230, 115, 63, 10),
         Frame(1022, L"Audio Volume", 12, 144, 152, 32),
         Option(1024, L"ON", 23, 158, 26, 10),
         Option(1023, L"OFF", 90, 158, 29, 10),
         Frame(1020, L"Power Auto Off", 178, 143, 157, 33),
         Option(1025, L"NO", 187, 157, 26, 10),
         Option(1026, L"1MIN", 217, 157, 33, 10),
         Option(1027, L"3MIN", 257, 154, 33, 16),
         Option(1032, L"5MIN", 295, 157, 33, 10),
         Frame(1038, L"LED Flash", 11, 186, 152, 30),
         Option(1039, L"ON", 21, 200, 26, 10),
         Option(1040, L"OFF", 103, 199, 29, 10),
         Frame(1033, L"Flicker", 177, 186, 158, 30),
         Option(1029, L"50Hz", 187, 200, 32, 10),
         Option(1030, L"60Hz", 269, 199, 32, 10),
         Frame(1007, L"Update Date/Time", 10, 224, 153, 31),
         Option(1003, L"YES", 21, 237, 28, 10),
         Option(1002, L"NO", 89, 237, 26, 10),
         Note(L"First open this window", 199, 230, 72, 8),
         Note(L"Later connect the USB", 199, 243, 72, 8),
     }},
};

// Holds no state; it exists so that each row of kDialogs runs as a test of its own and a failure
// names its template.
class DialogTemplateTest : public testing::TestWithParam<ExpectedDialog> {};

TEST_P(DialogTemplateTest, MatchesItsLayout) {
  const ExpectedDialog& want = GetParam();
  const auto bytes = Camtune().Find(RT_DIALOG, want.id, want.language);
  // Stops here, because parsing empty bytes would throw and hide the clearer message about the
  // number and language.
  ASSERT_FALSE(bytes.empty()) << "no template " << want.id << " in language " << want.language;
  const DialogTemplate got = ParseDialogTemplate(bytes);

  // Only an expectation, so a wrong frame does not keep the controls from being checked in the
  // same run.
  EXPECT_EQ(got.frame, want.frame);
  // Must end the test on a mismatch: the loop indexes both lists by the expected count and would
  // read past the end of a shorter one.
  ASSERT_EQ(got.controls.size(), want.controls.size());
  for (std::size_t i = 0; i < want.controls.size(); ++i) {
    EXPECT_EQ(got.controls[i], want.controls[i]) << "control " << i << " in template order";
  }
}

// The row's name is appended to the test's, as in
// Camtune/DialogTemplateTest.MatchesItsLayout/About, which lets a filter pick out one template.
INSTANTIATE_TEST_SUITE_P(Camtune, DialogTemplateTest, testing::ValuesIn(kDialogs),
                         [](const auto& info) { return info.param.name; });

// A template left without its language statement would be filed as English
// (US) and picked by the loader's fall-back: only the languages above may exist.
TEST(DialogLanguages, EveryTemplateExistsOnlyInItsOwnLanguages) {
  std::map<WORD, std::set<LANGID>> want;
  // Rows with the same number merge into one set: the five rows give four numbers, with 129
  // holding 2052 and 1041 and the others 2052 alone.
  for (const ExpectedDialog& dialog : kDialogs) want[dialog.id].insert(dialog.language);

  std::map<WORD, std::set<LANGID>> got;
  // Starts from the numbers found in the program, not from the table, so a template or language
  // that no row mentions also lands in the map.
  for (WORD id : Camtune().Ids(RT_DIALOG)) got[id] = Camtune().Languages(RT_DIALOG, id);
  // Equality works both ways: an extra template fails as well as a missing one, so a new dialog or
  // translation needs its row in kDialogs.
  EXPECT_EQ(got, want);
}

}  // namespace
}  // namespace camtune::restest
