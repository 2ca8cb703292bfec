/*
 * Answers questions about an expression tree without rewriting it; where an answer needs
 * simplification, a copy is simplified. Most queries look at the node type, then either ask the
 * object a leaf holds or recurse into the children. Questions about variables collect them into an
 * MVariableList through helpCountVarsFast, and questions about size or sign mostly evaluate
 * through asDecimal. Several queries that fail leave their output parameter as it was, so the
 * returned flag has to be checked first.
 */
#include "math/engine/MExpression.h"

#include "core/VnNumeric.h"
#include "math/engine/expression/MExpressionInternal.h"
#include "math/objects/MEvaluation.h"
#include "math/objects/MExpVector2D.h"
#include "math/objects/MExpVector3D.h"
#include "math/objects/MIntegral.h"
#include "math/objects/MMatrix.h"
#include "math/objects/MSummation.h"
#include "math/objects/MVectorVar.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Samples a graph walk takes at most, whatever the step.
constexpr double maxGraphSamples = 1000000;

// The default simplification mode (a quotient of sums).
constexpr int defaultSimplifyMode = 600;

// Only the coefficient is tested, so 3x^2 passes as well as 3.
bool isRealIntegerTerm(const MExpression& e)
{
    return e.type == ETTERM && e.term.getCoef().getType() == MNumber::Integer &&
           !e.term.getCoef().isImaginary();
}

} // namespace

int MExpression::countVars(int skipE, int skipPi) const
{
    MVariableList list;
    helpCountVarsFast(list);
    return list.count(skipE, skipPi);
}

bool MExpression::isLeafNode() const
{
    // These types keep their content in a term or an object of their own instead of in children. A
    // node of another type is no leaf even when it has no children.
    switch (type) {
    case ETTERM:
    case ETMATRIX:
    case ETSUMMATION:
    case ETEVALUATION:
    case ETINTEGRAL:
    case ETVECTORVAR:
    case ETVECTOR2D:
    case ETVECTOR3D:
        return true;
    default:
        return false;
    }
}

bool MExpression::allChildrenAreTerms() const
{
    // A node without children passes, since nothing contradicts it.
    for (int i = 0; i < children.count(); ++i) {
        if (!children[i] || children[i]->type != ETTERM)
            return false;
    }
    return true;
}

int MExpression::getTreeSize() const
{
    // Counts this node and its descendants, so a quotient of two terms gives 3. A matrix or an
    // integral counts as one node, whatever it holds.
    int total = 1;
    for (int i = 0; i < children.count(); ++i) {
        if (children[i])
            total += children[i]->getTreeSize();
    }
    return total;
}

// Gives the tree's own child, possibly null; it stays the property of the tree and must not be
// deleted by the caller.
MExpression* MExpression::getChild(int index) const
{
    return children[index];
}

// Overload resolution picks this one for a non-const object, and it returns a copy: changing the
// result does not change the tree. A null child comes back as an emptied node.
MExpression MExpression::getChild(int index)
{
    if (const MExpression* child = children[index])
        return *child;
    MExpression illegal;
    illegal.destroyTree();
    return illegal;
}

// The node itself counts as a match. Expressions held inside a matrix, an integral or another leaf
// object are not searched.
bool MExpression::findFunction(int kind) const
{
    if (type == kind)
        return true;
    for (int i = 0; i < children.count(); ++i) {
        if (children[i] && children[i]->findFunction(kind))
            return true;
    }
    return false;
}

int MExpression::trigFunctionsPresent() const
{
    // Each function has its own bit at the position of its ratio code, and the bits are merged
    // with OR, so a function that occurs twice still sets one bit.
    int bits = isTrigFunction(type) ? 1 << ::getTrigRatioCode(type) : 0;
    for (int i = 0; i < children.count(); ++i) {
        if (children[i])
            bits |= children[i]->trigFunctionsPresent();
    }
    return bits;
}

namespace {

// Both the type and the pointer must fit before anything is copied; otherwise out keeps its
// earlier value.
template <typename Leaf>
bool copyLeaf(const MExpression& e, int kind, const Leaf* leaf, Leaf& out)
{
    if (e.type != kind || !leaf)
        return false;
    out = *leaf;
    return true;
}

} // namespace

bool MExpression::getMatrix(MMatrix& out) const
{
    return copyLeaf(*this, ETMATRIX, matrix, out);
}

bool MExpression::getSummation(MSummation& out) const
{
    return copyLeaf(*this, ETSUMMATION, summation, out);
}

bool MExpression::getEvaluation(MEvaluation& out) const
{
    return copyLeaf(*this, ETEVALUATION, evaluation, out);
}

bool MExpression::getIntegral(MIntegral& out) const
{
    return copyLeaf(*this, ETINTEGRAL, integral, out);
}

bool MExpression::isCompletelyValid() const
{
    switch (type) {
    case ETILLEGAL:
        return false;
    case ETTERM:
        return true;
    case ETMATRIX:
        return matrix && matrix->isCompletelyValid();
    case ETSUMMATION:
        return summation && summation->isCompletelyValid();
    case ETEVALUATION:
        return evaluation && evaluation->isCompletelyValid();
    case ETINTEGRAL:
        return integral && integral->isCompletelyValid();
    case ETVECTORVAR:
        return vectorVar && vectorVar->isCompletelyValid();
    case ETVECTOR2D:
        return vector2D && vector2D->isCompletelyValid();
    case ETVECTOR3D:
        return vector3D && vector3D->isCompletelyValid();
    default:
        break;
    }
    // One missing or invalid child makes the whole tree invalid, however deep it lies.
    for (int i = 0; i < children.count(); ++i) {
        if (!children[i] || !children[i]->isCompletelyValid())
            return false;
    }
    return true;
}

// The caller owns the returned node, which is never null: it is a real node without content.
MExpression* MExpression::invalidExp()
{
    auto* node = new MExpression();
    node->destroyTree();
    return node;
}

bool MExpression::getMaxValue(double& out) const
{
    switch (type) {
    case ETTERM:
        return term.getMaxValue(out);
    case ETMATRIX:
        return matrix && matrix->getMaxValue(out);
    case ETSUMMATION:
        return summation && summation->getMaxValue(out);
    case ETEVALUATION:
        return evaluation && evaluation->getMaxValue(out);
    case ETINTEGRAL:
        return integral && integral->getMaxValue(out);
    case ETVECTORVAR:
        return vectorVar && vectorVar->getMaxValue(out);
    case ETVECTOR2D:
        return vector2D && vector2D->getMaxValue(out);
    case ETVECTOR3D:
        return vector3D && vector3D->getMaxValue(out);
    default:
        break;
    }
    // Succeeds without writing out, so the caller has to give it a starting value, as
    // containsNumberExceeding does with 0.
    if (children.count() == 0)
        return true;
    double largest = 0;
    for (int i = 0; i < children.count(); ++i) {
        double value = 0;
        const bool found = children[i] && children[i]->getMaxValue(value);
        // The first value replaces the initial 0 instead of being compared with it; otherwise -5
        // and -2 would give 0 and not -2.
        largest = i == 0 ? value : std::max(largest, value);
        // Written before the check below, so after a failure out may hold the maximum of only some
        // of the children.
        out = largest;
        if (!found)
            return false;
    }
    return true;
}

// Reads a single term node and evaluates nothing else. A quotient node for -1/2 is refused here,
// while hasNegativeRealValue goes by the value of the whole tree.
bool MExpression::isNegativeReal() const
{
    return type == ETTERM && !term.isImaginary() && term.isNumber(1, 1) && term.getCoef().asDecimal() < 0;
}

bool MExpression::isPositiveReal() const
{
    return type == ETTERM && !term.isImaginary() && term.isNumber(1, 1) && term.getCoef().asDecimal() > 0;
}

bool MExpression::hasNegativeRealValue() const
{
    double value = 0;
    return asDecimal(value, 0, 0) && value < 0;
}

bool MExpression::hasPositiveRealValue() const
{
    double value = 0;
    return asDecimal(value, 0, 0) && value > 0;
}

// A result of 0 stands both for a value close to 0 and for an expression without a value; only ok
// tells the two apart, and it may be null.
int MExpression::sign(int* ok) const
{
    double value = 0;
    const bool evaluable = asDecimal(value, 0, 0);
    if (ok)
        *ok = evaluable ? 1 : 0;
    if (!evaluable || areEqual(value, 0, 4))
        return 0;
    return value < 0 ? -1 : 1;
}

bool MExpression::isValue(long n) const
{
    // The cheap test comes first. A node already simplified that fails it cannot improve, so the
    // costly copy is made only for the rest: a sum 2 + 3 matches 5 only after simplification.
    if (type == ETTERM && term.isValueUnsimplified(n))
        return true;
    if (status == ESSIMPLIFIED)
        return false;
    MExpression copy(*this);
    copy.simplifyExpression(defaultSimplifyMode, nullptr, 0);
    return copy.type == ETTERM && copy.term.isValueUnsimplified(n);
}

bool MExpression::containsNumberExceeding(const double& limit) const
{
    double largest = 0;
    // False also covers a tree whose largest number could not be found, so it does not prove that
    // the numbers are within the limit.
    return getMaxValue(largest) && largest > limit;
}

bool MExpression::isRealDecimal() const
{
    return type == ETTERM && term.isNumber(1, 1) && !term.isImaginary() &&
           term.getCoef().getType() == MNumber::Decimal;
}

bool MExpression::outputWillLoseDigit() const
{
    double value = 0;
    if (!isRealDecimal() || !asDecimal(value, 0, 0))
        return false;
    // Compares the value printed with 12 and with 14 significant digits. 0.5 reads the same both
    // ways, while 0.1234567890123 loses its final 3 in the shorter form. Either text fits easily
    // into 64 characters.
    char shorter[64];
    char longer[64];
    std::snprintf(shorter, sizeof shorter, "%.12g", value);
    std::snprintf(longer, sizeof longer, "%.14g", value);
    return std::strcmp(shorter, longer) != 0;
}

bool MExpression::isGuaranteedToBeAnInteger() const
{
    switch (type) {
    case ETSUM:
    case ETPRODUCT:
    case ETPOWER:
    case ETABS:
        for (int i = 0; i < children.count(); ++i) {
            if (!children[i] || !children[i]->isGuaranteedToBeAnInteger())
                return false;
        }
        return true;
    case ETGREATESTINTEGER:
    case ETFACTORIAL:
    case ETPERMUTATION:
    case ETCOMBINATION:
        return true;
    case ETTERM:
        return term.isInteger();
    // Other types are judged by their value, so a quotient 7/2 fails as 3.5 and an expression that
    // cannot be evaluated fails as well.
    default: {
        double value = 0;
        return asDecimal(value, 0, 0) && ::isInteger(value, 400);
    }
    }
}

bool MExpression::isFractionOfRealNumbers() const
{
    if (type != ETQUOTIENT || children.count() != 2)
        return false;
    // Both parts must be real terms without any letter. Since e and pi are stored as variables,
    // pi/2 is refused.
    for (int i = 0; i < 2; ++i) {
        const MExpression* part = children[i];
        if (!part || part->type != ETTERM || part->term.isImaginary() ||
            part->term.getVariables().count() != 0)
            return false;
    }
    return true;
}

bool MExpression::isConsideredANegativeExponent() const
{
    // Follows the first child down through sums, products and quotients and judges by the
    // coefficient found there: -2x + 5 counts as negative, 5 - 2x does not.
    const MExpression* node = this;
    while (node && (node->type == ETSUM || node->type == ETPRODUCT || node->type == ETQUOTIENT))
        node = node->children[0];
    return node && node->type == ETTERM && node->term.getCoef().hasNegativeRealValue();
}

namespace {

// A sum in at most one variable of terms with real integer coefficients whose degrees never move
// against the direction (+1 ascending, -1 descending); the first degree is compared with 0 when
// ascending.
bool isSumOfTermsInDegreeOrder(const MExpression& e, int direction)
{
    if (e.type != ETSUM || e.countVars(0, 0) > 1)
        return false;
    int previous = 0;
    for (int i = 0; i < e.children.count(); ++i) {
        const MExpression* child = e.children[i];
        if (!child || !isRealIntegerTerm(*child))
            return false;
        const int degree = child->term.getDegree(0);
        // Multiplying by the direction lets one test serve both orders: going down from degree 3
        // to 2 gives (-1)(-1) = 1 and passes, going up from 2 to 3 gives -1 and fails. Equal
        // neighbours give 0 and pass.
        if ((direction > 0 || i > 0) && (degree - previous) * direction < 0)
            return false;
        previous = degree;
    }
    return true;
}

} // namespace

bool MExpression::isSumOfTermsWithAscendingDegree() const
{
    return isSumOfTermsInDegreeOrder(*this, 1);
}

bool MExpression::isSumOfTermsWithDescendingDegree() const
{
    return isSumOfTermsInDegreeOrder(*this, -1);
}

bool MExpression::isNumericAngleMeasure() const
{
    // In radians pi is left out of the count, so pi/2 is a numeric angle; in degrees pi counts as
    // a variable and the same expression is not.
    if (trigUnits == TURADIANS)
        return countVars(0, 1) == 0;
    if (trigUnits == TUDEGREES)
        return countVars(0, 0) == 0;
    return false;
}

bool MExpression::getVarEx(MVar& v, int noE, int noPi, int noZeroPower) const
{
    MVariableList list;
    helpCountVarsFast(list);
    int count = 0;
    // getVarsEx hands over an array that has to be freed with delete[], which the unique_ptr does
    // on each way out.
    std::unique_ptr<MVar[]> vars(list.getVarsEx(count, noE, noPi, noZeroPower));
    // Exactly one variable must remain after the exclusions; with none or several, v is left
    // alone.
    if (!vars || count != 1)
        return false;
    v = vars[0];
    // The variable is wanted as a bare letter, so an x found as x^3 comes back as x.
    v.setPower(1);
    return true;
}

MExpression* MExpression::selectDefaultVariable(MVar v) const
{
    MVariableList list;
    helpCountVarsFast(list);
    // The first pass leaves out variables of power zero, and the second admits them only if the
    // first found none. If both find nothing, the v passed in is used.
    for (int skipZero : {1, 0}) {
        int count = 0;
        std::unique_ptr<MVar[]> vars(list.getVarsEx(count, 1, 1, skipZero));
        if (vars && count > 0) {
            v = vars[0];
            break;
        }
    }
    v.setPower(1);
    // The new node belongs to the caller.
    return new MExpression(MTerm(MNumber(1L, 0), v));
}

bool MExpression::countEntriesAndDeparturesOfGraph(int& entries, int& departures, double x0, double x1,
                                                   double yLow, double yHigh, double step) const
{
    const char letter = getVar();
    // Without a single letter to vary there is no graph to follow; both counters are then left
    // untouched.
    if (letter == 0 && countVars(1, 1) >= 2)
        return false;
    entries = 0;
    departures = 0;
    // Written as a negation so that a NaN step is caught along with zero and negative ones. Both
    // counts are then 0 and the call still succeeds.
    if (!(step > 0) || !isFinite(x0) || !isFinite(x1))
        return true;
    bool inside = false;
    // Counting samples rather than adding to x keeps a step too small to move x from looping forever.
    const double samples = (x1 - (x0 - step)) / step;
    // Sampling starts one step before x0. For y = x from 0 to 1 with step 0.5 and the band 0 to
    // 0.5, the samples -0.5, 0, 0.5 and 1 give one entry at 0 and one departure at 1. The small
    // allowance keeps rounding from dropping the last sample.
    for (double k = 0; k <= samples + 1e-9 && k < maxGraphSamples; k += 1) {
        const double x = x0 - step + k * step;
        if (x > x1)
            break;
        double y = 0;
        // Where the expression has no value the previous state is kept, so a gap in the graph
        // counts as neither an entry nor a departure.
        const bool now = asDecimal(y, letter, x) ? (y >= yLow && y <= yHigh) : inside;
        if (!inside && now)
            ++entries;
        else if (inside && !now)
            ++departures;
        inside = now;
    }
    // A graph still inside the band at the end is counted as leaving, which makes entries and
    // departures equal.
    if (inside)
        ++departures;
    return true;
}

bool MExpression::isLeftHandedLimit() const
{
    // The side of a limit is held in a fourth child, -1 for left and 1 for right; a limit with
    // only three children is neither.
    return type == ETLIMIT && children.count() == 4 && children[3] && *children[3] == g_ExpNum_Neg_1;
}

bool MExpression::isRightHandedLimit() const
{
    return type == ETLIMIT && children.count() == 4 && children[3] && *children[3] == g_ExpNum_1;
}
