/*
 * Edits m_heading, a copy of the document's heading, while the preview draws from that same copy.
 * Each control change reaches a handler that writes one field and calls headingChanged, which
 * refreshes the warning and repaints. vnWidgetChanged routes form changes to these handlers by
 * node name, so its names must match those in the form. vnEditHeading opens the dialog and hands
 * the copy to the document only after OK.
 */
#include "dialogs/MHeadingOptions.h"

#include "VnUi_MHeadingOptions.h"
#include "core/VnText.h"
#include "dialogs/MHeadingWidget.h"
#include "document/MDocument.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>

MHeadingOptions::MHeadingOptions(MDocument* doc, QWidget* parent)
    : MFixedSizeDialog(parent)
    , m_form(new VnUi::Common::MHeadingOptions)
{
    m_form->setupUi(this);
    // A preview supplied by the form is used as it is; otherwise one is made and put first in the
    // layout.
    m_preview = findChild<MHeadingWidget*>(QStringLiteral("preview"));
    if (!m_preview) {
        m_preview = new MHeadingWidget(this);
        m_preview->setObjectName(QStringLiteral("preview"));
        m_preview->setFrameShape(QFrame::Box);
        m_preview->setFrameShadow(QFrame::Sunken);
        if (auto* box = qobject_cast<QBoxLayout*>(layout()))
            box->insertWidget(0, m_preview);
    }
    m_copyrightWarning = new QLabel(
        QCoreApplication::translate("MHeadingOptions",
                                    "A title or label reads as a copyright notice and will not be printed."),
        this);
    m_copyrightWarning->setObjectName(QStringLiteral("copyrightWarning"));
    m_copyrightWarning->setWordWrap(true);
    // Hidden until headingChanged finds a text that calls for it.
    m_copyrightWarning->setVisible(false);
    // Index count() - 1 inserts before the last layout item: with five items the label takes index
    // 4 and the former last one moves to 5.
    if (auto* box = qobject_cast<QBoxLayout*>(layout()))
        box->insertWidget(box->count() - 1, m_copyrightWarning);

    // Without a document the dialog starts from a default heading.
    if (doc)
        m_heading = doc->getHeading();
    // The preview keeps the address of m_heading, so later edits need only a repaint. Passing the
    // same address again would do nothing, as setHeading compares pointers.
    m_preview->setHeading(&m_heading);
    // Copies first: filling the controls runs the handlers, which write into the heading as they go.
    const MHeading start = m_heading;
    // The names cross over: title1 shows m_subtitle and title2 shows m_title. The two text
    // handlers use the same pairing, so change both places together.
    m_form->title1->setText(start.m_subtitle);
    m_form->title2->setText(start.m_title);
    m_form->nameLabel->setText(start.m_nameLabel);
    m_form->dateLabel->setText(start.m_dateLabel);
    m_form->periodLabel->setText(start.m_periodLabel);
    m_form->additionalLabel->setText(start.m_additionalLabel);
    m_form->showName->setChecked(start.m_includeName);
    m_form->showDate->setChecked(start.m_includeDate);
    m_form->showPeriod->setChecked(start.m_includePeriod);
    m_form->showAdditional->setChecked(start.m_includeAdditional);
    // The spin box keeps 1 to 99: a stored number outside shows, and is kept, clamped.
    m_form->version->setValueF(start.m_version);
    // Read back from the control, so a stored 0 becomes 1 and a stored 150 becomes 99. This does
    // not rely on the handler, which need not run if the clamped number was already showing.
    m_heading.m_version = m_form->version->value();
    m_form->showVersion->setChecked(start.m_includeVersion);
    // Refreshes once explicitly, since filling controls with the values they already have may run
    // no handler.
    headingChanged();

    // The main title is ready to be replaced by typing.
    m_form->title2->setFocus();
    m_form->title2->selectAll();
    auto name = [](char const* text) { return QCoreApplication::translate("MHeadingOptions", text); };
    // Accessible names tell a screen reader which field has the focus.
    m_form->title1->setAccessibleName(name("Title 1"));
    m_form->title2->setAccessibleName(name("Title 2"));
    m_form->nameLabel->setAccessibleName(name("Name label"));
    m_form->dateLabel->setAccessibleName(name("Date label"));
    m_form->periodLabel->setAccessibleName(name("Period label"));
    m_form->additionalLabel->setAccessibleName(name("Additional label"));
    m_form->version->setAccessibleName(name("Version"));
    // Done last, so the size hint takes in the preview and the filled controls.
    resize(sizeHint());
}

MHeadingOptions::~MHeadingOptions()
{
    delete m_form;
}

void MHeadingOptions::headingChanged()
{
    // One match among the six texts is enough. The texts alone are tested, whatever the include
    // flags say.
    const bool leftOut = containsCopyrightLanguage(m_heading.m_subtitle)
                         || containsCopyrightLanguage(m_heading.m_title)
                         || containsCopyrightLanguage(m_heading.m_nameLabel)
                         || containsCopyrightLanguage(m_heading.m_dateLabel)
                         || containsCopyrightLanguage(m_heading.m_periodLabel)
                         || containsCopyrightLanguage(m_heading.m_additionalLabel);
    // The null checks here and below cover a handler that runs before the constructor has made
    // these children.
    if (m_copyrightWarning)
        m_copyrightWarning->setVisible(leftOut);
    update();
    if (m_preview)
        m_preview->update();
}

void MHeadingOptions::on_title1_textChanged(QString const& text)
{
    // title1 feeds the subtitle, as in the constructor.
    m_heading.m_subtitle = CString(text);
    headingChanged();
}

void MHeadingOptions::on_title2_textChanged(QString const& text)
{
    m_heading.m_title = CString(text);
    headingChanged();
}

void MHeadingOptions::on_nameLabel_textChanged(QString const& text)
{
    m_heading.m_nameLabel = CString(text);
    headingChanged();
}

void MHeadingOptions::on_dateLabel_textChanged(QString const& text)
{
    m_heading.m_dateLabel = CString(text);
    headingChanged();
}

void MHeadingOptions::on_periodLabel_textChanged(QString const& text)
{
    m_heading.m_periodLabel = CString(text);
    headingChanged();
}

void MHeadingOptions::on_additionalLabel_textChanged(QString const& text)
{
    m_heading.m_additionalLabel = CString(text);
    headingChanged();
}

void MHeadingOptions::on_version_valueChanged(int value)
{
    // The spin box has already limited the value to its range, so it is stored unchecked.
    m_heading.m_version = value;
    headingChanged();
}

void MHeadingOptions::on_showName_toggled(bool on)
{
    // Only the flag changes; the label keeps its text, so switching it on again brings the same
    // wording back. The other label switches work alike.
    m_heading.m_includeName = on;
    headingChanged();
}

void MHeadingOptions::on_showDate_toggled(bool on)
{
    m_heading.m_includeDate = on;
    headingChanged();
}

void MHeadingOptions::on_showPeriod_toggled(bool on)
{
    m_heading.m_includePeriod = on;
    headingChanged();
}

void MHeadingOptions::on_showAdditional_toggled(bool on)
{
    m_heading.m_includeAdditional = on;
    headingChanged();
}

void MHeadingOptions::on_showVersion_toggled(bool on)
{
    m_heading.m_includeVersion = on;
    headingChanged();
}

// The node only tells which control changed; the new value is read from the control itself. A name
// not in the chain is ignored. A new control needs a branch here as well as a handler, or its
// edits never reach m_heading.
void MHeadingOptions::vnWidgetChanged(VnWidget* node, bool)
{
    if (!node)
        return;
    const QString name = node->name();
    if (name == QLatin1String("title1"))
        on_title1_textChanged(m_form->title1->text());
    else if (name == QLatin1String("title2"))
        on_title2_textChanged(m_form->title2->text());
    else if (name == QLatin1String("nameLabel"))
        on_nameLabel_textChanged(m_form->nameLabel->text());
    else if (name == QLatin1String("dateLabel"))
        on_dateLabel_textChanged(m_form->dateLabel->text());
    else if (name == QLatin1String("periodLabel"))
        on_periodLabel_textChanged(m_form->periodLabel->text());
    else if (name == QLatin1String("additionalLabel"))
        on_additionalLabel_textChanged(m_form->additionalLabel->text());
    else if (name == QLatin1String("version"))
        on_version_valueChanged(m_form->version->value());
    else if (name == QLatin1String("showName"))
        on_showName_toggled(m_form->showName->isChecked());
    else if (name == QLatin1String("showDate"))
        on_showDate_toggled(m_form->showDate->isChecked());
    else if (name == QLatin1String("showPeriod"))
        on_showPeriod_toggled(m_form->showPeriod->isChecked());
    else if (name == QLatin1String("showAdditional"))
        on_showAdditional_toggled(m_form->showAdditional->isChecked());
    else if (name == QLatin1String("showVersion"))
        on_showVersion_toggled(m_form->showVersion->isChecked());
}

// False covers no document, a cancelled dialog and OK without a change alike, so a caller cannot
// tell them apart by the result.
bool vnEditHeading(MDocument* document, QWidget* parent)
{
    if (!document)
        return false;
    MHeadingOptions dialog(document, parent);
    // 1 is QDialog::Accepted.
    if (dialog.exec() != 1)
        return false;
    // OK without a change leaves the document unmodified.
    if (!document->setHeading(dialog.m_heading))
        return false;
    // Reached only after setHeading reported a real change.
    document->setModifiedFlag(true);
    return true;
}
