// Values of a piecewise function: at a point, from either side, continuity, and the whole-object queries.

#include "math/objects/MPiecewiseFunction.h"

#include "math/engine/MExpression.h"
#include "math/objects/MCompoundInequality.h"
#include "math/objects/MEquation.h"
#include "math/objects/MInequality.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"

#include <cmath>

namespace {

// How far apart the values beside a point may lie for the function to count as continuous there.
constexpr double continuityStep = 0.01;
// Compared with the change on each side separately, with the limit itself included. A piece of
// slope 5 changes by 0.05 over one step and passes, while a jump of 1 does not.
constexpr double continuityTolerance = 0.1;

// The one relation of a condition, or null.
const MMathObject* singleCondition(const MMathList& condition)
{
    // An empty condition, or one of several objects, gives null, which the callers take as no
    // match.
    return condition.count() == 1 ? condition[0] : nullptr;
}

// The type tag is tested before the cast, since a static_cast does not check what the object
// really is.
const MInequality* singleInequality(const MMathList& condition)
{
    const MMathObject* object = singleCondition(condition);
    return object && object->getType() == MMathObject::inequalityType
               ? static_cast<const MInequality*>(object->getObject())
               : nullptr;
}

// Tells whether x satisfies the condition. An equation counts only with the variable alone on the
// left and a right side equal to x, so "x = 2" holds at 2. Other kinds of object never hold.
bool holdsAt(const MMathList& condition, const MExpression& x, const MExpression& variable)
{
    const MMathObject* object = singleCondition(condition);
    if (!object || !object->getObject())
        return false;
    switch (object->getType()) {
    case MMathObject::inequalityType:
        return static_cast<const MInequality*>(object->getObject())->isSolution(x, variable);
    case MMathObject::equationType: {
        const auto* equation = static_cast<const MEquation*>(object->getObject());
        return equation->m_left == variable && equation->m_right == x;
    }
    case MMathObject::compoundInequalityType:
        return static_cast<const MCompoundInequality*>(object->getObject())->isSolution(x, variable);
    default:
        return false;
    }
}

MExpression simplified(MExpression e)
{
    e.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    return e;
}

// The function with its variable replaced by x, simplified.
MExpression valueAt(const MExpression& function, const MExpression& x)
{
    MExpression value(function);
    // The variable replaced is the one the function itself reports, not the one used to test the
    // conditions. The substitution works on a copy, so the stored piece stays as it is.
    value.substitute(value.getVar(), x, 0);
    return simplified(value);
}

// The quotient 1/0 stands for "no value". limitAt uses it both as its starting value and as its
// answer when no piece settles the limit.
MExpression undefinedValue()
{
    return simplified(MExpression(1L) / MExpression(0L));
}

} // namespace

// The order matters: evaluateAt takes the first piece whose condition holds, so f1 wins over f2
// where c1 and c2 overlap.
void MPiecewiseFunction::set(const MExpression& f1, const MMathList& c1, const MExpression& f2, const MMathList& c2)
{
    add(f1, c1);
    add(f2, c2);
}

// Wraps the relation in a list of one object, the form that singleCondition looks for. The two
// overloads below do the same.
void MPiecewiseFunction::add(const MExpression& function, const MInequality& condition)
{
    add(function, MMathList(MMathObject(condition)));
}

void MPiecewiseFunction::add(const MExpression& function, const MCompoundInequality& condition)
{
    add(function, MMathList(MMathObject(condition)));
}

void MPiecewiseFunction::add(const MExpression& function, const MEquation& condition)
{
    add(function, MMathList(MMathObject(condition)));
}

// The first piece whose condition holds decides, and later ones are not looked at. When none
// holds, out keeps the value it came with.
bool MPiecewiseFunction::evaluateAt(const MExpression& x, const MExpression& variable, MExpression& out) const
{
    for (int i = 0; i < count(); ++i) {
        if (holdsAt(*m_conditions[std::size_t(i)], x, variable)) {
            out = valueAt(*m_functions[std::size_t(i)], x);
            return true;
        }
    }
    return false;
}

// Gives 0 where no condition holds. A caller that must tell this from a real 0 needs the overload
// with the bool result.
MExpression MPiecewiseFunction::evaluateAt(const MExpression& x, const MExpression& variable) const
{
    MExpression value(0L);
    evaluateAt(x, variable, value);
    return value;
}

// Looks for the value approached at x from the left (-1), the right (1) or both sides (0). Only
// pieces with a single inequality that has x as an edge take part, probed half a unit to either
// side. Take x + 1 for x < 2 and x + 5 for x > 2: at 2 from the left, 3/2 solves the first
// inequality and the result is 3. For both sides neither piece holds at 3/2 and 5/2 together, and
// the values 3 and 7 differ, so the result is undefined.
MExpression MPiecewiseFunction::limitAt(const MExpression& x, const MExpression& variable, int side) const
{
    MExpression found = undefinedValue();
    const MExpression half = MExpression(1L) / MExpression(2L);
    const MExpression left = simplified(x - half);
    const MExpression right = simplified(x + half);
    for (int i = 0; i < count(); ++i) {
        const MInequality* inequality = singleInequality(*m_conditions[std::size_t(i)]);
        if (!inequality || !inequality->isEdge(x, variable))
            continue;
        bool taken = false;
        if (side == -1)
            taken = inequality->isSolution(left, variable);
        else if (side == 1)
            taken = inequality->isSolution(right, variable);
        else if (side == 0)
            taken = inequality->isSolution(left, variable) && inequality->isSolution(right, variable);
        const MExpression value = valueAt(*m_functions[std::size_t(i)], x);
        // A piece that does not cover the wanted side can still settle the limit if its value
        // equals that of the edge piece before it, which means the two meet at x.
        if (taken || value == found)
            return value;
        found = value;
    }
    return undefinedValue();
}

// A numeric test, not a proof: it compares the value at x with those 0.01 to either side. If no
// condition covers one of the three points, the answer is false, so the end of the domain is not
// continuous.
bool MPiecewiseFunction::continuousAt(const MExpression& x, const MExpression& variable) const
{
    MExpression at;
    MExpression before;
    MExpression after;
    const MExpression step(continuityStep);
    if (!evaluateAt(x, variable, at) || !evaluateAt(x - step, variable, before) ||
        !evaluateAt(x + step, variable, after))
        return false;
    double below = 0;
    double above = 0;
    // The conversions come first in the chain because the tests after them read the numbers they
    // fill in.
    return abs(before - at).asDecimal(below, 0, 0) && abs(after - at).asDecimal(above, 0, 0) &&
           std::isfinite(below) && std::isfinite(above) && below <= continuityTolerance &&
           above <= continuityTolerance;
}

// Reaches the functions only; the conditions are left alone.
void MPiecewiseFunction::setTrigUnits(int units)
{
    for (const auto& function : m_functions)
        function->setTrigUnits(units);
}

bool MPiecewiseFunction::containsIllegalExpression() const
{
    for (int i = 0; i < count(); ++i) {
        if (!m_functions[std::size_t(i)]->isCompletelyValid() || m_conditions[std::size_t(i)]->containsIllegalExpression())
            return true;
    }
    return false;
}

// Plain sums make the result independent of the order of the pieces. The factor 101 keeps the two
// sums apart: 7 for functions and 3 for conditions give 310, the other way round 710. Unsigned
// arithmetic lets large sums wrap, where signed overflow would be undefined.
int MPiecewiseFunction::getSignature() const
{
    unsigned functions = 0;
    unsigned conditions = 0;
    for (int i = 0; i < count(); ++i) {
        functions += m_functions[std::size_t(i)]->getSignature();
        conditions += unsigned(m_conditions[std::size_t(i)]->getSignature());
    }
    return int(functions + 101u * conditions);
}
