#pragma once
// Marks the functions and classes the dialogs library exports to the core
// module and the host; everything else stays inside the library.

#define QVX_EXPORT __attribute__((visibility("default")))
