#pragma once
// What a designed layout or a grid did with a Tab key (handleTabKey). Both
// give it, so it sits in the module frame below them.

enum Qvx_TabMsgHandle : int {
    TabHandled = 0,     // the focus moved to another designed control
    TabNotHandled = 1,  // not a Tab the layout handles
    TabPastLast = 2,    // Tab on the last control of the tab order
    TabBeforeFirst = 3, // Shift+Tab on the first control of the tab order
};
