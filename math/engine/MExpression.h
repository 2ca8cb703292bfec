#pragma once

#include "math/engine/MChildList.h"
#include "math/engine/MFunctionPoints.h"
#include "math/engine/MTerm.h"

#include <cstddef>

class CObject;
class MSimplificationOptions;
class MMatrix;
class MSummation;
class MEvaluation;
class MIntegral;
class MMathSet;
class MVectorVar;
class MExpVector2D;
class MExpVector3D;
class MIntegerPolynomial;
class MVar;
class MVariableList;
class MMathFigure;
class MMathList;
class MSolutionSet;
class MRealInterval;

// Node types; the codes are stored in archives.
enum ExpressionType
{
    ETILLEGAL = -99,
    ETUNPARSED = 8,
    ETSUM = 10,
    ETPRODUCT = 11,
    ETQUOTIENT = 12,
    ETPOWER = 13,
    ETTERM = 14,
    ETABS = 15,
    ETROOT = 16,
    ETLOG = 17,
    ETMATRIX = 18,
    ETSUMMATION = 19,
    ETSIN = 20,
    ETCOS = 21,
    ETTAN = 22,
    ETSEC = 23,
    ETCSC = 24,
    ETCOT = 25,
    ETASIN = 26,
    ETACOS = 27,
    ETATAN = 28,
    ETLIMIT = 29,
    ETCOMPOSE = 30,
    ETEVALUATION = 31,
    ETLAGRANGE = 32,
    ETLEIBNIZ = 33,
    ETASEC = 34,
    ETACSC = 35,
    ETACOT = 36,
    ETINTEGRAL = 37,
    ETGREATESTINTEGER = 38,
    ETFACTORIAL = 39,
    ETPERMUTATION = 40,
    ETCOMBINATION = 41,
    ETVECTORVAR = 42,
    ETVECTOR2D = 43,
    ETVECTOR3D = 44,
    ETNORM = 45
};

enum ExpressionStatus
{
    ESUNSIMPLIFIED = 850,
    ESSIMPLIFIED = 851,
    ESFACTORED = 852
};

// The mode codes of simplifyExpression; 600 is the default full simplification.
enum SimplificationMode
{
    SIQUOTIENTOFSUMS = 600,
    SIQUOTIENTOFPRODUCTS = 601,
    SISUMOFQUOTIENTS = 603,
    SIMINIMIZE = 604,
    SICONSTANTFORM = 605,
    SIPRODUCTS = 606,
    SIRATIONALEXPONENTS = 607,
    SIBASICSIMPLIFY = 610,
    SISIMPLEARITHMETIC = 630,
    SIARITHMETICWITHTERMS = 631,
    SITEMPTEMP = 632,
    SIPOSITIVEEXPONENTS = 641,
    SIEXPONENTSINNUMERATOR = 642,
    SIPOSITIVEEXPONENTS_QUOTIENTOFSUMS = 643,
    SIPOSITIVEEXPONENTS_SUMOFQUOTIENTS = 644,
    SIEXPONENTSINNUMERATOR_QUOTIENTOFSUMS = 646,
    SIEXPONENTSINNUMERATOR_SUMOFQUOTIENTS = 647,
    SIDOUBLENEGATIVES = 660,
    SICALCULUS_BASIC = 670,
    SICONFUSING = 671,
    SICALCULUS_CUSTOM_18 = 672,
    SITERMSONLY = 700,
    SIPROOF_STEP = 710
};

// The context a rule runs in: what finishes the node it rewrote. The rules take the context's code as an
// int; any other code runs a rule in neither context (the rules that allow it then leave their node as it
// is).
enum class RuleContext
{
    factoring = 800,   // finished with factor
    simplifying = 801, // finished with simplify
};

constexpr int contextCode(RuleContext context)
{
    return static_cast<int>(context);
}
constexpr bool operator==(int code, RuleContext context)
{
    return code == contextCode(context);
}
constexpr bool operator!=(int code, RuleContext context)
{
    return !(code == context);
}

// Output options; each node carries its own copy.
enum ExpressionOutputOption
{
    DSFRACTIONBAR = 101,
    DSDIVIDESIGN = 102,
    DSMIXED = 103,
    MSDOT = 201,
    MSCROSS = 202,
    MSNONE = 203,
    NPPARENS = 301,
    NPPLAIN = 302,
    IPPARENS = 401,
    IPPLAIN = 402,
    TUDEGREES = 90,
    TURADIANS = 91
};

// The one tree type of the engine: an operator or function node with owned children, a term leaf, or a
// leaf that owns one math value object (matrix ... 3-D vector). Nothing here throws: failures give the
// illegal node (type ETILLEGAL). In-place rewrites keep the node's identity, so a parent's pointer to it
// stays valid. The declarations go by what a reader needs: building, reading, arithmetic and comparison,
// simplifying and factoring, then output last; the definitions are spread over the subfolders of
// math/engine by concern (see its README). Final, so that freeing a tree calls no destructor through the
// table.
class MExpression final : public MPrintable
{
public:
    // Building ----------------------------------------------------------------------------------------------
    // Construction, copying and destruction.
    MExpression();
    explicit MExpression(int value);
    explicit MExpression(long value);
    explicit MExpression(double value);
    explicit MExpression(const MTerm& term);
    explicit MExpression(const MNumber& number);
    // Takes ownership of the children.
    MExpression(int type, MExpression* a);
    MExpression(int type, MExpression* a, MExpression* b);
    // Leaf nodes owning a deep copy of the value object.
    explicit MExpression(const MMatrix& value);
    explicit MExpression(const MSummation& value);
    explicit MExpression(const MEvaluation& value);
    explicit MExpression(const MIntegral& value);
    explicit MExpression(const MVectorVar& value);
    explicit MExpression(const MExpVector2D& value);
    explicit MExpression(const MExpVector3D& value);
    // The polynomial as a sum of terms in letter, by ascending powers when ascending is set.
    MExpression(const MIntegerPolynomial& polynomial, char letter, int ascending);
    // 1 * letter^power whose variable carries a copy of subscript.
    MExpression(char letter, const MExpression& subscript, int power);
    // Typed text: an empty text is the term 0, text that does not read is the illegal node.
    explicit MExpression(const char* text);
    MExpression(const MExpression& other);
    MExpression(MExpression&& other) noexcept;
    MExpression& operator=(const MExpression& other);
    MExpression& operator=(MExpression&& other) noexcept;
    ~MExpression() override;
    // A new illegal node owned by the caller.
    static MExpression* invalidExp();
    // Nodes are made and dropped by the million while simplifying: single nodes come from a per-thread list
    // of freed node blocks before the system's allocator (MExpression_pool.cpp).
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

    // Tree surgery; in-place rewrites keep the node's identity, so a parent's pointer to it stays valid.

    // A rewritten node is not simplified any more, and the size measured for it is stale.
    void markRewritten()
    {
        status = ESUNSIMPLIFIED;
        sizeValid = 0;
    }
    // Deep copy appended into dest; callers run destroyTree on dest first.
    void copySelf(MExpression* dest) const;
    // What a copy takes beside the term: the leaf object, the state, and deep copies of the children appended
    // to dest's.
    void copyAllButTermInto(MExpression& dest) const;
    // This node turns into source, which the caller detached and deletes afterwards.
    void becomeExpression(MExpression* source);
    // Child index replaces this node (its subtree taken over, the emptied shell deleted).
    void becomeChild(int index);
    // Appends other's children, then deletes other.
    void inheritChildren(MExpression* other);
    bool destroyTree();
    bool changeType(int newType);
    void resetStatuses();

    // Leaf objects (matrix ... 3-D vector).

    // The leaf object of the node's type (matrix ... 3-D vector); null for other types or when missing.
    CObject* getLeafObject() const;
    void resetLeafPointers()
    {
        // Nearly every node holds none of them; this runs for each node destroyed or rewritten.
        if (matrix || summation || evaluation || integral || vectorVar || vector2D || vector3D)
            deleteLeaves();
    }
    // Deletes the leaf objects and clears their pointers.
    void deleteLeaves();

    // Typed text. The steps of MExpression(const char*): work buffers grow with the text and nested texts are
    // refused beyond a fixed depth, so any text gives a tree or the illegal node.

    // Rewrites typed text into explicit form (signs folded, implicit products written out, x-y as x+-y).
    static void preprocess(CString& text);
    // Strips enclosing parentheses and writes a leading minus before a group or call as -1*.
    static void finalProcessing(CString& text);
    // Builds node from preprocessed text; false when a function form or a bracketed text fails.
    static bool parse(CString& text, MExpression* node);
    // p starts with a function word (any case) directly followed by "(".
    static bool beginsAFunctionCall(const char* p);
    static bool isNameOfFunction(CString name);
    // The worded limit: lim(as [x] approaches [0] of [1/x] from the right).
    static MExpression limit(const char* text);
    // Flattens nested sums and products and collapses one-child ones, recursively.
    void cursorySimplify();
    // Children become the parsed arguments of the call text; none when an argument is empty or illegal.
    void parseFunctionParameters(CString text);

    // Rewriting parts in place.

    // Every term leaf gets the letter replaced by value.
    void substitute(char letter, const MExpression& value, int bare);
    // Replaces occurrences of pattern in place; a term leaf divisible by pattern's term takes the
    // replacement once per division.
    bool substitute(const MExpression& pattern, const MExpression& replacement);
    bool eliminateDoubleNegatives();
    void removeAllVariables(int keepE, int keepPi);
    void removeAllAbs();
    // A root (index, radicand) becomes radicand ^ (1 / index); false for other nodes.
    bool changeRootToPower();
    void changeAllRootsToPowers();
    // letter^-p moves from the denominator into the numerator, ready for differentiation.
    bool helpDiffDivisionByMovingVarToNumerator(char letter);
    bool rewriteTrigFuncsUsingOnlySinCos();
    void setTrigUnits(int units);
    // Coefficients of a term, or of the factors of a product or quotient, become 1 (i kept).
    void eliminateAllTopLevelCoefficients();
    // Only the real coefficients stay; other nodes with variables become 1.
    void retainOnlyTopLevelCoefficients();

    // Reading -----------------------------------------------------------------------------------------------
    // Queries change nothing unless they say so, and write their out arguments only on success.
    // Structure.
    int getType() const { return type; }
    bool isValid() const { return type != ETILLEGAL; }
    int size() const;
    int getTreeSize() const;
    int countVars(int skipE, int skipPi) const;
    bool isLeafNode() const;
    bool allChildrenAreTerms() const;
    // The const form gives the child (null for a bad index); the other a copy of a valid child.
    MExpression* getChild(int index) const;
    MExpression getChild(int index);
    // Archive record helpers: the kind of the first non-term child (14 when all are terms, 0 without
    // children), and that child's own child type.
    int getChildType() const;
    int getGrandchildType() const;
    bool containsType(int kind) const;
    bool containsRoot() const { return containsType(ETROOT); }
    bool containsSummation() const { return containsType(ETSUMMATION); }
    bool containsEvaluation() const { return containsType(ETEVALUATION); }
    bool containsIntegral() const { return containsType(ETINTEGRAL); }
    bool containsMatrix() const;
    bool hasChildWithType(int kind) const;
    bool isVector() const;

    // Function nodes.
    bool isAFunction() const;
    bool isTrigFunction(int t = 0) const;
    bool isInverseTrigFunction(int t = 0) const;
    int getTrigRatioCode() const;
    int getInverseTrigFunction(int t = 0) const;
    bool isLeftHandedLimit() const;
    bool isRightHandedLimit() const;
    // Appends the outermost function nodes of the tree (pointers into it, not copies).
    void getAllFunctions(MChildList& list);
    bool findFunction(int kind) const;
    // The first node of the kind, parent before children; withVariables passes over constant ones.
    bool findFunction(int kind, MExpression& out, int withVariables) const;
    bool hasFunction(int kind, int withVariable) const;
    bool hasAnyFunction() const;
    bool containsTrigFunction() const;
    bool containsTrigFunctionOtherThanSineOrCosine() const;
    bool containsInverseTrigFunction() const;
    int trigFunctionsPresent() const;
    bool usingDegrees() const { return trigUnits == TUDEGREES; }
    bool usingRadians() const { return trigUnits == TURADIANS; }

    // Value objects.
    bool getMatrix(MMatrix& out) const;
    bool getSummation(MSummation& out) const;
    bool getEvaluation(MEvaluation& out) const;
    bool getIntegral(MIntegral& out) const;
    // The vector of a 2-D or 3-D vector leaf (owned by the node), else null.
    class MExpVectorBase* getVector() const;
    // A copy of a 2-D or 3-D vector leaf's vector; false (out untouched) for other nodes.
    bool getVector(MExpVector2D& out) const;
    bool getVector(MExpVector3D& out) const;
    bool isCompletelyValid() const;
    // Largest absolute coefficient or exponent; false when a part has none.
    bool getMaxValue(double& out) const;

    // Values and numbers.
    bool isNegativeReal() const;
    bool isPositiveReal() const;
    bool hasNegativeRealValue() const;
    bool hasPositiveRealValue() const;
    int sign(int* ok) const;
    bool isValue(long n) const;
    bool isValueUnsimplified(long v) const;
    bool isNumber(int piIsNumber, int eIsNumber) const;
    bool isInteger(long& out) const;
    // A real integer term that fits 64 bits (e and pi count as variables).
    bool isInteger() const;
    bool isRealNumber() const;
    // No variables other than e and pi, and not imaginary.
    bool isNumeric() const;
    bool isImaginary() const;
    bool isMixedNumber() const;
    bool hasMixedNumberInDivision() const;
    bool maxValueExceeds(double limit) const;
    bool containsNumberExceeding(const double& limit) const;
    bool isRealDecimal() const;
    bool outputWillLoseDigit() const;
    bool isGuaranteedToBeAnInteger() const;
    bool isFractionOfRealNumbers() const;
    bool isConsideredANegativeExponent() const;
    bool hasNegativeExponent() const;
    bool isNumericAngleMeasure() const;
    bool beginsWithMinus() const;
    bool beginsWithVariable();
    bool endsWithNumber();
    bool isRational(int allowPiAndE);
    bool hasAnExponentWithVariable();
    bool allRootsAreSquare();
    // Known to be 0 or more for every value of its variables.
    bool isNonNegative() const;
    bool countEntriesAndDeparturesOfGraph(int& entries, int& departures, double x0, double x1, double yLow,
                                          double yHigh, double step) const;

    // Variables.
    bool hasAnyVars(int imaginaryCounts) const;
    bool getVarEx(MVar& v, int noE, int noPi, int noZeroPower) const;
    // A new term node of one variable, owned by the caller.
    MExpression* selectDefaultVariable(MVar v) const;
    bool hasVar(char letter) const;
    // v holds exactly one variable (e and pi ignored) and the tree contains it.
    bool hasVar(const MExpression& v) const;
    bool hasVarUnsimplified(char letter) const;
    // The one variable letter (e and pi not counted); 0 for none or several.
    char getVar() const;
    // The single variable letter (e and pi ignored), defaultLetter when none, 0 when several.
    char getVarSafe(char defaultLetter) const;
    CString getVars(int skipE, int unused) const;
    int getVars(int& count, char* letters, int skipE, int skipPi) const;
    void helpCountVarsFast(MVariableList& list) const;
    MTerm helpCountVars(int skipE, int skipPi) const;
    // The term i (with allowI set), or a term that is 1 times one letter other than pi to the power 1; a
    // lone e counts only with eIsVariable set.
    bool isLoneVariable(int allowI, int eIsVariable) const;

    // Polynomials and their parts. The ones that simplify work on a copy.
    bool contains(const MExpression& key) const;
    bool isObviousPolynomial() const;
    bool isObviousPolynomialHelper() const;
    bool isPolynomial() const;
    // -1 when not a polynomial.
    int getNumTerms() const;
    bool isMonomial() const;
    bool isBinomial() const;
    bool isTrinomial() const;
    bool isStudentFactorable() const;
    bool isSimplifiedFormUnfair() const;
    // The polynomial degree, -1 when not a polynomial; pi and e count as 1 when flagged.
    int getDegree(int piAsOne, int eAsOne) const;
    bool getTermDegree(double& degree, int trigOrder, char letter) const;
    bool isSumOfTermsWithAscendingDegree() const;
    bool isSumOfTermsWithDescendingDegree() const;
    bool getCoefficient(long& out) const;
    bool getTermCoefficient(long& out) const;
    bool isRoot(const MNumber& value, char* letters, int count) const;
    int countFactors() const;
    // out holds countFactors() elements; this expression is expanded in place.
    void getFactors(MExpression* out);
    void applyAllSimpleExponents(MSimplificationOptions* options);
    // The sum of the coefficients of the terms of that degree (pi, e count as constants when flagged).
    MExpression getSumOfTerms(int degree, int piIsConstant, int eIsConstant) const;
    // out: the sum of the constant terms of this / divisor.
    bool getSumOfTerms(const MExpression& divisor, MExpression& out) const;
    bool getNumerator(MExpression& out);
    bool getDenominator(MExpression& out);
    // The factor that rationalises this expression as a denominator.
    bool getConjugate(MExpression& out, MSimplificationOptions* options) const;
    // A term or a sum of terms split by the letter: with holds its terms, without the others negated.
    bool separateExpression(char letter, MExpression& with, MExpression& without);
    // Each term divided by t; false unless every term divides.
    bool factorOut(const MTerm& t, MExpression& out);
    // Copies of numerator and denominator; any other tree gives a copy of itself over 1.
    void separateQuotient(MExpression& numerator, MExpression& denominator) const;
    // A term node split into its coefficient and its variable part, both term nodes.
    bool separateTerm(MExpression& coef, MExpression& rest);
    void separatePower(MExpression& base, MExpression& exponent) const;
    bool getGlobalExponent(MExpression& out) const;
    bool getPrimePowerFactorization(MExpression& out, int useExponents) const;
    // The list's entries are new nodes owned by the caller.
    MChildList getFactorList() const;
    // 0: does not factor; 1: a term times one other factor; 2: factors further.
    int canFactor() const;

    // Arithmetic and comparison -----------------------------------------------------------------------------
    // Arithmetic; the builders and binary operators below make new unsimplified nodes and never simplify.

    // The compound forms make this node what the binary operator builds (default output options), except
    // *=, which appends a factor to a product and keeps this node's options.
    MExpression& operator+=(const MExpression& b);
    MExpression& operator-=(const MExpression& b);
    MExpression& operator*=(const MExpression& b);
    MExpression& operator/=(const MExpression& b);
    MExpression& operator^=(const MExpression& b);
    // The value with the variable letter taken as value (letter 0: none); false when it is undefined or
    // not finite.
    bool asDecimal(double& out, char letter, double value) const;
    // A copy with the single variable replaced by value; the integer 0 when there are several variables.
    MExpression evaluateAt(const MExpression& value) const;

    // Comparison.
    bool operator==(const MExpression& other) const;
    bool operator!=(const MExpression& other) const { return !(*this == other); }
    bool treeEqualExact(const MExpression& other) const;

    // Ordering of summands (500 ascending, 501 descending); the contents of children move, the child objects
    // stay.
    bool orderByDegree();
    bool orderByDegree2();
    bool orderSumNicely();
    int orderTerms(char letter, int order);
    int orderTermsEx(int order);
    int orderByMaxLeadOrEndingTerm(int order);
    bool scrambleSumTerms();

    // Simplifying and factoring -----------------------------------------------------------------------------
    // Each rule below acts on this node only and leaves other node types alone; a rule that takes a context
    // finishes the node it rewrote as RuleContext says.
    // The entries.
    int simplifyExpression(int mode, MSimplificationOptions* options, int unused);
    // Runs the pipeline of a mode code (SimplificationMode) on the node; unknown codes only turn fraction
    // coefficients into quotients. Fields that a mode sets stay set in the caller's options record.
    int realSimplifyExpression(int mode, MSimplificationOptions* options);
    int simplify(MSimplificationOptions* options);
    // Factoring over the integers, in place; every node it finishes is ESFACTORED and left alone after.
    int factor(MSimplificationOptions* options);
    // Basic simplification: a bottom-up tidy without the rule set.
    int basicSimplify();
    void recursiveSetStatus(int newStatus, int termsToo);
    // The light simplification done before a tree is evaluated many times.
    void prepareForEvaluation();

    // The steps of the modes: number forms, coefficients and signs, powers and radicals, vectors.

    // Arithmetic on numbers only; withTerms multiplies the term factors of this node's product too.
    int arithmeticSimplify(int withTerms);
    // Steps of arithmetic-only simplification; each does nothing on a node that is not a product.
    bool multiplyNumericChildren();
    bool moveSimpleNumericIntoSimpleFraction();
    bool multiplyAllFractionsOfRealNumbers();
    bool multiplyRealFractionByTermFraction();
    bool putQuotientsFirst();
    int productSimplify();
    // The light tidying of a proof step: zeros, ones and one-child nodes go, no arithmetic is done.
    int proofStepSimplify();
    int calculusBasicSimplify(MSimplificationOptions* options);
    int termSimplify();
    int checkForNumberDivision();
    // Terms with a fraction or mixed-number coefficient become quotients: (3/4)x becomes 3x / 4.
    int changeFractionsToDivision();
    // Quotients of a variable term by a number become coefficient form: 3x/4 becomes (3/4) x; with
    // splitProducts, (3 x y)/4 becomes (3/4) x y. Returns true.
    bool makeFractionsIntoCoefficients(int splitProducts);
    // An improper quotient of two integers as a mixed number; false (out untouched) otherwise.
    bool changeToMixedNumber(MExpression& out) const;
    bool changeToMixedNumber();
    void changeAllFractionsToMixedNumbers(int percent);
    // A decimal number term becomes an integer or a quotient of integers; true when the node now is one.
    bool decimalToFraction();
    bool roundToNearest(double step);
    // The tree becomes its value rounded to the nearest 1/n as a number term; false when it has no value.
    bool round(int n);
    // Multiplies the tree by -1 and simplifies it in the mode.
    void changeSign(int mode, MSimplificationOptions* options);
    // Negates the coefficient of the first term reached through first children.
    bool changeSignNextTerm();
    void moveToFrontInProducts(int kind);
    // This node's children of the kind move to the front, both groups keeping their order; true when moved.
    bool moveChildrenToFront(int kind);
    void moveToBackInSumsByVar(char letter);
    void subsimplifySum(int mode, MSimplificationOptions* options);
    void subsimplifyQuotientWithSumDividend(int mode, MSimplificationOptions* options);
    void minifyAllProducts(int mode);
    void helpMinifyAllProducts(int mode);
    // Multiplies out, pair by pair, the sums of a product whose product is no larger.
    bool minifyProduct(int mode);
    // Kept for callers; they do nothing.
    int calcBasicCancelCommonFactors();
    int factorVariableVar(MSimplificationOptions* options);
    int simplifyVariableVar(MSimplificationOptions* options);
    // Roots become powers with fraction exponents (only roots containing a variable when asked), and back.
    int changeAllRootsToPowersEx(int mode, MSimplificationOptions* options, int onlyWithVariables);
    int changeAllPowersToRootsEx();
    bool changeRootToPowerEx(int mode, MSimplificationOptions* options);
    bool changePowerToRootEx();
    void writeWithoutRadicals(int dropAbs);
    void calcBasicApplyCertainExponents();
    // A radicand's factors, read with absolute values off (every base non-negative), agree in sign before an
    // even root takes them out: (x - 4)^2 (-x + 4) becomes (-x + 4)^2 (-x + 4). Keeps the value.
    void orientBasesForEvenRoot();
    // Factors of a product that share a base merge into one power: x^(1/2) x^2 x becomes x^(7/2).
    int combinePowersInAProduct(int mode, MSimplificationOptions* options);
    // Style 1 moves negative exponents across the fraction bar (positive exponents); style 2 moves the
    // denominator up as negative exponents.
    int rearrangePowers(int mode, int style, MSimplificationOptions* options);
    // Repeated factors of a product become powers: x x^2 y becomes x^3 y. Returns 1.
    int writeWithExponents(MSimplificationOptions* options);
    bool expandLogs();
    void changeVectorsTo2DComponentForm();
    void changeVectorsTo3DComponentForm();
    // The vector the tree simplifies to in component form; false (out untouched) when it is not one.
    bool simplifyTo2DVector(MExpVector2D& out) const;
    bool simplifyTo3DVector(MExpVector3D& out) const;
    bool changeVectorsToLinearCombinationForm(int simplifyAfter);
    // A tree in unit vectors becomes one linear combination; false, unchanged, when it does not collapse.
    bool collectBasisVectors();

    // The simplify pipelines of sums and products; the other pipelines that simplify and factor dispatch to
    // are the engine's own.
    int simplifyAddition(MSimplificationOptions* options);
    int simplifyMultiplication(MSimplificationOptions* options);

    // Rules of sums and products.

    // The sum, product and power steps that basic simplification runs; each acts on this node only.
    int absorbSameOperation();
    int addLikeChildren();
    int checkForZeroChild();
    int checkForUnitChild();
    int checkForOnlyChild();
    int multiplyTermChildren();
    // Summands that are number multiples of one function expression are added: 3 sin x + 5 sin x.
    int addLikeFunctions();
    // Summands that are like terms times one power are added: 2x y^M + 3x y^M. Without it a power of a sum
    // multiplied out next to a power that stays (x^M) doubles its summands with every factor.
    int addLikePowerMultiples();
    // The sum steps that simplification and factoring share: nested sums flattened, like terms and like
    // function terms added, one zero summand dropped.
    void combineLikeSummands();
    // The quotient summands of a sum are added into one quotient.
    int forceAddAllTerms(int context, MSimplificationOptions* options);
    int checkMultOfRoot(int context, MSimplificationOptions* options);
    int checkForSameAbs(int context, MSimplificationOptions* options);
    int multiplyMatrixChildren(int context);
    int multiplyTermAndVector(int context);
    // The rest of a product moves into the numerator of its first quotient factor; finished with simplify
    // only in context 801, with factor in 800, and left unfinished for any other value.
    int forceFactorsIntoNumerator(int context, MSimplificationOptions* options);
    // The number of power factors merged into an earlier power of the same base.
    int checkMultExponentBases(MSimplificationOptions* options);
    // Multiplies a product out over its first sum factor; finished with simplify only in context 801.
    int distribute(int context, MSimplificationOptions* options, int simplifyRestFirst);
    int putTermFirst();
    // Roots, then sums, then logarithms move to the end of a product; vectors after everything.
    int putRootLast();
    int putVectorsLast();
    int addLikeMatrices(int context);
    int addLikeVectors(int context);
    // The term factor of the factored form (this node keeps the rest), or the integer 1 with the node
    // unchanged.
    MExpression removeCommmonFactor();
    bool factorDenominator();
    bool handleProductsWithNegativeOne(MSimplificationOptions* options);

    // Rules of quotients.
    int checkSimpleDivision();
    int checkForCommonFactors(MSimplificationOptions* options);
    int checkForDivisionInDenominator(int context, MSimplificationOptions* options);
    int checkForDivisionInNumerator(int context, MSimplificationOptions* options);
    int checkForQuotientOfPowers(int context, MSimplificationOptions* options);
    int rationalizeDenominator(int context, MSimplificationOptions* options);
    int makeDenominatorPositive(MSimplificationOptions* options);
    bool removeDenominator();
    // The first quotient child of a sum or product moves into out.
    bool removeQuotientFromSumOrProduct(MExpression& out);
    bool makeDivisionIntoMultiplicationByInverse();
    bool formatComplexNumber();
    // The lists take over the factors; the quotient is left a childless shell.
    void extractFactorsFromQuotient(MChildList& numeratorFactors, MChildList& denominatorFactors);
    // The node takes over the lists' entries and the lists are left empty.
    void reconstructQuotientFromFactors(MChildList& numeratorFactors, MChildList& denominatorFactors);
    bool combineProductsWithDivision();
    int checkMultOfDiv();
    // context 800 factors the added quotient, any other simplifies it.
    int checkSumOfDiv(int context, MSimplificationOptions* options);
    int checkSumOfDivFast(MSimplificationOptions* options);
    int checkSumOfDivMultiple(int context, MSimplificationOptions* options);
    // towardNumerator 1 keeps a combined power in the numerator, even with a negative exponent.
    int recombinePowersInAQuotient(int mode, int towardNumerator, MSimplificationOptions* options);
    int changeDivToSumSpecial(int mode);
    int changeDivByTermToSum(MSimplificationOptions* options);
    int changeDivToSum(MSimplificationOptions* options);

    // Rules of powers, roots, absolute values and logarithms.
    int checkForDoubleExponent(MSimplificationOptions* options);
    int checkForDecimalNumbers();
    int checkForEvenPowerOfAbs();
    int checkForLogAsExponent();
    int changePowerToRoot(int context, MSimplificationOptions* options);
    int reduceIndexOfRoot(int context, MSimplificationOptions* options);
    // Finishes only in contexts 800 and 801.
    int applyExponentToQuotient(int context, MSimplificationOptions* options);
    // Multinomial expansion of sum^n for 2 <= n <= 12.
    int expandPowerOfSum(MSimplificationOptions* options);
    int applySimpleExponent(int context, MSimplificationOptions* options);
    int applyExponentToProduct(int context, MSimplificationOptions* options);
    int applyExponentToTerm(int context, MSimplificationOptions* options);
    int checkForSpecialPowers();
    // Finishes only in contexts 800 and 801.
    int checkForNegativeExponent(int context, MSimplificationOptions* options);
    int checkForDoubleRoot(MSimplificationOptions* options);
    // Takes the perfect powers of the radicand out of a root of integer index.
    int reduceRoot(int context, MSimplificationOptions* options);
    int checkForSpecialRoots(MSimplificationOptions* options);
    int checkRootOfDiv(int context, MSimplificationOptions* options);
    int checkForAbsOfAbs();
    int simplifyTerm(int mode);
    // Out-of-domain base or argument makes the node illegal; an argument of 1 makes it 0 (only then true).
    bool checkForSpecialLogs();
    // The exact value of a logarithm when one is found.
    bool evaluateLog();
    // This expression taken as the radicand of an n-th root (n not 0): outside * inside^(1/n) is its root.
    void reduceRoot(int n, MExpression& outside, MExpression& inside, MSimplificationOptions* options) const;
    // Powers of common bases move from denominator into numerator (exponents subtracted); reads only its
    // arguments.
    static bool applyQuotientProperty(MExpression* numerator, MExpression* denominator);
    // On a denominator: takes out a power of base that may combine with exponent; a new node owned by the
    // caller, or null.
    MExpression* findAndRemovePower(const MExpression& base, const MExpression& exponent);
    static bool exponentsCanBeSimpler(const MExpression& a, const MExpression& b);
    bool pickOffExponent(MExpression& out);
    int helpFinishRearrangingPowers(int mode, MSimplificationOptions* options);

    // Exact values of function nodes; each is true when it replaced the node.
    bool evaluateFactorial();
    bool evaluatePermutation();
    bool evaluateCombination();
    bool checkCanEvaluateGreatestInt();
    bool checkForStandardAngle();
    bool checkForStandardAngleInv();

    // The factoring methods of sums.
    bool isSumWithProductOfSum() const;
    // True when the node is a valid integer polynomial, whether or not it split.
    bool factorUsingIntegerPolynomial(int limit, MSimplificationOptions* options);
    int factorOutGCF(MSimplificationOptions* options);
    // out becomes a + b with its common factor taken out, when it has one; this node is not used.
    bool tryGrouping(MExpression& a, MExpression& b, MExpression& out);
    // Square patterns a*u^2 + c*v^2 and a*u^2 + b*u*v + c*v^2 of a sum of terms with integer coefficients;
    // on success the node becomes (p*u + q*v)(r*u + s*v), factored again.
    bool factorBinomial(MSimplificationOptions* options);
    bool factorTrinomial(MSimplificationOptions* options);
    // Sums and differences of cubes and cubics in two letters t, o: (I*t + J*o)(K*t^2 + L*t*o + M*o^2).
    bool factorCubic(MSimplificationOptions* options);
    // Divides a one-letter polynomial of the given degree (4 or more) by x - r for each rational root r;
    // true when the search ran to its end, false (node unchanged) when a precondition or a division fails.
    bool factorByRationalRoots(int degree, MSimplificationOptions* options);
    // Pairs of four terms or a triple against the rest of six terms, through the common factor.
    bool factorByGrouping();

    // Calculus services (defined in math/calculus/) ---------------------------------------------------------

    // Derivative with respect to letter (0: the one variable, e and pi not counted), in place and left
    // unsimplified. Mode 0 gives the true derivative; 101-399 select typical wrong answers. 0 when the
    // letter is refused (receiver unchanged) or the kind has no derivative (receiver made illegal).
    int differentiate(char letter, int mode, int unused);
    int realDifferentiate(char letter, int mode);
    // The rules behind realDifferentiate; each changes only a node of its own kind.
    void diffAddition(char letter, int mode);
    void diffMultiplication(char letter, int mode);
    void diffDivision(char letter, int mode);
    void diffExponent(char letter, int mode);
    void diffTerm(char letter, int mode);
    void diffRoot(char letter, int mode);
    void diffLog(char letter, int mode);
    void diffLeibniz(char letter);
    void diffTrigFunction(char letter, int mode);
    // The number of term leaves that hold the letter.
    int countVarAppearances(char letter) const;
    // d/dx of d^n f/dx^n becomes d^(1+n) f/dx^(1+n) (order left an unsimplified sum).
    bool simplifyLeibnizOfLeibniz();
    // Limit nodes: three children, or a fourth that is neither -1 nor 1; the side -1, 1 or 0.
    bool isTwoSidedLimit() const;
    int getLimitType() const;
    // Factor the function child of a derivative node (Leibniz: with the default options).
    void factorDerivativeLagrange(MSimplificationOptions* options);
    void factorDerivativeLeibniz(MSimplificationOptions* options);
    // The receiver with value put in for variable is valid once simplified; substituted gets the
    // unsimplified substitution.
    bool isDefinedAtValue(const MExpression& variable, const MExpression& value, MExpression& substituted) const;
    // An antiderivative in the letter (no constant): sums of power terms, and c/x to c ln|x|. Returns 1.
    int integrate(char letter, MExpression& antiderivative);
    int integrateWork(char* letter, MExpression& antiderivative);
    // The last exponent found: a power's exponent, a term's non-zero degree; the argument is left alone
    // when there is none.
    void findExponent(MExpression& exponent);
    // A summand in k (n only in a denominator) written with sums from k = 1 to n of k^0..k^3 (work) and
    // in closed form; false for a degree above 3 or an item without an integer coefficient.
    bool summation1NHelper(MExpression& work, MExpression& closedForm);
    // (a + b)^N with an integer N above 1 becomes its expansion, simplified.
    void applyBinomialTheorem();
    // A new array of copies of the tree's distinct variables (null when none); the caller deletes it.
    MVar* getVarsEx(int& count, int skipE, int skipPi, int skipZeroPower) const;
    // this - other simplifies to something provably non-negative.
    bool isGuaranteedGreaterThanOrEqualTo(const MExpression& other);
    // The norm of a vector leaf becomes the vector's magnitude.
    bool evaluateVectorNorm();
    // A limit node becomes its value by direct substitution when that value is defined; context 800
    // factors the result, 801 simplifies it, anything else leaves it as substituted.
    bool evaluateLimit(int context, MSimplificationOptions* options, int unused);
    // Absolute values in a limit whose target has a number lose their bars where the sign near the target
    // is known (one-sided targets moved by 1e-6 towards their side).
    bool removeAbsoluteValueInLimit();
    bool removeAbsoluteValueInLimitHelper(char letter, double x);
    // The value with letter (0: the one variable, none for a constant) set to x; false where undefined.
    bool evaluateAt(const double& x, double& value, char letter) const;
    // The same as a value: -99 where undefined unless the evaluation left another; ok (when given) says
    // whether it is defined.
    double evaluateAtDecimal(const double& x, char letter, int* ok) const;
    // This expression is base^exponent; exponent is written only on success.
    bool isPowerOf(const MExpression& base, MExpression& exponent) const;

    // Numeric analysis of this expression as a function of its one variable (math/calculus/
    // MExpression_analysis.cpp; extreme values in math/typeset/MExpression_extremes.cpp). The searches
    // answer false for a step that is not positive and finite or for more than 100000 starting points.
    // 1/f (d/n for a quotient n/d), unsimplified.
    MExpression reciprocal() const;
    // f(x - h) + k.
    MExpression shiftFunction(long h, long k);
    // Newton-Raphson from from, from + step, ... up to to, where |f| <= yLimit; each zero rounded to a
    // multiple of roundTo (when positive) and added to the emptied set.
    bool getApproximateZeros(MSolutionSet& zeros, double from, double to, double roundTo, double step,
                             double yLimit);
    // Iterates x from x with the given derivative: mode 0 until a step is at most tolerance, mode m > 0 for
    // exactly m steps, a negative mode never succeeds; false on an undefined value, a flat derivative, a
    // step of 5 or more, or after 100 steps.
    bool useNewtonRaphsonMethod(MExpression& derivative, double& x, double tolerance, int mode);
    bool useNewtonRaphsonMethod(double& x, char letter, double tolerance);
    // The points (x, y) where f' vanishes, filed by the sign of f''.
    bool getApproximateExtremeValues(MMathSet& minima, MMathSet& maxima, MMathSet& flat, double from, double to,
                                     double roundTo, double step, double yLimit);
    bool getApproximateExtremeValues(MMathSet& minima, MMathSet& maxima, double from, double to, double roundTo,
                                     double step, double yLimit);
    // 1 with the value for a rational function that has one, -1 for a rational function without, 0 for
    // anything else.
    int getHorizontalAsymptote(MExpression& value) const;
    // Removable discontinuities and vertical asymptotes within the interval (null: everywhere).
    bool getDiscontinuities(MSolutionSet& holes, MSolutionSet& asymptotes, MRealInterval* interval) const;
    // Whether the graph breaks between the two samples, with the end markers of the pieces on either side.
    bool isDiscontinuousBetween(double a, double b, char letter, MPointType& leftEnd, MPointType& rightEnd);
    // A finite jump at x (undefined there, values 0.05 or more apart just beside it) seen from the side.
    bool hasJumpDiscontinuityAt(double x, char letter, MSide side);
    bool containsBasicFunctionWithJump(double a, double b, char letter, MPointType& leftEnd,
                                       MPointType& rightEnd);

    // Reductions of equations (defined in math/engine/solve/); this expression stands for this = 0.
    // Given this = rhs, rewrites rhs so that target = rhs, taking target to be linear where it occurs in a
    // sum; true on success (rhs may have changed even on failure).
    bool isolate(const MExpression& target, MExpression& rhs) const;
    // A copy of the first node of the kind, or of the first power whose base has it, depth first.
    bool findFunctionOrPowerOf(int kind, MExpression& out) const;
    // For a sum: its terms move at random to the other side of this = other (negative ones more often).
    void scrambleSumForEquation(MExpression& other);
    // Solve this = 0 through the equation solver after removing the first absolute value (both signs), the
    // first root (raised to its index) or the first power (by a logarithm of the isolated side); false when
    // the pattern is absent or cannot be isolated. solveAbs leaves the set alone then, the others empty it.
    bool solveAbs(MSolutionSet& solutions) const;
    bool solveRadical(MSolutionSet& solutions) const;
    bool solveExponential(MSolutionSet& solutions) const;

    // Exact solving of this expression = 0 in one variable (defined in math/calculus/). Each solver adds
    // cleaned-up solutions with multiplicity 1 to the set it is given, leaves earlier content alone, and
    // leaves this expression unchanged.
    // 0: not linear (nothing added); 1: solved; 2: solved and the coefficient of the variable is a negative
    // number, so an inequality reverses.
    int solveDegree1(MSolutionSet& solutions) const;
    // True when quadratic; the two roots of the quadratic formula are added, + first.
    bool solveDegree2(MSolutionSet& solutions) const;
    // True for a binomial a*x^n + c (n >= 1); its real n-th roots are added.
    bool solveDegreeN(MSolutionSet& solutions) const;
    // Empties the set, simplifies this and merges its logarithms in place, then solves argument = base^v for
    // the first logarithm isolated as log = v with v constant.
    bool solveLog(MSolutionSet& solutions);
    // Equations in one trigonometric function (sin first, then cos, tan, csc, sec, cot) of a linear argument,
    // alone, squared or cubed: the general solutions angle + period * n over a free integer letter, in
    // degrees unless inDegrees is 0. True also with no real solution (the set is left alone then).
    bool solveTrig(MSolutionSet& solutions, int inDegrees) const;
    // The first of the candidate letters that does not occur here, else 2 (theta).
    char getUnusedVariable(const char* candidates) const;
    // Solves this = 0 without the values excluded from its domain.
    bool getZeros(MSolutionSet& solutions, MRealInterval* interval) const;
    // Where this is undefined: zeros of denominators, and 0^0 of powers. Roots and logarithms of
    // negative values are not counted.
    MSolutionSet getExcludedValues(MRealInterval* interval) const;
    // Merges logarithms in place: c*log_b(x) into log_b(x^c), log_b(x) + log_b(y) into log_b(x*y). True
    // when this expression was rewritten.
    bool combineLogs();

    // The node's fields -------------------------------------------------------------------------------------
    // Fingerprints, answer-form comparisons and random alteration (definitions in compare/; the free
    // functions of the family are in MExpressionCompare.h).
    // Fingerprints decide which questions count as duplicates: their values must never change.
    unsigned getSignature() const;
    unsigned getSignatureOrderMatters() const;
    int getEvalSignature() const;
    bool equalButDifferentOrder(const MExpression& other) const;
    bool equalButOrderAndSigns(const MExpression& other) const;
    bool isOppositeAnyOrder(const MExpression& other) const;
    bool equalButMissingPlusZero(const MExpression& other) const;
    bool containsTerm(const MTerm& t) const;
    bool canSubstitute(const MExpression& pattern) const;
    bool fastCanSubstitute(const MExpression& pattern) const;
    bool divides(const MExpression& other) const;
    bool isConstant() const;
    void randomlyChangeSigns(int chance);
    void randomlyAlterValues(int range, int chance, int nonNegative, int keepLogBases);
    void randomlyAlterValuesByPercent(int percent, int minRange, int chance, int nonNegative);

    // The fields every walk over a tree reads, and those freeing a node reads, come first, so that they share
    // the node's first cache lines; the term, read on term nodes only, comes last.
    int type = ETTERM;
    int status = ESSIMPLIFIED;
    MChildList children;
    // Owned leaf objects, each set only in a node of its kind.
    MMatrix* matrix = nullptr;
    MSummation* summation = nullptr;
    MEvaluation* evaluation = nullptr;
    MIntegral* integral = nullptr;
    MVectorVar* vectorVar = nullptr;
    MExpVector2D* vector2D = nullptr;
    MExpVector3D* vector3D = nullptr;
    int sizeValid = 0;
    int divisionStyle = DSFRACTIONBAR;
    int multiplicationSign = MSDOT;
    int negativeParens = NPPLAIN;
    int imaginaryParens = IPPLAIN;
    int trigUnits = TUDEGREES;
    MTextSize cachedSize;
    MTerm term;

    // Output: debug text, typed text, typesetting, MathJax (keep this the last section) ---------------------
    CString print() const;
    CString recursivePrint() const;
    // Typed text that the parser reads back; bracketed gives "[ text ]" at depth 0.
    CString getManualEditFormat(int bracketed, int depth);

    // Diagnostic pictures of the tree (MExpression_tree.cpp): a bubble per node coloured by its status,
    // children below joined by lines. The figures are new and owned by the caller; null until the figures'
    // layer installs its builder.
    MMathFigure* getTreeDiagram() const;
    // The typeset expression above the diagram, a rule between them.
    MMathFigure* getTreeDiagramWithOutputForm() const;
    // A list whose one object owns that figure; empty without a builder.
    MMathList getTreeDiagramWithOutputFormAsList() const;
    // Modal viewer windows without a title.
    void displayWithTree(int zoom);
    void displayTreeOnly(int zoom);
    using TreeDiagramBuilder = MMathFigure* (*)(const MExpression& expression, bool withOutputForm);
    static void setTreeDiagramBuilder(TreeDiagramBuilder builder);
    // The tree simplified in every named mode, side by side with the mode names, equal results sharing a
    // background, in a modal viewer (MExpression_sampler.cpp). markTooWide replaces results wider than
    // three inches by a marker.
    void simplificationSampler(int zoom, int markTooWide) const;
    void setOutputOption(int value, int thisNodeOnly);
    // The five output options of other.
    void setOptionsFrom(const MExpression& other)
    {
        divisionStyle = other.divisionStyle;
        multiplicationSign = other.multiplicationSign;
        negativeParens = other.negativeParens;
        imaginaryParens = other.imaginaryParens;
        trigUnits = other.trigUnits;
    }
    // Status, measured size and output options of other: what a copy carries beside the tree.
    void copyStateFrom(const MExpression& other)
    {
        status = other.status;
        sizeValid = other.sizeValid;
        cachedSize = other.cachedSize;
        setOptionsFrom(other);
    }
    void resetSizeData();
    // Typesetting and MathJax text.
    MTextSize PDOutput(VnPainter* painter, CPoint& point, QFont* font, int wrapInParens, int unsignedForm,
                       int omitUnitCoefficient, int measureOnly, int noNegativeParens);
    MTextSize PDOutput(VnPainter* painter, CPoint& point, int measureOnly) override;
    CString printToMathJax(MMathJax::Type type, int, int, int, int, int) const;
    bool canGetForMathJax(MMathJax::Type type) override;
    CString getForMathJaxInsideMathOnly(MMathJax::Type type) override;
    bool canBeSurroundedBySimpleTexParen() const;
    bool hasShrinkingTeXCommand() const;
    int digitsInLongestNumber() const override;
    int maxNumDecimalPlaces() const override;

    // Drawing (defined in math/typeset/)
    // (members added by the drawing's owner only; keep this section together)
    // The node layouts that PDOutput dispatches to by kind. Each draws on the baseline at point and
    // advances point.x by the returned width, or with measureOnly set only measures and leaves point alone.
    // A node of another kind gives an empty box; a node that lacks a child its layout reads draws
    // "Illegal Expression" instead (the derivatives: an empty box; the limit: "Invalid Limit"). An int
    // argument without a name is not read.
    MTextSize PDOutputAddition(VnPainter* painter, CPoint& point, QFont* font, int measureOnly);
    MTextSize PDOutputMultiply(VnPainter* painter, CPoint& point, QFont* font, int, int unsignedForm,
                               int measureOnly);
    MTextSize PDOutputDivision(VnPainter* painter, CPoint& point, QFont* font, int, int unsignedForm,
                               int measureOnly);
    MTextSize PDOutputExponent(VnPainter* painter, CPoint& point, QFont* font, int, int measureOnly);
    // Places this node as the exponent of material of size box that ends at point; box widens and rises.
    void PDOutputAsExponentOf(VnPainter* painter, CPoint& point, QFont* font, MTextSize& box,
                              int wrapInParens, int measureOnly);
    // Absolute values and norms alike (the kind is not tested).
    MTextSize PDOutputAbs(VnPainter* painter, CPoint& point, QFont* font, int measureOnly);
    MTextSize PDOutputRoot(VnPainter* painter, CPoint& point, QFont* font, int, int measureOnly);
    MTextSize PDOutputLog(VnPainter* painter, CPoint& point, QFont* font, int, int measureOnly);
    // The function of trigKind (the node's own kind when 0), with exponent (may be null) after its name.
    MTextSize PDOutputTrigFunction(VnPainter* painter, CPoint& point, QFont* font, MExpression* exponent,
                                   int measureOnly, int trigKind);
    MTextSize PDOutputCompositionOfFunctions(VnPainter* painter, CPoint& point, QFont* font, int measureOnly);
    // The notation is the greatest-integer preference read at drawing time.
    MTextSize PDOutputGreatestInteger(VnPainter* painter, CPoint& point, QFont* font, int measureOnly);
    MTextSize PDOutputFactorial(VnPainter* painter, CPoint& point, QFont* font, int measureOnly);
    MTextSize PDOutputLimit(VnPainter* painter, CPoint& point, QFont* font, int measureOnly);
    MTextSize PDOutputDerivativeLagrange(VnPainter* painter, CPoint& point, QFont* font, int measureOnly);
    MTextSize PDOutputDerivativeLeibniz(VnPainter* painter, CPoint& point, QFont* font, int measureOnly);
    // The notation is the combinatorics preference read at drawing time.
    MTextSize PDOutputPermutation(VnPainter* painter, CPoint& point, QFont* font, int measureOnly);
    MTextSize PDOutputCombination(VnPainter* painter, CPoint& point, QFont* font, int measureOnly);
    MTextSize helpOutputPermComb(const QString& letter, VnPainter* painter, CPoint& point, QFont* font,
                                 int measureOnly);
    // Leaf kinds: the leaf object draws itself.
    MTextSize PDOutputMatrix(VnPainter* painter, CPoint& point, QFont* font, int measureOnly);
    MTextSize PDOutputSummation(VnPainter* painter, CPoint& point, QFont* font, int measureOnly);
    MTextSize PDOutputEvaluation(VnPainter* painter, CPoint& point, QFont* font, int measureOnly);
    MTextSize PDOutputIntegral(VnPainter* painter, CPoint& point, QFont* font, int measureOnly);
    MTextSize PDOutputVectorVar(VnPainter* painter, CPoint& point, QFont* font, int measureOnly);
    MTextSize PDOutputVector(VnPainter* painter, CPoint& point, QFont* font, int measureOnly);
    // "Illegal Expression" in the font.
    MTextSize PDOutputIllegal(VnPainter* painter, CPoint& point, QFont* font, int measureOnly);

    // Layout predicates: the decisions on parentheses, signs and stacked fractions that the drawing and the
    // TeX and AsciiMath output share. None changes the tree.
    // Through first children of products and quotients to a term with a negative coefficient.
    bool startsNegative() const;
    // A quotient of two plain-number terms, alone or behind a factor 1 or -1.
    bool isAnyFraction() const;
    bool isSimpleFraction() const;
    bool useDivisionLine() const;
    bool requiresParenWhenBaseOfExponent() const;
    bool isPowerOfTrigFunctionAndDoesntRequireParen() const;
    bool requiresParensWhenParameterToTrigFunction() const;
    // Asked of a factor; sign is the product's multiplicationSign.
    bool requiresParenInProduct(int isFirst, int unsignedForm, int sign) const;
    bool willSuppressNegativeInProduct(int a, int b) const;
    // Whether a multiplication sign goes between the neighbouring factors left and right (index of left);
    // unitFirst marks the first factor 1 or -1 of a product. this is not read; scratch receives the root
    // node one search finds.
    bool useMultDotBetween(MExpression* left, MExpression* right, int index, int unitFirst,
                           MExpression& scratch) const;

    // Statistics and degree marks.
    // The expressions held by this node's term or leaf object (not owned by the list).
    QList<MExpression*> collectExpressionsFromLeafNode() const;
    // Every number term (not imaginary) gets the degree mark; true when anything changed.
    bool addDegreesToAllNumericTerms();
    MExpression withDegreesOnAllNumericTerms() const;
    bool stripDegreesSymbolFromEverywhere();

    // End of drawing

    // TeX, AsciiMath and edit text; the simplification sampler (defined in math/typeset/)
    // (members added by the text output's owner only; keep this section together)
    // The writers that printToMathJax dispatches to by kind. Each gives the empty text for a node of
    // another kind where its kind is checked; a node lacking a child its writer reads gives the illegal text
    // (the limit: "Invalid Limit"). The two drawing notations are read at writing time.
    CString printToMathJaxAddition(MMathJax::Type type) const;
    CString printToMathJaxMultiply(MMathJax::Type type, int unsignedForm) const;
    CString printToMathJaxDivision(MMathJax::Type type, int unsignedForm, int fracCallForm) const;
    CString printToMathJaxExponent(MMathJax::Type type) const;
    // Absolute values and norms alike (the kind is not tested).
    CString printToMathJaxAbs(MMathJax::Type type) const;
    CString printToMathJaxRoot(MMathJax::Type type) const;
    CString printToMathJaxLog(MMathJax::Type type) const;
    // The function of trigKind (the node's own kind when 0) with exponent (may be null) after its name.
    CString printToMathJaxTrigFunction(MMathJax::Type type, const MExpression* exponent, int trigKind) const;
    CString printToMathJaxLimit(MMathJax::Type type) const;
    CString printToMathJaxCompositionOfFunctions(MMathJax::Type type) const;
    CString printToMathJaxDerivativeLagrange(MMathJax::Type type) const;
    CString printToMathJaxDerivativeLeibniz(MMathJax::Type type) const;
    CString printToMathJaxGreatestInteger(MMathJax::Type type) const;
    CString printToMathJaxFactorial(MMathJax::Type type) const;
    CString printToMathJaxPermutation(MMathJax::Type type) const;
    CString printToMathJaxCombination(MMathJax::Type type) const;
    CString helpPrintToMathJaxPermComb(MMathJax::Type type, char letter) const;

    // End of text output
};

// Building --------------------------------------------------------------------------------------------------

// Function-node builders; each returns a new node over a copy of its arguments, status unsimplified.
MExpression sin(const MExpression& argument);
MExpression cos(const MExpression& argument);
MExpression tan(const MExpression& argument);
MExpression sec(const MExpression& argument);
MExpression csc(const MExpression& argument);
MExpression cot(const MExpression& argument);
MExpression asin(const MExpression& argument);
MExpression acos(const MExpression& argument);
MExpression atan(const MExpression& argument);
MExpression asec(const MExpression& argument);
MExpression acsc(const MExpression& argument);
MExpression acot(const MExpression& argument);
// code is a ratio code (0 to 5) or a node type; anything else gives the term 0.
MExpression trigFunction(int code, const MExpression& argument);
MExpression inverseTrigFunction(int code, const MExpression& argument);
// |e|, the greatest integer of e, e!, nPr and nCr.
MExpression abs(const MExpression& e);
MExpression greatestInt(const MExpression& e);
MExpression factorial(const MExpression& e);
MExpression permutation(const MExpression& n, const MExpression& r);
MExpression combination(const MExpression& n, const MExpression& r);
// Vector nodes: a vector variable (no subscript), a 2-D or 3-D component vector, the norm of a vector.
MExpression vector(char letter);
MExpression vector(const CString& name);
MExpression vector(const MExpression& a, const MExpression& b);
MExpression vector(const MExpression& a, const MExpression& b, const MExpression& c);
MExpression norm(const MExpression& argument);

// Read-only constants made before the program's main work starts.
extern const MExpression g_ExpNum_0;
extern const MExpression g_ExpNum_1;
extern const MExpression g_ExpNum_2;
extern const MExpression g_ExpNum_3;
extern const MExpression g_ExpNum_4;
extern const MExpression g_ExpNum_10;
extern const MExpression g_ExpNum_Neg_1;
extern const MExpression g_ExpVar_e;
extern const MExpression g_ExpVar_i;

// The archive record (marker 50, version 3); reading throws the archive's exceptions on damaged data.
CArchive& operator<<(CArchive& ar, MExpression& e);
CArchive& operator>>(CArchive& ar, MExpression& e);

// Reading ---------------------------------------------------------------------------------------------------

// The ratio code (0 sin, 1 cos, 2 tan, 3 csc, 4 sec, 5 cot) of a node type; -1 for other types.
int getTrigRatioCode(int type);

// Simplified copies of both are like terms.
bool areLike(const MExpression& a, const MExpression& b);

// Arithmetic and comparison ---------------------------------------------------------------------------------

MExpression operator+(const MExpression& a, const MExpression& b);
MExpression operator-(const MExpression& a, const MExpression& b);
MExpression operator-(const MExpression& a);
MExpression operator*(const MExpression& a, const MExpression& b);
MExpression operator/(const MExpression& a, const MExpression& b);
MExpression operator^(const MExpression& a, const MExpression& b);
// a + b + c with the operands that are the number 0 left out (unsimplified).
MExpression minimalAdd(const MExpression& a, const MExpression& b, const MExpression& c);
// The greatest common factor of a and b as a new expression (the term 1 when they share none).
MExpression GCF(const MExpression& a, const MExpression& b);
// a * b / GCF(a, b), simplified.
MExpression LCM(const MExpression& a, const MExpression& b);
// The greatest-integer node of a copy of the argument.
MExpression floor(const MExpression& argument);

// Simplifying and factoring ---------------------------------------------------------------------------------

// The constant's name of a mode code, "UNKNOWN (code)" for a code without one.
CString getSimplificationModeName(int mode);
// The named mode codes in table order (600 first); index past the end gives 0.
int simplificationModeCount();
int simplificationModeAt(int index);

// Calculus services (defined in math/calculus/) -------------------------------------------------------------

// Exact values of the ratios (codes 0 sin, 1 cos, 2 tan, 3 csc, 4 sec, 5 cot) at multiples of 30 and 45
// degrees and odd multiples of 15 and 22.5 degrees (degrees unless inDegrees is 0), simplified; an
// undefined ratio is written as 1/0 and still succeeds. False for other angles. More in MTrigValues.h.
bool getExactTrigRatioValue(int ratio, MExpression& out, double angle, int inDegrees);
// The principal angle in degrees of a well-known value of the ratio; false otherwise. error (when given)
// is set only for a ratio code outside 0-5.
bool getExactInverseTrigRatioValue(int ratio, double& angleDegrees, const MExpression& value, bool* error);
// pi * degrees / 180, simplified: 30 gives pi/6; a fractional angle stays a decimal factor.
MExpression degreesToRadiansExp(double degrees);
