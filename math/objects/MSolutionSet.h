#pragma once

#include "core/CString.h"
#include "math/engine/MExpression.h"
#include "output/MPrintable.h"
#include "output/MTextSize.h"

#include <QList>

#include <vector>

class CArchive;
class CPoint;
class MRealInterval;
class MSimplificationOptions;
class QFont;
class VnPainter;

// The solutions of an equation: a list of values, all real numbers, or all real numbers but a list. Its
// size is cached after the first drawing or measuring, until the list changes.
class MSolutionSet : public MPrintable
{
public:
    enum Meaning
    {
        listed = -3,
        allRealsExcept = -2,
        allReals = -1
    };

    MSolutionSet() = default;
    // Copies the cached size too.
    MSolutionSet(const MSolutionSet& other);
    // Takes over the cached size only from a set that has solutions.
    MSolutionSet& operator=(const MSolutionSet& other);
    ~MSolutionSet() override;

    int count() const { return int(m_solutions.size()); }
    int getMeaning() const { return m_meaning; }
    // Only the three meanings; all reals empties the list. False, and nothing changes, for another code.
    bool setMeaning(int meaning);
    bool isNoSolution() const { return m_meaning == listed && m_solutions.empty(); }
    bool removeNumber(int i);

    // A cursor over the solutions; walks leave it where they end. Only next and remove read it.
    bool first();
    bool next();
    bool last();
    bool find(const MExpression& x);
    // Removes the solution under the cursor; the cursor moves to the one after it.
    bool remove();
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
    bool restrictToInterval(const MRealInterval& interval);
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

    // Operations on every solution, whatever the meaning.
    void simplifyAll(int mode, MSimplificationOptions* options);
    // Each valid solution rounded to 1/scale.
    void roundAll(int scale);
    // Solutions with a decimal value become decimals; false when one had none.
    bool toDecimals();
    void changeImproperFractionsIntoMixedNumbers();
    // Each solution s becomes (s - b) / a, unsimplified.
    void convertSolutionSpaceLinear(const MExpression& a, const MExpression& b);
    bool orderByMaxLeadOrEndingTerm(int order);
    bool orderTerms(char letter, int order);
    bool orderTermsEx(char letter, int order);
    void moveToBackInSumsByVar(char letter);
    // Each valid solution altered at random and simplified; a result that is no longer valid is undone.
    void randomlyAlter(int mode, int range, int chance, int nonNegative);

    bool containsAllIntegers() const;
    bool containsIllegalExpression() const;
    bool containsExpressionType(int kind) const;
    bool getMaxValue(double& out) const;
    int maxNumDecimalPlaces() const override;
    // The solutions' sizes and the set's own cached size, so that a rounded set is measured anew.
    void resetSizeData();
    QList<MExpression*> collectExpressions() const override;

    // Texts, drawing and the online forms (MSolutionSet_output.cpp).
    CString print() const;
    CString getManualEditFormat();
    MTextSize PDOutput(VnPainter* painter, CPoint& point, int measureOnly) override;
    MTextSize PDOutput(VnPainter* painter, CPoint& point, QFont* font, int measureOnly);
    // The solutions joined by ", " without braces.
    MTextSize PDOutputSolutionList(VnPainter* painter, CPoint& point, QFont* font, int measureOnly);
    bool canGetForMathJax(MMathJax::Type type) override;
    CString getForMathJax(MMathJax::Type type) override;
    CString getForMathJaxInsideMathOnly(MMathJax::Type type) override;
    CString printSolutionListToMathJax(MMathJax::Type type, bool wrap);
    bool solutionListCanBeSurroundedBySimpleTexBraces() const;

    void Serialize(CArchive& ar);

    CString m_noSolutionText = "No solution.";

private:
    template <typename Test>
    void removeWhere(Test test);
    void eraseAt(std::size_t i);
    // The multiplicity shown after solution i: 2 or more in a listed set that uses multiplicities, else 0.
    int shownMultiplicity(std::size_t i) const;

    int m_meaning = listed;
    int m_useMultiplicities = 0;
    std::vector<MExpression> m_solutions;
    // Parallel to m_solutions: -1 for a solution appended while multiplicities were not used.
    std::vector<int> m_multiplicities;
    // Index of the cursor's solution, -1 for none.
    int m_cursor = -1;
    int m_sizeValid = 0;
    MTextSize m_cachedSize;
};

// A - (A - B): the solutions of a that b also holds, with a's multiplicities and order.
MSolutionSet intersect(const MSolutionSet& a, const MSolutionSet& b);

CArchive& operator<<(CArchive& ar, MSolutionSet& set);
CArchive& operator>>(CArchive& ar, MSolutionSet& set);
