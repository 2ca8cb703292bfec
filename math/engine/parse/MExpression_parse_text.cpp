// The rewrites of typed text into explicit form.

#include "math/engine/MExpression.h"

#include "core/VnText.h"

#include <string>
#include <vector>

namespace {

// The text from index up to the next "(" is a function word.
bool functionNameAt(const std::string& text, size_t index)
{
    const size_t open = text.find('(', index);
    return open != std::string::npos &&
           MExpression::isNameOfFunction(text.substr(index, open - index).c_str());
}

// The characters of text[i] that sit inside double quotes: quoted text is a label, never math to rewrite.
std::string quotedMask(const std::string& text)
{
    std::string mask(text.size(), 0);
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"') {
            mask[i] = 1;
            quoted = !quoted;
        } else {
            mask[i] = quoted ? 1 : 0;
        }
    }
    return mask;
}

// Each step reads text and writes a fresh buffer, so every insertion is linear however many there are.
template <typename Emit>
std::string rewrite(const std::string& text, Emit emit)
{
    const std::string mask = quotedMask(text);
    std::string out;
    out.reserve(text.size() + text.size() / 4 + 8);
    for (size_t i = 0; i < text.size(); ++i) {
        if (mask[i])
            out += text[i];
        else
            emit(i, mask, out);
    }
    return out;
}

std::string removeSpaces(const std::string& text)
{
    int brackets = 0;
    return rewrite(text, [&](size_t i, const std::string&, std::string& out) {
        const char c = text[i];
        if (c == '[')
            ++brackets;
        else if (c == ']')
            --brackets;
        if (c != ' ' || brackets > 0)
            out += c;
    });
}

// "--" becomes "+" and runs of "+" become one, until neither is left.
std::string foldSigns(std::string text)
{
    for (bool again = true; again;) {
        again = false;
        text = rewrite(text, [&](size_t i, const std::string& mask, std::string& out) {
            const char c = text[i];
            const bool previousFree = i > 0 && !mask[i - 1];
            if (c == '-' && previousFree && text[i - 1] == '-' && !out.empty() && out.back() == '-') {
                out.back() = '+';
                again = true;
            } else {
                out += c;
            }
        });
        text = rewrite(text, [&](size_t i, const std::string& mask, std::string& out) {
            if (text[i] == '+' && i > 0 && !mask[i - 1] && text[i - 1] == '+')
                return;
            out += text[i];
        });
    }
    return text;
}

std::string removeUnaryPlus(const std::string& text)
{
    return rewrite(text, [&](size_t i, const std::string&, std::string& out) {
        const char c = text[i];
        const char before = out.empty() ? '\0' : out.back();
        if (c == '+' && (out.empty() || before == '*' || before == '/' || before == '^'))
            return;
        out += c;
    });
}

// The length of the special name (pi, theta ...) that the letters ending at last spell from their start,
// 0 when they spell none.
size_t specialNameEndingAt(const std::string& text, size_t last)
{
    size_t first = last;
    while (first > 0 && isLetter(text[first - 1]))
        --first;
    MVar special;
    int length = 0;
    const size_t run = last - first + 1;
    if (MTerm::parseSpecialVariable(text.c_str() + first, special, length) &&
        static_cast<size_t>(length) == run)
        return run;
    return 0;
}

// The base of a power written after digits or a letter gets its own parentheses, so that 2x^2 is 2(x)^2
// and -x^2 is -(x)^2. A special name is one base: 2pi^2 is 2(pi)^2, not 2p(i)^2.
std::string wrapPowerBases(const std::string& text)
{
    const std::string mask = quotedMask(text);
    std::string out;
    out.reserve(text.size() + text.size() / 2 + 8);
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '^' || mask[i] || i < 2 || mask[i - 1]) {
            out += c;
            continue;
        }
        const char before = text[i - 1];
        size_t length = 0;
        if (isNumber(before)) {
            while (length < i && (isNumber(text[i - 1 - length]) || text[i - 1 - length] == '.'))
                ++length;
        } else if (isLetter(before)) {
            length = specialNameEndingAt(text, i - 1);
            if (length == 0)
                length = 1;
        }
        if (length > 0) {
            const std::string base = out.substr(out.size() - length);
            out.resize(out.size() - length);
            out += '(';
            out += base;
            out += ')';
        }
        out += c;
    }
    return out;
}

// 2sin(x) is 2*sin(x).
std::string multiplyDigitsByCalls(const std::string& text)
{
    return rewrite(text, [&](size_t i, const std::string&, std::string& out) {
        out += text[i];
        if (isNumber(text[i]) && i + 4 < text.size() &&
            MExpression::beginsAFunctionCall(text.c_str() + i + 1))
            out += '*';
    });
}

std::string multiplyAdjacentGroups(const std::string& text)
{
    return rewrite(text, [&](size_t i, const std::string& mask, std::string& out) {
        if (text[i] == '(' && i > 0 && !mask[i - 1] && text[i - 1] == ')')
            out += '*';
        out += text[i];
    });
}

// x(x+1) is x*(x+1) and 3(2) is 3*(2); a function name keeps its parenthesis.
std::string multiplyBeforeGroups(const std::string& text)
{
    const std::string mask = quotedMask(text);
    std::string out;
    out.reserve(text.size() + text.size() / 4 + 8);
    for (size_t i = 0; i < text.size(); ++i) {
        if (!mask[i] && isLetter(text[i]) && MExpression::beginsAFunctionCall(text.c_str() + i)) {
            const size_t open = text.find('(', i);
            out.append(text, i, open - i);
            i = open - 1;
            continue;
        }
        out += text[i];
        if (!mask[i] && (isLetter(text[i]) || isNumber(text[i])) && i + 1 < text.size() && text[i + 1] == '(')
            out += '*';
    }
    return out;
}

std::string multiplyAfterGroups(const std::string& text)
{
    return rewrite(text, [&](size_t i, const std::string& mask, std::string& out) {
        if ((isLetter(text[i]) || isNumber(text[i])) && i > 0 && !mask[i - 1] && text[i - 1] == ')')
            out += '*';
        out += text[i];
    });
}

// x-y is x+-y; a minus after an operator or an opening parenthesis is a sign.
std::string writeDifferencesAsSums(const std::string& text)
{
    return rewrite(text, [&](size_t i, const std::string&, std::string& out) {
        if (text[i] == '-' && i > 0) {
            const char before = text[i - 1];
            if (before != '(' && before != '*' && before != '+' && before != '/' && before != '^')
                out += '+';
        }
        out += text[i];
    });
}

// For every "(" the index of its ")", or -1 when it never closes; closers without an opener are ignored.
std::vector<int> matchingParens(const std::string& text)
{
    std::vector<int> match(text.size(), -1);
    std::vector<int> open;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(') {
            open.push_back(static_cast<int>(i));
        } else if (text[i] == ')' && !open.empty()) {
            match[static_cast<size_t>(open.back())] = static_cast<int>(i);
            open.pop_back();
        }
    }
    return match;
}

} // namespace

void MExpression::preprocess(CString& text)
{
    // Every nested text comes through here again, so a step whose trigger is absent is skipped: without it
    // the step would copy the text unchanged.
    std::string work(static_cast<const char*>(text), static_cast<size_t>(text.GetLength()));
    const auto has = [&work](const char* what) { return work.find(what) != std::string::npos; };
    if (has(" "))
        work = removeSpaces(work);
    if (has("--") || has("++"))
        work = foldSigns(work);
    if (has("+"))
        work = removeUnaryPlus(work);
    if (has("^"))
        work = wrapPowerBases(work);
    if (has("(")) {
        work = multiplyDigitsByCalls(work);
        if (has(")("))
            work = multiplyAdjacentGroups(work);
        work = multiplyBeforeGroups(work);
    }
    if (has(")"))
        work = multiplyAfterGroups(work);
    if (has("-"))
        work = writeDifferencesAsSums(work);
    text = CString(work.c_str(), static_cast<int>(work.size()));
}

void MExpression::finalProcessing(CString& text)
{
    std::string work(static_cast<const char*>(text), static_cast<size_t>(text.GetLength()));
    // Enclosing pairs come off in one cut: the match of a "(" depends only on what follows it.
    const std::vector<int> match = matchingParens(work);
    int first = 0;
    int last = static_cast<int>(work.size()) - 1;
    while (first < last && work[static_cast<size_t>(first)] == '(') {
        const int close = match[static_cast<size_t>(first)];
        if (close >= 0 && close < last)
            break;
        ++first;
        --last;
    }
    work = first <= last ? work.substr(static_cast<size_t>(first), static_cast<size_t>(last - first + 1))
                         : std::string();
    // -(x+1) is -1*(x+1) and -sin(x) is -1*sin(x).
    work = rewrite(work, [&](size_t i, const std::string&, std::string& out) {
        out += work[i];
        if (work[i] != '-' || i + 1 >= work.size() || (i > 0 && work[i - 1] == '^'))
            return;
        const char next = work[i + 1];
        if (next == '(' || next == '[' || functionNameAt(work, i + 1))
            out += "1*";
    });
    text = CString(work.c_str(), static_cast<int>(work.size()));
}
