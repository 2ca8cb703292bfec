// The drawing entries of an expression: the measure-versus-draw protocol, the size cache, the dispatch by
// node kind and the rule for terms. The node layouts are in MExpression_draw_*.cpp.

#include "math/engine/MExpression.h"

#include "core/VnNumeric.h"
#include "math/typeset/MExpressionDrawSupport.h"
#include "math/typeset/MLayoutMetrics.h"
#include "math/typeset/MTypesetFonts.h"
#include "math/typeset/MTypesetText.h"

#include <cstdlib>

namespace MExpressionDraw {

// The sign is tested after isInteger has been given n, so n may hold 0 or a negative value when
// the answer is false; read it after a true result.
bool isPositiveIntegerTerm(const MExpression* node, long& n)
{
    return node && node->type == ETTERM && node->term.isInteger(n) && n > 0;
}

// Runs PDOutput on a local origin with measureOnly 1, so an unwrapped call is answered from the
// node's size cache or fills it with the box for this font and these flags. The node is
// dereferenced at once and must not be null.
MTextSize measure(MExpression* node, VnPainter* painter, QFont* font, int wrapInParens, int unsignedForm,
                  int omitUnitCoefficient, int noNegativeParens)
{
    CPoint origin(0, 0);
    return node->PDOutput(painter, origin, font, wrapInParens, unsignedForm, omitUnitCoefficient, 1,
                          noNegativeParens);
}

MTextSize measureText(VnPainter* painter, const QFont& font, const QString& text)
{
    CPoint origin(0, 0);
    return appendToPD(painter, font, text, origin, 1);
}

// The font must be sized in pixels, since QFont reports a pixel size of -1 for one sized in
// points. A pixel size of 240 leaves n as it is: 50 stays 50, and at 480 it becomes 100.
int scaled(int n, const QFont* font)
{
    return MulDiv(n, std::abs(font->pixelSize()), 240);
}

} // namespace MExpressionDraw

using namespace MExpressionDraw;

MTextSize MExpression::PDOutput(VnPainter* painter, CPoint& point, int measureOnly)
{
    return PDOutput(painter, point, setBaseFont(), 0, 0, 0, measureOnly, 0);
}

// Measuring and drawing run through the same code, with measureOnly passed down, which keeps the
// sizes used for placing in step with what is drawn. A drawing pass goes through the layout even
// when the cache is valid, because the painting and the movement of the point happen there.
MTextSize MExpression::PDOutput(VnPainter* painter, CPoint& point, QFont* font, int wrapInParens,
                                int unsignedForm, int omitUnitCoefficient, int measureOnly,
                                int noNegativeParens)
{
    // The cache is not keyed by font or flags: a node keeps its first box until resetSizeData.
    if (!wrapInParens && measureOnly && sizeValid)
        return cachedSize;

    // The brackets are sized from the bare content, so it is measured before the left one is
    // drawn. The inner call passes wrapInParens 0, which ends the recursion after one step. Terms
    // are left to their own case, where several reasons for parentheses still give a single pair.
    if (wrapInParens && type != ETTERM) {
        const MTextSize inner =
            measure(this, painter, font, 0, unsignedForm, omitUnitCoefficient, noNegativeParens);
        MTextSize box = PDPrintParen(painter, point, font, inner, 1, measureOnly);
        box += PDOutput(painter, point, font, 0, unsignedForm, omitUnitCoefficient, measureOnly,
                        noNegativeParens);
        box += PDPrintParen(painter, point, font, inner, 0, measureOnly);
        return box;
    }

    MTextSize box;
    // unsignedForm goes on to terms, products and quotients; omitUnitCoefficient and
    // noNegativeParens stop at terms.
    switch (type) {
    case ETTERM: {
        // A negative number gets parentheses if the node asks for them with NPPARENS, the caller
        // has not ruled them out, and the sign is to be written: -3 becomes (-3), but with
        // unsignedForm set nothing is wrapped on this account.
        const bool negativeNumber = !noNegativeParens && negativeParens == NPPARENS && term.isNumber(1, 1) &&
                                    term.getCoef().hasNegativeRealValue() && !unsignedForm;
        const bool imaginary = imaginaryParens == IPPARENS && term.isImaginary();
        if (wrapInParens || negativeNumber || imaginary) {
            CPoint origin(0, 0);
            const MTextSize inner =
                term.PDOutput(painter, origin, font, unsignedForm, omitUnitCoefficient, 1);
            box = PDPrintParen(painter, point, font, inner, 1, measureOnly);
            box += term.PDOutput(painter, point, font, unsignedForm, omitUnitCoefficient, measureOnly);
            box += PDPrintParen(painter, point, font, inner, 0, measureOnly);
        } else {
            box = term.PDOutput(painter, point, font, unsignedForm, omitUnitCoefficient, measureOnly);
        }
        break;
    }
    case ETSUM:
        box = PDOutputAddition(painter, point, font, measureOnly);
        break;
    case ETPRODUCT:
        box = PDOutputMultiply(painter, point, font, 0, unsignedForm, measureOnly);
        break;
    case ETQUOTIENT:
        box = PDOutputDivision(painter, point, font, 0, unsignedForm, measureOnly);
        break;
    case ETPOWER:
        box = PDOutputExponent(painter, point, font, 0, measureOnly);
        break;
    case ETABS:
    case ETNORM:
        box = PDOutputAbs(painter, point, font, measureOnly);
        break;
    case ETROOT:
        box = PDOutputRoot(painter, point, font, 0, measureOnly);
        break;
    case ETLOG:
        box = PDOutputLog(painter, point, font, 0, measureOnly);
        break;
    case ETMATRIX:
        box = PDOutputMatrix(painter, point, font, measureOnly);
        break;
    case ETSUMMATION:
        box = PDOutputSummation(painter, point, font, measureOnly);
        break;
    case ETLIMIT:
        box = PDOutputLimit(painter, point, font, measureOnly);
        break;
    case ETCOMPOSE:
        box = PDOutputCompositionOfFunctions(painter, point, font, measureOnly);
        break;
    case ETEVALUATION:
        box = PDOutputEvaluation(painter, point, font, measureOnly);
        break;
    case ETLAGRANGE:
        box = PDOutputDerivativeLagrange(painter, point, font, measureOnly);
        break;
    case ETLEIBNIZ:
        box = PDOutputDerivativeLeibniz(painter, point, font, measureOnly);
        break;
    case ETINTEGRAL:
        box = PDOutputIntegral(painter, point, font, measureOnly);
        break;
    case ETGREATESTINTEGER:
        box = PDOutputGreatestInteger(painter, point, font, measureOnly);
        break;
    case ETFACTORIAL:
        box = PDOutputFactorial(painter, point, font, measureOnly);
        break;
    case ETPERMUTATION:
        box = PDOutputPermutation(painter, point, font, measureOnly);
        break;
    case ETCOMBINATION:
        box = PDOutputCombination(painter, point, font, measureOnly);
        break;
    case ETVECTORVAR:
        box = PDOutputVectorVar(painter, point, font, measureOnly);
        break;
    case ETVECTOR2D:
    case ETVECTOR3D:
        box = PDOutputVector(painter, point, font, measureOnly);
        break;
    default:
        if (isTrigKind(type)) {
            box = PDOutputTrigFunction(painter, point, font, nullptr, measureOnly, 0);
        } else if (isInverseTrigKind(type)) {
            // An inverse is drawn as its ratio to the power -1, ahead of its argument.
            MExpression minusOne(-1L);
            box =
                PDOutputTrigFunction(painter, point, font, &minusOne, measureOnly, getInverseTrigFunction());
        } else {
            box = PDOutputIllegal(painter, point, font, measureOnly);
        }
        break;
    }
    // The first pass to get here fills the cache, whether it measures or draws.
    if (!sizeValid) {
        cachedSize = box;
        sizeValid = 1;
    }
    return cachedSize;
}

// Layouts such as the root, the logarithm and the factorial also end here when a child is null, so
// a broken node shows a text instead of being dereferenced.
MTextSize MExpression::PDOutputIllegal(VnPainter* painter, CPoint& point, QFont* font, int measureOnly)
{
    return appendToPD(painter, *font, QStringLiteral("Illegal Expression"), point, measureOnly);
}
