/*
 * Edits paper size, orientation and four margins, keeping the margins as twips and treating the
 * boxes as a view of them. A change of unit or orientation first takes edits out of the boxes into
 * m_twips, then writes the boxes again from it. m_shown and m_shownFactor record what was last
 * written and in which unit, which is how an edited box is told from an untouched one. Closing
 * with OK passes through a check of the margins against the paper.
 */
#include "dialogs/MPageSetupDialog.h"

#include "VnUi_MPageSetupDialog.h"
#include "dialogs/MDialogSettings.h"
#include "document/MPageMargins.h"

#include <QtCore/QSettings>
#include <QtWidgets/QMessageBox>

#include <cmath>

namespace {

const QString marginUnitsKey = QStringLiteral("Defaults/MarginUnits");
constexpr int inchesItem = 0;
constexpr int centimetresItem = 1;
constexpr double twipsPerInch = 1440;
// This is 1440 / 2.54, so both units lead to the same twips.
constexpr double twipsPerCentimetre = 566.9291338582677;
constexpr int letterItem = 0;
constexpr int a4Item = 1;
constexpr int legalItem = 2;

} // namespace

MPageSetupDialog::MPageSetupDialog(QWidget* parent)
    : MFixedSizeDialog(parent)
    , m_form(new VnUi::QtLayer::MPageSetupDialog)
{
    m_form->setupUi(this);
    // The stored choice is outside input: anything but 0 or 1 reads as inches.
    const int units = vnStoredIndex(QSettings(), marginUnitsKey, 2, inchesItem);
    // Signals are held back so that the unit handler runs once, through the explicit call below,
    // even when the index does not change.
    const bool wasBlocked = m_form->unitsCombo->blockSignals(true);
    m_form->unitsCombo->setCurrentIndex(units);
    m_form->unitsCombo->blockSignals(wasBlocked);
    // Here m_twips and m_shown are still zero and the shown factor is 1440, so a non-zero value
    // set by the form is taken as inches.
    on_unitsCombo_currentIndexChanged(units);
}

MPageSetupDialog::~MPageSetupDialog()
{
    // The combo belongs to the form, so its index has to be read before the form is deleted.
    QSettings().setValue(
        marginUnitsKey, m_form->unitsCombo->currentIndex() == centimetresItem ? centimetresItem : inchesItem);
    delete m_form;
}

std::array<VnWidget*, 4> MPageSetupDialog::marginNodes() const
{
    return {m_form->leftMargin, m_form->topMargin, m_form->rightMargin, m_form->bottomMargin};
}

double MPageSetupDialog::unitFactor() const
{
    return m_form->unitsCombo->currentIndex() == centimetresItem ? twipsPerCentimetre : twipsPerInch;
}

// Must run before showMargins, which overwrites both the boxes and the factor needed to read them.
// Afterwards the present box values count as unedited, so a second call changes nothing.
void MPageSetupDialog::takeEditedMargins()
{
    m_twips = getMargins();
    const std::array<VnWidget*, 4> nodes = marginNodes();
    for (size_t i = 0; i < nodes.size(); ++i)
        m_shown[i] = nodes[i]->valueF();
}

void MPageSetupDialog::showMargins()
{
    const double factor = unitFactor();
    // The range follows the unit, so every margin up to 10 inches shows in either unit.
    const double maximum = factor == twipsPerInch ? 10.0 : 25.4;
    const std::array<VnWidget*, 4> nodes = marginNodes();
    for (size_t i = 0; i < nodes.size(); ++i) {
        // Changing the range can itself alter a box's value; blocking keeps such steps from being
        // reported as edits.
        const bool wasBlocked = nodes[i]->blockSignals(true);
        nodes[i]->setRangeF(0, maximum);
        nodes[i]->setValueF(m_twips[i] / factor);
        nodes[i]->blockSignals(wasBlocked);
        // The value is read back, not the quotient kept, because a box may round: 1000 twips is
        // 0.69444... inches. The comparison in getMargins then still finds the box untouched.
        m_shown[i] = nodes[i]->valueF();
    }
    m_shownFactor = factor;
}

void MPageSetupDialog::setMargins(double left, double top, double right, double bottom)
{
    m_twips = {left, top, right, bottom};
    showMargins();
}

MPageSetupDialog::Margins MPageSetupDialog::getMargins() const
{
    // A box still showing what was written into it stands for the exact twips behind it.
    Margins margins = m_twips;
    const std::array<VnWidget*, 4> nodes = marginNodes();
    for (size_t i = 0; i < nodes.size(); ++i) {
        const double value = nodes[i]->valueF();
        // The exact comparison is intended, as both sides come from the same box. The factor is
        // the one the boxes were filled with, not unitFactor(), because during a unit change the
        // combo already names the new unit.
        if (value != m_shown[i])
            margins[i] = value * m_shownFactor;
    }
    return margins;
}

void MPageSetupDialog::setOrientation(QPageLayout::Orientation orientation)
{
    // Without blocking, the orientation handler could run and turn the margins.
    const bool wasBlocked = m_form->pageOrientation->blockSignals(true);
    m_form->pageOrientation->setCurrentIndex(orientation != QPageLayout::Portrait ? 1 : 0);
    m_form->pageOrientation->blockSignals(wasBlocked);
}

int MPageSetupDialog::getOrientation() const
{
    return m_form->pageOrientation->currentIndex() == 1 ? QPageLayout::Landscape : QPageLayout::Portrait;
}

void MPageSetupDialog::setPageSizeId(QPageSize::PageSizeId id)
{
    // Sizes other than Legal and A4 select Letter.
    int item = letterItem;
    if (id == QPageSize::Legal)
        item = legalItem;
    else if (id == QPageSize::A4)
        item = a4Item;
    m_form->paperSize->setCurrentIndex(item);
}

int MPageSetupDialog::getPageSizeId() const
{
    switch (m_form->paperSize->currentIndex()) {
    case a4Item:
        return QPageSize::A4;
    case legalItem:
        return QPageSize::Legal;
    default:
        return QPageSize::Letter;
    }
}

// Each call turns the margins by one more step, so it must run once per real change of the combo.
void MPageSetupDialog::on_pageOrientation_currentIndexChanged(int)
{
    takeEditedMargins();
    // The binding holds a copy of the array, so m_twips can be reassigned from its own old values.
    // Margins {1, 2, 3, 4} become {4, 1, 2, 3} for landscape and {1, 2, 3, 4} again for portrait.
    const auto [left, top, right, bottom] = m_twips;
    // A quarter turn clockwise for landscape: the old left edge is now at the top; back for portrait.
    if (m_form->pageOrientation->currentIndex() == 1)
        m_twips = {bottom, left, top, right};
    else
        m_twips = {top, right, bottom, left};
    showMargins();
}

void MPageSetupDialog::on_unitsCombo_currentIndexChanged(int)
{
    // An edit of 2 inches is first taken as 2880 twips with the old factor, then shown as 5.08 in
    // centimetres.
    takeEditedMargins();
    showMargins();
}

void MPageSetupDialog::vnWidgetChanged(VnWidget* node, bool)
{
    if (!node)
        return;
    if (node->name() == QLatin1String("pageOrientation"))
        on_pageOrientation_currentIndexChanged(node->currentIndex());
    else if (node->name() == QLatin1String("unitsCombo"))
        on_unitsCombo_currentIndexChanged(node->currentIndex());
}

void MPageSetupDialog::done(int result)
{
    // Cancelling skips the margin check, so the dialog can be left whatever the boxes hold.
    if (result != QDialog::Accepted) {
        MFixedSizeDialog::done(result);
        return;
    }
    const Margins chosen = getMargins();
    // Rounds to the nearest twip; a plain cast would turn a product such as 1439.9999 into 1439.
    const auto twips = [](double value) { return static_cast<int>(std::lround(value)); };
    // The rectangle is just a carrier for four margin widths in the order left, top, right,
    // bottom; it is not an area on the page.
    const CRect margins(twips(chosen[0]), twips(chosen[1]), twips(chosen[2]), twips(chosen[3]));
    const CSize paper = MPageMargins::paperTwips(static_cast<QPageSize::PageSizeId>(getPageSizeId()),
                                                 getOrientation() == QPageLayout::Landscape);
    const MPageMargins::Side side = MPageMargins::offendingSide(paper, margins);
    if (side == MPageMargins::Side::none) {
        MFixedSizeDialog::done(result);
        return;
    }
    const QString least = unitFactor() == twipsPerInch ? tr("2 inches") : tr("5.08 cm");
    QString text;
    VnWidget* box = nullptr;
    switch (side) {
    case MPageMargins::Side::left:
        text = tr("The left margin is too wide: the left and right margins must leave at least %1 of the "
                  "page's width.");
        box = m_form->leftMargin;
        break;
    case MPageMargins::Side::right:
        text = tr("The right margin is too wide: the left and right margins must leave at least %1 of the "
                  "page's width.");
        box = m_form->rightMargin;
        break;
    case MPageMargins::Side::top:
        text = tr("The top margin is too tall: the top and bottom margins must leave at least %1 of the "
                  "page's height.");
        box = m_form->topMargin;
        break;
    default:
        text = tr("The bottom margin is too tall: the top and bottom margins must leave at least %1 of the "
                  "page's height.");
        box = m_form->bottomMargin;
        break;
    }
    // The base done() is not called on this path, so the dialog stays open and focus moves to the
    // margin to correct.
    QMessageBox::warning(this, tr("Page Setup"), text.arg(least));
    if (QWidget* widget = box->boundWidget())
        widget->setFocus();
}
