#include "output/VnFaceData.h"

#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QMutex>
#include <QResource>
#include <QStringList>

namespace {

QString const kBundleName = QStringLiteral("vn-fonts.rcc");

// Where the face files' bundle may be: beside the program (installed or in a build tree), in the
// installation's data folder, and the build tree that made this binary.
QStringList bundleCandidates()
{
    QStringList paths;
    if (QCoreApplication::instance()) {
        QString const dir = QCoreApplication::applicationDirPath();
        paths << dir + QLatin1Char('/') + kBundleName
              << dir + QStringLiteral("/../share/solvenna-ridoreva/") + kBundleName;
    }
#ifdef VN_FONT_BUNDLE_PATH
    paths << QStringLiteral(VN_FONT_BUNDLE_PATH);
#endif
    return paths;
}

bool allFaceFilesPresent()
{
    for (VnFaceData const& face : vn_FaceData) {
        if (!QFile::exists(QLatin1String(face.file)))
            return false;
    }
    return true;
}

// Runs inside the application object's constructor, so that the face files and the symbol font are in
// place before anything draws.
void setUpFonts()
{
    vn_registerFontResources();
    // Debian maps "Symbol" to a font whose Unicode map holds the old symbol encoding, so that U+00D7 and
    // U+00F7 would come out as a dot operator and a bracket piece. The general symbol face that the
    // built-in "Symbol Vorn" metrics describe draws every symbol by its Unicode value; an installed
    // font that is really named "Symbol" is still found first.
    QFont::insertSubstitution(QStringLiteral("Symbol"), QStringLiteral("STIXGeneral"));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(setUpFonts)

unsigned char const* vn_faceBytes(char const* file, int* size, int* uncompressedSize)
{
    Q_UNUSED(file);
    if (size)
        *size = 0;
    if (uncompressedSize)
        *uncompressedSize = 0;
    return nullptr;
}

bool vn_registerFontResources()
{
    static QMutex mutex;
    static bool registered = false;
    QMutexLocker lock(&mutex);
    if (!registered) {
        for (QString const& path : bundleCandidates()) {
            if (QFile::exists(path) && QResource::registerResource(path)) {
                registered = true;
                break;
            }
        }
    }
    return allFaceFilesPresent();
}
