// The POSIX file backend's reading of errno values, open to tests.
#pragma once

namespace camtune {

// Whether a failed fsync of the folder after the rename must be reported:
// only "this file system cannot do that" may be passed over.
bool FolderSyncFailureMatters(int code);

}  // namespace camtune
