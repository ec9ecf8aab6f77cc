// Shows the demo dialog on the display named by DISPLAY and reports what the
// user does (see DemoDialog.h); ends with "result N" when the dialog closes.

#include "DemoDialog.h"

#include "platform/x11/FrontEnd.h"

#include <iostream>

int main() {
    std::unique_ptr<x11::FrontEnd> frontEnd = x11::FrontEnd::open(std::cout);
    if (!frontEnd)
        return 0;
    frontEnd->install();
    DemoDialog dialog(*frontEnd, std::cout);
    const int result = dialog.doModal();
    std::cout << "result " << result << std::endl;
    return 0;
}
