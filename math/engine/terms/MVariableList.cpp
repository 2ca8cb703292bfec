/*
 * Keeps the variables of a term as an array of letters with powers, in a small inline buffer that
 * gives way to a pooled heap array as the list grows. The list may hold the same variable several
 * times until simplify merges them, and m_simplified records that this has been done. simplify
 * returns at once when that flag is set, so code that edits the array directly has to clear it
 * first. Products, cancelling, roots and lookups by power build on this merged form, while the
 * methods named as unsimplified look at the array as it stands.
 */
#include "math/engine/MVariableList.h"

#include "core/CString.h"
#include "math/engine/MCheckedArithmetic.h"
#include "math/engine/MExpression.h"
#include "math/engine/expression/MBlockPool.h"
#include "math/typeset/MMathObject.h"

#include <algorithm>
#include <climits>
#include <new>
#include <utility>

namespace {

constexpr int minimizeMode = 604; // SIMINIMIZE: only subscript expressions see it
constexpr long maxRepetitions = 1000;

// An e with a subscript is an ordinary variable; the bare letter can be left out of counts,
// degrees and lists through skipE. The power is not looked at.
bool isPlainE(const MVar& v)
{
    return v.getLetter() == 'e' && !v.getSubscript();
}

bool isPlainPi(const MVar& v)
{
    return v.getLetter() == MVar::PI && !v.getSubscript();
}

// Variable arrays of the usual heap capacities come from per-thread lists of freed blocks: terms are
// copied and dropped with their nodes by the million.
constexpr long keptVariableArrays = 1L << 12;
using FourVars = MBlockPool<4 * sizeof(MVar), keptVariableArrays>;
using EightVars = MBlockPool<8 * sizeof(MVar), keptVariableArrays>;

// The capacity a heap array for at least n variables gets: one of the pooled sizes when it fits.
int pooledCapacity(int n)
{
    return n <= 4 ? 4 : n <= 8 ? 8 : n;
}

// Constructs a variable in each slot, not just the used ones, so later code can assign into any
// slot below the capacity. deleteVariableArray must get the same capacity, since that number
// selects the pool the block returns to and how many slots are destroyed.
MVar* newVariableArray(int capacity)
{
    void* block = capacity == 4   ? FourVars::take()
                  : capacity == 8 ? EightVars::take()
                                  : ::operator new(static_cast<std::size_t>(capacity) * sizeof(MVar));
    auto* array = static_cast<MVar*>(block);
    for (int i = 0; i < capacity; ++i)
        new (array + i) MVar();
    return array;
}

void deleteVariableArray(MVar* array, int capacity)
{
    for (int i = 0; i < capacity; ++i)
        array[i].~MVar();
    if (capacity == 4)
        FourVars::give(array);
    else if (capacity == 8)
        EightVars::give(array);
    else
        ::operator delete(array);
}

} // namespace

MVariableList& MVariableList::operator=(MVariableList&& other) noexcept
{
    if (this == &other)
        return *this;
    if (other.isInline()) {
        // Inline factors cannot change hands; at most two move across.
        growTo(other.m_count);
        for (int i = 0; i < other.m_count; ++i)
            m_array[i] = std::move(other.m_array[i]);
        m_count = other.m_count;
    } else {
        // The old array is released before the other one is taken over. The exchanges send other
        // back to its own inline buffer, so it stays usable as an empty list.
        releaseArray();
        m_capacity = std::exchange(other.m_capacity, inlineCapacity);
        m_count = other.m_count;
        m_array = std::exchange(other.m_array, other.m_inline);
    }
    other.m_count = 0;
    m_simplified = other.m_simplified;
    return *this;
}

void MVariableList::releaseArray()
{
    if (!isInline())
        deleteVariableArray(m_array, m_capacity);
    m_array = m_inline;
    m_capacity = inlineCapacity;
    m_count = 0;
}

// Resets the count alone. The array and the variables in it stay, along with their subscripts,
// until they are overwritten or the array is released. An empty list counts as simplified.
void MVariableList::emptyList()
{
    m_count = 0;
    m_simplified = 1;
}

// Adds room for at least n more variables; the pool sizes round it up, so a capacity of 4 grown by
// 1 becomes 8. References into the old array are invalid afterwards.
void MVariableList::grow(int n)
{
    if (n <= 0)
        return;
    const int capacity = pooledCapacity(m_capacity + n);
    MVar* array = newVariableArray(capacity);
    for (int i = 0; i < m_capacity; ++i)
        array[i] = std::move(m_array[i]);
    if (!isInline())
        deleteVariableArray(m_array, m_capacity);
    m_array = array;
    m_capacity = capacity;
}

// Changes the capacity, not the count, and does not shrink the array.
void MVariableList::growTo(int n)
{
    if (n > m_capacity)
        grow(n - m_capacity);
}

// Adds v as a further factor without looking for an equal one, so x * x stays two entries until
// simplify. v must not lie in this list's own array, because growing may free it before it is
// copied.
void MVariableList::append(const MVar& v)
{
    // Doubling: a term built factor by factor reallocates a few times, not once a factor.
    if (m_count == m_capacity)
        grow(std::max(2, m_capacity));
    m_array[m_count++] = v;
    m_simplified = 0;
}

// Returns a copy, so changing the result does not change the list. An index out of range gives a
// default variable instead of failing.
MVar MVariableList::operator[](int i) const
{
    if (i < 0 || i >= m_count)
        return MVar();
    return m_array[i];
}

int MVariableList::countLeavingOut(int skipE, int skipPi) const
{
    int n = 0;
    for (int i = 0; i < m_count; ++i) {
        if ((skipE && isPlainE(m_array[i])) || (skipPi && isPlainPi(m_array[i])))
            continue;
        ++n;
    }
    return n;
}

// Tells without simplifying that some letter is sure to survive: its powers all have one sign, so
// they cannot add up to 0. x^2 * x^3 qualifies, x^2 * x^-1 does not, although an x would remain.
// False therefore means undecided. Subscripts are ignored here, which only makes the answer more
// cautious.
bool MVariableList::keepsALetter() const
{
    for (int i = 0; i < m_count; ++i) {
        const MVar& v = m_array[i];
        if (v.getPower() == 0 || isPlainE(v) || isPlainPi(v))
            continue;
        const bool positive = v.getPower() > 0;
        bool oneSign = true;
        for (int k = 0; k < m_count && oneSign; ++k) {
            const MVar& w = m_array[k];
            oneSign = w.getLetter() != v.getLetter() || w.getPower() == 0 || isPlainE(w) || isPlainPi(w) ||
                      (w.getPower() > 0) == positive;
        }
        if (oneSign)
            return true;
    }
    return false;
}

int MVariableList::find(const MVar& v) const
{
    for (int i = 0; i < m_count; ++i) {
        if (areSameVariable(m_array[i], v))
            return i;
    }
    return -1;
}

// The order of the remaining variables is kept. The index must be a valid one, as find returns it.
void MVariableList::removeAt(int index)
{
    for (int i = index; i + 1 < m_count; ++i)
        m_array[i] = std::move(m_array[i + 1]);
    --m_count;
}

// Closes the gaps in one pass and keeps the order; the test on kept avoids moving a variable onto
// itself.
void MVariableList::removeZeroPowers()
{
    int kept = 0;
    for (int i = 0; i < m_count; ++i) {
        if (m_array[i].getPower() == 0)
            continue;
        if (kept != i)
            m_array[kept] = std::move(m_array[i]);
        ++kept;
    }
    m_count = kept;
}

void MVariableList::simplify(int mode)
{
    if (m_simplified)
        return;
    // Subscripts are simplified before any comparison, since areSameVariable compares their
    // content and two forms of one value might otherwise not match.
    for (int i = 0; i < m_count; ++i)
        m_array[i].simplify(mode);
    for (int j = 0; j < m_count; ++j) {
        if (m_array[j].getPower() == 0)
            continue;
        // Later copies are added into the first one and set to 0 for removal at the end. The scan
        // goes on when the sum is 0 for a moment: x^2 * x^-2 * x^3 passes through 0 and ends as
        // x^3.
        for (int k = j + 1; k < m_count; ++k) {
            if (m_array[k].getPower() != 0 && areSameVariable(m_array[j], m_array[k])) {
                // Nested powers of powers can pass any long; such a power only must not wrap.
                m_array[j].setPower(vn::checked::addSaturating(m_array[j].getPower(), m_array[k].getPower()));
                m_array[k].setPower(0);
            }
        }
    }
    removeZeroPowers();
    m_simplified = 1;
}

// A quick test that may miss equal lists: another order, a different simplified flag or any
// subscript gives false. Only true is conclusive.
bool MVariableList::isIdenticalTo(const MVariableList& other) const
{
    if (m_count != other.m_count || m_simplified != other.m_simplified)
        return false;
    for (int i = 0; i < m_count; ++i) {
        const MVar& v = m_array[i];
        const MVar& w = other.m_array[i];
        if (v.getSubscript() || w.getSubscript() || v.getLetter() != w.getLetter() || v.getPower() != w.getPower())
            return false;
    }
    return true;
}

bool MVariableList::equalsInAnyOrder(const MVariableList& other) const
{
    if (!m_simplified || !other.m_simplified) {
        MVariableList left(*this);
        MVariableList right(other);
        left.simplify(minimizeMode);
        right.simplify(minimizeMode);
        return left == right;
    }
    // In a simplified list each variable occurs once, so equal counts and a partner for every
    // variable of this list are enough; the reverse search is not needed.
    if (m_count != other.m_count)
        return false;
    const bool subscripts = hasVariableWithSubscript() || other.hasVariableWithSubscript();
    for (int i = 0; i < m_count; ++i) {
        const MVar& v = m_array[i];
        bool found = false;
        for (int j = 0; j < other.m_count && !found; ++j) {
            const MVar& w = other.m_array[j];
            const bool same = subscripts ? areSameVariable(v, w) : v.getLetter() == w.getLetter();
            found = same && v.getPower() == w.getPower();
        }
        if (!found)
            return false;
    }
    return true;
}

// Simplifies this list as a side effect. A found power is also written into v; if the variable is
// absent the result is 0 and v keeps the power it came with.
long MVariableList::getPower(MVar& v)
{
    simplify(minimizeMode);
    const int index = find(v);
    if (index < 0)
        return 0;
    v.setPower(m_array[index].getPower());
    return v.getPower();
}

// Overwrites the power of v's variable rather than adding to it. Power 0 removes the variable; an
// absent one is appended. The result is false only when an absent variable is set to 0, which
// changes nothing.
bool MVariableList::setPower(MVar& v)
{
    simplify(minimizeMode);
    const int index = find(v);
    if (index >= 0) {
        if (v.getPower() == 0)
            removeAt(index);
        else
            m_array[index].setPower(v.getPower());
        return true;
    }
    if (v.getPower() == 0)
        return false;
    append(v);
    return true;
}

bool MVariableList::setPower(char letter, long power)
{
    MVar v(letter, power, nullptr);
    return setPower(v);
}

MVariableList MVariableList::operator*(const MVariableList& b) const
{
    MVariableList product;
    // Room for both lists is reserved at once, so the appends below do not reallocate.
    product.growTo(m_count + b.m_count);
    for (int i = 0; i < m_count; ++i)
        product.append(m_array[i]);
    for (int i = 0; i < b.m_count; ++i)
        product.append(b.m_array[i]);
    product.m_simplified = 0;
    product.simplify(minimizeMode);
    return product;
}

MVariableList& MVariableList::operator*=(const MVariableList& b)
{
    // Shortcut for a single shared variable: x^2 times x^3 becomes x^5 in place, and x times x^-1
    // leaves an empty list. Both powers are read before one is written, so this also works when b
    // is this list.
    if (m_count == 1 && b.m_count == 1 && areSameVariable(m_array[0], b.m_array[0])) {
        const long power = vn::checked::addSaturating(m_array[0].getPower(), b.m_array[0].getPower());
        m_array[0].setPower(power);
        if (power == 0)
            m_count = 0;
        m_simplified = 1;
        return *this;
    }
    if (&b == this) {
        // Appending would read the list it grows.
        const MVariableList factors(b);
        return *this *= factors;
    }
    growTo(m_count + b.m_count);
    for (int i = 0; i < b.m_count; ++i)
        append(b.m_array[i]);
    simplify(minimizeMode);
    return *this;
}

// Subtracts the smaller power from both sides, which leaves the quotient a / b as it was: x^3y and
// xy^2 become x^2 and y. Both lists are simplified first, so a variable has at most one partner in
// the other list.
void cancelGCF(MVariableList& a, MVariableList& b)
{
    a.simplify(minimizeMode);
    b.simplify(minimizeMode);
    if (a.m_count == 0 || b.m_count == 0)
        return;
    bool aChanged = false;
    bool bChanged = false;
    for (int i = 0; i < a.m_count; ++i) {
        for (int j = 0; j < b.m_count; ++j) {
            MVar& v = a.m_array[i];
            MVar& w = b.m_array[j];
            if (!areSameVariable(v, w))
                continue;
            const long p = v.getPower();
            const long q = w.getPower();
            if (p < q) {
                w.setPower(q - p);
                v.setPower(0);
                aChanged = true;
            } else if (p > q) {
                v.setPower(p - q);
                w.setPower(0);
                bChanged = true;
            } else {
                v.setPower(0);
                w.setPower(0);
                aChanged = bChanged = true;
            }
        }
    }
    // The zeroed variables are dropped by simplify, which would return at once if the flag were
    // not cleared.
    if (aChanged) {
        a.m_simplified = 0;
        a.simplify(minimizeMode);
    }
    if (bChanged) {
        b.m_simplified = 0;
        b.simplify(minimizeMode);
    }
}

// The lists come by value, so simplifying them does not touch the caller's. A variable missing
// from b counts as power 0: for x^3y and x^2, x gets min(2, 3) = 2 and y gets 0, which setPower
// does not add.
MVariableList GCF(MVariableList a, MVariableList b)
{
    a.simplify(minimizeMode);
    b.simplify(minimizeMode);
    MVariableList result;
    for (int i = 0; i < a.m_count; ++i) {
        const MVar& v = a.m_array[i];
        MVar w(v);
        const int index = b.find(v);
        const long e = index < 0 ? 0 : b.m_array[index].getPower();
        w.setPower(std::min(e, v.getPower()));
        result.setPower(w);
    }
    return result;
}

// Adds up the powers, so x^2y has degree 3 and negative powers lower it. The sum stops at the
// limits of long and is then clamped to int.
int MVariableList::getDegree(int skipE) const
{
    long degree = 0;
    for (int i = 0; i < m_count; ++i) {
        if (skipE && isPlainE(m_array[i]))
            continue;
        degree = vn::checked::addSaturating(degree, m_array[i].getPower());
    }
    return static_cast<int>(std::clamp<long>(degree, INT_MIN, INT_MAX));
}

// Succeeds when n divides every power: for n = 2, x^4y^2 gives x^2y and x^3 is refused. This list
// is copied before out is emptied, so the two may be the same object. After false, out may hold
// part of a root.
bool MVariableList::getRoot(int n, MVariableList& out) const
{
    MVariableList copy(*this);
    copy.simplify(minimizeMode);
    out.emptyList();
    for (int i = 0; i < copy.m_count; ++i) {
        const long power = copy.m_array[i].getPower();
        long root = 0;
        if (!vn::checked::dividesExactly(power, n, root))
            return false;
        MVar v(copy.m_array[i]);
        v.setPower(root);
        out.append(v);
    }
    return true;
}

// Considers positive powers only, and the first of equal ones wins. The list is not simplified, so
// x * x counts as power 1. With no positive power a default variable is returned.
MVar MVariableList::getMaxPower(int skipE) const
{
    int best = -1;
    for (int i = 0; i < m_count; ++i) {
        if (skipE && isPlainE(m_array[i]))
            continue;
        if (m_array[i].getPower() > 0 && (best < 0 || m_array[i].getPower() > m_array[best].getPower()))
            best = i;
    }
    return best < 0 ? MVar() : m_array[best];
}

// The letters buffer needs room for every variable plus the closing zero. Subscripts are dropped,
// so x with subscript 1 and x with subscript 2 both appear as x.
int MVariableList::getVars(int& count, char* letters, int skipE, int skipPi)
{
    simplify(minimizeMode);
    count = 0;
    for (int i = 0; i < m_count; ++i) {
        if ((skipE && isPlainE(m_array[i])) || (skipPi && isPlainPi(m_array[i])))
            continue;
        letters[count++] = m_array[i].getLetter();
    }
    letters[count] = '\0';
    return count;
}

// Returns a new array that the caller must release with delete[], or null when nothing is left.
// The variables are counted first and then copied, so both loops must apply the same test or the
// copy would run past the array.
MVar* MVariableList::getVarsEx(int& count, int skipE, int skipPi, int skipZero) const
{
    count = 0;
    for (int i = 0; i < m_count; ++i) {
        const MVar& v = m_array[i];
        if ((skipE && isPlainE(v)) || (skipPi && isPlainPi(v)) || (skipZero && v.getPower() == 0))
            continue;
        ++count;
    }
    if (count == 0)
        return nullptr;
    auto* vars = new MVar[count];
    int k = 0;
    for (int i = 0; i < m_count; ++i) {
        const MVar& v = m_array[i];
        if ((skipE && isPlainE(v)) || (skipPi && isPlainPi(v)) || (skipZero && v.getPower() == 0))
            continue;
        vars[k++] = v;
    }
    return vars;
}

bool MVariableList::isOneVar(char letter, long power) const
{
    return m_count == 1 && m_array[0].getLetter() == letter && m_array[0].getPower() == power;
}

bool MVariableList::hasVarUnsimplified(char letter) const
{
    for (int i = 0; i < m_count; ++i) {
        if (m_array[i].getLetter() == letter && !m_array[i].getSubscript())
            return true;
    }
    return false;
}

bool MVariableList::hasVarUnsimplified(const MVar& v) const
{
    return find(v) >= 0;
}

// When v is absent, position is set to the count, not to -1, so callers have to check the result
// before using it as an index.
bool MVariableList::hasVarUnsimplified(const MVar& v, int& position) const
{
    position = find(v);
    if (position < 0)
        position = m_count;
    return position < m_count;
}

bool MVariableList::hasVariableWithSubscript() const
{
    return std::any_of(m_array, m_array + m_count, [](const MVar& v) { return v.getSubscript() != nullptr; });
}

// Even powers of real variables cannot be negative; this holds for negative even powers too, and
// for an empty list. Factors are judged one by one, so an unsimplified x * x gives false.
bool MVariableList::isNonNegative() const
{
    return std::all_of(m_array, m_array + m_count, [](const MVar& v) { return v.getPower() % 2 == 0; });
}

bool MVariableList::canReduceRoot(int n)
{
    simplify(minimizeMode);
    for (int i = 0; i < m_count; ++i) {
        if (m_array[i].getPower() >= n)
            return true;
    }
    return false;
}

// Gives the powers that fill each variable up to a multiple of n. With n = 3, x^2 gets x^1 and x^4
// gets x^2, making x^3 and x^6. A power already divisible by n gets another n. n = 0 returns early
// because the remainder would be undefined.
MVariableList MVariableList::computeFalseConjugate(int n) const
{
    MVariableList conjugate(*this);
    conjugate.simplify(minimizeMode);
    if (n == 0)
        return conjugate;
    for (int i = 0; i < conjugate.m_count; ++i) {
        MVar& v = conjugate.m_array[i];
        v.setPower(n - v.getPower() % n);
    }
    conjugate.m_simplified = 0;
    conjugate.simplify(minimizeMode);
    return conjugate;
}

// Merges other into this list by the larger power, as for a common multiple: x^2 with xy gives
// x^2y. Neither list is simplified first.
void MVariableList::addNewVarsToList(const MVariableList& other)
{
    for (int i = 0; i < other.m_count; ++i) {
        const MVar& v = other.m_array[i];
        const int index = find(v);
        if (index < 0)
            append(v);
        else
            m_array[index].setPower(std::max(m_array[index].getPower(), v.getPower()));
    }
}

bool MVariableList::deleteVar(char letter)
{
    bool removed = false;
    // Runs backwards because removeAt moves the later variables down, and a forward loop would
    // skip the one that slides into place.
    for (int i = m_count - 1; i >= 0; --i) {
        if (m_array[i].getLetter() == letter && !m_array[i].getSubscript()) {
            removeAt(i);
            removed = true;
        }
    }
    return removed;
}

int MVariableList::substituteIntoSubscripts(char letter, const MExpression& value, int bare)
{
    int substituted = 0;
    for (int i = 0; i < m_count; ++i) {
        if (m_array[i].getSubscriptExpression()) {
            m_array[i].substitute(letter, value, bare);
            ++substituted;
        }
    }
    // Substitution can make two variables equal: with n = 2, x_n * x_2 holds the same variable
    // twice. Clearing the flag lets the next simplify merge them.
    m_simplified = 0;
    return substituted;
}

bool MVariableList::containsExpressionType(int kind) const
{
    return std::any_of(m_array, m_array + m_count,
                       [kind](const MVar& v) { return v.containsExpressionType(kind); });
}

// Depends on the powers alone, so x^2y and ab^2 both give 55 * 53 = 2915. Equal signatures do not
// mean equal lists. The factors are odd, so the product stays nonzero even when it wraps.
unsigned MVariableList::getSignature() const
{
    unsigned signature = 1;
    for (int i = 0; i < m_count; ++i)
        signature *= 2u * static_cast<unsigned>(m_array[i].getPower()) + 51u;
    return signature;
}

unsigned MVariableList::likenessKey() const
{
    // Lists compare as their simplified copies (x * x equals x^2), and so are keyed. A term marked simplified
    // may hold such a list: statuses set over a whole tree mark its terms too. Without subscripts the copy
    // is not needed: simplifying only adds the powers of each letter and drops the letters left at power 0.
    if (!m_simplified && hasVariableWithSubscript()) {
        MVariableList copy(*this);
        copy.simplify(minimizeMode);
        return copy.likenessKey();
    }
    // A product of odd factors: independent of the order, never 0.
    unsigned key = 1;
    // An unsimplified list is keyed by the total power of a letter, taken where the letter first
    // occurs: in x * y * x the first x counts as power 2 and the last is skipped. Subscripts do
    // not enter the key, so equal keys suggest equal lists but do not prove it.
    for (int i = 0; i < m_count; ++i) {
        const MVar& v = m_array[i];
        long power = v.getPower();
        if (!m_simplified) {
            bool seen = false;
            for (int j = 0; j < i && !seen; ++j)
                seen = m_array[j].getLetter() == v.getLetter();
            if (seen)
                continue;
            for (int k = i + 1; k < m_count; ++k) {
                if (m_array[k].getLetter() == v.getLetter())
                    power = vn::checked::addSaturating(power, m_array[k].getPower());
            }
            if (power == 0)
                continue;
        }
        key *= (static_cast<unsigned char>(v.getLetter()) * 2654435761u +
                static_cast<unsigned>(power) * 40503u) |
               1u;
    }
    return key;
}

// Writes positive powers by repetition, x^3y as xxxy, and leaves out the others. A subscripted
// factor is set off by a star: x with subscript 1, squared, times y gives x1*x1*y. Powers above
// maxRepetitions are written once with an exponent, as in x^2000.
CString MVariableList::print() const
{
    CString text;
    // A "*" keeps a name or a subscript apart from what follows; two never stand
    // together.
    auto star = [&text]() {
        if (!text.IsEmpty() && text[text.GetLength() - 1] != '*')
            text += "*";
    };
    // The last variable that will be printed is found first, so that no star is left at the end
    // when only skipped variables follow it.
    int last = -1;
    for (int i = 0; i < m_count; ++i) {
        if (m_array[i].getPower() > 0)
            last = i;
    }
    for (int i = 0; i <= last; ++i) {
        const MVar& v = m_array[i];
        if (v.getPower() <= 0)
            continue;
        const CString subscript = v.getSubscriptText();
        // A power too large to spell out by repetition is written as an exponent.
        const long repetitions = v.getPower() > maxRepetitions ? 1 : v.getPower();
        // Room for every repetition at once: growing letter by letter copies the text each time.
        const long long letterLength =
            v.isSpecialVariable() ? MVar::getSpecialVariableText(v.getLetter()).GetLength() + 1 : 1;
        const long long room =
            text.GetLength() + repetitions * (letterLength + subscript.GetLength() + 1) + 32;
        text.growTo(static_cast<int>(std::min<long long>(room, INT_MAX)));
        for (long r = 0; r < repetitions; ++r) {
            const bool lastRepetition = r + 1 == repetitions;
            const bool moreFollows = !lastRepetition || i < last;
            if (v.isSpecialVariable()) {
                star();
                text += MVar::getSpecialVariableText(v.getLetter());
            } else {
                text += CString(v.getLetter());
            }
            if (!subscript.IsEmpty()) {
                text += subscript;
                if (moreFollows)
                    star();
            }
            if (repetitions != v.getPower()) {
                CString power;
                power.Format("^%li", v.getPower());
                text += power;
                if (i < last)
                    star();
            }
            if (v.isSpecialVariable() && lastRepetition && i < last)
                star();
        }
    }
    return text;
}

QList<MExpression*> MVariableList::collectExpressions() const
{
    QList<MExpression*> expressions;
    for (int i = 0; i < m_count; ++i) {
        if (m_array[i].getSubscript())
            expressions += m_array[i].getSubscript()->collectExpressions();
    }
    return expressions;
}
