#pragma once

#include "math/engine/MChildList.h"
#include "math/engine/MTerm.h"

class MSimplificationOptions;

// Node types; the codes are stored in archives.
enum ExpressionType {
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

enum ExpressionStatus {
  ESUNSIMPLIFIED = 850,
  ESSIMPLIFIED = 851,
  ESFACTORED = 852
};

// Output options; each node carries its own copy.
enum ExpressionOutputOption {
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

// The expression tree node: an operator or function with owned children, or a
// term leaf. This is the core that numbers, terms and variable subscripts need:
// sums, products, quotients and powers of terms, their text form, comparison, a
// light simplification, substitution and the archive record. The function and
// value-object kinds keep their codes but are not built here yet; a record
// holding a value object cannot be read.
class MExpression : public MPrintable {
public:
  MExpression();
  explicit MExpression(int value);
  explicit MExpression(long value);
  explicit MExpression(double value);
  explicit MExpression(const MTerm &term);
  explicit MExpression(const MNumber &number);
  // Takes ownership of the children.
  MExpression(int type, MExpression *a);
  MExpression(int type, MExpression *a, MExpression *b);
  // 1 * letter^power whose variable carries a copy of subscript.
  MExpression(char letter, const MExpression &subscript, int power);
  // Typed text: sums, differences, products, quotients and powers of terms with
  // parentheses; an empty text is the term 0, text that does not read is the
  // illegal node.
  explicit MExpression(const char *text);
  MExpression(const MExpression &other);
  MExpression(MExpression &&other) noexcept;
  MExpression &operator=(const MExpression &other);
  MExpression &operator=(MExpression &&other) noexcept;
  ~MExpression() override;

  int getType() const { return type; }
  bool isValid() const { return type != ETILLEGAL; }
  int size() const;
  void copySelf(MExpression *dest) const;
  // This node turns into source, which the caller detached and deletes
  // afterwards.
  void becomeExpression(MExpression *source);
  bool destroyTree();
  void resetSizeData();
  void setOutputOption(int value, int thisNodeOnly);
  CString print() const;
  CString recursivePrint() const;

  bool containsType(int kind) const;
  // Every term leaf gets the letter replaced by value.
  void substitute(char letter, const MExpression &value, int bare);
  bool eliminateDoubleNegatives();

  int simplifyExpression(int mode, MSimplificationOptions *options, int unused);
  int simplify(MSimplificationOptions *options);

  bool operator==(const MExpression &other) const;
  bool operator!=(const MExpression &other) const { return !(*this == other); }
  bool treeEqualExact(const MExpression &other) const;

  // Typed text that the parser reads back; bracketed gives "[ text ]" at depth
  // 0.
  CString getManualEditFormat(int bracketed, int depth);

  // Typesetting and MathJax text.
  MTextSize PDOutput(VnPainter *painter, CPoint &point, QFont *font,
                     int wrapInParens, int unsignedForm,
                     int omitUnitCoefficient, int measureOnly,
                     int noNegativeParens);
  CString printToMathJax(MMathJax::Type type, int, int, int, int, int) const;
  bool canBeSurroundedBySimpleTexParen() const;
  bool hasShrinkingTeXCommand() const;

  MTextSize PDOutput(VnPainter *painter, CPoint &point,
                     int measureOnly) override;
  bool canGetForMathJax(MMathJax::Type type) override;
  CString getForMathJaxInsideMathOnly(MMathJax::Type type) override;
  int digitsInLongestNumber() const override;
  int maxNumDecimalPlaces() const override;

  int type = ETTERM;
  MTerm term;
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
  MTextSize drawQuotient(VnPainter *painter, CPoint &point, QFont *font,
                         int unsignedForm, int measureOnly);
  MTextSize drawPower(VnPainter *painter, CPoint &point, QFont *font,
                      int measureOnly);
  MTextSize drawSum(VnPainter *painter, CPoint &point, QFont *font,
                    int measureOnly);
  MTextSize drawProduct(VnPainter *painter, CPoint &point, QFont *font,
                        int unsignedForm, int measureOnly);
};

MExpression operator+(const MExpression &a, const MExpression &b);
MExpression operator-(const MExpression &a, const MExpression &b);
MExpression operator-(const MExpression &a);
MExpression operator*(const MExpression &a, const MExpression &b);
MExpression operator/(const MExpression &a, const MExpression &b);
MExpression operator^(const MExpression &a, const MExpression &b);

CArchive &operator<<(CArchive &ar, MExpression &e);
CArchive &operator>>(CArchive &ar, MExpression &e);

extern const MExpression g_ExpNum_0;
extern const MExpression g_ExpNum_1;
extern const MExpression g_ExpNum_Neg_1;
extern const MExpression g_ExpVar_e;
extern const MExpression g_ExpVar_i;
