// Draws the pictures of the custom question editor's insert menus: every item of the editor's table at
// 40 pixels times nine pixel ratios, light and dark, into the given folder, and writes the resource file
// that lists them.
//
//     vn-math-icons <picture folder> <resource file>
#include "app/VnStartup.h"
#include "customquestions/MCustomQuestionOptions.h"
#include "customquestions/MMathIconImages.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTextStream>
#include <QtWidgets/QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: vn-math-icons <picture folder> <resource file>\n");
        return 2;
    }
    const QDir pictures(QString::fromLocal8Bit(argv[1]));
    const QString resourceFile = QString::fromLocal8Bit(argv[2]);
    if (!pictures.exists() && !QDir().mkpath(pictures.path())) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    // Without the program's figures and notation writers, bracket commands such as "[line A]" and piecewise
    // blocks would be read as plain typed math and drawn wrong or not at all.
    installReadingAndDrawingServices();
    MCustomQuestionOptions::initMathObjects();
    const double scales[] = {1, 1.25, 1.5, 1.75, 2, 2.25, 2.5, 2.75, 3};
    QStringList names;
    const QString start = QDir::currentPath();
    QDir::setCurrent(pictures.absolutePath());
    int failures = 0;
    for (auto item = MCustomQuestionOptions::m_Objects.cbegin();
         item != MCustomQuestionOptions::m_Objects.cend(); ++item) {
        const QString& label = item.value().first;
        const QString& text = item.value().second;
        for (bool dark : {false, true}) {
            for (double scale : scales) {
                if (!textOrMathTextToPixmap(label, text, QSize(40, 40), scale, dark))
                    ++failures;
                names.append(pngFileName(mathIconKey(label, text), QSize(40, 40), scale, dark));
            }
        }
    }
    QDir::setCurrent(start);

    QFile out(resourceFile);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    const QString relative = QFileInfo(resourceFile).absoluteDir().relativeFilePath(pictures.absolutePath());
    QTextStream stream(&out);
    stream << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n    <qresource prefix=\"/res/Math\">\n";
    names.sort();
    for (const QString& name : names) {
        const QString escaped = name.toHtmlEscaped();
        stream << "        <file alias=\"" << escaped << "\">" << relative << "/" << escaped << "</file>\n";
    }
    stream << "    </qresource>\n</RCC>\n";
    std::printf("%lld pictures, %d not written\n", static_cast<long long>(names.size()), failures);
    return failures == 0 ? 0 : 1;
}
