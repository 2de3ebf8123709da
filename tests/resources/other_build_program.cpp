// When CAMTUNE_TEST_EXE points these tests at another build's camtune.exe (the
// 32-bit one), that build may not have made it: one ctest run takes in every
// build there is, whatever order they were configured and built in. Reading
// nothing must not pass, so the run says why it cannot read the program: it
// skips when that build (CAMTUNE_TEST_EXE_BUILD_DIR) was never configured, and
// fails when the build is there but its program is not.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "resource_module.h"

namespace camtune::restest {
namespace {

bool Exists(const std::string& built) {
  return GetFileAttributesW(WindowsPath(built.c_str()).c_str()) != INVALID_FILE_ATTRIBUTES;
}

class OtherBuildsProgram : public ::testing::Environment {
 public:
  void SetUp() override {
    const char* exe = std::getenv("CAMTUNE_TEST_EXE");
    const char* build = std::getenv("CAMTUNE_TEST_EXE_BUILD_DIR");
    if (exe == nullptr || build == nullptr || Exists(exe)) return;
    if (!Exists(std::string(build) + "/CMakeCache.txt")) {
      GTEST_SKIP() << "SKIP: no program to read: the build in " << build
                   << " has not been configured, so there is no " << exe;
    }
    GTEST_FAIL() << "the build in " << build << " has not made " << exe;
  }
};

[[maybe_unused]] ::testing::Environment* const kOtherBuildsProgram =
    ::testing::AddGlobalTestEnvironment(new OtherBuildsProgram);

}  // namespace
}  // namespace camtune::restest
