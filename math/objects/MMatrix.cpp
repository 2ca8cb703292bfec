/*
 * Builds, reads, writes, compares and prints matrices whose entries lie row by row in one vector.
 * The entry at a 0-based position is found through getEntry, which checks the range, while
 * operations on the whole matrix walk the vector directly. This relies on the vector holding rows
 * x columns entries, so code that changes a dimension must change the vector with it. The text
 * constructor splits its input into rows and items and fills the members only when all of it has
 * parsed. Changes, size resets and searches are handed on to the entries one by one.
 */
#include "math/objects/MMatrix.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MSerializeHelper.h"
#include "core/VnText.h"
#include "math/objects/MExpressionPartsObject.h"

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MMatrix, CObject, 1, CRuntimeClass::Ownership::ownsNone)

namespace {

// Larger than any matrix a worksheet shows; guards the reader and the text constructor against sizes
// that would only exhaust memory.
constexpr int maxDimension = 100;
// Stored at the head of each record. The reader refuses a higher number, and from 2 on it expects
// the keyed record after the entries.
constexpr unsigned matrixRecordVersion = 2;
const char* const augmentedKey = "printAsAugmentedMatrix";

// The comma-separated items of text (outside brackets, parentheses and quotes).
std::vector<CString> splitItems(const CString& text)
{
    std::vector<CString> items;
    int start = 0;
    for (;;) {
        // The position handed over is the one before the item, so the first call passes -1. For
        // "a,b" the comma is at 1, which gives "a", and start becomes 2; no comma follows, so the
        // rest, "b", ends the list. Even empty text gives one item, an empty one.
        const int comma = getNextArgumentCommaPos(text, start - 1);
        if (comma < 0) {
            items.push_back(text.Mid(start));
            return items;
        }
        items.push_back(text.Mid(start, comma - start));
        start = comma + 1;
    }
}

// The text without its outer square brackets; false when it is not wrapped in one matching pair.
bool unwrap(const CString& text, CString& inner)
{
    const int n = text.GetLength();
    if (n < 2 || text[0] != '[' || text[n - 1] != ']')
        return false;
    // Matching first and last characters are not enough: "[a],[b]" has both, but its depth is back
    // at 0 at index 2, before the end, so there is no single outer pair to take off.
    int depth = 0;
    for (int i = 0; i < n; ++i) {
        if (text[i] == '[')
            ++depth;
        else if (text[i] == ']' && --depth == 0 && i != n - 1)
            return false;
    }
    inner = text.Mid(1, n - 2);
    return true;
}

} // namespace

MMatrix::MMatrix(int rows, int columns)
{
    // Refusing here leaves the zero counts and the empty vector of the member defaults. It also
    // bounds the product below at 10000, far from int overflow.
    if (rows <= 0 || columns <= 0 || rows > maxDimension || columns > maxDimension)
        return;
    m_rows = rows;
    m_columns = columns;
    m_entries.resize(static_cast<std::size_t>(rows * columns));
}

MMatrix::MMatrix(const char* text)
{
    MExpressionPartsObject::NestingGuard guard;
    if (guard.pastLimit() || !text)
        return;
    if (!passesIdiotTest(text))
        return;
    CString compact = text;
    compact.Remove(' ');
    CString body;
    // The shortest text that can pass is "[[1]]", with 5 characters.
    if (compact.GetLength() < 5 || compact.Left(2) != "[[" || !unwrap(compact, body))
        return;
    // Entries gather in a local vector, so each early return below leaves the matrix empty and
    // never half filled.
    std::vector<MExpression> entries;
    int columns = 0;
    const std::vector<CString> rows = splitItems(body);
    if (static_cast<int>(rows.size()) > maxDimension)
        return;
    for (const CString& row : rows) {
        CString rowBody;
        if (!unwrap(row, rowBody))
            return;
        const std::vector<CString> items = splitItems(rowBody);
        // The first row fixes the width, since splitItems returns at least one item. For
        // "[[1,2],[3]]" it becomes 2, the second row has 1 item, and the text is refused.
        if (columns == 0)
            columns = static_cast<int>(items.size());
        if (static_cast<int>(items.size()) != columns || columns > maxDimension)
            return;
        for (const CString& item : items) {
            // Two commas in a row or a comma before the closing bracket produce such an item.
            if (item.IsEmpty())
                return;
            MExpression entry(static_cast<const char*>(item));
            if (!entry.isValid())
                return;
            entries.push_back(std::move(entry));
        }
    }
    m_rows = static_cast<int>(rows.size());
    m_columns = columns;
    m_entries = std::move(entries);
}

MMatrix::MMatrix(const MExpression& a, const MExpression& b, const MExpression& c, const MExpression& d)
    : MMatrix(2, 2)
{
    // The delegated constructor has set the counts to 2 x 2; the list replaces its four entries in
    // storage order, a and b being the top row.
    m_entries = {a, b, c, d};
}

MMatrix::MMatrix(const MExpression& a, const MExpression& b, const MExpression& c, const MExpression& d,
                 const MExpression& e, const MExpression& f, const MExpression& g, const MExpression& h,
                 const MExpression& i)
    : MMatrix(3, 3)
{
    m_entries = {a, b, c, d, e, f, g, h, i};
}

MMatrix::~MMatrix() = default;

void MMatrix::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << matrixRecordVersion << static_cast<unsigned>(m_rows) << static_cast<unsigned>(m_columns)
           << static_cast<unsigned>(m_determinant ? 1 : 0);
        for (MExpression& entry : m_entries)
            ar << entry;
        MSerializeHelper keyed;
        keyed.addValue(augmentedKey, int(m_augmented ? 1 : 0));
        keyed.store(ar);
        return;
    }
    unsigned version = 0;
    ar >> version;
    // Checked before the rest is read, because the layout of a later version is unknown here.
    if (version > matrixRecordVersion)
        throwLoadingFutureVersionException();
    unsigned rows = 0;
    unsigned columns = 0;
    unsigned determinant = 0;
    ar >> rows >> columns >> determinant;
    // Counts are checked before anything is allocated; a signed non-positive count gives an empty matrix.
    const int signedRows = static_cast<int>(rows);
    const int signedColumns = static_cast<int>(columns);
    if (signedRows > maxDimension || signedColumns > maxDimension)
        MArchiveCreateObjectFailed().raise();
    m_determinant = determinant != 0;
    // This clears the augmented flag, so a version 1 record loads as not augmented. The
    // determinant flag set just before is kept.
    setSize(signedRows, signedColumns);
    for (MExpression& entry : m_entries) {
        // A record cut short ends here with an exception, before another entry is read from an
        // exhausted archive.
        if (ar.HasRunOut())
            MArchiveCreateObjectFailed().raise();
        ar >> entry;
    }
    if (version >= 2) {
        MSerializeHelper keyed;
        keyed.load(ar);
        int augmented = 0;
        keyed.getValue(augmentedKey, augmented);
        m_augmented = augmented != 0;
    }
}

MExpression* MMatrix::getEntry(int row, int column)
{
    if (row < 0 || row >= m_rows || column < 0 || column >= m_columns)
        return nullptr;
    // Row-major position: in a 2 x 3 matrix, row 1 and column 2 give 1 * 3 + 2 = 5, the last
    // entry.
    return &m_entries[static_cast<std::size_t>(row * m_columns + column)];
}

const MExpression* MMatrix::getEntry(int row, int column) const
{
    // The cast only borrows the range check of the other overload; nothing is modified, and the
    // result is const again.
    return const_cast<MMatrix*>(this)->getEntry(row, column);
}

bool MMatrix::setEntry(int row, int column, const MExpression& value)
{
    MExpression* entry = getEntry(row, column);
    if (!entry)
        return false;
    *entry = value;
    return true;
}

bool MMatrix::isCompletelyValid() const
{
    if (!isValid())
        return false;
    for (const MExpression& entry : m_entries) {
        if (!entry.isCompletelyValid())
            return false;
    }
    return true;
}

CString MMatrix::print() const
{
    CString text = m_determinant ? "det([" : "[";
    // An empty matrix has no rows to loop over, so with the determinant flag set the whole text is
    // "det([Empty Matrix])".
    if (!isValid())
        text += "Empty Matrix";
    for (int r = 0; r < m_rows; ++r) {
        text += r == 0 ? "[" : ", [";
        for (int c = 0; c < m_columns; ++c) {
            if (c > 0)
                text += ", ";
            text += getEntry(r, c)->print();
        }
        text += "]";
    }
    text += m_determinant ? "])" : "]";
    return text;
}

bool MMatrix::operator==(const MMatrix& other) const
{
    if (m_rows != other.m_rows || m_columns != other.m_columns || m_determinant != other.m_determinant)
        return false;
    // The equal dimensions established above make the same index valid in both vectors. Two empty
    // matrices with the same determinant flag are equal.
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (!(m_entries[i] == other.m_entries[i]))
            return false;
    }
    return true;
}

bool MMatrix::containsExpressionType(int kind) const
{
    for (const MExpression& entry : m_entries) {
        if (entry.containsType(kind))
            return true;
    }
    return false;
}

bool MMatrix::getMaxValue(double& out) const
{
    if (!isValid())
        return false;
    bool first = true;
    for (const MExpression& entry : m_entries) {
        double value = 0;
        // One entry without a maximum makes the whole call fail. The value of out has a meaning
        // only after true.
        if (!entry.getMaxValue(value))
            return false;
        // The first entry is taken unconditionally, so whatever out held before does not compete
        // and an all-negative matrix works too.
        if (first || value > out)
            out = value;
        first = false;
    }
    return true;
}

void MMatrix::resetSizeData()
{
    for (MExpression& entry : m_entries)
        entry.resetSizeData();
}

void MMatrix::setOutputOption(int code)
{
    for (MExpression& entry : m_entries)
        entry.setOutputOption(code, 0);
}

bool MMatrix::eliminateDoubleNegatives()
{
    bool changed = false;
    // The call stands before || so that it runs for every entry; the other way round, the first
    // change would stop the remaining entries from being processed.
    for (MExpression& entry : m_entries)
        changed = entry.eliminateDoubleNegatives() || changed;
    return changed;
}

bool MMatrix::containsTerm(const MTerm& t) const
{
    for (const MExpression& entry : m_entries) {
        if (entry.containsTerm(t))
            return true;
    }
    return false;
}

void MMatrix::getSignature(int& out) const
{
    out = 0;
    if (!isValid())
        return;
    unsigned value = unsigned(m_rows) + unsigned(m_columns) + (m_determinant ? 1u : 0u);
    for (const MExpression& entry : m_entries)
        value += entry.getSignature();
    out = int(value);
}

void MMatrix::getSignature(int& a, int& b, int& c) const
{
    a = b = c = 0;
    if (!isValid())
        return;
    // In a 2 x 2 matrix, entry (0, 0) goes to the first sum, (0, 1) and (1, 0) to the second and
    // (1, 1) to the third. As the row and column enter only through their sum, a square matrix and
    // its transpose get the same three numbers.
    unsigned sums[3] = {unsigned(m_rows), unsigned(m_columns), m_determinant ? 1u : 0u};
    for (int i = 0; i < m_rows; ++i) {
        for (int j = 0; j < m_columns; ++j)
            sums[(i + j) % 3] += getEntry(i, j)->getSignature();
    }
    a = int(sums[0]);
    b = int(sums[1]);
    c = int(sums[2]);
}

void MMatrix::getSignature(int& a, int& b) const
{
    // With 5, 7 and 4 from the three-value form the results are 5 + 2 = 7 and 7 + 2 = 9. The
    // halving is integer division, so a third value of 5 gives the same pair.
    int c = 0;
    getSignature(a, b, c);
    a = int(unsigned(a) + unsigned(c / 2));
    b = int(unsigned(b) + unsigned(c / 2));
}

MMatrix MMatrix::randomlyChangeSigns(int percent) const
{
    // The entries are changed in the copy, so this matrix keeps its values.
    MMatrix copy(*this);
    for (MExpression& entry : copy.m_entries)
        entry.randomlyChangeSigns(percent);
    return copy;
}

MMatrix MMatrix::randomlyAlterValues(int range, int percent, int forcePositive) const
{
    MMatrix copy(*this);
    for (MExpression& entry : copy.m_entries)
        entry.randomlyAlterValues(range, percent, forcePositive, 0);
    return copy;
}
