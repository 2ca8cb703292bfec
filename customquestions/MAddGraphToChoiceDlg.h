#pragma once

#include "customquestions/MUserChoiceGraph.h"
#include "dialogs/form/VnFormHost.h"

#include <QtCore/QList>
#include <QtWidgets/QDialog>

class MMathListWidget;
class MUserGraphElementListWidget;

namespace VnUi {
namespace Common {
class MAddGraphToChoiceDlg;
} // namespace Common
} // namespace VnUi

// "Insert Graph" for the graph of the answer or of one wrong choice: its settings in the graph-options
// panel, its commands and whether it stands above or below the choice's text, with a live preview. Works
// on its own copy of the record; the same for every slot.
class MAddGraphToChoiceDlg : public QDialog, public VnFormHost
{
    Q_OBJECT

public:
    explicit MAddGraphToChoiceDlg(QWidget* parent = nullptr);
    // Stores the size unit for the next graph window, whether accepted or not.
    ~MAddGraphToChoiceDlg() override;

    void setChoiceGraphSettings(const MUserChoiceGraph& graph);
    // The record with one command per row shown, blank rows included.
    MUserChoiceGraph getChoiceGraphSettings();
    void linkGraphControlsToSettings();
    void vnWidgetChanged(VnWidget* widget, bool clicked) override;
    bool vnMenuTriggered(VnWidget* widget, int index) override;
    QList<MMathListWidget*> vnPreviews() const;

    VnUi::Common::MAddGraphToChoiceDlg* form() const { return m_form; }
    MUserGraphElementListWidget* rows() const { return m_rows; }
    const MUserChoiceGraph& workingCopy() const { return m_graph; }

public Q_SLOTS:
    void redrawPreview();
    void updateControls();
    void on_above_clicked(bool checked);
    void on_below_clicked(bool checked);
    void on_buttonBox_helpRequested();

private:
    void takePlacement(int placeBelow);

    VnUi::Common::MAddGraphToChoiceDlg* m_form; // owned
    MUserChoiceGraph m_graph;
    // Children of the dialog.
    MUserGraphElementListWidget* m_rows = nullptr;
    MMathListWidget* m_preview = nullptr;
};
