#pragma once
// Window styles, notification codes, message numbers and dialog results.
// The values are the classic desktop's, because the dialogs store, compare
// and combine them as numbers (a check box's other style bits, style 768...).

#include <cstdint>

namespace ui {

using Style = std::uint32_t;

namespace ws {
inline constexpr Style Popup = 0x80000000;
inline constexpr Style Child = 0x40000000;
inline constexpr Style Minimize = 0x20000000;
inline constexpr Style Visible = 0x10000000;
inline constexpr Style Disabled = 0x08000000;
inline constexpr Style ClipSiblings = 0x04000000;
inline constexpr Style ClipChildren = 0x02000000;
inline constexpr Style Caption = 0x00C00000;
inline constexpr Style Border = 0x00800000;
inline constexpr Style DlgFrame = 0x00400000;
inline constexpr Style VScroll = 0x00200000;
inline constexpr Style HScroll = 0x00100000;
inline constexpr Style SysMenu = 0x00080000;
inline constexpr Style ThickFrame = 0x00040000;
inline constexpr Style Group = 0x00020000;
inline constexpr Style TabStop = 0x00010000;
} // namespace ws

namespace wsx {
inline constexpr Style DlgModalFrame = 0x00000001;
inline constexpr Style Topmost = 0x00000008;
inline constexpr Style Transparent = 0x00000020;
inline constexpr Style ToolWindow = 0x00000080;
inline constexpr Style ControlParent = 0x00010000; // keyboard navigation descends into it
inline constexpr Style ClientEdge = 0x00000200;
inline constexpr Style StaticEdge = 0x00020000;
inline constexpr Style NoActivate = 0x08000000; // popups that never take activation
} // namespace wsx

namespace bs {
inline constexpr Style PushButton = 0x0;
inline constexpr Style DefPushButton = 0x1;
inline constexpr Style CheckBox = 0x2;
inline constexpr Style AutoCheckBox = 0x3;
inline constexpr Style RadioButton = 0x4;
inline constexpr Style ThreeState = 0x5;
inline constexpr Style Auto3State = 0x6;
inline constexpr Style GroupBox = 0x7;
inline constexpr Style AutoRadioButton = 0x9;
inline constexpr Style OwnerDraw = 0xB;
inline constexpr Style TypeMask = 0xF;
inline constexpr Style LeftText = 0x20;
inline constexpr Style Icon = 0x40;
inline constexpr Style Bitmap = 0x80;
inline constexpr Style Left = 0x100;
inline constexpr Style Right = 0x200;
inline constexpr Style Center = 0x300;
inline constexpr Style Top = 0x400;
inline constexpr Style Bottom = 0x800;
inline constexpr Style VCenter = 0xC00;
inline constexpr Style PushLike = 0x1000;
inline constexpr Style MultiLine = 0x2000;
inline constexpr Style Notify = 0x4000;
inline constexpr Style Flat = 0x8000;
} // namespace bs

namespace es {
inline constexpr Style Left = 0x0;
inline constexpr Style Center = 0x1;
inline constexpr Style Right = 0x2;
inline constexpr Style MultiLine = 0x4;
inline constexpr Style UpperCase = 0x8;
inline constexpr Style LowerCase = 0x10;
inline constexpr Style Password = 0x20;
inline constexpr Style AutoVScroll = 0x40;
inline constexpr Style AutoHScroll = 0x80;
inline constexpr Style NoHideSel = 0x100;
inline constexpr Style ReadOnly = 0x800;
inline constexpr Style WantReturn = 0x1000;
inline constexpr Style Number = 0x2000;
} // namespace es

namespace ss {
inline constexpr Style Left = 0x0;
inline constexpr Style Center = 0x1;
inline constexpr Style Right = 0x2;
inline constexpr Style Icon = 0x3;
inline constexpr Style Bitmap = 0xE;
inline constexpr Style TypeMask = 0x1F;
inline constexpr Style Notify = 0x100;
inline constexpr Style CenterImage = 0x200;
inline constexpr Style Sunken = 0x1000;
} // namespace ss

namespace cbs {
inline constexpr Style Simple = 0x1;
inline constexpr Style DropDown = 0x2;
inline constexpr Style DropDownList = 0x3;
inline constexpr Style KindMask = 0x3;
inline constexpr Style AutoHScroll = 0x40;
inline constexpr Style Sort = 0x100;
inline constexpr Style HasStrings = 0x200;
inline constexpr Style NoIntegralHeight = 0x400;
} // namespace cbs

namespace lbs {
inline constexpr Style Notify = 0x1;
inline constexpr Style Sort = 0x2;
inline constexpr Style MultipleSel = 0x8;
inline constexpr Style NoIntegralHeight = 0x100;
inline constexpr Style ExtendedSel = 0x800;
} // namespace lbs

// Notification codes carried by a command from a control to its parent.
namespace notify {
inline constexpr int Clicked = 0;       // button, static
inline constexpr int StaticDoubleClick = 1;
inline constexpr int DoubleClicked = 5; // button (with Notify)
inline constexpr int SetFocus = 0x100;  // edit
inline constexpr int KillFocus = 0x200; // edit
inline constexpr int Change = 0x300;    // edit
inline constexpr int Update = 0x400;    // edit
inline constexpr int MaxText = 0x501;   // edit
inline constexpr int SelChange = 1;     // combo and list box
inline constexpr int ListDoubleClick = 2; // combo and list box
inline constexpr int ComboSetFocus = 3;
inline constexpr int ComboKillFocus = 4;
inline constexpr int ComboEditChange = 5;
inline constexpr int ComboDropDown = 7;
inline constexpr int ComboCloseUp = 8;
inline constexpr int ComboSelEndOk = 9;
inline constexpr int CheckChange = 40;   // list or combo box with check boxes: a check was toggled
inline constexpr int TabSelChanging = -552;
inline constexpr int TabSelChange = -551;
inline constexpr int ItemClick = -2;     // list view: click
inline constexpr int ItemDoubleClick = -3; // list view: double click
inline constexpr int ItemChanged = -101; // list view: selection changed
} // namespace notify

// Standard command ids and dialog results.
namespace id {
inline constexpr int Ok = 1;
inline constexpr int Cancel = 2;
inline constexpr int Abort = 3;
inline constexpr int Retry = 4;
inline constexpr int Ignore = 5;
inline constexpr int Yes = 6;
inline constexpr int No = 7;
} // namespace id

// Message numbers that dialogs exchange as numbers.
namespace msg {
inline constexpr int User = 0x0400;
inline constexpr int App = 0x8000;
} // namespace msg

} // namespace ui
