/*
 * Row arithmetic for the numeric matrix. The constructors and setSize keep the value list and
 * m_size in step, and element access goes through bounds tests, so an index outside the row reads
 * 0 or lands in a scratch entry instead of failing.
 */
#include "ridoreva/graphs/MNumericMatrix.h"

#include "core/VnNumeric.h"

// The int and double forms differ: MRow(3) is three zeros, MRow(3.0) a single entry 3.
MNumericMatrix::MRow::MRow(int n)
{
    setSize(n);
}

MNumericMatrix::MRow::MRow(double a)
    : m_values{a}
    , m_size(1)
{
}

MNumericMatrix::MRow::MRow(double a, double b)
    : m_values{a, b}
    , m_size(2)
{
}

MNumericMatrix::MRow::MRow(double a, double b, double c)
    : m_values{a, b, c}
    , m_size(3)
{
}

MNumericMatrix::MRow::MRow(double a, double b, double c, double d)
    : m_values{a, b, c, d}
    , m_size(4)
{
}

MNumericMatrix::MRow::MRow(const QList<double>& values)
    : m_values(values)
    , m_size(int(values.size()))
{
}

bool MNumericMatrix::MRow::operator==(const MRow& other) const
{
    if (m_size != other.m_size)
        return false;
    for (int i = 0; i < m_size; ++i) {
        if (!areEqual(at(i), other.at(i), 4))
            return false;
    }
    return true;
}

MNumericMatrix::MRow& MNumericMatrix::MRow::operator*=(double factor)
{
    for (double& value : m_values)
        value *= factor;
    return *this;
}

MNumericMatrix::MRow& MNumericMatrix::MRow::operator/=(double divisor)
{
    for (double& value : m_values)
        value /= divisor;
    return *this;
}

double& MNumericMatrix::MRow::operator[](int i)
{
    if (i < 0 || i >= m_values.size()) {
        m_scratch = 0;
        return m_scratch;
    }
    return m_values[i];
}

double MNumericMatrix::MRow::at(int i) const
{
    return i < 0 || i >= m_values.size() ? 0 : m_values.at(i);
}

void MNumericMatrix::MRow::setTo(double value)
{
    for (int i = 0; i < m_size; ++i)
        (*this)[i] = value;
}

// Drops the old values, even when the size stays the same; a negative n gives an empty row.
void MNumericMatrix::MRow::setSize(int n)
{
    m_size = n < 0 ? 0 : n;
    m_values = QList<double>(m_size, 0.0);
}

// A shorter other counts as 0 past its end. Row (1, 2, 3) with factor -2, other (0, 1, 4) and
// first 1 becomes (1, 0, -5).
void MNumericMatrix::MRow::addMultipleOf(double factor, const MRow& other, int first)
{
    for (int i = first < 0 ? 0 : first; i < m_size; ++i)
        (*this)[i] += factor * other.at(i);
}
