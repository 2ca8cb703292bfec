#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

class CString;

// Text for a MathJax renderer, and the helpers that every writer of it shares: joining fragments with
// exactly the spaces that keep the renderer from merging them, HTML escaping, the tests that tell whether a
// fragment is one element (so callers know when to group), fraction arguments, relation symbols, text blocks
// and italic text. Texts are UTF-8; positions count characters.
class MMathJax
{
public:
    enum Type : int
    {
        TeX = 0,       // shown between "\(" and "\)"
        AsciiMath = 1, // shown between backticks
        Both = 2       // both asked for, the shorter kept (MPrintable::getForMathJax)
    };

    // Null-terminated word tables; TeX names are given without their backslash.
    static const char* const asciiMathCommands[];
    static const char* const asciiMathSpecialSymbols[];
    // A longer name stands before a shorter one that is its prefix: prefix tests take the first hit.
    static const char* const asciiMathUnaryFunctions[];
    static const char* const asciiMathBinaryFunctions[];
    static const char* const texGreekLetters[];
    static const char* const texSymbols[];
    static const char* const texCommandsOneParam[];
    static const char* const texCommandsTwoParam[];
    // The AsciiMath commands by ascending length; empty until initMathJaxData, and only read afterwards.
    static QList<QString> g_AsciiMathCommandsSorted;

    // Fills the sorted command list once; called at start-up before any worker thread exists.
    static void initMathJaxData();

    static CString concat(Type type, const CString& a, const CString& b);
    static CString concat(Type type, const CString& a, const CString& b, const CString& c);
    static CString concat(Type type, const CString& a, const CString& b, const CString& c, const CString& d);
    static CString concat(Type type, const CString& a, const CString& b, const CString& c, const CString& d,
                          const CString& e);
    static CString concat(Type type, const CString& a, const CString& b, const CString& c, const CString& d,
                          const CString& e, const CString& f);

    // Escapes HTML and breaks MathJax delimiters so that plain text never turns into a formula.
    static CString textToHtml(CString text);
    static bool canBeTextSubscript(Type type, const CString& text);
    static CString textToSubscript(Type type, const CString& text);
    static bool isNumberLiteral(const CString& text, bool allowMinus);
    static bool isOneAsciiMathElement(const CString& text, bool allowSubscript, bool allowSuperscript);
    static bool isAsciiMathUnaryFunctionCall(const CString& text);
    static int firstCharOutsideParen(const CString& text, char c);
    static bool isOneTexElement(const CString& text);
    static CString makeTeXFracArgument(const CString& text);
    static CString makeTeXFracArgument(long n);
    // Relation codes 40 <, 50 >, 60 <=, 70 >=, 100 not equal; anything else gives the empty text.
    static CString getInequalitySymbol(Type type, int relation);
    static CString formatTextBlock(Type type, const CString& text);
    // Empty when the text cannot be set in italics for the syntax.
    static CString formatItalicText(Type type, const CString& text);
};
