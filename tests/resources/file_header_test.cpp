// camtune.exe's file header, read from the file: the program is built for the
// processor its build is for, in the matching format (PE32 or PE32+).
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>

#include "resource_module.h"

namespace camtune::restest {
namespace {

template <typename T>
bool ReadAt(std::ifstream& file, std::streamoff offset, T& value) {
  file.seekg(offset);
  return static_cast<bool>(file.read(reinterpret_cast<char*>(&value), sizeof(T)));
}

TEST(FileHeader, NamesTheBuildsProcessorAndFormat) {
  std::ifstream file(std::filesystem::path(CamtuneExePath()), std::ios::binary);
  ASSERT_TRUE(file.is_open());

  IMAGE_DOS_HEADER dos{};
  ASSERT_TRUE(ReadAt(file, 0, dos));
  ASSERT_EQ(dos.e_magic, IMAGE_DOS_SIGNATURE);
  DWORD signature = 0;
  ASSERT_TRUE(ReadAt(file, dos.e_lfanew, signature));
  ASSERT_EQ(signature, static_cast<DWORD>(IMAGE_NT_SIGNATURE));

  // The optional header follows the file header; its first word says its format.
  const std::streamoff fileHeaderAt = dos.e_lfanew + sizeof(signature);
  IMAGE_FILE_HEADER header{};
  WORD magic = 0;
  ASSERT_TRUE(ReadAt(file, fileHeaderAt, header));
  ASSERT_TRUE(ReadAt(file, fileHeaderAt + sizeof(header), magic));

  const Processor& expected = CamtuneProcessor();
  EXPECT_EQ(header.Machine, expected.machine) << "built for " << expected.manifestName;
  EXPECT_EQ(magic, expected.optionalHeaderMagic) << "built for " << expected.manifestName;
}

}  // namespace
}  // namespace camtune::restest
