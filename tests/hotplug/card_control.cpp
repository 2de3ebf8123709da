#include "card_control.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "host_path.h"
#include "wait.h"

namespace camtune::hotplug {
namespace {

namespace fs = std::filesystem;

// The session's folder on the host, handed over by the test's registration.
std::string HostStateFolder() {
  wchar_t buffer[MAX_PATH * 4];
  const DWORD size = GetEnvironmentVariableW(L"CAMTUNE_HOTPLUG_STATE", buffer, std::size(buffer));
  // For a buffer too small the call returns the size needed, so that case and an unset variable
  // both give an empty string.
  if (size == 0 || size >= std::size(buffer)) return {};
  const int bytes =
      WideCharToMultiByte(CP_UTF8, 0, buffer, static_cast<int>(size), nullptr, 0, nullptr, nullptr);
  // The input length leaves out the terminator, so bytes is exactly the length of the text.
  std::string utf8(static_cast<size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, buffer, static_cast<int>(size), utf8.data(), bytes, nullptr,
                      nullptr);
  return utf8;
}

// A name no other request of this or another process uses.
std::wstring RequestName() {
  static LONG counter = 0;
  return L"win-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
         std::to_wstring(InterlockedIncrement(&counter));
}

std::string ReadAnswer(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  std::string answer = text.str();
  while (!answer.empty() && (answer.back() == '\n' || answer.back() == '\r')) answer.pop_back();
  return answer;
}

Answer Send(const std::string& line) {
  const std::string state = HostStateFolder();
  if (state.empty()) return {Answer::kFailed, "CAMTUNE_HOTPLUG_STATE is not set"};
  const fs::path requests = gui::WindowsPathFromHost(state + "/requests");
  const std::wstring name = RequestName();
  const fs::path draft = requests / (name + L".tmp");
  const fs::path request = requests / (name + L".request");
  const fs::path reply = requests / (name + L".reply");
  {
    // The block closes the draft before the rename, which Windows refuses while the stream holds
    // the file open.
    std::ofstream out(draft, std::ios::binary);
    out << line << '\n';
    if (!out.flush()) return {Answer::kFailed, "cannot write a request in " + state};
  }
  // Renamed whole, so the stand-in never reads half a request.
  std::error_code error;
  fs::rename(draft, request, error);
  if (error) return {Answer::kFailed, "cannot place the request: " + error.message()};
  if (!gui::WaitUntil([&] { return fs::exists(reply); })) {
    fs::remove(request, error);
    return {Answer::kFailed, "the udisks2 stand-in did not answer"};
  }
  Answer answer{Answer::kFailed, ReadAnswer(reply)};
  fs::remove(reply, error);
  // Only the exact text "ok" counts as done. Other answers stay kFailed unless they start with
  // "unavailable", and the text is kept for the test's message.
  if (answer.text == "ok") answer.kind = Answer::kDone;
  if (answer.text.starts_with("unavailable")) answer.kind = Answer::kUnavailable;
  return answer;
}

}  // namespace

UINT DriveTypeOfRoot(wchar_t letter) {
  const wchar_t root[] = {letter, L':', L'\\', L'\0'};
  return GetDriveTypeW(root);
}

// HostFolder() reads name_, so name_ must stay declared before folder_ in the class.
Card::Card(std::string name)
    : name_(std::move(name)), folder_(gui::WindowsPathFromHost(HostFolder())) {
  std::error_code error;
  fs::remove_all(folder_, error);
  fs::create_directories(folder_, error);
}

Card::~Card() {
  // Unplugged while the mount folder still exists, then the folder is deleted.
  if (plugged_) Unplug();
  std::error_code error;
  fs::remove_all(folder_, error);
}

std::string Card::HostFolder() const {
  return HostStateFolder() + "/cards/" + name_;
}

std::string Card::HostDevice() const {
  return HostStateFolder() + "/nodes/" + name_;
}

Answer Card::Plug(wchar_t letter) {
  // Plug(L'K') on the card "camera" sends "plug camera K" and the host folder; letter 0 sends a
  // dash.
  const char letterText = letter == 0 ? '-' : static_cast<char>(letter);
  Answer answer = Send("plug " + name_ + " " + letterText + " " + HostFolder());
  plugged_ = answer.kind == Answer::kDone;
  letter_ = letter;
  return answer;
}

Answer Card::Unplug() {
  Answer answer = Send("unplug " + name_);
  // Cleared whatever the answer, so the destructor does not send a second unplug.
  plugged_ = false;
  // The next test starts only once the system has let go of the letter.
  if (answer.kind == Answer::kDone && letter_ != 0 &&
      !gui::WaitUntil([&] { return DriveTypeOfRoot(letter_) == DRIVE_NO_ROOT_DIR; })) {
    answer = {Answer::kFailed, "the card's letter stayed after the unplug"};
  }
  return answer;
}

}  // namespace camtune::hotplug
