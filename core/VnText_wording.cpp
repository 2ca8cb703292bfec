// Wording found in free text: e-mail addresses and copyright notices.

#include "core/VnText.h"

#include "core/CStringArray.h"

#include <initializer_list>

// Works from the leftmost "@" outward: the match grows both ways while the characters are allowed,
// then outer dots are trimmed and the parts tested. The search for the domain's dot starts at
// index 1, so "a.b" passes with the least length of three, while ".ab" has no dot that counts.
// What out held before is dropped.
void extractAllEmailAddresses(CString text, CStringArray& out)
{
    out = CStringArray();
    // Every round removes at least the "@", so the loop ends.
    for (int at = text.Find('@'); at >= 0; at = text.Find('@')) {
        int first = at;
        while (first > 0 && isEmailLocalPartChar(text[first - 1]))
            --first;
        int after = at + 1;
        while (after < text.GetLength() && isEmailHostnameChar(text[after]))
            ++after;
        bool accepted = false;
        if (first < at && after > at + 1) {
            CString local = text.Mid(first, at - first);
            CString domain = text.Mid(at + 1, after - at - 1);
            local.TrimLeft('.');
            domain.TrimRight('.');
            accepted = !local.IsEmpty() && !local.EndsWith(".") && local.Find("..") < 0 &&
                       domain.GetLength() >= 3 && domain.Find("..") < 0 && domain.Find('.', 1) > 0;
            if (accepted)
                out.Add(local + "@" + domain);
        }
        // A refused match loses just its "@", so the characters around it close up and can be read
        // again with a later "@".
        if (accepted)
            text.Delete(first, after - first);
        else
            text.Delete(at, 1);
    }
}

bool containsCopyrightLanguage(CString text)
{
    static const char* const wordings[] = {
        "COPYRIGHT", "\xC2\xA9", "(C)",     "[C]",     "{C}",    "{C)",      "{C]",       "(C]",
        "(C}",       "[C)",      "[C}",     "CPYRGHT", "CPYRHT", "COPYRITE", "COPYWRITE", "COPYWRIT",
        "CPYWRITE",  "COPYWRTE", "COPYWRT", "CPYWRIT", "CPYWRT", "CPYRTE"};
    text.MakeUpper();
    for (char removed : {' ', '-', '_', '.', '+'})
        text.Remove(removed);
    for (const char* wording : wordings)
        if (text.Find(wording) >= 0)
            return true;
    // With blanks gone, "c 2015" is found as "C2015" and "2015 c" as "2015C"; 2007 and 2020 both
    // count.
    for (int year = 2007; year <= 2020; ++year)
        if (text.Find(formatString("C%d", year)) >= 0 || text.Find(formatString("%dC", year)) >= 0)
            return true;
    return false;
}
