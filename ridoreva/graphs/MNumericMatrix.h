#pragma once

#include "output/MPrintable.h"

#include <QList>

class MMatrix;

// A small dense matrix of doubles for numeric work (least squares of the regressions), printable as an
// exact matrix of numbers. The operations that can fail give the empty matrix. Indices outside the matrix
// are ignored: reads give 0 and writes go nowhere. Also holds the determinants of 2 x 2 and 3 x 3 matrices
// given entry by entry, which the conics use.
class MNumericMatrix : public MPrintable
{
public:
    // One row: values in column order, standing for size columns.
    class MRow
    {
    public:
        MRow() = default;
        explicit MRow(int n);
        explicit MRow(double a);
        MRow(double a, double b);
        MRow(double a, double b, double c);
        MRow(double a, double b, double c, double d);
        explicit MRow(const QList<double>& values);

        bool operator==(const MRow& other) const;
        bool operator!=(const MRow& other) const { return !(*this == other); }
        MRow& operator*=(double factor);
        MRow& operator/=(double divisor);
        // Outside the row: a scratch entry that reads 0.
        double& operator[](int i);
        double at(int i) const;
        void setTo(double value);
        void setSize(int n);
        int size() const { return m_size; }
        // value[i] += factor * other[i] for i from first to the end of this row.
        void addMultipleOf(double factor, const MRow& other, int first);

    private:
        QList<double> m_values;
        int m_size = 0;
        double m_scratch = 0;
    };

    MNumericMatrix() = default;
    MNumericMatrix(int rows, int columns);

    void setSize(int rows, int columns);
    int rowCount() const { return m_rowCount; }
    int columnCount() const { return m_columnCount; }
    bool isEmpty() const { return m_rowCount == 0; }

    bool operator==(const MNumericMatrix& other) const;
    bool operator!=(const MNumericMatrix& other) const { return !(*this == other); }
    MNumericMatrix operator*(const MNumericMatrix& other) const;
    MNumericMatrix& operator*=(double factor);
    MNumericMatrix& operator/=(double divisor);
    double at(int row, int column) const;
    double& at(int row, int column);
    // False, nothing changed, for a row whose length is not the column count (or an empty row).
    bool addRow(double a);
    bool addRow(double a, double b);
    bool addRow(double a, double b, double c);
    bool addRow(double a, double b, double c, double d);
    bool addRow(const QList<double>& values);
    void swapRows(int a, int b);
    MNumericMatrix transpose() const;
    // Gauss-Jordan elimination with partial pivoting; empty when not square, empty or singular (a pivot
    // below 1e-13 in magnitude).
    MNumericMatrix inverse() const;
    bool isIdentity() const;
    MMatrix toMMatrix() const;
    // The matrix of numbers, or "Invalid Matrix" when empty.
    MTextSize PDOutput(VnPainter* painter, CPoint& origin, int measureOnly) override;
    bool canGetForMathJax(MMathJax::Type) override { return false; }

    // Rows (a, b), (c, d).
    static double det(const double& a, const double& b, const double& c, const double& d);
    // Rows (a, b, c), (d, e, f), (g, h, i), expanded along the first column.
    static double det(const double& a, const double& b, const double& c, const double& d, const double& e,
                      const double& f, const double& g, const double& h, const double& i);

private:
    bool validIndex(int row, int column) const;

    QList<MRow> m_rows;
    int m_rowCount = 0;
    int m_columnCount = 0;
    double m_scratch = 0;
};
