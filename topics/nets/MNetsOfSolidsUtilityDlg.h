#pragma once

#include "dialogs/exchange/MFixedSizeDialog.h"

#include <QtCore/QString>

#include <functional>
#include <initializer_list>
#include <memory>

class MDimensionsDlg;
class MLabel;
class MShape;
class QPrinter;
class QValidator;

namespace VnUi {
namespace Ridoreva {
class MNetsOfSolidsUtilityDlg;
} // namespace Ridoreva
} // namespace VnUi

// "Print Nets of Solids": random nets of sixteen kinds, each turned and scaled to fill its page, or the net
// of one measured solid at true size (turned to fit, shrunk and marked "*Scaled*" only when no angle fits).
// Printed nets carry no text. Nets are built here, on the GUI thread, and live only while they print.
class MNetsOfSolidsUtilityDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    // Seams of the modal steps; tests replace them, null restores the real dialogs.
    // The print dialog on the printer; true when accepted.
    using PrintDialogRunner = std::function<bool(QPrinter& printer, QWidget* parent)>;
    // Runs the dimensions dialog; true when its Print was pressed.
    using DimensionsRunner = std::function<bool(MDimensionsDlg& dialog)>;
    // Tells the user why the measurements cannot be used.
    using InformationRunner = std::function<void(QWidget* parent, QString const& text)>;
    static void setPrintDialogRunner(PrintDialogRunner runner);
    static void setDimensionsRunner(DimensionsRunner runner);
    static void setInformationRunner(InformationRunner runner);

    // The most nets of one kind a print job makes.
    static constexpr int maxCount = 30;

    explicit MNetsOfSolidsUtilityDlg(QWidget* parent);
    ~MNetsOfSolidsUtilityDlg() override;

    // The sum of the sixteen counts; each field counts 0 to 30 whatever its text.
    int count() const;
    // One new net per counted solid, kinds in the printing order; null when nothing is counted. The caller
    // owns the array (count() entries, read once) and every net in it.
    MShape** getNets();
    // getNets with the counts already read; sizes the array from that one reading.
    MShape** getNets(int counts[16], int total);
    // Prints one net at true size; the caller keeps the net. A null net prints nothing.
    void printNet(MShape* net);
    void queryPolygonPrism(int sides);
    void queryPolygonPyramid(int sides);

    MShape* getTriangularPrismNet();
    MShape* getCubeNet();
    MShape* getRectangularPrismNet();
    MShape* getPentagonalPrismNet();
    MShape* getHexagonalPrismNet();
    MShape* getHeptagonalPrismNet();
    MShape* getOctagonalPrismNet();
    MShape* getTriangularPyramidNet();
    MShape* getSquarePyramidNet();
    MShape* getRectangularPyramidNet();
    MShape* getPentagonalPyramidNet();
    MShape* getHexagonalPyramidNet();
    MShape* getHeptagonalPyramidNet();
    MShape* getOctagonalPyramidNet();
    MShape* getConeNet();
    MShape* getCylinderNet();

    VnUi::Ridoreva::MNetsOfSolidsUtilityDlg* form() const { return ui; }

    // Connected by the constructor to every count field. A plain member, not a slot: the connection of
    // slots by name would look for a widget named "any" and warn that it found none.
    void on_any_textEdited(QString const& text);

public Q_SLOTS:
    void on_pushButtonTriangularPrism_clicked();
    void on_pushButtonCube_clicked();
    void on_pushButtonRectangularPrism_clicked();
    void on_pushButtonPentagonalPrism_clicked();
    void on_pushButtonHexagonalPrism_clicked();
    void on_pushButtonHeptagonalPrism_clicked();
    void on_pushButtonOctagonalPrism_clicked();
    void on_pushButtonPolygonPrism_clicked();
    void on_pushButtonTriangularPyramid_clicked();
    void on_pushButtonSquarePyramid_clicked();
    void on_pushButtonRectangularPyramid_clicked();
    void on_pushButtonPentagonalPyramid_clicked();
    void on_pushButtonHexagonalPyramid_clicked();
    void on_pushButtonHeptagonalPyramid_clicked();
    void on_pushButtonOctagonalPyramid_clicked();
    void on_pushButtonPolygonPyramid_clicked();
    void on_pushButtonCylinder_clicked();
    void on_pushButtonCone_clicked();
    void on_pushButtonClose_clicked();
    void on_pushButtonPrint_clicked();

private:
    // The sixteen counts in printing order.
    void readCounts(int counts[16]) const;
    // Prints the random nets, then deletes them; the printer is set up already.
    void printRandomNets(QPrinter& printer, MShape** nets, int total);
    // Runs the dimensions dialog with the captions until it is cancelled or its values pass the check,
    // which tells the user what is wrong; the dialog comes back with the values typed. True when accepted
    // with values that passed.
    bool queryDimensions(std::unique_ptr<MDimensionsDlg>& dialog, bool wholeFirst, char const* caption1,
                         char const* caption2, char const* caption3, char const* caption4,
                         const std::function<bool(MDimensionsDlg& dialog)>& check);
    // The measurements of the four captions in twips, read before each check; false when the dialog was
    // cancelled.
    bool askLengths(char const* caption1, char const* caption2, char const* caption3, char const* caption4,
                    double lengths[4], const std::function<bool()>& check);
    // Three sides that form a triangle and a height, all above 0; tells the user otherwise.
    bool askTriangularBase(double lengths[4]);
    // A side count of 3 or more (at most 100), an edge and a height above 0; tells the user otherwise.
    bool askPolygonBase(int& sides, double& edge, double& height);
    // Tells the user when a length is not above 0.
    bool allAboveZero(std::initializer_list<double> lengths);
    void inform(QString const& text);
    // Prints the net, deletes it.
    void printAndDelete(MShape* net);
    // The builder of kind 0 to 15, in printing order.
    MShape* netOfKind(int kind);
    MShape* randomPolygonPrismNet(int sides, int longestEdge);
    MShape* randomPolygonPyramidNet(int sides, int longestEdge);
    MLabel blank() const;

    VnUi::Ridoreva::MNetsOfSolidsUtilityDlg* ui;
    std::unique_ptr<MLabel> blankLabel;
};
