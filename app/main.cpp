#include "document/shell/MGlobalObject.h"
#include "app/VnStartup.h"
#include "app/VornApplication.h"
#include "core/VnRandom.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QStringList>
#include <QtCore/QTimer>
#include <QtWidgets/QMainWindow>

namespace {

// The title the window shows for a document path (none yet: an empty path).
QString windowTitleFor(const QString& documentPath)
{
    const QString shownName = documentPath.isEmpty() ? QCoreApplication::translate("MainWindow", "Assignment")
                                                     : QFileInfo(documentPath).fileName();
    return QCoreApplication::translate("MainWindow", "%1[*] - %2")
        .arg(shownName, g.programInfo().getTranslatedName());
}

} // namespace

int main(int argc, char** argv)
{
    VornApplication app(argc, argv);
    initApplicationServices();
    seedRandomNumberGenerator();

    // Documents cannot be opened yet; the path named on the command line is remembered by the window.
    const QStringList arguments = QCoreApplication::arguments();
    const QString documentPath = arguments.size() > 1 ? arguments.at(1) : QString();

    QMainWindow window;
    window.setWindowFilePath(documentPath);
    window.setWindowTitle(windowTitleFor(documentPath));
    g.setMainWindow(&window);
    QTimer::singleShot(0, &window, [&window] { window.show(); });

    const int exitCode = app.exec();
    g.setMainWindow(nullptr);
    return exitCode;
}
