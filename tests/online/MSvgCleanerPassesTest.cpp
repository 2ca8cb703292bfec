/*
 * Runs the passes of MSvgCleaner on small SVG texts and compares the resulting tree as serialised
 * text. Most tests parse a snippet into a new cleaner, call one pass or the whole fix and optimize
 * sequence, and read the result through the fixture's compact helper. Others check the value
 * rewriters, the flattening test, the character counts behind new groups and the serialiser
 * itself. The fixture loads the static SVG data once before its first test. Because the output is
 * compared literally, a change to attribute order or escaping shows up in many tests at once.
 */
#include "online/MSvgCleaner.h"

#include <QtCore/QRect>
#include <QtCore/QSize>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Must match the serialiser's own declaration byte for byte, single quotes included, because
// compact cuts off exactly this many bytes.
const QByteArray declaration = "<?xml version='1.0' encoding='UTF-8'?>";

// Fixture for all the tests below. It holds no state of its own, so each test builds the cleaners
// it needs.
class SvgCleanerTest : public ::testing::Test
{
protected:
    // GoogleTest calls this once before the first test of the suite, so the shared tables exist
    // before any cleaner is used.
    static void SetUpTestSuite() { MSvgCleaner::initSvgData(); }

    // The compact serialisation without its declaration.
    static std::string compact(const MSvgCleaner& cleaner)
    {
        // An indent of -1 asks for output without line breaks or indentation, which lets expected
        // texts be written on one line.
        QByteArray out = cleaner.result(-1);
        // A failure here does not stop the helper: the same number of bytes is cut anyway, so the
        // caller's comparison will then usually fail too.
        EXPECT_TRUE(out.startsWith(declaration));
        return out.mid(declaration.size()).toStdString();
    }

    // Finds the first element with this tag in document order. If there is none, item(0) is a null
    // node and the result is a null element.
    static QDomElement first(const MSvgCleaner& cleaner, const char* tag)
    {
        return cleaner.document().elementsByTagName(QString::fromLatin1(tag)).item(0).toElement();
    }
};

// One case for the table test: the input, the pass to run on it and the full text expected
// afterwards.
struct PassRow
{
    const char* name;
    const char* svg;
    std::function<void(MSvgCleaner&)> pass;
    // Written in the serialiser's form, without the declaration and with attributes sorted by
    // name. An attribute may therefore move even if the pass leaves it alone, as xlink:href does
    // behind clip-path.
    const char* expected;
};

// Each row isolates one pass, apart from the first, which runs the pipeline, and the last, which
// runs two. Passes given a null QDomElement or QDomNode work on the whole document. Many rows
// place an element that must change beside one that must not, so a pass that does too much fails
// as surely as one that does too little.
TEST_F(SvgCleanerTest, PassesRewriteTheTreeAsTheyShould)
{
    // Two rows worth tracing. For the miter limit, the first top group goes from 2 to 5, the
    // nested 3 and 4 disappear, and the second top group keeps its 9. For redundant values, the
    // path with width 2 loses it because its group already says 2, while the path with width 1
    // keeps it because the nearest group says 3; its font-family goes, since the outer group
    // supplies the same one.
    const PassRow rows[] = {
        {"full pipeline merges two paths of one red group",
         R"svg(<svg><g fill="red"><path d="M0,0 L10,0"/><path d="M0,5 L10,5"/></g></svg>)svg",
         [](MSvgCleaner& c) {
             // The two steps are run in this order, fix before optimize. Together they shorten
             // "M0,0 L10,0" to "M0,0H10", join both paths into one and move the fill from the
             // dissolved group onto it.
             c.fix();
             c.optimize();
         },
         R"svg(<svg><path d="M0,0H10M0,5H10" fill="red"/></svg>)svg"},
        {"empty inner group goes, its parent stays", "<svg><g><g/></g></svg>",
         [](MSvgCleaner& c) { c.removeEmptyG(); }, "<svg><g/></svg>"},
        {"title, desc, unused defs and xlink go",
         R"svg(<svg xmlns:xlink="x"><title>t</title><desc>d</desc><defs><path id="a"/></defs><defs/><path d="M0,0 L1,1"/></svg>)svg",
         [](MSvgCleaner& c) { c.removeTitleDescDefsXlink(); },
         R"svg(<svg><defs/><path d="M0,0 L1,1"/></svg>)svg"},
        {"defs in use and a bitmap's xlink stay",
         R"svg(<svg xmlns:xlink="x"><defs><clipPath id="c"/></defs><image xlink:href="data:," clip-path="url(#c)"/></svg>)svg",
         [](MSvgCleaner& c) { c.removeTitleDescDefsXlink(); },
         R"svg(<svg xmlns:xlink="x"><defs><clipPath id="c"/></defs><image clip-path="url(#c)" xlink:href="data:,"/></svg>)svg"},
        {"polyline becomes an open path",
         R"svg(<svg><polyline points="0,0 10,0 10,10 " stroke="blue"/></svg>)svg",
         [](MSvgCleaner& c) { c.convertPolylinesToPaths(); },
         R"svg(<svg><path d="M0,0H10V10" stroke="blue"/></svg>)svg"},
        {"only the first top group keeps the miter limit",
         R"svg(<svg><g stroke-miterlimit="2"><g stroke-miterlimit="3"><path stroke-miterlimit="4"/></g></g><g stroke-miterlimit="9"/></svg>)svg",
         [](MSvgCleaner& c) { c.fixStrokeMiterLimit(QDomNode()); },
         R"svg(<svg><g stroke-miterlimit="5"><g><path/></g></g><g stroke-miterlimit="9"/></svg>)svg"},
        {"identical consecutive groups merge, a path in between keeps them apart",
         R"svg(<svg><g fill="red"><g a="1"><path/></g><g a="1"><rect/></g><g a="1"><circle/></g><path/><g a="1"/></g></svg>)svg",
         [](MSvgCleaner& c) { c.mergeIdenticalConsecutiveGroups(QDomElement()); },
         R"svg(<svg><g fill="red"><g a="1"><path/><rect/><circle/></g><path/><g a="1"/></g></svg>)svg"},
        {"redundant values against cleaned ancestors",
         R"svg(<svg><g stroke-width="2" font-family="A"><path stroke-width="2" vector-effect="none"/><g stroke-width="3"><path stroke-width="1" font-family="A"/></g></g></svg>)svg",
         [](MSvgCleaner& c) { c.removeRedundantAttributes(QDomNode()); },
         R"svg(<svg><g font-family="A" stroke-width="2"><path/><g stroke-width="3"><path stroke-width="1"/></g></g></svg>)svg"},
        {"font attributes leave groups without text",
         R"svg(<svg><g font-size="9"><path/></g><g font-size="9"><g><text>a</text></g></g></svg>)svg",
         [](MSvgCleaner& c) { c.removeUselessFontAttributes(); },
         R"svg(<svg><g><path/></g><g font-size="9"><g><text>a</text></g></g></svg>)svg"},
        {"xml:space stays only where spaces collapse",
         R"svg(<svg><text xml:space="preserve">a b</text><text xml:space="preserve">a  b</text></svg>)svg",
         [](MSvgCleaner& c) { c.removeIrrelevantXmlSpaceAttrib(); },
         R"svg(<svg><text>a b</text><text xml:space="preserve">a  b</text></svg>)svg"},
        {"mergePaths keeps closed, different and separated paths apart",
         R"svg(<svg><path d="M0 0L1 0" fill="red"/><!--c--><path d="M0 5L1 5" fill="red"/><path d="M2 2z" fill="red"/><rect/><path d="M3 3L4 4"/><path d="M3 3L4 4" stroke-width="2"/><path id="a" d="M1 1L2 2"/><path id="b" d="M1 1L2 2"/></svg>)svg",
         [](MSvgCleaner& c) { c.mergePaths(QDomElement()); },
         R"svg(<svg><path d="M0 0L1 0M0 5L1 5" fill="red"/><path d="M2 2z" fill="red"/><rect/><path d="M3 3L4 4"/><path d="M3 3L4 4" stroke-width="2"/><path d="M1 1L2 2" id="a"/><path d="M1 1L2 2" id="b"/></svg>)svg"},
        {"paths merge inside their group only, never inside defs",
         R"svg(<svg><g><path d="M0 0"/><path d="M1 1"/></g><path d="M2 2"/><defs><path d="M0 0"/><path d="M1 1"/></defs></svg>)svg",
         [](MSvgCleaner& c) { c.mergePaths(QDomElement()); },
         R"svg(<svg><g><path d="M0 0M1 1"/></g><path d="M2 2"/><defs><path d="M0 0"/><path d="M1 1"/></defs></svg>)svg"},
        {"flatten copies group values, the child's own wins",
         R"svg(<svg><g fill="red"><path fill="blue"/><path/></g></svg>)svg",
         [](MSvgCleaner& c) { c.flatten(QDomElement()); },
         R"svg(<svg><path fill="blue"/><path fill="red"/></svg>)svg"},
        {"single-child chains dissolve, a two-child top group stays",
         R"svg(<svg><g><g><path/><path/></g></g><g><path/><path/></g></svg>)svg",
         [](MSvgCleaner& c) { c.flattenGroupsWithOneChild(); },
         "<svg><path/><path/><g><path/><path/></g></svg>"},
        {"a single child with its own transform keeps its group",
         R"svg(<svg><g transform="scale(2)"><path transform="scale(3)"/></g></svg>)svg",
         [](MSvgCleaner& c) { c.flattenGroupsWithOneChild(); },
         R"svg(<svg><g transform="scale(2)"><path transform="scale(3)"/></g></svg>)svg"},
        {"common inherited values move up, transforms never",
         R"svg(<svg><g><path stroke-width="2" transform="scale(2)"/><path stroke-width="2" transform="scale(2)"/></g><g><path stroke-width="2"/><path stroke-width="3"/></g></svg>)svg",
         [](MSvgCleaner& c) { c.pullOutCommonAttributes(QDomElement()); },
         R"svg(<svg><g stroke-width="2"><path transform="scale(2)"/><path transform="scale(2)"/></g><g><path stroke-width="2"/><path stroke-width="3"/></g></svg>)svg"},
        {"useless attributes of top elements go",
         R"svg(<svg><text font-size="medium" font-family="A" font-style="italic">a</text><path font-size="9" stroke="none" stroke-width="3" stroke-linecap="round" fill="#000"/></svg>)svg",
         [](MSvgCleaner& c) { c.removeUselessAttributes(); },
         R"svg(<svg><text font-family="A" font-style="italic">a</text><path/></svg>)svg"},
        {"spaces in text become no-break spaces and empty text goes",
         "<svg><text>  a  b</text><text/><text>c d </text></svg>", [](MSvgCleaner& c) { c.fixSpaces(); },
         "<svg><text>\xc2\xa0 a \xc2\xa0"
         "b</text><text>c d </text></svg>"},
        {"colours and transforms take their short forms",
         R"svg(<svg><path fill="#aabbcc" stroke="black" transform="matrix(0.5, 0, 0, 0.5, 0, 0)"/></svg>)svg",
         [](MSvgCleaner& c) {
             // Six digits in equal pairs shrink to three, so #aabbcc becomes #ABC, and black
             // becomes #000, which is one character shorter.
             c.standardizeColors(QDomNode());
             // Touches only the transform here, turning a matrix with equal scale factors and no
             // shift into scale(.5).
             c.optimizeTransforms(QDomNode());
         },
         R"svg(<svg><path fill="#ABC" stroke="#000" transform="scale(.5)"/></svg>)svg"},
    };
    for (const PassRow& row : rows) {
        // Adds the row's name to any failure message, since all rows share the same check.
        SCOPED_TRACE(row.name);
        // Every row parses its own tree, so no pass sees what an earlier one left behind.
        MSvgCleaner cleaner(QByteArray(row.svg));
        row.pass(cleaner);
        EXPECT_EQ(compact(cleaner), row.expected);
    }
}

// The rewriters return their input unchanged whenever they have no shorter form for it, so callers
// can apply them to any value.
TEST_F(SvgCleanerTest, ValueRewritersKeepWhatTheyCannotShorten)
{
    // Only a matrix without skew or shift can become a scale. Equal factors give one number and
    // different ones give two, so 2 and 3 become scale(2,3). A shift of 5 keeps the matrix, as do
    // numbers separated by spaces alone or a non-numeric entry. The identity becomes scale(1) and
    // is not dropped.
    const std::pair<const char*, const char*> transforms[] = {
        {"matrix(0.5, 0, 0, 0.5, 0, 0)", "scale(.5)"},
        {"matrix(2, 0, 0, 3, 0, 0)", "scale(2,3)"},
        {"matrix(-0.25, 0, 0, -0.25, 0, 0)", "scale(-.25)"},
        {"matrix(1, 0, 0, 1, 0, 0)", "scale(1)"},
        {"matrix(1, 0, 0, 1, 5, 0)", "matrix(1, 0, 0, 1, 5, 0)"},
        {"matrix(1 0 0 1 0 0)", "matrix(1 0 0 1 0 0)"},
        {"translate(5,0)", "translate(5,0)"},
        {"matrix(a, 0, 0, 1, 0, 0)", "matrix(a, 0, 0, 1, 0, 0)"},
    };
    for (const auto& [in, out] : transforms)
        EXPECT_EQ(MSvgCleaner::optimalTransform(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;
    // Red is the shortest form for both #ff0000 and #f00. The digits of #a1b2c3 do not pair up, so
    // it stays as it is, lower case included, and the capitalised name Red is not recognised.
    const std::pair<const char*, const char*> colors[] = {
        {"black", "#000"},   {"#ff0000", "red"},     {"#f00", "red"}, {"#aabbcc", "#ABC"},
        {"#000000", "#000"}, {"#a1b2c3", "#a1b2c3"}, {"Red", "Red"},
    };
    for (const auto& [in, out] : colors)
        EXPECT_EQ(MSvgCleaner::optimalColor(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;
    EXPECT_FALSE(MSvgCleaner::hasCollapsibleWhitespace(QString()));
    // Single spaces between words and one at the end do not count as collapsible.
    EXPECT_FALSE(MSvgCleaner::hasCollapsibleWhitespace(QStringLiteral("a b ")));
    // One leading space is enough, as is a run of two whitespace characters such as the tab and
    // newline in the next check.
    EXPECT_TRUE(MSvgCleaner::hasCollapsibleWhitespace(QStringLiteral(" a")));
    EXPECT_TRUE(MSvgCleaner::hasCollapsibleWhitespace(QStringLiteral("a\t\nb")));
    // Carriage returns are not treated as whitespace here, even two in a row.
    EXPECT_FALSE(MSvgCleaner::hasCollapsibleWhitespace(QStringLiteral("a\r\rb")));
}

// Flattening pushes a group's attributes down to its children and removes the group. It is ruled
// out where that would lose something.
TEST_F(SvgCleanerTest, PipelineChoiceFollowsTheFlatteningConditions)
{
    struct Row
    {
        const char* name;
        const char* svg;
        // The answer expected from safeToFlatten, which is asked on the freshly parsed tree before
        // any pass has run.
        bool safe;
    };
    // In the nested case a path with scale(3) sits in a group with scale(2). Since flatten lets
    // the child's own value win, the outer scale would be lost, so the answer is false. Transforms
    // on siblings never meet on one element and do no harm, and the value none counts as having no
    // transform. An id would vanish together with its group.
    const Row rows[] = {
        {"plain groups", R"svg(<svg><g fill="red" transform="scale(2)"><path/></g></svg>)svg", true},
        {"group with an id", R"svg(<svg><g id="a"><path/></g></svg>)svg", false},
        {"transformed path in a transformed group",
         R"svg(<svg><g transform="scale(2)"><path transform="scale(3)"/></g></svg>)svg", false},
        {"transform none counts as none",
         R"svg(<svg><g transform="none"><path transform="scale(3)"/></g></svg>)svg", true},
        {"sibling transforms", R"svg(<svg><g transform="scale(2)"/><g transform="scale(3)"/></svg>)svg",
         true},
        {"text directly in a group", "<svg><g>x<path/></g></svg>", false},
        {"no groups", "<svg><path/></svg>", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(MSvgCleaner(QByteArray(row.svg)).safeToFlatten(), row.safe);
    }
}

// The return value is the number of characters saved, or 0 if no group pays off. The last argument
// chooses between only computing it (true) and also changing the tree (false).
TEST_F(SvgCleanerTest, GroupsAreMadeOnlyWhereTheyGainCharacters)
{
    MSvgCleaner twoRed(QByteArray(R"svg(<svg><path fill="red"/><path fill="red"/></svg>)svg"));
    // Each fill="red" costs 11 characters with its leading space. Two copies are 22; one copy on
    // the group plus 7 for the opening and closing g tags is 18, which leaves 4.
    EXPECT_EQ(twoRed.pullOutBestAttributeValues(QDomElement(), 0, true), 4);
    // The dry run must leave the tree as it was, so that the real call below starts from the same
    // input and reports the same 4.
    EXPECT_EQ(compact(twoRed), R"svg(<svg><path fill="red"/><path fill="red"/></svg>)svg");
    EXPECT_EQ(twoRed.pullOutBestAttributeValues(QDomElement(), 0, false), 4);
    EXPECT_EQ(compact(twoRed), R"svg(<svg><g fill="red"><path/><path/></g></svg>)svg");

    MSvgCleaner oneWithout(QByteArray(R"svg(<svg><path fill="red"/><path fill="red"/><path/></svg>)svg"));
    // The third path has no fill and would need fill="#000", 12 characters, to avoid turning red.
    // That outweighs the gain of 4, so the result is 0.
    EXPECT_EQ(oneWithout.pullOutBestAttributeValues(QDomElement(), 0, true), 0);

    MSvgCleaner transformed(QByteArray(
        R"svg(<svg><rect transform="scale(2)"/><rect transform="scale(2)"/><rect transform="scale(2)"/></svg>)svg"));
    // The transform takes 21 characters with its space: 63 for three copies, less 21 for the one
    // kept and 7 for the tags, gives 35.
    EXPECT_EQ(transformed.pullOutBestAttributeValues(QDomElement(), 0, false), 35);
    EXPECT_EQ(compact(transformed), R"svg(<svg><g transform="scale(2)"><rect/><rect/><rect/></g></svg>)svg");

    MSvgCleaner mixed(
        QByteArray(R"svg(<svg><rect transform="scale(2)"/><rect transform="scale(3)"/><rect/></svg>)svg"));
    // Neither transform value occurs twice, so a group would only add its own tags.
    EXPECT_EQ(mixed.pullOutBestAttributeValues(QDomElement(), 0, true), 0);

    // A path without fill keeps what it inherited once the group carries red.
    MSvgCleaner inherit(
        QByteArray(R"svg(<svg><path fill="red"/><path fill="red"/><path fill="red"/><path/></svg>)svg"));
    // Three red fills save 33 characters, against 11 for the group's fill, 7 for its tags and 12
    // for the black fill on the last path. A gain of 3 remains, so the group is made.
    EXPECT_GT(inherit.pullOutBestAttributeValues(QDomElement(), 0, false), 0);
    EXPECT_EQ(compact(inherit),
              R"svg(<svg><g fill="red"><path/><path/><path/><path fill="#000"/></g></svg>)svg");

    // Stroke details of an unstroked element and font attributes of a path are not counted.
    MSvgCleaner irrelevant(QByteArray(
        R"svg(<svg><path stroke-width="5" font-size="9"/><path stroke-width="5" font-size="9"/></svg>)svg"));
    // The result maps an attribute name to its values and each value to the number of elements
    // that have it.
    const auto statistics = irrelevant.analyzeAttributes(QDomElement(first(irrelevant, "path")), 0);
    EXPECT_TRUE(statistics.value(QStringLiteral("stroke-width")).isEmpty());
    EXPECT_TRUE(statistics.value(QStringLiteral("font-size")).isEmpty());
    // Elements without a transform are counted under "none", so both paths appear here although
    // neither has the attribute.
    EXPECT_EQ(statistics.value(QStringLiteral("transform")).value(QStringLiteral("none")), 2);

    MSvgCleaner search(QByteArray(
        R"svg(<svg><g><path fill="red"/><path fill="red"/><path fill="red"/><rect stroke="blue"/></g></svg>)svg"));
    // The search goes into the existing group and may wrap just some of its children. The three
    // paths alone save 33 - 18 = 15 characters; including the rect would force a fill of its own
    // onto it, so it stays outside.
    EXPECT_GT(search.createOptimalGroups(QDomElement()), 0);
    EXPECT_EQ(compact(search),
              R"svg(<svg><g><g fill="red"><path/><path/><path/></g><rect stroke="blue"/></g></svg>)svg");
}

// Covers escaping, attribute order, both layouts and the two inputs that the serialiser does not
// write in its usual form.
TEST_F(SvgCleanerTest, SerialiserWritesSortedEscapedCompactOrIndentedText)
{
    MSvgCleaner cleaner(QByteArray(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" version="1.1" xml:space="preserve"><g><path fill="a&amp;b&lt;c&quot;d&gt;" d="M0,0"/><!-- gone --><text>x&lt;y</text></g></svg>)svg"));
    cleaner.setSize(QSize(100, 51));
    // QRect built from two corners includes both of them, so the width is 101 - 2 + 1 = 100 and
    // the height 53 - 3 + 1 = 51, matching the size set above.
    cleaner.setViewBox(QRect(QPoint(2, 3), QPoint(101, 53)));
    // Size and view box are sorted in among the attributes already present. In attribute values
    // the ampersand, less-than sign and double quote stay escaped, but greater-than is written
    // plainly. The comment is dropped.
    EXPECT_EQ(
        compact(cleaner),
        R"svg(<svg height="51" version="1.1" viewBox="2 3 100 51" width="100" xml:space="preserve" xmlns="http://www.w3.org/2000/svg"><g><path d="M0,0" fill="a&amp;b&lt;c&quot;d>"/><text>x&lt;y</text></g></svg>)svg");
    // With an indent of 2 each level moves two spaces to the right and the declaration gets its
    // own line. A text element stays on one line, because added whitespace would become part of
    // its content.
    const QByteArray indented = cleaner.result(2);
    EXPECT_TRUE(indented.startsWith(declaration + "\n<svg "));
    EXPECT_TRUE(indented.contains("\n  <g>\n    <path "));
    EXPECT_TRUE(indented.contains("\n    <text>x&lt;y</text>\n  </g>\n</svg>"));
    EXPECT_FALSE(indented.endsWith('\n'));

    // A processing instruction falls back to Qt's own serialisation; bytes that are not XML give nothing.
    MSvgCleaner instruction(QByteArray("<svg><?pi data?><path/></svg>"));
    // Qt's output must not start with the usual declaration, which is how this check tells the two
    // serialisers apart.
    EXPECT_FALSE(instruction.result(-1).startsWith(declaration));
    EXPECT_TRUE(instruction.result(-1).contains("<?pi data?>"));
    MSvgCleaner garbage(QByteArray("not xml at all"));
    // After a failed parse every later call still has to cope with a document that has no root
    // element, setSize included.
    garbage.fix();
    garbage.optimize();
    garbage.setSize(QSize(1, 1));
    // Trimmed first, so output consisting of whitespace alone also counts as nothing.
    EXPECT_TRUE(garbage.result(-1).trimmed().isEmpty());
}

} // namespace
