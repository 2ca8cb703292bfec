// The typed text in which a user edits an expression by hand; the parser reads it back.

#include "math/engine/MExpression.h"

#include "core/VnText.h"
#include "math/engine/MTrigRatios.h"
#include "math/objects/MEvaluation.h"
#include "math/objects/MExpVector2D.h"
#include "math/objects/MExpVector3D.h"
#include "math/objects/MIntegral.h"
#include "math/objects/MMatrix.h"
#include "math/objects/MSummation.h"
#include "math/objects/MVectorVar.h"
#include "math/typeset/MExpressionDrawSupport.h"

using namespace MExpressionDraw;

namespace {

// Written in place of a leaf whose object is null and of an ETILLEGAL node, so the rest of the
// expression still gets its text.
const char* const kIllegalEditText = "# Illegal expression-Error 86 # ";

// Bases that close themselves, so that "^" after them needs no parentheses.
bool isSelfClosingBase(const MExpression* base)
{
    // A plain real number without a minus stays bare, as in "2 ^ x". A variable, an imaginary
    // number or a negative one is parenthesized, because "-2 ^ x" would read as the negative of a
    // power.
    if (base->type == ETTERM)
        return base->term.isNumber(1, 1) && !base->term.isImaginary() &&
               !base->term.getCoef().hasNegativeRealValue();
    // A sum already writes its own parentheses and a function call ends in one. Trigonometric
    // calls are held back from this rule, so their powers read "(sin(x)) ^ 2".
    const bool trig = isTrigKind(base->type) || isInverseTrigKind(base->type);
    return base->type == ETSUM || (base->isAFunction() && !trig);
}

// Exponents of these kinds follow "^" bare. Every other kind gets a pair of parentheses from the
// ETPOWER case, even when its own text already has one.
bool isSelfClosingExponent(const MExpression* exponent)
{
    switch (exponent->type) {
    case ETTERM:
    case ETSUM:
    case ETFACTORIAL:
    case ETPERMUTATION:
    case ETCOMBINATION:
        return true;
    default:
        return false;
    }
}

// The clean-up of a finished edit text: folded signs, implicit products before parentheses, one pair of
// enclosing parentheses dropped.
CString tidyEditText(CString text)
{
    // A sum joins its children with " + " whatever their sign, so "x + -3" becomes "x - 3" here.
    text.Replace("+ -", "- ");
    // Deleting two characters removes the star and its space: "3 * (x + 1)" becomes "3 (x + 1)".
    // The star stays after "]", where a bracketed block ends. The parenthesis then stands at the
    // found position, so searching on from the next character misses nothing.
    for (int at = text.Find("* (", 0); at >= 0; at = text.Find("* (", at + 1)) {
        if (at != 1 && !(at >= 2 && text[at - 2] == ']'))
            text.Delete(at, 2);
    }
    const int length = text.GetLength();
    // The group opened at the first character must end at the last one. Without that test "(x + 1)
    // (x - 2)" would lose two parentheses that do not belong together.
    if (length > 1 && text[0] == '(' && findGroupEnd(text, 0) == length - 1)
        text = text.Mid(1, length - 2);
    return text;
}

template <class Leaf>
CString leafText(const Leaf* leaf)
{
    return leaf ? leaf->getManualEditFormat() : CString(kIllegalEditText);
}

} // namespace

// Nested calls return raw text with all parentheses, and only the depth 0 call tidies the whole.
// For 3 times the sum of x and -2 the sum returns "(x + -2)" and the product "(3 * (x + -2))".
// Tidying folds the sign, drops the star and then the outer pair, which leaves "3 (x - 2)".
CString MExpression::getManualEditFormat(int bracketed, int depth)
{
    // Called on this node itself, not on a copy, which is why the method cannot be const. Deeper
    // calls skip it.
    if (depth == 0)
        changeFractionsToDivision();
    auto child = [&](int i) {
        MExpression* c = children[i];
        return c ? c->getManualEditFormat(0, depth + 1) : CString();
    };
    // The children in order between open and close; a missing child writes nothing and no separator.
    auto call = [&](const CString& open, const char* separator, const char* close) {
        CString text = open;
        const int count = children.count();
        for (int i = 0; i < count; ++i) {
            if (!children[i])
                continue;
            text += child(i);
            if (i < count - 1)
                text += separator;
        }
        return text + close;
    };
    // Restarts at depth 0, so the piece is tidied on its own and comes back as "[ ... ]". The
    // brackets mark where each part of a limit begins and ends between the words.
    auto block = [&](int i) {
        MExpression* c = children[i];
        return c ? c->getManualEditFormat(1, 0) : CString();
    };

    CString text;
    switch (type) {
    case ETSUM:
        text = call("(", " + ", ")");
        break;
    case ETPRODUCT:
        text = call("(", " * ", ")");
        break;
    case ETQUOTIENT:
        text = call("(", " / ", ")");
        break;
    case ETPOWER: {
        const MExpression* base = children[0];
        const MExpression* exponent = children[1];
        // The power also encloses itself, so nested powers keep their grouping. With base x and
        // exponent 2 the text is "((x) ^ 2)", and at the root "(x) ^ 2".
        const CString baseText = base && !isSelfClosingBase(base) ? "(" + child(0) + ")" : child(0);
        const CString exponentText =
            exponent && !isSelfClosingExponent(exponent) ? "(" + child(1) + ")" : child(1);
        text = "(" + baseText + " ^ " + exponentText + ")";
        break;
    }
    case ETTERM:
        text = term.getManualEditFormat();
        break;
    case ETABS:
        text = call("abs(", ", ", ")");
        break;
    case ETROOT:
        text = call("root(", ", ", ")");
        break;
    case ETLOG:
        text = call("log(", ", ", ")");
        break;
    case ETMATRIX:
        text = matrix ? matrix->print() : CString(kIllegalEditText);
        break;
    case ETSUMMATION:
        text = leafText(summation);
        break;
    case ETLIMIT: {
        CString side;
        // The side is optional: -1 means from the left and 1 from the right. Any other value, or
        // no node, writes a two-sided limit.
        const MExpression* sideNode = children[3];
        if (sideNode && *sideNode == g_ExpNum_Neg_1)
            side = " from the left";
        else if (sideNode && *sideNode == g_ExpNum_1)
            side = " from the right";
        text = "lim(as " + block(0) + " approaches " + block(1) + side + " of " + block(2) + ")";
        break;
    }
    case ETCOMPOSE:
        text = call("compose(", ", ", ")");
        break;
    case ETEVALUATION:
        text = leafText(evaluation);
        break;
    case ETLAGRANGE:
        text = call("lagrange(", ", ", ")");
        break;
    case ETLEIBNIZ:
        text = call("leibniz(", ", ", ")");
        break;
    case ETINTEGRAL:
        text = leafText(integral);
        break;
    case ETGREATESTINTEGER:
        text = call("int(", ", ", ")");
        break;
    case ETFACTORIAL:
        text = call("factorial(", ", ", ")");
        break;
    case ETPERMUTATION:
        text = call("perm(", ", ", ")");
        break;
    case ETCOMBINATION:
        text = call("comb(", ", ", ")");
        break;
    case ETVECTORVAR:
        text = leafText(vectorVar);
        break;
    case ETVECTOR2D:
        text = leafText(vector2D);
        break;
    case ETVECTOR3D:
        text = leafText(vector3D);
        break;
    case ETNORM:
        text = call("norm(", ", ", ")");
        break;
    case ETILLEGAL:
        text = kIllegalEditText;
        break;
    default:
        if (isTrigKind(type) || isInverseTrigKind(type)) {
            // An inverse function takes the abbreviation of its ratio with "a" in front, for
            // example "asin(" where the abbreviation is "sin".
            const CString name = getTrigRatioAbbreviation(::getTrigRatioCode(type));
            text = call((isInverseTrigKind(type) ? "a" : "") + name + "(", ", ", ")");
        } else {
            text = "# UNKNOWN NODE-ERROR 87 #";
        }
        break;
    }
    // Nested text must leave untidied. If the sum in 2 * (x + 1) dropped its own enclosing pair,
    // the product would read 2 * x + 1.
    if (depth != 0)
        return text;
    text = tidyEditText(text);
    // The brackets are added after tidying, because the enclosing parentheses are dropped only
    // when they are the first and last characters.
    return bracketed ? "[ " + text + " ]" : text;
}
