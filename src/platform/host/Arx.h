#pragma once
// The host's application protocol: message and return codes of the
// application entry point, and the host's status code.

namespace AcRx {
enum AppMsgCode {
    kNullMsg = 0,
    kInitAppMsg = 1,
    kUnloadAppMsg = 2,
    kLoadDwgMsg = 3,
    kUnloadDwgMsg = 4,
    kInvkSubrMsg = 5,
    kCfgMsg = 6,
    kEndMsg = 7,
    kQuitMsg = 8,
    kSaveMsg = 9,
};
enum AppRetCode { kRetOK = 0, kRetError = 3 };
} // namespace AcRx

namespace Acad {
enum ErrorStatus {
    eOk = 0,
    eInvalidInput = 3,
    eKeyNotFound = 29,
};
} // namespace Acad

// The host's identifier of a loaded application, handed to its entry point.
using AcRxAppId = void*;

// Signature of an application's entry point.
using AcRxEntryPointFn = AcRx::AppRetCode (*)(AcRx::AppMsgCode msg, AcRxAppId appId);
// The interface version an application reports to the host.
inline constexpr int kArxApiVersion = 17;
