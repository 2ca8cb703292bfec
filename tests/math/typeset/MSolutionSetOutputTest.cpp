/*
 * Writes solution sets as plain, editable, TeX and AsciiMath text, measures and draws them, and
 * combines them with one another. The meaning of a set decides whether its list is shown, excluded
 * from the reals or replaced by words. A set also caches its measured size, so the layout tests
 * depend on which calls discard that cache. The last test covers operations of a set on itself and
 * removal through the cursor.
 */
#include "math/objects/MSolutionSet.h"

#include "../engine/EngineTestSupport.h"
#include "TestSupport.h"
#include "core/CArchive.h"
#include "core/CPoint.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "output/VnPainter.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>

#include <string>

namespace {

// Multiplicities are switched on before the first solution is added, and the meaning is set last.
// Setting allReals empties the list, so solutions passed along with that meaning do not survive.
MSolutionSet setOf(int meaning, std::initializer_list<const char*> solutions, int multiplicities = 0)
{
    MSolutionSet set;
    set.useMultiplicities(multiplicities);
    for (const char* s : solutions)
        set.addSolution(MExpression(s), 1);
    set.setMeaning(meaning);
    return set;
}

// A set whose meaning is none of the three, as only a record can bring one in.
MSolutionSet withMeaning(long meaning)
{
    // The values must go out in the order and with the types that reading a set expects, so a
    // change to the record has to be repeated here. The archive is needed because setMeaning
    // refuses an unknown meaning.
    const QByteArray bytes =
        storeBytes([&](CArchive& ar) { ar << 2u << meaning << 0u << CString("none") << 0u; });
    MSolutionSet set;
    loadBytes(bytes, [&](CArchive& ar) { ar >> set; });
    return set;
}

// Takes the set by reference so that the size cached while measuring stays in the caller's set;
// with a copy the cache tests would prove nothing.
MTextSize measure(MSolutionSet& set)
{
    VnPainter painter(VnPainter::MeasureTag{});
    CPoint point(0, 0);
    return set.PDOutput(&painter, point, 1);
}

} // namespace

TEST(MSolutionSetOutput, TextsByMeaning)
{
    MSolutionSet twice = setOf(MSolutionSet::listed, {"2", "3"}, 1);
    // Adding 2 again does not lengthen the list but raises its multiplicity to 2. The 3 keeps
    // multiplicity 1, which is not written out.
    twice.addSolution(MExpression("2"), 1);
    struct Row
    {
        const char* name;
        MSolutionSet set;
        const char* print;
        const char* edit;
        const char* tex;
    };
    // In TeX only the braced list goes between math delimiters; wording such as "All reals except"
    // stays outside as ordinary text.
    const Row rows[] = {
        {"new set", MSolutionSet(), "NO SOLUTIONS", "No solution.", "No solution."},
        {"all reals", setOf(MSolutionSet::allReals, {"1"}), "{ All real numbers. }", "{ All real numbers. }",
         "{ All real numbers. }"},
        {"listed", setOf(MSolutionSet::listed, {"1", "2"}), "{1, 2}", "{[ 1 ], [ 2 ]}", "\\(\\{1,2\\}\\)"},
        {"multiplicity 2 is shown", twice, "{2 mult. 2, 3}", "{[ 2 ] mult. 2, [ 3 ]}",
         "\\(\\{2\\text{ mult. 2},3\\}\\)"},
        {"except never shows multiplicities", setOf(MSolutionSet::allRealsExcept, {"1", "2"}),
         "All reals except {1, 2}", "All reals except {[ 1 ], [ 2 ]}", "All reals except \\(\\{1,2\\}\\)"},
        {"a stacked fraction needs tall braces", setOf(MSolutionSet::listed, {"1/2"}), "{1 / 2}",
         "{[ 1 / 2 ]}", "\\(\\left\\{\\frac12\\right\\}\\)"},
        {"unknown meaning", withMeaning(7), "ERROR 33.112", "# Illegal meaning-Error 87 #", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MSolutionSet set = row.set;
        EXPECT_EQ(text(set.print()), row.print);
        EXPECT_EQ(text(set.getManualEditFormat()), row.edit);
        EXPECT_EQ(text(set.getForMathJax(MMathJax::TeX)), row.tex);
    }
    MSolutionSet empty;
    EXPECT_TRUE(empty.canGetForMathJax(MMathJax::TeX));
    // A set without solutions consists of words alone, so there is nothing to write inside math.
    EXPECT_TRUE(empty.getForMathJaxInsideMathOnly(MMathJax::TeX).IsEmpty());
    MSolutionSet listedSet = setOf(MSolutionSet::listed, {"1", "2"});
    EXPECT_EQ(text(listedSet.getForMathJaxInsideMathOnly(MMathJax::TeX)), "\\{1,2\\}");
    EXPECT_EQ(text(listedSet.getForMathJax(MMathJax::AsciiMath)), "`{1,2}`");
    MSolutionSet unknown = withMeaning(-7);
    EXPECT_FALSE(unknown.canGetForMathJax(MMathJax::TeX));
    EXPECT_EQ(unknown.getSignature(), 0);
    EXPECT_EQ(measure(unknown), MTextSize());
}

TEST(MSolutionSetOutput, EitherSyntaxPrefersTheStrictlyShorter)
{
    // {1,2}: AsciiMath `{1,2}` (7) is shorter than \(\{1,2\}\) (13).
    MSolutionSet numbers = setOf(MSolutionSet::listed, {"1", "2"});
    EXPECT_EQ(text(numbers.printSolutionListToMathJax(MMathJax::Both, false)), "`{1,2}`");
    for (const char* solution : {"sqrt(2)", "x^2+1", "1/2"}) {
        SCOPED_TRACE(solution);
        MSolutionSet set = setOf(MSolutionSet::listed, {solution});
        const CString tex = set.printSolutionListToMathJax(MMathJax::TeX, true);
        const CString ascii = set.printSolutionListToMathJax(MMathJax::AsciiMath, true);
        const CString either = set.printSolutionListToMathJax(MMathJax::Both, false);
        // On equal lengths TeX wins, because AsciiMath has to be strictly shorter.
        EXPECT_EQ(either, ascii.GetLength() < tex.GetLength() ? ascii : tex);
    }
}

TEST(MSolutionSetOutput, CachedSizeUntilTheListChanges)
{
    MSolutionSet set = setOf(MSolutionSet::listed, {"1/3"});
    const MTextSize fraction = measure(set);
    EXPECT_GT(fraction.width(), 0);
    // Rewriting solutions in place keeps the cache; resetting the sizes measures the rounded set anew.
    set.toDecimals();
    set.roundAll(100);
    // The set now holds a decimal, yet the size is still that of the stacked fraction: a caller
    // that rewrites solutions must reset the sizes itself.
    EXPECT_EQ(measure(set), fraction);
    set.resetSizeData();
    const MTextSize decimal = measure(set);
    EXPECT_NE(decimal, fraction);
    set.addSolution(MExpression("12345"), 1);
    // No reset is needed here, since addSolution drops the cached size; a stale one would give
    // equal widths.
    EXPECT_GT(measure(set).width(), decimal.width());

    // A copy keeps the cache; assignment from an empty set does not take one over.
    MSolutionSet copy(set);
    EXPECT_EQ(measure(copy), measure(set));
    // The receiver starts with the filled cache of set. If the assignment left that in place, the
    // last comparison would find equal sizes.
    MSolutionSet receiver = set;
    receiver = MSolutionSet();
    EXPECT_EQ(text(receiver.print()), "NO SOLUTIONS");
    EXPECT_NE(measure(receiver), measure(set));
}

TEST(MSolutionSetOutput, DrawingMovesThePointByTheWidth)
{
    for (int meaning : {MSolutionSet::listed, MSolutionSet::allRealsExcept, MSolutionSet::allReals}) {
        SCOPED_TRACE(meaning);
        MSolutionSet set = setOf(meaning, {"-1/2", "3"});
        const MTextSize box = measure(set);
        VnPainter painter(VnPainter::MeasureTag{});
        // Starting at 100 tells a point moved by the width from one merely set to it.
        CPoint point(100, 0);
        EXPECT_EQ(set.PDOutput(&painter, point, 0), box);
        EXPECT_EQ(point.x, 100 + box.width());
    }
    MMathList page;
    page.append(MMathObject(setOf(MSolutionSet::listed, {"-1/2", "3"}, 1)));
    page.append(MMathObject("   "));
    page.append(MMathObject(setOf(MSolutionSet::allRealsExcept, {"x^2", "1"})));
    page.append(MMathObject("   "));
    page.append(MMathObject(MSolutionSet()));
    const QImage image = page.asImage(300, 10);
    ASSERT_FALSE(image.isNull());
    const QString folder = vnArtefactFolder();
    EXPECT_TRUE(image.save(folder + QStringLiteral("/solution-sets.png")));
}

TEST(MSolutionSetOutput, AlgebraWithItselfAndMeanings)
{
    MSolutionSet set = setOf(MSolutionSet::listed, {"1", "2"}, 1);
    // The right-hand side is the list being changed, so the operator must cope with both being the
    // same object. The numbers stay two, and each multiplicity becomes 1 + 1 = 2.
    set += set;
    int m = 0;
    EXPECT_TRUE(set.getMultiplicityOfNumber(MExpression("2"), m));
    EXPECT_EQ(m, 2);
    set = set;
    EXPECT_EQ(set.count(), 2);
    set -= set;
    EXPECT_TRUE(set.isNoSolution());
    MSolutionSet except = setOf(MSolutionSet::allRealsExcept, {"1"});
    // Taking all reals except 1 away from itself leaves nothing, so the result is no solution and
    // not an empty list of exceptions.
    except -= except;
    EXPECT_TRUE(except.isNoSolution());

    MSolutionSet meaning = setOf(MSolutionSet::listed, {"4"});
    // An unknown meaning is refused with false, and the old one stays in force.
    EXPECT_FALSE(meaning.setMeaning(5));
    EXPECT_EQ(meaning.getMeaning(), MSolutionSet::listed);
    EXPECT_TRUE(meaning.setMeaning(MSolutionSet::allReals));
    EXPECT_EQ(meaning.count(), 0);

    MSolutionSet cursor = setOf(MSolutionSet::listed, {"1", "2", "3"});
    // find leaves the cursor on 2. The first remove takes 2 and moves on to 3, the second takes 3,
    // and the third fails because the cursor has run off the end, although 1 is still in the list.
    EXPECT_TRUE(cursor.find(MExpression("2")));
    EXPECT_TRUE(cursor.remove());
    EXPECT_TRUE(cursor.remove());
    EXPECT_FALSE(cursor.remove());
    EXPECT_EQ(text(cursor.print()), "{1}");
    // Positions count from zero, so with one solution left 1 is out of range and 0 removes it.
    EXPECT_FALSE(cursor.removeNumber(1));
    EXPECT_TRUE(cursor.removeNumber(0));
    EXPECT_FALSE(cursor.first());
}
