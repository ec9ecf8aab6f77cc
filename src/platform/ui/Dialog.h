#pragma once
// A dialog built from a numbered template: modal (a nested loop with a
// result) or modeless. The base class gives the keyboard handling people
// expect: Tab and Shift+Tab through the tab stops (Ctrl+Tab out of a control
// that keeps Tab), arrows inside a group,
// Enter to the default button, Escape to Cancel, Alt+letter mnemonics.

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Window.h"

namespace ui {

class Button;

class Dialog : public Window {
public:
    explicit Dialog(int templateId);
    ~Dialog() override;

    int templateId() const { return m_templateId; }
    void setTemplateId(int id) { m_templateId = id; }
    // Uses this template instead of looking the number up in the resources.
    void setTemplate(const DialogTemplate& t) { m_ownTemplate = t; m_hasOwnTemplate = true; }

    // Runs the dialog modally and returns the result given to endDialog;
    // -1 when the template is missing. The owner is `parent`, else the
    // session's main window, else the active window; it is disabled while
    // the dialog runs.
    int doModal(Window* parent = nullptr);
    // Creates and shows the dialog modelessly; false when the template is missing.
    bool createModeless(Window* owner = nullptr);
    // Ends a modal dialog with `result`; a modeless one is destroyed.
    void endDialog(int result);
    bool isModal() const { return m_modal; }
    bool hasEnded() const { return m_ended; }
    int result() const { return m_result; }

    // Controls by id.
    Window* item(int id) const;
    template <class T>
    T* itemAs(int id) const {
        return dynamic_cast<T*>(item(id));
    }
    std::wstring itemText(int id) const;
    bool setItemText(int id, const std::wstring& text);
    int isChecked(int id) const;
    bool setChecked(int id, int state);
    void checkRadioButton(int firstId, int lastId, int checkId);
    int checkedRadioButton(int firstId, int lastId) const;
    bool enableItem(int id, bool enable);
    bool showItem(int id, bool show);

    // Focus handling like the desktop's dialog manager.
    Window* nextTabStop(Window* from, bool previous) const;
    Window* nextGroupItem(Window* from, bool previous) const;
    // Moves the focus to a control; an edit gets its whole text selected.
    void gotoControl(Window* control);
    int defaultId() const;
    // The button that Enter presses; it shows the default frame.
    void setDefaultId(int id);
    Window* firstTabStop() const { return nextTabStop(nullptr, false); }

    void setMinimumTrackSize(Size size) { m_minTrack = size; }
    Size minimumTrackSize() const override { return m_minTrack; }
    bool preTranslateKey(const KeyEvent& key) override;
    // Activated with no control remembered: the first tab stop.
    Window* focusOnActivation() override;

protected:
    // Called once the controls exist; return true to focus the first tab
    // stop, false when the dialog set the focus itself.
    virtual bool onInitDialog() { return true; }
    virtual void onOK() { endDialog(id::Ok); }
    virtual void onCancel() { endDialog(id::Cancel); }
    void onCommand(const CommandEvent& e) override;
    void onClose() override { onCancel(); }
    bool onEraseBackground(paint::Canvas& canvas) override;

    // The font and template used to build the window.
    const DialogTemplate* resolveTemplate() const;

private:
    bool buildFromTemplate(Window* owner);
    void initialise();
    void markDefaultButton();
    Window* ownerFor(Window* parent) const;
    bool handleMnemonic(wchar_t letter);
    void pressButton(int id);

    int m_templateId = 0;
    DialogTemplate m_ownTemplate;
    bool m_hasOwnTemplate = false;
    bool m_modal = false;
    bool m_ended = false;
    int m_result = 0;
    int m_defaultId = 0;
    Size m_minTrack{40, 30};
};

} // namespace ui
