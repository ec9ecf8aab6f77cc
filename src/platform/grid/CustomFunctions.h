#pragma once
// Functions a program adds to a sheet's formula language. The callback gets
// the argument records and fills a result record; texts travel in movable
// memory blocks (base::GlobalMemory) holding wide text with its terminator.
//
// Ownership: argument text blocks belong to the engine and are freed after
// the callback returns; a text block put into the result belongs to the
// engine from then on and is freed after it has been read.

#include "platform/base/GlobalMemory.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace grid {

enum RecordStatus : std::uint8_t { kRecordOk = 0, kRecordError = 1, kRecordEmpty = 2 };
enum RecordKind : std::uint8_t { kRecordWhole = 0, kRecordDouble = 1, kRecordText = 2, kRecordCell = 3, kRecordRange = 4 };

struct FunctionRecord {
    std::uint8_t status = kRecordEmpty;
    std::uint8_t kind = kRecordWhole;
    union {
        long whole;
        double real;
        base::GlobalHandle text;
        struct {
            int col;
            int row;
        } cell;
        struct {
            int col1;
            int row1;
            int col2;
            int row2;
        } range;
    } value{};
};

// Returns nonzero on success; zero makes the formula's result #VALUE!.
using CustomFunctionCallback = std::function<long(FunctionRecord* result, FunctionRecord* args, short count)>;

enum CustomFunctionFlag : unsigned {
    // Cell and range arguments arrive as references (kinds 3 and 4) rather
    // than as the values they hold; without it a range is still kind 4.
    kPassReferences = 1,
};

struct CustomFunction {
    std::string name; // upper case
    int minArgs = 0;
    int maxArgs = 0;
    CustomFunctionCallback callback;
    unsigned flags = 0;
};

class CustomFunctions {
public:
    // Adds or replaces a function; false for an empty or built-in name, or
    // a bad argument count.
    bool add(std::string_view name, int minArgs, int maxArgs, CustomFunctionCallback callback, unsigned flags);
    // Null when no function of that (upper-case) name exists.
    const CustomFunction* find(std::string_view upperName) const;
    void clear() { m_functions.clear(); }

private:
    std::vector<CustomFunction> m_functions;
};

// Wide text into a new block; null when allocation or locking fails.
base::GlobalHandle textToBlock(std::wstring_view text);
// Reads the wide text of a block up to its terminator; false when unusable.
bool textFromBlock(base::GlobalHandle handle, std::wstring& out);

} // namespace grid
