#pragma once

class QPixmap;
class QSize;
class QString;

// The pictures of the editor's insert menus: their file names and the routines that draw them from an
// item's math text or label. Light pictures have black ink, dark ones grey 235, on a transparent ground;
// a picture is the size times the scale, its content scaled down to fit when it is larger.

// The file name of one picture: blanks and "*" removed, "|" as "l", "<>" as "!=", "⊥" as "_perp_", "/" as
// "_div_", ">" as "_gt_", "<" as "_lt_", then " Dark" for the dark picture and " (Npx).png" with N the
// width times the scale, rounded.
QString pngFileName(const QString& name, QSize size, double scale, bool dark);
// The name a picture of an item is kept under: the math text when it holds both brackets, else the label.
QString mathIconKey(const QString& label, const QString& text);

QPixmap mathTextToRenderedPixmap(const QString& text, QSize size, double scale, bool dark);
QPixmap textToRenderedPixmap(const QString& text, QSize size, double scale, bool dark);
// The math renderer for a text holding both brackets, else the text renderer.
QPixmap textOrMathTextToRenderedPixmap(const QString& text, QSize size, double scale, bool dark);
// Writes the picture under pngFileName in the working folder; false when the file cannot be written.
bool writePNGFile(const QString& name, const QPixmap& pixmap, QSize size, double scale, bool dark);
bool mathTextToPixmap(const QString& text, QSize size, double scale, bool dark);
bool textToPixmap(const QString& name, const QString& text, QSize size, double scale, bool dark);
// Renders and writes under the item's picture name.
bool textOrMathTextToPixmap(const QString& label, const QString& text, QSize size, double scale, bool dark);
