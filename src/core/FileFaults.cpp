/*
 * Makes a chosen kind of file operation fail on demand, with one countdown per kind that failNth
 * arms and check runs down.
 */
#include "core/FileFaults.h"

#include <array>

namespace core {

namespace {

struct Fault {
    int remaining = 0; // operations until the fault fires; 0 when disarmed
    int error = 0;
};

// Indexed by the value of FileOp, which must therefore stay within 0 to 3.
std::array<Fault, 4> gFaults;

Fault& faultFor(FileOp op) {
    return gFaults[static_cast<std::size_t>(op)];
}

} // namespace

void FileFaults::failNth(FileOp op, int nth, int error) {
    faultFor(op) = {nth > 0 ? nth : 0, error};
}

void FileFaults::clear() {
    gFaults = {};
}

int FileFaults::check(FileOp op) {
    Fault& fault = faultFor(op);
    // Armed with 3, two calls return 0 and the third returns the error; the count is then 0, so
    // the fault fires once.
    if (fault.remaining == 0 || --fault.remaining > 0)
        return 0;
    return fault.error;
}

} // namespace core
