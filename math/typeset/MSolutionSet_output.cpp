// The texts, drawing and online forms of solution sets.

#include "math/objects/MSolutionSet.h"

#include "core/CPoint.h"
#include "core/VnText.h"
#include "math/typeset/MTypesetFonts.h"
#include "math/typeset/MTypesetText.h"

#include <QFont>
#include <QString>

#include <algorithm>

namespace {

// This text brings its own braces, while the one below is a prefix to a braced list.
constexpr const char* allRealsText = "{ All real numbers. }";
constexpr const char* allRealsExceptText = "All reals except ";

} // namespace

// Gives 0 when there is nothing to show, so callers can use the result as a condition: a
// multiplicity of 1 gives 0, and 2 gives 2. The flag is tested before m_multiplicities is indexed,
// so that vector is not read while multiplicities are off.
int MSolutionSet::shownMultiplicity(std::size_t i) const
{
    if (m_meaning != listed || !m_useMultiplicities || m_multiplicities[i] < 2)
        return 0;
    return m_multiplicities[i];
}

CString MSolutionSet::print() const
{
    // Solutions 2, with multiplicity 2, and 5 come out as "{2 mult. 2, 5}".
    auto braced = [this] {
        CString text = "{";
        for (std::size_t i = 0; i < m_solutions.size(); ++i) {
            text += (i > 0 ? ", " : "") + m_solutions[i].print();
            if (const int m = shownMultiplicity(i))
                text += formatString(" mult. %i", m);
        }
        return text + "}";
    };
    switch (m_meaning) {
    case listed:
        return m_solutions.empty() ? CString("NO SOLUTIONS") : braced();
    case allRealsExcept:
        return allRealsExceptText + braced();
    case allReals:
        return allRealsText;
    default:
        return "ERROR 33.112";
    }
}

CString MSolutionSet::getManualEditFormat()
{
    auto braced = [this] {
        CString text = "{";
        for (std::size_t i = 0; i < m_solutions.size(); ++i) {
            text += (i > 0 ? ", " : "") + m_solutions[i].getManualEditFormat(1, 0);
            if (const int m = shownMultiplicity(i))
                text += formatString(" mult. %i", m);
        }
        return text + "}";
    };
    switch (m_meaning) {
    case listed:
        // An empty set gives the object's own m_noSolutionText here, where print uses fixed words.
        return m_solutions.empty() ? m_noSolutionText : braced();
    case allRealsExcept:
        return allRealsExceptText + braced();
    case allReals:
        return allRealsText;
    default:
        return "# Illegal meaning-Error 87 #";
    }
}

MTextSize MSolutionSet::PDOutput(VnPainter* painter, CPoint& point, int measureOnly)
{
    return PDOutput(painter, point, setBaseFont(), measureOnly);
}

MTextSize MSolutionSet::PDOutput(VnPainter* painter, CPoint& point, QFont* font, int measureOnly)
{
    // Only measuring can stop at the stored size. A drawing call has to go through the parts to
    // paint them and move the point.
    if (measureOnly && m_sizeValid)
        return m_cachedSize;
    MTextSize total;
    auto plainText = [&](const CString& text) {
        total += appendToPD(painter, *font, QString(text), point, measureOnly);
    };
    if (m_meaning == listed && m_solutions.empty()) {
        plainText(m_noSolutionText);
    } else if (m_meaning == listed || m_meaning == allRealsExcept) {
        if (m_meaning == allRealsExcept)
            plainText(allRealsExceptText);
        // The left brace is stretched to a list that is drawn after it, so the list is measured
        // first on a copy of the point. Both braces take this one size.
        CPoint scratch = point;
        const MTextSize list = PDOutputSolutionList(painter, scratch, font, 1);
        QFont symbol = getSymbolFont(font, false);
        total +=
            appendToPDStretched(painter, &symbol, QStringLiteral("{"), point, list, 1, measureOnly, 18, 0.0);
        total += PDOutputSolutionList(painter, point, font, measureOnly);
        total +=
            appendToPDStretched(painter, &symbol, QStringLiteral("}"), point, list, 1, measureOnly, 18, 0.0);
    } else if (m_meaning == allReals) {
        plainText(allRealsText);
    }
    // The first pass of either kind fills the cache, so a drawing also serves later measuring.
    // Once it is valid, a drawing call returns the stored size and not the total it has just added
    // up.
    if (!m_sizeValid) {
        m_cachedSize = total;
        m_sizeValid = 1;
    }
    return m_cachedSize;
}

MTextSize MSolutionSet::PDOutputSolutionList(VnPainter* painter, CPoint& point, QFont* font, int measureOnly)
{
    MTextSize total;
    for (std::size_t i = 0; i < m_solutions.size(); ++i) {
        total += m_solutions[i].PDOutput(painter, point, font, 0, 0, 0, measureOnly, 0);
        if (const int m = shownMultiplicity(i))
            total += appendToPD(painter, *font, QString(formatString(" mult. %i", m)), point, measureOnly);
        // Written as i + 1 < size() because size() is unsigned and size() - 1 would wrap round on
        // an empty set.
        if (i + 1 < m_solutions.size())
            total += appendToPD(painter, *font, QStringLiteral(", "), point, measureOnly);
    }
    return total;
}

// The all-reals text holds no expression, so it fits any type. An empty list passes too, since
// all_of is true for it, and getForMathJax then has the no-solution text to show.
bool MSolutionSet::canGetForMathJax(MMathJax::Type type)
{
    switch (m_meaning) {
    case allReals:
        return true;
    case listed:
    case allRealsExcept:
        return std::all_of(m_solutions.begin(), m_solutions.end(),
                           [type](MExpression& s) { return s.canGetForMathJax(type); });
    default:
        return false;
    }
}

// The result goes among ordinary text, so a solution list is asked for with its math delimiters
// (wrap is true), while plain wording goes through textToHtml.
CString MSolutionSet::getForMathJax(MMathJax::Type type)
{
    switch (m_meaning) {
    case listed:
        return m_solutions.empty() ? MMathJax::textToHtml(m_noSolutionText)
                                   : printSolutionListToMathJax(type, true);
    case allRealsExcept:
        return allRealsExceptText + printSolutionListToMathJax(type, true);
    case allReals:
        return MMathJax::textToHtml(allRealsText);
    default:
        return CString();
    }
}

// Just the list without delimiters, for use inside a formula. The sets that getForMathJax
// describes in words give an empty string.
CString MSolutionSet::getForMathJaxInsideMathOnly(MMathJax::Type type)
{
    if (m_meaning != listed || m_solutions.empty())
        return CString();
    return printSolutionListToMathJax(type, false);
}

// One solution that does not fit simple braces is enough to give the whole list stretching ones.
// An empty list counts as simple.
bool MSolutionSet::solutionListCanBeSurroundedBySimpleTexBraces() const
{
    return std::all_of(m_solutions.begin(), m_solutions.end(),
                       [](const MExpression& s) { return s.canBeSurroundedBySimpleTexParen(); });
}

CString MSolutionSet::printSolutionListToMathJax(MMathJax::Type type, bool wrap)
{
    // For a type that is neither TeX nor AsciiMath, both forms are built and the shorter one is
    // used: AsciiMath of 12 characters beats TeX of 20, and a tie goes to TeX. A form that some
    // solution cannot provide stays empty and loses to the other. The recursion ends after one
    // level because the inner calls name a concrete type.
    if (type != MMathJax::TeX && type != MMathJax::AsciiMath) {
        const CString tex =
            canGetForMathJax(MMathJax::TeX) ? printSolutionListToMathJax(MMathJax::TeX, true) : "";
        const CString ascii = canGetForMathJax(MMathJax::AsciiMath)
                                  ? printSolutionListToMathJax(MMathJax::AsciiMath, true)
                                  : "";
        if (!ascii.IsEmpty() && (tex.IsEmpty() || ascii.GetLength() < tex.GetLength()))
            return ascii;
        return tex;
    }
    const bool tex = type == MMathJax::TeX;
    CString text;
    for (std::size_t i = 0; i < m_solutions.size(); ++i) {
        if (i > 0)
            text = MMathJax::concat(type, text, ",");
        text = MMathJax::concat(type, text, m_solutions[i].printToMathJax(type, 0, 0, 0, 0, 0));
        if (const int m = shownMultiplicity(i)) {
            const CString suffix = tex ? MMathJax::formatTextBlock(type, formatString(" mult. %i", m))
                                       : "\\ " + MMathJax::formatTextBlock(type, formatString("mult. %i", m));
            text = MMathJax::concat(type, text, suffix);
        }
    }
    // AsciiMath is finished here, with plain braces and backquotes as its math delimiters, so what
    // follows deals with TeX alone.
    if (!tex) {
        text = "{" + text + "}";
        return wrap ? "`" + text + "`" : text;
    }
    // A bare brace is special in TeX and would not be printed, hence the backslashes. The \left
    // and \right pair lets the braces grow with tall solutions.
    text = solutionListCanBeSurroundedBySimpleTexBraces() ? "\\{" + text + "\\}"
                                                          : "\\left\\{" + text + "\\right\\}";
    return wrap ? "\\(" + text + "\\)" : text;
}
