#pragma once

#include <QtCore/QRunnable>

class MExportToOvreltThreadController;

// One export worker on the global pool; the pool deletes it when it has run.
class MExportToOvreltThread : public QRunnable
{
public:
    // controller is not owned and outlives the worker.
    explicit MExportToOvreltThread(MExportToOvreltThreadController* controller);

    void run() override;

private:
    MExportToOvreltThreadController* m_controller;
};
