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

// A processor as a program's file header and its manifest name it.
struct Processor {
  const char* manifestName;  // processorArchitecture in the manifest
  WORD machine;              // IMAGE_FILE_HEADER.Machine
  WORD optionalHeaderMagic;  // PE32 or PE32+
};

// The program under test, as a Windows path, and the processor it must be built
// for. By default that is the camtune.exe of this build, for the processor this
// test program is built for (the same compiler made both). CAMTUNE_TEST_EXE (a
// path as the build gives it) and CAMTUNE_TEST_EXE_PROCESSOR (a manifest name)
// point the tests at another build's program, such as a 32-bit one: opened as
// data, it is read the same way whatever processor it is for.
std::wstring CamtuneExePath();
const Processor& CamtuneProcessor();

// A path as the build gives it (a host path under Wine) as a Windows path.
std::wstring WindowsPath(const char* built);

// The program, opened once for all tests of this run.
const ResourceModule& Camtune();

}  // namespace camtune::restest
