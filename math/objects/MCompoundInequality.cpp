#include "math/objects/MCompoundInequality.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/VnRandom.h"
#include "math/engine/MRandomExpression.h"
#include "math/objects/MEquation.h"
#include "math/objects/MExpressionPartsObject.h"
#include "math/objects/MSolutionSet.h"
#include "math/typeset/MMathObject.h"

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MCompoundInequality, CObject, 1, CRuntimeClass::Ownership::ownsNone)

namespace {

constexpr unsigned compoundRecordVersion = 1;
// Two equal draws in a row this often mean the range holds one number.
constexpr int maxRandomDraws = 1000;

// The first of the three spellings of a junction word above position 0.
int findJunction(const CString& text, const char* lower, const char* upper, const char* title)
{
    for (const char* word : {lower, upper, title}) {
        const int at = text.Find(word);
        if (at >= 0)
            return at;
    }
    return -1;
}

bool isStrict(int relation)
{
    return relation == MInequality::less || relation == MInequality::greater;
}

int withStrictness(int relation, bool nonStrict)
{
    const bool less = relation == MInequality::less || relation == MInequality::lessOrEqual;
    if (less)
        return nonStrict ? MInequality::lessOrEqual : MInequality::less;
    return nonStrict ? MInequality::greaterOrEqual : MInequality::greater;
}

} // namespace

MCompoundInequality::MCompoundInequality()
    : m_first("1 < 1")
    , m_second("1 > 1")
{
}

MCompoundInequality::MCompoundInequality(const MExpression& a, int rel1, const MExpression& b, int rel2,
                                         const MExpression& c)
    : m_first(a, rel1, b)
    , m_second(b, rel2, c)
{
}

MCompoundInequality::MCompoundInequality(const MInequality& first, int junction, const MInequality& second)
    : m_first(first)
    , m_second(second)
    , m_junction(junction == conjunction || junction == disjunction ? junction : invalid)
{
}

MCompoundInequality::MCompoundInequality(CString text)
{
    MExpressionPartsObject::NestingGuard guard;
    m_junction = invalid;
    if (guard.pastLimit())
        return;
    const int orAt = findJunction(text, " or ", " OR ", " Or ");
    const int andAt = orAt > 0 ? -1 : findJunction(text, " and ", " AND ", " And ");
    if (orAt > 0) {
        m_first = MInequality(static_cast<const char*>(text.Left(orAt)));
        m_second = MInequality(static_cast<const char*>(text.Mid(orAt + 4)));
        m_junction = disjunction;
    } else if (andAt > 0) {
        m_first = MInequality(static_cast<const char*>(text.Left(andAt)));
        m_second = MInequality(static_cast<const char*>(text.Mid(andAt + 5)));
        m_junction = conjunction;
    } else {
        const int e = text.FindOneOf("<>");
        if (e <= 0)
            return;
        int second = text.Find('>', e + 1);
        if (second < 0)
            second = text.Find('<', e + 1);
        if (second < 0)
            return;
        const int firstEnd = text[second - 1] == '=' ? second - 1 : second;
        const int secondStart = text[e + 1] == '=' ? e + 2 : e + 1;
        m_first = MInequality(static_cast<const char*>(text.Left(firstEnd)));
        m_second = MInequality(static_cast<const char*>(text.Mid(secondStart)));
        m_junction = conjunction;
    }
    if (!isValid())
        m_junction = invalid;
}

MCompoundInequality::MCompoundInequality(const MCompoundInequality& other)
    : CObject()
    , MPrintable()
    , m_first(other.m_first)
    , m_second(other.m_second)
    , m_junction(other.m_junction)
{
}

MCompoundInequality& MCompoundInequality::operator=(const MCompoundInequality& other)
{
    if (this != &other) {
        m_first = other.m_first;
        m_second = other.m_second;
        m_junction = other.m_junction;
    }
    return *this;
}

MCompoundInequality::~MCompoundInequality() = default;

bool MCompoundInequality::setJunctionCode(int junction)
{
    if (junction != conjunction && junction != disjunction)
        return false;
    m_junction = junction;
    return true;
}

bool MCompoundInequality::isValid() const
{
    return (m_junction == conjunction || m_junction == disjunction) && m_first.m_left.isValid() &&
           m_first.m_right.isValid() && m_second.m_left.isValid() && m_second.m_right.isValid();
}

bool pointInSameDirection(const MInequality& a, const MInequality& b)
{
    return (a.hasAnyLessThan() && b.hasAnyLessThan()) || (a.hasAnyGreaterThan() && b.hasAnyGreaterThan());
}

bool MCompoundInequality::canPrintInShortForm() const
{
    return m_junction == conjunction && pointInSameDirection(m_first, m_second) &&
           m_first.m_right == m_second.m_left;
}

void MCompoundInequality::tryToWriteInShortForm()
{
    if (m_junction != conjunction)
        return;
    if (!canPrintInShortForm()) {
        m_first.flipInequality();
        if (!canPrintInShortForm()) {
            m_first.flipInequality();
            return;
        }
    }
    if (m_first.hasAnyGreaterThan()) {
        std::swap(m_first, m_second);
        m_first.flipInequality();
        m_second.flipInequality();
    }
}

CString MCompoundInequality::print() const
{
    // An invalid text parses into two default inequalities that compare equal, so the junction
    // decides before the equality test or the error would never show.
    if (m_junction != conjunction && m_junction != disjunction)
        return "ERROR 197.7";
    if (canPrintInShortForm())
        return m_first.print() + " " + getInequalitySymbolAsText(m_second.m_relation) + " " +
               m_second.m_right.print();
    if (m_first == m_second)
        return m_first.print();
    return m_first.print() + (m_junction == conjunction ? " and " : " or ") + m_second.print();
}

CString MCompoundInequality::getManualEditFormat()
{
    return "[" + print() + "]";
}

bool MCompoundInequality::canGetForMathJax(MMathJax::Type type)
{
    return isValid() && m_first.canGetForMathJax(type) && m_second.canGetForMathJax(type);
}

CString MCompoundInequality::getForMathJaxInsideMathOnly(MMathJax::Type type)
{
    if (m_junction != conjunction && m_junction != disjunction)
        return CString();
    if (canPrintInShortForm())
        return MMathJax::concat(type, m_first.getForMathJaxInsideMathOnly(type),
                                MMathJax::getInequalitySymbol(type, m_second.m_relation),
                                m_second.m_right.getForMathJaxInsideMathOnly(type));
    if (m_first == m_second)
        return m_first.getForMathJaxInsideMathOnly(type);
    const CString word = m_junction == conjunction ? "and" : "or";
    return MMathJax::concat(type, m_first.getForMathJaxInsideMathOnly(type),
                            type == MMathJax::TeX ? "\\text{ " + word + " }" : word,
                            m_second.getForMathJaxInsideMathOnly(type));
}

bool MCompoundInequality::operator==(const MCompoundInequality& other) const
{
    return (m_first == other.m_first && m_second == other.m_second) ||
           (m_first == other.m_second && m_second == other.m_first);
}

int MCompoundInequality::getSignature() const
{
    const unsigned s1 = unsigned(m_first.getSignature());
    const unsigned s2 = unsigned(m_second.getSignature());
    switch (m_junction) {
    case invalid:
        return -1;
    case conjunction:
        return int(s1 + s2);
    case disjunction:
        return int(7u * (s1 - s2));
    default:
        return 99;
    }
}

bool MCompoundInequality::isSolution(const MExpression& value, const MExpression& variable) const
{
    if (m_junction == disjunction)
        return m_first.isSolution(value, variable) || m_second.isSolution(value, variable);
    if (m_junction == conjunction)
        return m_first.isSolution(value, variable) && m_second.isSolution(value, variable);
    return false;
}

bool MCompoundInequality::getMaxValue(double& out) const
{
    double a = 0;
    double b = 0;
    if (!m_first.getMaxValue(a) || !m_second.getMaxValue(b))
        return false;
    out = a > b ? a : b;
    return true;
}

void MCompoundInequality::resetSizeData()
{
    m_first.resetSizeData();
    m_second.resetSizeData();
}

bool MCompoundInequality::containsIllegalExpression() const
{
    return m_first.containsIllegalExpression() || m_second.containsIllegalExpression();
}

bool MCompoundInequality::containsExpressionType(int kind) const
{
    return m_first.containsType(kind) || m_second.containsType(kind);
}

bool MCompoundInequality::canBeSurroundedBySimpleTexParen() const
{
    for (const MExpression* side : {&m_first.m_left, &m_first.m_right, &m_second.m_left, &m_second.m_right}) {
        if (!side->canBeSurroundedBySimpleTexParen())
            return false;
    }
    return true;
}

QList<MExpression*> MCompoundInequality::collectExpressions() const
{
    return m_first.collectExpressions() + m_second.collectExpressions();
}

bool MCompoundInequality::solve(MMathObject& result) const
{
    MInequality s1;
    MInequality s2;
    const bool solved1 = m_first.solve(s1);
    const bool solved2 = m_second.solve(s2);
    const bool isAnd = m_junction == conjunction;
    const bool isOr = m_junction == disjunction;
    MSolutionSet allReals;
    allReals.setMeaning(MSolutionSet::allReals);
    const MSolutionSet noSolution;
    if (solved1 && solved2) {
        double u = 0;
        double w = 0;
        s1.m_right.asDecimal(u, 0, 0);
        s2.m_right.asDecimal(w, 0, 0);
        const bool same = pointInSameDirection(s1, s2);
        const bool opposite =
            !same && !(s1.m_relation == MInequality::notEqual) && !(s2.m_relation == MInequality::notEqual);
        const bool equalBounds = s1.m_right == s2.m_right;
        if (opposite && isOr && ((s1.hasAnyGreaterThan() && w > u) || (s2.hasAnyGreaterThan() && u > w))) {
            result = MMathObject(allReals);
            return false;
        }
        if (opposite && isAnd && ((s1.hasAnyGreaterThan() && u > w) || (s2.hasAnyGreaterThan() && w > u))) {
            result = MMathObject(noSolution);
            return false;
        }
        if (same && (isAnd || isOr)) {
            // "and" keeps the tighter bound, "or" the looser one.
            const bool less = s1.hasAnyLessThan();
            const bool firstWins = isAnd ? (less ? u < w : u > w) : (less ? u > w : u < w);
            if (firstWins) {
                result = MMathObject(s1);
            } else {
                MInequality bound = s2;
                if (equalBounds) {
                    const bool both = !isStrict(s1.m_relation) && !isStrict(s2.m_relation);
                    const bool either = !isStrict(s1.m_relation) || !isStrict(s2.m_relation);
                    bound.m_relation = withStrictness(s2.m_relation, isAnd ? both : either);
                }
                result = MMathObject(bound);
            }
            return true;
        }
        if (opposite && isAnd && equalBounds) {
            if (!isStrict(s1.m_relation) && !isStrict(s2.m_relation))
                result = MMathObject(MEquation(s1.m_left, s1.m_right));
            else
                result = MMathObject(noSolution);
            return true;
        }
        if (opposite && isOr && equalBounds && (!isStrict(s1.m_relation) || !isStrict(s2.m_relation))) {
            result = MMathObject(allReals);
            return true;
        }
        MCompoundInequality solved(s1, m_junction, s2);
        solved.tryToWriteInShortForm();
        result = MMathObject(solved);
        return true;
    }
    const bool identity1 = !solved1 && m_first.isIdentity();
    const bool identity2 = !solved2 && m_second.isIdentity();
    const bool none1 = !solved1 && m_first.hasNoSolution();
    const bool none2 = !solved2 && m_second.hasNoSolution();
    if ((identity1 || identity2) && isOr) {
        result = MMathObject(allReals);
        return false;
    }
    if ((none1 && none2) || ((none1 || none2) && isAnd)) {
        result = MMathObject(noSolution);
        return false;
    }
    if (none1 && isOr && solved2) {
        result = MMathObject(s2);
        return true;
    }
    if (none2 && isOr && solved1) {
        result = MMathObject(s1);
        return true;
    }
    if (identity1 && identity2 && isAnd) {
        result = MMathObject(allReals);
        return false;
    }
    if (identity1 && isAnd && solved2) {
        result = MMathObject(s2);
        return true;
    }
    if (identity2 && isAnd && solved1) {
        result = MMathObject(s1);
        return true;
    }
    return false;
}

bool MCompoundInequality::isSpecialCase() const
{
    MMathObject result;
    solve(result);
    return result.getType() != MMathObject::compoundInequalityType;
}

void MCompoundInequality::invertAll()
{
    m_first.flipSymbol();
    m_second.flipSymbol();
    m_junction = m_junction == disjunction ? conjunction : disjunction;
}

int getRandLessThan()
{
    return meetsChance(50) ? MInequality::less : MInequality::lessOrEqual;
}

int getRandGreaterThan()
{
    return meetsChance(50) ? MInequality::greater : MInequality::greaterOrEqual;
}

void MCompoundInequality::createRandom(const MExpression& variable, int low, int high, int kind)
{
    MExpression p = getRand(long(low), long(high), kind, 0, 0, 0, 0);
    MExpression q = p;
    for (int draws = 0; q.isValid() && q == p; ++draws) {
        if (draws == maxRandomDraws)
            break;
        q = getRand(long(low), long(high), kind, 0, 0, 0, 0);
    }
    if (!p.isValid() || !q.isValid() || q == p) {
        m_junction = invalid;
        return;
    }
    double pv = 0;
    double qv = 0;
    p.asDecimal(pv, 0, 0);
    q.asDecimal(qv, 0, 0);
    if (qv < pv)
        std::swap(p, q);
    if (meetsChance(50)) {
        m_junction = conjunction;
        const int rel1 = getRandGreaterThan();
        m_first = MInequality(variable, rel1, p);
        m_second = MInequality(variable, getRandLessThan(), q);
    } else {
        m_junction = disjunction;
        const int rel1 = getRandLessThan();
        m_first = MInequality(variable, rel1, p);
        m_second = MInequality(variable, getRandGreaterThan(), q);
    }
}

void MCompoundInequality::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << compoundRecordVersion << m_first << m_second << static_cast<unsigned>(m_junction);
        return;
    }
    unsigned version = 0;
    ar >> version;
    if (version > compoundRecordVersion)
        throwLoadingFutureVersionException();
    unsigned junction = 0;
    ar >> m_first >> m_second >> junction;
    m_junction = int(junction);
}
