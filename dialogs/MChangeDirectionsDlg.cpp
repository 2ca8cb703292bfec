/*
 * Edits one question set's directions and typesets them as they are typed. The text enters through
 * setDirections, each edit is parsed again for the preview, and dialogAccepted copies the edit box
 * back into m_directions on OK. vnEditDirections drives the whole: it hands in the set's current
 * text, runs the dialog and gives the old and new text to the document. A palette change goes
 * through the same preview path, because the text colour is part of what is previewed.
 */
#include "dialogs/MChangeDirectionsDlg.h"

#include "VnUi_MChangeDirectionsDlg.h"
#include "core/CSize.h"
#include "core/VnNumeric.h"
#include "dialogs/MMathListWidget.h"
#include "document/MDocument.h"
#include "document/MGenerator.h"
#include "document/shell/MGlobalObject.h"
#include "math/typeset/MMathList.h"

#include <QApplication>
#include <QBoxLayout>
#include <QPalette>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

MChangeDirectionsDlg::MChangeDirectionsDlg(QWidget* parent)
    : QDialog(parent)
    , m_form(new VnUi::QtLayer::MChangeDirectionsDlg)
    , m_watcher(this, this)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_form->setupUi(this);
    // A preview the form already holds is used as it stands; m_previewArea then stays null, which
    // updatePreview checks before sizing it.
    m_preview = findChild<MMathListWidget*>(QStringLiteral("preview"));
    if (!m_preview) {
        m_preview = new MMathListWidget(this);
        m_preview->setObjectName(QStringLiteral("preview"));
        // Under the "Preview:" label, above the buttons; long directions scroll there, so the dialog keeps
        // to the screen and its buttons stay within reach.
        m_previewArea = new QScrollArea(this);
        m_previewArea->setObjectName(QStringLiteral("previewArea"));
        m_previewArea->setWidgetResizable(true);
        m_previewArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_previewArea->setWidget(m_preview);
        if (auto* box = qobject_cast<QBoxLayout*>(layout()))
            box->insertWidget(box->count() - 1, m_previewArea, 1);
    }
    connect(this, &QDialog::accepted, this, &MChangeDirectionsDlg::dialogAccepted);
    // Must come after m_preview is set, as it writes to it at once. It also builds the first
    // preview from what the edit box holds.
    updateForDarkLightMode();
    connect(&m_watcher, &MSystemWatcher::paletteChanged, this, &MChangeDirectionsDlg::updateForDarkLightMode);
}

MChangeDirectionsDlg::~MChangeDirectionsDlg()
{
    delete m_form;
}

int MChangeDirectionsDlg::wrapWidth()
{
    // A usable width of 10800 twips gives 10800 * 35 / 40 = 9450; without an open document the
    // width is 0.
    const MDocument* document = g.document();
    return document ? MulDiv(document->getUsablePageSize().cx, 35, 40) : 0;
}

void MChangeDirectionsDlg::setDirections(CString const& text)
{
    // Equal text leaves the edit box untouched. The comparison is with m_directions, not with what
    // is being typed.
    if (text == m_directions)
        return;
    m_directions = text;
    m_form->plainTextEdit->setText(QString(m_directions));
    updatePreview(m_directions);
}

void MChangeDirectionsDlg::updatePreview(CString const& text)
{
    MMathList list;
    list.parseString(text, wrapWidth(), nullptr);
    list.setTextBoldness(700);
    // updateForDarkLightMode sets this colour before it asks for a new preview, so the list gets
    // the current one.
    list.setTextColor(m_previewTextColour);
    m_preview->setList(list);
    if (m_previewArea) {
        // As wide as the preview's lines, the scroll bar beside them, and as tall as they are up to a third
        // of the screen; the rest scrolls.
        const int frame = 2 * m_previewArea->frameWidth();
        // Read after setList, so that the hint belongs to the new lines.
        const QSize lines = m_preview->sizeHint();
        m_previewArea->setMinimumWidth(lines.width() + frame +
                                       m_previewArea->verticalScrollBar()->sizeHint().width());
        // With 1050 pixels available the limit is 350: a preview of 500 gets 350 and scrolls, one
        // of 120 keeps its own height plus the frame.
        const int third = screen() ? screen()->availableGeometry().height() / 3 : 300;
        m_previewArea->setMinimumHeight(std::min(lines.height() + frame, third));
    }
}

void MChangeDirectionsDlg::showEvent(QShowEvent* event)
{
    // Never taller than the screen the dialog opens on, frame included.
    if (QScreen* screen = this->screen()) {
        const int frame = std::max(0, frameGeometry().height() - geometry().height());
        // The layout's minimum wins on a very low screen, so the maximum never drops below what
        // the controls need.
        setMaximumHeight(std::max(minimumSizeHint().height(), screen->availableGeometry().height() - frame));
    }
    QDialog::showEvent(event);
}

void MChangeDirectionsDlg::on_plainTextEdit_textChanged()
{
    updatePreview(CString(m_form->plainTextEdit->text()));
}

void MChangeDirectionsDlg::dialogAccepted()
{
    m_directions = CString(m_form->plainTextEdit->text());
}

void MChangeDirectionsDlg::updateForDarkLightMode()
{
    const QPalette palette = QApplication::palette("QDialog");
    // The background is passed as 0x00RRGGBB, while the text colour below has red in the lowest
    // byte: red 0x11, green 0x22, blue 0x33 is 0x112233 here and 0x332211 there.
    m_preview->setBackgroundColor(palette.color(QPalette::Base).rgb() & 0xFFFFFF);
    const QColor text = palette.color(QPalette::WindowText);
    m_previewTextColour = unsigned(text.red()) | unsigned(text.green()) << 8 | unsigned(text.blue()) << 16;
    // Starts from the edit box, not m_directions, so typing not yet accepted survives a change of
    // appearance.
    on_plainTextEdit_textChanged();
}

void MChangeDirectionsDlg::vnWidgetChanged(VnWidget* node, bool)
{
    if (node && node->name() == QLatin1String("plainTextEdit"))
        on_plainTextEdit_textChanged();
}

bool vnEditDirections(MGenerator* set, QWidget* parent)
{
    MDocument* document = g.document();
    if (!set || !document)
        return false;
    MChangeDirectionsDlg dialog(parent);
    // Kept from before the dialog, because the document needs the previous text to find the sets
    // that shared it.
    const CString old = set->getActiveDirections();
    dialog.setDirections(old);
    if (!dialog.exec())
        return false;
    // Every opener lets the document ask before it changes the sets that shared these directions.
    if (!document->changeGeneratorDirections(set, old, dialog.m_directions, false))
        return false;
    document->setModifiedFlag(true);
    return true;
}
