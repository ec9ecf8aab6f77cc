#pragma once
// The receiver of a list the core module puts out (a bill: rows of texts).
// The core module calls onStartFeed, then onAddRow for every row, with
// onNewPage, onAddSubTotals and onAddSeperation where the list has pages,
// subtotals and separation lines, and finally onEndFeed. The base accepts
// every call and keeps nothing; an output derives from it and overrides the
// calls it writes. A status other than eOk from onStartFeed or onEndFeed
// tells the core module that the output failed.

#include "core/Qvx_StringArray.h"
#include "platform/host/Arx.h"

class Qvx_ListOutputCallback {
public:
    Qvx_ListOutputCallback() = default;
    Qvx_ListOutputCallback(const Qvx_ListOutputCallback&) = default;
    Qvx_ListOutputCallback& operator=(const Qvx_ListOutputCallback&) = default;
    virtual ~Qvx_ListOutputCallback();

    virtual Acad::ErrorStatus onStartFeed();
    virtual Acad::ErrorStatus onEndFeed();
    virtual void onNewPage();
    virtual void onAddRow(const Qvx_StringArray& texts);
    // A subtotal line: its label texts and value texts, with the flag and
    // the number the list passes along with them.
    virtual void onAddSubTotals(const Qvx_StringArray& labels, const Qvx_StringArray& values, bool flag, int number);
    // A separation line; the number is the list's own.
    virtual void onAddSeperation(int number);
};
