// A program file opened for its resources only: nothing in it runs, so the
// resources can be read from a program built for any subsystem.
#pragma once

#include <windows.h>

#include <cstddef>
#include <set>
#include <span>
#include <string>

namespace camtune::restest {

class ResourceModule {
 public:
  // Throws std::runtime_error when the file cannot be opened.
  explicit ResourceModule(const std::wstring& path);
  ~ResourceModule();
  ResourceModule(const ResourceModule&) = delete;
  ResourceModule& operator=(const ResourceModule&) = delete;

  // The bytes of one resource in exactly this language (the loader's language
  // fall-back is not applied), or an empty span when there is none.
  std::span<const std::byte> Find(LPCWSTR type, WORD id, LANGID language) const;

  // The numbered resources of a type, and the languages one of them exists in.
  std::set<WORD> Ids(LPCWSTR type) const;
  std::set<LANGID> Languages(LPCWSTR type, WORD id) const;

 private:
  HMODULE module_;
};

// The program the build made, as a Windows path. The build passes its own path;
// under Wine that is a host path, which is translated here.
std::wstring CamtuneExePath();

// The program, opened once for all tests of this run.
const ResourceModule& Camtune();

}  // namespace camtune::restest
