#include "resource_module.h"

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string_view>

namespace camtune::restest {

ResourceModule::ResourceModule(const std::wstring& path)
    // Mapped as an image resource, nothing in it is run or relocated, so the
    // file may be built for another processor: a 64-bit test reads a 32-bit
    // program as well as its own build's.
    : module_(LoadLibraryExW(path.c_str(), nullptr,
                             LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {
  if (module_ == nullptr) {
    throw std::runtime_error("cannot open the program for its resources, error " +
                             std::to_string(GetLastError()));
  }
}

ResourceModule::~ResourceModule() {
  FreeLibrary(module_);
}

std::span<const std::byte> ResourceModule::Find(LPCWSTR type, WORD id, LANGID language) const {
  HRSRC info = FindResourceExW(module_, type, MAKEINTRESOURCEW(id), language);
  if (info == nullptr) return {};
  HGLOBAL loaded = LoadResource(module_, info);
  const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
  if (bytes == nullptr) return {};
  return {static_cast<const std::byte*>(bytes), SizeofResource(module_, info)};
}

namespace {

BOOL CALLBACK AddId(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR ids) {
  // Named (string) resources are not ours; they would show up as id 0.
  auto& set = *reinterpret_cast<std::set<WORD>*>(ids);
  set.insert(IS_INTRESOURCE(name) ? LOWORD(reinterpret_cast<ULONG_PTR>(name)) : 0);
  return TRUE;
}

BOOL CALLBACK AddLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR languages) {
  reinterpret_cast<std::set<LANGID>*>(languages)->insert(language);
  return TRUE;
}

}  // namespace

std::set<WORD> ResourceModule::Ids(LPCWSTR type) const {
  std::set<WORD> ids;
  EnumResourceNamesW(module_, type, AddId, reinterpret_cast<LONG_PTR>(&ids));
  return ids;
}

std::set<LANGID> ResourceModule::Languages(LPCWSTR type, WORD id) const {
  std::set<LANGID> languages;
  EnumResourceLanguagesW(module_, type, MAKEINTRESOURCEW(id), AddLanguage,
                         reinterpret_cast<LONG_PTR>(&languages));
  return languages;
}

namespace {

constexpr Processor kProcessors[] = {
    {"x86", IMAGE_FILE_MACHINE_I386, IMAGE_NT_OPTIONAL_HDR32_MAGIC},
    {"amd64", IMAGE_FILE_MACHINE_AMD64, IMAGE_NT_OPTIONAL_HDR64_MAGIC},
};

const char* Setting(const char* name, const char* otherwise) {
  const char* value = std::getenv(name);
  return value != nullptr && value[0] != '\0' ? value : otherwise;
}

}  // namespace

const Processor& CamtuneProcessor() {
  const std::string_view name =
      Setting("CAMTUNE_TEST_EXE_PROCESSOR", sizeof(void*) == 8 ? "amd64" : "x86");
  for (const Processor& processor : kProcessors) {
    if (name == processor.manifestName) return processor;
  }
  throw std::runtime_error("unknown CAMTUNE_TEST_EXE_PROCESSOR " + std::string(name));
}

std::wstring CamtuneExePath() {
  return WindowsPath(Setting("CAMTUNE_TEST_EXE", CAMTUNE_EXE_PATH));
}

std::wstring WindowsPath(const char* built) {
  // Wine's kernel32 translates a host path to the drive path that reaches it;
  // on Windows the build path is already a Windows path.
  using ToDos = LPWSTR(CDECL*)(LPCSTR);
  auto toDos = reinterpret_cast<ToDos>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_dos_file_name")));
  if (toDos != nullptr && built[0] == '/') {
    if (LPWSTR dos = toDos(built)) {
      std::wstring path = dos;
      HeapFree(GetProcessHeap(), 0, dos);
      return path;
    }
  }
  return std::wstring(built, built + strlen(built));
}

const ResourceModule& Camtune() {
  static const ResourceModule module(CamtuneExePath());
  return module;
}

}  // namespace camtune::restest
