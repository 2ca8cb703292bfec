#include "math/engine/MExpression.h"

#include "core/VnNumeric.h"
#include "math/objects/MEvaluation.h"
#include "math/objects/MExpVector2D.h"
#include "math/objects/MExpVector3D.h"
#include "math/objects/MIntegral.h"
#include "math/objects/MMatrix.h"
#include "math/objects/MSummation.h"
#include "math/objects/MVectorVar.h"

#include <cmath>

// All fingerprint arithmetic is unsigned 32-bit with wrap-around: the values are stored in question
// identities and must be the same in every build and on every run.
namespace {

const unsigned illegalSignature = 0xF0F0F0F0u;

// One prime per node kind from 10 to 45: the primes from 17 upward without 89.
const unsigned signatureKindPrimes[] = {17,  19,  23,  29,  31,  37,  41,  43,  47,  53,  59,  61,
                                        67,  71,  73,  79,  83,  97,  101, 103, 107, 109, 113, 127,
                                        131, 137, 139, 149, 151, 157, 163, 167, 173, 179, 181, 191};

unsigned signatureKindFactor(int kind)
{
    if (kind < ETSUM || kind > ETNORM)
        return 1u;
    const unsigned p = signatureKindPrimes[kind - ETSUM];
    return p * p * p;
}

unsigned rotateRightByOne(unsigned s)
{
    return (s >> 1) | (s << 31);
}

// Child 0, then each next child j mixed in as (s rotated right) XOR (its fingerprint x (j + 1)).
unsigned orderedChildrenSignature(const MExpression& e)
{
    const int count = e.children.count();
    if (count == 0)
        return 0u;
    unsigned s = e.children[0]->getSignature();
    for (int j = 1; j < count; ++j)
        s = rotateRightByOne(s) ^ (e.children[j]->getSignature() * unsigned(j + 1));
    return s;
}

template <typename T>
unsigned leafSignature(const T* leaf)
{
    return leaf ? unsigned(leaf->getSignature()) : 0u;
}

unsigned flattenedNodeSignature(const MExpression& e, bool orderMatters)
{
    switch (e.type) {
    case ETTERM:
        return e.term.getSignature();
    case ETMATRIX: {
        int value = 0;
        if (e.matrix)
            e.matrix->getSignature(value);
        return unsigned(value);
    }
    case ETSUMMATION:
        return leafSignature(e.summation);
    case ETEVALUATION:
        return leafSignature(e.evaluation);
    case ETINTEGRAL:
        return leafSignature(e.integral);
    case ETVECTORVAR:
        return leafSignature(e.vectorVar);
    case ETVECTOR2D:
        return leafSignature(e.vector2D);
    case ETVECTOR3D:
        return leafSignature(e.vector3D);
    case ETSUM:
    case ETPRODUCT:
        if (!orderMatters) {
            unsigned sum = 0u;
            for (int j = 0; j < e.children.count(); ++j)
                sum += e.children[j]->getSignature();
            return sum;
        }
        return orderedChildrenSignature(e);
    default:
        return orderedChildrenSignature(e);
    }
}

unsigned expressionSignature(const MExpression& e, bool orderMatters)
{
    if (e.type == ETILLEGAL)
        return illegalSignature;
    MExpression copy(e);
    copy.cursorySimplify();
    // The node's own kind, taken before flattening: a one-child sum keeps the sum's multiplier.
    return flattenedNodeSignature(copy, orderMatters) * signatureKindFactor(e.type);
}

// The sample points of getEvalSignature, in their order.
const double evalSignaturePoints[] = {-75.98, 20.93, -28.51, 36.14, 3, -8, -6, 9};
const int undefinedSampleValue = -100;

int evalSignatureSample(const MExpression& e, char letter, double x)
{
    double y = 0;
    if (!e.asDecimal(y, letter, x))
        return undefinedSampleValue;
    const double thousandths = y * 1000.0;
    // Thousandths that do not fit 32 bits count as undefined rather than overflow the conversion.
    if (!std::isfinite(thousandths) || std::fabs(thousandths) >= 2147483647.0)
        return undefinedSampleValue;
    return roundToInt(thousandths);
}

} // namespace

unsigned MExpression::getSignature() const
{
    return expressionSignature(*this, false);
}

unsigned MExpression::getSignatureOrderMatters() const
{
    return expressionSignature(*this, true);
}

int MExpression::getEvalSignature() const
{
    MExpression copy(*this);
    const int count = copy.countVars(1, 1);
    if (count >= 2)
        return 0;
    const char letter = count == 1 ? copy.getVar() : char(0);
    unsigned s = 0u;
    bool first = true;
    for (double x : evalSignaturePoints) {
        const int v = evalSignatureSample(copy, letter, x);
        if (first)
            s = unsigned(v);
        else
            s = (s << (v >= 0 ? 1 : 2)) ^ unsigned(v);
        first = false;
    }
    return int(s);
}
