/*
 * Draws the probabilities of two events and of both together, and derives and writes every other
 * probability from those three. The constructor calls draw, which repeats until acceptable passes
 * the values and otherwise falls back on takeFixedModel, so a model is complete once constructed.
 * Values stay exact expressions; decimals serve the tests and the decimal display. Each formatted
 * method sends its value through shownOrHidden to probabilityFormat, which writes one statement
 * such as P(A and B) = 1/4.
 */
#include "topics/probability/MProbabilityModel.h"

#include "core/VnRandom.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MKitExpressions.h"

#include <cstdio>
#include <cstring>

namespace {

// One twentieth, the step of every drawn probability, kept as an unsimplified quotient.
MExpression probabilityModelStep()
{
    return MExpression(5) / MExpression(100);
}

MExpression probabilityModelExact(const MExpression& e)
{
    return simplifiedIn(e, SIQUOTIENTOFPRODUCTS);
}

double probabilityModelDecimal(const MExpression& e)
{
    double value = 0;
    e.asDecimal(value, 0, 0);
    return value;
}

MExpression probabilityModelDependentJoint(const MExpression& a, const MExpression& b)
{
    // The shift is added to P(B), so P(B|A) becomes P(B) plus or minus 1/20 to 3/20 and never
    // equals P(B). With 1/2, 2/5 and 2 steps up the joint is 1/2 * (2/5 + 1/10) = 1/4 instead of
    // 1/5. As draw gives P(B) from 4/20 to 16/20, the sum stays between 1/20 and 19/20.
    const bool up = meetsChance(50);
    const MExpression shift = probabilityModelStep() * MExpression(getRand(1, 3));
    return a * (up ? b + shift : b - shift);
}

} // namespace

// The range test relies on Independent being the lowest enumerator and NotMutuallyExclusive the
// highest.
MProbabilityModel::MProbabilityModel(Type type, int decimalFlag, int notation, MExpression nameA,
                                     MExpression nameB)
    : m_nameA(std::move(nameA))
    , m_nameB(std::move(nameB))
    , m_decimalFlag(decimalFlag)
    , m_notation(notation)
{
    // A type from a damaged caller is read as the plainest relation rather than left undefined.
    draw(type >= Independent && type <= NotMutuallyExclusive ? type : Independent);
}

bool MProbabilityModel::acceptable(const MExpression& a, const MExpression& b, const MExpression& aAndB)
{
    const double pa = probabilityModelDecimal(a);
    const double pb = probabilityModelDecimal(b);
    const double pab = probabilityModelDecimal(aAndB);
    char text[64];
    // Five characters leave P(A|B) at most three decimals: 0.625 passes, while 0.5625 and 1/3,
    // printed as 0.333333, fail. P(B|A) needs no such test, since draw makes it 0 or a whole
    // number of twentieths.
    std::snprintf(text, sizeof text, "%g", probabilityModelDecimal(probabilityModelExact(aAndB / b)));
    if (std::strlen(text) > 5)
        return false;
    // P(A and B) stays about 0.1 or more below both P(A) and P(B), and P(A or B) at most about
    // 0.9, so no event is contained in the other or nearly certain.
    return !(pab > pa + -0.1) && !(pa + pb - pab > 0.9) && !(pab > pb + -0.1);
}

void MProbabilityModel::draw(Type type)
{
    // Both probabilities run from 4/20 to 16/20, that is 0.2 to 0.8, so neither they nor their
    // complements come near 0 or 1. The members are overwritten on each attempt, and
    // m_drawAttempts keeps the number of the accepted one.
    for (m_drawAttempts = 1; m_drawAttempts <= maxDrawAttempts; ++m_drawAttempts) {
        const MExpression a = probabilityModelStep() * MExpression(getRand(4, 16));
        const MExpression b = probabilityModelStep() * MExpression(getRand(4, 16));
        MExpression joint;
        switch (type) {
        case Independent:
            joint = a * b;
            break;
        case Dependent:
            joint = probabilityModelDependentJoint(a, b);
            break;
        case MutuallyExclusive:
            joint = MExpression(0);
            break;
        default:
            // Events that merely can happen together may be independent or not, so either kind is
            // drawn with even chance.
            joint = meetsChance(50) ? a * b : probabilityModelDependentJoint(a, b);
            break;
        }
        m_probabilityA = probabilityModelExact(a);
        m_probabilityB = probabilityModelExact(b);
        m_probabilityAandB = probabilityModelExact(joint);
        if (acceptable(m_probabilityA, m_probabilityB, m_probabilityAandB))
            return;
    }
    // A count above maxDrawAttempts marks the fixed model; the rejected values still in the
    // members are all replaced.
    m_drawAttempts = maxDrawAttempts + 1;
    takeFixedModel(type);
}

void MProbabilityModel::takeFixedModel(Type type)
{
    // Each meets every condition of its type: 1/2 and 1/2 with 1/4 (independent) or 11/40 (dependent),
    // 1/4 and 1/2 apart.
    m_probabilityA = probabilityModelExact(MExpression(1) / MExpression(type == MutuallyExclusive ? 4 : 2));
    m_probabilityB = probabilityModelExact(MExpression(1) / MExpression(2));
    // 11/40 is 1/2 * (1/2 + 1/20), the joint a dependent draw with one step up would give.
    if (type == MutuallyExclusive)
        m_probabilityAandB = MExpression(0);
    else if (type == Dependent)
        m_probabilityAandB = probabilityModelExact(MExpression(11) / MExpression(40));
    else
        m_probabilityAandB = probabilityModelExact(MExpression(1) / MExpression(4));
}

MExpression MProbabilityModel::probability_A_given_B() const
{
    // The divisor is at least 1/5, the lowest P(B) that draw gives.
    return probabilityModelExact(m_probabilityAandB / m_probabilityB);
}

MExpression MProbabilityModel::probability_B_given_A() const
{
    return probabilityModelExact(m_probabilityAandB / m_probabilityA);
}

MExpression MProbabilityModel::probability_not_A() const
{
    return probabilityModelExact(MExpression(1) - m_probabilityA);
}

MExpression MProbabilityModel::probability_not_B() const
{
    return probabilityModelExact(MExpression(1) - m_probabilityB);
}

MExpression MProbabilityModel::probability_A_or_B() const
{
    // The overlap is counted in both P(A) and P(B), so it is taken off once: 1/2 + 2/5 - 1/4 =
    // 13/20.
    return probabilityModelExact(m_probabilityA + m_probabilityB - m_probabilityAandB);
}

MExpression MProbabilityModel::shownOrHidden(const MExpression& value, int hide) const
{
    // The symbol u is the mark that probabilityFormat turns into a question mark, so both places
    // have to use the same one.
    return hide ? MExpression("u") : value;
}

MMathList MProbabilityModel::probability_A_formatted(int hide) const
{
    // X only fills the second name, which probabilityFormat does not write for a single event or a
    // complement.
    return probabilityFormat(singleEvent, m_notation, shownOrHidden(probability_A(), hide), m_nameA,
                             MExpression("X"));
}

MMathList MProbabilityModel::probability_B_formatted(int hide) const
{
    return probabilityFormat(singleEvent, m_notation, shownOrHidden(probability_B(), hide), m_nameB,
                             MExpression("X"));
}

MMathList MProbabilityModel::probability_A_and_B_formatted(int hide) const
{
    return probabilityFormat(intersection, m_notation, shownOrHidden(probability_A_and_B(), hide), m_nameA,
                             m_nameB);
}

MMathList MProbabilityModel::probability_A_given_B_formatted(int hide) const
{
    return probabilityFormat(conditional, m_notation, shownOrHidden(probability_A_given_B(), hide), m_nameA,
                             m_nameB);
}

MMathList MProbabilityModel::probability_B_given_A_formatted(int hide) const
{
    // The event before the bar is passed first, hence B before A.
    return probabilityFormat(conditional, m_notation, shownOrHidden(probability_B_given_A(), hide), m_nameB,
                             m_nameA);
}

MMathList MProbabilityModel::probability_not_A_formatted(int hide) const
{
    return probabilityFormat(complement, m_notation, shownOrHidden(probability_not_A(), hide), m_nameA,
                             MExpression("X"));
}

MMathList MProbabilityModel::probability_not_B_formatted(int hide) const
{
    return probabilityFormat(complement, m_notation, shownOrHidden(probability_not_B(), hide), m_nameB,
                             MExpression("X"));
}

MMathList MProbabilityModel::probability_A_or_B_formatted(int hide) const
{
    return probabilityFormat(unionOfEvents, m_notation, shownOrHidden(probability_A_or_B(), hide), m_nameA,
                             m_nameB);
}

MMathList MProbabilityModel::probabilityFormat(int kind, int notation, MExpression value,
                                               MExpression firstName, MExpression secondName) const
{
    MMathList statement;
    statement.append(MMathObject(MExpression("P"), 1));
    statement.append(MMathObject("("));
    switch (kind) {
    case singleEvent:
        statement.append(MMathObject(firstName, 1));
        break;
    case intersection:
        statement.append(MMathObject(firstName, 1));
        statement.append(MMathObject(notation ? " \xE2\x88\xA9 " : " and "));
        statement.append(MMathObject(secondName, 1));
        break;
    case conditional:
        statement.append(MMathObject(firstName, 1));
        statement.append(MMathObject("|"));
        statement.append(MMathObject(secondName, 1));
        break;
    case complement:
        if (notation == 1) {
            // The complement in symbols is the event's name with c as its exponent.
            statement.append(MMathObject(firstName ^ MExpression("c"), 1));
        } else {
            statement.append(MMathObject("not "));
            statement.append(MMathObject(firstName, 1));
        }
        break;
    case unionOfEvents:
        statement.append(MMathObject(firstName, 1));
        statement.append(MMathObject(notation ? " \xE2\x88\xAA " : " or "));
        statement.append(MMathObject(secondName, 1));
        break;
    default:
        break;
    }
    statement.append(MMathObject(") = "));
    if (value == MExpression("u")) {
        statement.append(MMathObject("?"));
    } else if (m_decimalFlag) {
        // The exact value is turned into a decimal only for display, so 11/40 appears as 0.275.
        double decimal = 0;
        value.asDecimal(decimal, 0, 0);
        statement.append(MMathObject(MExpression(decimal), 1));
    } else {
        statement.append(MMathObject(value, 1));
    }
    // The gap ends every statement, so that several can be appended to one row without running
    // together.
    statement.append(MMathObject(statementGap));
    return statement;
}
