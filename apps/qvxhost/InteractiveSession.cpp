#include "InteractiveSession.h"

#include "HostProgram.h"

#include <cstdio>
#include <cstdlib>

int runInteractiveSession(HostProgram&) {
    if (!std::getenv("DISPLAY") || !*std::getenv("DISPLAY")) {
        std::printf("qvxhost: no display (DISPLAY is not set), so there is no interactive session; "
                    "'qvxhost demo' shows every dialog headless and 'qvxhost run SCRIPT' drives them.\n");
        return 0;
    }
    std::printf("qvxhost: the interactive window is not part of this build yet; use 'qvxhost demo'.\n");
    return 1;
}
