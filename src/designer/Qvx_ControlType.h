#pragma once
// The kinds of control a designed layout holds. The number is what the
// layout file stores; numbers outside the list are kept as they are and
// shown as static texts.

enum Qvx_ControlType : int {
    CtrlLabel = 0,
    CtrlFrame = 1,
    CtrlCellEdit = 2,
    CtrlCellCombo = 3,
    CtrlBoltCount1 = 4,
    CtrlBoltCount2 = 5,
    CtrlPatternButton = 6,
    CtrlPatternCombo = 7,
    CtrlPatternEdit1 = 8,
    CtrlPatternEdit2 = 9,
    CtrlPatternEdit3 = 10,
    CtrlPatternEdit4 = 11,
    CtrlPatternAdvButton = 12,
    CtrlProfCombo = 13,
    CtrlProfButton = 14,
    CtrlOffsetTypeCombo = 15,
    CtrlProfListCombo = 16,
    CtrlProfAdvButton = 17,
    CtrlArrayEdit1 = 18,
    CtrlArrayEdit2 = 19,
    CtrlArrayEdit3 = 20,
    CtrlArrayEdit4 = 21,
    CtrlArrayEdit5 = 22,
    CtrlArrayEntryEdit = 23,
    CtrlArrayAdvButton = 24,
    CtrlCellButton1 = 25,
    CtrlCellButton2 = 26,
    CtrlListCombo = 27,
    CtrlCutCombo = 28,
    CtrlCellCheck = 29,
    CtrlFlexButton = 30,
};
