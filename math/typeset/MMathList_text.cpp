// The text forms of a math list: the typed edit text, the MathJax text and the spoken text.

#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathFigure.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"

#include <QtCore/QString>

namespace {

// What a screen reader should say for a MathJax text: no delimiters, style spans or HTML escapes, and
// AsciiMath's text blocks as their words.
CString spokenWords(const CString& mathJax)
{
    QString text = QString::fromUtf8(static_cast<const char*>(mathJax), mathJax.GetLength());
    // Delimiters first: a typed "\(" was broken with an HTML comment, which then goes with the tags.
    text.remove(QStringLiteral("\\(")).remove(QStringLiteral("\\)")).remove(QLatin1Char('`'));
    QString words;
    words.reserve(text.size());
    bool inTag = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('<'))
            inTag = true;
        else if (c == QLatin1Char('>') && inTag)
            inTag = false;
        else if (!inTag)
            words.append(c);
    }
    // A text block's parentheses are syntax, not speech. Each pass removes a block's syntax or steps past
    // a word that only ends in "text(".
    const QString block = QStringLiteral("text(");
    for (qsizetype at = words.indexOf(block); at >= 0; at = words.indexOf(block, at)) {
        if (at > 0 && words[at - 1].isLetter()) {
            at += block.size();
            continue;
        }
        int depth = 1;
        qsizetype end = at + block.size();
        for (; end < words.size() && depth > 0; ++end) {
            if (words[end] == QLatin1Char('('))
                ++depth;
            else if (words[end] == QLatin1Char(')'))
                --depth;
        }
        if (depth != 0)
            break;
        words.remove(end - 1, 1);
        words.remove(at, block.size());
    }
    words.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "))
        .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&#39;"), QStringLiteral("'"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    const QByteArray bytes = words.toUtf8();
    return CString(bytes.constData(), int(bytes.size()));
}

// The object's words: its MathJax form without its style, so that italics or underlining, which refuse a
// MathJax form, still have words. Empty for kinds without one (figures, graphs).
CString spokenTextOf(const MMathObject& object)
{
    MMathObject plain(object);
    plain.setBaseFontSize(0);
    plain.setTextColor(0);
    plain.setTextBoldness(400);
    plain.makeTextItalic(0);
    plain.makeTextUnderlined(0);
    CString form =
        plain.canGetForMathJax(MMathJax::AsciiMath) ? plain.getForMathJax(MMathJax::AsciiMath) : CString();
    if (form.IsEmpty() && plain.canGetForMathJax(MMathJax::Both))
        form = plain.getForMathJax(MMathJax::Both);
    return spokenWords(form);
}

} // namespace

bool MMathList::canManualEdit(int allowLines) const
{
    for (int i = 0; i < count(); ++i) {
        const MMathObject* object = (*this)[i];
        if (!object->canManualEdit())
            return false;
        // A multi-line text is edited as a whole; a line may not hold lines itself.
        if (object->getType() == MMathObject::verticalListType && (allowLines == 0 || count() > 1))
            return false;
    }
    return true;
}

CString MMathList::getManualEditFormat() const
{
    CString text;
    for (int i = 0; i < count(); ++i)
        text += (*this)[i]->getManualEditFormat();
    return text;
}

bool MMathList::canGetForMathJax(MMathJax::Type type)
{
    for (int i = 0; i < count(); ++i) {
        if (!(*this)[i]->canGetForMathJax(type))
            return false;
    }
    return true;
}

CString MMathList::getForMathJax(MMathJax::Type type)
{
    CString text;
    for (int i = 0; i < count(); ++i)
        text += (*this)[i]->getForMathJax(type);
    return text;
}

CString MMathList::getForMathJaxInsideMathOnly(MMathJax::Type type)
{
    return count() == 1 ? (*this)[0]->getForMathJaxInsideMathOnly(type) : CString();
}

CString MMathList::vnAccessibleText(int level) const
{
    CString text;
    for (int i = 0; i < count(); ++i) {
        MMathObject* object = (*this)[i];
        const bool describedFigure = object->getType() == MMathObject::shapeType && object->getFigure() &&
                                     !object->getFigure()->figureDescription().IsEmpty();
        // Plain words, not the MathJax markup: a screen reader would spell out tags, backticks and escapes.
        if (!describedFigure && object->canGetForMathJax(MMathJax::Both)) {
            text += spokenTextOf(*object);
            continue;
        }
        CString spoken = object->vnDescribe(level);
        if (spoken.IsEmpty())
            spoken = spokenTextOf(*object);
        if (spoken.IsEmpty())
            spoken = object->getManualEditFormat();
        if (spoken.IsEmpty())
            continue;
        if (!text.IsEmpty())
            text += "  ";
        text += spoken + "  ";
    }
    return text;
}
