/*
 * Implements the expression tree: a node is either a term or an operation over the children it
 * owns. Copies are deep, moves hand over the child list, and the operators build new nodes from
 * copies of their operands without simplifying them. Constructors and edits that may leave a form
 * unsimplified set the status to say so, and equality relies on it to decide whether copies must
 * be simplified before comparing. Printing, sizes, output options and digit counts are recursive
 * walks that end at the terms and skip null children.
 */
#include "math/engine/MExpression.h"

#include "core/CString.h"
#include "core/VnNumeric.h"
#include "math/typeset/MMathObject.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

const MExpression g_ExpNum_0(0L);
const MExpression g_ExpNum_1(1L);
const MExpression g_ExpNum_Neg_1(-1L);
const MExpression g_ExpVar_e(MTerm('e', 1));
const MExpression g_ExpVar_i(MTerm(MNumber(1L, 1)));

namespace {

// The printable services reach expressions through hooks, since the painter
// layer cannot see this class.
[[maybe_unused]] const bool hooksInstalled = [] {
  // The lambda runs once, when the globals of this file are initialized; the flag exists only to
  // trigger it. The hooks capture nothing and call the two digit methods at the end of the file.
  MPrintable::ExpressionHooks hooks;
  hooks.digitsInLongestNumber = [](const MExpression *e) {
    return e->digitsInLongestNumber();
  };
  hooks.maxNumDecimalPlaces = [](const MExpression *e) {
    return e->maxNumDecimalPlaces();
  };
  MPrintable::setExpressionHooks(hooks);
  return true;
}();

} // namespace

// A new expression is the number 0, not an illegal node; destroyTree is what makes one illegal.
MExpression::MExpression() : term(0L) {}

MExpression::MExpression(int value) : term(static_cast<long>(value)) {}

MExpression::MExpression(long value) : term(value) {}

MExpression::MExpression(double value) : term(MNumber(value, 0)) {
  // An infinite or NaN value gives an illegal node, which treeEqualExact never finds equal to
  // anything, itself included.
  if (!std::isfinite(value)) {
    type = ETILLEGAL;
    status = ESUNSIMPLIFIED;
  }
}

MExpression::MExpression(const MTerm &t) : term(t), status(ESUNSIMPLIFIED) {}

MExpression::MExpression(const MNumber &number)
    : term(number), status(ESUNSIMPLIFIED) {}

MExpression::MExpression(int nodeType, MExpression *a)
    : type(nodeType), status(ESUNSIMPLIFIED) {
  // The node takes ownership: its destructor deletes the child, so the pointer must come from new
  // and must not belong to another node.
  children.append(a);
}

MExpression::MExpression(int nodeType, MExpression *a, MExpression *b)
    : type(nodeType), status(ESUNSIMPLIFIED) {
  children.append(a);
  children.append(b);
}

MExpression::MExpression(char letter, const MExpression &subscript, int power)
    : term(MNumber(1L, 0), MVar(letter, power, new MMathObject(subscript, 0))),
      status(ESUNSIMPLIFIED) {}

MExpression::MExpression(const MExpression &other)
    : MPrintable(), type(other.type), term(other.term) {
  // The child list is still empty at this point, as copySelf needs, since it only appends.
  other.copySelf(this);
}

MExpression::MExpression(MExpression &&other) noexcept
    : type(other.type), term(std::move(other.term)),
      children(std::move(other.children)), divisionStyle(other.divisionStyle),
      multiplicationSign(other.multiplicationSign),
      negativeParens(other.negativeParens),
      imaginaryParens(other.imaginaryParens), trigUnits(other.trigUnits),
      status(other.status), sizeValid(other.sizeValid),
      cachedSize(other.cachedSize) {}

MExpression &MExpression::operator=(const MExpression &other) {
  // Without this test, self-assignment would delete the children before they could be copied. For
  // the same reason the source must not be a node inside this tree.
  if (this == &other)
    return *this;
  destroyTree();
  other.copySelf(this);
  return *this;
}

MExpression &MExpression::operator=(MExpression &&other) noexcept {
  if (this == &other)
    return *this;
  children.deleteAll();
  type = other.type;
  status = other.status;
  sizeValid = other.sizeValid;
  cachedSize = other.cachedSize;
  divisionStyle = other.divisionStyle;
  multiplicationSign = other.multiplicationSign;
  negativeParens = other.negativeParens;
  imaginaryParens = other.imaginaryParens;
  trigUnits = other.trigUnits;
  // The term has a meaning only in a term node. For other types the old term stays in place and is
  // ignored by printing and comparison.
  if (type == ETTERM)
    term = std::move(other.term);
  children = std::move(other.children);
  return *this;
}

MExpression::~MExpression() { children.deleteAll(); }

// Copies this node and clones its subtrees into dest. Children are appended and not replaced, so
// dest must have none; operator= calls destroyTree first for that reason.
void MExpression::copySelf(MExpression *dest) const {
  dest->type = type;
  if (type == ETTERM && dest != this)
    dest->term = term;
  dest->status = status;
  dest->sizeValid = sizeValid;
  dest->cachedSize = cachedSize;
  dest->divisionStyle = divisionStyle;
  dest->multiplicationSign = multiplicationSign;
  dest->negativeParens = negativeParens;
  dest->imaginaryParens = imaginaryParens;
  dest->trigUnits = trigUnits;
  // Null slots are copied as null, so that every child keeps its index.
  for (int i = 0; i < children.count(); ++i)
    dest->children.append(children[i] ? new MExpression(*children[i])
                                      : nullptr);
}

// Takes over the content and children of source without cloning them. This node's own children are
// deleted first, so source must already be detached from them. The source object itself is not
// deleted here and stays the caller's to dispose of.
void MExpression::becomeExpression(MExpression *source) {
  children.deleteAll();
  type = source->type;
  if (type == ETTERM)
    term = source->term;
  status = source->status;
  sizeValid = source->sizeValid;
  cachedSize = source->cachedSize;
  divisionStyle = source->divisionStyle;
  multiplicationSign = source->multiplicationSign;
  negativeParens = source->negativeParens;
  imaginaryParens = source->imaginaryParens;
  trigUnits = source->trigUnits;
  children = std::move(source->children);
}

// Deletes the children but not the node, which remains as an illegal expression that can be
// assigned to again.
bool MExpression::destroyTree() {
  children.deleteAll();
  type = ETILLEGAL;
  status = ESUNSIMPLIFIED;
  sizeValid = 0;
  return true;
}

int MExpression::size() const {
  if (type == ETTERM)
    return term.size();
  // Counts one for each operator between neighbouring children: a sum of three terms of size 1 has
  // size 2 + 3 = 5.
  int total = children.count() - 1;
  for (int i = 0; i < children.count(); ++i) {
    if (children[i])
      total += children[i]->size();
  }
  return total;
}

void MExpression::resetSizeData() {
  sizeValid = 0;
  term.resetSizeData();
  for (int i = 0; i < children.count(); ++i) {
    if (children[i])
      children[i]->resetSizeData();
  }
}

// The value alone selects which setting changes, so the ranges of the option families must not
// overlap. An unknown value returns before anything is changed or passed down.
void MExpression::setOutputOption(int value, int thisNodeOnly) {
  if (value >= DSFRACTIONBAR && value <= DSMIXED)
    divisionStyle = value;
  else if (value >= MSDOT && value <= MSNONE)
    multiplicationSign = value;
  else if (value == NPPARENS || value == NPPLAIN)
    negativeParens = value;
  else if (value == IPPARENS || value == IPPLAIN)
    imaginaryParens = value;
  else if (value == TUDEGREES || value == TURADIANS)
    trigUnits = value;
  else
    return;
  if (thisNodeOnly)
    return;
  for (int i = 0; i < children.count(); ++i) {
    if (children[i])
      children[i]->setOutputOption(value, 0);
  }
}

namespace {

CString joined(const MChildList &children, const char *separator) {
  CString text = "(";
  bool first = true;
  for (int i = 0; i < children.count(); ++i) {
    // Null children are skipped, so the separator depends on whether something has already been
    // written and not on the index.
    if (!children[i])
      continue;
    if (!first)
      text += separator;
    text += children[i]->recursivePrint();
    first = false;
  }
  return text + ")";
}

// A term the power text may leave without parentheses: a real number (pi and e
// count) of at least 0.
bool isPlainBase(const MExpression &e) {
  // A sum already brings its own parentheses from joined, so a second pair would be redundant. A
  // negative number needs them: -2 squared prints as ((-2) ^ 2), while 3 squared prints as (3 ^
  // 2).
  if (e.type == ETSUM)
    return true;
  return e.type == ETTERM && e.term.isNumber(1, 1) && !e.term.isImaginary() &&
         e.term.getCoef().hasNonnegativeRealValue();
}

} // namespace

CString MExpression::recursivePrint() const {
  // Either pointer is null when the node has fewer children, so each case tests what it needs
  // before using it.
  const MExpression *first = children[0];
  const MExpression *second = children[1];
  switch (type) {
  case ETSUM:
    return joined(children, " + ");
  case ETPRODUCT:
    return joined(children, " * ");
  case ETQUOTIENT:
    return joined(children, " / ");
  case ETPOWER: {
    if (!first || !second)
      return "UNKNOWN TYPE OF NODE.  E6656.";
    CString text = "(";
    text += isPlainBase(*first) ? first->recursivePrint() + " ^ "
                                : "(" + first->recursivePrint() + ") ^ ";
    const bool bareExponent = second->type == ETSUM || second->type == ETTERM;
    text += bareExponent ? second->recursivePrint()
                         : "(" + second->recursivePrint() + ")";
    return text + ")";
  }
  case ETTERM:
    return term.print();
  case ETABS:
    return first ? "|" + first->recursivePrint() + "|" : CString("||");
  case ETROOT:
    if (first && second)
      return "root(" + first->recursivePrint() + ", " +
             second->recursivePrint() + ")";
    // A root without both children leaves the switch and gets the text for an unknown node.
    break;
  case ETLOG:
    if (first && second)
      return "log(" + first->recursivePrint() + ", " +
             second->recursivePrint() + ")";
    break;
  case ETILLEGAL:
    return "Illegal expression 62.7";
  default:
    break;
  }
  return "UNKNOWN TYPE OF NODE.  E6656.";
}

CString MExpression::print() const {
  CString text = recursivePrint();
  // Subtraction is stored as adding a negative, so "a + -3" is turned back into "a - 3". The next
  // replacement drops the sign before a parenthesis: "2 * (" becomes "2 (".
  text.Replace("+ -", "- ");
  text.Replace("* (", "(");
  // Taken after the replacements, which change the text, and no longer read once text is assigned
  // again below.
  const char *raw = text;
  if (text.GetLength() >= 2 && raw[0] == '(') {
    int depth = 0;
    int close = -1;
    for (int i = 0; i < text.GetLength(); ++i) {
      if (raw[i] == '(')
        ++depth;
      else if (raw[i] == ')' && --depth == 0) {
        close = i;
        break;
      }
    }
    // The outer pair goes only when the first parenthesis closes at the very end: "(1 + 2)"
    // becomes "1 + 2", but "(a)(b)" keeps its parentheses, since the first one closes earlier.
    if (close == text.GetLength() - 1)
      text = text.Mid(1, text.GetLength() - 2);
  }
  return text;
}

bool MExpression::containsType(int kind) const {
  if (type == kind)
    return true;
  // A term has no child nodes but may hold expressions of its own, so the question is passed on to
  // it.
  if (type == ETTERM)
    return term.containsExpressionType(kind);
  for (int i = 0; i < children.count(); ++i) {
    if (children[i] && children[i]->containsType(kind))
      return true;
  }
  return false;
}

// Replaces the letter in every term below this node. A replaced term is not walked again here, so
// replacing x by x + 1 ends after one pass.
void MExpression::substitute(char letter, const MExpression &value, int bare) {
  if (type == ETTERM) {
    *this = term.substitute(letter, value, bare);
  } else {
    for (int i = 0; i < children.count(); ++i) {
      if (children[i])
        children[i]->substitute(letter, value, bare);
    }
  }
  // Status and cached size are reset on each visited node, even where the letter did not occur, so
  // a later comparison does not take the old simplified state for granted.
  status = ESUNSIMPLIFIED;
  sizeValid = 0;
}

namespace {

// The first term reached from node through first children of products and
// quotients, or null.
MExpression *leadingTerm(MExpression *node) {
  while (node && (node->type == ETPRODUCT || node->type == ETQUOTIENT))
    node = node->children[0];
  return node && node->type == ETTERM ? node : nullptr;
}

} // namespace

bool MExpression::eliminateDoubleNegatives() {
  if (type == ETTERM || type == ETILLEGAL)
    return false;
  bool changed = false;
  // Works from the leaves up, so the children are already in their final form when this node looks
  // at its first two.
  for (int i = 0; i < children.count(); ++i) {
    if (children[i] && children[i]->eliminateDoubleNegatives())
      changed = true;
  }
  if (type == ETPRODUCT && children.count() >= 2 &&
      children[0]->type == ETTERM &&
      children[0]->term.isValueUnsimplified(-1)) {
    MExpression *inner = leadingTerm(children[1]);
    if (inner && inner->term.getCoef().hasNegativeRealValue()) {
      // Removing the -1 moves the negative factor to index 0, where its leading term is looked up
      // again and changes sign: -1 * (-3 * x) becomes 3 * x. The product node stays, possibly with
      // a single child.
      children.deleteAt(0);
      if (MExpression *first = leadingTerm(children[0])) {
        first->term.changeSign();
        first->sizeValid = 0;
      }
      changed = true;
    }
  }
  if (changed)
    sizeValid = 0;
  return changed;
}

MExpression operator+(const MExpression &a, const MExpression &b) {
  // Both operands are copied, so the result shares nothing with them, and nested operators copy
  // whole subtrees. The other binary operators work the same way.
  return MExpression(ETSUM, new MExpression(a), new MExpression(b));
}

// Negation is a product with -1 even for a plain number, so -(-3) starts as -1 * -3;
// eliminateDoubleNegatives removes such pairs.
MExpression operator-(const MExpression &a) {
  auto *minusOne = new MExpression(-1L);
  return MExpression(ETPRODUCT, minusOne, new MExpression(a));
}

MExpression operator-(const MExpression &a, const MExpression &b) {
  // There is no difference node: a - b is the sum of a and -1 * b.
  return MExpression(ETSUM, new MExpression(a), new MExpression(-b));
}

MExpression operator*(const MExpression &a, const MExpression &b) {
  return MExpression(ETPRODUCT, new MExpression(a), new MExpression(b));
}

MExpression operator/(const MExpression &a, const MExpression &b) {
  return MExpression(ETQUOTIENT, new MExpression(a), new MExpression(b));
}

MExpression operator^(const MExpression &a, const MExpression &b) {
  return MExpression(ETPOWER, new MExpression(a), new MExpression(b));
}

// Compares node by node with the children in the same order, and nothing is simplified. Display
// settings such as the division style play no part, and a null child makes the trees unequal.
bool MExpression::treeEqualExact(const MExpression &other) const {
  if (type != other.type || type == ETILLEGAL)
    return false;
  if (type == ETTERM)
    return term == other.term;
  if (children.count() != other.children.count())
    return false;
  for (int i = 0; i < children.count(); ++i) {
    if (!children[i] || !other.children[i] ||
        !children[i]->treeEqualExact(*other.children[i]))
      return false;
  }
  return true;
}

namespace {

// Every child of a equals a distinct child of b, in any order.
bool childrenMatch(const MExpression &a, const MExpression &b) {
  const int n = a.children.count();
  if (n != b.children.count())
    return false;
  // Each child of b may be used once only. Without the marks, x, x, y would match x, y, y. As the
  // counts are equal, checking one direction is enough.
  std::vector<bool> used(static_cast<std::size_t>(n), false);
  for (int i = 0; i < n; ++i) {
    bool found = false;
    for (int j = 0; j < n && !found; ++j) {
      if (!used[j] && a.children[i] && b.children[j] &&
          *a.children[i] == *b.children[j]) {
        used[j] = true;
        found = true;
      }
    }
    if (!found)
      return false;
  }
  return true;
}

} // namespace

bool MExpression::operator==(const MExpression &other) const {
  // Goes from the cheapest test to the dearest: two terms directly, then identical trees, and only
  // then simplified copies.
  if (type == ETTERM && other.type == ETTERM)
    return term == other.term;
  if (treeEqualExact(other))
    return true;
  if (status != ESSIMPLIFIED || other.status != ESSIMPLIFIED) {
    // Simplifies copies, so neither operand changes; a side that is already simplified is left as
    // it is.
    MExpression left(*this);
    MExpression right(other);
    if (left.status != ESSIMPLIFIED)
      left.simplify(nullptr);
    if (right.status != ESSIMPLIFIED)
      right.simplify(nullptr);
    // Simplification always ends in the simplified status, so this does not
    // come back here.
    left.status = ESSIMPLIFIED;
    right.status = ESSIMPLIFIED;
    // Starts again from the top because simplification can turn a tree into a term, as 1 + 2 into
    // 3, and two terms are compared by the first test.
    return left == right;
  }
  // Illegal nodes and types outside the operation range are never equal.
  if (type != other.type || children.count() != other.children.count() ||
      type < ETSUM || type > ETNORM)
    return false;
  // Addition and multiplication do not depend on order, so x + 1 equals 1 + x. Other operations
  // compare position by position below, since a / b is not b / a.
  if (type == ETSUM || type == ETPRODUCT)
    return childrenMatch(*this, other);
  for (int i = 0; i < children.count(); ++i) {
    if (!children[i] || !other.children[i] ||
        !(*children[i] == *other.children[i]))
      return false;
  }
  return true;
}

// The maximum over the terms, not a sum: with terms of 2 and 5 digits the result is 5. A node
// without children gives 0.
int MExpression::digitsInLongestNumber() const {
  if (type == ETTERM)
    return term.numSignificantDigits();
  int digits = 0;
  for (int i = 0; i < children.count(); ++i) {
    if (children[i])
      digits = std::max(digits, children[i]->digitsInLongestNumber());
  }
  return digits;
}

int MExpression::maxNumDecimalPlaces() const {
  if (type == ETTERM)
    return term.numDecimalPlaces();
  int places = 0;
  for (int i = 0; i < children.count(); ++i) {
    if (children[i])
      places = std::max(places, children[i]->maxNumDecimalPlaces());
  }
  return places;
}
