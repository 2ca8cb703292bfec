/*
 * Keeps a solution set as one list of expressions whose role depends on the meaning: the solutions
 * themselves, or the exceptions to all real numbers. Adding and removing single values switches
 * between meanings where needed, union and difference are built on those two steps, and
 * intersection on difference. Multiplicities sit in a second list that must stay index for index
 * with the first. Values are looked up by a linear search with the expressions' own equality.
 * Changes to the list also clear the flag of the cached size, and loading rebuilds the set through
 * the same append.
 */
#include "math/objects/MSolutionSet.h"

#include "core/CArchive.h"
#include "core/MArchiveException.h"
#include "core/VnNumeric.h"
#include "math/objects/MBinaryRelation.h"

#include <algorithm>

namespace {

constexpr unsigned solutionSetRecordVersion = 2;

} // namespace

// The cursor is not copied: the new set starts with none, as its member initialiser says.
MSolutionSet::MSolutionSet(const MSolutionSet& other)
    : MPrintable()
    , m_noSolutionText(other.m_noSolutionText)
    , m_meaning(other.m_meaning)
    , m_useMultiplicities(other.m_useMultiplicities)
    , m_solutions(other.m_solutions)
    , m_multiplicities(other.m_multiplicities)
    , m_sizeValid(other.m_sizeValid)
    , m_cachedSize(other.m_cachedSize)
{
}

// The cursor is dropped because its index belonged to the old list.
MSolutionSet& MSolutionSet::operator=(const MSolutionSet& other)
{
    if (this == &other)
        return *this;
    m_solutions = other.m_solutions;
    m_multiplicities = other.m_multiplicities;
    m_meaning = other.m_meaning;
    m_useMultiplicities = other.m_useMultiplicities;
    m_noSolutionText = other.m_noSolutionText;
    m_cursor = -1;
    m_sizeValid = other.m_solutions.empty() ? 0 : other.m_sizeValid;
    m_cachedSize = other.m_cachedSize;
    return *this;
}

MSolutionSet::~MSolutionSet() = default;

// Going between listed and all reals except keeps the values and turns their role around: the
// solutions 2 and 3 become the exceptions 2 and 3.
bool MSolutionSet::setMeaning(int meaning)
{
    if (meaning != listed && meaning != allRealsExcept && meaning != allReals)
        return false;
    m_meaning = meaning;
    m_sizeValid = 0;
    if (meaning == allReals) {
        m_solutions.clear();
        m_multiplicities.clear();
        m_cursor = -1;
    }
    return true;
}

// Both lists lose the same index, which keeps them parallel. The caller must have checked that i
// is in range, and it also looks after the cursor.
void MSolutionSet::eraseAt(std::size_t i)
{
    m_solutions.erase(m_solutions.begin() + std::ptrdiff_t(i));
    m_multiplicities.erase(m_multiplicities.begin() + std::ptrdiff_t(i));
    m_sizeValid = 0;
}

bool MSolutionSet::removeNumber(int i)
{
    if (i < 0 || i >= count())
        return false;
    eraseAt(std::size_t(i));
    return true;
}

bool MSolutionSet::first()
{
    m_cursor = m_solutions.empty() ? -1 : 0;
    return m_cursor >= 0;
}

// Stepping past the end sets the cursor to -1, and further calls then fail until first, last or
// find places it again.
bool MSolutionSet::next()
{
    if (m_cursor < 0)
        return false;
    m_cursor = m_cursor + 1 < count() ? m_cursor + 1 : -1;
    return m_cursor >= 0;
}

bool MSolutionSet::last()
{
    // An empty list gives -1, which is the mark for no cursor.
    m_cursor = count() - 1;
    return m_cursor >= 0;
}

bool MSolutionSet::find(const MExpression& x)
{
    const auto found = std::find(m_solutions.begin(), m_solutions.end(), x);
    m_cursor = found == m_solutions.end() ? -1 : int(found - m_solutions.begin());
    return m_cursor >= 0;
}

bool MSolutionSet::remove()
{
    if (m_cursor < 0 || m_cursor >= count())
        return false;
    // The index stays while the list closes up, so it now names the following solution. In a, b, c
    // with the cursor on a, removing leaves it on b; a call of next would then go to c and pass
    // over b.
    eraseAt(std::size_t(m_cursor));
    if (m_cursor >= count())
        m_cursor = -1;
    return true;
}

bool MSolutionSet::getNumber(int i, MExpression& out) const
{
    if (i < 0 || i >= count())
        return false;
    out = m_solutions[std::size_t(i)];
    return true;
}

bool MSolutionSet::getNumber(int i, MExpression& out, int& multiplicity) const
{
    // Neither output is written when the index is out of range.
    if (!getNumber(i, out))
        return false;
    multiplicity = m_multiplicities[std::size_t(i)];
    return true;
}

// The meaning is not looked at, so removeSolution can use this to record exceptions as well. A
// given multiplicity is replaced by -1 while multiplicities are off.
int MSolutionSet::append(const MExpression& solution, int multiplicity)
{
    const bool wasEmpty = m_solutions.empty();
    m_solutions.push_back(solution);
    m_multiplicities.push_back(m_useMultiplicities ? multiplicity : -1);
    m_sizeValid = 0;
    return wasEmpty ? 2 : 1;
}

int MSolutionSet::addSolution(const MExpression& x, int multiplicity)
{
    const auto found = std::find(m_solutions.begin(), m_solutions.end(), x);
    // Equals the list's size when nothing was found, so it may be used as an index only after a
    // check of found.
    const std::size_t at = std::size_t(found - m_solutions.begin());
    switch (m_meaning) {
    case listed:
        if (found == m_solutions.end()) {
            append(x, multiplicity);
            return 3;
        }
        if (m_useMultiplicities)
            m_multiplicities[at] += multiplicity;
        return 0;
    case allReals:
        return 1;
    case allRealsExcept:
        if (found != m_solutions.end())
            eraseAt(at);
        // Without exceptions left, the set is all reals: adding 2 to all reals except 2 ends here,
        // while adding 5 to it changes nothing.
        if (m_solutions.empty()) {
            m_meaning = allReals;
            m_sizeValid = 0;
        }
        return 2;
    default:
        return 0;
    }
}

int MSolutionSet::removeSolution(const MExpression& x)
{
    const auto found = std::find(m_solutions.begin(), m_solutions.end(), x);
    switch (m_meaning) {
    case listed:
        if (found == m_solutions.end())
            return 0;
        // The whole entry goes, whatever its multiplicity: a double solution does not become a
        // single one.
        eraseAt(std::size_t(found - m_solutions.begin()));
        return 1;
    case allRealsExcept:
        if (found == m_solutions.end())
            append(x, 1);
        return 1;
    case allReals:
        // Taking 4 out of all reals leaves all reals except 4, so the list now holds an exception.
        append(x, 1);
        m_meaning = allRealsExcept;
        return 1;
    default:
        return 0;
    }
}

bool MSolutionSet::useMultiplicities(int flag)
{
    // Entries appended while multiplicities are off hold -1. Switching on with such entries
    // present would make later additions count from there, so that -1 plus 1 gave 0.
    if (m_meaning != listed || !m_solutions.empty())
        return false;
    m_useMultiplicities = flag ? 1 : 0;
    return true;
}

bool MSolutionSet::getMultiplicityOfNumber(const MExpression& x, int& multiplicity) const
{
    const auto found = std::find(m_solutions.begin(), m_solutions.end(), x);
    if (found == m_solutions.end())
        return false;
    multiplicity = m_multiplicities[std::size_t(found - m_solutions.begin())];
    return true;
}

// Serialize calls this before it reads, so that solutions from an earlier state do not mix with
// the loaded ones.
void MSolutionSet::resetAll()
{
    m_solutions.clear();
    m_multiplicities.clear();
    m_meaning = listed;
    m_cursor = -1;
    m_sizeValid = 0;
}

MSolutionSet MSolutionSet::operator+(const MSolutionSet& other) const
{
    MSolutionSet result;
    result.m_useMultiplicities = m_useMultiplicities && other.m_useMultiplicities ? 1 : 0;
    // All reals absorbs any other operand, so neither list needs to be read.
    if (m_meaning == allReals || other.m_meaning == allReals) {
        result.m_meaning = allReals;
        return result;
    }
    // An all-reals-except operand always comes first.
    const bool swap = other.m_meaning == allRealsExcept && m_meaning != allRealsExcept;
    const MSolutionSet& a = swap ? other : *this;
    const MSolutionSet& b = swap ? *this : other;
    if (a.m_meaning == allRealsExcept) {
        result = a;
        // Only exceptions that b does not hold survive. All reals except 1 and 2, joined with the
        // listed 2 and 5, gives all reals except 1; joined with all reals except 2 and 3, it gives
        // all reals except 2. The loop reads a while result, a separate copy, changes.
        for (std::size_t i = 0; i < a.m_solutions.size(); ++i) {
            const MExpression& e = a.m_solutions[i];
            if (b.isSolution(e))
                result.addSolution(e, a.m_multiplicities[i]);
        }
        return result;
    }
    if (a.m_meaning == listed && b.m_meaning == listed) {
        // Solutions of a keep their order and new ones from b follow. When both sets use
        // multiplicities, shared solutions add up: 2 held once and 2 held three times give 2 with
        // multiplicity 4.
        result = a;
        for (std::size_t i = 0; i < b.m_solutions.size(); ++i)
            result.addSolution(b.m_solutions[i], b.m_multiplicities[i]);
    }
    // A meaning outside the three falls through to here and gives an empty listed set.
    return result;
}

MSolutionSet MSolutionSet::operator-(const MSolutionSet& other) const
{
    MSolutionSet result;
    result.m_useMultiplicities = m_useMultiplicities && other.m_useMultiplicities ? 1 : 0;
    // With all reals on the left, removing a listed 2 gives all reals except 2. When other is all
    // reals, neither branch runs and the result stays empty.
    if (other.m_meaning == listed) {
        result = *this;
        for (const MExpression& e : other.m_solutions)
            result.removeSolution(e);
    } else if (other.m_meaning == allRealsExcept) {
        // Only the exceptions of other can survive, and only where this set holds them: 1, 2, 3
        // minus all reals except 2 and 7 leaves 2.
        for (const MExpression& e : other.m_solutions) {
            if (!isSolution(e))
                continue;
            int m = 1;
            // The multiplicity comes from this set when both sets use multiplicities. The lookup
            // finds nothing when this set holds e without listing it, as all reals does; e then
            // counts once.
            if (!result.m_useMultiplicities || !getMultiplicityOfNumber(e, m))
                m = 1;
            result.addSolution(e, m);
        }
    }
    return result;
}

// The sum is complete in a temporary before the assignment, so a set may be added to itself. The
// assignment also clears the cursor.
MSolutionSet& MSolutionSet::operator+=(const MSolutionSet& other)
{
    *this = *this + other;
    return *this;
}

MSolutionSet& MSolutionSet::operator-=(const MSolutionSet& other)
{
    *this = *this - other;
    return *this;
}

bool MSolutionSet::isSolution(const MExpression& x) const
{
    // The same search serves both roles of the list: a hit is a solution in a listed set and an
    // exception in all reals except.
    const bool held = std::find(m_solutions.begin(), m_solutions.end(), x) != m_solutions.end();
    switch (m_meaning) {
    case listed:
        return held;
    case allReals:
        return true;
    case allRealsExcept:
        return !held;
    default:
        return false;
    }
}

MSolutionSet intersect(const MSolutionSet& a, const MSolutionSet& b)
{
    // For 1, 2, 3 and 2, 3, 4 the inner difference is 1, and taking it from a leaves 2, 3. It also
    // holds for unlisted sets: with all reals and a listed 5, the inner result is all reals except
    // 5, and the outer one is 5.
    return a - (a - b);
}

bool MSolutionSet::operator==(const MSolutionSet& other) const
{
    // Equal sizes matter: together with the one-to-one matching below they ensure that other has
    // no solution left over.
    if (m_meaning != other.m_meaning || m_solutions.size() != other.m_solutions.size())
        return false;
    // Order does not matter in a set; each solution of this set takes the first unmatched equal one of
    // other, whose multiplicity must agree.
    std::vector<bool> matched(other.m_solutions.size(), false);
    // The matched marks handle repeated entries: 2, 2, 3 differs from 2, 3, 3 because the second 2
    // finds no partner. The multiplicity flag is not compared, but an entry stored with -1 still
    // differs from one stored with 1.
    for (std::size_t i = 0; i < m_solutions.size(); ++i) {
        std::size_t j = 0;
        while (j < other.m_solutions.size() && (matched[j] || !(other.m_solutions[j] == m_solutions[i])))
            ++j;
        if (j == other.m_solutions.size() || other.m_multiplicities[j] != m_multiplicities[i])
            return false;
        matched[j] = true;
    }
    return true;
}

int MSolutionSet::getBasicSignature() const
{
    if (m_solutions.empty())
        return 99;
    std::vector<int> values;
    for (std::size_t i = 0; i < m_solutions.size(); ++i) {
        const unsigned multiplicity = m_useMultiplicities ? unsigned(m_multiplicities[i]) : 0u;
        values.push_back(int(m_solutions[i].getSignature() + multiplicity));
    }
    // Order-free, so that sets listing the same solutions differently match.
    sortDescending(values.data(), int(values.size()));
    // Values 10 and 7 fold to 3 * 10 + 7 = 37. The arithmetic is unsigned because it may wrap,
    // which would be undefined for int.
    unsigned folded = 0;
    for (int v : values)
        folded = 3u * folded + unsigned(v);
    return int(folded);
}

int MSolutionSet::getSignature() const
{
    switch (m_meaning) {
    case allReals:
        return 314159;
    case listed:
        return getBasicSignature();
    case allRealsExcept:
        // The factor sets the exceptions apart from a listed set with the same values: a basic
        // signature of 37 becomes -111.
        return int(unsigned(getBasicSignature()) * unsigned(-3));
    default:
        return 0;
    }
}

bool MSolutionSet::containsIllegalExpression() const
{
    return std::any_of(m_solutions.begin(), m_solutions.end(),
                       [](const MExpression& s) { return !s.isCompletelyValid(); });
}

bool MSolutionSet::containsExpressionType(int kind) const
{
    return std::any_of(m_solutions.begin(), m_solutions.end(),
                       [kind](const MExpression& s) { return s.containsType(kind); });
}

bool MSolutionSet::getMaxValue(double& out) const
{
    if (m_solutions.empty())
        return false;
    double best = 0;
    for (std::size_t i = 0; i < m_solutions.size(); ++i) {
        double value = 0;
        // One solution without a maximum fails the whole query and leaves out untouched, since the
        // others alone could not tell the largest value.
        if (!m_solutions[i].getMaxValue(value))
            return false;
        // The first value replaces the starting 0; otherwise -5 and -2 would give 0 instead of -2.
        best = i == 0 ? value : std::max(best, value);
    }
    out = best;
    return true;
}

void MSolutionSet::resetSizeData()
{
    for (MExpression& s : m_solutions)
        s.resetSizeData();
    m_sizeValid = 0;
}

int MSolutionSet::maxNumDecimalPlaces() const
{
    int most = 0;
    for (const MExpression& s : m_solutions)
        most = std::max(most, s.maxNumDecimalPlaces());
    return most;
}

// True for an empty list, so a caller that needs at least one integer must check count as well.
bool MSolutionSet::containsAllIntegers() const
{
    return std::all_of(m_solutions.begin(), m_solutions.end(),
                       [](const MExpression& s) { return s.isInteger(); });
}

// Entries keep their places and multiplicities, even when two of them become equal.
void MSolutionSet::simplifyAll(int mode, MSimplificationOptions* options)
{
    for (MExpression& s : m_solutions)
        s.simplifyExpression(mode, options, 0);
}

void MSolutionSet::roundAll(int scale)
{
    for (MExpression& s : m_solutions) {
        if (s.isValid())
            s.round(scale);
    }
}

bool MSolutionSet::toDecimals()
{
    bool all = true;
    for (MExpression& s : m_solutions) {
        double value = 0;
        // A solution without a decimal value stays as it was, and the loop goes on to convert the
        // rest.
        if (s.asDecimal(value, 0, 0))
            s = MExpression(value);
        else
            all = false;
    }
    return all;
}

void MSolutionSet::changeImproperFractionsIntoMixedNumbers()
{
    for (MExpression& s : m_solutions) {
        MExpression mixed;
        // The result goes to a separate object, so s is replaced only when the change succeeded.
        if (s.changeToMixedNumber(mixed))
            s = mixed;
    }
}

// Leads from solutions for u = a * x + b back to those for x: with a = 2 and b = 3, the solution 7
// becomes (7 - 3) / 2. The caller must pass a nonzero a.
void MSolutionSet::convertSolutionSpaceLinear(const MExpression& a, const MExpression& b)
{
    for (MExpression& s : m_solutions)
        s = (s - b) / a;
}

bool MSolutionSet::orderByMaxLeadOrEndingTerm(int order)
{
    return std::all_of(m_solutions.begin(), m_solutions.end(),
                       [order](MExpression& s) { return s.orderByMaxLeadOrEndingTerm(order) != 0; });
}

bool MSolutionSet::orderTerms(char letter, int order)
{
    return std::all_of(m_solutions.begin(), m_solutions.end(),
                       [letter, order](MExpression& s) { return s.orderTerms(letter, order) != 0; });
}

bool MSolutionSet::orderTermsEx(char, int order)
{
    return std::all_of(m_solutions.begin(), m_solutions.end(),
                       [order](MExpression& s) { return s.orderTermsEx(order) != 0; });
}

void MSolutionSet::moveToBackInSumsByVar(char letter)
{
    for (MExpression& s : m_solutions)
        s.moveToBackInSumsByVar(letter);
}

void MSolutionSet::randomlyAlter(int mode, int range, int chance, int nonNegative)
{
    for (MExpression& s : m_solutions) {
        if (!s.isValid())
            continue;
        // Altering and simplifying work in place, so the copy is the only way back if the outcome
        // is invalid.
        const MExpression saved = s;
        s.randomlyAlterValues(range, chance, nonNegative, 0);
        s.simplifyExpression(mode, nullptr, 0);
        if (!s.isValid())
            s = saved;
    }
}

// The pointers lead into this set's own vector and the set keeps ownership. They are good only
// until solutions are added or removed, which may move or destroy the elements.
QList<MExpression*> MSolutionSet::collectExpressions() const
{
    QList<MExpression*> expressions;
    for (const MExpression& s : m_solutions)
        expressions.append(const_cast<MExpression*>(&s));
    return expressions;
}

void MSolutionSet::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << solutionSetRecordVersion << static_cast<long>(m_meaning)
           << static_cast<unsigned>(m_useMultiplicities) << m_noSolutionText
           << static_cast<unsigned>(m_solutions.size());
        for (std::size_t i = 0; i < m_solutions.size(); ++i)
            ar << m_solutions[i] << static_cast<long>(m_multiplicities[i]);
        return;
    }
    unsigned version = 0;
    ar >> version;
    // The check comes before resetAll, so a record of a later version is refused while the set is
    // still unchanged.
    if (version > solutionSetRecordVersion)
        throwLoadingFutureVersionException();
    resetAll();
    long meaning = listed;
    ar >> meaning;
    unsigned useMultiplicities = 0;
    m_noSolutionText = "No solution.";
    // Version 1 records hold neither the flag, the text nor the multiplicities, so the defaults
    // set above stand for them.
    if (version >= 2)
        ar >> useMultiplicities >> m_noSolutionText;
    unsigned count = 0;
    ar >> count;
    // Another code is kept as read: every output has a text for it.
    m_meaning = int(meaning);
    // Must be set before the loop, because append stores -1 for each multiplicity while the flag
    // is off.
    m_useMultiplicities = useMultiplicities ? 1 : 0;
    // A count read as negative stands for no solutions; a damaged count stops where the data runs out.
    const int solutions = int(count);
    for (int i = 0; i < solutions && !ar.HasRunOut(); ++i) {
        MExpression s;
        long multiplicity = 1;
        ar >> s;
        if (version >= 2)
            ar >> multiplicity;
        // A solution cut short by the end of the data is dropped instead of being kept half read.
        if (!ar.HasRunOut())
            append(s, int(multiplicity));
    }
    m_sizeValid = 0;
}

CArchive& operator<<(CArchive& ar, MSolutionSet& set)
{
    set.Serialize(ar);
    return ar;
}

// Makes the same call as the other operator: Serialize asks the archive whether it is storing, so
// the direction does not depend on the operator used.
CArchive& operator>>(CArchive& ar, MSolutionSet& set)
{
    set.Serialize(ar);
    return ar;
}
