/*
 * Rewrites an expression tree in place into the form that a mode number selects.
 * realSimplifyExpression is the entry: it turns fraction coefficients into divisions for the modes
 * that want that, runs the pipeline of the mode, and in most cases puts the trig units of the node
 * back. The pipelines are built from shared rewriting steps, and the minimizing and custom
 * calculus ones call the entry again with another mode. They work on one options record and
 * several write to it, so a record passed in can come back changed. The mode table serves name
 * lookup and listing by index.
 */
#include "math/engine/MExpression.h"

#include "core/CString.h"
#include "math/engine/MSimplificationOptions.h"

#include <iterator>

namespace {

// Mode 672 repeats its power steps until recombining stops changing anything; hostile trees could make two
// rules undo each other, so the repetition is bounded.
constexpr int maxPowerRounds = 32;

struct ModeName
{
    int mode;
    const char* name;
};

// The row order is what simplificationModeAt hands out by index, and the count is taken from the
// table itself, so a new mode needs one row here to be named and listed.
constexpr ModeName modeNames[] = {
    {SIQUOTIENTOFSUMS, "SIQUOTIENTOFSUMS"},
    {SIQUOTIENTOFPRODUCTS, "SIQUOTIENTOFPRODUCTS"},
    {SISUMOFQUOTIENTS, "SISUMOFQUOTIENTS"},
    {SIMINIMIZE, "SIMINIMIZE"},
    {SICONSTANTFORM, "SICONSTANTFORM"},
    {SIPRODUCTS, "SIPRODUCTS"},
    {SIRATIONALEXPONENTS, "SIRATIONALEXPONENTS"},
    {SIBASICSIMPLIFY, "SIBASICSIMPLIFY"},
    {SISIMPLEARITHMETIC, "SISIMPLEARITHMETIC"},
    {SIARITHMETICWITHTERMS, "SIARITHMETICWITHTERMS"},
    {SITEMPTEMP, "SITEMPTEMP"},
    {SIPOSITIVEEXPONENTS, "SIPOSITIVEEXPONENTS"},
    {SIEXPONENTSINNUMERATOR, "SIEXPONENTSINNUMERATOR"},
    {SIPOSITIVEEXPONENTS_QUOTIENTOFSUMS, "SIPOSITIVEEXPONENTS_QUOTIENTOFSUMS"},
    {SIPOSITIVEEXPONENTS_SUMOFQUOTIENTS, "SIPOSITIVEEXPONENTS_SUMOFQUOTIENTS"},
    {SIEXPONENTSINNUMERATOR_QUOTIENTOFSUMS, "SIEXPONENTSINNUMERATOR_QUOTIENTOFSUMS"},
    {SIEXPONENTSINNUMERATOR_SUMOFQUOTIENTS, "SIEXPONENTSINNUMERATOR_SUMOFQUOTIENTS"},
    {SIDOUBLENEGATIVES, "SIDOUBLENEGATIVES"},
    {SICALCULUS_BASIC, "SICALCULUS_BASIC"},
    {SICONFUSING, "SICONFUSING"},
    {SICALCULUS_CUSTOM_18, "SICALCULUS_CUSTOM_18"},
    {SITERMSONLY, "SITERMSONLY"},
    {SIPROOF_STEP, "SIPROOF_STEP"},
};

bool isExponentMode(int mode)
{
    return mode == SIPOSITIVEEXPONENTS || mode == SIEXPONENTSINNUMERATOR ||
           mode == SIPOSITIVEEXPONENTS_QUOTIENTOFSUMS || mode == SIPOSITIVEEXPONENTS_SUMOFQUOTIENTS ||
           mode == SIEXPONENTSINNUMERATOR_QUOTIENTOFSUMS || mode == SIEXPONENTSINNUMERATOR_SUMOFQUOTIENTS;
}

// The constant form, the arithmetic-only modes and 660 work on the numbers as written, so a fraction
// coefficient stays one.
bool keepsFractionCoefficients(int mode)
{
    return mode == SICONSTANTFORM || mode == SISIMPLEARITHMETIC || mode == SIARITHMETICWITHTERMS ||
           mode == SITEMPTEMP || mode == SIDOUBLENEGATIVES;
}

// For these modes the closing setOutputOption call is skipped. The set is not the one above: the
// constant form keeps its fractions but gets its units restored, and the exponent modes do the
// reverse.
bool keepsUnitsAsFound(int mode)
{
    return mode == SISIMPLEARITHMETIC || mode == SIARITHMETICWITHTERMS || mode == SITEMPTEMP ||
           mode == SIDOUBLENEGATIVES || isExponentMode(mode);
}

// The forms that would cancel a square root against a square, or rationalise, are unwanted in the
// exponent modes: their answers keep radicals as powers.
void turnOffRadicalTidying(MSimplificationOptions& options)
{
    options.rationalizeDenominators = 0;
    options.absOnEvenRoots = 0;
}

// The bottom-up rewrites visit every child before the node itself.
template <typename Step>
void forEachChild(MExpression& node, Step step)
{
    // Empty child slots are passed over, so a step can rely on getting a real node.
    for (int i = 0; i < node.children.count(); ++i) {
        if (node.children[i])
            step(*node.children[i]);
    }
}

} // namespace

CString getSimplificationModeName(int mode)
{
    for (const ModeName& entry : modeNames) {
        if (entry.mode == mode)
            return entry.name;
    }
    // A number without a row still gives a readable text that contains the number.
    CString text;
    text.Format("UNKNOWN (%i)", mode);
    return text;
}

int simplificationModeCount()
{
    return int(std::size(modeNames));
}

int simplificationModeAt(int index)
{
    // An index outside the table gives 0 instead of reading past its end.
    return index >= 0 && index < simplificationModeCount() ? modeNames[index].mode : 0;
}

namespace {

// The default pipeline, form 600.
void simplifyQuotientOfSums(MExpression& node, MSimplificationOptions* options)
{
    node.simplify(options);
    node.checkForNumberDivision();
    node.writeWithExponents(options);
}

void simplifyQuotientOfProducts(MExpression& node, MSimplificationOptions* options)
{
    // Differs from the 600 form in its first half: basicSimplify and factor take the place of
    // simplify, while the two closing steps are the same.
    node.basicSimplify();
    node.factor(options);
    node.checkForNumberDivision();
    node.writeWithExponents(options);
}

// The smallest of the 600, 603 and 601 forms; the first one wins ties.
void simplifyMinimize(MExpression& node, MSimplificationOptions* options)
{
    // A trial may write to the options, so each one starts from this saved copy; otherwise the
    // second form would inherit the settings of the first.
    const MSimplificationOptions saved = *options;
    MExpression best;
    int bestSize = 0;
    bool haveBest = false;
    for (int mode : {SIQUOTIENTOFSUMS, SISUMOFQUOTIENTS, SIQUOTIENTOFPRODUCTS}) {
        *options = saved;
        // The trial runs on a copy, so all forms start from the same tree and node stays as it was
        // until the winner is known.
        MExpression candidate(node);
        candidate.realSimplifyExpression(mode, options);
        const int candidateSize = candidate.size();
        // The comparison is strict, so sizes of 9, 7 and 7 in trial order pick the second form.
        // The first trial is taken whatever its size, which means best holds a tree after the
        // loop.
        if (!haveBest || candidateSize < bestSize) {
            best = std::move(candidate);
            bestSize = candidateSize;
            haveBest = true;
        }
    }
    node.becomeExpression(&best);
}

void simplifyExponentForm(MExpression& node, int mode, MSimplificationOptions* options)
{
    // This writes to the record that was passed in, so the two settings stay off after the call.
    turnOffRadicalTidying(*options);
    node.simplify(options);
    const bool alwaysSplit =
        mode == SIPOSITIVEEXPONENTS_SUMOFQUOTIENTS || mode == SIEXPONENTSINNUMERATOR_SUMOFQUOTIENTS;
    // The two plain modes split a division only when the simplified tree is a sum at the top. The
    // sum-of-quotients modes split in any case, and the quotient-of-sums modes do not split at
    // all.
    const bool splitSums = mode == SIPOSITIVEEXPONENTS || mode == SIEXPONENTSINNUMERATOR;
    if (alwaysSplit || (splitSums && node.type == ETSUM))
        node.changeDivToSumSpecial(mode);
    node.checkForNumberDivision();
    // Roots become powers before the next three steps, because those combine and rearrange powers.
    node.changeAllRootsToPowersEx(mode, nullptr, 1);
    node.combinePowersInAProduct(mode, nullptr);
    node.recombinePowersInAQuotient(mode, 1, nullptr);
    const bool positiveStyle = mode == SIPOSITIVEEXPONENTS || mode == SIPOSITIVEEXPONENTS_QUOTIENTOFSUMS ||
                               mode == SIPOSITIVEEXPONENTS_SUMOFQUOTIENTS;
    // Style 1 belongs to the positive-exponent modes and style 2 to the exponents-in-numerator
    // modes.
    node.rearrangePowers(mode, positiveStyle ? 1 : 2, nullptr);
    // The power steps have reshaped the tree since simplify ran, so its nodes are marked
    // unsimplified again. The 0 leaves the separate status inside each term alone.
    node.recursiveSetStatus(ESUNSIMPLIFIED, 0);
}

void simplifyCalculusCustom(MExpression& node, MSimplificationOptions* options)
{
    turnOffRadicalTidying(*options);
    options->polynomialFactorMode = 0;
    options->expandPowersOfSums = 0;
    // The full quotient-of-products form runs first, under the settings just written to the shared
    // record; the power work below starts from its result.
    node.realSimplifyExpression(SIQUOTIENTOFPRODUCTS, options);
    node.changeAllRootsToPowersEx(SIQUOTIENTOFSUMS, nullptr, 0);
    // Each round merges powers, writes them back as roots and moves factors into the numerator,
    // which can bring up new powers to merge in the next round.
    for (int round = 0; round < maxPowerRounds; ++round) {
        node.combinePowersInAProduct(SIQUOTIENTOFSUMS, options);
        const int recombined = node.recombinePowersInAQuotient(SIQUOTIENTOFSUMS, 1, nullptr);
        node.rearrangePowers(SIQUOTIENTOFSUMS, 1, nullptr);
        node.changeAllPowersToRootsEx();
        if (node.forceFactorsIntoNumerator(0, nullptr))
            node.basicSimplify();
        // The test stands at the end of the round, so rearranging and root writing happen at least
        // once even when nothing was recombined.
        if (!recombined)
            break;
    }
}

} // namespace

// The result is 1 for every mode and says nothing about whether the tree changed. A mode without a
// case of its own gets only the fraction rewrite and the units restored.
int MExpression::realSimplifyExpression(int mode, MSimplificationOptions* options)
{
    // Read before any rewriting, because the steps below can replace the content of this node.
    const int units = trigUnits;
    if (!keepsFractionCoefficients(mode))
        changeFractionsToDivision();
    MSimplificationOptions defaults;
    // Without options from the caller, the pipelines write to a local record that starts from the
    // defaults and is dropped on return.
    MSimplificationOptions* record = options ? options : &defaults;

    switch (mode) {
    case SIQUOTIENTOFSUMS:
        simplifyQuotientOfSums(*this, record);
        break;
    case SIQUOTIENTOFPRODUCTS:
        simplifyQuotientOfProducts(*this, record);
        break;
    case SISUMOFQUOTIENTS:
        simplify(record);
        changeDivToSum(record);
        checkForNumberDivision();
        writeWithExponents(record);
        break;
    case SIMINIMIZE:
        simplifyMinimize(*this, record);
        break;
    case SICONSTANTFORM:
        cursorySimplify();
        termSimplify();
        break;
    case SIPRODUCTS:
        cursorySimplify();
        productSimplify();
        break;
    case SIRATIONALEXPONENTS:
        // This is the default pipeline under other settings. They are written to the record in
        // use, so a caller that passed its own finds them there afterwards.
        record->powersToRoots = 0;
        record->exponentOverProducts = 1;
        record->exponentOverTerms = 1;
        record->exponentSimplifyMode = SIQUOTIENTOFSUMS;
        record->rationalExponents = 1;
        record->rationalizeDenominators = 1;
        simplifyQuotientOfSums(*this, record);
        break;
    case SIBASICSIMPLIFY:
        basicSimplify();
        break;
    case SISIMPLEARITHMETIC:
        arithmeticSimplify(0);
        break;
    case SIARITHMETICWITHTERMS:
        arithmeticSimplify(1);
        break;
    case SITEMPTEMP:
        // Just the numerator of a quotient is worked on; the denominator and nodes of other types
        // stay as written.
        if (type == ETQUOTIENT && children[0])
            children[0]->arithmeticSimplify(0);
        break;
    case SIPOSITIVEEXPONENTS:
    case SIEXPONENTSINNUMERATOR:
    case SIPOSITIVEEXPONENTS_QUOTIENTOFSUMS:
    case SIPOSITIVEEXPONENTS_SUMOFQUOTIENTS:
    case SIEXPONENTSINNUMERATOR_QUOTIENTOFSUMS:
    case SIEXPONENTSINNUMERATOR_SUMOFQUOTIENTS:
        simplifyExponentForm(*this, mode, record);
        break;
    case SIDOUBLENEGATIVES:
        // The cursory pass runs only if a double negative was removed, so a tree without one is
        // left alone.
        if (eliminateDoubleNegatives())
            cursorySimplify();
        break;
    case SICALCULUS_BASIC:
        calculusBasicSimplify(nullptr);
        // This mode returns early because it passes 1 here, where the shared ending passes 0.
        setOutputOption(units, 1);
        return 1;
    case SICONFUSING:
        turnOffRadicalTidying(*record);
        record->polynomialFactorMode = 0;
        simplifyQuotientOfProducts(*this, record);
        break;
    case SICALCULUS_CUSTOM_18:
        simplifyCalculusCustom(*this, record);
        break;
    case SITERMSONLY:
        termSimplify();
        break;
    case SIPROOF_STEP:
        proofStepSimplify();
        break;
    default:
        break;
    }
    if (!keepsUnitsAsFound(mode))
        setOutputOption(units, 0);
    return 1;
}

int MExpression::calculusBasicSimplify(MSimplificationOptions* options)
{
    MSimplificationOptions defaults;
    turnOffRadicalTidying(options ? *options : defaults);
    // The four power steps use the positive quotient-of-sums style and get no options, so the
    // caller's settings do not reach them.
    changeAllRootsToPowersEx(SIPOSITIVEEXPONENTS_QUOTIENTOFSUMS, nullptr, 1);
    combinePowersInAProduct(SIPOSITIVEEXPONENTS_QUOTIENTOFSUMS, nullptr);
    recombinePowersInAQuotient(SIPOSITIVEEXPONENTS_QUOTIENTOFSUMS, 1, nullptr);
    rearrangePowers(SIPOSITIVEEXPONENTS_QUOTIENTOFSUMS, 1, nullptr);
    // Marks the nodes unsimplified so that basicSimplify does not take a rewritten one as
    // finished.
    recursiveSetStatus(ESUNSIMPLIFIED, 0);
    basicSimplify();
    eliminateDoubleNegatives();
    // The 1 allows both shapes: 3x over 4 becomes (3/4) * x, and the product 3 * x * y over 4
    // becomes (3/4) * x * y.
    makeFractionsIntoCoefficients(1);
    combineProductsWithDivision();
    return 1;
}

void MExpression::recursiveSetStatus(int newStatus, int termsToo)
{
    status = newStatus;
    // A term has its own status of 1 or 0: simplified and factored both map to 1, anything else to
    // 0. It changes only when termsToo is set.
    if (type == ETTERM && termsToo)
        term.setStatus(newStatus == ESSIMPLIFIED || newStatus == ESFACTORED ? 1 : 0);
    forEachChild(*this, [=](MExpression& child) { child.recursiveSetStatus(newStatus, termsToo); });
}

// Returns 1 when at least one term in the subtree was rewritten. A term such as (3/4)x becomes the
// quotient of 3x and 4: the variables stay in the numerator and the denominator is a bare number.
int MExpression::changeFractionsToDivision()
{
    if (type == ETTERM) {
        const MNumber coefficient = term.getCoef();
        const int kind = coefficient.getType();
        if (kind != MNumber::Fraction && kind != MNumber::Mixed)
            return 0;
        // An imaginary coefficient hands its mark to the numerator alone; without that step (3/4)i
        // would turn into 3 over 4.
        MNumber top = coefficient.getNumerator();
        if (coefficient.isImaginary())
            top.makeImaginary();
        MTerm numerator = term;
        numerator.setCoef(top);
        MExpression quotient(ETQUOTIENT, new MExpression(numerator),
                             new MExpression(MTerm(coefficient.getDenominator())));
        quotient.setOptionsFrom(*this);
        quotient.markRewritten();
        becomeExpression(&quotient);
        return 1;
    }
    bool changed = false;
    // There is no early exit, since fractions in later children have to be rewritten as well.
    for (int i = 0; i < children.count(); ++i) {
        if (children[i] && children[i]->changeFractionsToDivision())
            changed = true;
    }
    if (changed) {
        // The parent's content changed too, so a later simplify must not take it as finished.
        markRewritten();
    }
    return changed ? 1 : 0;
}

int MExpression::arithmeticSimplify(int withTerms)
{
    // Children are called with 0, so withTerms applies to this node alone.
    forEachChild(*this, [](MExpression& child) { child.arithmeticSimplify(0); });
    const auto isPlainNumber = [](const MExpression* e) {
        return e && e->type == ETTERM && !e->term.isImaginary() && !e->term.hasAnyVars(1);
    };
    if (type == ETQUOTIENT) {
        // A quotient is reduced only when its numerator or denominator is a plain number; with
        // variables on both sides it stays as written.
        if (isPlainNumber(children[0]) || isPlainNumber(children[1])) {
            checkSimpleDivision();
            checkForUnitChild();
        }
        return 1;
    }
    if (type != ETPRODUCT)
        return 1;
    const auto multiplyFactors = [this, withTerms]() {
        if (withTerms)
            multiplyTermChildren();
        else
            multiplyNumericChildren();
    };
    // Nested products are flattened first, so that the steps below see all factors as siblings. A
    // product that shrinks to one factor becomes that factor, after which the multiplying steps
    // may meet a node of another type.
    absorbSameOperation();
    checkForUnitChild();
    checkForOnlyChild();
    multiplyFactors();
    multiplyAllFractionsOfRealNumbers();
    moveSimpleNumericIntoSimpleFraction();
    multiplyRealFractionByTermFraction();
    // Fraction steps can leave a number that fits elsewhere. With 4x * (1/2) the coefficient moves
    // into the fraction, which reduces to 2, and this second pass joins 2 and x to 2x.
    multiplyFactors();
    checkForUnitChild();
    checkForOnlyChild();
    // The last call decides the final place: vectors are moved after roots, so they end up behind
    // them.
    putQuotientsFirst();
    putRootLast();
    putVectorsLast();
    return 1;
}

int MExpression::productSimplify()
{
    forEachChild(*this, [](MExpression& child) { child.productSimplify(); });
    // Nodes other than products report 0, although their children have been worked on by then.
    if (type != ETPRODUCT)
        return 0;
    absorbSameOperation();
    multiplyTermChildren();
    checkForUnitChild();
    checkForOnlyChild();
    // The two checks above can replace the node by its one remaining child, so type and count are
    // tested again.
    if (type == ETPRODUCT && children.count() > 1)
        putTermFirst();
    putRootLast();
    putVectorsLast();
    return 1;
}

int MExpression::proofStepSimplify()
{
    forEachChild(*this, [](MExpression& child) { child.proofStepSimplify(); });
    switch (type) {
    case ETSUM:
        absorbSameOperation();
        // Repeated until no further zero is reported, so x + 0 + 0 loses both.
        while (checkForZeroChild()) {
        }
        checkForOnlyChild();
        break;
    case ETPRODUCT: {
        // A product of one factor becomes that factor, which may be of another type; the product
        // steps then no longer apply.
        checkForOnlyChild();
        if (type != ETPRODUCT)
            break;
        absorbSameOperation();
        while (checkForUnitChild()) {
        }
        MExpression* first = children[0];
        MExpression* second = children[1];
        if (children.count() == 2 && first && second && first->type == ETTERM && !first->term.hasAnyVars(1) &&
            second->type == ETTERM && second->term.getCoef().isValueUnsimplified(1)) {
            // Joins a number to a term whose coefficient is 1, so 3 * x becomes 3x, while 3 * 2x
            // stays a visible product. The first factor takes in the second, and the node then
            // becomes that factor.
            first->term *= second->term;
            first->markRewritten();
            becomeChild(0);
        }
        checkForOnlyChild();
        break;
    }
    case ETQUOTIENT:
        checkForUnitChild();
        break;
    case ETPOWER:
        // A power with the exponent 1 is replaced by its base.
        if (children[1] && children[1]->isValueUnsimplified(1))
            becomeChild(0);
        break;
    default:
        break;
    }
    return 1;
}
