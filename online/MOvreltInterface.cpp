#include "online/MOvreltInterface.h"

MOvreltInterface::MOvreltInterface(QObject* parent)
    : QObject(parent)
{
    m_refreshTimer.setSingleShot(true);
}

void MOvreltInterface::init()
{
    if (m_initialised)
        return;
    m_initialised = true;
    // Without a token a refresh can only fail, which signs out.
    connect(&m_refreshTimer, &QTimer::timeout, this, &MOvreltInterface::doSignOut);
}

void MOvreltInterface::doSignOut()
{
    m_refreshTimer.stop();
    Q_EMIT signedOut();
}
