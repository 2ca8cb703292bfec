/*
 * Asks for up to four lengths and hands them back in twips. The constructor fits the form to the
 * captions it is given and ticks the unit kept in QSettings. The readers parse the fields' text
 * when they are called, so the dialog must still exist then, and the unit ticked at that moment
 * counts. Printing stores the unit and accepts; cancelling closes without storing it.
 */
#include "topics/nets/MDimensionsDlg.h"

#include "VnUi_MDimensionsDlg.h"

#include <QtCore/QSettings>
#include <QtGui/QDoubleValidator>
#include <QtGui/QFontMetrics>
#include <QtGui/QIntValidator>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLineEdit>

#include <algorithm>
#include <cmath>

namespace {

constexpr char const* kDimensionsUnitKey = "Defaults/Nets Utility Units";
constexpr double kDimensionsTwipsPerInch = 1440.0;
// An inch is 2.54 centimetres, which makes a centimetre about 566.93 twips.
constexpr double kDimensionsTwipsPerCentimetre = 1440.0 / 2.54;
// The decimal validator's top; a text set past the validator reads no larger.
constexpr double kDimensionsLargest = 99.99;

} // namespace

MDimensionsDlg::MDimensionsDlg(QWidget* parent, bool wholeFirst, QString const& caption1,
                               QString const& caption2, QString const& caption3, QString const& caption4)
    : MFixedSizeDialog(parent)
    , m_form(new VnUi::Ridoreva::MDimensionsDlg)
{
    m_form->setupUi(this);
    VnLineEdit* const fields[] = {m_form->measurement1, m_form->measurement2, m_form->measurement3,
                                  m_form->measurement4};
    VnLabel* const names[] = {m_form->name1, m_form->name2, m_form->name3, m_form->name4};

    const int width =
        QFontMetrics(m_form->measurement1->font()).horizontalAdvance(QStringLiteral("xxxxxxxx"));
    const int height = m_form->measurement1->sizeHint().height();
    // One decimal validator serves several fields. Both validators have the dialog as parent, so
    // Qt deletes them with it.
    auto* decimals = new QDoubleValidator(0, kDimensionsLargest, 2, this);
    decimals->setNotation(QDoubleValidator::StandardNotation);
    auto* whole = new QIntValidator(0, 100, this);
    for (int i = 0; i < 4; ++i) {
        fields[i]->setMinimumSize(width, height);
        fields[i]->setMaximumSize(width, height);
        fields[i]->setValidator(i == 0 && wholeFirst ? static_cast<QValidator*>(whole) : decimals);
        fields[i]->setText(QStringLiteral("0"));
    }

    const QString captions[] = {caption1, caption2, caption3, caption4};
    auto* column = findChild<QVBoxLayout*>(QStringLiteral("verticalLayout_Measures"));
    for (int i = 0; i < 4; ++i) {
        // The first row stays even with an empty caption; another row without one is hidden and
        // taken out.
        if (i == 0 || !captions[i].isEmpty()) {
            names[i]->setText(captions[i]);
            fields[i]->setAccessibleName(captions[i]);
            continue;
        }
        names[i]->setVisible(false);
        fields[i]->setVisible(false);
        // The row's layout goes, so that the remaining rows close up; its widgets stay children.
        auto* row = findChild<QHBoxLayout*>(QStringLiteral("horizontalLayout_M%1").arg(i + 1));
        // removeItem takes the row out of the column without deleting it, hence the delete.
        if (column && row) {
            column->removeItem(row);
            delete row;
        }
    }

    const QVariant stored = QSettings().value(QString::fromLatin1(kDimensionsUnitKey), 0);
    bool isNumber = false;
    const int unit = stored.toInt(&isNumber);
    // A stored value other than 1, including text that is no number, falls back to inches.
    if (isNumber && unit == 1)
        m_form->IDC_CENTIMETERS->setChecked(true);
    else
        m_form->IDC_INCHES->setChecked(true);
    // Sized last, once the unused rows are gone, so that the hint is for the rows that remain.
    resize(sizeHint());
}

MDimensionsDlg::~MDimensionsDlg()
{
    delete m_form;
}

int MDimensionsDlg::measurement1AsIs() const
{
    bool ok = false;
    // A number with a fraction fails as a whole: "2.5" gives 0, not 2.
    const int value = m_form->measurement1->text().toInt(&ok, 10);
    return ok ? value : 0;
}

double MDimensionsDlg::twips(int field) const
{
    VnLineEdit* const fields[] = {m_form->measurement1, m_form->measurement2, m_form->measurement3,
                                  m_form->measurement4};
    bool ok = false;
    // QString::toDouble reads a point whatever the locale.
    double value = fields[field]->text().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < 0)
        return 0;
    // Capped before the unit is applied: a text of 150 in inches counts as 99.99, or 143985.6
    // twips.
    value = std::min(value, kDimensionsLargest);
    return value *
           (m_form->IDC_CENTIMETERS->isChecked() ? kDimensionsTwipsPerCentimetre : kDimensionsTwipsPerInch);
}

double MDimensionsDlg::measurement1Twips() const
{
    return twips(0);
}

double MDimensionsDlg::measurement2Twips() const
{
    return twips(1);
}

double MDimensionsDlg::measurement3Twips() const
{
    return twips(2);
}

double MDimensionsDlg::measurement4Twips() const
{
    return twips(3);
}

void MDimensionsDlg::on_printButton_clicked()
{
    QSettings().setValue(QString::fromLatin1(kDimensionsUnitKey),
                         m_form->IDC_CENTIMETERS->isChecked() ? 1 : 0);
    accept();
}

void MDimensionsDlg::on_cancelButton_clicked()
{
    close();
}
