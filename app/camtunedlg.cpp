#include "app/camtunedlg.h"

#include "app/aboutdlg.h"
#include "app/device_ports.h"
#include "app/nvusb.h"
#include "app/tipdlg.h"
#include "device/drive_detection.h"
#include "resource.h"
#include "settings/config_file.h"
#include "ui/dpi.h"
#include "ui/fit.h"
#include "ui/paint_dc.h"
#include "ui/resources.h"

namespace {

constexpr UINT_PTR kClockTimer = 1;
constexpr UINT kClockPeriodMs = 1000;
// Posted to itself by the main window at start: set the window icons.
constexpr UINT kSetIconsMessage = WM_APP + 1;
constexpr wchar_t kTabText[] = L"        Basic Settings        ";
constexpr wchar_t kStartText[] = L"Connect failed ,Please reconnect !";

// The boxes no label names, and what screen readers call them instead.
struct BoxName {
  int controlId;
  UINT stringId;
};
constexpr BoxName kBoxNames[] = {
    {IDC_STATUS_BOX, IDS_STATUS_BOX_NAME},
    {IDC_CLOCK_BOX, IDS_CLOCK_BOX_NAME},
};

// The page's distances from the edges of the tab control's client area, in
// pixels at 96 dpi; the top one clears the tab item.
constexpr RECT kPageInsets = {6, 30, 8, 8};

// The least room the page keeps right of and below its frames, in its dialog
// units: what it has below its last frame at 96 dpi.
constexpr SIZE kPageMargin = {4, 4};

}  // namespace

CcamtuneDlg::CcamtuneDlg(HWND parent)
    : Dialog(IDD_CAMTUNE_DIALOG, parent),
      m_hAppIcon(LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME))) {}

const ui::MessageMap& CcamtuneDlg::GetMessageMap() const {
  static constexpr ui::MessageEntry kEntries[] = {
      ui::OnMessage<&CcamtuneDlg::OnSysCommand>(WM_SYSCOMMAND),
      ui::OnMessage<&CcamtuneDlg::OnPaint>(WM_PAINT),
      ui::OnMessage<&CcamtuneDlg::OnQueryDragIcon>(WM_QUERYDRAGICON),
      ui::OnMessage<&CcamtuneDlg::OnDeviceChange>(WM_DEVICECHANGE),
      ui::OnCommand<&CcamtuneDlg::OnCreateConfigClicked>(BN_CLICKED, IDOK),
      ui::OnMessage<&CcamtuneDlg::OnTimer>(WM_TIMER),
      ui::OnMessage<&CcamtuneDlg::OnSetIcons>(kSetIconsMessage),
      ui::OnCommand<&CcamtuneDlg::OnExitClicked>(BN_CLICKED, IDCANCEL),
  };
  static const ui::MessageMap kMap{&Dialog::kMessageMap, kEntries};
  return kMap;
}

// The tab control stands between this window and the page: the keyboard
// reaches the page's options only if it lets the dialog manager through.
void CcamtuneDlg::ShapeTemplate(ui::DialogTemplate& copy) const {
  copy.AddExStyle(IDC_TAB_SETTINGS, WS_EX_CONTROLPARENT);
}

BOOL CcamtuneDlg::OnInitDialog() {
  Dialog::OnInitDialog();
  m_tabSettings.Attach(GetDlgItem(IDC_TAB_SETTINGS));
  AddAboutItemToSystemMenu();
  PostMessageW(Hwnd(), kSetIconsMessage, 0, 0);
  m_tabSettings.InsertItem(0, kTabText);
  ShowPageUnderTab();
  m_tabSettings.SetCurSel(0);
  SetTimer(kClockTimer, kClockPeriodMs);
  LoadNvUSB();
  SetDlgItemText(IDC_STATUS_BOX, kStartText);
  NameUnlabelledBoxes();
  return TRUE;
}

// Wine makes each window icon an X property, which takes milliseconds: a few
// per cent of the time until the window shows. The window shows as soon as
// OnInitDialog returns, and its message loop takes posted messages before it
// paints, so the icons set here are still in place for the first paint.
void CcamtuneDlg::OnSetIcons() {
  SetIcon(m_hAppIcon, TRUE);
  SetIcon(m_hAppIcon, FALSE);
}

void CcamtuneDlg::NameUnlabelledBoxes() {
  for (const BoxName& box : kBoxNames)
    m_accessibleNames.Give(GetDlgItem(box.controlId), box.stringId);
}

void CcamtuneDlg::AddAboutItemToSystemMenu() {
  const HMENU systemMenu = GetSystemMenu(FALSE);
  if (systemMenu == nullptr) return;
  const std::wstring aboutText = ui::LoadResourceString(IDS_ABOUTBOX);
  if (aboutText.empty()) return;
  AppendMenuW(systemMenu, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(systemMenu, MF_STRING, ID_SYSMENU_ABOUT, aboutText.c_str());
}

// The page is a child of the tab control, so it moves with it; it is placed
// once and never resized with the window. The tab item grows with the dpi
// setting, and so do the insets that keep the page below it. Where the page's
// controls need more room than that leaves (its font and this window's round
// apart at some settings), the tab control and the window grow to give it.
void CcamtuneDlg::ShowPageUnderTab() {
  m_page1.Create(IDD_PAGE_GENERAL, m_tabSettings.Hwnd());
  const int dpi = ui::SystemDpi();
  const SIZE lacking = ui::Shortfall(ui::InsetRect(m_tabSettings.GetClientRect(), kPageInsets, dpi),
                                     ui::NeededSize(m_page1.Hwnd(), kPageMargin));
  ui::GrowWithin(Hwnd(), m_tabSettings.Hwnd(), lacking);
  m_page1.MoveWindow(ui::InsetRect(m_tabSettings.GetClientRect(), kPageInsets, dpi), TRUE);
  m_page1.ShowWindow(SW_SHOWNORMAL);
}

void CcamtuneDlg::OnSysCommand(UINT nID, LPARAM) {
  if ((nID & 0xFFF0) != ID_SYSMENU_ABOUT) {
    PassToDefault();  // move, size, close and the rest of the system menu
    return;
  }
  CAboutDlg about(Hwnd());
  about.DoModal();
}

void CcamtuneDlg::OnPaint() {
  if (!IsIconic(Hwnd())) {
    PassToDefault();
    return;
  }
  ui::PaintDC dc(Hwnd());
  SendMessageW(Hwnd(), WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.Handle()), 0);
  RECT client{};
  GetClientRect(Hwnd(), &client);
  const int x = (client.right - client.left - GetSystemMetrics(SM_CXICON) + 1) / 2;
  const int y = (client.bottom - client.top - GetSystemMetrics(SM_CYICON) + 1) / 2;
  DrawIcon(dc.Handle(), x, y, m_hAppIcon);
}

HCURSOR CcamtuneDlg::OnQueryDragIcon() {
  return static_cast<HCURSOR>(m_hAppIcon);
}

BOOL CcamtuneDlg::OnDeviceChange(UINT nEventType, DWORD_PTR dwData) {
  SystemDriveTypes driveTypes;
  StatusBox statusBox(*this, IDC_STATUS_BOX);
  camtune::HandleDeviceNotice(nEventType, NoticeRecord(nEventType, dwData), driveTypes, statusBox);
  return TRUE;
}

// Takes the place of OK, so the window stays open. The time is read before the
// confirmation so that the file carries the moment of the press. A failed
// write throws; the dialog layer reports it and the user can try again.
void CcamtuneDlg::OnCreateConfigClicked() {
  const camtune::LocalTime pressed = camtune::CurrentLocalTime();
  TipDlg confirmation(Hwnd());
  if (confirmation.DoModal() != IDOK) return;
  camtune::WriteConfigFile(pressed);
}

void CcamtuneDlg::OnTimer(UINT_PTR) {
  SetDlgItemText(IDC_CLOCK_BOX, camtune::ShownTime<std::wstring>(camtune::CurrentLocalTime()));
  PassToDefault();
}

void CcamtuneDlg::OnExitClicked() {
  OnCancel();
}
