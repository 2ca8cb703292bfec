#include "app/MainWindow.h"
#include "app/VnBlockedCloseFilter.h"
#include "app/VnCommandLine.h"
#include "app/VnStartup.h"
#include "app/VnTranslators.h"
#include "app/VornApplication.h"
#include "core/VnRandom.h"
#include "document/shell/MCredentialStore.h"
#include "document/shell/MGlobalObject.h"
#include "document/shell/MKeychainCredentialStore.h"

#include <QtCore/QTimer>

#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    VornApplication app(argc, argv);
    installTranslators();
    // Help, the version and a refused line need nothing else: no settings, no log, no window.
    g.programInfo().init();
    const VnCommandLine commandLine = parseCommandLine(commandLineArguments(argc, argv));
    if (commandLine.action != VnCommandLine::Action::Run) {
        const bool refused = commandLine.action == VnCommandLine::Action::Refuse;
        std::fputs(commandLine.message.toLocal8Bit().constData(), refused ? stderr : stdout);
        return refused ? 1 : 0;
    }
    // The program keeps its secrets in the platform's credential store; tests keep theirs in memory.
    setCredentialStore(std::make_unique<MKeychainCredentialStore>());
    initApplicationServices();
    seedRandomNumberGenerator();

    auto window = std::make_unique<MainWindow>();
    g.setMainWindow(window.get());
    window->setCommandLineFiles(commandLine.files);
    installMainWindowServices();
    installBlockedCloseFilter(window.get());
    QTimer::singleShot(0, window.get(), &MainWindow::applicationStartup);

    const int exitCode = app.exec();
    g.setMainWindow(nullptr);
    window.reset();
    return exitCode;
}
