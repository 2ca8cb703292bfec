#pragma once

#include "core/CObject.h"
#include "core/CString.h"
#include "math/engine/MExpression.h"

#include <QList>

#include <vector>

class CPoint;
class MTerm;
class QFont;
class VnPainter;

// A rectangular matrix of expressions, optionally shown as its determinant. An empty matrix (no rows) is
// not valid.
class MMatrix : public CObject
{
public:
    MMatrix() = default;
    MMatrix(int rows, int columns);
    // Typed text such as [[a, b], [c, d]]; spaces are ignored. Text of another form gives an invalid matrix.
    explicit MMatrix(const char* text);
    MMatrix(const MMatrix& other) = default;
    MMatrix& operator=(const MMatrix& other) = default;
    ~MMatrix() override;

    void Serialize(CArchive& ar) override;

    int getRows() const { return m_rows; }
    int getColumns() const { return m_columns; }
    // The entry, or null out of range.
    MExpression* getEntry(int row, int column);
    const MExpression* getEntry(int row, int column) const;
    bool setEntry(int row, int column, const MExpression& value);
    // Figures' vertex matrices (MMatrix_columns.cpp): rows x columns of empty expressions; rows 1 and 2 of a
    // column (from 1); the columns shifted by one, the last to the front when direction is non-zero.
    void setSize(int rows, int columns);
    bool setColumn(int column, const MExpression& first, const MExpression& second);
    void rotateColumns(int direction);
    bool isDeterminant() const { return m_determinant; }
    void setDeterminant(bool determinant) { m_determinant = determinant; }

    bool isValid() const { return m_rows > 0 && m_columns > 0; }
    bool isCompletelyValid() const;
    CString print() const;
    bool operator==(const MMatrix& other) const;
    bool operator!=(const MMatrix& other) const { return !(*this == other); }
    bool containsExpressionType(int kind) const;
    bool containsTerm(const MTerm& t) const;
    // Duplicate-check numbers in wrapping 32-bit arithmetic; all 0 for an empty matrix. The one-value form
    // adds up rows, columns, the determinant flag and every entry's signature; the others spread the
    // entries over a, b and c by (row + column) mod 3 (the two-value form then adds c / 2 to both).
    void getSignature(int& out) const;
    void getSignature(int& a, int& b) const;
    void getSignature(int& a, int& b, int& c) const;
    // Copies with MExpression::randomlyChangeSigns / randomlyAlterValues applied to each entry, row by row.
    MMatrix randomlyChangeSigns(int percent) const;
    MMatrix randomlyAlterValues(int range, int percent, int forcePositive) const;
    // Copies with rows and columns exchanged, or without the 1-based row or column (MMatrix_reshape.cpp); a
    // number out of range gives an unchanged copy.
    MMatrix transpose() const;
    MMatrix deleteRow(int row) const;
    MMatrix deleteColumn(int column) const;
    bool getMaxValue(double& out) const;
    void resetSizeData();
    void setOutputOption(int code);
    bool eliminateDoubleNegatives();
    // Every entry brought into the form of the simplification mode.
    void simplify(int mode);
    // The entries, row by row (not owned by the list).
    QList<MExpression*> collectExpressions() const;
    // The typed text as one run, until matrices get a layout of their own.
    MTextSize PDOutput(VnPainter* painter, CPoint& point, QFont* font, int measureOnly);

private:
    int m_rows = 0;
    int m_columns = 0;
    bool m_determinant = false;
    // Row by row.
    std::vector<MExpression> m_entries;
};

// Matrix arithmetic (MMatrix_arith.cpp). The results are unsimplified; out is written only on success, and
// multiply refuses products beyond a fixed size.
bool canMultiply(const MMatrix& a, const MMatrix& b);
bool multiply(const MMatrix& a, const MMatrix& b, MMatrix& out);
bool haveEqualDimensions(const MMatrix& a, const MMatrix& b);
bool add(const MMatrix& a, const MMatrix& b, MMatrix& out);
// Every entry times the factor, the factor kept on its side (matrix products need not commute).
MMatrix operator*(const MMatrix& m, const MExpression& factor);
MMatrix operator*(const MExpression& factor, const MMatrix& m);
