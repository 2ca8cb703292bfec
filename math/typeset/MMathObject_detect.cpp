// Typed math text turned into a math object: approximation, compound inequality or inequality,
// equation, ordered pair or tuple, expression, and an error-styled run when nothing fits.

#include "core/VnText.h"
#include "math/engine/MExpression.h"
#include "math/objects/MApproximation.h"
#include "math/objects/MCompoundInequality.h"
#include "math/objects/MEquation.h"
#include "math/objects/MFancyText.h"
#include "math/objects/MInequality.h"
#include "math/objects/MOrderedNTuple.h"
#include "math/objects/MOrderedPair.h"
#include "math/typeset/MMathObject.h"

namespace {

constexpr int detectSimplifyMode = 605; // SICONSTANTFORM

// Parsed and, when valid, simplified; false when not valid.
bool parseValid(const CString& text, MExpression& out)
{
    // Writes out before the check, so after a false result out still holds the rejected parse;
    // callers must use it only when this returns true.
    out = MExpression(static_cast<const char*>(text));
    if (!out.isCompletelyValid())
        return false;
    out.simplifyExpression(detectSimplifyMode, nullptr, 0);
    return true;
}

// The first occurrence of sign at position 1 or later (a sign at the very start does not count).
int findAfterFirst(const CString& text, const char* sign)
{
    // Searching from position 1 guarantees at least one character to the left of the sign: "=5"
    // gives no match, while "x=5" gives 1. A negative result means not found.
    return text.Find(sign, 1);
}

} // namespace

MMathObject* autoMathObject(CString text)
{
    auto* object = new MMathObject();
    object->autoDetect(text);
    return object;
}

void MMathObject::autoDetect(CString text)
{
    // Kept before any trimming so that the error-styled run can show exactly what was typed,
    // brackets and line breaks included.
    const CString received = text;
    resetObject();
    // A lone "[" is caught here with the empty text, so the code below can read the first
    // character and never strips the input down to nothing at its opening bracket.
    if (text.IsEmpty() || text == "[") {
        m_type = textType;
        m_text = new CString(text);
        return;
    }
    // One enclosing pair of square brackets is dropped, so "[x+1]" reads as "x+1". The closing
    // bracket is optional, but it is removed only when the text began with an opening one.
    if (text[0] == '[') {
        text.Delete(0);
        if (!text.IsEmpty() && text[text.GetLength() - 1] == ']')
            text.Delete(text.GetLength() - 1);
    }
    // The pair goes first; removing '\n' alone would leave its '\r' behind in the text.
    text.Replace("\r\n", "");
    text.Remove('\n');
    text.Remove('\t');
    // Two forms are used from here on: compact, without spaces, to find signs and cut out sides,
    // and spaced for the inequality readers and the final expression attempt.
    const CString spaced = text;
    CString compact = spaced;
    compact.Remove(' ');
    // Empty brackets say nothing; whatever reads them leaves a part that draws only as the
    // illegal-expression marker, so the text shows as typed, in the error style.
    if (compact.Find("[]", 0) >= 0) {
        m_type = fancyTextType;
        m_fancyText = new MFancyText(MFancyText::formatAsError(received));
        return;
    }

    // Approximation signs are looked for before "=", which they contain. For "x~=3" the sign is at
    // 1, so the sides are "x" and, two characters on, "3". If a side does not parse, the equation
    // branch is not tried; control drops to the plain expression attempt.
    int sign = findAfterFirst(compact, "~=");
    if (sign < 0)
        sign = findAfterFirst(compact, "=~");
    if (sign >= 1) {
        MExpression left;
        MExpression right;
        if (parseValid(compact.Left(sign), left) && parseValid(compact.Mid(sign + 2), right)) {
            m_type = approximationType;
            m_approximation = new MApproximation(left, right);
            return;
        }
    } else if (findAfterFirst(compact, ">") >= 1 || findAfterFirst(compact, "<") >= 1) {
        const MCompoundInequality compound(spaced);
        if (compound.isValid() && findAfterFirst(spaced, "<>") < 0 && !compound.containsIllegalExpression()) {
            m_type = compoundInequalityType;
            m_compoundInequality = new MCompoundInequality(compound);
            return;
        }
        // The inequality reader takes a missing right side for 0; typed math must give one.
        const bool rightSideGiven =
            !compact.EndsWith("<") && !compact.EndsWith(">") && !compact.EndsWith("=");
        const MInequality inequality(static_cast<const char*>(spaced));
        if (rightSideGiven && inequality.isValid() && !inequality.containsIllegalExpression()) {
            m_type = inequalityType;
            m_inequality = new MInequality(inequality);
            return;
        }
    } else if (findAfterFirst(compact, "=") < 0) {
        // On success the call has already reset and filled this object. On failure it has changed
        // nothing, and the text is still tried as an expression.
        if (findAfterFirst(compact, ",") >= 1 && detectOrderedPairOrTuple(compact))
            return;
    } else {
        // Each "=" is tried in turn as the dividing sign, and the first one with a valid
        // expression on both sides wins.
        for (int at = findAfterFirst(compact, "="); at >= 1; at = compact.Find('=', at + 1)) {
            MExpression left;
            MExpression right;
            if (parseValid(compact.Left(at), left) && parseValid(compact.Mid(at + 1), right)) {
                m_type = equationType;
                m_equation = new MEquation(left, right);
                return;
            }
        }
    }
    MExpression expression;
    if (parseValid(spaced, expression)) {
        m_type = expressionType;
        m_expression = new MExpression(std::move(expression));
        return;
    }
    resetObject();
    m_type = fancyTextType;
    m_fancyText = new MFancyText(MFancyText::formatAsError(received));
}

bool MMathObject::detectOrderedPairOrTuple(CString text)
{
    // The enclosing parentheses must go first: in "(1,2)" the comma lies at depth 1 and would not
    // count as a separator below.
    if (hasGlobalParen(text)) {
        text.Delete(0);
        if (!text.IsEmpty() && text[text.GetLength() - 1] == ')')
            text.Delete(text.GetLength() - 1);
    }
    if (text.IsEmpty())
        return false;
    std::vector<int> commas;
    int parens = 0;
    int brackets = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char c = text[i];
        // Only commas outside all parentheses and brackets separate coordinates, so "1,(2,3)" is
        // cut at index 1 alone. A depth below zero means a closer without its opener, as in
        // "1,2)", and rejects the text.
        parens += c == '(' ? 1 : c == ')' ? -1 : 0;
        brackets += c == '[' ? 1 : c == ']' ? -1 : 0;
        if (parens < 0 || brackets < 0)
            return false;
        if (c == ',' && parens == 0 && brackets == 0)
            commas.push_back(i);
    }
    if (commas.empty() || parens != 0 || brackets != 0)
        return false;
    MOrderedNTuple tuple;
    tuple.setSize(int(commas.size()) + 1);
    int start = 0;
    // There is one more piece than there are commas, the last running to the end of the text.
    // "3,4,5" has commas at 1 and 3, giving pieces that start at 0, 2 and 4.
    for (std::size_t k = 0; k <= commas.size(); ++k) {
        const int end = k < commas.size() ? commas[k] : text.GetLength();
        MExpression piece;
        if (!parseValid(text.Mid(start, end - start), piece))
            return false;
        tuple.setCoordinate(int(k), piece);
        start = end + 1;
    }
    // The object is reset only once every coordinate has parsed, so each earlier return leaves it
    // as it was.
    resetObject();
    if (tuple.size() == 2) {
        m_type = orderedPairType;
        m_orderedPair = new MOrderedPair();
        tuple.convertToOrderedPair(*m_orderedPair);
    } else {
        m_type = orderedNTupleType;
        m_orderedNTuple = new MOrderedNTuple(tuple);
    }
    return true;
}

bool MMathObject::determineGraphingExpression(MExpression& out, int& orientation, CString* error)
{
    if (m_type == expressionType && m_expression) {
        // An expression whose variable is y is taken as x in terms of y. Any other is taken as y
        // in terms of x, provided it has no more than one variable by the count below.
        if (m_expression->getVar() == 'y') {
            out = *m_expression;
            orientation = 0;
            return true;
        }
        if (m_expression->countVars(1, 1) <= 1) {
            out = *m_expression;
            orientation = 1;
            return true;
        }
        if (error)
            *error = "Too many variables";
        return false;
    }
    // Other kinds return false without setting error, so a caller cannot count on a message after
    // each failure.
    if (m_type != equationType || !m_equation)
        return false;
    const MExpression& left = m_equation->m_left;
    const MExpression& right = m_equation->m_right;
    struct Rule
    {
        const char* letter;
        bool leftIsLetter;
        int orientation;
    };
    // Order decides when both letters stand alone: "x=y" matches the third rule, with y on the
    // right, and yields x with orientation 1 before any x rule is reached.
    static const Rule rules[] = {{"y", true, 1}, {"Y", true, 1}, {"y", false, 1}, {"Y", false, 1},
                                 {"x", true, 0}, {"X", true, 0}, {"x", false, 0}, {"X", false, 0}};
    for (const Rule& rule : rules) {
        const MExpression letter(rule.letter);
        const MExpression& isolated = rule.leftIsLetter ? left : right;
        const MExpression& other = rule.leftIsLetter ? right : left;
        // The other side must be free of the isolated letter: "y=y+x" fits no rule and ends with
        // the error message.
        if (isolated == letter && !other.hasVar(rule.letter[0])) {
            out = other;
            orientation = rule.orientation;
            return true;
        }
    }
    if (error)
        *error = "Isolate x or y on one side";
    return false;
}
