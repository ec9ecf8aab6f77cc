#pragma once
// Fault injection for the file layer that every write of the product goes
// through (AtomicFile.h): a test arms a fault and the n-th write, sync,
// close or rename from then on fails with the given error (ENOSPC for a
// full disk, EIO for an input/output error), exactly as if the system call
// had failed. Each armed fault fires once. The layer also counts the
// operations it performs, so a test can fail every step of a write in turn.

namespace base {

enum class FileOp { Write, Sync, Close, Rename };

class FileFaults {
public:
    // The nth (from 1) operation of that kind from now on fails with error.
    static void failNth(FileOp op, int nth, int error);
    // Disarms every fault and sets the counts back to 0.
    static void clear();
    // Operations of that kind since the last clear, failed ones included.
    static int count(FileOp op);
    // Called by the file layer before each operation: 0 to go ahead, or the
    // error to fail with.
    static int check(FileOp op);
};

} // namespace base
