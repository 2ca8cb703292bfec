/*
 * Supplies people and relatives with pronouns that agree, and adjusts short English texts for use
 * in sentences. Each random pick takes a vnRand draw and uses it to index a constant table, so row
 * order and row count decide whom a draw stands for. The shorter forms call the full ones and drop
 * the pronouns. Two text helpers change the caller's string in place, while the possessive one
 * works on its own copy and returns it.
 */
#include "problemkit/MNames.h"

#include "core/CString.h"
#include "core/VnRandom.h"

namespace {

struct NameRow
{
    const char* name;
    bool female;
};

// 45 female and 41 male names; row 0 male. Draws index the rows, so their order is fixed.
const NameRow nameRows[] = {
    {"Adam", false},   {"Alice", true},    {"Brenda", true},  {"Carlos", false},  {"Chloe", true},
    {"Daniel", false}, {"Dana", true},     {"Edgar", false},  {"Elena", true},    {"Fiona", true},
    {"Felix", false},  {"Grace", true},    {"Gavin", false},  {"Hannah", true},   {"Hector", false},
    {"Irene", true},   {"Isaac", false},   {"Jasmine", true}, {"Jonah", false},   {"Keiko", true},
    {"Kevin", false},  {"Laura", true},    {"Liam", false},   {"Maria", true},    {"Marcus", false},
    {"Nadia", true},   {"Nathan", false},  {"Olivia", true},  {"Oscar", false},   {"Priya", true},
    {"Paul", false},   {"Quinn", true},    {"Rafael", false}, {"Rosa", true},     {"Samuel", false},
    {"Sofia", true},   {"Tariq", false},   {"Tessa", true},   {"Umar", false},    {"Ursula", true},
    {"Victor", false}, {"Vera", true},     {"Walter", false}, {"Wendy", true},    {"Xavier", false},
    {"Ximena", true},  {"Yusuf", false},   {"Yvonne", true},  {"Zachary", false}, {"Zoe", true},
    {"Amara", true},   {"Bruno", false},   {"Celia", true},   {"Dmitri", false},  {"Esther", true},
    {"Farid", false},  {"Gloria", true},   {"Hugo", false},   {"Ingrid", true},   {"Jamal", false},
    {"Kira", true},    {"Leon", false},    {"Mei", true},     {"Nikolai", false}, {"Opal", true},
    {"Pedro", false},  {"Ruth", true},     {"Stefan", false}, {"Tamara", true},   {"Theo", false},
    {"Uma", true},     {"Vincent", false}, {"Willa", true},   {"Yosef", false},   {"Zara", true},
    {"Anita", true},   {"Boris", false},   {"Carmen", true},  {"Diego", false},   {"Eliza", true},
    {"Frances", true}, {"Greta", true},    {"Harold", false}, {"Ivan", false},    {"Josefina", true},
    {"Kwame", false},
};
// firstNameCount returns 86 as a literal, which bounds the lookup and is the draw's modulus, so
// the table and that number must change together.
static_assert(sizeof(nameRows) / sizeof(nameRows[0]) == 86, "86 first names");

struct RelativeRow
{
    const char* relative;
    const char* subject;
    const char* possessive;
};

// The cousin is listed once for each pair of pronouns, so it comes up 2 times in 8 and the word
// alone does not settle the pronouns. The draw uses a literal 8, which must match the rows.
const RelativeRow relativeRows[] = {
    {"father", "he", "his"},       {"mother", "she", "her"},     {"cousin", "he", "his"},
    {"cousin", "she", "her"},      {"aunt", "she", "her"},       {"uncle", "he", "his"},
    {"grandmother", "she", "her"}, {"grandfather", "he", "his"},
};

char upperCase(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

int firstNameCount()
{
    return 86;
}

CString firstName(int row, bool* female)
{
    // Outside 0 to 85 the name is empty and *female keeps its old value.
    if (row < 0 || row >= firstNameCount())
        return CString();
    if (female)
        *female = nameRows[row].female;
    return nameRows[row].name;
}

void getRandomName(CString& name, CString& subject, CString& possessive)
{
    const NameRow& row = nameRows[vnRand() % firstNameCount()];
    name = row.name;
    subject = row.female ? "she" : "he";
    possessive = row.female ? "her" : "his";
}

CString getRandomName(const CString& other)
{
    CString name, subject, possessive;
    // If other is not in the table, the first pick stands.
    do
        getRandomName(name, subject, possessive);
    while (name == other);
    return name;
}

void getRandomRelative(CString& relative, CString& subject, CString& possessive)
{
    const RelativeRow& row = relativeRows[vnRand() % 8];
    relative = row.relative;
    subject = row.subject;
    possessive = row.possessive;
}

CString getRandomRelative()
{
    CString relative, subject, possessive;
    getRandomRelative(relative, subject, possessive);
    return relative;
}

CString addPossession(CString noun)
{
    const int length = noun.GetLength();
    // The length is tested first so that an empty noun is not indexed; it becomes "'s".
    noun += length > 0 && noun[length - 1] == 's' ? "'" : "'s";
    return noun;
}

void punctuateStringList(CString& list, CString conjunction)
{
    // Items must be parted by a comma and a blank, since that blank ends up after the inserted
    // word: "a, b" becomes "a, or b" here.
    const int last = list.ReverseFind(',');
    if (last > 0) {
        CString insertion(" ");
        insertion += conjunction;
        list.Insert(last + 1, insertion);
    }
    // A single comma means two items, so it is removed. A list without commas stays as it is.
    const int first = list.Find(',');
    if (first > 0 && first == list.ReverseFind(','))
        list.Delete(first, 1);
}

void initialCaps(CString& text)
{
    const int length = text.GetLength();
    if (length == 0)
        return;
    text.SetAt(0, upperCase(text[0]));
    // Other letters keep their case: "ann-marie McCoy" becomes "Ann-Marie McCoy".
    for (int i = 1; i < length; ++i)
        if (text[i - 1] == ' ' || text[i - 1] == '-')
            text.SetAt(i, upperCase(text[i]));
}
