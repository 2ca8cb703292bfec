#pragma once

// People and relatives of word problems with matching pronouns, and small English text helpers.

class CString;

// One of 86 first names (vnRand mod 86) with its subject and possessive pronouns ("she"/"her", "he"/"his").
void getRandomName(CString& name, CString& subject, CString& possessive);
// A first name other than `other`.
CString getRandomName(const CString& other);
// One of eight relatives (vnRand mod 8) with its pronouns.
void getRandomRelative(CString& relative, CString& subject, CString& possessive);
CString getRandomRelative();
// "boss'" for a noun ending in a lower-case s, else "aunt's".
CString addPossession(CString noun);
// "a, b, c" with "or" becomes "a, b, or c"; "a, b" becomes "a or b".
void punctuateStringList(CString& list, CString conjunction);
// Upper-cases the first byte and every byte after a space or hyphen (ASCII letters only).
void initialCaps(CString& text);

// The size of the name table and its row i (0..85), for tests and lists.
int firstNameCount();
CString firstName(int row, bool* female = nullptr);
