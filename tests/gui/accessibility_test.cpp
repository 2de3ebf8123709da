// What a screen reader hears for the main window's two boxes, asked as a
// screen reader asks: through oleacc's AccessibleObjectFromWindow on the
// running camtune.exe. Neither box has a label before it, so camtune names
// them itself, in the language of the page. Registered once per language,
// like the page's language test.
#include <gtest/gtest.h>

#include <oleacc.h>

#include <stdexcept>
#include <string>

#include "camtune_run.h"
#include "resource.h"

namespace camtune::gui {
namespace {

struct BoxName {
  int controlId;
  const wchar_t* english;
  const wchar_t* japanese;
};

constexpr BoxName kBoxNames[] = {
    {IDC_STATUS_BOX, L"Connection status", L"接続ステータス"},
    {IDC_CLOCK_BOX, L"Date and time", L"タイムスタンプ"},
};

// Owns a BSTR the accessible object handed out.
class OwnedString {
 public:
  OwnedString() = default;
  ~OwnedString() { SysFreeString(text_); }
  OwnedString(const OwnedString&) = delete;
  OwnedString& operator=(const OwnedString&) = delete;
  BSTR* Out() { return &text_; }
  std::wstring Text() const { return text_ != nullptr ? std::wstring(text_) : std::wstring(); }

 private:
  BSTR text_ = nullptr;
};

class ComApartment {
 public:
  ComApartment() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
  ~ComApartment() { CoUninitialize(); }
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;
};

// What a screen reader reads of a control: its name, role and value.
class AccessibleControl {
 public:
  explicit AccessibleControl(HWND control) {
    const HRESULT found =
        AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                   reinterpret_cast<void**>(&object_));
    if (FAILED(found) || object_ == nullptr) {
      throw std::runtime_error("no accessible object for the control: error " +
                               std::to_string(static_cast<unsigned long>(found)));
    }
  }
  ~AccessibleControl() { object_->Release(); }
  AccessibleControl(const AccessibleControl&) = delete;
  AccessibleControl& operator=(const AccessibleControl&) = delete;

  std::wstring Name() const {
    OwnedString name;
    object_->get_accName(Self(), name.Out());
    return name.Text();
  }
  std::wstring Value() const {
    OwnedString value;
    object_->get_accValue(Self(), value.Out());
    return value.Text();
  }
  LONG Role() const {
    return AsNumber([&](VARIANT* role) { return object_->get_accRole(Self(), role); });
  }
  LONG State() const {
    return AsNumber([&](VARIANT* state) { return object_->get_accState(Self(), state); });
  }

 private:
  static VARIANT Self() {
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
  }
  template <class Ask>
  static LONG AsNumber(Ask ask) {
    VARIANT answer{};
    if (FAILED(ask(&answer)) || answer.vt != VT_I4) return -1;
    return answer.lVal;
  }

  IAccessible* object_ = nullptr;
};

TEST(ScreenReader, HearsWhatEachBoxIsAndWhatItShows) {
  const bool japanese = PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_JAPANESE;
  ASSERT_EQ(japanese, JapaneseLocaleAsked())
      << "Wine ignored the Japanese locale: is it built under LOCPATH?";
  const ComApartment com;
  const CamtuneRun run;
  // The clock box is empty until the clock's first tick.
  Require(WaitUntil([&] { return !ControlText(run.Main(), IDC_CLOCK_BOX).empty(); }),
          "the clock never showed the time");

  for (const BoxName& box : kBoxNames) {
    SCOPED_TRACE(box.controlId);
    const AccessibleControl control(GetDlgItem(run.Main(), box.controlId));
    EXPECT_EQ(control.Name(), japanese ? box.japanese : box.english);
    EXPECT_EQ(control.Role(), ROLE_SYSTEM_TEXT);
    // The clock may tick between the two readings.
    EXPECT_TRUE(WaitUntil([&] {
      return control.Value() == ControlText(run.Main(), box.controlId);
    })) << "value "
        << control.Value().size() << " units, box text "
        << ControlText(run.Main(), box.controlId).size();
  }
  EXPECT_EQ(AccessibleControl(GetDlgItem(run.Main(), IDC_STATUS_BOX)).Value(),
            L"Connect failed ,Please reconnect !");
}

// The buttons keep the names their labels give them. Only their names are
// asked: this Wine's oleacc has no support for the Button class, so it gives
// every button and radio button the role "client" and no checked state.
TEST(ScreenReader, HearsTheButtonsByTheirLabels) {
  const ComApartment com;
  const CamtuneRun run;
  EXPECT_EQ(AccessibleControl(GetDlgItem(run.Main(), IDOK)).Name(), L"Create config file");
  EXPECT_EQ(AccessibleControl(GetDlgItem(run.Main(), IDCANCEL)).Name(), L"Exit");
}

}  // namespace
}  // namespace camtune::gui
