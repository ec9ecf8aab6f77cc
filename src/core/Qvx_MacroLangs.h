#pragma once
// The languages of the add-on and the translation of names that come from
// the library (macro names, property names). The language names are those
// of languages.txt in the text tables ("English", "Nederlands", ...); they
// also name the language columns of profile tables. The current language is
// English unless QVX_LANGUAGE names another or SetCurLanguage chose one.
//
// Translations live in the library: "Languages\<category>.txt" (category ""
// reads "Languages\General.txt") is a table file whose first row is "Key"
// followed by language names and whose other rows hold a key and its
// translations. Keys compare without regard to case; a key without a
// translation in the current language stays as it is.

#include "core/Qvx_String.h"
#include "core/Qvx_StringArray.h"

#include <map>
#include <unordered_map>

class Qvx_MacroLangs {
public:
    Qvx_String GetCurLanguage() const;
    // False, and no change, for a language that is not one of GetAllLanguages.
    bool SetCurLanguage(const Qvx_String& name);
    void GetAllLanguages(Qvx_StringArray& names) const;

    Qvx_String GetString(const Qvx_String& category, const Qvx_String& text) const;
    // Translates text without the symbols around it: leading and trailing
    // characters that are neither letters nor digits (blanks, ':', '*', ...)
    // and whole words at either end made only of characters in `symbols`
    // ("x" in "x Length"). With keepSymbols they are put back around the
    // translation, otherwise dropped.
    Qvx_String GetStringChopSymbols(const Qvx_String& category, const Qvx_String& text, bool keepSymbols,
                                    const Qvx_String& symbols) const;

    // Forgets the translations read so far (the library changed).
    void reloadTranslations() { m_dictionaries.clear(); }

private:
    struct Dictionary {
        Qvx_String libDir;
        std::map<std::wstring, int> columns;                  // language name -> column
        std::unordered_map<std::wstring, Qvx_StringArray> rows; // folded key -> row
    };
    const Dictionary& dictionary(const Qvx_String& category) const;

    Qvx_String m_current;
    mutable std::map<std::wstring, Dictionary> m_dictionaries;
};

extern Qvx_MacroLangs gMacroLangs;
