#pragma once

#include "math/engine/MExpression.h"

class MMathList;

// Two random events A and B with exact probabilities that fit a requested relation, the probabilities
// derived from them, and each one written as a statement such as P(A and B) = 3/20. A model is drawn
// whole by its constructor and only read afterwards; it lives inside one problem.
class MProbabilityModel
{
public:
    enum Type
    {
        Independent = 0,
        Dependent = 1,
        MutuallyExclusive = 2,
        NotMutuallyExclusive = 3,
        // The same draw as NotMutuallyExclusive: independent or dependent, half the time each.
        IndependentOrDependent = 3
    };
    // The blanks that end every statement.
    static constexpr const char* statementGap = "  ";

    // Kinds of statement for probabilityFormat.
    enum StatementKind
    {
        singleEvent = 0,
        intersection = 1,
        conditional = 2,
        complement = 3,
        unionOfEvents = 4
    };

    // Draws before the fixed model of the type is taken instead. At least 66 of the 169 pairs pass for
    // every type, so the cap only guards against a random source that never lets an attempt pass.
    static constexpr int maxDrawAttempts = 10000;

    // decimalFlag non-zero: statements show decimals, else exact fractions. notation 1: symbols, 0: words.
    // A type outside the enumeration draws as Independent.
    MProbabilityModel(Type type, int decimalFlag, int notation, MExpression nameA, MExpression nameB);

    MExpression probability_A() const { return m_probabilityA; }
    MExpression probability_B() const { return m_probabilityB; }
    MExpression probability_A_and_B() const { return m_probabilityAandB; }
    MExpression probability_A_given_B() const;
    MExpression probability_B_given_A() const;
    MExpression probability_not_A() const;
    MExpression probability_not_B() const;
    MExpression probability_A_or_B() const;

    // One statement each; a non-zero hide shows "?" for the value.
    MMathList probability_A_formatted(int hide) const;
    MMathList probability_B_formatted(int hide) const;
    MMathList probability_A_and_B_formatted(int hide) const;
    MMathList probability_A_given_B_formatted(int hide) const;
    MMathList probability_B_given_A_formatted(int hide) const;
    MMathList probability_not_A_formatted(int hide) const;
    MMathList probability_not_B_formatted(int hide) const;
    MMathList probability_A_or_B_formatted(int hide) const;

    // P(event) = value, then two blanks; a value equal to the variable u is shown as "?".
    MMathList probabilityFormat(int kind, int notation, MExpression value, MExpression firstName,
                                MExpression secondName) const;

    // Whether the drawn values meet every condition a model keeps (bounds, and P(A|B) with at most three
    // decimals).
    static bool acceptable(const MExpression& a, const MExpression& b, const MExpression& aAndB);

    // How many draws the constructor made; past the cap the fixed model was taken.
    int drawAttempts() const { return m_drawAttempts; }

private:
    void draw(Type type);
    void takeFixedModel(Type type);
    MExpression shownOrHidden(const MExpression& value, int hide) const;

    MExpression m_probabilityA;
    MExpression m_probabilityB;
    MExpression m_probabilityAandB;
    MExpression m_nameA;
    MExpression m_nameB;
    int m_decimalFlag = 0;
    int m_notation = 0;
    int m_drawAttempts = 0;
};
