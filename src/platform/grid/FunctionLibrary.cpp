/*
 * Gathers the function families into one table on first use and answers lookups from it. An id is
 * a position in that table, so adding or reordering functions shifts ids. The table keeps pointers
 * into the families' spans, whose storage must therefore outlive it.
 */
#include "platform/grid/FunctionLibrary.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace grid {

namespace {

struct Registry {
    std::vector<const BuiltinFunction*> functions;
    std::unordered_map<std::string_view, int> byName;

    Registry() {
        for (auto family : {mathFunctions(), statisticsFunctions(), conditionalFunctions(), textFunctions(), informationFunctions(),
                            logicFunctions(), lookupFunctions(), dateFunctions(), engineeringFunctions()})
            for (const BuiltinFunction& fn : family) {
                // emplace keeps the first entry, so a repeated name finds the earlier function.
                byName.emplace(fn.name, static_cast<int>(functions.size()));
                functions.push_back(&fn);
            }
    }
};

const Registry& registry() {
    static const Registry instance;
    return instance;
}

} // namespace

char BuiltinFunction::param(int index) const {
    int count = static_cast<int>(params.size());
    if (index < count)
        return params[index];
    // With three letters and repeat 2, index 5 maps to 1 + (5 - 1) % 2 = 1, the second letter.
    int first = count - repeat;
    return params[first + (index - first) % repeat];
}

int FunctionLibrary::find(std::string_view upperName) {
    const auto& names = registry().byName;
    auto it = names.find(upperName);
    return it == names.end() ? -1 : it->second;
}

const BuiltinFunction& FunctionLibrary::get(int id) { return *registry().functions[id]; }

int FunctionLibrary::count() { return static_cast<int>(registry().functions.size()); }

} // namespace grid
