/*
 * Covers vector variables, which hold either a letter with an optional subscript or a longer name.
 * The cases follow them through parsing, signatures, edit text, TeX and AsciiMath, archive records
 * and drawing. The notation, bold or arrow, comes from a globally installed preferences reader, so
 * a case that needs a certain style keeps a VectorStyleScope alive around the output calls. Many
 * cases start from the letter X, which makes it visible what parse changed and what it left alone.
 */
#include "math/objects/MVectorVar.h"

#include "core/CArchive.h"
#include "core/CPoint.h"
#include "core/MArchiveException.h"
#include "core/VnText.h"
#include "math/engine/EngineTestSupport.h"
#include "math/engine/MExpression.h"
#include "math/typeset/DrawTestSupport.h"
#include "math/typeset/MDrawingPreferences.h"
#include "math/typeset/MMathObject.h"
#include "math/typeset/MTypesetFonts.h"

#include <gtest/gtest.h>

namespace {

// The vector notation the output reads, for the life of the scope.
class VectorStyleScope
{
public:
    // The reader is a lambda without captures, as the preferences live in a static. A scope opened
    // later overwrites the style for any scope still open.
    explicit VectorStyleScope(MVectorStyle::Type style)
    {
        current().vectorStyle = style;
        setDrawingPreferencesReader([] { return current(); });
    }
    // Removes the reader instead of bringing back an earlier one, so with nested scopes the end of
    // the inner one also ends the notation of the outer.
    ~VectorStyleScope() { setDrawingPreferencesReader(nullptr); }
    // A copy would remove the reader in its own destructor while the first scope still needs it.
    VectorStyleScope(const VectorStyleScope&) = delete;
    VectorStyleScope& operator=(const VectorStyleScope&) = delete;

private:
    static MDrawingPreferences& current()
    {
        static MDrawingPreferences preferences;
        return preferences;
    }
};

// Starts from the letter X and keeps it when the text is stored as a name.
MVectorVar named(const char* name)
{
    MVectorVar v('X', nullptr);
    EXPECT_TRUE(v.parse(name));
    return v;
}

} // namespace

TEST(MVectorVar, ParseTakesLettersTermsAndNames)
{
    struct Row
    {
        const char* text;
        bool read;
        const char* name;   // expected name, or null for a lettered vector
        char letter;        // expected letter when unnamed
    };
    // A single letter, a Greek letter name, or a letter with a subscript is stored as a letter.
    // Other accepted text is kept as a name, so x^2 becomes the name "x^2" and not x with power 2.
    // A number, a coefficient or a minus sign is refused.
    const Row rows[] = {
        {"v", true, nullptr, 'v'},
        {" w ", true, nullptr, 'w'},
        {"AB", true, "AB", 0},
        {"x^2", true, "x^2", 0},
        {"theta", true, nullptr, MVar::THETA},
        {"u_1", true, nullptr, 'u'},
        {"2v", false, nullptr, 0},
        {"", false, nullptr, 0},
        {"7", false, nullptr, 0},
        {"-v", false, nullptr, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        MVectorVar v('X', nullptr);
        EXPECT_EQ(v.parse(row.text), row.read);
        if (!row.read) {
            // A refused text must leave the starting letter in place and set no name.
            EXPECT_EQ(v.getVar().getLetter(), 'X');
            EXPECT_FALSE(v.isNamed());
        } else if (row.name) {
            EXPECT_EQ(text(v.getName()), row.name);
            EXPECT_EQ(v.getVar().getLetter(), 'X') << "a name leaves the letter as it was";
        } else {
            EXPECT_FALSE(v.isNamed());
            EXPECT_EQ(v.getVar().getLetter(), row.letter);
            EXPECT_EQ(v.getVar().getPower(), 1);
        }
    }
    EXPECT_TRUE(MVectorVar("u_1").hasSubscript());
    EXPECT_EQ(MVectorVar(CString("2v")).getVar().getLetter(), '0') << "the text constructor keeps the default";
}

TEST(MVectorVar, SignaturesTypedTextAndValidity)
{
    EXPECT_EQ(MVectorVar('v', nullptr).getSignature(), 11801534);
    // The product is formed in unsigned so that overflow wraps, and is then converted to the int
    // that getSignature returns.
    EXPECT_EQ(named("AB").getSignature(), int(unsigned(getStringSignature("AB")) * 1001u));
    // The two objects hold different letters, X and the default 0, under the same name.
    EXPECT_EQ(named("AB").getSignature(), MVectorVar(CString("AB")).getSignature()) << "the letter is ignored";

    EXPECT_EQ(text(MVectorVar('v', nullptr).getManualEditFormat()), "vector(v)");
    EXPECT_EQ(text(named("AB").getManualEditFormat()), "vector(AB)");
    for (const char* typed : {"vector(v)", "vector(AB)", "vector(u_1)", "vector(theta)"}) {
        SCOPED_TRACE(typed);
        const MExpression e(typed);
        // Has to stop the test on failure, since vectorVar is dereferenced right after.
        ASSERT_EQ(e.type, ETVECTORVAR);
        const MExpression back(static_cast<const char*>(e.vectorVar->getManualEditFormat()));
        EXPECT_TRUE(back == e) << text(e.vectorVar->getManualEditFormat());
    }

    EXPECT_TRUE(MVectorVar('v', nullptr).isCompletelyValid());
    EXPECT_TRUE(named("AB").isCompletelyValid());
    // This is the code zero, not the character '0' that a default vector holds and that counts as
    // valid.
    EXPECT_FALSE(MVectorVar(0, nullptr).isCompletelyValid());

    MVectorVar self('v', MMathObject("1"));
    // An assignment that released the old subscript before copying would lose it here.
    self = self;
    EXPECT_TRUE(self.hasSubscript()) << "assigning to itself changes nothing";
    MVectorVar withName = named("AB");
    withName.setSubscript(MMathObject("2"));
    EXPECT_FALSE(withName.hasSubscript()) << "a named vector keeps no subscript";
    MVectorVar lettered('u', nullptr);
    lettered.setSubscript(MMathObject("2"));
    EXPECT_TRUE(lettered.hasSubscript());
}

TEST(MVectorVar, ExtraSpacesOfBoldLetters)
{
    struct Row
    {
        char letter;
        int lead;
        int trail;
    };
    // With a size of 100 the expected spaces read as percentages: j gets 20 before it, f gets 40
    // after it, and v gets none.
    const Row rows[] = {{'j', 20, 0}, {'f', 0, 40}, {'K', 0, 10}, {'R', 0, 10}, {'k', 0, 10},
                        {14, 0, 10},  {'v', 0, 0},  {'i', 0, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(int(row.letter));
        EXPECT_EQ(MVectorVar::getVectorVarLeadingSpace(100, row.letter), row.lead);
        EXPECT_EQ(MVectorVar::getVectorVarTrailingSpace(100, row.letter), row.trail);
    }
}

TEST(MVectorVar, TexAndAsciiMathInBothStyles)
{
    initMathJaxForTests();
    struct Row
    {
        MVectorStyle::Type style;
        MVectorVar vector;
        const char* tex;
        const char* ascii;
    };
    // Names ignore the style and get an arrow even under bold; three letters take the wide arrow
    // where two take \vec. Letters follow the style, and theta needs \boldsymbol because \bf does
    // not affect lowercase Greek.
    const Row rows[] = {
        {MVectorStyle::bold, named("AB"), "\\vec{AB}", "vec(AB)"},
        {MVectorStyle::bold, named("ABC"), "\\overrightarrow{ABC}", "vec(ABC)"},
        {MVectorStyle::bold, MVectorVar('v', nullptr), "{\\bf v}", "bbv"},
        {MVectorStyle::arrow, MVectorVar('v', nullptr), "\\vec v", "vecv"},
        {MVectorStyle::bold, MVectorVar(MVar::THETA, nullptr), "\\boldsymbol{\\theta}", "bbtheta"},
        {MVectorStyle::arrow, MVectorVar("u_1"), "\\vec{u_1}", "vec(u_1)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tex);
        VectorStyleScope style(row.style);
        MVectorVar v = row.vector;
        EXPECT_TRUE(v.canGetForMathJax(MMathJax::TeX));
        EXPECT_EQ(text(v.getForMathJaxInsideMathOnly(MMathJax::TeX)), row.tex);
        EXPECT_EQ(text(v.getForMathJaxInsideMathOnly(MMathJax::AsciiMath)), row.ascii);
    }
    VectorStyleScope bold(MVectorStyle::bold);
    EXPECT_TRUE(MVectorVar('v', nullptr).canBeSurroundedBySimpleTexParen());
    EXPECT_FALSE(named("AB").canBeSurroundedBySimpleTexParen());
    // Replaces the bold style while the first scope is still open, so checks that need bold must
    // stand above this line.
    VectorStyleScope arrow(MVectorStyle::arrow);
    EXPECT_FALSE(MVectorVar('v', nullptr).canBeSurroundedBySimpleTexParen());
}

TEST(MVectorVar, OneLetterNameReadFromAnArchive)
{
    initMathJaxForTests();
    MVectorVar w = named("w");
    ASSERT_FALSE(w.isNamed()) << "typed w is a letter";
    // A record may carry a one-letter name.
    MVectorVar stored('0', nullptr);
    // The record is written by hand in the order version, letter, name, because parse turns "w"
    // into a letter and cannot produce this state.
    const QByteArray bytes = storeBytes([](CArchive& ar) {
        const unsigned version = 1;
        ar << version;
        MVar letter('0', 1, nullptr);
        ar << letter;
        CString("w").Serialize(ar);
    });
    EXPECT_EQ(loadBytes(bytes, [&stored](CArchive& ar) { stored.Serialize(ar); }), 0);
    // A one-letter name comes out like a lettered vector, without the braces that \vec{AB} has.
    EXPECT_EQ(text(stored.getForMathJaxInsideMathOnly(MMathJax::TeX)), "\\vec w");
}

TEST(MVectorVar, RecordRoundTripsAndRefusesNewerVersions)
{
    // Taken by value because the elements of the list are const, while Serialize needs an object
    // it may change.
    for (MVectorVar original : {MVectorVar('v', nullptr), named("AB"), MVectorVar("u_2")}) {
        SCOPED_TRACE(text(original.print()));
        const QByteArray bytes = storeBytes([&original](CArchive& ar) { original.Serialize(ar); });
        ASSERT_GE(bytes.size(), 4);
        // The record opens with version 1 as four bytes, low byte first.
        EXPECT_EQ(bytes.left(4), hexBytes("01000000"));
        MVectorVar back;
        EXPECT_EQ(loadBytes(bytes, [&back](CArchive& ar) { back.Serialize(ar); }), 0);
        EXPECT_TRUE(back == original);
        // A subscript just parsed also stores its simplified copy; from the first reading on the bytes stay.
        const QByteArray again = storeBytes([&back](CArchive& ar) { back.Serialize(ar); });
        MVectorVar third;
        EXPECT_EQ(loadBytes(again, [&third](CArchive& ar) { third.Serialize(ar); }), 0);
        EXPECT_EQ(storeBytes([&third](CArchive& ar) { third.Serialize(ar); }), again);
        // Without a subscript the first record is already final, so the second storing must repeat
        // it byte for byte.
        if (!original.hasSubscript())
            EXPECT_EQ(again, bytes);
    }
    MVectorVar untouched('v', nullptr);
    // The version is followed by a well-formed letter q. If the version were checked too late, q
    // would replace v in the object.
    const QByteArray newer = hexBytes("02000000") + storeBytes([](CArchive& ar) {
                                 MVar letter('q', 1, nullptr);
                                 ar << letter;
                             });
    EXPECT_THROW(loadBytes(newer, [&untouched](CArchive& ar) { untouched.Serialize(ar); }),
                 MLoadingFutureVersionException);
    EXPECT_EQ(untouched.getVar().getLetter(), 'v') << "refused before the variable record";
}

TEST(MVectorVar, MeasuringKeepsThePointAndDrawingAdvancesByTheWidth)
{
    ImageDrawing drawing;
    // The font is copied, so whatever output does through the pointer stays within this test.
    QFont font = *setBaseFont();
    for (MVectorStyle::Type style : {MVectorStyle::bold, MVectorStyle::arrow}) {
        VectorStyleScope scope(style);
        for (MVectorVar v : {MVectorVar('v', nullptr), MVectorVar('j', nullptr), named("AB"), MVectorVar("u_1"),
                             MVectorVar(29, nullptr)}) {
            SCOPED_TRACE(text(v.print()) + (style == MVectorStyle::arrow ? " arrow" : " bold"));
            CPoint point(1000, -3000);
            // The last argument 1 measures and 0 draws. Both must report the same box, but drawing
            // alone moves the point, to the right by the width.
            const MTextSize box = v.PDOutput(drawing.painter.get(), point, &font, 1);
            EXPECT_EQ(point, CPoint(1000, -3000));
            EXPECT_GT(box.width(), 0);
            EXPECT_EQ(v.PDOutput(drawing.painter.get(), point, &font, 0), box);
            // The width is added before the conversion to int, so a fractional part is cut from
            // the final position, not from the width.
            EXPECT_EQ(point, CPoint(int(1000 + box.width()), -3000));
        }
    }
    // Every letter stands as high as a plus sign.
    VectorStyleScope scope(MVectorStyle::bold);
    // Both calls can share one point because measuring does not move it. The letter f is taller
    // than v, so equal heights show that the box does not follow the shape of the letter.
    CPoint point(0, 0);
    EXPECT_EQ(MVectorVar('v', nullptr).PDOutput(drawing.painter.get(), point, &font, 1).height(),
              MVectorVar('f', nullptr).PDOutput(drawing.painter.get(), point, &font, 1).height());
}
