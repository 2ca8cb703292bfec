#pragma once

#include "core/CObject.h"
#include "core/CString.h"
#include "math/engine/MExpression.h"
#include "output/MPrintable.h"

#include <QList>
#include <QPen>

#include <vector>

class CPoint;
class MTerm;
class QFont;
class VnPainter;

// A rectangular matrix of expressions, shown as itself, as its determinant (between bars) or as an
// augmented matrix (a dotted divider before the last column). An empty matrix (no rows) is not valid.
// getEntry and the row and column operations count from 0; getAt, setRow, setColumn, getSubMatrix,
// determinant, deleteRow and deleteColumn count from 1.
class MMatrix : public CObject, public MPrintable
{
    VN_DECLARE_PERSISTENT(MMatrix)

public:
    MMatrix() = default;
    MMatrix(int rows, int columns);
    // Typed text such as [[a, b], [c, d]]; spaces are ignored. Text of another form gives an empty matrix.
    explicit MMatrix(const char* text);
    // 2 x 2 and 3 x 3 in row order.
    MMatrix(const MExpression& a, const MExpression& b, const MExpression& c, const MExpression& d);
    MMatrix(const MExpression& a, const MExpression& b, const MExpression& c, const MExpression& d,
            const MExpression& e, const MExpression& f, const MExpression& g, const MExpression& h,
            const MExpression& i);
    MMatrix(const MMatrix& other) = default;
    MMatrix& operator=(const MMatrix& other) = default;
    MMatrix(MMatrix&& other) noexcept = default;
    MMatrix& operator=(MMatrix&& other) noexcept = default;
    ~MMatrix() override;

    // Version 2: rows, columns, determinant flag, the entries row by row, then a keyed record with the
    // augmented flag. Version 1 records have no keyed record.
    void Serialize(CArchive& ar) override;

    int getRows() const { return m_rows; }
    int getColumns() const { return m_columns; }
    // The entry at the 0-based position, or null out of range.
    MExpression* getEntry(int row, int column);
    const MExpression* getEntry(int row, int column) const;
    // The entry at the 1-based position, or null out of range.
    MExpression* getAt(int row, int column) { return getEntry(row - 1, column - 1); }
    const MExpression* getAt(int row, int column) const { return getEntry(row - 1, column - 1); }
    bool setEntry(int row, int column, const MExpression& value);
    // Discards every entry and makes rows x columns zeros; keeps the determinant flag, clears the augmented
    // one. A count out of 1..100 leaves the matrix empty.
    void setSize(int rows, int columns);
    // Columns (or rows) 1..k of the 1-based row (or column); ignored when it is out of range or too short.
    bool setRow(int row, const MExpression& first, const MExpression& second);
    bool setRow(int row, const MExpression& first, const MExpression& second, const MExpression& third);
    bool setRow(int row, const MExpression& first, const MExpression& second, const MExpression& third,
                const MExpression& fourth);
    bool setColumn(int column, const MExpression& first, const MExpression& second);
    bool setColumn(int column, const MExpression& first, const MExpression& second, const MExpression& third);
    bool setColumn(int column, const MExpression& first, const MExpression& second, const MExpression& third,
                   const MExpression& fourth);
    bool isDeterminant() const { return m_determinant; }
    void setDeterminant(bool determinant) { m_determinant = determinant; }
    bool isAugmented() const { return m_augmented; }
    void setAugmented(bool augmented) { m_augmented = augmented; }

    bool isValid() const { return m_rows > 0 && m_columns > 0; }
    bool isCompletelyValid() const;
    // "[[1, 2], [3, 4]]", "det([[1, 2], [3, 4]])", "[Empty Matrix]".
    CString print() const;
    // Sizes, the determinant flag and the entries (mathematically); the augmented flag takes no part.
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
    // New matrices with rows and columns exchanged, or without the 1-based row or column, both flags clear;
    // a number out of range gives an unchanged copy.
    MMatrix transpose() const;
    MMatrix deleteRow(int row) const;
    MMatrix deleteColumn(int column) const;
    bool getMaxValue(double& out) const;
    void resetSizeData();
    void setOutputOption(int code);
    bool eliminateDoubleNegatives();
    // Every entry brought into the form of the simplification mode.
    void simplify(int mode);
    // Every entry with the factor appended (matrix products need not commute).
    MMatrix operator*(const MExpression& factor) const;
    MMatrix& operator*=(const MExpression& factor);

    // Row and column operations (MMatrix_algebra.cpp), 0-based, in place; a mode other than 0 simplifies
    // each changed entry. rowCombine makes target := targetFactor * target + sourceFactor * source.
    void rowSwap(int a, int b);
    void rowMultiply(int row, MExpression k, int mode);
    void rowDivide(int row, MExpression k, int mode);
    void rowCombine(int target, int source, MExpression targetFactor, MExpression sourceFactor, int mode);
    void columnSwap(int a, int b);
    // The last column to the front with a non-zero argument, else the first to the end.
    void rotateColumns(int lastToFront);
    // The greatest common factor of the 0-based row's entries; 0 for a row of zeros or out of range.
    MExpression rowGCF(int row) const;
    bool getSubMatrix(int row, int column, MMatrix& out) const;
    // The unsimplified determinant, expanded along the 1-based column from 4 x 4 on; false, out unchanged,
    // unless square, non-empty and at most 8 x 8 (the expansion grows factorially).
    bool determinant(MExpression& out, int column) const;
    bool hasInverse() const;
    bool rightAugment(const MMatrix& right, MMatrix& out) const;
    // Fraction-free row echelon form and reduced row echelon form as new matrices; empty beyond 10 x 10.
    MMatrix getEchelonForm(int mode) const;
    MMatrix getReducedEchelonForm(int mode) const;
    // False, out unchanged, when not square, larger than 10 x 10 or singular.
    bool getInverse(MMatrix& out) const;

    // The entries, row by row (not owned by the list).
    QList<MExpression*> collectExpressions() const override;
    bool canGetForMathJax(MMathJax::Type type) override;
    CString getForMathJaxInsideMathOnly(MMathJax::Type type) override;
    // Brackets (or bars) around the entries centred in their columns; an empty matrix draws the
    // placeholder [[Invalid], [Matrix]].
    MTextSize PDOutput(VnPainter* painter, CPoint& point, QFont* font, int measureOnly);
    MTextSize PDOutput(VnPainter* painter, CPoint& point, int measureOnly) override;
    static QPen getBracketPen(VnPainter* painter, QFont* font);

private:
    int m_rows = 0;
    int m_columns = 0;
    bool m_determinant = false;
    bool m_augmented = false;
    // Row by row.
    std::vector<MExpression> m_entries;
};

// Matrix arithmetic (MMatrix_arith.cpp). The results are unsimplified; out is written only on success, and
// multiply refuses products beyond a fixed size.
bool canMultiply(const MMatrix& a, const MMatrix& b);
bool multiply(const MMatrix& a, const MMatrix& b, MMatrix& out);
bool haveEqualDimensions(const MMatrix& a, const MMatrix& b);
bool add(const MMatrix& a, const MMatrix& b, MMatrix& out);
bool subtract(const MMatrix& a, const MMatrix& b, MMatrix& out);
// Every entry times the factor, the factor first.
MMatrix operator*(const MExpression& factor, const MMatrix& m);
// n x n with ones on the diagonal; empty for n out of 1..100.
MMatrix identityMatrix(int n);
