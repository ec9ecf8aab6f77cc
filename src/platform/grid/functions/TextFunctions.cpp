// Text: pieces, case, search and replace, joining, and the conversions
// between numbers and their texts.

#include "platform/grid/functions/FunctionArgs.h"

#include "platform/base/CaseFold.h"
#include "platform/base/Text.h"
#include "platform/grid/NumberFormat.h"
#include "platform/grid/TextFormat.h"

#include <algorithm>
#include <cmath>

namespace grid {

namespace {

using fn::error;

// Texts end at kMaxTextLength characters (Value.h), as spreadsheets
// limit cell texts; longer results are #VALUE!.
Value textResult(std::wstring text) {
    // Measured in wide characters, before the conversion.
    return text.size() > kMaxTextLength ? error(ErrorCode::Value) : fn::fromWide(text);
}

Value textResult(std::string utf8) {
    // Measured by textLength and not by size(), which would count a character of several bytes
    // more than once.
    return textLength(utf8) > kMaxTextLength ? error(ErrorCode::Value) : Value::fromText(std::move(utf8));
}

// A text being joined that is already past the limit however it is counted.
bool pastLimit(const std::string& utf8) { return utf8.size() > 4 * kMaxTextLength; }

// A count of characters: not negative.
bool countArg(FunctionCall& c, std::size_t index, double fallback, double& out, Value& failure) {
    // The fallback stands in for a missing argument. On a false result failure is already filled
    // in, so callers return it directly.
    if (!fn::whole(c, index, fallback, out, failure))
        return false;
    if (out < 0) {
        failure = error(ErrorCode::Value);
        return false;
    }
    return true;
}

// Compares as doubles before converting, because turning something like 1e300 into a size_t has no
// defined result. n must not be negative, which countArg or the caller's own check of the start
// has ensured.
std::size_t clampCount(double n, std::size_t limit) { return n >= static_cast<double>(limit) ? limit : static_cast<std::size_t>(n); }

Value lenFn(FunctionCall& c) {
    std::wstring t;
    Value failure;
    if (!fn::text(c.args[0], t, failure))
        return failure;
    // Counts elements of the wide text, the same units in which LEFT, MID, FIND and the others
    // measure, so their results can be combined.
    return Value::fromNumber(static_cast<double>(t.size()));
}

Value leftFn(FunctionCall& c) {
    std::wstring t;
    double n = 0;
    Value failure;
    if (!fn::text(c.args[0], t, failure) || !countArg(c, 1, 1, n, failure))
        return failure;
    // A count beyond the end gives the whole text. Without a count, one character is taken.
    return fn::fromWide(t.substr(0, clampCount(n, t.size())));
}

Value rightFn(FunctionCall& c) {
    std::wstring t;
    double n = 0;
    Value failure;
    if (!fn::text(c.args[0], t, failure) || !countArg(c, 1, 1, n, failure))
        return failure;
    // The count is limited to the length first, so the subtraction cannot go below zero.
    return fn::fromWide(t.substr(t.size() - clampCount(n, t.size())));
}

Value midFn(FunctionCall& c) {
    std::wstring t;
    double start = 0, n = 0;
    Value failure;
    if (!fn::text(c.args[0], t, failure) || !fn::whole(c.args[1], start, failure) || !countArg(c, 2, 0, n, failure))
        return failure;
    if (start < 1)
        return error(ErrorCode::Value);
    // A start past the end gives an empty text, not an error. It has to be caught before the
    // subtraction of from below, which would otherwise wrap around.
    if (start > static_cast<double>(t.size()))
        return Value::fromText("");
    std::size_t from = static_cast<std::size_t>(start) - 1;
    // The count is limited to what remains: "abcdef" from 3 with 10 characters has 4 left and
    // gives "cdef".
    return fn::fromWide(t.substr(from, clampCount(n, t.size() - from)));
}

// Mode 0 is upper case, 1 is lower case and any other is the capitalised form of PROPER.
Value changeCase(FunctionCall& c, int mode) {
    std::wstring t;
    Value failure;
    if (!fn::text(c.args[0], t, failure))
        return failure;
    if (mode == 0)
        return fn::fromWide(base::upperCase(t));
    if (mode == 1)
        return fn::fromWide(base::lowerCase(t));
    // PROPER: a letter after anything but a letter starts a word.
    bool wordStart = true;
    for (wchar_t& ch : t) {
        // A letter is recognised by having two different cases. Digits, signs and the letters of
        // scripts without case therefore start a new word after them: "don't 2x" becomes "Don'T
        // 2X".
        bool letter = base::upperCase(ch) != base::lowerCase(ch);
        ch = wordStart ? base::upperCase(ch) : base::lowerCase(ch);
        wordStart = !letter;
    }
    return fn::fromWide(t);
}

Value upperFn(FunctionCall& c) { return changeCase(c, 0); }
Value lowerFn(FunctionCall& c) { return changeCase(c, 1); }
Value properFn(FunctionCall& c) { return changeCase(c, 2); }

Value concatenateFn(FunctionCall& c) {
    std::string out;
    for (const Value& arg : c.args) {
        std::string piece;
        Value failure;
        if (!fn::utf8(arg, piece, failure))
            return failure;
        out += piece;
        // Stops a long join early. A character takes at most four bytes in UTF-8, so more than
        // four times the limit in bytes is too long in characters as well. The exact test is left
        // to textResult at the end.
        if (pastLimit(out))
            return error(ErrorCode::Value);
    }
    return textResult(std::move(out));
}

// The texts of arguments that may be blocks or arrays, row by row; the
// first error is the result.
template <class Add> bool forEachText(FunctionCall& c, std::span<const Value> args, Value& failure, Add add) {
    for (const Value& arg : args) {
        if (arg.isReference() || arg.isArray()) {
            fn::Table t(arg, c.cells);
            for (int r = 0; r < t.rows(); ++r)
                for (int col = 0; col < t.cols(); ++col) {
                    // Empty cells are visited too, because TEXTJOIN may have to place a delimiter
                    // for them.
                    Value v = t.at(r, col);
                    if (v.isError()) {
                        failure = v;
                        return false;
                    }
                    add(v.toText(), v.type == Value::Type::Empty);
                }
        } else if (arg.isError()) {
            failure = arg;
            return false;
        } else {
            add(arg.toText(), arg.type == Value::Type::Empty);
        }
    }
    return true;
}

Value concatFn(FunctionCall& c) {
    std::string out;
    Value failure;
    // Past the limit nothing more is added, but the walk goes on, so an error in a later argument
    // is still the result instead of the #VALUE! for length.
    if (!forEachText(c, c.args, failure, [&](const std::string& t, bool) { out += pastLimit(out) ? "" : t; }))
        return failure;
    return textResult(std::move(out));
}

Value textjoinFn(FunctionCall& c) {
    std::string delimiter;
    bool ignoreEmpty = false;
    Value failure;
    if (!fn::utf8(c.args[0], delimiter, failure) || !fn::boolean(c.args[1], ignoreEmpty, failure))
        return failure;
    std::string out;
    // Tracked apart from whether out is empty, since the first text may itself be empty. With "-"
    // and empties kept, an empty text followed by "a" must give "-a".
    bool first = true;
    if (!forEachText(c, c.args.subspan(2), failure, [&](const std::string& t, bool) {
            // Skipped empties leave first as it is, so no delimiter appears before the first real
            // text. With "-", the texts a, empty and b give "a-b" when empties are ignored and
            // "a--b" when they are not.
            if ((ignoreEmpty && t.empty()) || pastLimit(out))
                return;
            out += (first ? "" : delimiter) + t;
            first = false;
        }))
        return failure;
    return textResult(std::move(out));
}

// FIND (case matters, no wildcards) and SEARCH (case ignored, wildcards):
// the position of the first match at or after the start, from 1.
Value locate(FunctionCall& c, bool search) {
    std::wstring what, within;
    double start = 1;
    Value failure;
    if (!fn::text(c.args[0], what, failure) || !fn::text(c.args[1], within, failure) ||
        !fn::whole(c, 2, 1, start, failure))
        return failure;
    // One position past the end is allowed, so that an empty text can be found there.
    if (start < 1 || start > static_cast<double>(within.size()) + 1)
        return error(ErrorCode::Value);
    std::size_t from = static_cast<std::size_t>(start) - 1;
    if (!search) {
        // The position is counted from the beginning of the text, not from the start argument: "b"
        // in "abcb" from 3 is found at 4.
        std::size_t at = within.find(what, from);
        return at == std::wstring::npos ? error(ErrorCode::Value) : Value::fromNumber(static_cast<double>(at + 1));
    }
    // An empty text is found at the start itself. The loop below could not report this one past
    // the end, as it would not run.
    if (what.empty())
        return Value::fromNumber(start);
    // The pattern matches a prefix of the rest when "pattern*" matches it.
    std::wstring pattern = what + L"*";
    // Tries each beginning from left to right, so the first success is the leftmost match. "b?d"
    // in "abcd" fails at the a and matches at the b, giving 2.
    for (std::size_t i = from; i < within.size(); ++i)
        if (fn::wildcardMatch(pattern, std::wstring_view(within).substr(i)))
            return Value::fromNumber(static_cast<double>(i + 1));
    return error(ErrorCode::Value);
}

Value findFn(FunctionCall& c) { return locate(c, false); }
Value searchFn(FunctionCall& c) { return locate(c, true); }

Value substituteFn(FunctionCall& c) {
    std::wstring t, old, replacement;
    double instance = 0;
    Value failure;
    if (!fn::text(c.args[0], t, failure) || !fn::text(c.args[1], old, failure) ||
        !fn::text(c.args[2], replacement, failure) || !fn::whole(c, 3, 0, instance, failure))
        return failure;
    // Inside this function 0 stands for every occurrence, which is what a missing argument means.
    // An instance that is given has to be at least 1.
    if (c.args.size() > 3 && instance < 1)
        return error(ErrorCode::Value);
    // An empty text would be found at every position without moving pos forward, and the loop
    // would not end.
    if (old.empty())
        return fn::fromWide(t);
    std::wstring out;
    std::size_t pos = 0, n = 0;
    for (;;) {
        std::size_t at = t.find(old, pos);
        if (at == std::wstring::npos)
            break;
        ++n;
        out.append(t, pos, at - pos);
        // Occurrences other than the chosen one are copied back unchanged, so out always holds the
        // full text up to the end of the last match.
        out += instance == 0 || static_cast<double>(n) == instance ? replacement : old;
        // Goes on behind the match in the source text, so matches do not overlap and the
        // replacement is not searched again: "aaa" with "aa" replaced by "b" gives "ba".
        pos = at + old.size();
    }
    out.append(t, pos);
    return textResult(std::move(out));
}

Value replaceFn(FunctionCall& c) {
    std::wstring t, replacement;
    double start = 0, n = 0;
    Value failure;
    if (!fn::text(c.args[0], t, failure) || !fn::whole(c.args[1], start, failure) || !countArg(c, 2, 0, n, failure) ||
        !fn::text(c.args[3], replacement, failure))
        return failure;
    if (start < 1)
        return error(ErrorCode::Value);
    // A start past the end is moved to the end, so the replacement is appended: "abc" from 10 with
    // "x" gives "abcx". MID treats such a start differently and returns an empty text.
    std::size_t from = clampCount(start - 1, t.size());
    std::size_t count = clampCount(n, t.size() - from);
    // "abcdef" from 3 with 2 characters replaced by "X" is put together from "ab", "X" and "ef". A
    // count of 0 inserts without removing anything.
    return textResult(t.substr(0, from) + replacement + t.substr(from + count));
}

Value reptFn(FunctionCall& c) {
    std::wstring t;
    double n = 0;
    Value failure;
    if (!fn::text(c.args[0], t, failure) || !countArg(c, 1, 0, n, failure))
        return failure;
    // The length is worked out in doubles before anything is built, so a huge count is refused
    // without overflow and without allocating the text.
    if (!t.empty() && n * static_cast<double>(t.size()) > kMaxTextLength)
        return error(ErrorCode::Value);
    std::wstring out;
    for (int i = 0; i < static_cast<int>(n) && !t.empty(); ++i)
        out += t;
    return fn::fromWide(out);
}

// TRIM removes the spaces at both ends and leaves one between words.
Value trimFn(FunctionCall& c) {
    std::string t;
    Value failure;
    if (!fn::utf8(c.args[0], t, failure))
        return failure;
    std::string out;
    for (char ch : t) {
        // Drops a space at the beginning or after another space, so "  a  b " becomes "a b " and
        // at most one space is left at the end for the last step. Going byte by byte is possible
        // in UTF-8, since no part of a longer character equals a space.
        if (ch == ' ' && (out.empty() || out.back() == ' '))
            continue;
        out += ch;
    }
    if (!out.empty() && out.back() == ' ')
        out.pop_back();
    return Value::fromText(std::move(out));
}

Value cleanFn(FunctionCall& c) {
    std::wstring t;
    Value failure;
    if (!fn::text(c.args[0], t, failure))
        return failure;
    // Removes the control characters below the space, line breaks and tabs among them.
    std::erase_if(t, [](wchar_t ch) { return ch < 32; });
    return fn::fromWide(t);
}

Value exactFn(FunctionCall& c) {
    std::string a, b;
    Value failure;
    if (!fn::utf8(c.args[0], a, failure) || !fn::utf8(c.args[1], b, failure))
        return failure;
    // Compares the bytes, so a difference in case makes the texts unequal.
    return Value::fromBool(a == b);
}

// Characters 128 to 159 of the Windows code page that spreadsheets use
// for CHAR and CODE; the others are those of Latin-1.
constexpr wchar_t kCp1252[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                                 0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};

Value charFn(FunctionCall& c) {
    double n = 0;
    Value failure;
    if (!fn::whole(c.args[0], n, failure))
        return failure;
    if (n < 1 || n > 255)
        return error(ErrorCode::Value);
    int code = static_cast<int>(n);
    // The table holds 32 entries for 128 to 159, hence the offset: 130 reads entry 2. Outside that
    // range the code is the character's own number.
    wchar_t ch = code >= 128 && code < 160 ? kCp1252[code - 128] : static_cast<wchar_t>(code);
    return fn::fromWide(std::wstring(1, ch));
}

Value codeFn(FunctionCall& c) {
    std::wstring t;
    Value failure;
    if (!fn::text(c.args[0], t, failure))
        return failure;
    if (t.empty())
        return error(ErrorCode::Value);
    wchar_t ch = t[0];
    // These characters have their own number as code. Those from 128 to 159 are left out because
    // there the code page differs, and they go through the table.
    if (ch < 128 || (ch >= 160 && ch < 256))
        return Value::fromNumber(ch);
    // The reverse of the lookup in charFn: entry i belongs to code 128 + i, so CODE gives back
    // what CHAR was given.
    for (int i = 0; i < 32; ++i)
        if (kCp1252[i] == ch)
            return Value::fromNumber(128 + i);
    // A character without a place in the code page gets the code of a question mark, 63.
    return Value::fromNumber('?');
}

Value unicharFn(FunctionCall& c) {
    double n = 0;
    Value failure;
    if (!fn::whole(c.args[0], n, failure))
        return failure;
    // The range from 0xD800 to 0xDFFF is reserved for surrogates, which are no characters on their
    // own, and 0x10FFFF is the last code point of Unicode.
    if (n < 1 || n > 0x10FFFF || (n >= 0xD800 && n <= 0xDFFF))
        return error(ErrorCode::Value);
    return fn::fromWide(std::wstring(1, static_cast<wchar_t>(n)));
}

Value unicodeFn(FunctionCall& c) {
    std::wstring t;
    Value failure;
    if (!fn::text(c.args[0], t, failure))
        return failure;
    return t.empty() ? error(ErrorCode::Value) : Value::fromNumber(static_cast<double>(t[0]));
}

Value tFn(FunctionCall& c) {
    const Value& v = c.args[0];
    if (v.isError())
        return v;
    // Numbers, booleans and empty cells give an empty text and no error; an error has already been
    // passed on.
    return v.type == Value::Type::Text ? v : Value::fromText("");
}

Value valueFn(FunctionCall& c) {
    const Value& v = c.args[0];
    switch (v.type) {
    case Value::Type::Number:
        return v;
    case Value::Type::Empty:
        return Value::fromNumber(0);
    case Value::Type::Error:
        return v;
    case Value::Type::Text: {
        double x = 0;
        // A text that cannot be read as a number is #VALUE!. Booleans fall to the default case
        // below and are #VALUE! too, while an empty value counts as 0.
        return ValueConversion::textToNumber(v.text, x) ? Value::fromNumber(x) : error(ErrorCode::Value);
    }
    default:
        return error(ErrorCode::Value);
    }
}

Value textFn(FunctionCall& c) {
    std::string format;
    Value failure;
    const Value& v = c.args[0];
    // An error in the value is returned before the format is read, so it wins over one in the
    // format.
    if (v.isError())
        return v;
    if (!fn::utf8(c.args[1], format, failure))
        return failure;
    std::string out;
    if (!TextFormat(format).apply(v, out))
        return error(ErrorCode::Value);
    return Value::fromText(std::move(out));
}

// FIXED and DOLLAR: the number rounded to the decimals (negative ones round
// to tens, hundreds ...), with thousands separators unless turned off.
bool roundedText(FunctionCall& c, double fallbackDecimals, bool separators, std::string& out, bool& negative,
                 Value& failure) {
    double x = 0, decimals = 0;
    if (!fn::number(c.args[0], x, failure) || !fn::whole(c, 1, fallbackDecimals, decimals, failure))
        return false;
    // Too many decimals are refused, while too few are limited to -308 below, which also keeps the
    // conversion to int in range.
    if (decimals > 127) {
        failure = error(ErrorCode::Value);
        return false;
    }
    x = NumberFormat::round(x, static_cast<int>(std::max(decimals, -308.0)));
    // The sign is taken after rounding, so -0.001 with two decimals is no longer below zero and
    // gets no minus sign or parentheses.
    negative = x < 0;
    // Formats the magnitude and leaves the sign to the caller. Negative decimals have done their
    // work in the rounding and show none here: 1234.5 with -2 is 1200, written without a fraction.
    out = NumberFormat::fixed(std::fabs(x), static_cast<int>(std::max(decimals, 0.0)), separators, false);
    return true;
}

Value fixedFn(FunctionCall& c) {
    bool noSeparators = false, negative = false;
    std::string out;
    Value failure;
    // The third argument turns the separators off, hence the negation. It is read first, so an
    // error in it comes before one in the number.
    if (!fn::boolean(c, 2, false, noSeparators, failure) || !roundedText(c, 2, !noSeparators, out, negative, failure))
        return failure;
    return Value::fromText((negative ? "-" : "") + out);
}

Value dollarFn(FunctionCall& c) {
    bool negative = false;
    std::string out;
    Value failure;
    if (!roundedText(c, 2, true, out, negative, failure))
        return failure;
    // A negative amount is put in parentheses around the currency sign and has no minus, where
    // FIXED writes one.
    return Value::fromText(negative ? "($" + out + ")" : "$" + out);
}

constexpr int kMany = 255;

// The least count of arguments in each row covers what its function reads from c.args without a
// check, such as c.args[3] in REPLACE. SUBSTITUTE looks at the size itself, to tell a missing
// instance from one given as 0.
const BuiltinFunction kFunctions[] = {
    {"CHAR", 1, 1, charFn},
    {"CLEAN", 1, 1, cleanFn},
    {"CODE", 1, 1, codeFn},
    {"CONCAT", 1, kMany, concatFn, "R"},
    {"CONCATENATE", 1, kMany, concatenateFn},
    {"DOLLAR", 1, 2, dollarFn},
    {"EXACT", 2, 2, exactFn},
    {"FIND", 2, 3, findFn},
    {"FIXED", 1, 3, fixedFn},
    {"LEFT", 1, 2, leftFn},
    {"LEN", 1, 1, lenFn},
    {"LOWER", 1, 1, lowerFn},
    {"MID", 3, 3, midFn},
    {"PROPER", 1, 1, properFn},
    {"REPLACE", 4, 4, replaceFn},
    {"REPT", 2, 2, reptFn},
    {"RIGHT", 1, 2, rightFn},
    {"SEARCH", 2, 3, searchFn},
    {"SUBSTITUTE", 3, 4, substituteFn},
    {"T", 1, 1, tFn},
    {"TEXT", 2, 2, textFn},
    {"TEXTJOIN", 3, kMany, textjoinFn, "VVR"},
    {"TRIM", 1, 1, trimFn},
    {"UNICHAR", 1, 1, unicharFn},
    {"UNICODE", 1, 1, unicodeFn},
    {"UPPER", 1, 1, upperFn},
    {"VALUE", 1, 1, valueFn},
};

} // namespace

// A view of the static table, valid for the whole run.
std::span<const BuiltinFunction> textFunctions() { return kFunctions; }

} // namespace grid
