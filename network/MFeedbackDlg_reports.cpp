/*
 * Builds the plain-text system and font report that goes with a feedback message. getExtraInfo is
 * the entry point: it reads the two check boxes and joins the lines of sysInfo and fontInfo, while
 * fontInfo strings together the painter, font database and per-font sections. Those sections
 * measure formulas and sample texts on small temporary pixmaps, with painters prepared for the
 * dialog's own device pixel ratio. Every section closes with a line holding a single space, which
 * getExtraInfo relies on to tidy the end. Nothing is cached, so each call looks at screens, fonts
 * and printer afresh.
 */
#include "network/MFeedbackDlg.h"

#include "core/CPoint.h"
#include "core/CString.h"
#include "core/VnText.h"
#include "document/shell/MGlobalObject.h"
#include "math/engine/MExpression.h"
#include "math/objects/MEquation.h"
#include "math/typeset/MTypesetText.h"
#include "output/MTextSize.h"
#include "output/MTypesetUnits.h"
#include "output/VnPainter.h"

#include <QtCore/QLocale>
#include <QtGui/QFontDatabase>
#include <QtGui/QFontInfo>
#include <QtGui/QGuiApplication>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>
#include <QtPrintSupport/QPrinterInfo>
#include <QtWidgets/QCheckBox>

namespace {

// Gives the fewest digits that read back as the same double: 1.25 stays "1.25" and 96.0 becomes
// "96".
QString feedbackReal(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// The underline takes its length from the title, so "Standard Objects" gets 16 dashes.
void feedbackHeading(QList<QString>& lines, const char* title)
{
    const QString text = QString::fromLatin1(title);
    lines.append(text);
    lines.append(QString(text.size(), QLatin1Char('-')));
}

QString feedbackSize(const MTextSize& size)
{
    return QString(size.print());
}

} // namespace

// The system part always precedes the font part. With neither box ticked the list stays empty, and
// so does the returned text.
QString MFeedbackDlg::getExtraInfo() const
{
    QList<QString> lines;
    if (m_includeSysInfo->isChecked())
        lines += sysInfo();
    if (m_includeFontInfo->isChecked())
        lines += fontInfo();
    // The " " lines separate sections, so only the very last one is dropped; the one between the
    // system and font parts stays. The test for an empty list has to come first because last()
    // needs an element.
    if (!lines.isEmpty() && lines.last() == QLatin1String(" "))
        lines.removeLast();
    return lines.join(QLatin1Char('\n'));
}

QList<QString> MFeedbackDlg::sysInfo() const
{
    QList<QString> lines;
    lines.append(QStringLiteral("%1 (Version %2)")
                     .arg(QString(g.programInfo().getName()), QString(g.programInfo().getVersion().print(2))));
    lines.append(getOSVersionName());
    const QList<QScreen*> screens = QGuiApplication::screens();
    lines.append(QStringLiteral("Num screens: %1").arg(screens.size()));
    const QScreen* primary = QGuiApplication::primaryScreen();
    for (int i = 0; i < screens.size(); ++i) {
        const QScreen* screen = screens.at(i);
        const bool several = screens.size() > 1;
        // A single screen is listed without a number, as in "Screen: 1536 x 864 (DPR 1.25 / DPI
        // 96)"; with two or more they count from 1 and the primary one is marked. geometry() is in
        // device-independent pixels, so a 1920 x 1080 panel at ratio 1.25 appears as 1536 x 864.
        lines.append(QStringLiteral("Screen%1: %2 x %3 (DPR %4 / DPI %5)%6")
                         .arg(several ? QStringLiteral(" %1").arg(i + 1) : QString())
                         .arg(screen->geometry().width())
                         .arg(screen->geometry().height())
                         .arg(feedbackReal(screen->devicePixelRatio()), feedbackReal(screen->logicalDotsPerInch()),
                              several && screen == primary ? QStringLiteral(" Primary") : QString()));
    }
    // Without a default printer the QPrinterInfo is null and the line holds just its label.
    lines.append(QStringLiteral("Default printer: ") + QPrinterInfo::defaultPrinter().makeAndModel());
    lines.append(QStringLiteral(" "));
    return lines;
}

QList<QString> MFeedbackDlg::fontInfo() const
{
    QList<QString> lines = getPainterInfo();
    lines += getFontDatabase();
    // A family that is not installed still gets its section, which then describes the font Qt
    // substitutes for it.
    for (const char* family : {"Times New Roman", "Symbol", "Symbol [Monotype]", "Arial"})
        lines += getInfoForFont(QLatin1String(family));
    return lines;
}

QList<QString> MFeedbackDlg::getPainterInfo() const
{
    QList<QString> lines;
    // Taken from the dialog, so it follows the screen the dialog is on; it also prepares the
    // painter further down.
    const double ratio = devicePixelRatioF();
    feedbackHeading(lines, "Widget Properties");
    lines.append(QStringLiteral("Device pixel ratio: %1 (%2)").arg(feedbackReal(ratio), feedbackReal(ratio)));
    lines.append(QStringLiteral("Device pixel ratio scale: %1").arg(65536));
    lines.append(QStringLiteral(" "));

    // The pixmap is declared before the painter so that it is destroyed after it, and filled
    // before the painter opens, because filling a pixmap that is being painted on has undefined
    // results.
    QPixmap pixmap(100, 100);
    pixmap.fill(Qt::white);
    feedbackHeading(lines, "Device Properties (pixmap)");
    lines.append(QStringLiteral("Logical DPI: %1 x %2").arg(pixmap.logicalDpiX()).arg(pixmap.logicalDpiY()));
    lines.append(QStringLiteral("Physical DPI: %1 x %2").arg(pixmap.physicalDpiX()).arg(pixmap.physicalDpiY()));
    lines.append(QStringLiteral("Color count: %1").arg(pixmap.colorCount()));
    lines.append(QStringLiteral("Bit depth: %1").arg(pixmap.depth()));
    // A new pixmap starts with ratio 1 whatever the screen uses, so this line can differ from the
    // one in the widget section.
    const double pixmapRatio = pixmap.devicePixelRatioF();
    lines.append(
        QStringLiteral("Device pixel ratio: %1 (%2)").arg(feedbackReal(pixmapRatio), feedbackReal(pixmapRatio)));
    lines.append(QStringLiteral("Device pixel ratio scale: %1").arg(65536));
    lines.append(QStringLiteral("Size (pixels): %1 x %2").arg(pixmap.width()).arg(pixmap.height()));
    lines.append(QStringLiteral("Size (mm): %1 x %2").arg(pixmap.widthMM()).arg(pixmap.heightMM()));
    lines.append(QStringLiteral(" "));

    VnPainter painter(&pixmap);
    feedbackHeading(lines, "Painter Properties");
    // Window and viewport are read before prepareOutputPD runs, so the report shows the values the
    // painter starts with on a 100 x 100 pixmap.
    lines.append(QStringLiteral("Window: %1").arg(toString(painter.window())));
    lines.append(QStringLiteral("Viewport: %1").arg(toString(painter.viewport())));
    lines.append(QStringLiteral(" "));
    prepareOutputPD(&painter, 0, ratio);

    feedbackHeading(lines, "Standard Objects");
    for (const char* text : {"x", "x+1", "x/2"}) {
        MExpression expression(text);
        // A fresh origin for each text starts every measurement at (0, 0). Only the size that
        // PDOutput returns reaches the report; the drawing itself is dropped with the pixmap.
        CPoint origin(0, 0);
        lines.append(QStringLiteral("MExpression('%1'): %2")
                         .arg(QLatin1String(text), feedbackSize(expression.PDOutput(&painter, origin, 1))));
    }
    MEquation equation("xx+2x+1 = 9");
    CPoint origin(0, 0);
    lines.append(QStringLiteral("MEquation('xx+2x+1 = 9'): %1").arg(feedbackSize(equation.PDOutput(&painter, origin, 1))));
    lines.append(QStringLiteral(" "));
    return lines;
}

QList<QString> MFeedbackDlg::getFontDatabase() const
{
    QList<QString> lines;
    feedbackHeading(lines, "Relevant Fonts");
    lines.append(QStringLiteral("Smallest Readable Font: %1")
                     .arg(QFontDatabase::systemFont(QFontDatabase::SmallestReadableFont).family()));
    lines.append(QStringLiteral("Title Font: %1").arg(QFontDatabase::systemFont(QFontDatabase::TitleFont).family()));
    lines.append(
        QStringLiteral("General Font: %1").arg(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family()));
    // The match is on part of the name and ignores case, so "Arial Narrow" or "Segoe UI Symbol" is
    // listed too.
    for (const QString& family : QFontDatabase::families()) {
        if (!family.contains(QLatin1String("Arial"), Qt::CaseInsensitive)
            && !family.contains(QLatin1String("Times New Roman"), Qt::CaseInsensitive)
            && !family.contains(QLatin1String("Symbol"), Qt::CaseInsensitive))
            continue;
        // "private" appears only where it applies, while the four other properties are stated
        // either way, so a missing "private" means that the family is not private.
        QStringList properties;
        if (QFontDatabase::isPrivateFamily(family))
            properties.append(QStringLiteral("private"));
        const QString style;
        properties.append(QFontDatabase::isBitmapScalable(family, style) ? QStringLiteral("bitmap scalable")
                                                                          : QStringLiteral("not bitmap scalable"));
        properties.append(QFontDatabase::isFixedPitch(family, style) ? QStringLiteral("fixed pitch")
                                                                      : QStringLiteral("not fixed pitch"));
        properties.append(QFontDatabase::isScalable(family, style) ? QStringLiteral("scalable")
                                                                    : QStringLiteral("not scalable"));
        properties.append(QFontDatabase::isSmoothlyScalable(family, style) ? QStringLiteral("smoothly scalable")
                                                                            : QStringLiteral("not smoothly scalable"));
        lines.append(QStringLiteral("%1 (%2)").arg(family, properties.join(QStringLiteral(", "))));
    }
    lines.append(QStringLiteral(" "));
    return lines;
}

// Describes the font that Qt really picks for the family, then measures sample texts with it. The
// pixmap merely gives the painter a device, so it need not be large enough for the 240 pixel text.
QList<QString> MFeedbackDlg::getInfoForFont(const QString& family) const
{
    QList<QString> lines;
    QPixmap pixmap(100, 100);
    pixmap.fill(Qt::white);
    VnPainter painter(&pixmap);
    prepareOutputPD(&painter, 0, devicePixelRatioF());
    QFont font(family);
    font.setPixelSize(240);
    font.setStyleStrategy(QFont::PreferQuality);
    // QFontInfo tells about the font found, whereas QFont holds just the request. It keeps what it
    // found when constructed, so size and strategy have to be set before this line.
    const QFontInfo info(font);
    lines.append(QStringLiteral("Info For Font '%1'").arg(family));
    lines.append(QString(20, QLatin1Char('-')));
    lines.append(QStringLiteral("fontInfo.exactMatch: %1").arg(info.exactMatch() ? QStringLiteral("true")
                                                                                  : QStringLiteral("false")));
    // The font was requested in pixels, so the point size is derived from the resolution: at 96
    // DPI, 240 pixels are 240 * 72 / 96 = 180 points.
    lines.append(QStringLiteral("fontInfo.pointSize: %1 (%2)").arg(info.pointSize()).arg(feedbackReal(info.pointSizeF())));
    lines.append(QStringLiteral("fontInfo.pixelSize: %1").arg(info.pixelSize()));
    lines.append(QStringLiteral("fontInfo.family: '%1'").arg(info.family()));
    lines.append(QStringLiteral("fontInfo.styleName: '%1'").arg(info.styleName()));
    lines.append(QStringLiteral("font.defaultFamily: '%1'").arg(font.defaultFamily()));
    lines.append(QStringLiteral("font.key: '%1'").arg(font.key()));
    lines.append(QStringLiteral(" "));
    for (const char* text : {" ", "x", "Quotient", "angle", "Angle"}) {
        CPoint origin(0, 0);
        const MTextSize size = appendToPD(&painter, font, QLatin1String(text), origin, 1);
        lines.append(QStringLiteral("Size of '%1': %2").arg(QLatin1String(text), feedbackSize(size)));
    }
    lines.append(QStringLiteral(" "));
    return lines;
}
