#pragma once

#include "dialogs/exchange/MFixedSizeDialog.h"

#include <QtCore/QString>

namespace VnUi {
namespace Ridoreva {
class MDimensionsDlg;
} // namespace Ridoreva
} // namespace VnUi

// "Dimensions": up to four measurements of one solid in inches or centimetres, read back in twips. The
// unit is remembered ("Defaults/Nets Utility Units", 1 centimetres, else inches) only when Print is pressed.
class MDimensionsDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    // wholeFirst makes the first field a whole number from 0 to 100 (a count of sides). An empty caption 2,
    // 3 or 4 removes its row; caption 1 is always shown.
    MDimensionsDlg(QWidget* parent, bool wholeFirst, QString const& caption1, QString const& caption2,
                   QString const& caption3, QString const& caption4);
    ~MDimensionsDlg() override;

    // The first field as a whole number; 0 when it is not one.
    int measurement1AsIs() const;
    // Each field in twips in the unit checked now; 0 when it holds no number.
    double measurement1Twips() const;
    double measurement2Twips() const;
    double measurement3Twips() const;
    double measurement4Twips() const;

    VnUi::Ridoreva::MDimensionsDlg* form() const { return m_form; }

public Q_SLOTS:
    void on_printButton_clicked();
    void on_cancelButton_clicked();

private:
    double twips(int field) const;

    VnUi::Ridoreva::MDimensionsDlg* m_form;
};
