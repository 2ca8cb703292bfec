/*
 * Puts a description into title case. The text is lowered and scanned from word start to word
 * start: a fixed term takes its spelling from a table, a listed small word stays lower case unless
 * it opens the text, and other words get a capital first letter. Finished results are remembered
 * by the exact text asked for, and one mutex guards both that memo and the building of the tables.
 */
#include "document/MGenerator.h"

#include <QtCore/QHash>
#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <QtCore/QStringList>

#include <algorithm>

namespace {

// Compared case-sensitively with text already lowered, so an entry containing a capital would
// never match.
const char* const kLowerCaseWords[] = {
    "a",
    "an",
    "the",
    "and",
    "but",
    "or",
    "nor",
    "at",
    "by",
    "for",
    "from",
    "in",
    "into",
    "of",
    "off",
    "on",
    "onto",
    "out",
    "over",
    "up",
    "with",
    "to",
    "as",
    "if",
    "it",
    "its",
    "x",
    "y",
    "x-coordinate",
    "y-coordinate",
    "z-coordinate",
    "x-coordinates",
    "y-coordinates",
    "z-coordinates",
    "f",
    "g",
    "h",
    "f(x)",
    "g(x)",
    "h(x)",
    "w/",
    "vs",
    "cm",
    "mm",
    "km",
    "b",
    "e\u02E3",
};

// Found in any case and replaced by the spelling given here. Entries may span several words.
const char* const kFixedTerms[] = {
    "The Quadratic Formula",
    "nPr",
    "nCr",
    "3D",
    "2D",
    "L'H\u00F4pital's Rule",
    "l'H\u00F4pital",
    "X-Int",
    "Y-Int",
    "X-Intercept",
    "Y-Intercept",
    "X-Intercepts",
    "Y-Intercepts",
    "The Binomial Theorem",
    "The Fundamental Theorem of Algebra",
    "The Remainder Theorem",
    "The Rational Root Theorem",
    "The Mean Value Theorem",
    "The First Fundamental Theorem of Calculus",
    "The Second Fundamental Theorem of Calculus",
    "The Exterior Angle Theorem",
    "The Pythagorean Theorem",
    "The Triangle Angle Bisector Theorem",
    "The Triangle Inequality Theorem",
    "The Conjugate Root Theorem",
    "De Moivre's Theorem",
    "The Midpoint Formula",
    "The Distance Formula",
    "The Distributive Property",
    "The Quotient Property",
    "The Product Property",
    "Euler's Formula",
    "Heron's Formula",
    "Descartes' Rule of Signs",
    "Co-vertex",
    "Co-vertices",
    "a\u00B2",
    "b\u00B2",
    "c\u00B2",
    "r\u00B2",
    "x\u00B2",
    "y\u00B2",
    "SSS",
    "ASA",
    "SAS",
    "AAS",
    "SSA",
    "HL",
    "Limits - At",
    "Limits - By",
    "Limits - In Form of Definition of Derivative",
    "IQR",
    "MAD",
    "GCF",
    "LCM",
    "SA",
    "SA + V",
    "Base e",
    "VLT",
};

// Descriptions a set may carry are its topic's and a few the teacher typed; the memo is emptied past this.
constexpr qsizetype kRememberedDescriptions = 256;

// A word starts at the beginning and after any of these.
const QString kBreakCharacters = QStringLiteral(" ()[]{},./:-");

// Searched in descending order, so that an entry that extends another is tried first.
QStringList descendingTable(const char* const* entries, size_t count)
{
    QStringList table;
    for (size_t i = 0; i < count; ++i)
        table << QString::fromUtf8(entries[i]);
    // Descending order puts "SA + V" before "SA"; otherwise "SA" would match first, since the
    // space after it ends a word.
    table.sort(Qt::CaseInsensitive);
    std::reverse(table.begin(), table.end());
    return table;
}

bool endsWord(const QString& text, int end)
{
    // The size test comes first, so that text[end] is never read past the end.
    return end == text.size() || kBreakCharacters.contains(text[end]);
}

// The length of the first entry found at i that ends a word there, or 0.
int matchAt(const QString& text, int i, const QStringList& table, Qt::CaseSensitivity sensitivity,
            QString* matched)
{
    for (const QString& entry : table) {
        const int end = i + int(entry.size());
        // The length test keeps the comparison inside the text when an entry is longer than what
        // remains.
        if (end <= text.size() && QStringView(text).mid(i, entry.size()).compare(entry, sensitivity) == 0 &&
            endsWord(text, end)) {
            if (matched)
                *matched = entry;
            return int(entry.size());
        }
    }
    return 0;
}

} // namespace

CString MGenerator::enforceDescriptionCapitalization(const CString& description)
{
    static QMutex s_lock;
    // Held for the whole call, since even a lookup in the memo may meet another thread's insert or
    // clear.
    QMutexLocker locker(&s_lock);
    static const QStringList s_lowerCaseWords =
        descendingTable(kLowerCaseWords, sizeof kLowerCaseWords / sizeof *kLowerCaseWords);
    static const QStringList s_fixedTerms =
        descendingTable(kFixedTerms, sizeof kFixedTerms / sizeof *kFixedTerms);

    // Every question of a set asks again for the description it already has: the matching is done once.
    static QHash<QString, QString> s_done;
    const QString asked(description);
    if (const auto known = s_done.constFind(asked); known != s_done.constEnd())
        return CString(*known);
    // The whole memo goes at once: with 256 entries stored, the next new description empties it
    // before being added.
    if (s_done.size() >= kRememberedDescriptions)
        s_done.clear();

    QString text = asked.toLower();
    // Taken after lowering, and valid throughout the loop: a term replaces a match of its own
    // length, and a capital replaces one character.
    const int n = int(text.size());
    for (int i = 0; i < n;) {
        if (i > 0 && !kBreakCharacters.contains(text[i - 1])) {
            ++i;
            continue;
        }
        QString term;
        // Fixed terms go before small words: in "find x-int" the small word "x" would also match,
        // as the hyphen ends it, and leave "x-Int" instead of "X-Int".
        if (const int length = matchAt(text, i, s_fixedTerms, Qt::CaseInsensitive, &term)) {
            text.replace(i, length, term);
            i += length;
            continue;
        }
        // "the area of a circle" becomes "The Area of a Circle": the opening "the" skips this
        // test, while "of" and "a" pass it and stay lower case.
        if (i > 0) {
            if (const int length = matchAt(text, i, s_lowerCaseWords, Qt::CaseSensitive, nullptr)) {
                i += length;
                continue;
            }
        }
        // A break character can also land here, after another one, and is left unchanged by
        // toUpper.
        text[i] = text[i].toUpper();
        ++i;
    }
    s_done.insert(asked, text);
    return CString(text);
}
