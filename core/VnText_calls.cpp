// Math blocks in mixed text and function-call texts such as the graph commands.

#include "core/VnText.h"

#include "core/CStringArray.h"

bool findMathBlockFollowingWord(CString text, const CString& word, int& start, int& end, int from)
{
    const int wordLength = word.GetLength();
    // Leaves at least two bytes after the word, enough for a "[" and its "]".
    const int limit = text.GetLength() - wordLength - 1;
    if (from < 0)
        from = 0;
    if (from >= limit)
        return false;
    int depth = 0;
    int open = -1;
    int close = -1;
    // Depth counts from the starting place, so from should lie outside a block.
    for (int a = from; a < limit; ++a) {
        if (text[a] == '[')
            ++depth;
        const bool closing = text[a] == ']';
        // A closing bracket still counts as inside until it has been passed.
        const bool outside = depth == (closing ? 1 : 0);
        // At a "]" the depth has not been lowered yet, so 1 there means the outermost block ends
        // and the place is accepted. In "[a] [b]" from 0 with an empty word, a = 2 is the first
        // such place, and the block found is 4 to 6.
        if (outside && (wordLength == 0 || text.Mid(a, wordLength).CompareNoCase(word) == 0)) {
            open = text.Find('[', a + 1);
            if (open > 0) {
                close = findGroupEnd(text, open);
                // An unclosed block makes close equal to open, which the test after the loop turns
                // into failure. No later occurrence of the word is tried.
                if (close == 0)
                    close = open;
            }
            break;
        }
        if (closing)
            --depth;
    }
    if (open <= 0 || close <= open)
        return false;
    // Written only on success; after a false result the caller's start and end are unchanged.
    start = open;
    end = close;
    return true;
}

bool findNextMathBlock(CString text, int& start, int& end, int from)
{
    return findMathBlockFollowingWord(text, CString(), start, end, from);
}

int getNextArgumentCommaPos(const CString& text, int position)
{
    int brackets = 0;
    int parentheses = 0;
    bool quoted = false;
    if (position >= text.GetLength())
        return -1;
    // The byte at position is skipped, so passing the index of a call's "(" or of the previous
    // comma starts the count at depth zero inside the argument list.
    for (int i = position < 0 ? 0 : position + 1; i < text.GetLength(); ++i) {
        switch (text[i]) {
        case '[':
            ++brackets;
            break;
        case ']':
            --brackets;
            break;
        case '(':
            ++parentheses;
            break;
        case ')':
            // The parenthesis that closes the call itself takes this to -1, so a comma behind it
            // is not reported.
            --parentheses;
            break;
        case '"':
            quoted = !quoted;
            break;
        case ',':
            if (brackets == 0 && parentheses == 0 && !quoted)
                return i;
            break;
        default:
            break;
        }
    }
    return -1;
}

// The error is set on failure only; a successful call leaves its earlier contents in place.
CString getFunctionNameIfValidCall(CString call, CString& error)
{
    call.Trim(' ');
    const int open = call.Find('(');
    const int last = call.GetLength() - 1;
    if (open < 0) {
        error = "No open paren";
        return CString();
    }
    if (open == 0) {
        error = "No function name";
        return CString();
    }
    if (call[last] != ')') {
        error = "Function call must end with ')'";
        return CString();
    }
    const int close = findGroupEnd(call, open);
    // Catches texts that go on after the call: in "f(a)+(b)" the group opened at 1 closes at 3,
    // before the last index 7.
    if (close != 0 && close < last) {
        error = "Last character does not close function call";
        return CString();
    }
    if (!isLetter(call[0])) {
        error = "First character in function name must be a letter";
        return CString();
    }
    const CString name = call.Left(open);
    for (int i = 0; i < open; ++i) {
        const char c = name[i];
        if (!isLetter(c) && !isNumber(c) && c != '_') {
            error = formatString("Function name '%s' cannot contain the character '%c'",
                                 static_cast<const char*>(name), c);
            return CString();
        }
    }
    return name;
}

void parseFunctionArgumentsStr(CString call, CStringArray& arguments, CString& error)
{
    error = CString();
    arguments = CStringArray();
    call.Trim(' ');
    int previous = call.Find('(');
    if (previous < 0)
        return;
    const int last = call.GetLength() - 1;
    for (;;) {
        int comma = getNextArgumentCommaPos(call, previous);
        // The final byte serves as the end of the last argument, so the text is expected to end
        // with the closing ")".
        if (comma < 0)
            comma = last;
        // Neighbouring separators differ by 1. That also covers "f()", which therefore reports the
        // error instead of giving an empty list.
        if (comma - previous < 2) {
            error = "Two commas with nothing between them";
            arguments = CStringArray();
            return;
        }
        // For "f(a, b)" the separators are at 1, 3 and 6, giving "a" and then " b" with its space.
        arguments.Add(call.Mid(previous + 1, comma - previous - 1));
        if (comma == last)
            return;
        previous = comma;
    }
}
