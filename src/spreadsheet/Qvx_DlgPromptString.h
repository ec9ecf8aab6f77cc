#pragma once
// Asks for one line of text. The caller sets the texts, runs the dialog
// modally and reads value and accepted afterwards; a button whose caption
// the caller leaves empty keeps the template's text.

#include "core/Qvx_String.h"
#include "platform/ui/Dialog.h"

class Qvx_DlgPromptString : public ui::Dialog {
public:
    static constexpr int IDD = 8069;
    Qvx_DlgPromptString() : ui::Dialog(IDD) {}

    Qvx_String caption;
    Qvx_String label;
    Qvx_String value;
    Qvx_String okCaption;
    Qvx_String cancelCaption;
    bool showEdit = true;
    bool accepted = false;

protected:
    bool onInitDialog() override;
    void onOK() override;
};
