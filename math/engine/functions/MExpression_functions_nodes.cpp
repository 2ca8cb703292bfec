/*
 * Builds function nodes from copies of their arguments, classifies nodes by kind and rewrites
 * trigonometric functions as quotients of sines and cosines. A ratio code from 0 to 5 ties the
 * parts together: getTrigRatioCode gives a function and its inverse the same code, and two
 * parallel tables turn a code back into a node type. The creating functions simplify nothing. The
 * queries walk the tree without changing it, while rewriteTrigFuncsUsingOnlySinCos edits it in
 * place.
 */
#include "math/engine/MExpression.h"

#include <utility>

MExpression createUnaryFunctionTree(int type, const MExpression& argument)
{
    // The argument is copied, so the caller keeps its own tree and the new node owns the copy.
    return MExpression(type, new MExpression(argument));
}

MExpression createBinaryFunctionTree(int type, const MExpression& a, const MExpression& b)
{
    return MExpression(type, new MExpression(a), new MExpression(b));
}

MExpression sin(const MExpression& argument)
{
    return createUnaryFunctionTree(ETSIN, argument);
}

MExpression cos(const MExpression& argument)
{
    return createUnaryFunctionTree(ETCOS, argument);
}

MExpression tan(const MExpression& argument)
{
    return createUnaryFunctionTree(ETTAN, argument);
}

MExpression sec(const MExpression& argument)
{
    return createUnaryFunctionTree(ETSEC, argument);
}

MExpression csc(const MExpression& argument)
{
    return createUnaryFunctionTree(ETCSC, argument);
}

MExpression cot(const MExpression& argument)
{
    return createUnaryFunctionTree(ETCOT, argument);
}

MExpression asin(const MExpression& argument)
{
    return createUnaryFunctionTree(ETASIN, argument);
}

MExpression acos(const MExpression& argument)
{
    return createUnaryFunctionTree(ETACOS, argument);
}

MExpression atan(const MExpression& argument)
{
    return createUnaryFunctionTree(ETATAN, argument);
}

MExpression asec(const MExpression& argument)
{
    return createUnaryFunctionTree(ETASEC, argument);
}

MExpression acsc(const MExpression& argument)
{
    return createUnaryFunctionTree(ETACSC, argument);
}

MExpression acot(const MExpression& argument)
{
    return createUnaryFunctionTree(ETACOT, argument);
}

namespace {

// Node types by ratio code (0 sin, 1 cos, 2 tan, 3 csc, 4 sec, 5 cot).
constexpr int trigTypes[] = {ETSIN, ETCOS, ETTAN, ETCSC, ETSEC, ETCOT};
// Both tables must keep the order of getTrigRatioCode, since getInverseTrigFunction uses one code
// to index either of them. Cosecant comes before secant here.
constexpr int inverseTrigTypes[] = {ETASIN, ETACOS, ETATAN, ETACSC, ETASEC, ETACOT};

// The node type that code names: a ratio code or one of the given types; 0 for anything else.
int typeForCode(int code, const int (&types)[6])
{
    // Codes are tried before types, so a node type whose value lay between 0 and 5 would be read
    // as a ratio code.
    if (code >= 0 && code < 6)
        return types[code];
    for (int type : types) {
        if (type == code)
            return type;
    }
    return 0;
}

} // namespace

MExpression trigFunction(int code, const MExpression& argument)
{
    // Code 4 and ETSEC both give a secant. An unknown code gives the expression 0, not an illegal
    // node.
    const int type = typeForCode(code, trigTypes);
    return type ? createUnaryFunctionTree(type, argument) : MExpression(0L);
}

MExpression inverseTrigFunction(int code, const MExpression& argument)
{
    const int type = typeForCode(code, inverseTrigTypes);
    return type ? createUnaryFunctionTree(type, argument) : MExpression(0L);
}

bool MExpression::isAFunction() const
{
    switch (type) {
    case ETABS:
    case ETROOT:
    case ETLOG:
    case ETGREATESTINTEGER:
    case ETFACTORIAL:
    case ETPERMUTATION:
    case ETCOMBINATION:
    case ETNORM:
        return true;
    default:
        return isTrigFunction(type) || isInverseTrigFunction(type);
    }
}

void MExpression::getAllFunctions(MChildList& list)
{
    // The search stops at the outermost function: sin(|x|) adds the sine but not the absolute
    // value inside it. The list receives pointers into this tree, not copies, so they last only as
    // long as the nodes do.
    if (isAFunction()) {
        list.append(this);
        return;
    }
    if (type == ETILLEGAL)
        return;
    for (int i = 0; i < children.count(); ++i) {
        if (children[i])
            children[i]->getAllFunctions(list);
    }
}

bool MExpression::containsTrigFunction() const
{
    for (int kind : {ETSIN, ETCOS, ETTAN, ETCSC, ETSEC, ETCOT}) {
        if (findFunction(kind))
            return true;
    }
    return false;
}

bool MExpression::containsTrigFunctionOtherThanSineOrCosine() const
{
    for (int kind : {ETTAN, ETSEC, ETCSC, ETCOT}) {
        if (findFunction(kind))
            return true;
    }
    return false;
}

bool MExpression::containsInverseTrigFunction() const
{
    for (int kind : {ETASIN, ETACOS, ETATAN, ETASEC, ETACSC, ETACOT}) {
        if (findFunction(kind))
            return true;
    }
    return false;
}

bool MExpression::rewriteTrigFuncsUsingOnlySinCos()
{
    bool changed = false;
    // Children come first, so in sec(tan(x)) the tangent is already a quotient when the secant is
    // rewritten. A tangent or cotangent then copies an argument that needs no further work.
    for (int i = 0; i < children.count(); ++i) {
        if (children[i] && children[i]->rewriteTrigFuncsUsingOnlySinCos())
            changed = true;
    }
    const bool rewritable = type == ETTAN || type == ETCOT || type == ETSEC || type == ETCSC;
    if (rewritable && children.count() == 1 && children[0]) {
        // The existing argument node moves into one new function node; the other gets a copy.
        MExpression* argument = children[0];
        // Detaches the argument without deleting it, because one of the new nodes takes it over.
        children.emptyList();
        MExpression* numerator = nullptr;
        MExpression* denominator = nullptr;
        switch (type) {
        case ETTAN:
            numerator = new MExpression(ETSIN, new MExpression(*argument));
            denominator = new MExpression(ETCOS, argument);
            break;
        case ETCOT:
            numerator = new MExpression(ETCOS, new MExpression(*argument));
            denominator = new MExpression(ETSIN, argument);
            break;
        case ETSEC:
            numerator = new MExpression(1L);
            denominator = new MExpression(ETCOS, argument);
            break;
        default:
            numerator = new MExpression(1L);
            denominator = new MExpression(ETSIN, argument);
            break;
        }
        for (MExpression* node : {numerator, denominator})
            node->setOptionsFrom(*this);
        // The type changes only after the switch, which still reads the old one. The quotient
        // needs the numerator appended first.
        type = ETQUOTIENT;
        children.append(numerator);
        children.append(denominator);
        changed = true;
    }
    // A change anywhere below marks this node too, and through the return value each ancestor up
    // to the starting node.
    if (changed) {
        markRewritten();
    }
    return changed;
}

// A function and its inverse share a code, so the caller must know which of the two it has. Other
// types give -1, which must not be used as an index.
int getTrigRatioCode(int type)
{
    switch (type) {
    case ETSIN:
    case ETASIN:
        return 0;
    case ETCOS:
    case ETACOS:
        return 1;
    case ETTAN:
    case ETATAN:
        return 2;
    case ETCSC:
    case ETACSC:
        return 3;
    case ETSEC:
    case ETASEC:
        return 4;
    case ETCOT:
    case ETACOT:
        return 5;
    default:
        return -1;
    }
}

int MExpression::getTrigRatioCode() const
{
    return ::getTrigRatioCode(type);
}

// A t of 0 means the type of this node. The test relies on the six trigonometric types lying
// together between ETSIN and ETCOT in the enumeration.
bool MExpression::isTrigFunction(int t) const
{
    const int kind = t ? t : type;
    return kind >= ETSIN && kind <= ETCOT;
}

bool MExpression::isInverseTrigFunction(int t) const
{
    const int kind = t ? t : type;
    // The inverse types are tested as two ranges, so a type numbered between ETATAN and ETASEC is
    // not taken for one.
    return (kind >= ETASIN && kind <= ETATAN) || (kind >= ETASEC && kind <= ETACOT);
}

// Works in both directions: ETSIN gives ETASIN and ETASIN gives ETSIN. Any other kind gives 0, and
// that test also keeps -1 from indexing the tables.
int MExpression::getInverseTrigFunction(int t) const
{
    const int kind = t ? t : type;
    const int code = ::getTrigRatioCode(kind);
    if (code < 0)
        return 0;
    return isTrigFunction(kind) ? inverseTrigTypes[code] : trigTypes[code];
}

MExpression abs(const MExpression& e)
{
    return createUnaryFunctionTree(ETABS, e);
}

MExpression greatestInt(const MExpression& e)
{
    return createUnaryFunctionTree(ETGREATESTINTEGER, e);
}
