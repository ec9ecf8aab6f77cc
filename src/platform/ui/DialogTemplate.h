#pragma once
// Dialog templates: the declarative description of a dialog (number,
// caption, client size, style, font, controls) read from the text files
// under resources/templates. The format is documented in docs/dialog-templates.md.

#include "platform/base/Geometry.h"
#include "platform/ui/FontDesc.h"
#include "platform/ui/Styles.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

struct ControlTemplate {
    std::wstring className;
    int id = 0;
    std::wstring text; // may hold a text reference, see resolveTemplateText
    base::Rect rect;   // client coordinates of the dialog, pixels
    Style style = 0;
    Style exStyle = 0;
    int line = 0;      // line in the template file, for messages
};

struct DialogTemplate {
    int id = 0;
    std::wstring caption;
    base::Size size; // client size in pixels
    Style style = 0;
    Style exStyle = 0;
    FontDesc font;
    std::vector<ControlTemplate> controls;
    std::string source; // file name, for messages
};

// Parses a template; on failure returns nullopt and sets `error` to
// "LINE: reason".
std::optional<DialogTemplate> parseDialogTemplate(std::string_view text, std::string* error = nullptr);

// Text references in templates: "@123" is dialog text 123, "@s123" text 123
// of the second table; "@@" starts a literal "@". The resolver is set by
// the library that owns the texts; without one, references stay as written.
enum class TextTable { Dialog, String };
std::wstring resolveTemplateText(const std::wstring& text);
using TextResolver = std::wstring (*)(TextTable table, int number);
void setTemplateTextResolver(TextResolver resolver);
// The text number a reference names, or nullopt for literal texts.
std::optional<std::pair<TextTable, int>> templateTextReference(const std::wstring& text);

} // namespace ui
