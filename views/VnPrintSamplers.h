#pragma once

#include <QList>
#include <QString>

class CPoint;
class CString;
class MEquation;
class MExpression;
class MInequality;
class MPrintable;
class QFont;
class VnPainter;

// Pages of typesetting samples for comparing on paper what typesetting measures with what it draws: each
// sample with its size box outlined and its measured width, height and descent at the left margin. The
// painter comes prepared in black at scale 1 (twips, y upward).
void printWithSize(VnPainter* painter, MPrintable& object, CPoint& point);
void printText(VnPainter* painter, QFont& font, QString text, CPoint& point);
void printTextBaseFont(VnPainter* painter, CString text, CPoint& point);
void printTextVarFont(VnPainter* painter, CString text, CPoint& point);
void printTextSymbolFont(VnPainter* painter, QString text, CPoint& point);
void printExpression(VnPainter* painter, MExpression& expression, CPoint& point);
void printEquation(VnPainter* painter, MEquation& equation, CPoint& point);
void printInequality(VnPainter* painter, MInequality& inequality, CPoint& point);
// The title line of a page, "Qt <version> (<platform>) - <name> Print Test"; returns the first sample's
// point, (0, -1620).
CPoint printPageHead(VnPainter* painter, QString const& name);
QString printPageTitle(QString const& name);

void baseFontPrintTest(VnPainter* painter);
void symbolFontPrintTest(VnPainter* painter);
void varFontPrintTest(VnPainter* painter);
void numberPrintTest(VnPainter* painter);
void termPrintTest(VnPainter* painter);
void expressionPrintTestBasic(VnPainter* painter);
void expressionPrintTestFunctions1(VnPainter* painter);
void expressionPrintTestFunctions2(VnPainter* painter);
void expressionPrintTestFunctions3(VnPainter* painter);
void expressionPrintTestSubscripts(VnPainter* painter);
void expressionPrintTestMatrices(VnPainter* painter);
void expressionPrintTestSums(VnPainter* painter);
void expressionPrintTestIntegrals(VnPainter* painter);
void expressionPrintTestEvaluations(VnPainter* painter);
void equationsPrintTest(VnPainter* painter);
void inequalityPrintTest(VnPainter* painter);
void fancyTextPrintTest(VnPainter* painter);
void simpleMathObjectsPrintTest(VnPainter* painter);
void graphPrintTest(VnPainter* painter);
void lineGraphPrintTest(VnPainter* painter);
void shapePrintTest(VnPainter* painter);
void shape2PrintTest(VnPainter* painter);
void verticalListPrintTest(VnPainter* painter);
void geoGraphPrintTest(VnPainter* painter);

// The 24 pages in the order the printable viewer lists them.
struct VnSamplerPage
{
    QString entry;
    void (*print)(VnPainter*);
};
QList<VnSamplerPage> const& vnSamplerPages();
