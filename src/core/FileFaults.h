#pragma once
// The core module's files are written by the platform's file layer; tests
// arm its faults through these names (platform/base/FileFaults.h).

#include "platform/base/FileFaults.h"

namespace core {

using base::FileFaults;
using base::FileOp;

} // namespace core
