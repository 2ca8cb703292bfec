// Argument lists of function-call texts: name(argument, argument, ...).

#include "math/engine/MExpression.h"

#include "core/CStringArray.h"
#include "core/VnText.h"
#include "math/engine/MExpressionHelpers.h"

#include <memory>
#include <vector>

// Fills children with one parsed node per argument. A bad argument discards those already
// collected, so callers detect failure by the child count. The last character is taken to be the
// closing bracket and is never checked.
void MExpression::parseFunctionParameters(CString text)
{
    destroyTree();
    int previous = text.Find('(');
    if (previous < 0)
        return;
    const int last = text.GetLength() - 1;
    do {
        // For "f(a,bc)" previous starts at 1 and last is 6: the comma at 3 yields "a", then no
        // further comma is found, so last closes "bc" and ends the loop.
        int comma = getNextArgumentCommaPos(text, previous);
        if (comma < 0)
            comma = last;
        // Adjacent separators, as in "f(,a)", refuse the whole list; a single space between them
        // passes and reads as 0.
        if (comma - previous <= 1) {
            destroyTree();
            return;
        }
        auto argument = std::make_unique<MExpression>(
            static_cast<const char*>(text.Mid(previous + 1, comma - previous - 1)));
        if (!argument->isValid()) {
            destroyTree();
            return;
        }
        children.append(argument.release());
        previous = comma;
    } while (previous < last);
}

MExpression* parseFunctionArgumentsExp(const CString& text, int& count, CString& error, int option)
{
    count = 0;
    CStringArray arguments;
    parseFunctionArgumentsStr(text, arguments, error);
    if (arguments.count() == 0) {
        error = "Function parameter required";
        return nullptr;
    }
    // Arguments are gathered here first, so a bad one returns with nothing to free and count still
    // 0.
    std::vector<MExpression> parsed;
    parsed.reserve(static_cast<size_t>(arguments.count()));
    for (int i = 0; i < arguments.count(); ++i) {
        parsed.emplace_back(static_cast<const char*>(arguments.at(i)));
        if (!parsed.back().isCompletelyValid()) {
            error.Format("Invalid expression '%s'", static_cast<const char*>(arguments.at(i)));
            return nullptr;
        }
        parsed.back().setOutputOption(option, 0);
    }
    // Allocated with new[], so the caller must release it with delete[].
    auto* result = new MExpression[parsed.size()];
    for (size_t i = 0; i < parsed.size(); ++i)
        result[i] = std::move(parsed[i]);
    count = static_cast<int>(parsed.size());
    return result;
}

double* expArrayToDouble(MExpression* expressions, int count, CString& error)
{
    // This exit leaves error untouched, unlike a failed approximation.
    if (!expressions || count <= 0)
        return nullptr;
    auto values = std::make_unique<double[]>(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        if (!expressions[i].asDecimal(values[static_cast<size_t>(i)], 0, 0.0)) {
            error.Format("Could not approximate %s", static_cast<const char*>(expressions[i].print()));
            return nullptr;
        }
    }
    return values.release();
}

// After a failed approximation count still holds the number of arguments, so the returned pointer,
// not count, tells success.
double* parseFunctionArgumentsExpToDouble(const CString& text, int& count, CString& error, int option)
{
    std::unique_ptr<MExpression[]> expressions(parseFunctionArgumentsExp(text, count, error, option));
    if (!expressions)
        return nullptr;
    return expArrayToDouble(expressions.get(), count, error);
}
