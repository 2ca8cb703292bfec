// The split of rewritten text at its weakest operator, the function words and the clean-up after parsing.

#include "math/engine/MExpression.h"
#include "math/engine/MExpressionHelpers.h"

#include "core/VnText.h"
#include "math/engine/expression/MExpressionInternal.h"

#include <memory>
#include <utility>
#include <vector>

namespace {

struct FunctionForm
{
    const char* word;
    int type;
    int minArguments;
    int maxArguments;
    // Read by its own form rather than as a plain argument list.
    bool special;
};

// The same words as the rewrites recognise (isNameOfFunction); compared lower-cased.
const FunctionForm functionForms[] = {
    {"abs", ETABS, 1, 1, false},
    {"root", ETROOT, 2, 2, false},
    {"log", ETLOG, 2, 2, false},
    {"det", ETMATRIX, 1, 1, true},
    {"sin", ETSIN, 1, 1, false},
    {"cos", ETCOS, 1, 1, false},
    {"tan", ETTAN, 1, 1, false},
    {"sec", ETSEC, 1, 1, false},
    {"csc", ETCSC, 1, 1, false},
    {"cot", ETCOT, 1, 1, false},
    {"asin", ETASIN, 1, 1, false},
    {"acos", ETACOS, 1, 1, false},
    {"atan", ETATAN, 1, 1, false},
    {"asec", ETASEC, 1, 1, false},
    {"acsc", ETACSC, 1, 1, false},
    {"acot", ETACOT, 1, 1, false},
    {"arcsin", ETASIN, 1, 1, false},
    {"arccos", ETACOS, 1, 1, false},
    {"arctan", ETATAN, 1, 1, false},
    {"arcsec", ETASEC, 1, 1, false},
    {"arccsc", ETACSC, 1, 1, false},
    {"arccot", ETACOT, 1, 1, false},
    {"lim", ETLIMIT, 3, 4, true},
    {"compose", ETCOMPOSE, 2, 1000, false},
    {"ln", ETLOG, 1, 1, true},
    {"sqrt", ETROOT, 1, 1, true},
    {"lagrange", ETLAGRANGE, 2, 3, false},
    {"leibniz", ETLEIBNIZ, 2, 3, false},
    {"eval", ETEVALUATION, 2, 3, true},
    {"integral", ETINTEGRAL, 1, 4, true},
    {"int", ETGREATESTINTEGER, 1, 1, false},
    {"floor", ETGREATESTINTEGER, 1, 1, false},
    {"factorial", ETFACTORIAL, 1, 1, false},
    {"perm", ETPERMUTATION, 2, 2, false},
    {"comb", ETCOMBINATION, 2, 2, false},
    {"vector", ETVECTOR3D, 1, 3, true},
    {"norm", ETNORM, 1, 1, false},
    {"magnitude", ETNORM, 1, 1, false},
};

char lowered(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

const FunctionForm* findForm(const CString& lowerName)
{
    for (const FunctionForm& form : functionForms) {
        if (lowerName.Compare(form.word) == 0)
            return &form;
    }
    return nullptr;
}

// Clears what a node held before it is rebuilt from text.
void clearNode(MExpression* node)
{
    node->children.deleteAll();
    node->resetLeafPointers();
}

// The node becomes type with one child per piece of text cut at the positions.
void buildFromPieces(MExpression* node, int type, const CString& text, const std::vector<int>& cuts)
{
    clearNode(node);
    node->type = type;
    node->markRewritten();
    node->children.growTo(static_cast<int>(cuts.size()) + 1);
    int start = 0;
    for (size_t k = 0; k <= cuts.size(); ++k) {
        const int end = k < cuts.size() ? cuts[k] : text.GetLength();
        node->children.append(new MExpression(static_cast<const char*>(text.Mid(start, end - start))));
        start = end + 1;
    }
}

// Where a text splits, weakest operator first: at every top-level "+" (a sum), else every "*" (a product),
// else the last "/" and else the first "^"; type 0 when there is none. Sums and products take all their
// top-level operands at once: the nested halves of a split at the first operator would be flattened into
// the same list. One scan finds all four, outside parentheses, brackets and double quotes.
struct WeakestSplit
{
    int type = 0;
    std::vector<int> cuts;
};

// Calls visit(i, c) for each character outside parentheses, brackets and double quotes, brackets excluded.
template <typename Visit>
void forEachTopLevel(const CString& text, Visit visit)
{
    int parens = 0;
    int brackets = 0;
    bool quoted = false;
    const char* chars = text;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char c = chars[i];
        if (c == '"')
            quoted = !quoted;
        if (quoted || c == '"')
            continue;
        if (c == '(')
            ++parens;
        else if (c == ')')
            --parens;
        else if (c == '[')
            ++brackets;
        else if (c == ']')
            --brackets;
        else if (parens == 0 && brackets == 0)
            visit(i, c);
    }
}

WeakestSplit weakestSplit(const CString& text)
{
    WeakestSplit split;
    std::vector<int> times;
    int lastDivide = -1;
    int firstPower = -1;
    forEachTopLevel(text, [&](int i, char c) {
        if (c == '+')
            split.cuts.push_back(i);
        else if (c == '*')
            times.push_back(i);
        else if (c == '/')
            lastDivide = i;
        else if (c == '^' && firstPower < 0)
            firstPower = i;
    });
    if (!split.cuts.empty())
        split.type = ETSUM;
    else if (!times.empty())
        split = {ETPRODUCT, std::move(times)};
    else if (lastDivide >= 0)
        split = {ETQUOTIENT, {lastDivide}};
    else if (firstPower >= 0)
        split = {ETPOWER, {firstPower}};
    return split;
}

} // namespace

// Positions of op outside parentheses, brackets and double quotes.
std::vector<int> topLevelPositions(const CString& text, char op)
{
    std::vector<int> positions;
    forEachTopLevel(text, [&](int i, char c) {
        if (c == op)
            positions.push_back(i);
    });
    return positions;
}

bool MExpression::isNameOfFunction(CString name)
{
    name.MakeLower();
    return findForm(name) != nullptr;
}

bool MExpression::beginsAFunctionCall(const char* p)
{
    if (!p)
        return false;
    // Every function word is letters only, so a call is a run of letters with "(" right behind it; most
    // letters and digits the parser asks about are not, and need no look at the table.
    size_t run = 0;
    while (lowered(p[run]) >= 'a' && lowered(p[run]) <= 'z')
        ++run;
    if (p[run] != '(')
        return false;
    for (const FunctionForm& form : functionForms) {
        const char* word = form.word;
        const char* q = p;
        while (*word && lowered(*q) == *word) {
            ++q;
            ++word;
        }
        if (*word == '\0' && *q == '(')
            return true;
    }
    return false;
}

bool MExpression::parse(CString& text, MExpression* node)
{
    if (!node)
        return false;
    finalProcessing(text);
    const WeakestSplit split = weakestSplit(text);
    if (split.type) {
        buildFromPieces(node, split.type, text, split.cuts);
        return true;
    }
    const int open = text.Find('(');
    if (text.EndsWith(")") && open > 0) {
        clearNode(node);
        CString name = text.Left(open);
        name.MakeLower();
        const FunctionForm* form = findForm(name);
        if (!form) {
            node->destroyTree();
            return false;
        }
        if (form->special)
            return engine::parseSpecialFunction(*node, name, text);
        return engine::parseFunctionGeneral(*node, form->type, text, form->minArguments, form->maxArguments);
    }
    if (text[0] == '[') {
        clearNode(node);
        return engine::parseBracketedLeaf(*node, text);
    }
    clearNode(node);
    node->type = node->term.parse(text) ? ETTERM : ETILLEGAL;
    node->markRewritten();
    return true;
}

bool engine::parseFunctionGeneral(MExpression& node, int nodeType, const CString& text, int minArguments,
                                  int maxArguments)
{
    node.parseFunctionParameters(text);
    const int count = node.children.count();
    if (count < minArguments || count > maxArguments) {
        node.destroyTree();
        return false;
    }
    node.type = nodeType;
    node.markRewritten();
    return true;
}

void MExpression::cursorySimplify()
{
    if (type == ETILLEGAL)
        return;
    for (int i = 0; i < children.count(); ++i) {
        if (MExpression* child = children[i])
            child->cursorySimplify();
    }
    if (type != ETSUM && type != ETPRODUCT)
        return;
    absorbSameOperation();
    if (children.count() == 1)
        becomeChild(0);
}
