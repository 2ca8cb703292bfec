#pragma once

#include "customquestions/MUserQuestionGraph.h"
#include "dialogs/form/VnFormHost.h"

#include <QtCore/QList>
#include <QtWidgets/QDialog>

class MMathListWidget;
class MUserGraphElementListWidget;

namespace VnUi {
namespace Common {
class MAddGraphToQuestionDlg;
} // namespace Common
} // namespace VnUi

// "Insert Graph" for a custom question's own graph: whether the answer goes on it (the work shape) or it is
// a picture above or below the text, its settings in the graph-options panel, and the commands drawn as
// part of the question and as the answer, with a live preview of each. Works on its own copy of the record.
class MAddGraphToQuestionDlg : public QDialog, public VnFormHost
{
    Q_OBJECT

public:
    explicit MAddGraphToQuestionDlg(QWidget* parent = nullptr);
    // Stores the size unit for the next graph window, whether accepted or not.
    ~MAddGraphToQuestionDlg() override;

    void setQuestionGraphSettings(const MUserQuestionGraph& graph);
    // The record with one command per row shown, blank rows included.
    MUserQuestionGraph getQuestionGraphSettings();
    void linkGraphControlsToSettings();
    void syncDependentEnables();
    void vnWidgetChanged(VnWidget* widget, bool clicked) override;
    bool vnMenuTriggered(VnWidget* widget, int index) override;
    // The question preview, then the answer preview.
    QList<MMathListWidget*> vnPreviews() const;

    VnUi::Common::MAddGraphToQuestionDlg* form() const { return m_form; }
    MUserGraphElementListWidget* questionRows() const { return m_questionRows; }
    MUserGraphElementListWidget* answerRows() const { return m_answerRows; }
    const MUserQuestionGraph& workingCopy() const { return m_graph; }

public Q_SLOTS:
    void redrawQuestionPreview();
    void redrawAnswerPreview();
    void redrawBothPreviews();
    void updateControls();
    void on_workShape_toggled(bool checked);
    void on_partOfQuestion_toggled(bool checked);
    void on_freeResponseOnly_toggled(bool checked);
    void on_always_toggled(bool checked);
    void on_above_toggled(bool checked);
    void on_below_toggled(bool checked);
    void on_buttonBox_helpRequested();

private:
    void checkRadiosFromRecord();
    // Sets the field when the toggle is on and redraws both previews.
    void takeChoice(bool checked, int& field, int value);

    VnUi::Common::MAddGraphToQuestionDlg* m_form; // owned
    MUserQuestionGraph m_graph;
    // Children of the dialog.
    MUserGraphElementListWidget* m_questionRows = nullptr;
    MUserGraphElementListWidget* m_answerRows = nullptr;
    MMathListWidget* m_questionPreview = nullptr;
    MMathListWidget* m_answerPreview = nullptr;
};
