#pragma once

#include "document/shell/VnColorScheme.h"

#include <QtCore/QObject>

class QPalette;

// The application's colour scheme, chosen by the "ColorScheme" preference (0 follow the system, 1 light,
// 2 dark). Qt before 6.8 cannot be told a scheme, and before 6.5 does not report one, so this service keeps
// the scheme in force itself, gives the application the Fusion light or dark palette and announces every
// change; on a Qt that can, the choice is forwarded to the style hints. GUI thread only.
class MColorSchemeService : public QObject
{
    Q_OBJECT

public:
    static MColorSchemeService& instance();

    // Applies a preference at once; values other than 1 and 2 follow the system.
    void applyPreference(int preference);
    int preference() const { return m_preference; }

    // The scheme in force. Following the system means light where the system cannot be asked.
    VnColorScheme colorScheme() const;

    static QPalette lightPalette();
    static QPalette darkPalette();

Q_SIGNALS:
    // After the palettes have been switched, so that whoever reacts to either sees the new scheme.
    void colorSchemeChanged(VnColorScheme scheme);

private:
    MColorSchemeService();

    int m_preference = 0;
    VnColorScheme m_scheme = VnColorScheme::Light;
    bool m_listensToSystem = false; // only a Qt that reports the system's scheme
};
