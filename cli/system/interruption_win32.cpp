// On Windows, Ctrl-C ends a console program without the POSIX signals handled
// elsewhere; a temporary file left behind is cleared by the next write.
#include "cli/system/interruption.h"

namespace camtune::cli {

void RemoveTemporaryFileOnInterruption() {}

std::unique_ptr<FileBackend> InterruptibleFileBackend(std::unique_ptr<FileBackend> inner, int) {
  return inner;
}

}  // namespace camtune::cli
