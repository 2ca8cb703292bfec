/*
 * Joins, escapes and classifies TeX and AsciiMath fragments by scanning them against fixed word
 * tables. The one-element tests tell whether a fragment needs grouping, and concat glues
 * fragments, adding a space only where plain joining would change how they are read. The single
 * mutable state is the sorted command list: initMathJaxData has to fill it before concat handles
 * AsciiMath, since with an empty list "p" and "i" would run together as "pi". The text formatters
 * call textToHtml themselves, so text escaped beforehand would be escaped twice.
 */
#include "output/MMathJax.h"

#include "core/CString.h"

#include <algorithm>

QList<QString> MMathJax::g_AsciiMathCommandsSorted;

// initMathJaxData copies and sorts these words, so their order here is free, but the closing null
// has to stay: the copying loop has no other end. A word left out can arise unnoticed where concat
// joins two pieces.
const char* const MMathJax::asciiMathCommands[] = {
    "alpha",
    "beta",
    "chi",
    "delta",
    "Delta",
    "epsi",
    "varepsilon",
    "eta",
    "gamma",
    "Gamma",
    "iota",
    "kappa",
    "lambda",
    "Lambda",
    "lamda",
    "Lamda",
    "mu",
    "nu",
    "omega",
    "Omega",
    "phi",
    "varphi",
    "Phi",
    "pi",
    "Pi",
    "psi",
    "Psi",
    "rho",
    "sigma",
    "Sigma",
    "tau",
    "theta",
    "vartheta",
    "Theta",
    "upsilon",
    "xi",
    "Xi",
    "zeta",
    "epsilon",
    "**",
    "***",
    "//",
    "\\\\",
    "setminus",
    "xx",
    "|><",
    "><|",
    "|><|",
    "-:",
    "divide",
    "o+",
    "ox",
    "o.",
    "sum",
    "prod",
    "^^",
    "^^^",
    "vv",
    "vvv",
    "nn",
    "nnn",
    "uu",
    "uuu",
    "cdot",
    "ast",
    "star",
    "backslash",
    "times",
    "ltimes",
    "rtimes",
    "bowtie",
    "div",
    "circ",
    "oplus",
    "otimes",
    "odot",
    "wedge",
    "bigwedge",
    "vee",
    "bigvee",
    "cap",
    "bigcap",
    "cup",
    "bigcup",
    "!=",
    ":=",
    "lt",
    "<=",
    "lt=",
    "gt",
    ">=",
    "gt=",
    "-<",
    "-lt",
    ">-",
    "-<=",
    ">-=",
    "in",
    "!in",
    "sub",
    "sup",
    "sube",
    "supe",
    "-=",
    "~=",
    "~~",
    "prop",
    "ne",
    "le",
    "leq",
    "ge",
    "geq",
    "prec",
    "succ",
    "preceq",
    "succeq",
    "notin",
    "subset",
    "supset",
    "subseteq",
    "supseteq",
    "equiv",
    "cong",
    "approx",
    "sim",
    "propto",
    "and",
    "or",
    "not",
    "=>",
    "if",
    "<=>",
    "AA",
    "EE",
    "_|_",
    "TT",
    "|--",
    "|==",
    "neg",
    "implies",
    "iff",
    "forall",
    "exists",
    "bot",
    "top",
    "vdash",
    "models",
    "left(",
    "right)",
    "left[",
    "right]",
    ":|:",
    "|:",
    ":|",
    "(:",
    ":)",
    "<<",
    ">>",
    "{:",
    ":}",
    "langle",
    "rangle",
    "int",
    "dx",
    "dy",
    "dz",
    "dt",
    "oint",
    "del",
    "grad",
    "+-",
    "-+",
    "O/",
    "oo",
    "aleph",
    "...",
    ":.",
    ":'",
    "/_",
    "/_\\",
    "tilde",
    "\\ ",
    "frown",
    "quad",
    "qquad",
    "cdots",
    "vdots",
    "ddots",
    "diamond",
    "square",
    "|__",
    "__|",
    "|~",
    "~|",
    "CC",
    "NN",
    "QQ",
    "RR",
    "ZZ",
    "partial",
    "nabla",
    "pm",
    "mp",
    "emptyset",
    "infty",
    "ldots",
    "therefore",
    "because",
    "angle",
    "triangleprime",
    "lfloor",
    "rfloor",
    "lceiling",
    "rceiling",
    "lim",
    "Lim",
    "sin",
    "cos",
    "tan",
    "sinh",
    "cosh",
    "tanh",
    "cot",
    "sec",
    "csc",
    "arcsin",
    "arccos",
    "arctan",
    "coth",
    "sech",
    "csch",
    "exp",
    "abs",
    "norm",
    "floor",
    "ceil",
    "log",
    "ln",
    "det",
    "dim",
    "mod",
    "gcd",
    "lcm",
    "lub",
    "glb",
    "min",
    "max",
    "Sin",
    "Cos",
    "Tan",
    "Sinh",
    "Cosh",
    "Tanh",
    "Cot",
    "Sec",
    "Csc",
    "Arcsin",
    "Arccos",
    "Arctan",
    "Coth",
    "Sech",
    "Csch",
    "Abs",
    "Log",
    "Ln",
    "uarr",
    "darr",
    "rarr",
    "->",
    ">->",
    "->>",
    ">->>",
    "|->",
    "larr",
    "harr",
    "rArr",
    "lArr",
    "hArr",
    "uparrow",
    "downarrow",
    "rightarrow",
    "to",
    "rightarrowtail",
    "twoheadrightarrow",
    "twoheadrightarrowtail",
    "mapsto",
    "leftarrow",
    "leftrightarrow",
    "Rightarrow",
    "Leftarrow",
    "Leftrightarrow",
    "sqrt",
    "root",
    "frac",
    "stackrel",
    "overset",
    "underset",
    "hat",
    "bar",
    "vec",
    "dot",
    "ddot",
    "ul",
    "ubrace",
    "obrace",
    "text",
    "mbox",
    "color",
    "cancel",
    "bb",
    "mathbf",
    "sf",
    "mathsf",
    "bbb",
    "mathbb",
    "cc",
    "mathcal",
    "tt",
    "mathtt",
    "fr",
    "mathfrak",
    "overline",
    "underline",
    "underbrace",
    "overbrace",
    "overarc",
    "overparen",
    nullptr,
};

// isOneAsciiMathElement compares these as whole words, so their order does not matter.
const char* const MMathJax::asciiMathSpecialSymbols[] = {
    "int",      "dx",     "dy",      "dz",    "dt",         "oint", "del",     "grad",  "alpha", "beta",
    "chi",      "delta",  "Delta",   "epsi",  "varepsilon", "eta",  "gamma",   "Gamma", "iota",  "kappa",
    "lambda",   "Lambda", "lamda",   "Lamda", "mu",         "nu",   "omega",   "Omega", "phi",   "varphi",
    "Phi",      "pi",     "Pi",      "psi",   "Psi",        "rho",  "sigma",   "Sigma", "tau",   "theta",
    "vartheta", "Theta",  "upsilon", "xi",    "Xi",         "zeta", "epsilon", nullptr,
};

// With "sin" ahead of "sinh", the call "sinh(x)" would be cut to "h(x)" and refused, as that is
// neither a group nor another function name.
const char* const MMathJax::asciiMathUnaryFunctions[] = {
    "sqrt",    "sinh",      "sin",      "cosh",   "cos",      "tanh",      "tan",        "coth",
    "cot",     "sech",      "sec",      "csch",   "csc",      "arcsin",    "arccos",     "arctan",
    "exp",     "abs",       "norm",     "floor",  "ceil",     "log",       "ln",         "det",
    "gcd",     "lcm",       "hat",      "bar",    "vec",      "dot",       "ddot",       "ul",
    "ubrace",  "obrace",    "mathfrak", "cancel", "overline", "underline", "underbrace", "overbrace",
    "overarc", "overparen", nullptr,
};

// isOneAsciiMathElement accepts these only with both arguments in parentheses, as in "frac(1)(2)".
const char* const MMathJax::asciiMathBinaryFunctions[] = {
    "root", "frac", "color", "stackrel", "overset", "underset", nullptr,
};

// Used in two ways: isInTable compares a whole name, while isOneTexElement also looks for an entry
// right behind a backslash, to step over an argument such as "\pi".
const char* const MMathJax::texGreekLetters[] = {
    "alpha",  "beta",     "gamma",  "delta", "epsilon", "zeta",    "eta",        "theta",    "iota",
    "kappa",  "lambda",   "mu",     "nu",    "xi",      "omicron", "pi",         "rho",      "sigma",
    "tau",    "upsilon",  "phi",    "chi",   "psi",     "omega",   "varepsilon", "vartheta", "varpi",
    "varrho", "varsigma", "varphi", "Gamma", "Delta",   "Theta",   "Lambda",     "Xi",       "Pi",
    "Sigma",  "Upsilon",  "Phi",    "Psi",   "Omega",   nullptr,
};

const char* const MMathJax::texSymbols[] = {
    "div",       "infty",     "cdots",        "times",        "neq",       "triangle", "angle",
    "llbracket", "rrbracket", "llbracketstr", "rrbracketstr", "circledot", nullptr,
};

// isOneTexElement looks here only after counting exactly one argument, and in texCommandsTwoParam
// after counting two, so a command entered in the wrong table fails the test in its complete form.
const char* const MMathJax::texCommandsOneParam[] = {
    "text",
    "sqrt",
    "hat",
    "acute",
    "bar",
    "dot",
    "breve",
    "check",
    "grave",
    "vec",
    "ddot",
    "tilde",
    "widetilde",
    "widehat",
    "overleftarrow",
    "overrightarrow",
    "overleftrightarrow",
    "overline",
    "underline",
    "overbrace",
    "underbrace",
    "overparen",
    "overarc",
    "textit",
    nullptr,
};

const char* const MMathJax::texCommandsTwoParam[] = {
    "frac",
    "dfrac",
    "tfrac",
    nullptr,
};

namespace {

// Accepts ASCII letters alone, the ones that can continue a TeX control word. formatItalicText
// also relies on this when it narrows a letter to one char.
bool isLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

// ASCII digits only, unlike QChar::isDigit, which also accepts the decimal digits of other
// scripts.
bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isInTable(const char* const* table, const QString& word)
{
    for (; *table; ++table) {
        if (word == QLatin1String(*table))
            return true;
    }
    return false;
}

// The first entry of the table that begins the text, or null.
const char* firstPrefixIn(const char* const* table, const QString& text, int from = 0)
{
    // No table entry is empty, so a search from the very end of the text gives null.
    for (; *table; ++table) {
        if (QStringView(text).mid(from).startsWith(QLatin1String(*table)))
            return *table;
    }
    return nullptr;
}

// The position of the character that closes the group opened at position open, or -1.
int groupEnd(const QString& text, int open, QChar opening, QChar closing)
{
    // The character at open has to be the opening one: it raises depth to 1, and only its own
    // partner brings it back to 0. In "((a)b)" from 0 the depth runs 1, 2, 1, 0 and the result is
    // 5.
    int depth = 0;
    for (int i = open; i < text.size(); ++i) {
        if (text[i] == opening) {
            ++depth;
        } else if (text[i] == closing && --depth == 0) {
            return i;
        }
    }
    return -1;
}

bool isOneGroup(const QString& text, QChar opening, QChar closing)
{
    // Looking at the first and last characters is not enough: "(a)(b)" begins and ends right, yet
    // its first group closes at 2 instead of 5.
    return !text.isEmpty() && text[0] == opening && groupEnd(text, 0, opening, closing) == text.size() - 1;
}

// The first c at parenthesis depth zero, or -1; a closing parenthesis that would go below zero ends the
// search.
int firstAtDepthZero(const QString& text, QChar c)
{
    // For '^' in "(a^b)^c" the result is 5, because the one at 2 stands at depth one.
    int depth = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('(')) {
            ++depth;
        } else if (text[i] == QLatin1Char(')')) {
            if (--depth < 0)
                return -1;
        } else if (depth == 0 && text[i] == c) {
            return i;
        }
    }
    return -1;
}

QString toQString(const CString& text)
{
    // GetLength counts UTF-8 bytes, so it differs from the size of the resulting QString once the
    // text holds a non-ASCII character.
    return QString::fromUtf8(static_cast<const char*>(text), text.GetLength());
}

CString fromQString(const QString& text)
{
    // The named array keeps the bytes alive while CString reads them through the raw pointer.
    const QByteArray bytes = text.toUtf8();
    return CString(bytes.constData(), int(bytes.size()));
}

bool isTexGreekOrSymbol(const QString& name)
{
    return isInTable(MMathJax::texGreekLetters, name) || isInTable(MMathJax::texSymbols, name);
}

} // namespace

void MMathJax::initMathJaxData()
{
    // Without this check a second call would append every word again.
    if (!g_AsciiMathCommandsSorted.isEmpty())
        return;
    for (const char* const* word = asciiMathCommands; *word; ++word)
        g_AsciiMathCommandsSorted.append(QString::fromUtf8(*word));
    // concat leaves its search at the first word longer than the joined text, which is right only
    // if no shorter word follows.
    std::stable_sort(g_AsciiMathCommandsSorted.begin(), g_AsciiMathCommandsSorted.end(),
                     [](const QString& x, const QString& y) { return x.size() < y.size(); });
}

// Puts one space between a and b if plain joining would change how they are read. Every type
// except AsciiMath, so Both as well, follows the TeX rules. An empty side gives back the other one
// unchanged, and the front and back calls further down depend on that early return.
CString MMathJax::concat(Type type, const CString& a, const CString& b)
{
    if (a.IsEmpty())
        return b;
    if (b.IsEmpty())
        return a;
    const QString left = toQString(a);
    const QString right = toQString(b);
    const CString joined = a + b;
    const CString spaced = a + " " + b;
    if (type == AsciiMath) {
        // "1" and "2" would merge into 12, and "1" and ".5" into 1.5.
        if (isDigit(left.back()) && (isDigit(right.front()) || right.front() == QLatin1Char('.')))
            return spaced;
        // A command word that would straddle the junction would be read as that command.
        const QString whole = left + right;
        const int la = int(left.size());
        const int lb = int(right.size());
        for (const QString& word : g_AsciiMathCommandsSorted) {
            const int length = int(word.size());
            if (length > la + lb)
                break;
            // The search starts at the first position from which the word reaches into b, and a
            // hit counts only if it begins inside a. For "p" and "i" with the word "pi", la is 1
            // and length 2: the start is max(-1, -1) + 1 = 0, the hit at 0 is within la - 1 = 0,
            // and the result is "p i". Commands lying wholly inside a or b do not cause a space.
            const int found = int(whole.indexOf(word, std::max(la - length, -1) + 1));
            if (found >= 0 && found <= la - 1)
                return spaced;
        }
        return joined;
    }
    if (!isLetter(right.front()))
        return joined;
    // Walks back over the letters that end a, to see whether a backslash precedes them. "\alpha"
    // and "x" need the space, or they would become "\alphax"; "2a" and "x" do not.
    int i = int(left.size()) - 1;
    while (i >= 0 && isLetter(left[i]))
        --i;
    if (i < 0 || left[i] != QLatin1Char('\\'))
        return joined;
    // Two backslashes form a command of their own, so letters behind them are ordinary and can be
    // joined directly. A run of three is that command followed by the start of a control word.
    int backslashes = 0;
    for (; i >= 0 && left[i] == QLatin1Char('\\'); --i)
        ++backslashes;
    // An odd run ends in a control word, which the letters of b would lengthen.
    return backslashes % 2 == 1 ? spaced : joined;
}

// Works from the left, so each junction is tested against everything gathered so far. A command
// spread over short pieces is still caught: "s" and "u" give "su", then "m" would complete "sum"
// and the result is "su m".
CString MMathJax::concat(Type type, const CString& a, const CString& b, const CString& c)
{
    return concat(type, concat(type, a, b), c);
}

CString MMathJax::concat(Type type, const CString& a, const CString& b, const CString& c, const CString& d)
{
    return concat(type, concat(type, a, b, c), d);
}

CString MMathJax::concat(Type type, const CString& a, const CString& b, const CString& c, const CString& d,
                         const CString& e)
{
    return concat(type, concat(type, a, b, c, d), e);
}

CString MMathJax::concat(Type type, const CString& a, const CString& b, const CString& c, const CString& d,
                         const CString& e, const CString& f)
{
    return concat(type, concat(type, a, b, c, d, e), f);
}

CString MMathJax::textToHtml(CString text)
{
    // The ampersand goes first, or the entities written by the next two replacements would be
    // escaped again.
    text.Replace("&", "&amp;");
    text.Replace("<", "&lt;");
    text.Replace(">", "&gt;");
    text.Replace("`", "'");
    // An empty HTML comment splits the delimiter: nothing shows on the page, yet "\(" no longer
    // stands in the text. This has to come after the '<' replacement, which would otherwise turn
    // the comment into visible text.
    text.Replace("\\(", "\\<!---->(");
    text.Replace("\\)", "\\<!---->)");
    // HTML collapses runs of spaces, so every second one becomes a no-break space. The replacement
    // holds no double space itself, which lets the loop end.
    while (text.Find("  ") >= 0)
        text.Replace("  ", " &nbsp;");
    return text;
}

// In AsciiMath a parenthesis could close the surrounding "text(...)" too early. For the other
// types a brace could do the same to a TeX group, and a delimiter could end the formula.
bool MMathJax::canBeTextSubscript(Type type, const CString& text)
{
    if (type == AsciiMath)
        return text.Find('(') < 0 && text.Find(')') < 0;
    return text.Find('{') < 0 && text.Find('}') < 0 && text.Find("\\(") < 0 && text.Find("\\)") < 0;
}

CString MMathJax::textToSubscript(Type, const CString& text)
{
    return textToHtml(text);
}

// Allows one point, which may lead but not end the number: ".5" and "1.5" pass, "5." and "1.2.3"
// do not. A minus is accepted only in front, and only with allowMinus.
bool MMathJax::isNumberLiteral(const CString& text, bool allowMinus)
{
    const QString s = toQString(text);
    if (s.isEmpty())
        return false;
    // Without a point this is -1, which would equal size - 1 for an empty text; that case has
    // already returned.
    const int point = int(s.indexOf(QLatin1Char('.')));
    if (point == s.size() - 1)
        return false;
    const int start = allowMinus && s[0] == QLatin1Char('-') ? 1 : 0;
    for (int i = start; i < s.size(); ++i) {
        if (i != point && !isDigit(s[i]))
            return false;
    }
    return true;
}

// The two flags say whether a subscript or a power at parenthesis depth zero is still permitted.
// The recursion clears them for the script parts, so that a second script of the same kind is
// refused.
bool MMathJax::isOneAsciiMathElement(const CString& text, bool allowSubscript, bool allowSuperscript)
{
    const QString s = toQString(text);
    if (s.size() == 2 && s[0] == QLatin1Char('-') && (isLetter(s[1]) || isDigit(s[1])))
        return true;
    if (s.size() == 1 && (isLetter(s[0]) || isDigit(s[0])))
        return true;
    if (isNumberLiteral(text, true))
        return true;
    // The power is split off before the subscript, so "x_1^2" divides into the base "x_1" and the
    // exponent "2". "x^2_1" fails because its exponent "2_1" may carry no subscript, and "x^2^3"
    // fails on the exponent "2^3".
    const int power = firstAtDepthZero(s, QLatin1Char('^'));
    if (power >= 0) {
        return allowSuperscript && isOneAsciiMathElement(fromQString(s.left(power)), allowSubscript, true) &&
               isOneAsciiMathElement(fromQString(s.mid(power + 1)), false, false);
    }
    const int subscript = firstAtDepthZero(s, QLatin1Char('_'));
    if (subscript >= 0) {
        return allowSubscript && isOneAsciiMathElement(fromQString(s.left(subscript)), true, true) &&
               isOneAsciiMathElement(fromQString(s.mid(subscript + 1)), false, true);
    }
    // AsciiMath ends the text at the first closing parenthesis, so "text(a)" is one element but
    // "text(a(b))" is not.
    if (s.startsWith(QLatin1String("text(")))
        return s.size() > 5 && s.indexOf(QLatin1Char(')'), 5) == s.size() - 1;
    if (isOneGroup(s, QLatin1Char('('), QLatin1Char(')')))
        return true;
    if (isInTable(asciiMathSpecialSymbols, s))
        return true;
    if (isAsciiMathUnaryFunctionCall(text))
        return true;
    const char* binary = firstPrefixIn(asciiMathBinaryFunctions, s);
    if (!binary)
        return false;
    const int length = int(qstrlen(binary));
    const int size = int(s.size());
    if (!(length < size - 4) || s[length] != QLatin1Char('('))
        return false;
    // In "frac(1)(2)" length is 4 and size 10: the first group ends at 6, the second runs from 7
    // to 9, the last position. Anything behind the second group makes the test fail.
    const int first = groupEnd(s, length, QLatin1Char('('), QLatin1Char(')'));
    return first >= 0 && first + 1 < size - 2 && s[first + 1] == QLatin1Char('(') &&
           groupEnd(s, first + 1, QLatin1Char('('), QLatin1Char(')')) == size - 1;
}

bool MMathJax::isAsciiMathUnaryFunctionCall(const CString& text)
{
    QString rest = toQString(text);
    // 'sin cos x' is one call: each name in turn takes the rest as its argument.
    for (;;) {
        // Each round cuts off one name, so the loop has to end. "sin cos x" shrinks to "cos x",
        // then to "x", and passes; a bare "sin" leaves nothing, finds no further name and fails.
        const char* name = firstPrefixIn(asciiMathUnaryFunctions, rest);
        if (!name)
            return false;
        rest = rest.mid(int(qstrlen(name)));
        while (rest.startsWith(QLatin1Char(' ')))
            rest.remove(0, 1);
        if (rest.size() == 1 && rest[0] != QLatin1Char('(') && rest[0] != QLatin1Char(')'))
            return true;
        // A minus is not accepted here, so "sin 12" is one call while "sin -1" is not.
        if (isOneGroup(rest, QLatin1Char('('), QLatin1Char(')')) || isNumberLiteral(fromQString(rest), false))
            return true;
    }
}

// The result is no byte offset: for "é^2" it is 1, although '^' is the third byte of the UTF-8
// text.
int MMathJax::firstCharOutsideParen(const CString& text, char c)
{
    return firstAtDepthZero(toQString(text), QLatin1Char(c));
}

// Accepts one character, one braced group, or one backslash command with exactly the arguments it
// takes: "\frac12" passes, "\frac123" has one too many.
bool MMathJax::isOneTexElement(const CString& text)
{
    const QString s = toQString(text);
    if (s.size() == 1 &&
        (isDigit(s[0]) || isLetter(s[0]) || s[0] == QLatin1Char('-') || s[0] == QLatin1Char('+')))
        return true;
    if (isOneGroup(s, QLatin1Char('{'), QLatin1Char('}')))
        return true;
    if (s.size() < 2 || s[0] != QLatin1Char('\\'))
        return false;
    int end = 1;
    while (end < s.size() && isLetter(s[end]))
        ++end;
    const QString name = s.mid(1, end - 1);
    const int size = int(s.size());
    // sqrt has its own branch because of the optional index in brackets, whose characters the
    // general count below would take for separate arguments.
    if (name == QLatin1String("sqrt")) {
        if (size < name.size() + 2)
            return false;
        int argument = end;
        // The shortest form with an index, "\sqrt[3]2", has nine characters, which is name.size()
        // + 5.
        if (s[argument] == QLatin1Char('[') && size >= name.size() + 5) {
            const int close = groupEnd(s, argument, QLatin1Char('['), QLatin1Char(']'));
            if (close < 0)
                return false;
            argument = close + 1;
        }
        const QString rest = s.mid(argument);
        if (rest.size() == 1 && isDigit(rest[0]))
            return true;
        QString trimmed = rest;
        while (trimmed.startsWith(QLatin1Char(' ')))
            trimmed.remove(0, 1);
        if (trimmed.size() == 1 && (isDigit(trimmed[0]) || isLetter(trimmed[0])))
            return true;
        // The index may end the text, so argument can equal size and is checked before s[argument]
        // is read.
        return argument < size && s[argument] == QLatin1Char('{') &&
               groupEnd(s, argument, QLatin1Char('{'), QLatin1Char('}')) == size - 1;
    }
    if (end == size)
        return isTexGreekOrSymbol(name);
    // Counts braced groups, known symbols and single characters at depth zero; spaces do not
    // count. In "\frac\pi2" the backslash at 5 starts "pi", which makes one argument and moves i
    // to 7; the loop step then reaches "2", the second argument.
    int arguments = 0;
    int depth = 0;
    for (int i = end; i < size; ++i) {
        const QChar c = s[i];
        if (c == QLatin1Char('{')) {
            ++depth;
        } else if (c == QLatin1Char('}')) {
            if (depth == 0)
                return false;
            if (--depth == 0)
                ++arguments;
        } else if (depth == 0 && c == QLatin1Char('\\')) {
            const char* symbol = firstPrefixIn(texGreekLetters, s, i + 1);
            if (!symbol)
                symbol = firstPrefixIn(texSymbols, s, i + 1);
            if (symbol) {
                ++arguments;
                i += int(qstrlen(symbol));
            }
        } else if (depth == 0 && c != QLatin1Char(' ')) {
            ++arguments;
        }
    }
    switch (arguments) {
    case 0:
        // A trailing space brings "\alpha " here, and it passes; "\hat " fails because its
        // argument is absent.
        return isTexGreekOrSymbol(name);
    case 1:
        return isInTable(texCommandsOneParam, name);
    case 2:
        return isInTable(texCommandsTwoParam, name);
    default:
        return false;
    }
}

// TeX takes a single token as an argument of \frac, so "x", "{a+b}" and "\pi" stay as they are,
// while "12" becomes "{12}". A letter returned bare still needs the space that concat puts behind
// "\frac".
CString MMathJax::makeTeXFracArgument(const CString& text)
{
    const QString s = toQString(text);
    if (s.size() < 2 || isOneGroup(s, QLatin1Char('{'), QLatin1Char('}')) ||
        (s[0] == QLatin1Char('\\') && isTexGreekOrSymbol(s.mid(1))))
        return text;
    return "{" + text + "}";
}

CString MMathJax::makeTeXFracArgument(long n)
{
    CString text;
    // Only one digit is a single token: 7 gives "7" and 12 gives "{12}". -3 gives "{-3}", since
    // without braces TeX would take just the minus.
    text.Format(n >= 0 && n <= 9 ? "%li" : "{%li}", n);
    return text;
}

// Both gets the AsciiMath spelling. No result contains a raw '<', which HTML could read as the
// start of a tag.
CString MMathJax::getInequalitySymbol(Type type, int relation)
{
    const bool tex = type == TeX;
    switch (relation) {
    case 40:
        return tex ? "\\lt" : "lt";
    case 50:
        return ">";
    case 60:
        return tex ? "\\le" : "lt=";
    case 70:
        return tex ? "\\ge" : ">=";
    case 100:
        return tex ? "\\ne" : "!=";
    default:
        return CString();
    }
}

namespace {

// The characters that TeX reads as escapes, groups, parameters, math shifts, comments, alignment, scripts
// and ties. Raw inside a text block one of them lets the rest of the text act as TeX on the receiving page,
// and the renderers disagree on escapes inside \text, so each is set in math mode in a form that KaTeX and
// MathJax (without its text-macros extension) both show as the character itself.
const char* texSafeForm(char c)
{
    switch (c) {
    case '\\':
        return "\\verb|\\|";
    case '^':
        return "\\verb|^|";
    case '~':
        return "\\verb|~|";
    case '{':
        return "\\{";
    case '}':
        return "\\}";
    case '#':
        return "\\#";
    case '$':
        return "\\$";
    case '%':
        return "\\%";
    case '&':
        // Already HTML-escaped, because texTextRuns adds the safe forms without passing them
        // through textToHtml.
        return "\\&amp;";
    case '_':
        return "\\_";
    default:
        return nullptr;
    }
}

bool hasTexSpecial(const CString& text)
{
    for (const char* p = text; *p; ++p) {
        if (texSafeForm(*p))
            return true;
    }
    return false;
}

// The text as runs of command{escaped text} between the safe forms of the special characters.
CString texTextRuns(const char* command, const CString& text)
{
    CString result;
    CString run;
    // Skipping an empty run avoids "\text{}" between neighbouring special characters. Escaping
    // happens here, run by run, after the specials have been taken out.
    auto flush = [&] {
        if (!run.IsEmpty())
            result += command + ("{" + MMathJax::textToHtml(run) + "}");
        run = CString();
    };
    // Going byte by byte cannot split a UTF-8 character, as every special is ASCII and the bytes
    // of longer characters are not. With "\text", "a_b" becomes "\text{a}\_\text{b}".
    for (const char* p = text; *p; ++p) {
        if (const char* safe = texSafeForm(*p)) {
            flush();
            result += safe;
        } else {
            run += *p;
        }
    }
    // Writes the run behind the last special character, which would otherwise be lost.
    flush();
    return result;
}

} // namespace

CString MMathJax::formatTextBlock(Type type, const CString& text)
{
    // Tested on the raw text: after escaping, the '&' of an entity would itself count as special.
    if (type == TeX && hasTexSpecial(text))
        return texTextRuns("\\text", text);
    const CString escaped = textToHtml(text);
    if (type != TeX)
        return "text(" + escaped + ")";
    const QString s = toQString(escaped);
    // One character needs no braces, but a letter needs the space, or "\text" and "a" would become
    // the command "\texta". An escaped '<' is several characters long by now and gets braces.
    if (s.size() == 1)
        return (isLetter(s[0]) ? "\\text " : "\\text") + escaped;
    return "\\text{" + escaped + "}";
}

CString MMathJax::formatItalicText(Type type, const CString& text)
{
    if (text.IsEmpty())
        return text;
    const QString s = toQString(text);
    // TeX sets letters in math mode in italics by itself, so they go back bare.
    if (std::all_of(s.begin(), s.end(), isLetter)) {
        if (type == TeX)
            return text;
        // Letter by letter, so that no two letters form a command word ("pi" becomes "p i").
        CString result;
        for (const QChar letter : s)
            result = concat(type, result, CString(static_cast<char>(letter.unicode())));
        return result;
    }
    // Reached once text holds anything but ASCII letters: "x1" gives the empty text for AsciiMath
    // and "\textit{x1}" for TeX.
    if (type != TeX)
        return CString();
    return hasTexSpecial(text) ? texTextRuns("\\textit", text) : "\\textit{" + textToHtml(text) + "}";
}
