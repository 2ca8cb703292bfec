/*
 * Runs the window that prints nets of solids, either a batch of random ones or a single measured
 * one. For a batch, the sixteen count fields are read once, the nets are built from that reading,
 * the print dialog is shown, and each drawable net gets its own page. A measured net takes a
 * separate path: the dimensions dialog repeats until its values pass a check, and the finished net
 * is fitted, centred and marked if it had to be shrunk. The three modal steps go through
 * replaceable functions held in statics, which are shared by all instances of the window.
 */
#include "topics/nets/MNetsOfSolidsUtilityDlg.h"

#include "VnUi_MNetsOfSolidsUtilityDlg.h"
#include "core/CPoint.h"
#include "core/CSize.h"
#include "core/VnNumeric.h"
#include "dialogs/VnCappedIntValidator.h"
#include "dialogs/form/VnFormRegistry.h"
#include "math/typeset/MTypesetFonts.h"
#include "math/typeset/MTypesetText.h"
#include "output/MTextSize.h"
#include "output/MTypesetUnits.h"
#include "output/VnPainter.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MShape.h"
#include "topics/nets/MDimensionsDlg.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QIntValidator>
#include <QtGui/QPainter>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>

#include <algorithm>
#include <vector>

namespace {

// The margin the random nets leave inside the printable area, in twips.
constexpr int kNetsUtilityMargin = 720;

bool netsUtilityRunPrintDialog(QPrinter& printer, QWidget* parent)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

bool netsUtilityRunDimensions(MDimensionsDlg& dialog)
{
    return dialog.exec() == QDialog::Accepted;
}

void netsUtilityInform(QWidget* parent, QString const& text)
{
    QMessageBox::information(parent, QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok);
}

MNetsOfSolidsUtilityDlg::PrintDialogRunner& netsUtilityPrintRunner()
{
    // A static inside a function is set up on first use, so a setter called early from another
    // file still finds it ready. The reference lets the setter overwrite it.
    static MNetsOfSolidsUtilityDlg::PrintDialogRunner runner = &netsUtilityRunPrintDialog;
    return runner;
}

MNetsOfSolidsUtilityDlg::DimensionsRunner& netsUtilityDimensionsRunner()
{
    static MNetsOfSolidsUtilityDlg::DimensionsRunner runner = &netsUtilityRunDimensions;
    return runner;
}

MNetsOfSolidsUtilityDlg::InformationRunner& netsUtilityInformationRunner()
{
    static MNetsOfSolidsUtilityDlg::InformationRunner runner = &netsUtilityInform;
    return runner;
}

// A count field's count: its text as a base-10 whole number, 0 when it is none, at most maxCount.
int netsUtilityCountOf(VnLineEdit* field)
{
    if (!field)
        return 0;
    bool ok = false;
    const int value = field->text().toInt(&ok, 10);
    // The field's validator limits typing, but text set by code does not pass through it, so the
    // range is enforced again here: "45" counts as 30, "-3" and "abc" as 0.
    return ok ? std::clamp(value, 0, MNetsOfSolidsUtilityDlg::maxCount) : 0;
}

// The printable area in twips, as the printer reports it in inches.
CSize netsUtilityPrintableArea(QPrinter& printer)
{
    // An inch is 1440 twips, so a printable width of 8 inches gives 11520.
    const QRectF page = printer.pageRect(QPrinter::Inch);
    return CSize(roundToInt(page.width() * 1440), roundToInt(page.height() * 1440));
}

// Centres the net on the printable area; a net without extent is not drawn. Fitting turns the net about the
// origin, so it is moved first to hang from the origin, where drawing places a figure's top-left corner.
void netsUtilityDrawCentred(VnPainter& painter, MShape& net, CSize const& area)
{
    const CSize size = net.getSize();
    if (size.cx <= 0 || size.cy <= 0)
        return;
    net.translateToQuadrant(4);
    // Vertical positions grow upwards from the top of the page, hence the reversed subtraction. A
    // net of 6000 by 4000 on an area of 10000 by 14000 gets its corner at (2000, -5000), leaving
    // equal space on both sides.
    CPoint topLeft((area.cx - size.cx) / 2, (size.cy - area.cy) / 2);
    net.PDOutput(&painter, topLeft, 0);
}

} // namespace

void MNetsOfSolidsUtilityDlg::setPrintDialogRunner(PrintDialogRunner runner)
{
    // Calling an empty std::function throws, so an empty runner is replaced by the real dialog
    // before it is stored. The other two setters do the same.
    netsUtilityPrintRunner() = runner ? std::move(runner) : PrintDialogRunner(&netsUtilityRunPrintDialog);
}

void MNetsOfSolidsUtilityDlg::setDimensionsRunner(DimensionsRunner runner)
{
    netsUtilityDimensionsRunner() = runner ? std::move(runner) : DimensionsRunner(&netsUtilityRunDimensions);
}

void MNetsOfSolidsUtilityDlg::setInformationRunner(InformationRunner runner)
{
    netsUtilityInformationRunner() = runner ? std::move(runner) : InformationRunner(&netsUtilityInform);
}

MNetsOfSolidsUtilityDlg::MNetsOfSolidsUtilityDlg(QWidget* parent)
    : MFixedSizeDialog(parent)
    , ui(new VnUi::Ridoreva::MNetsOfSolidsUtilityDlg)
    , blankLabel(std::make_unique<MLabel>(CString(), MPoint(0, 0), 68, CString()))
{
    // Creates the widgets, so it must run before any ui field is touched.
    ui->setupUi(this);
    // The count fields share one fixed size, wide enough for six letters x in the font of the
    // first of them.
    const int width = QFontMetrics(ui->triangularPrism->font()).horizontalAdvance(QStringLiteral("xxxxxx"));
    const int height = ui->triangularPrism->sizeHint().height();
    // A count above the maximum cannot be typed: the field never shows more nets than are printed.
    auto* validator = new VnCappedIntValidator(0, maxCount, this);
    if (VnForm* form = vn_formFor(this)) {
        for (VnWidget* node : form->findAllOfKind(VnWidget::LineEdit)) {
            node->setMinimumSize(width, height);
            node->setMaximumSize(width, height);
            node->setValidator(validator);
            node->setText(QStringLiteral("0"));
            // textEdited reports typing by the user, not setText, so code that fills in counts has
            // to refresh the Print button itself.
            if (auto* edit = qobject_cast<QLineEdit*>(node->boundWidget()))
                connect(edit, &QLineEdit::textEdited, this, &MNetsOfSolidsUtilityDlg::on_any_textEdited);
        }
    }
    if (auto* grid = findChild<QGridLayout*>(QStringLiteral("gridLayout"))) {
        // Leaving out rows 8 and 16 gives sixteen rows, as many as there are count fields.
        for (int row = 1; row <= 18; ++row) {
            if (row == 8 || row == 16)
                continue;
            if (QLayoutItem* cell = grid->itemAtPosition(row, 1))
                cell->setAlignment(Qt::AlignHCenter);
        }
    }
    ui->pushButtonPrint->setEnabled(false);
}

// Defined here because the unique_ptr needs the full MLabel type to delete it, and the header only
// declares that class. The form is a plain pointer and is freed by hand.
MNetsOfSolidsUtilityDlg::~MNetsOfSolidsUtilityDlg()
{
    delete ui;
}

// Returns a fresh copy of the empty label, for the label arguments of drawNet.
MLabel MNetsOfSolidsUtilityDlg::blank() const
{
    return *blankLabel;
}

void MNetsOfSolidsUtilityDlg::readCounts(int counts[16]) const
{
    // The position in this array is the kind number that netOfKind switches on, from 0 for the
    // triangular prism to 15 for the cylinder. Reordering one without the other would print the
    // wrong solids.
    VnLineEdit* const fields[16] = {ui->triangularPrism,
                                    ui->cube,
                                    ui->rectangularPrism,
                                    ui->pentagonalPrism,
                                    ui->hexagonalPrism,
                                    ui->heptagonalPrism,
                                    ui->octagonalPrism,
                                    ui->triangularPyramid,
                                    ui->squarePyramid,
                                    ui->rectangularPyramid,
                                    ui->pentagonalPyramid,
                                    ui->hexagonalPyramid,
                                    ui->heptagonalPyramid,
                                    ui->octagonalPyramid,
                                    ui->cone,
                                    ui->cylinder};
    for (int i = 0; i < 16; ++i)
        counts[i] = netsUtilityCountOf(fields[i]);
}

int MNetsOfSolidsUtilityDlg::count() const
{
    // With each field held to 30, the total cannot exceed 480.
    int counts[16];
    readCounts(counts);
    int total = 0;
    for (int value : counts)
        total += value;
    return total;
}

void MNetsOfSolidsUtilityDlg::on_any_textEdited(QString const&)
{
    ui->pushButtonPrint->setEnabled(count() > 0);
}

void MNetsOfSolidsUtilityDlg::on_pushButtonClose_clicked()
{
    close();
}

void MNetsOfSolidsUtilityDlg::on_pushButtonPrint_clicked()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Nets of solids"));
    // One reading of the counts sizes the array and drives the building.
    int counts[16];
    readCounts(counts);
    int total = 0;
    for (int value : counts)
        total += value;
    // Null when nothing is counted; then no print dialog appears and the window just closes.
    MShape** nets = getNets(counts, total);
    if (nets) {
        if (netsUtilityPrintRunner()(printer, nullptr)) {
            // Deletes each net as it goes, so afterwards only the array is left to free. When
            // printing is cancelled, the loop below deletes the nets instead.
            printRandomNets(printer, nets, total);
        } else {
            for (int i = 0; i < total; ++i)
                delete nets[i];
        }
        delete[] nets;
    }
    close();
}

void MNetsOfSolidsUtilityDlg::printRandomNets(QPrinter& printer, MShape** nets, int total)
{
    VnPainter painter(&printer);
    prepareOutputPD(&painter, 0, 1.0);
    const CSize area = netsUtilityPrintableArea(printer);
    // A page too small for the margin is filled whole.
    const bool roomForMargin = area.cx > kNetsUtilityMargin && area.cy > kNetsUtilityMargin;
    // The margin is taken off the full width and height, so centring leaves at least half of it,
    // 360 twips or a quarter inch, on each side. An area of 11520 by 15120 gives a box of 10800 by
    // 14400.
    const double boxWidth = roomForMargin ? area.cx - kNetsUtilityMargin : area.cx;
    const double boxHeight = roomForMargin ? area.cy - kNetsUtilityMargin : area.cy;
    bool pageUsed = false;
    for (int i = 0; i < total; ++i) {
        MShape* net = nets[i];
        // Ownership moves to the local pointer, so the array never keeps the address of a deleted
        // net.
        nets[i] = nullptr;
        if (!net)
            continue;
        net->rotateAndResizeToFit(boxWidth, boxHeight, 0);
        const CSize size = net->getSize();
        if (size.cx > 0 && size.cy > 0) {
            // A new page starts just before a further net is drawn, not after each one, so a null
            // net or one without extent leaves no blank sheet.
            if (pageUsed)
                painter.newPage();
            netsUtilityDrawCentred(painter, *net, area);
            pageUsed = true;
        }
        delete net;
    }
    if (QPainter* qt = painter.qtPainter())
        qt->end();
}

void MNetsOfSolidsUtilityDlg::printNet(MShape* net)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Nets of solids"));
    // The null test comes first, so a missing net does not open the print dialog.
    if (!net || !netsUtilityPrintRunner()(printer, nullptr))
        return;
    VnPainter painter(&printer);
    prepareOutputPD(&painter, 0, 1.0);
    const CSize area = netsUtilityPrintableArea(printer);
    const bool roomForMargin = area.cx > kNetsUtilityMargin && area.cy > kNetsUtilityMargin;
    // Passes 1 where the batch passes 0: a measured net keeps its true size if some angle fits.
    // The result tells whether it had to be shrunk, and so whether it needs the mark.
    const bool scaled = net->rotateAndResizeToFit(roomForMargin ? area.cx - kNetsUtilityMargin : area.cx,
                                                  roomForMargin ? area.cy - kNetsUtilityMargin : area.cy, 1);
    netsUtilityDrawCentred(painter, *net, area);
    if (scaled) {
        QFont const font = *setBaseFont();
        CPoint at(0, 0);
        const QString mark = QStringLiteral("*Scaled*");
        // This first call, with 1 as its last argument, measures the text; the second one, with 0,
        // draws it.
        const MTextSize measured = appendToPD(&painter, font, mark, at, 1);
        // Text is placed by its baseline, so it is lowered by its ascent to keep its top on the
        // page: an ascent of 200 puts the baseline at (0, -200).
        CPoint baseline(0, -int(measured.ascent()));
        appendToPD(&painter, font, mark, baseline, 0);
    }
    if (QPainter* qt = painter.qtPainter())
        qt->end();
}

bool MNetsOfSolidsUtilityDlg::queryDimensions(std::unique_ptr<MDimensionsDlg>& dialog, bool wholeFirst,
                                              char const* caption1, char const* caption2,
                                              char const* caption3, char const* caption4,
                                              const std::function<bool(MDimensionsDlg& dialog)>& check)
{
    auto caption = [](char const* text) { return text ? tr(text) : QString(); };
    // Created once, before the loop, so that the same dialog with the user's entries comes back
    // after a failed check.
    dialog = std::make_unique<MDimensionsDlg>(this, wholeFirst, caption(caption1), caption(caption2),
                                              caption(caption3), caption(caption4));
    // Each round is the user's; the cap only keeps a runner that always accepts from looping for ever.
    constexpr int mostRounds = 1000;
    for (int round = 0; round < mostRounds; ++round) {
        // Cancelling ends the query at once, without running the check on what was typed.
        if (!netsUtilityDimensionsRunner()(*dialog))
            return false;
        if (check(*dialog))
            return true;
    }
    return false;
}

void MNetsOfSolidsUtilityDlg::inform(QString const& text)
{
    netsUtilityInformationRunner()(this, text);
}
