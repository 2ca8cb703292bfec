#pragma once

#include "core/CString.h"
#include "dialogs/form/VnFormHost.h"
#include "document/shell/MSystemWatcher.h"

#include <QDialog>

class MGenerator;
class MMathListWidget;
class QScrollArea;

namespace VnUi {
namespace QtLayer {
class MChangeDirectionsDlg;
} // namespace QtLayer
} // namespace VnUi

// "Change Directions": the directions of one question set as typed (math in square brackets) above a live
// preview of them as printed, bold and wrapped to the width the directions have on the page. The dialog
// only edits the text; the opener hands m_directions to the document.
class MChangeDirectionsDlg : public QDialog, public VnFormHost
{
    Q_OBJECT

public:
    explicit MChangeDirectionsDlg(QWidget* parent = nullptr);
    ~MChangeDirectionsDlg() override;

    void vnWidgetChanged(VnWidget* node, bool clicked) override;
    MMathListWidget* vnPreview() const { return m_preview; }
    void updatePreview(CString const& text);
    // The width in twips the preview wraps at: 35/40 of the open document's usable page width.
    static int wrapWidth();

    // The result, read by the opener after exec().
    CString m_directions;

public Q_SLOTS:
    void setDirections(CString const& text);
    void on_plainTextEdit_textChanged();
    void dialogAccepted();
    void updateForDarkLightMode();

protected:
    void showEvent(QShowEvent* event) override;

private:
    VnUi::QtLayer::MChangeDirectionsDlg* m_form;
    MSystemWatcher m_watcher;
    // 0x00BBGGRR.
    unsigned m_previewTextColour = 0;
    MMathListWidget* m_preview = nullptr; // Qt child
    QScrollArea* m_previewArea = nullptr; // Qt child, holds the preview
};

// Runs the directions dialog for the set with the parent; on OK the document changes the set's directions
// and, after asking, those of the following sets that shared them. True when a set got new directions
// (the document is then marked modified).
bool vnEditDirections(MGenerator* set, QWidget* parent);
