/*
 * Picks the printed notation for greatest integer, combinatorics and vectors from three groups of
 * picture buttons. A click arrives in vnWidgetChanged, goes by widget name to a handler and ends
 * as one style value in the shared record; updateControls runs the other way. The pictures are
 * handled apart from the choices, at construction and again when the colour scheme changes.
 */
#include "preferences/MPreferencePageFunctions.h"

#include "VnUi_MPreferencePageFunctions.h"
#include "document/MPreferenceTypes.h"
#include "document/MPreferences.h"
#include "document/shell/MColorSchemeService.h"
#include "document/shell/MGlobalObject.h"
#include "math/typeset/MDrawingPreferences.h"

namespace {

QString preferencePageFunctionsPicture(char const* name, bool dark)
{
    // The names must match the image resources: "Int Floor" gives ":/res/Images/Int Floor.png", or
    // ":/res/Images/Int Floor Dark.png" when dark.
    return QStringLiteral(":/res/Images/") + QString::fromLatin1(name) +
           (dark ? QStringLiteral(" Dark.png") : QStringLiteral(".png"));
}

} // namespace

MPreferencePageFunctions::MPreferencePageFunctions(MPreferences* preferences, QWidget* parent)
    : MPreferencePage(preferences, parent)
    , m_form(new VnUi::QtLayer::MPreferencePageFunctions)
{
    m_form->setupUi(this);
    MColorSchemeService& schemes = MColorSchemeService::instance();
    // The signal reports later changes only, so the pictures for the present scheme are set by
    // hand first.
    updateWidgets(g.colorScheme());
    connect(&schemes, &MColorSchemeService::colorSchemeChanged, this,
            &MPreferencePageFunctions::updateWidgets);
    updateControls();
}

MPreferencePageFunctions::~MPreferencePageFunctions()
{
    delete m_form;
}

void MPreferencePageFunctions::updateWidgets(VnColorScheme scheme)
{
    // A scheme value other than Dark takes the plain pictures.
    const bool dark = scheme == VnColorScheme::Dark;
    m_form->floor->setIcon(preferencePageFunctionsPicture("Int Floor", dark));
    m_form->bracket->setIcon(preferencePageFunctionsPicture("Int Bracket", dark));
    m_form->hollow->setIcon(preferencePageFunctionsPicture("Int Hollow", dark));
    m_form->combSubscript->setIcon(preferencePageFunctionsPicture("Combinatorics Subscript", dark));
    m_form->combFunction->setIcon(preferencePageFunctionsPicture("Combinatorics Function", dark));
    m_form->vectBold->setIcon(preferencePageFunctionsPicture("Vector Bold", dark));
    m_form->vectArrow->setIcon(preferencePageFunctionsPicture("Vector Arrow", dark));
}

void MPreferencePageFunctions::updateControls()
{
    // The last branch of each test takes unknown values too: a stored style that is neither
    // bracket nor floor shows as hollow. The record itself is not written here.
    const int greatInt = m_preferences->m_greatIntStyle;
    if (greatInt == MGreatestIntStyle::singleBracket)
        m_form->bracket->setChecked(true);
    else if (greatInt == MGreatestIntStyle::floorBrackets)
        m_form->floor->setChecked(true);
    else
        m_form->hollow->setChecked(true);
    if (m_preferences->m_combinatoricsStyle == MCombinatoricsStyle::subscriptNotation)
        m_form->combSubscript->setChecked(true);
    else
        m_form->combFunction->setChecked(true);
    if (m_preferences->m_vectorNotationStyle == MVectorNotationStyle::bold)
        m_form->vectBold->setChecked(true);
    else
        m_form->vectArrow->setChecked(true);
}

void MPreferencePageFunctions::restoreDefaults()
{
    // A scratch record supplies the defaults; it is discarded once the three styles are copied,
    // and the buttons are then set from the shared record.
    MPreferences defaults;
    defaults.init();
    m_preferences->m_greatIntStyle = defaults.m_greatIntStyle;
    m_preferences->m_combinatoricsStyle = defaults.m_combinatoricsStyle;
    m_preferences->m_vectorNotationStyle = defaults.m_vectorNotationStyle;
    updateControls();
}

// The click handlers store a fixed style without looking at the button state, so they are for the
// button just chosen, not for one being released.
void MPreferencePageFunctions::on_floor_clicked()
{
    m_preferences->m_greatIntStyle = MGreatestIntStyle::floorBrackets;
}

void MPreferencePageFunctions::on_bracket_clicked()
{
    m_preferences->m_greatIntStyle = MGreatestIntStyle::singleBracket;
}

void MPreferencePageFunctions::on_hollow_clicked()
{
    m_preferences->m_greatIntStyle = MGreatestIntStyle::hollowBracket;
}

void MPreferencePageFunctions::on_combSubscript_clicked()
{
    m_preferences->m_combinatoricsStyle = MCombinatoricsStyle::subscriptNotation;
}

void MPreferencePageFunctions::on_combFunction_clicked()
{
    m_preferences->m_combinatoricsStyle = MCombinatoricsStyle::functionNotation;
}

void MPreferencePageFunctions::on_vectBold_clicked()
{
    m_preferences->m_vectorNotationStyle = MVectorNotationStyle::bold;
}

void MPreferencePageFunctions::on_vectArrow_clicked()
{
    m_preferences->m_vectorNotationStyle = MVectorNotationStyle::arrow;
}

// Dispatches by the names given in the form; a renamed button would fall through and leave the
// record unchanged.
void MPreferencePageFunctions::vnWidgetChanged(VnWidget* node, bool)
{
    if (!node)
        return;
    const QString name = node->name();
    if (name == QLatin1String("floor"))
        on_floor_clicked();
    else if (name == QLatin1String("bracket"))
        on_bracket_clicked();
    else if (name == QLatin1String("hollow"))
        on_hollow_clicked();
    else if (name == QLatin1String("combSubscript"))
        on_combSubscript_clicked();
    else if (name == QLatin1String("combFunction"))
        on_combFunction_clicked();
    else if (name == QLatin1String("vectBold"))
        on_vectBold_clicked();
    else if (name == QLatin1String("vectArrow"))
        on_vectArrow_clicked();
}
