// Every errno a write can meet on POSIX (open, write, fsync, rename, close)
// has words a user understands, and a failed folder sync after the rename is
// reported unless the file system merely cannot do it.
#include <gtest/gtest.h>

#include <cerrno>

#include "settings/errno_causes.h"
#include "settings/error_causes.h"

namespace camtune {
namespace {

TEST(ErrnoCauses, EveryErrorOfAWriteHasWords) {
  const int codes[] = {EACCES, EPERM,  ENOENT, ENOTDIR, EISDIR, EEXIST,       EROFS,
                       ENOSPC, EDQUOT, EIO,    ENXIO,   ENODEV, EMFILE,       ENFILE,
                       EBUSY,  EINVAL, ELOOP,  EXDEV,   ETXTBSY, ENAMETOOLONG};
  for (const int code : codes) {
    SCOPED_TRACE(code);
    EXPECT_EQ(DescribeSystemError(code).find("system error"), std::string::npos)
        << DescribeSystemError(code);
  }
}

TEST(ErrnoCauses, OnlyAnUnsupportedFolderSyncIsPassedOver) {
  struct Case {
    int code;
    bool matters;
  };
  const Case cases[] = {{EIO, true}, {ENOSPC, true}, {EDQUOT, true}, {EINVAL, false},
                        {EOPNOTSUPP, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(FolderSyncFailureMatters(c.code), c.matters);
  }
}

}  // namespace
}  // namespace camtune
