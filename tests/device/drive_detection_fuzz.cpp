// libFuzzer target for the notice handler: whatever event code, drive-type
// answer and record bytes arrive, it must answer true, read nothing outside the
// record, and leave only a drive letter or nothing behind.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "device/drive_detection.h"
#include "settings/settings_store.h"

namespace {

bool IsDriveLetter(char16_t ch) {
  return ch >= u'A' && ch <= u'Z';
}

void Require(bool condition) {
  if (!condition) std::abort();
}

class AnyDriveTypes : public camtune::DriveTypeQuery {
 public:
  explicit AnyDriveTypes(unsigned answer) : answer_(answer) {}
  unsigned DriveType(std::u16string_view text) override {
    Require(text.size() == 1 && IsDriveLetter(text[0]));
    return answer_;
  }

 private:
  unsigned answer_;
};

class CheckedStatus : public camtune::StatusSink {
 public:
  void ShowStatus(std::u16string_view text) override {
    const bool noDevice = text == camtune::kNoDeviceText;
    const bool letter = !text.empty() && IsDriveLetter(text[0]) &&
                        text.substr(1) == std::u16string_view(strDeviceMarker);
    Require(noDevice || letter);
  }
};

constexpr std::uint32_t kNamedEvents[] = {camtune::kDeviceArrival,
                                          camtune::kDeviceRemoveComplete,
                                          0x8001,
                                          0x8002,
                                          0x8003,
                                          0x8005,
                                          0x8006,
                                          0x0007};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  // Mostly the codes that matter, so that little of the time goes on finding them.
  const std::uint32_t event = input.ConsumeBool() ? input.PickValueInArray(kNamedEvents)
                                                  : input.ConsumeIntegral<std::uint32_t>();
  AnyDriveTypes driveTypes(input.ConsumeIntegralInRange<unsigned>(0, 7));
  CheckedStatus status;
  // A copy of exactly the record's size, so that any read past it is caught.
  const std::vector<std::uint8_t> bytes = input.ConsumeRemainingBytes<std::uint8_t>();
  const auto record = std::as_bytes(std::span(bytes));

  Require(camtune::HandleDeviceNotice(event, record, driveTypes, status));
  Require(chDriveLetter == 0 || IsDriveLetter(chDriveLetter));
  return 0;
}
