/*
 * Two helpers that share no state: one reduces a pair of images to a single number for how far
 * apart their colours are, the other builds a palette of glaring colours.
 */
#include "core/VnDeveloperAids.h"

#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtGui/QPalette>

#include <cmath>

// The mean RGB distance per pixel, from 0 for equal colours to about 441.7 for black against
// white; one such pixel among 100 equal ones gives about 4.4. Images of different size get
// 1000000, far above that range.
double averagePixelDiff(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return 1000000;
    // Widened before multiplying, so that a large image cannot overflow int. Two empty images
    // count as equal, which also avoids dividing by zero below.
    const long long pixels = static_cast<long long>(a.width()) * a.height();
    if (pixels == 0)
        return 0;
    // One 32-bit format for both lets the scan lines be read as QRgb whatever the inputs were;
    // alpha does not count.
    const QImage first = a.convertToFormat(QImage::Format_RGB32);
    const QImage second = b.convertToFormat(QImage::Format_RGB32);
    double total = 0;
    for (int y = 0; y < first.height(); ++y) {
        const QRgb* p = reinterpret_cast<const QRgb*>(first.constScanLine(y));
        const QRgb* q = reinterpret_cast<const QRgb*>(second.constScanLine(y));
        for (int x = 0; x < first.width(); ++x) {
            const double dr = qRed(p[x]) - qRed(q[x]);
            const double dg = qGreen(p[x]) - qGreen(q[x]);
            const double db = qBlue(p[x]) - qBlue(q[x]);
            total += std::sqrt(dr * dr + dg * dg + db * db);
        }
    }
    return total / double(pixels);
}

QPalette crazyPalette()
{
    QPalette palette;
    const QColor darkBlue(Qt::darkBlue);
    struct Role
    {
        QPalette::ColorRole role;
        QColor colour;
    };
    const Role roles[] = {
        {QPalette::Window, Qt::yellow},      {QPalette::Base, Qt::red},
        {QPalette::Text, Qt::blue},          {QPalette::AlternateBase, Qt::cyan},
        {QPalette::ToolTipBase, Qt::cyan},   {QPalette::WindowText, Qt::cyan},
        {QPalette::ToolTipText, Qt::cyan},   {QPalette::PlaceholderText, Qt::cyan},
        {QPalette::Button, Qt::magenta},     {QPalette::ButtonText, Qt::magenta},
        {QPalette::BrightText, Qt::magenta}, {QPalette::Light, Qt::magenta},
        {QPalette::Midlight, Qt::magenta},   {QPalette::Dark, Qt::magenta},
        {QPalette::Mid, darkBlue},           {QPalette::Shadow, darkBlue},
        {QPalette::Highlight, darkBlue},     {QPalette::HighlightedText, darkBlue},
        {QPalette::Link, darkBlue},          {QPalette::LinkVisited, darkBlue},
    };
    // Roles outside the table keep their default colours.
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (const Role& role : roles)
            palette.setColor(QPalette::ColorGroup(group), role.role, role.colour);
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        // Green appears nowhere in the table, so it marks this role alone.
        palette.setColor(QPalette::ColorGroup(group), QPalette::Accent, Qt::green);
#endif
    }
    return palette;
}
