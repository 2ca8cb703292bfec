#pragma once

class QCursor;

// The wait cursor of the program; pushWaitCursor shows it over the whole application.
class MWaitCursor
{
public:
    static QCursor cursor();
    // Makes it the application's override cursor.
    static void setOverride();
    // Whether a platform workaround replaces Qt's wait cursor (never here).
    static bool isWorkaroundActive() { return false; }
};
