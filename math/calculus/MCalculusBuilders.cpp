/*
 * Builds unsimplified expression nodes for calculus notation: limits, compositions, evaluations,
 * derivatives and integrals. Limits, compositions and derivatives become a typed node whose
 * children are copies of the arguments, in a fixed order that tells their roles apart. Evaluations
 * and integrals are first made as their own math objects and then wrapped in an expression. Both
 * routes mark the result as rewritten before returning it. The overloads taking a plain number as
 * order convert it and forward to the ones taking an expression.
 */
#include "math/calculus/MCalculusBuilders.h"

#include "core/VnText.h"
#include "math/engine/MExpression.h"
#include "math/objects/MEvaluation.h"
#include "math/objects/MIntegral.h"

#include <initializer_list>
#include <memory>

namespace {

constexpr int maxComposedFunctions = 1000;

// A node of the kind over copies of the parts, unsimplified.
MExpression notationNode(int kind, std::initializer_list<const MExpression*> parts)
{
    // The new expression is emptied before it gets its type and children. Each part is copied
    // because the node holds its children by pointer, while the arguments stay with the caller.
    MExpression result;
    result.destroyTree();
    result.type = kind;
    for (const MExpression* part : parts)
        result.children.append(new MExpression(*part));
    result.markRewritten();
    return result;
}

// Zero stands for "no variable given": the short derivativeLagrange overload passes g_ExpNum_0 for
// it.
bool isZeroVariable(const MExpression& e)
{
    return e == g_ExpNum_0;
}

template <typename Leaf>
MExpression notationLeaf(const Leaf& value)
{
    MExpression result(value);
    result.markRewritten();
    return result;
}

} // namespace

// The side is a fourth child, present only for 1 or -1. Any other value, such as 0, leaves three
// children.
MExpression limit(const MExpression& variable, const MExpression& value, const MExpression& function, int side)
{
    MExpression result = notationNode(ETLIMIT, {&variable, &value, &function});
    if (side == 1 || side == -1)
        result.children.append(new MExpression(long(side)));
    return result;
}

MExpression compose(const MExpression& f, const MExpression& g)
{
    return notationNode(ETCOMPOSE, {&f, &g});
}

MExpression compose(const MExpression& f, const MExpression& g, const MExpression& h)
{
    return notationNode(ETCOMPOSE, {&f, &g, &h});
}

// Reads the list after the first parenthesis; text before it is ignored. For "(f,g)" the first
// pass cuts "f" between positions 0 and 2, the second cuts "g" between 2 and the last position, 4,
// and the loop ends there. Null is read as empty text and gives the invalid expression.
MExpression compose(const char* typed)
{
    MExpression result;
    result.destroyTree();
    const CString text = typed ? typed : "";
    int position = text.Find('(');
    bool legal = position >= 0;
    const int last = text.GetLength() - 1;
    // The count may pass the limit by one, which is enough for the check below to refuse the list
    // without parsing the rest of a very long one.
    while (legal && position < last && result.children.count() <= maxComposedFunctions) {
        int comma = getNextArgumentCommaPos(text, position + 1);
        if (comma < 0 || comma > last)
            comma = last;
        CString argument = text.Mid(position + 1, comma - position - 1);
        argument.Trim(" \t\r\n");
        MExpression* part = argument.IsEmpty() ? nullptr : new MExpression(static_cast<const char*>(argument));
        // An empty argument, as in "(f,,g)", makes the whole composition invalid. The refused part
        // has not joined the children yet, so it is deleted here; for null that does nothing.
        if (!part || !part->isValid()) {
            delete part;
            result.destroyTree();
            legal = false;
            break;
        }
        result.children.append(part);
        position = comma;
    }
    const int count = result.children.count();
    // A composition needs at least two functions, so "(f)" ends here too.
    if (!legal || count < 2 || count > maxComposedFunctions) {
        // The pointer from invalidExp() is owned here: the return value is a copy, and the
        // original is freed on leaving.
        const std::unique_ptr<MExpression> illegal(MExpression::invalidExp());
        return *illegal;
    }
    result.type = ETCOMPOSE;
    result.markRewritten();
    return result;
}

MExpression eval(const MExpression& f, const MExpression& a)
{
    return notationLeaf(MEvaluation(f, a, 1));
}

MExpression eval(const MExpression& f, const MExpression& a, int style)
{
    return notationLeaf(MEvaluation(f, a, style));
}

MExpression eval(const MExpression& f, const MExpression& a, const MExpression& b)
{
    return notationLeaf(MEvaluation(f, a, b));
}

// The order comes first, then the function. A zero variable is left out, so order 2 of f without a
// variable has the two children 2 and f.
MExpression derivativeLagrange(const MExpression& f, const MExpression& variable, const MExpression& order)
{
    if (isZeroVariable(variable))
        return notationNode(ETLAGRANGE, {&order, &f});
    return notationNode(ETLAGRANGE, {&order, &f, &variable});
}

MExpression derivativeLagrange(const MExpression& f, const MExpression& variable, long order)
{
    return derivativeLagrange(f, variable, MExpression(order));
}

MExpression derivativeLagrange(const MExpression& f, long order)
{
    return derivativeLagrange(f, g_ExpNum_0, MExpression(order));
}

MExpression derivativeLeibniz(const MExpression& f, const MExpression& variable, long order)
{
    return derivativeLeibniz(f, variable, MExpression(order));
}

MExpression derivativeLeibniz(const MExpression& f, const MExpression& variable, const MExpression& order)
{
    return notationNode(ETLEIBNIZ, {&order, &f, &variable});
}

MExpression derivative(int notation, const MExpression& f, const MExpression& variable, long order)
{
    return derivative(notation, f, variable, MExpression(order));
}

// Takes 0 or 1 as short forms, or the node kinds themselves; any other notation gives the number
// 0. The variable is kept as third child in both kinds.
MExpression derivative(int notation, const MExpression& f, const MExpression& variable, const MExpression& order)
{
    int kind = notation;
    if (notation == 0)
        kind = ETLAGRANGE;
    else if (notation == 1)
        kind = ETLEIBNIZ;
    if (kind != ETLAGRANGE && kind != ETLEIBNIZ)
        return MExpression(0L);
    return notationNode(kind, {&order, &f, &variable});
}

MExpression integral(const MExpression& f)
{
    return notationLeaf(MIntegral(f));
}

MExpression integral(const MExpression& f, const MExpression& variable)
{
    MIntegral value;
    // set() receives heap copies that are not deleted here, so `value` takes them over.
    value.set(new MExpression(f), new MExpression(variable));
    return notationLeaf(value);
}

// With three arguments the last two are the bounds and no variable is named, whereas the second
// argument of the two-argument overload is the variable.
MExpression integral(const MExpression& f, const MExpression& a, const MExpression& b)
{
    return notationLeaf(MIntegral(f, a, b));
}

MExpression integral(const MExpression& f, const MExpression& variable, const MExpression& a, const MExpression& b)
{
    return notationLeaf(MIntegral(f, variable, a, b));
}
