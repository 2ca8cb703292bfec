// The rewrites of typed text into explicit form.

#include "math/engine/MExpression.h"

#include "core/VnText.h"

#include <string>
#include <string_view>
#include <vector>

namespace {

// The text from index up to the next "(" is a function word.
bool functionNameAt(std::string_view text, size_t index)
{
    const size_t open = text.find('(', index);
    return open != std::string_view::npos &&
           MExpression::isNameOfFunction(CString(text.data() + index, static_cast<int>(open - index)));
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

// What each rewrite above looks for, found in one scan. Each flag is set whenever its rewrite could change
// the text (quoting aside, which only ever makes a rewrite copy more), so a step whose flag is clear would
// copy the text unchanged.
enum RewriteTrigger : unsigned int
{
    spaceTrigger = 1,
    doubledSignTrigger = 2,
    unaryPlusTrigger = 4,
    powerBaseTrigger = 8,
    digitCallTrigger = 16,
    adjacentGroupsTrigger = 32,
    beforeGroupTrigger = 64,
    afterGroupTrigger = 128,
    differenceTrigger = 256
};

unsigned int rewriteTriggers(std::string_view text)
{
    unsigned int triggers = 0;
    char previous = '\0';
    for (size_t i = 0; i < text.size(); previous = text[i], ++i) {
        const char c = text[i];
        const bool previousWord = isLetter(previous) || isNumber(previous);
        switch (c) {
        case ' ':
            triggers |= spaceTrigger;
            break;
        case '+':
            // Nothing is removed before the first unary plus, so its test sees the text itself.
            if (previous == '+')
                triggers |= doubledSignTrigger;
            if (i == 0 || previous == '*' || previous == '/' || previous == '^')
                triggers |= unaryPlusTrigger;
            break;
        case '-':
            if (previous == '-')
                triggers |= doubledSignTrigger;
            if (i > 0 && previous != '(' && previous != '*' && previous != '+' && previous != '/' &&
                previous != '^')
                triggers |= differenceTrigger;
            break;
        case '^':
            if (i >= 2 && previousWord)
                triggers |= powerBaseTrigger;
            break;
        case '(':
            if (previous == ')')
                triggers |= adjacentGroupsTrigger;
            if (previousWord)
                triggers |= beforeGroupTrigger;
            break;
        default:
            if (isLetter(c) || isNumber(c)) {
                if (previous == ')')
                    triggers |= afterGroupTrigger;
                // A call begins with a letter.
                if (isLetter(c) && isNumber(previous))
                    triggers |= digitCallTrigger;
            }
            break;
        }
    }
    return triggers;
}

// The minus at index negates a group or a call, so -(x+1) is read as -1*(x+1) and -sin(x) as -1*sin(x);
// a minus in an exponent is a sign of the exponent.
bool minusTakesOne(std::string_view text, size_t index)
{
    if (text[index] != '-' || index + 1 >= text.size() || (index > 0 && text[index - 1] == '^'))
        return false;
    const char next = text[index + 1];
    return next == '(' || next == '[' || (isLetter(next) && functionNameAt(text, index + 1));
}

bool anyMinusTakesOne(std::string_view text)
{
    for (size_t i = text.find('-'); i != std::string_view::npos; i = text.find('-', i + 1)) {
        if (minusTakesOne(text, i))
            return true;
    }
    return false;
}

} // namespace

void MExpression::preprocess(CString& text)
{
    // Every nested text comes through here again, mostly already in explicit form: a step runs only when its
    // trigger is in the text as it stands, so the usual nested text is scanned once and never copied.
    unsigned int triggers = rewriteTriggers(
        std::string_view(static_cast<const char*>(text), static_cast<size_t>(text.GetLength())));
    if (!triggers)
        return;
    std::string work(static_cast<const char*>(text), static_cast<size_t>(text.GetLength()));
    bool changed = false;
    const auto step = [&](unsigned int trigger, auto rewriteStep) {
        if (!(triggers & trigger))
            return;
        work = rewriteStep(work);
        triggers = rewriteTriggers(work);
        changed = true;
    };
    step(spaceTrigger, removeSpaces);
    step(doubledSignTrigger, foldSigns);
    step(unaryPlusTrigger, removeUnaryPlus);
    step(powerBaseTrigger, wrapPowerBases);
    step(digitCallTrigger, multiplyDigitsByCalls);
    step(adjacentGroupsTrigger, multiplyAdjacentGroups);
    step(beforeGroupTrigger, multiplyBeforeGroups);
    step(afterGroupTrigger, multiplyAfterGroups);
    step(differenceTrigger, writeDifferencesAsSums);
    if (changed)
        text = CString(work.c_str(), static_cast<int>(work.size()));
}

void MExpression::finalProcessing(CString& text)
{
    // Most texts a parse meets neither open with "(" nor negate a group or a call: they pass unchanged,
    // uncopied.
    const int length = text.GetLength();
    const bool enclosed = length > 1 && text[0] == '(';
    if (!enclosed &&
        !anyMinusTakesOne(std::string_view(static_cast<const char*>(text), static_cast<size_t>(length))))
        return;
    std::string work(static_cast<const char*>(text), static_cast<size_t>(length));
    if (enclosed) {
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
    }
    if (!anyMinusTakesOne(work)) {
        text = CString(work.c_str(), static_cast<int>(work.size()));
        return;
    }
    work = rewrite(work, [&](size_t i, const std::string&, std::string& out) {
        out += work[i];
        if (minusTakesOne(work, i))
            out += "1*";
    });
    text = CString(work.c_str(), static_cast<int>(work.size()));
}
