#pragma once

#include "customquestions/MGraphSettings.h"
#include "dialogs/form/VnFormHost.h"
#include "document/shell/VnColorScheme.h"

#include <QtCore/QList>
#include <QtGui/QIcon>
#include <QtWidgets/QMainWindow>

#include <functional>
#include <vector>

class CPoint;
class MMathList;
class MMathListWidget;
class MUserGraphElementListWidget;
class QPrinter;

namespace VnUi {
namespace Common {
class MGraphDialog;
} // namespace Common
} // namespace VnUi

// The graphing and graph-paper utility: a graph's settings in the graph-options panel, rows of graph
// commands and a live preview; the graph prints once, centred, or as many times as fit on a page. Keeps
// nothing between openings but the size unit. Escape closes it.
class MGraphDialog : public QMainWindow, public VnFormHost
{
    Q_OBJECT

public:
    // The print dialog; true when the teacher printed. Tests put a runner that writes PDF.
    using PrintDialogRunner = std::function<bool(QPrinter&)>;
    static void setPrintDialogRunner(PrintDialogRunner runner);

    explicit MGraphDialog(QWidget* parent = nullptr);
    // Stores the size unit for the next graph window.
    ~MGraphDialog() override;

    // Where each copy's left edge and baseline go, in twips from the top left of the printable area
    // (y upward): one copy centred, or a grid of centred copies, at least one.
    static std::vector<CPoint> printOrigins(int pageWidth, int pageHeight, int graphWidth, int graphHeight,
                                            int graphAscent, bool asManyAsPossible);
    // A graph wider than 8 inches and lower than 8 inches prints across a landscape page.
    static bool wantsLandscape(int graphWidth, int graphHeight);

    void printGraphs(bool asManyAsPossible);
    void resetSettings();
    void linkGraphControlsToSettings();
    void vnWidgetChanged(VnWidget* node, bool clicked) override;
    bool vnMenuTriggered(VnWidget* node, int index) override;
    QList<MMathListWidget*> vnPreviews() const;
    // Fill the window with simple example n (1 to 11) or advanced example n (1 to 9).
    void showSimpleExample(int n);
    void showAdvancedExample(int n);
    static int drawSimpleExampleNumber();
    static int drawAdvancedExampleNumber();

    VnUi::Common::MGraphDialog* form() const { return m_form; }
    MGraphSettings& graphSettings() { return m_settings; }
    MUserGraphElementListWidget* rows() const { return m_rows; }

public Q_SLOTS:
    void on_actionPrint_one_graph_triggered();
    void on_actionPrint_as_many_as_possible_triggered();
    void on_actionSimple_example_triggered();
    void on_actionAdvanced_example_triggered();
    void on_actionHelp_triggered();
    void redrawPreview();
    void updateForDarkLightMode(VnColorScheme scheme);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The graph with the rows' commands drawn on it.
    MMathList graphList();
    // The rows' texts, colours and thickness factors from the first row on; rows are added as needed.
    void fillRows(const std::vector<const char*>& texts, const std::vector<unsigned int>& colours,
                  const std::vector<double>& thickness);
    void finishExample();

    VnUi::Common::MGraphDialog* m_form; // owned
    MGraphSettings m_settings;
    QIcon m_printIcon;
    QIcon m_printDarkIcon;
    QIcon m_printManyIcon;
    QIcon m_printManyDarkIcon;
    // Children of the window.
    MUserGraphElementListWidget* m_rows = nullptr;
    MMathListWidget* m_preview = nullptr;
};
