#include "document/MPreferences.h"

#include "core/CString.h"

#include <QSettings>

namespace {

const char* const kGroup = "Defaults";
const char* const kGreatIntStyle = "GreatIntStyle";
const char* const kCombinatoricsStyle = "CombinatoricsStyle";

} // namespace

void MPreferences::init()
{
    m_greatIntStyle = MGreatestIntStyle::floorBrackets;
    m_combinatoricsStyle = MCombinatoricsStyle::subscriptNotation;
}

void MPreferences::load()
{
    QSettings settings;
    load(settings);
}

void MPreferences::load(QSettings& settings)
{
    MPreferences defaults;
    settings.beginGroup(QLatin1String(kGroup));
    const int greatInt = settings.value(QLatin1String(kGreatIntStyle), defaults.m_greatIntStyle).toInt();
    m_greatIntStyle =
        greatInt == MGreatestIntStyle::hollowBracket || greatInt == MGreatestIntStyle::floorBrackets
            ? greatInt
            : int(MGreatestIntStyle::singleBracket);
    const int combinatorics =
        settings.value(QLatin1String(kCombinatoricsStyle), defaults.m_combinatoricsStyle).toInt();
    m_combinatoricsStyle = combinatorics == 0 ? int(MCombinatoricsStyle::subscriptNotation)
                                              : int(MCombinatoricsStyle::functionNotation);
    settings.endGroup();
}

void MPreferences::store() const
{
    QSettings settings;
    store(settings);
}

void MPreferences::store(QSettings& settings) const
{
    settings.beginGroup(QLatin1String(kGroup));
    settings.setValue(QLatin1String(kGreatIntStyle), m_greatIntStyle);
    settings.setValue(QLatin1String(kCombinatoricsStyle), m_combinatoricsStyle);
    settings.endGroup();
    settings.sync();
}

MDrawingPreferences MPreferences::drawingPreferences() const
{
    MDrawingPreferences preferences;
    preferences.greatIntStyle = MGreatestIntStyle::Type(m_greatIntStyle);
    preferences.combinatoricsStyle = MCombinatoricsStyle::Type(m_combinatoricsStyle);
    return preferences;
}

CString MPreferences::toString(MGreatestIntStyle::Type style)
{
    switch (style) {
    case MGreatestIntStyle::singleBracket:
        return "SingleBracket";
    case MGreatestIntStyle::hollowBracket:
        return "HollowBracket";
    case MGreatestIntStyle::floorBrackets:
        return "Floor";
    }
    return "Unknown";
}

CString MPreferences::toString(MCombinatoricsStyle::Type style)
{
    switch (style) {
    case MCombinatoricsStyle::subscriptNotation:
        return "Subscript";
    case MCombinatoricsStyle::functionNotation:
        return "Function";
    }
    return "Unknown";
}
