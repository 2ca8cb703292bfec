/*
 * Runs the controller's shared conversion loop on a pool thread, without processing events between
 * questions.
 */
#include "online/MExportToOvreltThread.h"

#include "online/MExportToOvreltThreadController.h"

MExportToOvreltThread::MExportToOvreltThread(MExportToOvreltThreadController* controller)
    : m_controller(controller)
{
    setAutoDelete(true);
}

void MExportToOvreltThread::run()
{
    m_controller->convertUntilEmpty(false);
}
