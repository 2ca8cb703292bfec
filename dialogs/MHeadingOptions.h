#pragma once

#include "dialogs/exchange/MFixedSizeDialog.h"
#include "dialogs/form/VnFormHost.h"
#include "document/MHeading.h"

class MDocument;
class MHeadingWidget;
class QLabel;

namespace VnUi {
namespace Common {
class MHeadingOptions;
} // namespace Common
} // namespace VnUi

// "Modify Heading": edits a copy of the document's heading, shown live in a preview above the controls.
// The dialog never writes to the document; on OK the opener copies m_heading into it. A text that the
// printed heading would leave out as copyright wording is pointed out under the controls.
class MHeadingOptions : public MFixedSizeDialog, public VnFormHost
{
    Q_OBJECT

public:
    explicit MHeadingOptions(MDocument* doc = nullptr, QWidget* parent = nullptr);
    ~MHeadingOptions() override;

    void vnWidgetChanged(VnWidget* node, bool clicked) override;
    MHeadingWidget* vnPreview() const { return m_preview; }
    // Shown while a title or label will not be printed.
    QLabel* copyrightWarning() const { return m_copyrightWarning; }

    // The edited heading, read by the opener after exec().
    MHeading m_heading;

public Q_SLOTS:
    void on_title1_textChanged(QString const& text);
    void on_title2_textChanged(QString const& text);
    void on_nameLabel_textChanged(QString const& text);
    void on_dateLabel_textChanged(QString const& text);
    void on_periodLabel_textChanged(QString const& text);
    void on_additionalLabel_textChanged(QString const& text);
    void on_version_valueChanged(int value);
    void on_showName_toggled(bool on);
    void on_showDate_toggled(bool on);
    void on_showPeriod_toggled(bool on);
    void on_showAdditional_toggled(bool on);
    void on_showVersion_toggled(bool on);

private:
    // Repaints the preview and refreshes the copyright warning.
    void headingChanged();

    VnUi::Common::MHeadingOptions* m_form;
    MHeadingWidget* m_preview = nullptr;   // Qt child
    QLabel* m_copyrightWarning = nullptr;  // Qt child
};

// Runs the heading dialog for the document with the main window as parent; on OK stores the edited
// heading and marks the document modified when the heading really changed. Returns whether it did.
bool vnEditHeading(MDocument* document, QWidget* parent);
