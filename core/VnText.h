#pragma once

#include "core/CString.h"

class CStringArray;
class QDate;
class QRect;

// Text helpers over 8-bit strings (UTF-8 by convention) shared by the expression parser, the readers of
// worded math, the graph command language, the heading and the statistics classes. Letters and digits are
// ASCII only; indexes are byte positions. A math block is the text from a "[" to its matching "]".
// Nothing here throws: failures are false, 0, -1, empty strings or the error texts named below.

// Character classes and quick checks of typed math; the two classes are inline, as the parser asks them
// about every character at every level of nesting.
inline bool isLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
inline bool isNumber(char c)
{
    return c >= '0' && c <= '9';
}
// A letter, a digit or one of the 17 characters allowed in typed math: space " ( ) * + , - . / < = > [ ] ^ _
bool charOK(char c);
bool charsOK(const char* text);
bool isAllLetters(const CString& text);
bool isEmailLocalPartChar(char c);
bool isEmailHostnameChar(char c);
// Never more ")" than "(" so far, and as many at the end; bracketsOK the same for "[" and "]".
bool parensOK(const char* text);
bool bracketsOK(const char* text);
// parensOK, bracketsOK (each kind on its own) and charsOK: the parser's first test of typed text.
bool passesIdiotTest(const char* text);
// Begins with "(" that does not close before the last character (also when it never closes).
bool hasGlobalParen(const char* text);
// Begins with "(" whose matching ")" is the last character; the same for braces and brackets.
bool hasGlobalParen_correct(const char* text);
bool hasGlobalBraces(const char* text);
bool hasGlobalBrackets(const char* text);
// The index of the closer matching the "(", "{" or "[" at index (only that kind counted); 0 when the byte
// opens nothing or the text ends first.
int findGroupEnd(const char* text, int index);

// In-place edits of NUL-terminated bytes. strDel does nothing outside the text; strIns nothing for an index
// outside 0..length (the buffer must have room for one more byte).
void strDel(char* text, int index);
void strIns(char* text, char c, int index);
// Removes every occurrence, searching again from the start after each removal; returns how many went.
int delSubStr(CString& text, const CString& part);

// Searching and small transformations.
bool beginsWith(const CString& text, const CString& prefix, int exact);
bool stringBeginsWith(CString text, CString prefix, int caseSensitive);
int stringFind(CString text, CString part, int start, int caseSensitive);
CString capitalize(const CString& text);
// Clears out, then adds the tokens of text between runs of delimiter bytes; never an empty piece.
void split(CString delimiters, CString text, CStringArray& out);
// The next space or line feed at or after start; the length when there is none.
int getNextBreakLocation(const CString& text, int start);
// A 32-bit hash that tells strings apart for duplicate detection.
int getStringSignature(const CString& text);
// Text from outside belongs in an argument ("%s"), never in the format.
CString formatString(const char* format, ...) VN_PRINTF_FORMAT(1, 2);
CString formatString(int value);
// "(top, left) and width x height".
QString toString(const QRect& rect);
// 2 to 6 when a well-formed multi-byte UTF-8 sequence begins at index and ends before the NUL; else 0.
int beginsMultiByteUTF8Char(const char* text, int index);

// Math blocks. The first block whose "[" lies after a place (from on) outside any block where the word
// appears (ignoring case; an empty word matches everywhere); start and end are its brackets.
bool findMathBlockFollowingWord(CString text, const CString& word, int& start, int& end, int from);
bool findNextMathBlock(CString text, int& start, int& end, int from);

// Function-call text such as line(x1, y1, x2, y2).
// The next "," after position outside brackets, parentheses and double quotes; -1 when there is none.
int getNextArgumentCommaPos(const CString& text, int position);
// The name of a text of the form name(arguments); empty with an error text otherwise.
CString getFunctionNameIfValidCall(CString call, CString& error);
// The argument texts between the parentheses, untrimmed; an empty argument clears them and sets the error
// "Two commas with nothing between them".
void parseFunctionArgumentsStr(CString call, CStringArray& arguments, CString& error);

// Dates and numbers.
// 1-12 for an English month name or its three-letter abbreviation, any case; 0 otherwise.
int getMonthNumber(CString name);
// Reads year-month-day, month/day/year, "4 March 2021" or "March 4, 2021"; false, date untouched, when none
// fits or the day does not exist in that month.
bool stringToDate(CString text, QDate& date);
// Lays out digit text (an optional "-" and "."): leading zeros go, commas every three digits before the
// point, and with spaceDecimals a space after every three decimals. The cursor stays on the same digit.
CString formatStringNumber(CString number, int& cursor, int commas, int spaceDecimals);
CString addCommasToNumber(CString number);
// x written with "%.12g" without trailing zeros; a text in exponent form is returned as it is.
CString addCommasToNumber(double x, int spaceDecimals);

// Wording.
void extractAllEmailAddresses(CString text, CStringArray& out);
// Copyright wording ("COPYRIGHT", "(C)", "©", a "C" beside a year from 2007 to 2020 ...) after upper-casing
// and removing spaces, "-", "_", "." and "+".
bool containsCopyrightLanguage(CString text);
