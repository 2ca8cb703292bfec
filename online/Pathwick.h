#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

// Rewrites the path data that Qt's SVG generator writes (one moveto, then absolute L and C commands with
// points as "x,y") into shorter text that draws the same figure: relative commands where shorter, H and V
// lines, a closing z, implicit repeated letters. Data in any other form comes back unchanged. Stateless,
// so export threads may call it at once.
class Pathwick
{
public:
    static QString optimizePathCommands(const QString& data, bool close);
    // Polyline points ("x,y x,y ...") as optimised path data; a polyline never gains a closing z.
    static QString polylinePointsToPathData(const QString& points);
    static QString polylines2Path(const QString& points);
    // The data cut before every letter after the first character, each piece trimmed.
    static QStringList splitPathCommands(const QString& data);
    // The shortest form of one absolute line or curve command; moves (x, y) to the command's end point,
    // exactly as read, so rounding of the written deltas never adds up along a path.
    static QString optimizeLCommand(double& x, double& y, const QString& command);
    static QString optimizeCCommand(double& x, double& y, const QString& command);
};
