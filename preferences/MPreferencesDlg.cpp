#include "preferences/MPreferencesDlg.h"

#include "VnUi_MPreferencesDlg.h"
#include "document/MDocument.h"
#include "document/MHeading.h"
#include "document/MPreferences.h"
#include "document/shell/MGlobalObject.h"
#include "online/MOvreltInterface.h"
#include "preferences/MPreferencePageChoices.h"
#include "preferences/MPreferencePageFunctions.h"
#include "preferences/MPreferencePageGeneral.h"
#include "preferences/MPreferencePageHeading.h"
#include "preferences/MPreferencePageLayout.h"
#include "preferences/MPreferencePageMargins.h"
#include "preferences/MPreferencePageOvrelt.h"
#include "preferences/MPreferencePageProblems.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>

namespace {

void preferencesDlgNotifyOnline()
{
    if (MOvreltInterface* client = g.ovreltInterface())
        client->preferencesChanged();
}

MPreferencesDlg::OnlineNotifier g_preferencesDlgOnlineNotifier = &preferencesDlgNotifyOnline;

} // namespace

MPreferencesDlg::MPreferencesDlg(QWidget* parent)
    : QDialog(parent)
    , m_preferences(std::make_unique<MPreferences>(g.preferences()))
    , m_form(new VnUi::QtLayer::MPreferencesDlg)
{
    m_form->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    MPreferences* record = m_preferences.get();
    const QList<MPreferencePage*> pages = {
        new MPreferencePageGeneral(record, this),  new MPreferencePageHeading(record, this),
        new MPreferencePageChoices(record, this),  new MPreferencePageMargins(record, this),
        new MPreferencePageLayout(record, this),   new MPreferencePageFunctions(record, this),
        new MPreferencePageProblems(record, this), new MPreferencePageOvrelt(record, this)};
    for (MPreferencePage* page : pages)
        m_form->stackedWidget->addWidget(page);

    auto* list = qobject_cast<QListWidget*>(m_form->listWidget->boundWidget());
    auto* stack = qobject_cast<QStackedWidget*>(m_form->stackedWidget->boundWidget());
    if (list)
        list->setMinimumWidth(
            QFontMetrics(list->font()).horizontalAdvance(QStringLiteral("Default Page Settings xxxxxxx")));
    if (auto* restore = qobject_cast<QPushButton*>(m_form->buttonBox->restore.boundWidget()))
        connect(restore, &QPushButton::clicked, this, &MPreferencesDlg::onRestoreDefaults_clicked);
    if (list && stack)
        connect(list, &QListWidget::currentRowChanged, stack, &QStackedWidget::setCurrentIndex);
    connect(this, &QDialog::accepted, this, &MPreferencesDlg::wasAccepted);
    connect(this, &QDialog::rejected, this,
            [] { g.applyColorSchemePreference(g.preferences().m_colorScheme); });
    adjustSize();
}

MPreferencesDlg::~MPreferencesDlg()
{
    // The pages point at the working record, which goes before the widget tree would delete them.
    qDeleteAll(findChildren<MPreferencePage*>());
    delete m_form;
}

void MPreferencesDlg::setOnlineNotifier(OnlineNotifier notifier)
{
    g_preferencesDlgOnlineNotifier = notifier ? notifier : &preferencesDlgNotifyOnline;
}

int MPreferencesDlg::vnPageCount() const
{
    return m_form->stackedWidget->count();
}

QStringList MPreferencesDlg::vnPageTitles() const
{
    QStringList titles;
    for (int i = 0; i < m_form->listWidget->count(); ++i)
        titles.append(m_form->listWidget->itemText(i));
    return titles;
}

int MPreferencesDlg::vnCurrentPage() const
{
    return m_form->stackedWidget->currentIndex();
}

void MPreferencesDlg::vnSetCurrentPage(int index)
{
    if (index < 0 || index >= vnPageCount())
        return;
    m_form->stackedWidget->setCurrentIndex(index);
    m_form->listWidget->setCurrentIndex(index);
}

QWidget* MPreferencesDlg::vnPageWidget(int index) const
{
    if (index < 0 || index >= vnPageCount())
        return nullptr;
    return static_cast<QWidget*>(m_form->stackedWidget->widget(index));
}

MPreferencePage* MPreferencesDlg::page(int index) const
{
    return qobject_cast<MPreferencePage*>(vnPageWidget(index));
}

void MPreferencesDlg::vnRestoreDefaults()
{
    onRestoreDefaults_clicked();
}

void MPreferencesDlg::onRestoreDefaults_clicked()
{
    if (MPreferencePage* current = page(vnCurrentPage()))
        current->restoreDefaults();
}

void MPreferencesDlg::accept()
{
    for (int i = 0; i < vnPageCount(); ++i) {
        MPreferencePage* candidate = page(i);
        if (candidate && !candidate->okToAccept()) {
            m_form->stackedWidget->setCurrentIndex(i);
            return;
        }
    }
    QDialog::accept();
}

void MPreferencesDlg::wasAccepted()
{
    MPreferences& live = g.preferences();
    MDocument* document = g.document();

    // A heading the teacher changed in the document stays; one still at the old default follows the new.
    if (document) {
        const MHeading oldDefault = live.getHeading();
        const MHeading newDefault = m_preferences->getHeading();
        if (document->getHeading() == oldDefault && !(newDefault == oldDefault))
            document->setHeading(newDefault);
    }

    const int numChoices = live.m_numChoices;
    const CString letters = live.m_letters;
    const int layout = live.m_layoutTechnique;
    const bool rememberEmail = live.m_ovreltRememberEmail != 0;
    const bool autoSignOut = live.m_ovreltAutoSignOut != 0;
    const MDrawingPreferences drawing = live.drawingPreferences();

    live = *m_preferences;

    if (document) {
        // The questions keep the sizes they measured with the old notations and pens; the redraw that
        // follows would place them as before.
        if (drawing != live.drawingPreferences())
            document->resetAllSizeData();
        document->setLayoutTechnique(live.m_layoutTechnique == MLayoutTechnique::tight
                                         ? MLayoutTechnique::tight
                                         : MLayoutTechnique::spacious);
        if (layout != live.m_layoutTechnique && !document->docChangedSignal.blocked)
            document->docChangedSignal.fire();
        const bool choicesChanged = numChoices != live.m_numChoices;
        const bool lettersChanged = letters != live.m_letters;
        if (choicesChanged)
            document->setAllNumChoices(live.m_numChoices);
        if (lettersChanged)
            document->renumberGenerators();
        if (choicesChanged || lettersChanged)
            document->setModifiedFlag(true);
    }

    if (rememberEmail != (live.m_ovreltRememberEmail != 0) || autoSignOut != (live.m_ovreltAutoSignOut != 0))
        g_preferencesDlgOnlineNotifier();
    live.store();
}
