/*
 * Prints the shown panels on a single page. The print command sets up the printer, runs the
 * dialog, takes over the user's choices and then draws, in that order, because the drawing scales
 * itself to the final page layout and resolution. Each panel is rendered at its on-screen size in
 * pixels and enlarged by one common factor, so the page keeps the window's proportions.
 */
#include "views/MPresentationView.h"

#include "document/MDocument.h"
#include "document/shell/MGlobalObject.h"
#include "output/VnPainter.h"
#include "views/MPresentationViewWidget.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

namespace {
// Panel pixels between the panels of the printed arrangement.
constexpr int panelGap = 100;
} // namespace

void MPresentationView::preparePrinter(QPrinter& printer) const
{
    if (MDocument* document = g.document())
        printer.setPageSize(QPageSize(document->getPageSizeId()));
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        printer.setPrinterName(QStringLiteral(" "));
    printer.setPageOrientation(m_defaultPrintOrientation == 0 ? QPageLayout::Landscape : QPageLayout::Portrait);
    // Left, top, right, bottom, on the page as already turned: Letter in landscape keeps 11 -
    // 0.675 - 0.5 = 9.825 inches across.
    printer.setPageMargins(QMarginsF(0.675, 0.4, 0.5, 0.3), QPageLayout::Inch);
}

void MPresentationView::adoptPrinterChoices(QPrinter& printer)
{
    const bool landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
    // Settings are saved only when the orientation really changed.
    if (landscape != (m_defaultPrintOrientation == 0)) {
        m_defaultPrintOrientation = landscape ? 0 : 1;
        saveRegistrySettings();
    }
    // 1200 and above drop to 600; lower values such as 720 stay.
    if (printer.resolution() >= 1200)
        printer.setResolution(600);
}

void MPresentationView::on_actionPrint_triggered()
{
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer);
    QPrintDialog dialog(&printer, this);
    // There is one page, so a page range has no use.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted)
        return;
    adoptPrinterChoices(printer);
    renderProblemPanelsToDevice(&printer);
}

void MPresentationView::renderProblemPanelsToDevice(QPaintDevice* device)
{
    auto* paged = dynamic_cast<QPagedPaintDevice*>(device);
    if (!paged)
        return;
    const QRect paintable = paged->pageLayout().paintRectPixels(device->logicalDpiX());
    const double pageWidth = paintable.width();
    const double pageHeight = paintable.height();
    const bool dark = g.useDarkTheme();
    // The frames supply the panels' background, so they turn white for the page and get their
    // theme colours back after painting ends.
    if (dark)
        setFramePalettes(Qt::white);
    VnPainter vnPainter(device);
    QPainter* painter = vnPainter.qtPainter();
    const int wTL = m_panels[0]->width(), hTL = m_panels[0]->height();
    const int wTR = m_panels[1]->width(), hBL = m_panels[2]->height();
    // Any value outside 0 to 3 counts as four panels.
    const int setup = problemSetup() >= 0 && problemSetup() <= 3 ? problemSetup() : 4;
    double w = wTL, h = hTL;
    if (setup == 1)
        w = wTL + wTR;
    else if (setup == 2)
        h = hTL + hBL;
    else if (setup >= 3) {
        w = wTL + wTR + panelGap;
        h = hTL + hBL + panelGap;
    }
    // The gap counts only along the axis where panels adjoin. Two 600 by 800 panels side by side
    // on a 5200 by 4000 page give min(5200 / 1300, 4000 / 800) = 4.
    double scale = std::min(pageWidth / w, pageHeight / h);
    if (setup == 1)
        scale = std::min(pageWidth / (w + panelGap), pageHeight / h);
    else if (setup == 2)
        scale = std::min(pageWidth / w, pageHeight / (h + panelGap));
    auto renderPanel = [&](int k, QPoint at) {
        painter->resetTransform();
        painter->scale(scale, scale);
        m_panels[k]->render(painter, at, QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    };
    // Separate factors let a divider span the whole page while keeping its place between the
    // panels: in that example x = 650 is scaled by 4 and the length 800 by 5, reaching 4000.
    auto line = [&](double sx, double sy, QLineF segment) {
        painter->resetTransform();
        painter->scale(sx, sy);
        painter->setPen(QPen());
        painter->drawLine(segment);
    };
    renderPanel(0, QPoint(0, 0));
    if (setup == 1 || setup >= 3)
        renderPanel(1, QPoint(wTL + panelGap, 0));
    if (setup >= 2)
        renderPanel(2, QPoint(0, hTL + panelGap));
    if (setup == 4)
        renderPanel(3, QPoint(wTL + panelGap, hTL + panelGap));
    const double across = wTL + panelGap / 2;
    const double down = hTL + panelGap / 2;
    if (setup == 1 || setup >= 3)
        line(scale, pageHeight / h, QLineF(across, 0, across, h));
    if (setup == 2 || setup == 4)
        line(pageWidth / w, scale, QLineF(0, down, w, down));
    // Stops at the vertical divider, since the right column holds a single panel here.
    if (setup == 3)
        line(scale, scale, QLineF(0, down, across, down));
    painter->end();
    if (dark)
        updateForDarkLightMode();
}
