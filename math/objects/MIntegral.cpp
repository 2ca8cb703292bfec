/*
 * Holds an integral as four parts, with integrand, variable, lower and upper limit at 0 to 3, and
 * builds them from text or from given expressions. Where no variable is given it is detected from
 * the integrand, so the integrand has to be set first. Limits come as a pair or not at all. A text
 * that cannot be read leaves the object without parts, which isValid reports.
 */
#include "math/objects/MIntegral.h"

#include "math/engine/MExpression.h"

namespace {

// The first variable of the integrand, x when it has none.
MExpression defaultVariable(const MExpression& integrand)
{
    MVariableList variables;
    integrand.helpCountVarsFast(variables);
    int count = 0;
    MVar* found = variables.getVarsEx(count, 1, 1, 1);
    MExpression variable(MTerm('x', 1));
    if (found && count > 0) {
        // An integrand of x^2 must give the variable x, so the power is put back to 1.
        found[0].setPower(1);
        variable = MExpression(MTerm(MNumber(1L, 0), found[0]));
    }
    delete[] found;
    return variable;
}

} // namespace

MIntegral::MIntegral()
    : MExpressionPartsObject(4)
{
}

MIntegral::MIntegral(const char* text)
    : MIntegral()
{
    NestingGuard guard;
    if (guard.pastLimit() || !text)
        return;
    const CString body = typedBody(text);
    if (findWord(body, "integral of ", 0) != 0)
        return;
    // In "integral of x from 0 to 1" the searches give from = 13 and to = 20, so the pieces are
    // "x", "0" and "1". The word " to " is looked for only after " from ", so the one inside "
    // with respect to " is not taken for a limit.
    const int respect = findWord(body, " with respect to ", 12);
    const int from = findWord(body, " from ", 12);
    const int to = from < 0 ? -1 : findWord(body, " to ", from + 6);
    if ((from < 0) != (to < 0) || (respect >= 0 && from >= 0 && respect > from))
        return;
    const int integrandEnd = respect >= 0 ? respect : (from >= 0 ? from : body.GetLength());
    auto integrand = parsePart(body.Mid(12, integrandEnd - 12));
    if (!integrand)
        return;
    std::unique_ptr<MExpression> variable;
    if (respect >= 0) {
        const int variableEnd = from >= 0 ? from : body.GetLength();
        variable = parsePart(body.Mid(respect + 17, variableEnd - respect - 17));
        if (!variable)
            return;
    } else {
        variable = std::make_unique<MExpression>(defaultVariable(*integrand));
    }
    std::unique_ptr<MExpression> lower;
    std::unique_ptr<MExpression> upper;
    if (from >= 0) {
        lower = parsePart(body.Mid(from + 6, to - from - 6));
        upper = parsePart(body.Mid(to + 4));
        if (!lower || !upper)
            return;
    }
    // Nothing is stored until each piece has been read, so a failure cannot leave half an
    // integral.
    setPart(0, std::move(integrand));
    setPart(1, std::move(variable));
    setPart(2, std::move(lower));
    setPart(3, std::move(upper));
}

MIntegral::MIntegral(const MExpression& integrand)
    : MIntegral()
{
    setPart(0, integrand);
    setDetectedVariable();
}

MIntegral::MIntegral(const MExpression& integrand, const MExpression& lower, const MExpression& upper)
    : MIntegral()
{
    setPart(0, integrand);
    setDetectedVariable();
    setPart(2, lower);
    setPart(3, upper);
}

MIntegral::MIntegral(const MExpression& integrand, const MExpression& variable, const MExpression& lower,
                     const MExpression& upper)
    : MIntegral()
{
    setPart(0, integrand);
    setPart(1, variable);
    setPart(2, lower);
    setPart(3, upper);
}

// Takes ownership of both pointers: they must come from new, and the caller must not delete them.
// The limits stay as they were.
void MIntegral::set(MExpression* integrand, MExpression* variable)
{
    setPart(0, std::unique_ptr<MExpression>(integrand));
    setPart(1, std::unique_ptr<MExpression>(variable));
}

void MIntegral::setDetectedVariable()
{
    setPart(1, defaultVariable(*part(0)));
}

bool MIntegral::variableIsDefault() const
{
    return part(1)->treeEqualExact(defaultVariable(*part(0)));
}

bool MIntegral::isValid() const
{
    return part(0) && part(1) && (part(2) == nullptr) == (part(3) == nullptr);
}

bool MIntegral::isCompletelyValid() const
{
    return isValid() && part(0)->isCompletelyValid() && part(1)->isCompletelyValid() &&
           (!part(2) || (part(2)->isCompletelyValid() && part(3)->isCompletelyValid()));
}

// The number of arguments tells the forms apart: one for the integrand alone, two with a variable,
// three with limits, four with both. The variable is left out when detection would find the same
// one.
CString MIntegral::getManualEditFormat() const
{
    if (!isValid())
        return "Invalid integral (AM77)";
    CString text = "integral(" + part(0)->print();
    if (!variableIsDefault())
        text += ", " + part(1)->print();
    if (isDefinite())
        text += ", " + part(2)->print() + ", " + part(3)->print();
    return text + ")";
}

bool MIntegral::operator==(const MIntegral& other) const
{
    return isValid() == other.isValid() && partsEqual(other);
}

bool MIntegral::treeEqualExact(const MIntegral& other) const
{
    for (int i = 0; i < 4; ++i) {
        const MExpression* a = part(i);
        const MExpression* b = other.part(i);
        if ((a == nullptr) != (b == nullptr) || (a && !a->treeEqualExact(*b)))
            return false;
    }
    return true;
}

int MIntegral::getSignature() const
{
    // The weights make the order count: part signatures 1, 2, 3, 4 give 10234, and swapping the
    // limits gives 10243.
    return int(partSignature(0) * 10000u + partSignature(1) * 100u + partSignature(2) * 10u +
               partSignature(3));
}
