#include "math/engine/MExpression.h"

#include "math/engine/MExpressionArithmetic.h"
#include "math/engine/MSimplificationOptions.h"
#include "math/engine/expression/MExpressionInternal.h"

#include <cstdlib>
#include <memory>
#include <utility>

namespace {

// A power to a larger integer exponent is listed as one factor rather than as that many copies of its
// base, so that a typed (x + 1)^1000000 cannot ask for a million nodes.
constexpr long maxListedCopies = 100;

// A factor list whose entries it deletes.
struct OwnedList
{
    MChildList list;
    OwnedList() = default;
    explicit OwnedList(MChildList&& other)
        : list(std::move(other))
    {
    }
    OwnedList(const OwnedList&) = delete;
    OwnedList& operator=(const OwnedList&) = delete;
    ~OwnedList() { list.deleteAll(); }
    int count() const { return list.count(); }
    MExpression* operator[](int i) const { return list[i]; }
};

bool isPowerNode(const MExpression* e)
{
    return e && e->type == ETPOWER && e->children.count() == 2 && e->children[0] && e->children[1];
}

bool isOpposite(const MExpression& x, const MExpression& y)
{
    MExpression negation = -y;
    negation.simplify(nullptr);
    return x == negation;
}

// 0, sin(0) or x - x: a quotient over such a factor has no value, however equal its numerator looks.
bool isIdenticallyZero(const MExpression& e)
{
    MExpression copy(e);
    copy.basicSimplify();
    if (copy.type == ETTERM)
        return copy.term == g_TermNum_0;
    double value = 1;
    return !copy.hasAnyVars(0) && copy.asDecimal(value, 0, 0) && value == 0;
}

bool hasZeroFactor(const MExpression& e)
{
    if (e.type != ETPRODUCT)
        return isIdenticallyZero(e);
    for (int i = 0; i < e.children.count(); ++i) {
        if (e.children[i] && isIdenticallyZero(*e.children[i]))
            return true;
    }
    return false;
}

int firstTermIndex(const MChildList& list)
{
    for (int i = 0; i < list.count(); ++i) {
        if (list[i] && list[i]->type == ETTERM)
            return i;
    }
    return -1;
}

// The first and a later quotient child of a sum or product: first is not the last child.
bool findQuotientPair(const MExpression& node, int& first, int& second)
{
    first = -1;
    for (int i = 0; i < node.children.count(); ++i) {
        const MExpression* child = node.children[i];
        if (!child || child->type != ETQUOTIENT || child->children.count() != 2)
            continue;
        if (first < 0) {
            first = i;
        } else {
            second = i;
            return true;
        }
    }
    return false;
}

void appendFactors(MExpression&& f, MChildList& out);

// The factor list of a part taken out of a factored node: the part is factored on its own, as a copy of it
// would be, and its pieces move into the list.
void appendFactorsOfPart(MExpression& parent, int index, MChildList& out)
{
    MExpression* part = parent.children[index];
    parent.children.makeChildNull(index);
    const std::unique_ptr<MExpression> owned(part);
    owned->factor(nullptr);
    appendFactors(std::move(*owned), out);
}

// The factors of a factored node, moved out of it rather than copied: the node is spent.
void appendFactors(MExpression&& f, MChildList& out)
{
    long n = 0;
    if (isPowerNode(&f) && f.children[1]->isInteger(n) && n <= maxListedCopies) {
        for (long i = 0; i < n; ++i)
            out.append(new MExpression(*f.children[0]));
        return;
    }
    switch (f.type) {
    case ETILLEGAL:
        return;
    case ETQUOTIENT:
        if (f.children[0])
            appendFactorsOfPart(f, 0, out);
        return;
    case ETPRODUCT:
        for (int i = 0; i < f.children.count(); ++i) {
            MExpression* child = f.children[i];
            if (!child)
                continue;
            if (child->type == ETPOWER) {
                appendFactorsOfPart(f, i, out);
            } else {
                out.append(child);
                f.children.makeChildNull(i);
            }
        }
        return;
    default:
        out.append(new MExpression(std::move(f)));
    }
}

// For each entry i of the shorter list in order, the first entry j of the other that matches: a copy of
// la[i] goes into the result and both entries leave every list given (the simplified copies too).
template <typename Match>
void takeMatchingFactors(OwnedList& la, OwnedList& lb, OwnedList* sa, OwnedList* sb, MExpression& result,
                         Match matches)
{
    for (int i = 0; i < la.count();) {
        int match = -1;
        for (int j = 0; j < lb.count() && match < 0; ++j) {
            if (matches(i, j))
                match = j;
        }
        if (match < 0) {
            ++i;
            continue;
        }
        result.children.append(new MExpression(*la[i]));
        la.list.deleteAt(i);
        lb.list.deleteAt(match);
        if (sa && sb) {
            sa->list.deleteAt(i);
            sb->list.deleteAt(match);
        }
    }
}

void simplifiedCopies(const OwnedList& from, OwnedList& to)
{
    for (int i = 0; i < from.count(); ++i) {
        auto* copy = new MExpression(*from[i]);
        copy->simplify(nullptr);
        to.list.append(copy);
    }
}

// Lowers the exponent of a simplified power by m, or drops the factor when its exponent is m.
bool lowerExponent(OwnedList& original, OwnedList& simplified, int i, const MExpression& m)
{
    MExpression* power = simplified[i];
    if (*power->children[1] == m) {
        original.list.deleteAt(i);
        simplified.list.deleteAt(i);
        return true;
    }
    MExpression lowered = *power->children[1] - m;
    lowered.simplify(nullptr);
    power->children[1]->becomeExpression(&lowered);
    power->markRewritten();
    power->simplify(nullptr);
    return false;
}

void takeCommonExponents(OwnedList& la, OwnedList& lb, OwnedList& sa, OwnedList& sb, MExpression& result)
{
    if (!hasVariableCommonExponent(sa.list, sb.list))
        return;
    for (int i = 0; i < sa.count();) {
        bool removedA = false;
        for (int j = 0; j < sb.count() && !removedA;) {
            MExpression* left = sa[i];
            MExpression* right = sb[j];
            MExpression m;
            if (!isPowerNode(left) || !isPowerNode(right) || !(*left->children[0] == *right->children[0]) ||
                !minByLikeParts(*left->children[1], *right->children[1], m)) {
                ++j;
                continue;
            }
            result.children.append(new MExpression(*left->children[0] ^ m));
            removedA = lowerExponent(la, sa, i, m);
            if (!lowerExponent(lb, sb, j, m))
                ++j;
        }
        if (!removedA)
            ++i;
    }
}

// Copies of one factor (a power is listed as its copies) that the growth budget would not let be multiplied
// out go back into one power, so that the common factor of (x + y + 1)^22 and (x + y + 1)^30 is the power,
// not a product of 22 sums that a later rule would multiply out one at a time.
void joinEqualFactors(MExpression& product)
{
    for (int i = 0; i < product.children.count(); ++i) {
        const MExpression* base = product.children[i];
        if (!base || base->type == ETTERM)
            continue;
        long copies = 1;
        for (int j = i + 1; j < product.children.count(); ++j) {
            if (product.children[j] && product.children[j]->treeEqualExact(*base))
                ++copies;
        }
        if (copies < 2 || engine::copiesWithinGrowthBudget(*base, copies))
            continue;
        for (int j = product.children.count() - 1; j > i; --j) {
            if (product.children[j] && product.children[j]->treeEqualExact(*base))
                product.children.deleteAt(j);
        }
        MExpression* taken = product.children.replace(i, nullptr);
        product.children.replace(i, new MExpression(ETPOWER, taken, new MExpression(copies)));
    }
}

// The product of the common factors found: the lone factor itself, 1 for none.
MExpression finishedCommonFactor(MExpression& result)
{
    joinEqualFactors(result);
    if (result.children.count() == 1)
        result.becomeChild(0);
    else if (result.children.count() == 0)
        return MExpression(1L);
    return std::move(result);
}

} // namespace

MChildList MExpression::getFactorList() const
{
    MExpression factored(*this);
    factored.factor(nullptr);
    MChildList list;
    appendFactors(std::move(factored), list);
    return list;
}

MExpression GCF(const MExpression& a, const MExpression& b)
{
    if (a.treeEqualExact(b))
        return a;
    if (a.type == ETTERM && b.type == ETTERM)
        return MExpression(GCF(a.term, b.term));
    OwnedList la(a.getFactorList());
    OwnedList lb(b.getFactorList());
    if (lb.count() < la.count())
        std::swap(la.list, lb.list);
    MExpression result;
    result.type = ETPRODUCT;
    result.markRewritten();
    const int termA = firstTermIndex(la.list);
    const int termB = firstTermIndex(lb.list);
    if (termA >= 0 && termB >= 0) {
        const MTerm common = GCF(la[termA]->term, lb[termB]->term);
        if (!common.isValueUnsimplified(1))
            result.children.append(new MExpression(common));
        la.list.deleteAt(termA);
        lb.list.deleteAt(termB);
    }
    takeMatchingFactors(la, lb, nullptr, nullptr, result,
                        [&](int i, int j) { return la[i] && lb[j] && la[i]->treeEqualExact(*lb[j]); });
    // With one list used up nothing is left to match, so the simplified copies would go unread. Past the work
    // allowance the factors matched as they stand are common factor enough: simplifying copies of every
    // factor of two long products ran on for tens of milliseconds after it.
    if (la.count() == 0 || lb.count() == 0 || !engine::workAllowanceLeft())
        return finishedCommonFactor(result);
    OwnedList sa;
    OwnedList sb;
    simplifiedCopies(la, sa);
    simplifiedCopies(lb, sb);
    // A factor and its negative (x - 1 and 1 - x) count as common.
    const MExpression* negated = nullptr;
    MExpression negation;
    takeMatchingFactors(la, lb, &sa, &sb, result, [&](int i, int j) {
        if (negated != sa[i]) {
            negation = -*sa[i];
            negation.simplify(nullptr);
            negated = sa[i];
        }
        return *sb[j] == *sa[i] || *sb[j] == negation;
    });
    takeCommonExponents(la, lb, sa, sb, result);
    return finishedCommonFactor(result);
}

void cancelGCF(MExpression& a, MExpression& b)
{
    a.factor(nullptr);
    b.factor(nullptr);
    MExpression common = GCF(a, b);
    if (common.isValueUnsimplified(1))
        return;
    common.factor(nullptr);
    for (MExpression* side : {&a, &b}) {
        MExpression quotient = *side / common;
        side->becomeExpression(&quotient);
        side->checkForCommonFactors(nullptr);
        side->checkSimpleDivision();
        side->checkForUnitChild();
    }
}

int MExpression::checkMultOfDiv()
{
    int first = -1;
    int second = -1;
    if (type != ETPRODUCT || !findQuotientPair(*this, first, second))
        return 0;
    MExpression* q1 = children[first];
    MExpression* q2 = children[second];
    *q1->children[0] *= *q2->children[0];
    *q1->children[1] *= *q2->children[1];
    q1->markRewritten();
    children.deleteAt(second);
    markRewritten();
    q1->basicSimplify();
    checkForOnlyChild();
    return 1;
}

namespace {

enum class SumOfDivFinish
{
    factor,
    simplify,
    simplifyWhenNumeric
};

// Adds the first two quotient summands of the sum over a common denominator; how the new quotient is
// finished, and whether its denominator keeps a factor 1, depends on the caller.
int addQuotientPair(MExpression& sum, SumOfDivFinish finish, bool factorDenominatorsFirst,
                    MSimplificationOptions* options)
{
    int first = -1;
    int second = -1;
    if (sum.type != ETSUM || !findQuotientPair(sum, first, second))
        return 0;
    MExpression* q1 = sum.children[first];
    MExpression* q2 = sum.children[second];
    MExpression d1(*q1->children[1]);
    MExpression d2(*q2->children[1]);
    if (factorDenominatorsFirst) {
        d1.factor(options);
        d2.factor(options);
    }
    cancelGCF(d1, d2);
    // The numerators move into the new one: copying them made adding many quotients quadratic in their size.
    auto* scaled =
        new MExpression(ETPRODUCT, new MExpression(std::move(*q1->children[0])), new MExpression(d2));
    auto* otherScaled =
        new MExpression(ETPRODUCT, new MExpression(std::move(*q2->children[0])), new MExpression(d1));
    MExpression numerator(ETSUM, scaled, otherScaled);
    q1->children[0]->becomeExpression(&numerator);
    if (!factorDenominatorsFirst || !d2.isValueUnsimplified(1))
        *q1->children[1] *= d2;
    q1->markRewritten();
    sum.children.deleteAt(second);
    switch (finish) {
    case SumOfDivFinish::factor:
        q1->factor(options);
        break;
    case SumOfDivFinish::simplify:
        q1->simplify(options);
        break;
    case SumOfDivFinish::simplifyWhenNumeric:
        if (!q1->hasAnyVars(1))
            q1->simplify(nullptr);
        break;
    }
    sum.markRewritten();
    sum.checkForOnlyChild();
    return 1;
}

} // namespace

int MExpression::checkSumOfDiv(int context, MSimplificationOptions* options)
{
    return addQuotientPair(
        *this, context == RuleContext::factoring ? SumOfDivFinish::factor : SumOfDivFinish::simplify, false,
        options);
}

int MExpression::checkSumOfDivFast(MSimplificationOptions* options)
{
    return addQuotientPair(*this, SumOfDivFinish::simplifyWhenNumeric, true, options);
}

int MExpression::checkSumOfDivMultiple(int context, MSimplificationOptions* options)
{
    if (type != ETSUM || children.countType(ETQUOTIENT) < 2)
        return 0;
    MExpression* q1 = nullptr;
    OwnedList others;
    for (int i = 0; i < children.count();) {
        MExpression* child = children[i];
        if (!child || child->type != ETQUOTIENT || child->children.count() != 2) {
            ++i;
        } else if (!q1) {
            q1 = child;
            ++i;
        } else {
            others.list.append(child);
            children.remove(i);
        }
    }
    if (!q1 || others.count() == 0)
        return 0;
    q1->children[1]->factor(options);
    for (int i = 0; i < others.count(); ++i)
        others[i]->children[1]->factor(options);
    MExpression lcm(*q1->children[1]);
    for (int i = 0; i < others.count(); ++i) {
        const MExpression& di = *others[i]->children[1];
        MExpression next = lcm * di / GCF(lcm, di);
        lcm = std::move(next);
        lcm.factor(options);
    }
    MExpression scale = lcm / *q1->children[1];
    scale.simplify(options);
    *q1->children[0] *= scale;
    for (int i = 0; i < others.count(); ++i) {
        MExpression share = lcm / *others[i]->children[1];
        share.simplify(options);
        MExpression numerator = *q1->children[0] + *others[i]->children[0] * share;
        q1->children[0]->becomeExpression(&numerator);
    }
    q1->children[1]->becomeExpression(&lcm);
    q1->markRewritten();
    if (context == RuleContext::factoring)
        q1->factor(options);
    else
        q1->simplify(options);
    markRewritten();
    checkForOnlyChild();
    return 1;
}

namespace {

// Pairs up equal (or opposite) bases of the numerator factors and the denominator factors of one
// quotient. The lists own their entries while the work runs.
class PowerRecombiner
{
public:
    PowerRecombiner(MChildList& numerator, MChildList& denominator, int mode, int towardNumerator,
                    MSimplificationOptions* options)
        : m_n(numerator)
        , m_d(denominator)
        , m_mode(mode)
        , m_toward(towardNumerator == 1)
        , m_options(options)
    {
    }

    void run()
    {
        // Each examination either consumes a factor or moves on; the cap only guards against a rewrite
        // that keeps producing new factors.
        long budget = 64L + 8L * (m_n.count() + m_d.count()) * (m_n.count() + m_d.count() + 1);
        for (int a = 0; a < m_n.count() && budget > 0;) {
            bool consumedTop = false;
            for (int d = 0; d < m_d.count() && budget > 0; --budget) {
                const Outcome outcome = examine(a, d);
                if (outcome == Outcome::consumedTop) {
                    consumedTop = true;
                    break;
                }
                if (outcome == Outcome::none || outcome == Outcome::kept)
                    ++d;
            }
            if (!consumedTop)
                ++a;
        }
    }

    bool changed() const { return m_changed; }
    long flips() const { return m_flips; }

private:
    enum class Outcome
    {
        none,
        kept,
        consumedTop,
        consumedBottom
    };

    void setExponent(MExpression* power, MExpression value)
    {
        value.realSimplifyExpression(m_mode, m_options);
        power->children[1]->becomeExpression(&value);
        power->markRewritten();
    }

    MExpression* newPower(const MExpression& base, MExpression exponent)
    {
        exponent.realSimplifyExpression(m_mode, m_options);
        return new MExpression(ETPOWER, new MExpression(base), new MExpression(std::move(exponent)));
    }

    // Same base, or opposite base (adding to the sign flips) when allowed.
    bool matches(const MExpression& x, const MExpression& y, long oppositeFlips, bool oppositeAllowed)
    {
        if (x == y)
            return true;
        if (!oppositeAllowed || !isOpposite(x, y))
            return false;
        m_flips += oppositeFlips;
        return true;
    }

    Outcome examine(int a, int d)
    {
        MExpression* top = m_n[a];
        MExpression* bottom = m_d[d];
        if (!top || !bottom)
            return Outcome::none;
        const bool topPower = isPowerNode(top);
        const bool bottomPower = isPowerNode(bottom);
        const MExpression one(1L);
        if (topPower && bottomPower) {
            const MExpression m(*top->children[1]);
            const MExpression n(*bottom->children[1]);
            long counted = 0;
            const bool allowed = (m_toward ? n : m).isInteger(counted);
            if (!matches(*top->children[0], *bottom->children[0], std::labs(counted), allowed))
                return Outcome::none;
            m_changed = true;
            if (m_toward) {
                setExponent(top, m - n);
                m_d.deleteAt(d);
                return Outcome::consumedBottom;
            }
            setExponent(bottom, n - m);
            m_n.deleteAt(a);
            return Outcome::consumedTop;
        }
        const Outcome byTerms = examineTerms(top, bottom, a, d);
        if (byTerms != Outcome::none)
            return byTerms;
        if (!topPower && bottomPower) {
            const MExpression n(*bottom->children[1]);
            if (!matches(*top, *bottom->children[0], 1, true))
                return Outcome::none;
            m_changed = true;
            if (m_toward) {
                setExponent(bottom, one - n);
                m_d.remove(d);
                delete m_n.replace(a, bottom);
            } else {
                setExponent(bottom, n - one);
                m_n.deleteAt(a);
            }
            return Outcome::consumedTop;
        }
        if (!topPower && !bottomPower) {
            if (!matches(*top, *bottom, 1, true))
                return Outcome::none;
            m_changed = true;
            m_n.deleteAt(a);
            m_d.deleteAt(d);
            return Outcome::consumedTop;
        }
        const MExpression m(*top->children[1]);
        if (!matches(*top->children[0], *bottom, 1, true))
            return Outcome::none;
        m_changed = true;
        if (m_toward) {
            setExponent(top, m - one);
            m_d.deleteAt(d);
            return Outcome::consumedBottom;
        }
        setExponent(top, one - m);
        m_n.remove(a);
        delete m_d.replace(d, top);
        return Outcome::consumedTop;
    }

    // A power of a term base against a term that holds a whole power of that base, either way round.
    Outcome examineTerms(MExpression* top, MExpression* bottom, int a, int d)
    {
        if (isPowerNode(top) && top->children[0]->type == ETTERM && bottom->type == ETTERM) {
            const int k = MTerm::doTermLog(bottom->term, top->children[0]->term);
            if (k <= 0)
                return Outcome::none;
            bottom->markRewritten();
            m_changed = true;
            const MExpression m(*top->children[1]);
            if (m_toward) {
                setExponent(top, m - MExpression(static_cast<long>(k)));
                return Outcome::kept;
            }
            m_d.append(newPower(*top->children[0], MExpression(static_cast<long>(k)) - m));
            m_n.deleteAt(a);
            return Outcome::consumedTop;
        }
        if (isPowerNode(bottom) && bottom->children[0]->type == ETTERM && top->type == ETTERM) {
            const int k = MTerm::doTermLog(top->term, bottom->children[0]->term);
            if (k <= 0)
                return Outcome::none;
            top->markRewritten();
            m_changed = true;
            const MExpression n(*bottom->children[1]);
            if (m_toward) {
                m_n.append(newPower(*bottom->children[0], MExpression(static_cast<long>(k)) - n));
                m_d.deleteAt(d);
                return Outcome::consumedBottom;
            }
            setExponent(bottom, n - MExpression(static_cast<long>(k)));
            return Outcome::kept;
        }
        return Outcome::none;
    }

    MChildList& m_n;
    MChildList& m_d;
    int m_mode;
    bool m_toward;
    MSimplificationOptions* m_options;
    bool m_changed = false;
    long m_flips = 0;
};

} // namespace

int MExpression::recombinePowersInAQuotient(int mode, int towardNumerator, MSimplificationOptions* options)
{
    for (int i = 0; i < children.count(); ++i) {
        if (children[i])
            children[i]->recombinePowersInAQuotient(mode, towardNumerator, nullptr);
    }
    for (int i = 0; i < children.count(); ++i) {
        if (children[i] && children[i]->type == ETILLEGAL) {
            destroyTree();
            return 1;
        }
    }
    if (type != ETQUOTIENT || children.count() != 2 || !children[0] || !children[1])
        return 0;
    // Cancelling would turn 0/0 or sin(0)/sin(0) into 1.
    if (hasZeroFactor(*children[1])) {
        destroyTree();
        return 1;
    }
    MChildList numerator;
    MChildList denominator;
    extractFactorsFromQuotient(numerator, denominator);
    PowerRecombiner recombiner(numerator, denominator, mode, towardNumerator, options);
    recombiner.run();
    const bool negate = recombiner.flips() % 2 != 0;
    numerator.deleteExponentsOfOne();
    numerator.deleteUnitChildren();
    if (negate)
        numerator.changeSign();
    denominator.deleteUnitChildren();
    denominator.deleteExponentsOfOne();
    reconstructQuotientFromFactors(numerator, denominator);
    if (negate)
        checkSimpleDivision();
    return recombiner.changed() ? 1 : 0;
}
