// The TeX and AsciiMath of vector variables, component vectors, piecewise functions and built calculus
// notation, checked with the real renderers.

#include "math/calculus/MCalculusBuilders.h"
#include "math/engine/MExpression.h"
#include "math/objects/MExpVector2D.h"
#include "math/objects/MExpVector3D.h"
#include "math/objects/MInequality.h"
#include "math/objects/MPiecewiseFunction.h"
#include "math/objects/MVectorVar.h"
#include "math/typeset/MDrawingPreferences.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "math/typeset/RenderOracleSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One shared object outlives the loop: the reader lambda captures nothing and finds the settings
// here, while the test changes them through the reference.
MDrawingPreferences& oraclePreferences()
{
    static MDrawingPreferences preferences;
    return preferences;
}

QString qs(const CString& text)
{
    return QString::fromUtf8(static_cast<const char*>(text));
}

} // namespace

TEST(MVectorAndPiecewiseOracle, RenderersAcceptTheTexts)
{
    // Texts are collected first and handed to the renderers in one go at the end: 15 trees in 2
    // styles and 2 syntaxes make 60 rows, and the piecewise function adds 2.
    MMathJax::initMathJaxData();
    QJsonArray corpus;
    // A failed ASSERT leaves only this lambda, not the test, so an empty text is reported and left
    // out while the remaining rows are still gathered.
    auto add = [&corpus](const std::string& name, MMathJax::Type type, const CString& text) {
        ASSERT_FALSE(text.IsEmpty()) << name;
        corpus.append(QJsonObject{{"name", QString::fromStdString(name)},
                                  {"syntax", type == MMathJax::TeX ? "tex" : "ascii"},
                                  {"text", qs(text)}});
    };

    // Trees come both from builder calls and from parsed text, so the two ways of making a vector
    // are printed alike. The -1 in the limit is the side it is approached from.
    std::vector<std::pair<std::string, MExpression>> trees = {
        {"v", vector('v')},
        {"AB", vector(CString("AB"))},
        {"ABC", vector(CString("ABC"))},
        {"u_1", MExpression("vector(u_1)")},
        {"theta", MExpression("vector(theta)")},
        {"2i + 5j", MExpression("2*vector(i) + 5*vector(j)")},
        {"<1, 2>", vector(MExpression(1L), MExpression(2L))},
        {"<x/2, -3, y^2>", MExpression("vector(x/2, -3, y^2)")},
        {"<1/2, 3> stacked", MExpression(MExpVector2D(MExpression(1L) / MExpression(2L), MExpression(3L)))},
        {"norm", MExpression("norm(vector(3, 4))")},
        {"3 <1, 2> + v", MExpression("3 vector(1, 2) + vector(v)")},
        {"limit from the left", limit(MExpression("x"), MExpression(0L), MExpression("abs(x)/x"), -1)},
        {"composition", compose("(f, g, h)")},
        {"f''(x)", derivativeLagrange(MExpression("f"), MExpression("x"), 2)},
        {"d^2y/dx^2", derivative(1, MExpression("y"), MExpression("x"), 2)},
    };
    // The style is no argument of the printing call; it reaches the printer through the
    // preferences reader. So it must be set before each round over the trees.
    for (MVectorStyle::Type style : {MVectorStyle::bold, MVectorStyle::arrow}) {
        oraclePreferences().vectorStyle = style;
        setDrawingPreferencesReader([] { return oraclePreferences(); });
        for (auto& [name, tree] : trees) {
            const std::string row = name + (style == MVectorStyle::bold ? " (bold)" : " (arrow)");
            SCOPED_TRACE(row);
            for (MMathJax::Type type : {MMathJax::TeX, MMathJax::AsciiMath}) {
                ASSERT_TRUE(tree.canGetForMathJax(type));
                add(row, type, tree.printToMathJax(type, 0, 0, 0, 0, 0));
            }
        }
    }
    // The reader is global state and is removed here, so the piecewise function below and later
    // tests do not print with the last style.
    setDrawingPreferencesReader(nullptr);

    MPiecewiseFunction f;
    // The second branch has a vector as its value, which puts vector notation inside the piecewise
    // notation.
    ASSERT_TRUE(f.parse("[piecewise function [x+1] if [x < 0], [vector(x, 2)] if [x >= 0]]"));
    for (MMathJax::Type type : {MMathJax::TeX, MMathJax::AsciiMath}) {
        ASSERT_TRUE(f.canGetForMathJax(type));
        add("piecewise", type, f.getForMathJaxInsideMathOnly(type));
    }
    expectRenderersAccept(corpus);
}
