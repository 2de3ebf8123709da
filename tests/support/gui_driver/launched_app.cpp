/*
 * Starts a program through CreateProcessW and keeps its process handle for the later calls. The
 * constructor builds the command line, the environment block and, on request, an output file
 * before the launch, so a failure in any of them throws with no process started. Waiting for the
 * main window or the exit then polls or waits on that handle. The destructor ends a program that
 * is still running.
 */
#include "launched_app.h"

#include <cwctype>
#include <map>
#include <stdexcept>

#include "window_find.h"

namespace camtune::gui {

namespace {

constexpr DWORD kTerminateWaitMs = 5000;

// Empty text is quoted as well, because without quotes the argument would vanish from the command
// line.
std::wstring Quoted(const std::wstring& text) {
  if (!text.empty() && text.find_first_of(L" \t\"") == std::wstring::npos) return text;
  return L'"' + text + L'"';
}

std::wstring CommandLine(const LaunchOptions& options) {
  std::wstring line = Quoted(options.exe);
  for (const auto& arg : options.args) line += L' ' + Quoted(arg);
  return line;
}

// Windows compares variable names without regard to case and expects the
// block sorted that way.
struct NameLess {
  bool operator()(const std::wstring& a, const std::wstring& b) const {
    return _wcsicmp(a.c_str(), b.c_str()) < 0;
  }
};

std::map<std::wstring, std::wstring, NameLess> InheritedEnvironment() {
  std::map<std::wstring, std::wstring, NameLess> variables;
  wchar_t* const block = GetEnvironmentStringsW();
  // The block is a run of null-terminated strings ended by an empty one, so each step skips the
  // text and its terminator.
  for (const wchar_t* entry = block; *entry != L'\0'; entry += wcslen(entry) + 1) {
    const std::wstring text = entry;
    // Names of per-drive directories start with '=', so search from the second character.
    const auto equals = text.find(L'=', 1);
    if (equals == std::wstring::npos) continue;
    variables[text.substr(0, equals)] = text.substr(equals + 1);
  }
  FreeEnvironmentStringsW(block);
  return variables;
}

std::wstring EnvironmentBlock(const LaunchOptions& options) {
  auto variables = InheritedEnvironment();
  // The map ignores case, so an option named Path replaces the value of an inherited PATH instead
  // of adding a second entry.
  for (const auto& [name, value] : options.env) variables[name] = value;
  std::wstring block;
  for (const auto& [name, value] : variables) {
    block += name + L'=' + value;
    block += L'\0';
  }
  // Each entry already ends in a null; this extra one marks the end of the block.
  block += L'\0';
  return block;
}

UniqueHandle CreateOutputFile(const std::wstring& path) {
  // The new process can use this handle only if it is inheritable, hence the TRUE here and in the
  // CreateProcessW call.
  SECURITY_ATTRIBUTES inheritable{sizeof(inheritable), nullptr, TRUE};
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            &inheritable, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot create the output file");
  return UniqueHandle(file);
}

}  // namespace

LaunchedApp::LaunchedApp(const LaunchOptions& options) {
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  UniqueHandle output;
  if (!options.stdoutPath.empty()) {
    output = CreateOutputFile(options.stdoutPath);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = output.get();
    startup.hStdError = output.get();
  }
  // CreateProcessW may write into the command line, so it gets a modifiable string of its own.
  std::wstring commandLine = CommandLine(options);
  std::wstring environment = EnvironmentBlock(options);
  PROCESS_INFORMATION info{};
  const BOOL started =
      CreateProcessW(options.exe.c_str(), commandLine.data(), nullptr, nullptr,
                     output ? TRUE : FALSE, CREATE_UNICODE_ENVIRONMENT, environment.data(),
                     options.workDir.empty() ? nullptr : options.workDir.c_str(), &startup, &info);
  if (!started) {
    throw std::runtime_error("CreateProcessW failed with error " + std::to_string(GetLastError()));
  }
  const UniqueHandle mainThread(info.hThread);  // not needed: closed on leaving
  process_.Reset(info.hProcess);
  processId_ = info.dwProcessId;
}

LaunchedApp::~LaunchedApp() {
  if (IsRunning()) {
    TerminateProcess(process_.get(), 1);
    // TerminateProcess returns before the process is gone, so this waits, for a bounded time,
    // until it has ended.
    WaitForSingleObject(process_.get(), kTerminateWaitMs);
  }
}

bool LaunchedApp::IsRunning() const {
  return WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT;
}

HWND LaunchedApp::WaitForMainWindow(milliseconds timeout) const {
  HWND found = nullptr;
  // An ended process also stops the wait, so a program that fails at startup gives nullptr at once
  // instead of using up the timeout.
  WaitUntil([&] { return (found = FindMainWindow(processId_)) != nullptr || !IsRunning(); },
            timeout);
  return found;
}

std::optional<DWORD> LaunchedApp::WaitForExit(milliseconds timeout) const {
  if (WaitForSingleObject(process_.get(), static_cast<DWORD>(timeout.count())) != WAIT_OBJECT_0) {
    return std::nullopt;
  }
  DWORD code = 0;
  GetExitCodeProcess(process_.get(), &code);
  return code;
}

}  // namespace camtune::gui
