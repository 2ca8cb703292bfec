#pragma once

#include "core/CPtrList.h"
#include "core/CString.h"
#include "math/engine/MIntegerPolynomial.h"

#include <initializer_list>
#include <string>
#include <vector>

// Coefficients from the highest power down, as the fixed-arity constructors take them.
inline MIntegerPolynomial polynomial(std::initializer_list<long> descending)
{
    MIntegerPolynomial p(1);
    unsigned power = static_cast<unsigned>(descending.size());
    for (long c : descending)
        p.setCoefficient(--power, c);
    return p;
}

inline std::string printed(const MIntegerPolynomial& p)
{
    const CString s = p.print(CString("x"));
    return std::string(static_cast<const char*>(s), static_cast<std::size_t>(s.GetLength()));
}

inline std::string printed(const MIntegerPolynomial* p)
{
    return p ? printed(*p) : std::string("null");
}

// Owns the polynomials of a factor list for the length of a test.
class FactorList
{
public:
    FactorList() = default;
    FactorList(const FactorList&) = delete;
    FactorList& operator=(const FactorList&) = delete;
    ~FactorList() { deleteFactorList(list); }

    std::vector<const MIntegerPolynomial*> factors() const
    {
        std::vector<const MIntegerPolynomial*> out;
        for (CPtrList::Position p = list.headPosition(); p;)
            out.push_back(static_cast<const MIntegerPolynomial*>(list.GetNext(p)));
        return out;
    }

    // "(x - 2)(x + 2)" in list order.
    std::string printedFactors() const
    {
        std::string out;
        for (const MIntegerPolynomial* f : factors())
            out += "(" + printed(*f) + ")";
        return out;
    }

    // The product of the factors and the cofactor.
    MIntegerPolynomial productWith(const MIntegerPolynomial& cofactor) const
    {
        MIntegerPolynomial product = cofactor;
        for (const MIntegerPolynomial* f : factors())
            product = product * *f;
        return product;
    }

    CPtrList list;
};
