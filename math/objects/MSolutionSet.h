#pragma once

#include "core/CString.h"
#include "math/engine/MExpression.h"
#include "output/MTextSize.h"

#include <QList>

#include <vector>

class CArchive;
class CPoint;
class QFont;
class VnPainter;

// The solutions of an equation: a list of values, all real numbers, or all real numbers but a list.
class MSolutionSet
{
public:
    enum Meaning
    {
        listed = -3,
        allRealsExcept = -2,
        allReals = -1
    };

    MSolutionSet() = default;

    int count() const { return int(m_solutions.size()); }
    int getMeaning() const { return m_meaning; }
    void setMeaning(int meaning) { m_meaning = meaning; }
    // A copy of solution i (and its stored multiplicity, -1 when multiplicities are not used); false when
    // absent.
    bool getNumber(int i, MExpression& out) const;
    bool getNumber(int i, MExpression& out, int& multiplicity) const;
    // Appends without any check; 2 when the list was empty before, else 1.
    int append(const MExpression& solution, int multiplicity = 1);
    // By meaning: listed gives 0 when an equal solution exists (its multiplicity grows when multiplicities
    // are used) and 3 when x was appended; all reals gives 1; all reals except drops an equal exception
    // and gives 2; any other meaning 0.
    int addSolution(const MExpression& x, int multiplicity);
    // By meaning: listed removes the first equal solution (0 when none); all reals except adds x as an
    // exception unless present; all reals becomes all reals except x; 1 unless nothing could change.
    int removeSolution(const MExpression& x);
    // Switches multiplicities on or off, only on an empty listed set.
    bool useMultiplicities(int flag);
    bool usesMultiplicities() const { return m_useMultiplicities != 0; }
    // The stored multiplicity of the first solution equal to x; false when there is none.
    bool getMultiplicityOfNumber(const MExpression& x, int& multiplicity) const;
    // Restriction to the interval from low to high (ends included when flagged). A listed set keeps each
    // value inside, and of each family c + k*n over the integers n the members inside; all reals stays
    // as it is; false (out untouched) for all reals except, or for a listed set with low >= high.
    bool restrictToInterval(double low, int lowClosed, double high, int highClosed, MSolutionSet& out) const;
    bool restrictToInterval(const MExpression& low, int lowClosed, const MExpression& high, int highClosed,
                            MSolutionSet& out) const;
    bool restrictToInterval(double low, int lowClosed, double high, int highClosed);
    bool restrictToInterval(const MExpression& low, int lowClosed, const MExpression& high, int highClosed);
    // The values of x (one value, or a family in one variable over the integers) inside the interval.
    static bool solveSequenceOnInterval(const MExpression& x, double low, int lowClosed, double high,
                                        int highClosed, MSolutionSet& out);
    // Every value of family a (c + k*n over the integers n, or one value) is a value of family b.
    static bool firstIsSubsequenceOfSecond(const MExpression& a, const MExpression& b);
    // Drops each solution whose values another solution already lists.
    void removeRedundantSequences();
    // Values in ascending order first, then the others by signature; the order is otherwise stable.
    void sort();
    void purgeNonRationalSolutions();
    void purgeImaginarySolutions();
    void purgeRealSolutions();
    void randomlyRemove(int chance);
    MSolutionSet getRandomSubset(int chance) const;
    MSolutionSet getRandomSubsetBySize(int n) const;
    // Removes every solution; the meaning is listed solutions again (multiplicity flag and text stay).
    void resetAll();
    // The union with other.
    // Union and difference of any two meanings; the compound forms take over the result's solutions,
    // meaning, multiplicity flag and no-solution text.
    MSolutionSet operator+(const MSolutionSet& other) const;
    MSolutionSet operator-(const MSolutionSet& other) const;
    MSolutionSet& operator+=(const MSolutionSet& other);
    MSolutionSet& operator-=(const MSolutionSet& other);
    // x belongs to the set: listed and held, all reals, or all reals and not an exception.
    bool isSolution(const MExpression& x) const;
    // Same meaning and solutions matched one to one with equal multiplicities, in any order.
    bool operator==(const MSolutionSet& other) const;
    bool operator!=(const MSolutionSet& other) const { return !(*this == other); }
    // Fingerprints for duplicate detection, independent of the order of the solutions.
    int getBasicSignature() const;
    int getSignature() const;

    bool containsIllegalExpression() const;
    bool containsExpressionType(int kind) const;
    bool getMaxValue(double& out) const;
    void resetSizeData();
    QList<MExpression*> collectExpressions() const;
    CString print() const;
    CString getManualEditFormat();
    CString getForMathJaxInsideMathOnly(MMathJax::Type type);
    MTextSize PDOutput(VnPainter* painter, CPoint& point, QFont* font, int measureOnly);
    void Serialize(CArchive& ar);

    CString m_noSolutionText = "No solution.";

private:
    template <typename Test>
    void removeWhere(Test test);

    int m_meaning = listed;
    int m_useMultiplicities = 0;
    std::vector<MExpression> m_solutions;
    // Parallel to m_solutions: -1 for a solution appended while multiplicities were not used.
    std::vector<int> m_multiplicities;
};

// A - (A - B): the solutions of a that b also holds, with a's multiplicities and order.
MSolutionSet intersect(const MSolutionSet& a, const MSolutionSet& b);

CArchive& operator<<(CArchive& ar, MSolutionSet& set);
CArchive& operator>>(CArchive& ar, MSolutionSet& set);
