// The POSIX file backend's reading of errno values, open to tests.
#pragma once

#include <string>

namespace camtune {

// The words for an errno value a write can meet.
std::string DescribeErrno(int code);

// Whether a failed fsync of the folder after the rename must be reported:
// only "this file system cannot do that" may be passed over.
bool FolderSyncFailureMatters(int code);

}  // namespace camtune
