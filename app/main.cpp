#include "app/MainWindow.h"
#include "app/VnStartup.h"
#include "app/VnTranslators.h"
#include "app/VornApplication.h"
#include "core/VnRandom.h"
#include "document/shell/MGlobalObject.h"

#include <QtCore/QTimer>

#include <memory>

int main(int argc, char** argv)
{
    VornApplication app(argc, argv);
    installTranslators();
    initApplicationServices();
    seedRandomNumberGenerator();

    auto window = std::make_unique<MainWindow>();
    g.setMainWindow(window.get());
    installMainWindowServices();
    QTimer::singleShot(0, window.get(), &MainWindow::applicationStartup);

    const int exitCode = app.exec();
    g.setMainWindow(nullptr);
    window.reset();
    return exitCode;
}
