#pragma once
// The library's entry points: the operating system's attach and detach
// (called by the host's loader), the host's application entry point and
// its interface version query.

#include "module/Export.h"
#include "platform/host/Arx.h"

inline constexpr int kProcessDetach = 0;
inline constexpr int kProcessAttach = 1;

extern "C" {
// Attach (reason 1) registers the library's resources in the resource
// chain; a false result means the library must not be used.
QVX_EXPORT bool DllMain(void* instance, int reason);
QVX_EXPORT AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, AcRxAppId appId);
QVX_EXPORT int acrxGetApiVersion();
}
