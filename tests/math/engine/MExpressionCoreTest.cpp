/*
 * Covers the groundwork of the expression class: building, parsing and printing, light
 * simplification, copying and editing, and storing to an archive. Input that cannot be used mostly
 * shows as an expression that is not valid, not as an exception, so many checks ask isValid or
 * compare with ETILLEGAL; the archive reader may also throw MArchiveException. The status of an
 * expression tells how far it has been worked on, and several tests check it along with the
 * printed text. The archive tests compare stored bytes in hex at fixed offsets, so any change to
 * the record layout shows up here.
 */
#include "math/engine/MExpression.h"

#include "EngineTestSupport.h"
#include "core/MArchiveException.h"
#include "math/engine/MSimplificationOptions.h"

#include <gtest/gtest.h>

#include <random>

namespace {

std::string corePrinted(const MExpression& e)
{
    return text(e.print());
}

// Parses the text and simplifies that expression in place. A failure comes back as an expression
// that is not valid, so callers can test the result directly.
MExpression simplified(const char* typed)
{
    MExpression e(typed);
    e.simplifyExpression(600, nullptr, 0);
    return e;
}

TEST(MExpressionCore, ConstructionAndStatus)
{
    struct Row
    {
        const char* name;
        MExpression e;
        int type;
        int status;
        const char* printed;
    };
    // The starting status depends on the constructor: a plain number such as 3 is already
    // simplified, but the same kind of value passed as a term or a number object is not. Infinity
    // gives an illegal expression, as does text that does not read, while empty text gives a
    // simplified 0. The subscripted letter with exponent 2 prints as a repeated factor.
    const Row rows[] = {
        {"default", MExpression(), ETTERM, ESSIMPLIFIED, "0"},
        {"long", MExpression(3L), ETTERM, ESSIMPLIFIED, "3"},
        {"double", MExpression(0.5), ETTERM, ESSIMPLIFIED, "0.5"},
        {"infinite", MExpression(1.0 / 0.0), ETILLEGAL, ESUNSIMPLIFIED, "Illegal expression 62.7"},
        {"term", MExpression(MTerm(2L)), ETTERM, ESUNSIMPLIFIED, "2"},
        {"number", MExpression(MNumber(1L, 2L, 0, 0)), ETTERM, ESUNSIMPLIFIED, "1/2"},
        {"empty text", MExpression(""), ETTERM, ESSIMPLIFIED, "0"},
        {"text", MExpression("x+1"), ETSUM, ESUNSIMPLIFIED, "x + 1"},
        {"bad text", MExpression("|3x|"), ETILLEGAL, ESUNSIMPLIFIED, "Illegal expression 62.7"},
        {"subscripted letter", MExpression('a', MExpression("n"), 2), ETTERM, ESUNSIMPLIFIED, "a_n*a_n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.e.getType(), row.type);
        EXPECT_EQ(row.e.status, row.status);
        EXPECT_EQ(corePrinted(row.e), row.printed);
    }
    EXPECT_EQ(corePrinted(g_ExpNum_Neg_1), "-1");
    EXPECT_EQ(corePrinted(g_ExpVar_e), "e");
    EXPECT_EQ(corePrinted(g_ExpVar_i), "i");
}

TEST(MExpressionCore, PrintedForm)
{
    EXPECT_EQ(corePrinted(MExpression("x") + MExpression("-2y")), "x - 2y");
    // recursivePrint puts parentheses around the whole power as well, where print leaves the
    // outermost pair out.
    EXPECT_EQ(text((MExpression("x") ^ MExpression(2L)).recursivePrint()), "((x) ^ 2)");
    EXPECT_EQ(corePrinted(MExpression("x") ^ MExpression(2L)), "(x) ^ 2");
    // A numeric base needs no parentheses, unlike the letter above, and a product in the exponent
    // gets two pairs.
    EXPECT_EQ(corePrinted(MExpression(2L) ^ MExpression("x")), "2 ^ x");
    EXPECT_EQ(corePrinted(MExpression(2L) ^ (MExpression("x") * MExpression("y"))), "2 ^ ((x * y))");
    EXPECT_EQ(corePrinted(MExpression(2L) * (MExpression("x") + MExpression(1L))), "2 (x + 1)");
    EXPECT_EQ(corePrinted(-MExpression(5L)), "-1 * 5");
    // Subtracting with the operator builds a sum whose second child is the product of -1 and y,
    // and it prints just so. The first case shows the minus sign because there the coefficient -2
    // is part of the term.
    EXPECT_EQ(corePrinted(MExpression("x") - MExpression("y")), "x + (-1 * y)");
    EXPECT_EQ(corePrinted(MExpression("a/b")), "a / b");
}

TEST(MExpressionCore, TextThatDoesNotReadIsIllegal)
{
    // Each text breaks off or lacks something the parser needs, such as the second argument of
    // perm. The constructor must report that through isValid and must not throw.
    for (const char* bad : {"|3x|", "(x", "x)", "abs()", "()", "perm(5)", "\"x"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(MExpression(bad).isValid());
    }
    // All 5000 parentheses are closed properly, so nesting depth is the one thing wrong with this
    // text. The parser has to refuse it before its recursion uses up the stack.
    std::string deep;
    for (int i = 0; i < 5000; ++i)
        deep += "sin(";
    deep += "x" + std::string(5000, ')');
    EXPECT_FALSE(MExpression(deep.c_str()).isValid());
    EXPECT_EQ(corePrinted(MExpression(" x + 1 ")), "x + 1");
    EXPECT_EQ(corePrinted(MExpression("x_[n-1]+1")), "x_[ n - 1 ] + 1");
}

TEST(MExpressionCore, LightSimplification)
{
    struct Row
    {
        const char* input;
        const char* printed;
    };
    // Whole powers of letters are written out inside a term, so x^3 becomes xxx and (2x)^2 becomes
    // 4xx. An exponent belongs to the letter right before it: xy^2 is xyy, and 2i^2 is 2 * -1 =
    // -2.
    const Row rows[] = {
        {"2+3", "5"},     {"x+x", "2x"},    {"2*x*3", "6x"},   {"6x/(2x)", "3"},
        {"x^3", "xxx"},   {"x-x", "0"},     {"0*y+z", "z"},    {"1*x", "x"},
        {"n-1", "n - 1"}, {"2/3+1/3", "1"}, {"(2x)^2", "4xx"}, {"i*i", "-1"},
        {"2x^2", "2xx"},  {"xy^2", "xyy"},  {"2i^2", "-2"},    {"(x+1)+(x-1)", "2x"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.input);
        const MExpression e = simplified(row.input);
        EXPECT_EQ(corePrinted(e), row.printed);
        EXPECT_EQ(e.status, ESSIMPLIFIED);
    }
    // Undefined arithmetic makes the result illegal, and one unreadable part is enough to spoil
    // the whole sum around it.
    EXPECT_FALSE(simplified("0/0").isValid());
    EXPECT_FALSE(simplified("x/0").isValid());
    EXPECT_FALSE(simplified("0^0").isValid());
    EXPECT_FALSE(simplified("(3x+abs())+1").isValid());
}

TEST(MExpressionCore, DepthBudget)
{
    struct Row
    {
        const char* name;
        // A budget of 0 refuses even the outermost node, while -1 means there is no limit.
        int budget;
        bool valid;
    };
    // x + 1 is two levels deep: the sum and its terms.
    const Row rows[] = {
        {"none", 0, false}, {"one level", 1, false}, {"two levels", 2, true}, {"unlimited", -1, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MSimplificationOptions options;
        options.depthBudget = row.budget;
        MExpression e("x+1");
        e.simplify(&options);
        EXPECT_EQ(e.isValid(), row.valid);
        // This must hold in the failing rows too, since callers may go on using the same options
        // after a run that was cut short.
        EXPECT_EQ(options.depthBudget, row.budget); // counted down and up again
    }
}

TEST(MExpressionCore, Equality)
{
    EXPECT_TRUE(MExpression("2x+3") == MExpression("3+2x"));
    EXPECT_FALSE(MExpression("x+1") == MExpression("x+2"));
    EXPECT_TRUE(MExpression("x+x") == MExpression("2x"));
    // An illegal expression equals nothing, not even one made from the same text, so comparing is
    // no way to find out whether an expression is illegal.
    EXPECT_FALSE(MExpression("|3x|") == MExpression("|3x|"));
    EXPECT_FALSE(MExpression("|3x|").treeEqualExact(MExpression("|3x|")));
    EXPECT_TRUE(MExpression("a/b").treeEqualExact(MExpression("a/b")));
    EXPECT_FALSE(MExpression("a/b").treeEqualExact(MExpression("b/a")));
    EXPECT_TRUE(MExpression("2") != MExpression("3"));
}

TEST(MExpressionCore, CopyMoveAndTreeEdits)
{
    MExpression source("x+2y");
    MExpression copy(source);
    // Destroying the source must not reach the copy, which has to own its nodes.
    source.destroyTree();
    EXPECT_FALSE(source.isValid());
    EXPECT_EQ(corePrinted(copy), "x + 2y");
    MExpression moved(std::move(copy));
    EXPECT_EQ(corePrinted(moved), "x + 2y");
    EXPECT_EQ(copy.children.count(), 0);
    // Self-assignment must not free the children before they have been copied.
    moved = moved;
    EXPECT_EQ(corePrinted(moved), "x + 2y");
    MExpression assigned;
    assigned = moved;
    EXPECT_EQ(corePrinted(assigned), "x + 2y");
    EXPECT_EQ(assigned.size(), 4); // one more than the children: x counts 1, 2y counts 2
    auto* shell = new MExpression("a*b");
    // The shell's tree replaces the old one, but the shell object itself still belongs to the
    // caller, who deletes it. The printed result afterwards shows that assigned does not depend on
    // it.
    assigned.becomeExpression(shell);
    delete shell;
    EXPECT_EQ(corePrinted(assigned), "a * b");

    MExpression substituted("x^2+x");
    // With 3 for x, x^2 + x is 9 + 3 = 12. The result goes through print and the parser before it
    // is simplified, so the printed form must also read back correctly.
    substituted.substitute('x', MExpression(3L), 1);
    EXPECT_EQ(corePrinted(simplified(static_cast<const char*>(substituted.print()))), "12");
    EXPECT_EQ(substituted.status, ESUNSIMPLIFIED);

    MExpression negatives = MExpression(-1L) * MExpression("-3x");
    // The two signs cancel and the remaining single factor takes the place of the product. The
    // return value tells whether anything was changed.
    EXPECT_TRUE(negatives.eliminateDoubleNegatives());
    EXPECT_EQ(corePrinted(negatives), "3x");
    MExpression quotient = MExpression(-1L) * (MExpression(-2L) / MExpression("y"));
    EXPECT_TRUE(quotient.eliminateDoubleNegatives());
    EXPECT_EQ(corePrinted(quotient), "(2 / y)"); // the product keeps its one factor
    EXPECT_FALSE(MExpression("x").eliminateDoubleNegatives());

    MExpression options("x+y");
    options.setOutputOption(DSDIVIDESIGN, 0);
    EXPECT_EQ(options.divisionStyle, DSDIVIDESIGN);
    // Setting an option must reach the children as well, or parts of one expression would print in
    // different styles.
    EXPECT_EQ(options.children[1]->divisionStyle, DSDIVIDESIGN);
    // A number that is no option must leave the style set before unchanged.
    options.setOutputOption(500, 0);
    EXPECT_EQ(options.divisionStyle, DSDIVIDESIGN);
    // The quotient sits in the subscript of a letter, inside a term without children, so the
    // search has to look into subscripts too.
    EXPECT_TRUE(MExpression("a_[n/2]").containsType(ETQUOTIENT));
    EXPECT_FALSE(MExpression("a+b").containsType(ETQUOTIENT));
}

TEST(MExpressionCore, ArchiveRecords)
{
    MExpression three(3L);
    EXPECT_EQ(storeBytes([&](CArchive& ar) { ar << three; }).toHex(),
              QByteArray("3200000003000000"                         // marker and version
                         "65000000c90000002e010000920100005a000000" // the five output options
                         "0e00000053030000"                         // term, simplified
                         "eb030000020000000000000003000000"         // the number 3
                         "9cffffff0200000000000000"                 // no variables
                         "28000000"));                              // term status

    MExpression sum("x+2y-3");
    const QByteArray sumBytes = storeBytes([&](CArchive& ar) { ar << sum; });
    // Marker and version take 8 bytes and the five options 20, so the kind starts at offset 28,
    // the status at 32, and whatever belongs to the kind at 36.
    EXPECT_EQ(sumBytes.mid(28, 8).toHex(), QByteArray("0a00000052030000"));
    EXPECT_EQ(sumBytes.mid(36, 4).toHex(), QByteArray("03000000")); // the child count
    MExpression back;
    EXPECT_EQ(loadBytes(sumBytes, [&](CArchive& ar) { ar >> back; }), 0);
    EXPECT_TRUE(back.treeEqualExact(sum));
    EXPECT_EQ(back.status, sum.status);

    MExpression quotient("a/b");
    const QByteArray quotientBytes = storeBytes([&](CArchive& ar) { ar << quotient; });
    EXPECT_EQ(quotientBytes.mid(28, 4).toHex(), QByteArray("0c000000"));
    EXPECT_EQ(quotientBytes.mid(36, 4).toHex(), QByteArray("32000000")); // no count: the first child follows

    MExpression illegal("|3x|");
    const QByteArray illegalBytes = storeBytes([&](CArchive& ar) { ar << illegal; });
    // The record ends right after the status, 28 + 8 = 36 bytes, as an illegal node has nothing
    // more to store.
    EXPECT_EQ(illegalBytes.size(), 36);
    MExpression illegalBack;
    loadBytes(illegalBytes, [&](CArchive& ar) { ar >> illegalBack; });
    EXPECT_FALSE(illegalBack.isValid());
    EXPECT_EQ(illegalBack.children.count(), 0);
}

TEST(MExpressionCore, ArchiveOlderLayoutsAndFutureVersions)
{
    // Without marker: division style, multiplication sign, the parentheses (possibly two in one), kind,
    // status, term.
    const QByteArray termRecord =
        hexBytes("eb0300000200000000000000070000009cffffff020000000000000028000000");
    struct Row
    {
        const char* name;
        const char* head;
        int division;
        int negative;
        int imaginary;
    };
    // The packed row stores 301402, which is 301 * 1000 + 402 and so yields both parentheses
    // styles. The value 1000 itself is the border case and must be read as one style, not split
    // into 1 and 0.
    const Row rows[] = {
        {"plain", "66000000c90000002e010000", 102, 302, 402},
        {"packed", "65000000c90000005a990400", 101, 301, 402},
        {"exactly 1000", "65000000c9000000e8030000", 101, 1000, 402},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MExpression e;
        e.imaginaryParens = IPPLAIN;
        loadBytes(hexBytes(row.head) + hexBytes("0e00000053030000") + termRecord,
                  [&](CArchive& ar) { ar >> e; });
        EXPECT_EQ(e.divisionStyle, row.division);
        EXPECT_EQ(e.negativeParens, row.negative);
        EXPECT_EQ(e.imaginaryParens, row.imaginary);
        // These records hold no angle unit, so loading them has to end with degrees.
        EXPECT_EQ(e.trigUnits, TUDEGREES);
        EXPECT_EQ(corePrinted(e), "7");
    }
    MExpression versionOne;
    loadBytes(hexBytes("320000000100000065000000c90000002e010000920100005b0000000e00000053030000") +
                  termRecord,
              [&](CArchive& ar) { ar >> versionOne; });
    // A version 1 record does carry the unit, and it must be taken from there instead of falling
    // back to degrees.
    EXPECT_EQ(versionOne.trigUnits, TURADIANS);
    EXPECT_EQ(corePrinted(versionOne), "7");

    MExpression future;
    // The version is one above the 3 that is written today. Its layout is unknown to this reader,
    // so it has to throw instead of guessing.
    EXPECT_THROW(loadBytes(hexBytes("3200000004000000"), [&](CArchive& ar) { ar >> future; }),
                 MArchiveException);
}

TEST(MExpressionCore, ArchiveReaderSurvivesDamagedAndDeepRecords)
{
    // A subscript, a power, a quotient and a decimal in one sample let the damage hit many kinds
    // of record.
    MExpression sample("x_[n-1]^2/(3y+0.5)-2");
    const QByteArray valid = storeBytes([&](CArchive& ar) { ar << sample; });
    MExpression back;
    loadBytes(valid, [&](CArchive& ar) { ar >> back; });
    EXPECT_TRUE(back.treeEqualExact(sample));
    std::mt19937 random(2718);
    for (int k = 0; k < 3000; ++k) {
        const QByteArray bytes = damagedCopy(valid, random);
        MExpression e;
        // Refusing damaged bytes with this exception is fine, whereas any other exception fails
        // the test. What does load may have any value, but it must stand being printed, copied and
        // simplified.
        try {
            loadBytes(bytes, [&](CArchive& ar) { ar >> e; });
        } catch (const MArchiveException&) {
            continue;
        }
        (void)e.print();
        MExpression copy(e);
        copy.simplify(nullptr);
    }
    // Ten thousand nested powers are refused before they exhaust the stack.
    const QByteArray head = hexBytes("32000000030000006500000000000000000000000000000000000000");
    QByteArray deep;
    for (int i = 0; i < 10000; ++i)
        deep += head + hexBytes("0d00000052030000");
    MExpression tooDeep;
    EXPECT_THROW(loadBytes(deep, [&](CArchive& ar) { ar >> tooDeep; }), MArchiveException);
    // A sum claiming a billion children reads what is there.
    MExpression greedy;
    loadBytes(head + hexBytes("0a0000005203000000ca9a3b"), [&](CArchive& ar) { ar >> greedy; });
    // At most one child may be left, so the claimed count must not turn into that many nodes.
    EXPECT_LE(greedy.children.count(), 1);
}

} // namespace
