/*
 * Edits the general preferences in the shared record and shows the line thickness on a sample
 * graph. Changes from the form go by widget name through vnWidgetChanged to the handlers, while
 * updateControls fills the form from the record. The colour scheme reaches further than the
 * record: its handler also applies it to the application, and a colorSchemeChanged signal leads to
 * updateColors, which refreshes link and graph. The proxy dialog is opened through a replaceable
 * function pointer.
 */
#include "preferences/MPreferencePageGeneral.h"

#include "VnUi_MPreferencePageGeneral.h"
#include "core/VnNumeric.h"
#include "document/MPreferences.h"
#include "document/shell/MColorSchemeService.h"
#include "document/shell/MGlobalObject.h"
#include "math/engine/MExpression.h"
#include "network/MConfigureProxy.h"
#include "preferences/MThicknessPreview.h"
#include "ridoreva/graphs/MRidorevaGraph.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QLabel>

#include <algorithm>

namespace {

// Indexed by the lineBoldness combo, so the entries and the combo items must keep the same order.
// Binding a reference to an array of exactly 3 stops compilation if the number of choices changes.
constexpr const double (&kPreferencePageGeneralThickness)[3] = MPreferences::lineThicknessChoices;
// The live thickness divides the chosen one; an altered store could hold nothing or less.
constexpr double kPreferencePageGeneralLeastThickness = 0.1;

void preferencePageGeneralRunProxy(QWidget* parent)
{
    MConfigureProxy dialog(parent);
    dialog.exec();
}

// Shared by all pages of this type and never null, because the setter replaces null with the
// standard runner; callers need no test.
MPreferencePageGeneral::ProxyDialogRunner g_preferencePageGeneralProxyRunner = &preferencePageGeneralRunProxy;

// Keeps each element's alpha; a missing element is skipped.
void preferencePageGeneralRecolour(MRidorevaElement* element, unsigned int colour)
{
    if (!element)
        return;
    // A shape gets its own style recoloured and also hands the colour on through passDownColor;
    // other elements only have their style set.
    if (auto* shape = dynamic_cast<MShape*>(element)) {
        shape->m_style.setColor(int(colour), shape->m_style.getColor().alpha());
        shape->passDownColor(colour, nullptr, 1);
    } else {
        element->m_style.setColor(int(colour), element->m_style.getColor().alpha());
    }
}

} // namespace

MPreferencePageGeneral::MPreferencePageGeneral(MPreferences* preferences, QWidget* parent)
    : MPreferencePage(preferences, parent)
    , m_form(new VnUi::QtLayer::MPreferencePageGeneral)
{
    m_form->setupUi(this);
    // A preview already in the form is reused; otherwise one is made as a child of the page, which
    // deletes it. It has to exist before updateControls, which draws into it.
    m_preview = findChild<MThicknessPreview*>(QStringLiteral("diagramPreview"));
    if (!m_preview) {
        m_preview = new MThicknessPreview(this);
        m_preview->setObjectName(QStringLiteral("diagramPreview"));
    }
    m_preview->m_margin = 10;
    m_preview->setDesiredColorScheme(MLightBackgroundFrame::FollowApplication);
    // Hidden, yet still filled and restored like the other boxes.
    m_form->showNotifications->setVisible(false);
    updateControls();
    updateColors(g.colorScheme());
    connect(&MColorSchemeService::instance(), &MColorSchemeService::colorSchemeChanged, this,
            &MPreferencePageGeneral::updateColors);
    // The filter lets the link answer to Return, Enter and Space when it has the focus.
    if (auto* link = findChild<QLabel*>(QStringLiteral("proxySettings")))
        link->installEventFilter(this);
}

MPreferencePageGeneral::~MPreferencePageGeneral()
{
    delete m_form;
}

void MPreferencePageGeneral::setProxyDialogRunner(ProxyDialogRunner runner)
{
    g_preferencePageGeneralProxyRunner = runner ? runner : &preferencePageGeneralRunProxy;
}

void MPreferencePageGeneral::updateControls()
{
    const int scheme = m_preferences->m_colorScheme;
    // A value other than 1 or 2 shows as entry 0, the same rule the change handler uses when
    // storing.
    m_form->colorSchemeCombo->setCurrentIndex(scheme == 2 ? 2 : scheme == 1 ? 1 : 0);
    m_form->printPageNumbers->setChecked(m_preferences->m_pageNumbers != 0);
    m_form->checkForUpdates->setChecked(m_preferences->m_autoCheckForUpdates != 0);
    m_form->showNotifications->setChecked(m_preferences->m_showNotifications != 0);
    // A thickness stored by hand matches no item and leaves the combo where it is.
    for (int i = 0; i < 3; ++i) {
        if (areEqual(m_preferences->m_lineThickness, kPreferencePageGeneralThickness[i], 4))
            m_form->lineBoldness->setCurrentIndex(i);
    }
    const int merge = m_preferences->m_mergeMethod;
    if (merge >= 0 && merge <= 2)
        m_form->mergeMethodCombo->setCurrentIndex(merge);
    updateThicknessPreviewWidget();
}

void MPreferencePageGeneral::restoreDefaults()
{
    MPreferences defaults;
    defaults.init();
    m_preferences->m_colorScheme = defaults.m_colorScheme;
    m_preferences->m_pageNumbers = defaults.m_pageNumbers;
    m_preferences->m_lineThickness = defaults.m_lineThickness;
    m_preferences->m_mergeMethod = defaults.m_mergeMethod;
    m_preferences->m_autoCheckForUpdates = defaults.m_autoCheckForUpdates;
    m_preferences->m_showNotifications = defaults.m_showNotifications;
    updateControls();
}

void MPreferencePageGeneral::on_colorSchemeCombo_currentIndexChanged(int index)
{
    // An index of -1, no selection, is stored as 0 before the scheme is applied.
    m_preferences->m_colorScheme = (index == 1 || index == 2) ? index : 0;
    g.applyColorSchemePreference(m_preferences->m_colorScheme);
}

void MPreferencePageGeneral::on_printPageNumbers_clicked(bool checked)
{
    m_preferences->m_pageNumbers = checked ? 1 : 0;
}

void MPreferencePageGeneral::on_checkForUpdates_clicked(bool checked)
{
    m_preferences->m_autoCheckForUpdates = checked ? 1 : 0;
}

void MPreferencePageGeneral::on_showNotifications_clicked(bool checked)
{
    m_preferences->m_showNotifications = checked ? 1 : 0;
}

void MPreferencePageGeneral::on_lineBoldness_currentIndexChanged(int index)
{
    // An index outside the table leaves the thickness as it was; the sample is redrawn either way.
    if (index >= 0 && index <= 2)
        m_preferences->m_lineThickness = kPreferencePageGeneralThickness[index];
    updateThicknessPreviewWidget();
}

void MPreferencePageGeneral::on_mergeMethodCombo_currentIndexChanged(int index)
{
    if (index >= 0 && index <= 2)
        m_preferences->m_mergeMethod = index;
}

void MPreferencePageGeneral::on_proxySettings_linkActivated(QString const&)
{
    runProxyDialog();
}

void MPreferencePageGeneral::runProxyDialog()
{
    g_preferencePageGeneralProxyRunner(this);
}

void MPreferencePageGeneral::vnWidgetChanged(VnWidget* node, bool)
{
    if (!node)
        return;
    // Names must match the form; values are read from the form, so the node serves only to tell
    // which widget changed.
    const QString name = node->name();
    if (name == QLatin1String("colorSchemeCombo"))
        on_colorSchemeCombo_currentIndexChanged(m_form->colorSchemeCombo->currentIndex());
    else if (name == QLatin1String("printPageNumbers"))
        on_printPageNumbers_clicked(m_form->printPageNumbers->isChecked());
    else if (name == QLatin1String("checkForUpdates"))
        on_checkForUpdates_clicked(m_form->checkForUpdates->isChecked());
    else if (name == QLatin1String("lineBoldness"))
        on_lineBoldness_currentIndexChanged(m_form->lineBoldness->currentIndex());
    else if (name == QLatin1String("mergeMethodCombo"))
        on_mergeMethodCombo_currentIndexChanged(m_form->mergeMethodCombo->currentIndex());
    else if (name == QLatin1String("showNotifications"))
        on_showNotifications_clicked(m_form->showNotifications->isChecked());
    else if (name == QLatin1String("proxySettings"))
        runProxyDialog();
}

bool MPreferencePageGeneral::eventFilter(QObject* object, QEvent* event)
{
    // Only key presses on the proxy link are of interest. A handled key answers true, which ends
    // its delivery; other events go to the base class.
    if (object && event && event->type() == QEvent::KeyPress &&
        object->objectName() == QLatin1String("proxySettings")) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            runProxyDialog();
            return true;
        }
    }
    return MPreferencePage::eventFilter(object, event);
}

void MPreferencePageGeneral::updateColors(VnColorScheme)
{
    // Setting the text again renders the link in the colour of the scheme now in force.
    if (auto* link = findChild<QLabel*>(QStringLiteral("proxySettings"))) {
        // The text is saved first, and cleared in between because QLabel ignores setText with the
        // text it already has.
        const QString text = link->text();
        link->clear();
        link->setText(text);
    }
    updateThicknessPreviewWidget();
}

void MPreferencePageGeneral::updateThicknessPreviewWidget()
{
    const double live = std::max(g.preferences().m_lineThickness, kPreferencePageGeneralLeastThickness);
    // Ratio of chosen to live: 1.0 chosen over 0.5 live gives 2, and equal values give 1. A live 0
    // counts as 0.1, so there is no division by zero.
    const double factor = m_preferences->m_lineThickness / live;
    auto graph =
        std::make_unique<MRidorevaGraph>(-8, 8, 0, 8, 5760.0, 2880.0, 0, 1, 1, 0, CString(), 1, 1, 0);
    graph->addGraphElement(MExpression("e^(2/(1+xx))"), 0x00AA00, 0xFF0000, 1, 1, 1, 1, 0.01, nullptr);
    graph->translateToQuadrant(4);
    graph->scaleThickness(factor);
    // Order matters: the grey goes over the whole graph first, then axes and curve get their own
    // colours on top. Outside the dark theme the colours given at creation stay.
    if (g.useDarkTheme()) {
        preferencePageGeneralRecolour(graph.get(), 0x9B9B9B);
        // The graph names its axes after itself; element names are kept trimmed, and each axis is a group
        // of its line and arrows.
        for (char const* axis : {" X-Axis", " Y-Axis"}) {
            CString name = graph->getName() + axis;
            name.Trim(" ");
            preferencePageGeneralRecolour(graph->getElement(name + " Group", 0), 0xFFFFFF);
            preferencePageGeneralRecolour(graph->getElement(name, 0), 0xFFFFFF);
        }
        preferencePageGeneralRecolour(graph->getElement(CString("Curve"), 0), 0x00AA00);
    }
    // Releasing gives up ownership, so the graph is not deleted at the end of this function and
    // the preview keeps a live pointer.
    m_preview->setRidorevaElement(graph.release());
}
