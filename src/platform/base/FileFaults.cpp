/*
 * Keeps a countdown, an error and a tally per kind of operation; failNth arms the countdown and
 * check runs it down.
 */
#include "platform/base/FileFaults.h"

#include <array>
#include <cstddef>

namespace base {

namespace {

struct Fault {
    int remaining = 0; // operations until the fault fires; 0 when disarmed
    int error = 0;
    int seen = 0;
};

// One slot per FileOp value, indexed by the enumerator; a new operation needs a larger array.
std::array<Fault, 4> gFaults;

Fault& faultFor(FileOp op) {
    return gFaults[static_cast<std::size_t>(op)];
}

} // namespace

void FileFaults::failNth(FileOp op, int nth, int error) {
    Fault& fault = faultFor(op);
    fault.remaining = nth > 0 ? nth : 0;
    fault.error = error;
}

void FileFaults::clear() {
    gFaults = {};
}

int FileFaults::count(FileOp op) {
    return faultFor(op).seen;
}

int FileFaults::check(FileOp op) {
    Fault& fault = faultFor(op);
    ++fault.seen;
    // After failNth with nth 3, two checks return 0; the third takes remaining from 1 to 0 and
    // returns the error.
    if (fault.remaining == 0 || --fault.remaining > 0)
        return 0;
    return fault.error;
}

} // namespace base
