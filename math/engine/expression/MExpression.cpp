/*
 * Builds, copies, moves, prints and walks expression trees. A node's type decides where its
 * content lives: in term for ETTERM, in a leaf object for matrices, vectors, integrals and the
 * like, and in children for the rest. Copying duplicates that content down the whole tree, while
 * moving hands over the leaf object and the child list. The printing and digit queries follow the
 * same split, asking the term or leaf object, or recursing into the children and combining their
 * answers.
 */
#include "math/engine/MExpression.h"

#include "math/engine/MIntegerPolynomial.h"
#include "math/engine/MTrigRatios.h"
#include "math/engine/expression/MExpressionInternal.h"
#include "math/objects/MEvaluation.h"
#include "math/objects/MExpVector2D.h"
#include "math/objects/MExpVector3D.h"
#include "math/objects/MIntegral.h"
#include "math/objects/MMatrix.h"
#include "math/objects/MSummation.h"
#include "math/objects/MVectorVar.h"

#include "core/CString.h"
#include "core/VnNumeric.h"
#include "math/typeset/MMathObject.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

// These are built during static initialisation, so the initialisers of globals in other source
// files must not rely on them being ready.
const MExpression g_ExpNum_0(0L);
const MExpression g_ExpNum_1(1L);
const MExpression g_ExpNum_2(2L);
const MExpression g_ExpNum_3(3L);
const MExpression g_ExpNum_4(4L);
const MExpression g_ExpNum_10(10L);
const MExpression g_ExpNum_Neg_1(-1L);
const MExpression g_ExpVar_e(MTerm('e', 1));
const MExpression g_ExpVar_i(MTerm(MNumber(1L, 1)));

namespace {

// The printable services reach expressions through hooks, since the painter
// layer cannot see this class.
[[maybe_unused]] const bool hooksInstalled = [] {
    // The lambda runs once during static initialisation; the bool it sets exists only so that the
    // hooks are installed without an explicit start-up call.
    MPrintable::ExpressionHooks hooks;
    hooks.digitsInLongestNumber = [](const MExpression* e) { return e->digitsInLongestNumber(); };
    hooks.maxNumDecimalPlaces = [](const MExpression* e) { return e->maxNumDecimalPlaces(); };
    MPrintable::setExpressionHooks(hooks);
    return true;
}();

} // namespace

MExpression::MExpression()
    : term(0L)
{
}

MExpression::MExpression(int value)
    : term(static_cast<long>(value))
{
}

MExpression::MExpression(long value)
    : term(value)
{
}

MExpression::MExpression(double value)
    : term(MNumber(value, 0))
{
    // An infinity or NaN, such as 1.0 / 0.0, gives an illegal node, so later code sees the failure
    // in the type and need not test the number.
    if (!std::isfinite(value)) {
        type = ETILLEGAL;
        markRewritten();
    }
}

MExpression::MExpression(const MTerm& t)
    : status(ESUNSIMPLIFIED)
    , term(t)
{
}

MExpression::MExpression(const MNumber& number)
    : status(ESUNSIMPLIFIED)
    , term(number)
{
}

// The node takes over the child pointer and its destructor deletes it, so the argument must come
// from new and belong to no other tree.
MExpression::MExpression(int nodeType, MExpression* a)
    : type(nodeType)
    , status(ESUNSIMPLIFIED)
{
    children.append(a);
}

MExpression::MExpression(int nodeType, MExpression* a, MExpression* b)
    : type(nodeType)
    , status(ESUNSIMPLIFIED)
{
    children.append(a);
    children.append(b);
}

MExpression::MExpression(char letter, const MExpression& subscript, int power)
    : status(ESUNSIMPLIFIED)
    , term(MNumber(1L, 0), MVar(letter, power, new MMathObject(subscript, 0)))
{
}

// Zero coefficients are left out. Coefficients 3, 0, -2 for powers 0, 1, 2 give the summands 3 and
// -2x^2, in that order when ascending is set and reversed otherwise.
MExpression::MExpression(const MIntegerPolynomial& polynomial, char letter, int ascending)
    : term(0L)
{
    std::vector<MExpression*> terms;
    for (int power = 0; power <= polynomial.getDegree(); ++power) {
        const long long coefficient = polynomial[static_cast<unsigned>(power)];
        if (coefficient == 0)
            continue;
        const MNumber number(static_cast<long>(coefficient), 0);
        auto* node =
            new MExpression(power == 0 ? MTerm(number) : MTerm(number, MVar(letter, power, nullptr)));
        node->status = ESSIMPLIFIED;
        terms.push_back(node);
    }
    if (!ascending)
        std::reverse(terms.begin(), terms.end());
    // A sum is made only for two or more terms. A single one, such as 5x, moves into this node and
    // its shell is deleted; with none the node keeps the 0 it started with.
    if (terms.size() == 1) {
        term = terms[0]->term;
        delete terms[0];
    } else if (terms.size() > 1) {
        type = ETSUM;
        for (MExpression* node : terms)
            children.append(node);
    }
}

// The term is built once, as a copy for a term node; any other node gets a blank term, not a copy of the one
// its source carries unused.
MExpression::MExpression(const MExpression& other)
    : MPrintable()
    , type(other.type)
    , term(other.type == ETTERM ? MTerm(other.term) : MTerm())
{
    other.copyAllButTermInto(*this);
}

MExpression::MExpression(MExpression&& other) noexcept
    : type(other.type)
    , status(other.status)
    , children(std::move(other.children))
    , sizeValid(other.sizeValid)
    , divisionStyle(other.divisionStyle)
    , multiplicationSign(other.multiplicationSign)
    , negativeParens(other.negativeParens)
    , imaginaryParens(other.imaginaryParens)
    , trigUnits(other.trigUnits)
    , cachedSize(other.cachedSize)
    , term(std::move(other.term))
{
    // The initialiser list does not cover the leaf object; it is moved here, so that only one of
    // the two nodes ends up deleting it.
    engine::takeLeafFrom(*this, other);
}

MExpression& MExpression::operator=(const MExpression& other)
{
    // Without this test an assignment to itself would delete the children before copying them.
    if (this == &other)
        return *this;
    // copySelf appends to the children the target already has, so the old ones must go first or
    // they would stay in front of the copies.
    destroyTree();
    other.copySelf(this);
    return *this;
}

MExpression& MExpression::operator=(MExpression&& other) noexcept
{
    becomeExpression(&other);
    return *this;
}

MExpression::~MExpression()
{
    // The node owns both its leaf object and its children; deleting a child runs this destructor
    // again, so the whole subtree goes.
    resetLeafPointers();
    children.deleteAll();
}

void MExpression::copySelf(MExpression* dest) const
{
    dest->type = type;
    // The term of any other kind of node is unused, so copying it would be wasted work.
    if (type == ETTERM && dest != this)
        dest->term = term;
    copyAllButTermInto(*dest);
}

void MExpression::copyAllButTermInto(MExpression& dest) const
{
    engine::copyLeafInto(*this, dest);
    dest.copyStateFrom(*this);
    dest.children.growTo(dest.children.count() + children.count());
    // A null child is copied as null, so every child keeps its index; a limit, for one, tells its
    // three parts apart by position.
    for (int i = 0; i < children.count(); ++i)
        dest.children.append(children[i] ? new MExpression(*children[i]) : nullptr);
}

// Takes over the source's content without copying its subtree. The source must not lie inside this
// node's own tree, because the children here are deleted before it is read. Its emptied shell
// remains the caller's to delete.
void MExpression::becomeExpression(MExpression* source)
{
    if (source == this)
        return;
    children.deleteAll();
    // A leaf object of this node's former kind must not outlive the kind.
    resetLeafPointers();
    type = source->type;
    if (type == ETTERM)
        term = source->term;
    engine::takeLeafFrom(*this, *source);
    copyStateFrom(*source);
    children = std::move(source->children);
}

// Leaves an illegal node without children that can still be printed, assigned to or deleted. The
// result is true in every case.
bool MExpression::destroyTree()
{
    children.deleteAll();
    type = ETILLEGAL;
    markRewritten();
    return true;
}

int MExpression::size() const
{
    if (type == ETTERM)
        return term.size();
    // One is counted for each gap between neighbouring children, where an operator stands: three
    // children of sizes 1, 1 and 2 give 2 + 4 = 6.
    int total = children.count() - 1;
    for (int i = 0; i < children.count(); ++i) {
        if (children[i])
            total += children[i]->size();
    }
    return total;
}

void MExpression::resetSizeData()
{
    // A node's size depends on everything below it, so the reset goes through the term, whichever
    // leaf objects are present, and the whole subtree.
    sizeValid = 0;
    term.resetSizeData();
    if (matrix)
        matrix->resetSizeData();
    if (summation)
        summation->resetSizeData();
    if (evaluation)
        evaluation->resetSizeData();
    if (integral)
        integral->resetSizeData();
    if (vectorVar)
        vectorVar->resetSizeData();
    if (vector2D)
        vector2D->resetSizeData();
    if (vector3D)
        vector3D->resetSizeData();
    for (int i = 0; i < children.count(); ++i) {
        if (children[i])
            children[i]->resetSizeData();
    }
}

void MExpression::setOutputOption(int value, int thisNodeOnly)
{
    // The value alone tells which option is meant, so the groups must not overlap. A value in none
    // of them returns before anything is changed or passed on.
    if (value >= DSFRACTIONBAR && value <= DSMIXED)
        divisionStyle = value;
    else if (value >= MSDOT && value <= MSNONE)
        multiplicationSign = value;
    else if (value == NPPARENS || value == NPPLAIN)
        negativeParens = value;
    else if (value == IPPARENS || value == IPPLAIN)
        imaginaryParens = value;
    else if (value == TUDEGREES || value == TURADIANS)
        trigUnits = value;
    else
        return;
    // A matrix hands the option to its matrix object even when thisNodeOnly is set.
    if (type == ETMATRIX) {
        if (matrix)
            matrix->setOutputOption(value);
        return;
    }
    if (thisNodeOnly)
        return;
    for (int i = 0; i < children.count(); ++i) {
        if (children[i])
            children[i]->setOutputOption(value, 0);
    }
}

namespace {

CString joined(const MChildList& children, const char* separator)
{
    CString text = "(";
    // A flag, not the index, decides on the separator, so a null child at the front leaves no
    // stray one: null, x and 2 with " + " give "(x + 2)".
    bool first = true;
    for (int i = 0; i < children.count(); ++i) {
        if (!children[i])
            continue;
        if (!first)
            text += separator;
        text += children[i]->recursivePrint();
        first = false;
    }
    return text + ")";
}

// name + the children joined by ", " + ")"; a null child is skipped.
CString call(const char* name, const MChildList& children)
{
    // The name brings its own opening parenthesis, as in "root(", so only the closing one is added
    // at the end.
    CString text = name;
    bool first = true;
    for (int i = 0; i < children.count(); ++i) {
        if (!children[i])
            continue;
        if (!first)
            text += ", ";
        text += children[i]->recursivePrint();
        first = false;
    }
    return text + ")";
}

// A term the power text may leave without parentheses: a real number (pi and e
// count) of at least 0.
bool isPlainBase(const MExpression& e)
{
    // A sum prints its own parentheses, so a second pair would be redundant.
    if (e.type == ETSUM)
        return true;
    return e.type == ETTERM && e.term.isNumber(1, 1) && !e.term.isImaginary() &&
           e.term.getCoef().hasNonnegativeRealValue();
}

} // namespace

CString MExpression::recursivePrint() const
{
    // Both are read for every type, terms without children included, so the list has to give null
    // past its end.
    const MExpression* first = children[0];
    const MExpression* second = children[1];
    switch (type) {
    case ETSUM:
        return joined(children, " + ");
    case ETPRODUCT:
        return joined(children, " * ");
    case ETQUOTIENT:
        return joined(children, " / ");
    case ETPOWER: {
        // A node lacking a part it needs leaves the switch and prints as the unknown-type text at
        // the end instead of dereferencing null.
        if (!first || !second)
            break;
        CString text = "(";
        text +=
            isPlainBase(*first) ? first->recursivePrint() + " ^ " : "(" + first->recursivePrint() + ") ^ ";
        // A sum brings its parentheses and a term needs none; anything else gets a pair. Base 2
        // with the quotient 1 / 2 as exponent gives "(2 ^ ((1 / 2)))".
        const bool bareExponent = second->type == ETSUM || second->type == ETTERM;
        text += bareExponent ? second->recursivePrint() : "(" + second->recursivePrint() + ")";
        return text + ")";
    }
    case ETTERM:
        return term.print();
    case ETABS:
        return first ? "|" + first->recursivePrint() + "|" : CString("||");
    case ETROOT:
        return call("root(", children);
    case ETLOG:
        return call("log(", children);
    case ETPERMUTATION:
        return call("perm(", children);
    case ETCOMBINATION:
        return call("comb(", children);
    case ETCOMPOSE:
        return call("compose(", children);
    case ETLAGRANGE:
        return call("lagrange(", children);
    case ETLEIBNIZ:
        return call("leibniz(", children);
    case ETGREATESTINTEGER:
        return call("int(", children);
    case ETFACTORIAL:
        return call("factorial(", children);
    case ETNORM:
        return call("norm(", children);
    case ETLIMIT: {
        // The children are the variable, the value approached and the function, giving for example
        // "lim(x --> 0 from the right of (1 / x))".
        const MExpression* function = children[2];
        if (!first || !second || !function)
            break;
        CString text = "lim(" + first->recursivePrint() + " --> " + second->recursivePrint();
        if (isLeftHandedLimit())
            text += " from the left";
        else if (isRightHandedLimit())
            text += " from the right";
        return text + " of " + function->recursivePrint() + ")";
    }
    case ETMATRIX:
        if (matrix)
            return matrix->print();
        break;
    case ETSUMMATION:
        if (summation)
            return summation->print();
        break;
    case ETEVALUATION:
        if (evaluation)
            return evaluation->print();
        break;
    case ETINTEGRAL:
        if (integral)
            return integral->print();
        break;
    case ETVECTORVAR:
        if (vectorVar)
            return vectorVar->print();
        break;
    case ETVECTOR2D:
        if (vector2D)
            return vector2D->print();
        break;
    case ETVECTOR3D:
        if (vector3D)
            return vector3D->print();
        break;
    case ETILLEGAL:
        return "Illegal expression 62.7";
    default:
        // Trig kinds are recognised by these tests, not by case labels. An inverse function prints
        // as its ratio's abbreviation with an "a" in front, so "sin" becomes "asin(x)".
        if (first && (isTrigFunction() || isInverseTrigFunction())) {
            const CString name = getTrigRatioAbbreviation(getTrigRatioCode());
            return (isInverseTrigFunction() ? "a" + name : name) + "(" + first->recursivePrint() + ")";
        }
        break;
    }
    return "UNKNOWN TYPE OF NODE.  E6656.";
}

CString MExpression::print() const
{
    CString text = recursivePrint();
    // Turns "(x + -3)" into "(x - 3)"; the next replacement turns "(2 * (x + 1))" into "(2 (x +
    // 1))".
    text.Replace("+ -", "- ");
    text.Replace("* (", "(");
    // Taken only after the replacements, since changing the string can move its buffer and leave
    // an earlier pointer dangling.
    const char* raw = text;
    if (text.GetLength() >= 2 && raw[0] == '(') {
        // Finds where the first parenthesis closes. The outer pair is dropped only if that is the
        // last character: "((x) ^ 2)" becomes "(x) ^ 2", but "(a) ^ (b)" closes at index 2 of 9
        // characters and stays, as stripping it would give "a) ^ (b".
        int depth = 0;
        int close = -1;
        for (int i = 0; i < text.GetLength(); ++i) {
            if (raw[i] == '(')
                ++depth;
            else if (raw[i] == ')' && --depth == 0) {
                close = i;
                break;
            }
        }
        if (close == text.GetLength() - 1)
            text = text.Mid(1, text.GetLength() - 2);
    }
    return text;
}

bool MExpression::containsType(int kind) const
{
    if (type == kind)
        return true;
    switch (type) {
    case ETTERM:
        // A term is asked too, because its letter can carry a subscript made from an expression.
        return term.containsExpressionType(kind);
    case ETMATRIX:
        return matrix && matrix->containsExpressionType(kind);
    case ETSUMMATION:
        return summation && summation->containsExpressionType(kind);
    case ETEVALUATION:
        return evaluation && evaluation->containsExpressionType(kind);
    case ETINTEGRAL:
        return integral && integral->containsExpressionType(kind);
    case ETVECTORVAR:
        return vectorVar && vectorVar->containsExpressionType(kind);
    case ETVECTOR2D:
        return vector2D && vector2D->containsExpressionType(kind);
    case ETVECTOR3D:
        return vector3D && vector3D->containsExpressionType(kind);
    default:
        break;
    }
    for (int i = 0; i < children.count(); ++i) {
        if (children[i] && children[i]->containsType(kind))
            return true;
    }
    return false;
}

void MExpression::substitute(char letter, const MExpression& value, int bare)
{
    // A term is replaced as a whole by the expression its substitution gives, so this node can
    // change its kind; other nodes only pass the call to their children.
    if (type == ETTERM) {
        *this = term.substitute(letter, value, bare);
    } else {
        for (int i = 0; i < children.count(); ++i) {
            if (children[i])
                children[i]->substitute(letter, value, bare);
        }
    }
    // Runs at every node visited, whether or not the letter occurred below it.
    markRewritten();
}

namespace {

// The first term reached from node through first children of products and
// quotients, or null.
MExpression* leadingTerm(MExpression* node)
{
    // From (3x * y) / 2 this goes to the product and then to 3x. A sum ends the search with null,
    // since changing the sign of one summand would not negate the sum.
    while (node && (node->type == ETPRODUCT || node->type == ETQUOTIENT))
        node = node->children[0];
    return node && node->type == ETTERM ? node : nullptr;
}

} // namespace

namespace {

// Vector objects keep their components read-only, so the tidied components make a new vector.
template <typename Vector, typename... Components>
bool eliminateInComponents(Vector* vector, Components... indexes)
{
    // The components form a single column, so indexes 0 and 1 build the new vector from entries
    // (0, 0) and (1, 0).
    MMatrix components = vector->getComponents();
    if (!components.eliminateDoubleNegatives())
        return false;
    *vector = Vector(*components.getEntry(indexes, 0)...);
    return true;
}

} // namespace

bool MExpression::eliminateDoubleNegatives()
{
    if (type == ETTERM || type == ETILLEGAL)
        return false;
    bool leafChanged = false;
    if (type == ETMATRIX && matrix)
        leafChanged = matrix->eliminateDoubleNegatives();
    else if (type == ETINTEGRAL && integral)
        leafChanged = integral->eliminateDoubleNegatives();
    else if (type == ETVECTOR2D && vector2D)
        leafChanged = eliminateInComponents(vector2D, 0, 1);
    else if (type == ETVECTOR3D && vector3D)
        leafChanged = eliminateInComponents(vector3D, 0, 1, 2);
    if (leafChanged)
        sizeValid = 0;
    // A leaf's expressions sit in its object and were dealt with above, so there are no children
    // to walk.
    if (isLeafNode())
        return leafChanged;
    // Children are tidied first, so the test on this product sees its factors in their final form.
    bool changed = false;
    for (int i = 0; i < children.count(); ++i) {
        if (children[i] && children[i]->eliminateDoubleNegatives())
            changed = true;
    }
    // Handles a leading -1 before a factor whose leading term is negative: -1 * (-3x / y) loses
    // the -1 and becomes 3x / y. The node stays a product even when one child is left.
    if (type == ETPRODUCT && children.count() >= 2 && children[0]->type == ETTERM &&
        children[0]->term.isValueUnsimplified(-1)) {
        MExpression* inner = leadingTerm(children[1]);
        if (inner && inner->term.getCoef().hasNegativeRealValue()) {
            children.deleteAt(0);
            // After the deletion the former second child stands at index 0, so this search arrives
            // at the same term as inner.
            if (MExpression* first = leadingTerm(children[0])) {
                first->term.changeSign();
                first->sizeValid = 0;
            }
            changed = true;
        }
    }
    // A change anywhere below alters this node's printed extent as well, so its cached size is
    // dropped at each level on the way up.
    if (changed)
        sizeValid = 0;
    return changed;
}

namespace {

// The largest value of a statistic over the children; 0 without children.
int largestOverChildren(const MChildList& children, int (MExpression::*statistic)() const)
{
    // The statistic calls itself on each child, so the maximum covers the whole subtree. Starting
    // from 0 also means the result is never negative.
    int largest = 0;
    for (int i = 0; i < children.count(); ++i) {
        if (children[i])
            largest = std::max(largest, (children[i]->*statistic)());
    }
    return largest;
}

// The same over the expressions inside a leaf object.
int largestOver(const QList<MExpression*>& expressions, int (MExpression::*statistic)() const)
{
    // Entries are dereferenced without a null test, so the list must hold no null pointers, unlike
    // a child list.
    int largest = 0;
    for (const MExpression* expression : expressions)
        largest = std::max(largest, (expression->*statistic)());
    return largest;
}

} // namespace

int MExpression::digitsInLongestNumber() const
{
    if (type == ETTERM)
        return term.numSignificantDigits();
    // Expressions in a leaf object are not among the children, so they are collected from it
    // first. Numbers compete and are not added up: parts answering 3 and 1 give 3.
    return isLeafNode() ? largestOver(collectExpressionsFromLeafNode(), &MExpression::digitsInLongestNumber)
                        : largestOverChildren(children, &MExpression::digitsInLongestNumber);
}

// Takes the same route with decimal places: a sum of terms with 2 and 1 places gives 2.
int MExpression::maxNumDecimalPlaces() const
{
    if (type == ETTERM)
        return term.numDecimalPlaces();
    return isLeafNode() ? largestOver(collectExpressionsFromLeafNode(), &MExpression::maxNumDecimalPlaces)
                        : largestOverChildren(children, &MExpression::maxNumDecimalPlaces);
}
