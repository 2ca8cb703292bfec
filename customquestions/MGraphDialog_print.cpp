// Printing of the graphing utility: one graph centred, or as many copies as fit on the page.
#include "customquestions/MGraphDialog.h"

#include "core/CPoint.h"
#include "core/VnNumeric.h"
#include "math/typeset/MMathList.h"
#include "output/MTextSize.h"
#include "output/MTypesetUnits.h"
#include "output/VnPainter.h"

#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>

#include <algorithm>

namespace {

// The standard runner. It offers no page range because printGraphs puts everything on a single
// page.
bool graphDialogRunPrintDialog(QPrinter& printer)
{
    QPrintDialog dialog(&printer, nullptr);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    return dialog.exec() == QDialog::Accepted;
}

// Returned by reference so that setPrintDialogRunner can replace the stored runner, which is
// created on first use.
MGraphDialog::PrintDialogRunner& graphDialogPrintRunner()
{
    static MGraphDialog::PrintDialogRunner runner = &graphDialogRunPrintDialog;
    return runner;
}

// Pixels divided by dots per inch: 4800 by 6000 pixels at 600 dpi give 8 by 10 inches.
QSizeF graphDialogPaintInches(const QPrinter& printer)
{
    return printer.pageLayout().paintRectPixels(printer.resolution()).size() / double(printer.resolution());
}

bool graphDialogUsable(QSizeF inches)
{
    return inches.width() >= 3 && inches.height() >= 3;
}

} // namespace

// An empty runner brings the standard dialog back, so the stored one can always be called.
void MGraphDialog::setPrintDialogRunner(PrintDialogRunner runner)
{
    graphDialogPrintRunner() = runner ? std::move(runner) : PrintDialogRunner(&graphDialogRunPrintDialog);
}

// 11520 twips are 8 inches, and both tests are strict: a graph exactly 8 inches wide stays
// upright.
bool MGraphDialog::wantsLandscape(int graphWidth, int graphHeight)
{
    return graphWidth > 11520 && graphHeight < 11520;
}

// As y grows upward from the top edge, positions on the page are negative, and the baseline lies
// one ascent below the graph's top. A single 5760 by 5760 graph with ascent 3000 on an 11520 by
// 14400 page goes to (2880, -7320).
std::vector<CPoint> MGraphDialog::printOrigins(int pageWidth, int pageHeight, int graphWidth, int graphHeight,
                                               int graphAscent, bool asManyAsPossible)
{
    if (!asManyAsPossible)
        return {CPoint(pageWidth / 2 - graphWidth / 2, graphHeight / 2 - pageHeight / 2 - graphAscent)};
    // Sizes come from the graph's settings, which are held to 90 inches, so the counts stay small; the
    // divisors are kept positive all the same.
    const int columns = std::max(1, (pageWidth + 200) / std::max(1, graphWidth + 200));
    // Adding 200 to the page too leaves a gap between copies but needs none after the last: 14600
    // / 5960 gives 2 rows for that page and graph.
    const int rows = std::max(1, (pageHeight + 200) / std::max(1, graphHeight + 200));
    const int cellWidth = pageWidth / columns;
    const int cellHeight = pageHeight / rows;
    std::vector<CPoint> origins;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row)
            origins.emplace_back(column * cellWidth + (cellWidth - graphWidth) / 2,
                                 -(row * cellHeight) - graphAscent - (cellHeight - graphHeight) / 2);
    }
    return origins;
}

// The graph is measured before the dialog opens, so that the orientation is already set when the
// teacher sees it. Cancelling returns before a painter exists, so nothing is printed.
void MGraphDialog::printGraphs(bool asManyAsPossible)
{
    MMathList list = graphList();
    const MTextSize size = list.getSize(nullptr);
    QPrinter printer(QPrinter::HighResolution);
    // Taken before the dialog can change the printer, as a fallback for a bad paint area
    // afterwards.
    const QSizeF original = graphDialogPaintInches(printer);
    if (wantsLandscape(int(size.width()), int(size.height())))
        printer.setPageOrientation(QPageLayout::Landscape);
    if (!graphDialogPrintRunner()(printer))
        return;

    VnPainter painter(&printer);
    prepareOutputPD(&painter, 0, 1.0);
    QSizeF inches = graphDialogPaintInches(printer);
    if (!graphDialogUsable(inches)) {
        if (graphDialogUsable(original)) {
            qWarning(
                "MGraphDialog::printGraphs() - Printer returned a bad paint rect.  Using original value.");
            inches = original;
        } else {
            qWarning(
                "MGraphDialog::printGraphs() - Printer returned two bad paint rects.  Using generic value.");
            inches = QSizeF(8, 10);
        }
    }
    // Inches become twips, the unit printOrigins shares with the graph's size.
    const int pageWidth = roundToInt(inches.width() * 1440);
    const int pageHeight = roundToInt(inches.height() * 1440);
    for (const CPoint& at : printOrigins(pageWidth, pageHeight, int(size.width()), int(size.height()),
                                         int(size.ascent()), asManyAsPossible)) {
        CPoint origin = at;
        list.PDOutput(&painter, origin, 0);
    }
}
