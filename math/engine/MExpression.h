#pragma once

#include "math/engine/MChildList.h"
#include "math/engine/MTerm.h"

class CObject;
class MSimplificationOptions;
class MMatrix;
class MSummation;
class MEvaluation;
class MIntegral;
class MVectorVar;
class MExpVector2D;
class MExpVector3D;
class MIntegerPolynomial;
class MVar;
class MVariableList;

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
// stays valid. The class is large, so its members are spread over MExpression_*.cpp by concern.
class MExpression : public MPrintable
{
public:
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

    int getType() const { return type; }
    bool isValid() const { return type != ETILLEGAL; }
    int size() const;
    int countVars(int skipE, int skipPi) const;
    // Deep copy appended into dest; callers run destroyTree on dest first.
    void copySelf(MExpression* dest) const;
    // This node turns into source, which the caller detached and deletes afterwards.
    void becomeExpression(MExpression* source);
    // Child index replaces this node (its subtree taken over, the emptied shell deleted).
    void becomeChild(int index);
    // Appends other's children, then deletes other.
    void inheritChildren(MExpression* other);
    bool destroyTree();
    void resetLeafPointers();
    void resetSizeData();
    void setOutputOption(int value, int thisNodeOnly);
    CString print() const;
    CString recursivePrint() const;

    bool isTrigFunction(int t = 0) const;
    bool isInverseTrigFunction(int t = 0) const;
    int getTrigRatioCode() const;
    int getInverseTrigFunction(int t = 0) const;
    bool isLeftHandedLimit() const;
    bool isRightHandedLimit() const;

    bool containsType(int kind) const;
    // Every term leaf gets the letter replaced by value.
    void substitute(char letter, const MExpression& value, int bare);
    bool eliminateDoubleNegatives();

    int simplifyExpression(int mode, MSimplificationOptions* options, int unused);
    int simplify(MSimplificationOptions* options);

    bool operator==(const MExpression& other) const;
    bool operator!=(const MExpression& other) const { return !(*this == other); }
    bool treeEqualExact(const MExpression& other) const;

    // Typed text that the parser reads back; bracketed gives "[ text ]" at depth 0.
    CString getManualEditFormat(int bracketed, int depth);

    // Typesetting and MathJax text.
    MTextSize PDOutput(VnPainter* painter, CPoint& point, QFont* font, int wrapInParens, int unsignedForm,
                       int omitUnitCoefficient, int measureOnly, int noNegativeParens);
    CString printToMathJax(MMathJax::Type type, int, int, int, int, int) const;
    bool canBeSurroundedBySimpleTexParen() const;
    bool hasShrinkingTeXCommand() const;

    MTextSize PDOutput(VnPainter* painter, CPoint& point, int measureOnly) override;
    bool canGetForMathJax(MMathJax::Type type) override;
    CString getForMathJaxInsideMathOnly(MMathJax::Type type) override;
    int digitsInLongestNumber() const override;
    int maxNumDecimalPlaces() const override;

    // Archive record helpers: the kind of the first non-term child (14 when all are terms, 0 without
    // children), and that child's own child type.
    int getChildType() const;
    int getGrandchildType() const;

    // Function nodes and trigonometric rewriting.
    bool isAFunction() const;
    // Appends the outermost function nodes of the tree (pointers into it, not copies).
    void getAllFunctions(MChildList& list);
    bool containsTrigFunction() const;
    bool containsTrigFunctionOtherThanSineOrCosine() const;
    bool containsInverseTrigFunction() const;
    bool usingDegrees() const { return trigUnits == TUDEGREES; }
    bool usingRadians() const { return trigUnits == TURADIANS; }
    bool rewriteTrigFuncsUsingOnlySinCos();

    // Tree queries.
    bool isLeafNode() const;
    bool allChildrenAreTerms() const;
    int getTreeSize() const;
    // The const form gives the child (null for a bad index); the other a copy of a valid child.
    MExpression* getChild(int index) const;
    MExpression getChild(int index);
    bool findFunction(int kind) const;
    bool containsRoot() const { return containsType(ETROOT); }
    bool containsSummation() const { return containsType(ETSUMMATION); }
    bool containsEvaluation() const { return containsType(ETEVALUATION); }
    bool containsIntegral() const { return containsType(ETINTEGRAL); }
    int trigFunctionsPresent() const;
    bool getMatrix(MMatrix& out) const;
    bool getSummation(MSummation& out) const;
    bool getEvaluation(MEvaluation& out) const;
    bool getIntegral(MIntegral& out) const;
    bool isCompletelyValid() const;
    // A new illegal node owned by the caller.
    static MExpression* invalidExp();
    // Largest absolute coefficient or exponent; false when a part has none.
    bool getMaxValue(double& out) const;

    // Value tests; none changes the tree.
    bool isNegativeReal() const;
    bool isPositiveReal() const;
    bool hasNegativeRealValue() const;
    bool hasPositiveRealValue() const;
    int sign(int* ok) const;
    bool isValue(long n) const;
    bool containsNumberExceeding(const double& limit) const;
    bool isRealDecimal() const;
    bool outputWillLoseDigit() const;
    bool isGuaranteedToBeAnInteger() const;
    bool isFractionOfRealNumbers() const;
    bool isConsideredANegativeExponent() const;
    bool isSumOfTermsWithAscendingDegree() const;
    bool isSumOfTermsWithDescendingDegree() const;
    bool isNumericAngleMeasure() const;
    bool getVarEx(MVar& v, int noE, int noPi, int noZeroPower) const;
    // A new term node of one variable, owned by the caller.
    MExpression* selectDefaultVariable(MVar v) const;
    bool countEntriesAndDeparturesOfGraph(int& entries, int& departures, double x0, double x1, double yLow,
                                          double yHigh, double step) const;

    // Parsing and argument texts
    // (members added by the parser's owner only; keep this section together)
    // The steps of MExpression(const char*). Work buffers grow with the text and nested texts are refused
    // beyond a fixed depth, so any text gives a tree or the illegal node.
    // Rewrites typed text into explicit form (signs folded, implicit products written out, x-y as x+-y).
    static void preprocess(CString& text);
    // Strips enclosing parentheses and writes a leading minus before a group or call as -1*.
    static void finalProcessing(CString& text);
    // Builds node from preprocessed text; false when a function form or a bracketed text fails.
    static bool parse(CString& text, MExpression* node);
    // The arguments of the call text become the children; a count outside min..max makes the node illegal.
    bool parseFunctionGeneral(int type, const CString& text, int minArguments, int maxArguments);
    // The forms of det, lim, ln, sqrt, eval, integral and vector; name is lower case.
    bool parseSpecialFunction(const CString& name, const CString& text);
    // A text in square brackets as a matrix, summation, evaluation or integral leaf; type 8 when none.
    bool parseBracketedLeaf(const CString& text);
    // p starts with a function word (any case) directly followed by "(".
    static bool beginsAFunctionCall(const char* p);
    static bool isNameOfFunction(CString name);
    // The worded limit: lim(as [x] approaches [0] of [1/x] from the right).
    static MExpression limit(const char* text);
    // Flattens nested sums and products and collapses one-child ones, recursively.
    void cursorySimplify();
    // Children become the parsed arguments of the call text; none when an argument is empty or illegal.
    void parseFunctionParameters(CString text);

    // Expression utilities; the queries write only their out arguments, and only on success.
    bool getNumerator(MExpression& out);
    bool getDenominator(MExpression& out);
    // The sum of the coefficients of the terms of that degree (pi, e count as constants when flagged).
    MExpression getSumOfTerms(int degree, int piIsConstant, int eIsConstant) const;
    void removeAllVariables(int keepE, int keepPi);
    bool beginsWithVariable();
    bool endsWithNumber();
    bool isRational(int allowPiAndE);
    // The factor that rationalises this expression as a denominator.
    bool getConjugate(MExpression& out, MSimplificationOptions* options) const;
    // The first node of the kind, parent before children; withVariables passes over constant ones.
    bool findFunction(int kind, MExpression& out, int withVariables) const;
    bool hasAnExponentWithVariable();
    bool allRootsAreSquare();
    void removeAllAbs();
    // A root (index, radicand) becomes radicand ^ (1 / index); false for other nodes.
    bool changeRootToPower();
    void changeAllRootsToPowers();
    bool hasVarUnsimplified(char letter) const;
    bool hasVar(char letter) const;
    // A term or a sum of terms split by the letter: with holds its terms, without the others negated.
    bool separateExpression(char letter, MExpression& with, MExpression& without);
    // Each term divided by t; false unless every term divides.
    bool factorOut(const MTerm& t, MExpression& out);
    // letter^-p moves from the denominator into the numerator, ready for differentiation.
    bool helpDiffDivisionByMovingVarToNumerator(char letter);

    // End of parsing and argument texts

    // Arithmetic, comparison, polynomial queries and ordering
    // (members added by the arithmetic's owner only; keep this section together)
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
    // Coefficients of a term, or of the factors of a product or quotient, become 1 (i kept).
    void eliminateAllTopLevelCoefficients();
    // Only the real coefficients stay; other nodes with variables become 1.
    void retainOnlyTopLevelCoefficients();

    // Polynomial queries. The ones that simplify work on a copy.
    void setTrigUnits(int units);
    bool hasAnyFunction() const;
    bool isImaginary() const;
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
    bool hasNegativeExponent() const;
    void helpCountVarsFast(MVariableList& list) const;
    MTerm helpCountVars(int skipE, int skipPi) const;
    CString getVars(int skipE, int unused) const;
    int getVars(int& count, char* letters, int skipE, int skipPi) const;
    // The one variable letter (e and pi not counted); 0 for none or several.
    char getVar() const;
    bool getCoefficient(long& out) const;
    bool getTermCoefficient(long& out) const;
    // Replaces occurrences of pattern in place; a term leaf divisible by pattern's term takes the
    // replacement once per division.
    bool substitute(const MExpression& pattern, const MExpression& replacement);
    bool isRoot(const MNumber& value, char* letters, int count) const;
    int countFactors() const;
    void applyAllSimpleExponents(MSimplificationOptions* options);
    // out holds countFactors() elements; this expression is expanded in place.
    void getFactors(MExpression* out);
    // The polynomial degree, -1 when not a polynomial; pi and e count as 1 when flagged.
    int getDegree(int piAsOne, int eAsOne) const;

    // Ordering of summands (500 ascending, 501 descending); the contents of children move, the child
    // objects stay.
    bool orderByDegree();
    bool orderByDegree2();
    bool getTermDegree(double& degree, int trigOrder, char letter) const;
    bool orderSumNicely();
    int orderTerms(char letter, int order);
    int orderTermsEx(int order);
    int orderByMaxLeadOrEndingTerm(int order);

    // Basic simplification: a bottom-up tidy without the rule set.
    int basicSimplify();
    int checkForNumberDivision();
    int termSimplify();
    bool isValueUnsimplified(long v) const;
    bool isNumber(int piIsNumber, int eIsNumber) const;
    bool isInteger(long& out) const;
    bool changeType(int newType);
    bool hasFunction(int kind, int withVariable) const;
    bool beginsWithMinus() const;
    bool hasAnyVars(int imaginaryCounts) const;
    bool hasChildWithType(int kind) const;
    void resetStatuses();
    // The sum, product and power steps that basic simplification runs; each acts on this node only.
    int absorbSameOperation();
    int addLikeChildren();
    int checkForZeroChild();
    int checkForUnitChild();
    int checkForOnlyChild();
    int multiplyTermChildren();
    int checkForSpecialPowers();
    int applySimpleExponent(int context, MSimplificationOptions* options);

    // End of arithmetic, comparison, polynomial queries and ordering

    // Tree structure and value objects
    // (members added by the tree's owner; keep this section together)
    // The five output options of other.
    void setOptionsFrom(const MExpression& other);
    // The leaf object of this node's type copied into dest's (dest's own object reused when it has one).
    void copyLeafInto(MExpression& dest) const;
    // Moves source's leaf object of source's type into this node, deleting this node's old one.
    void takeLeafFrom(MExpression& source);
    // The leaf object of the node's type (matrix ... 3-D vector); null for other types or when missing.
    CObject* getLeafObject() const;
    // The same, made as an empty object of its class when missing; null for types without one.
    CObject* makeLeafObject();

    // End of tree structure and value objects

    // Simplifier framework and exact evaluation of special nodes
    // (members added by the simplifier owner only; keep this section together)

    // End of simplifier framework and exact evaluation of special nodes

    // Sum and product rules; likeness and term operations
    // (members added by the sumproduct owner only; keep this section together)

    // End of sum and product rules

    // Quotient rules and quotient rewriting
    // (members added by the quotient owner only; keep this section together)

    // End of quotient rules and quotient rewriting

    // Power, root, absolute-value and logarithm rules and rewriting
    // (members added by the power owner only; keep this section together)

    // End of power, root, absolute-value and logarithm rules and rewriting

    // Simplification modes; fractions, coefficients, signs, vectors in expressions
    // (members added by the modes owner only; keep this section together)

    // End of simplification modes

    // Factoring and common factors
    // (members added by the factoring owner only; keep this section together)

    // End of factoring and common factors

    // Polynomial pattern factoring
    // (members added by the patterns owner only; keep this section together)

    // End of polynomial pattern factoring

    // Calculus services (defined in math/calculus/)
    // (members added by the calculus owner only; keep this section together)

    // End of calculus services (defined in math/calculus/)

    int type = ETTERM;
    MTerm term;
    // Owned leaf objects, each set only in a node of its kind.
    MMatrix* matrix = nullptr;
    MSummation* summation = nullptr;
    MEvaluation* evaluation = nullptr;
    MIntegral* integral = nullptr;
    MVectorVar* vectorVar = nullptr;
    MExpVector2D* vector2D = nullptr;
    MExpVector3D* vector3D = nullptr;
    MChildList children;
    int divisionStyle = DSFRACTIONBAR;
    int multiplicationSign = MSDOT;
    int negativeParens = NPPLAIN;
    int imaginaryParens = IPPLAIN;
    int trigUnits = TUDEGREES;
    int status = ESSIMPLIFIED;
    int sizeValid = 0;
    MTextSize cachedSize;

private:
    bool startsNegative() const;
    MTextSize drawQuotient(VnPainter* painter, CPoint& point, QFont* font, int unsignedForm, int measureOnly);
    MTextSize drawPower(VnPainter* painter, CPoint& point, QFont* font, int measureOnly);
    MTextSize drawSum(VnPainter* painter, CPoint& point, QFont* font, int measureOnly);
    MTextSize drawProduct(VnPainter* painter, CPoint& point, QFont* font, int unsignedForm, int measureOnly);
};

// The ratio code (0 sin, 1 cos, 2 tan, 3 csc, 4 sec, 5 cot) of a node type; -1 for other types.
int getTrigRatioCode(int type);

MExpression operator+(const MExpression& a, const MExpression& b);
MExpression operator-(const MExpression& a, const MExpression& b);
MExpression operator-(const MExpression& a);
MExpression operator*(const MExpression& a, const MExpression& b);
MExpression operator/(const MExpression& a, const MExpression& b);
MExpression operator^(const MExpression& a, const MExpression& b);

CArchive& operator<<(CArchive& ar, MExpression& e);
CArchive& operator>>(CArchive& ar, MExpression& e);

// Function-node builders; each returns a new node over a copy of its arguments, status unsimplified.
MExpression createUnaryFunctionTree(int type, const MExpression& argument);
MExpression createBinaryFunctionTree(int type, const MExpression& a, const MExpression& b);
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
// Some outermost function node of one tree has no equal function node of its kind in the other.
bool haveInequalFunctions(MExpression* a, MExpression* b);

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

// Free functions: Simplifier framework and exact evaluation of special nodes
// (added by the simplifier owner only; keep this section together)

// End of free functions: simplifier

// Free functions: Sum and product rules; likeness and term operations
// (added by the sumproduct owner only; keep this section together)

// End of free functions: sumproduct

// Free functions: Quotient rules and quotient rewriting
// (added by the quotient owner only; keep this section together)

// End of free functions: quotient

// Free functions: Power, root, absolute-value and logarithm rules and rewriting
// (added by the power owner only; keep this section together)

// End of free functions: power

// Free functions: Simplification modes; fractions, coefficients, signs, vectors in expressions
// (added by the modes owner only; keep this section together)

// End of free functions: modes

// Free functions: Factoring and common factors
// (added by the factoring owner only; keep this section together)

// End of free functions: factoring

// Free functions: Polynomial pattern factoring
// (added by the patterns owner only; keep this section together)

// End of free functions: patterns

// Free functions: Calculus services (defined in math/calculus/)
// (added by the calculus owner only; keep this section together)

// End of free functions: calculus
