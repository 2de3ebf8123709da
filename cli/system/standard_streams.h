// Standard output that cannot take the program's lines any more must be
// noticed, so that the program can say so on stderr and end as it chooses
// (watch stops writing cards). Two things of POSIX hide it: SIGPIPE ends the
// program without a word when a pipe's reader is gone, and a descriptor closed
// by whoever started us is taken by the next file the program opens, which
// would then receive its lines. POSIX only; on Windows a write to a pipe
// without a reader fails, and files get handles, not the lowest number.
#pragma once

namespace camtune::cli {

// Ignores SIGPIPE, so that such a write fails with EPIPE, and fills a closed
// descriptor 0, 1 or 2 with /dev/null opened for reading only: writes to it
// fail as they would have, and no file of ours can take its number. Call
// first thing in main.
void KeepLostOutputVisible();

}  // namespace camtune::cli
