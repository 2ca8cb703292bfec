#pragma once

#include <QFont>

class QString;

// The fonts of typesetting. Text and variables are set in "Times New Roman", symbols in the symbol
// family; a font's pixel size holds its size in twips (12 points: pixel size 240), so metrics measured
// at that size come out in twips. Every function returning a QFont returns a new copy and leaves its
// argument alone.

// The calling thread's base font ("Times New Roman" at pixel size 240), made on first use and kept in
// the thread's per-thread record, which owns it.
QFont* setBaseFont();
QFont getVariableFont(QFont const* f);
QFont getSymbolFont(QFont const* f, bool italic);
// Two thirds of the size, rounded down.
QFont getSuperscriptFont(QFont const* f);
// The label font of graph and number-line scales.
QFont getScaleFont();
// a / b of the size; a zero b leaves the size as it is.
QFont scaleGivenFont(QFont const* f, int a, int b);

int getFontSize(QFont const* f);
int getSubscriptTwipSize(QFont const* f);
// The line height in twips; -1 when it does not fit an int.
int getMFCtmHeight(QFont const* f);
// How far an exponent is raised; 0 when the line height does not fit.
int getSuperscriptOffset(QFont const* f);

bool isSymbolFont(QFont const& f);
bool isTimesNewRoman(QFont const& f);
bool usingReplacementFonts();
bool wasmFontRender();
QString baseFontFamily();
// "Symbol", or "Times New Roman" while an online export runs.
QString svgAwareSymbolFamily();
QString styleStrategyToString(QFont::StyleStrategy strategy);

// Italic corrections around a variable letter (or the special codes 1 pi, 2 theta, 3 infinity).
int getVariableLeadingSpace(int size, char letter);
int getVariableTrailingSpace(int size, char letter);

// The character of a math symbol code; "?" for codes without one.
QString getChar(int code);

// The global object's online-export flag, read without a lock. The application installs the reader
// when it starts; until then (and in tools without the application) no export runs.
using VnOnlineExportFlagReader = bool (*)();
void setOnlineExportFlagReader(VnOnlineExportFlagReader reader);
bool isOnlineExportActive();

// Where the calling thread's base font lives: the per-thread records install the provider when the
// program starts. Without one, each thread keeps its font for the life of the thread.
using VnThreadBaseFontSlot = QFont** (*)();
void setThreadBaseFontSlotProvider(VnThreadBaseFontSlot provider);
