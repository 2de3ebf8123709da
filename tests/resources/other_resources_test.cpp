// The resources of camtune.exe besides its dialogs: the about item's text, the
// icon, the version resource and the manifest, read back from the file.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "resource_module.h"

namespace camtune::restest {
namespace {

constexpr LANGID kChinesePrc = MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED);

template <typename T>
T ReadAt(std::span<const std::byte> bytes, std::size_t offset) {
  T value{};
  if (offset + sizeof(T) <= bytes.size()) std::memcpy(&value, bytes.data() + offset, sizeof(T));
  return value;
}

// Strings are stored in blocks of 16 (block n + 1 holds ids 16n to 16n + 15),
// each a length followed by that many UTF-16 units.
std::wstring StringFromTable(WORD id, LANGID language) {
  const auto block = Camtune().Find(RT_STRING, id / 16 + 1, language);
  std::size_t offset = 0;
  for (WORD i = 0; i < id % 16 && offset < block.size(); ++i) {
    offset += sizeof(WORD) * (1 + ReadAt<WORD>(block, offset));
  }
  const WORD length = ReadAt<WORD>(block, offset);
  if (offset + sizeof(WORD) * (1 + length) > block.size()) return L"(missing)";
  std::wstring text(length, L'\0');
  std::memcpy(text.data(), block.data() + offset + sizeof(WORD), length * sizeof(wchar_t));
  return text;
}

TEST(StringTable, HoldsTheAboutItemText) {
  EXPECT_EQ(StringFromTable(101, kChinesePrc), L"关于 camtune(&A)...");
}

// A group icon lists its images; each image is a separate icon resource that
// starts with a bitmap header whose height counts the colour and mask bitmaps.
#pragma pack(push, 2)
struct GroupIconEntry {
  BYTE width, height, colorCount, reserved;
  WORD planes, bitCount;
  DWORD bytesInRes;
  WORD id;
};
#pragma pack(pop)

TEST(Icon, HasOneImageOf24By24At24Bits) {
  const auto group = Camtune().Find(RT_GROUP_ICON, 128, kChinesePrc);
  ASSERT_FALSE(group.empty());
  EXPECT_EQ(ReadAt<WORD>(group, 2), 1) << "resource type: icon";
  ASSERT_EQ(ReadAt<WORD>(group, 4), 1) << "number of images";
  const auto entry = ReadAt<GroupIconEntry>(group, 6);
  EXPECT_EQ(entry.width, 24);
  EXPECT_EQ(entry.height, 24);
  EXPECT_EQ(entry.bitCount, 24);

  const auto image = Camtune().Find(RT_ICON, entry.id, kChinesePrc);
  ASSERT_EQ(image.size(), entry.bytesInRes);
  const auto header = ReadAt<BITMAPINFOHEADER>(image, 0);
  EXPECT_EQ(header.biWidth, 24);
  EXPECT_EQ(header.biHeight, 2 * 24);
  EXPECT_EQ(header.biBitCount, 24);
  EXPECT_EQ(header.biCompression, static_cast<DWORD>(BI_RGB));
}

class VersionResource : public testing::Test {
 protected:
  void SetUp() override {
    // VerQueryValueW may write into the block, so it works on a copy.
    const auto bytes = Camtune().Find(RT_VERSION, 1, kChinesePrc);
    ASSERT_FALSE(bytes.empty());
    block_.assign(bytes.begin(), bytes.end());
  }

  // A binary value's bytes; `size` counts bytes for these.
  std::span<const std::byte> Value(const wchar_t* path) {
    void* value = nullptr;
    UINT size = 0;
    if (!VerQueryValueW(block_.data(), path, &value, &size)) return {};
    return {static_cast<const std::byte*>(value), size};
  }

  // A text of the Chinese (PRC), Unicode string block; `size` counts characters.
  std::wstring Text(const std::wstring& name) {
    void* value = nullptr;
    UINT size = 0;
    const std::wstring path = L"\\StringFileInfo\\080404b0\\" + name;
    if (!VerQueryValueW(block_.data(), path.c_str(), &value, &size)) return L"(missing)";
    const std::wstring text(static_cast<const wchar_t*>(value), size);
    return text.substr(0, text.find(L'\0'));
  }

  std::vector<std::byte> block_;
};

TEST_F(VersionResource, FixedPartGivesVersionsDebugFlagAndType) {
  const auto fixed = ReadAt<VS_FIXEDFILEINFO>(Value(L"\\"), 0);
  EXPECT_EQ(fixed.dwSignature, 0xFEEF04BDu);
  EXPECT_EQ(fixed.dwFileVersionMS, MAKELONG(0, 1));  // 1.0
  EXPECT_EQ(fixed.dwFileVersionLS, MAKELONG(1, 0));  // .0.1
  EXPECT_EQ(fixed.dwProductVersionMS, MAKELONG(0, 1));
  EXPECT_EQ(fixed.dwProductVersionLS, MAKELONG(1, 0));
  EXPECT_EQ(fixed.dwFileFlags & fixed.dwFileFlagsMask, static_cast<DWORD>(VS_FF_DEBUG));
  EXPECT_EQ(fixed.dwFileType, static_cast<DWORD>(VFT_APP));
}

TEST_F(VersionResource, TranslationIsChinesePrcUnicode) {
  const auto translation = Value(L"\\VarFileInfo\\Translation");
  ASSERT_EQ(translation.size(), 2 * sizeof(WORD)) << "one language and code page pair";
  EXPECT_EQ(ReadAt<WORD>(translation, 0), 0x0804);
  EXPECT_EQ(ReadAt<WORD>(translation, 2), 1200);
}

TEST_F(VersionResource, TextsNameTheProgramAndItsVersion) {
  EXPECT_EQ(Text(L"InternalName"), L"camtune.exe");
  EXPECT_EQ(Text(L"FileVersion"), L"1.0.0.1");
  EXPECT_EQ(Text(L"ProductVersion"), L"1.0.0.1");
}

// The manifest is plain XML. Each check looks inside the element its setting
// belongs to, so the same attribute elsewhere cannot satisfy it.

// The start tag of the first element named `tag`.
std::string StartTag(std::string_view xml, std::string_view tag) {
  std::string open = "<";
  open += tag;
  for (auto at = xml.find(open); at != std::string::npos; at = xml.find(open, at + 1)) {
    const char next = at + open.size() < xml.size() ? xml[at + open.size()] : '\0';
    if (next == ' ' || next == '\n' || next == '>' || next == '/') {
      return std::string(xml.substr(at, xml.find('>', at) - at + 1));
    }
  }
  return "";
}

// The text between the first `tag` element's start and end tags.
std::string Content(std::string_view xml, std::string_view tag) {
  const std::string start = StartTag(xml, tag);
  if (start.empty()) return "";
  std::string end = "</";
  end += tag;
  const auto from = xml.find(start) + start.size();
  return std::string(xml.substr(from, xml.find(end, from) - from));
}

class Manifest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Camtune().Ids(RT_MANIFEST), std::set<WORD>{1}) << "one manifest, the process's";
    const auto languages = Camtune().Languages(RT_MANIFEST, 1);
    ASSERT_EQ(languages.size(), 1u);
    const auto bytes = Camtune().Find(RT_MANIFEST, 1, *languages.begin());
    xml_.assign(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }

  std::string xml_;
};

TEST_F(Manifest, DependsOnCommonControls6ForTheBuildsProcessor) {
  const auto identity =
      StartTag(Content(Content(xml_, "dependency"), "dependentAssembly"), "assemblyIdentity");
  const std::string processor =
      std::string(R"(processorArchitecture=")") + CamtuneProcessor().manifestName + '"';
  for (const char* attribute :
       {R"(type="win32")", R"(name="Microsoft.Windows.Common-Controls")", R"(version="6.0.0.0")",
        processor.c_str(), R"(publicKeyToken="6595b64144ccf1df")"}) {
    EXPECT_NE(identity.find(attribute), std::string::npos) << attribute << " in " << identity;
  }
}

TEST_F(Manifest, RunsAsInvokerWithoutUiAccess) {
  const auto level = StartTag(xml_, "requestedExecutionLevel");
  EXPECT_NE(level.find(R"(level="asInvoker")"), std::string::npos) << level;
  EXPECT_NE(level.find(R"(uiAccess="false")"), std::string::npos) << level;
}

TEST_F(Manifest, IsDpiAware) {
  EXPECT_EQ(Content(xml_, "dpiAware"), "true");
}

}  // namespace
}  // namespace camtune::restest
