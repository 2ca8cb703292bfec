#pragma once

#include <QtWidgets/QFrame>

class MSystemWatcher;

// A frame whose background stays light behind drawn content (pages, previews) or follows the scheme.
// With scheme StayLight it is white in a light scheme and (240, 240, 240) in a dark one; with
// FollowApplication white in a light scheme and the application's window colour in a dark one.
class MLightBackgroundFrame : public QFrame
{
    Q_OBJECT

public:
    enum ColorScheme : int
    {
        FollowApplication = 0,
        StayLight = 1,
    };

    MLightBackgroundFrame(QWidget* parent, ColorScheme scheme);

    ColorScheme desiredColorScheme() const { return m_desiredColorScheme; }
    void setDesiredColorScheme(ColorScheme scheme);

public Q_SLOTS:
    // Sets the background for the scheme in force; without force only when the outcome changed.
    void updateForLightDarkMode(bool force);

private:
    int m_backgroundRole;
    ColorScheme m_desiredColorScheme;
    bool m_lastDark = false;
    bool m_lastLight = false;
    MSystemWatcher* m_watcher; // a child of the frame
};
