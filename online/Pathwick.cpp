#include "online/Pathwick.h"

namespace {

QString pathwickShort(double value)
{
    return QString::number(value, 'g', 6);
}

// "x,y" as two numbers; false unless both parts read.
bool pathwickReadPoint(const QString& text, double& x, double& y)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 2)
        return false;
    bool okX = false;
    bool okY = false;
    x = parts[0].toDouble(&okX);
    y = parts[1].toDouble(&okY);
    return okX && okY;
}

bool pathwickRefused(const QString& data)
{
    // Arcs are refused too: the rewriting neither shortens them nor follows the current point through them.
    static const QString refusedLetters = QStringLiteral("VHZSQTvhzsqtEeAalc");
    for (const QChar c : data) {
        if (refusedLetters.contains(c))
            return true;
    }
    return data.indexOf(QLatin1Char('M'), 1) >= 1 || data.indexOf(QLatin1Char('m'), 1) >= 1 ||
           !data.contains(QLatin1Char(' '));
}

// The generator's form: a moveto to one point, then lines to one point and curves through three.
bool pathwickWellFormed(const QStringList& commands)
{
    double x = 0;
    double y = 0;
    if (commands.isEmpty() || !commands[0].startsWith(QLatin1Char('M')) ||
        !pathwickReadPoint(commands[0].mid(1), x, y))
        return false;
    for (int i = 1; i < commands.size(); ++i) {
        const QString& command = commands[i];
        if (command.startsWith(QLatin1Char('L'))) {
            if (!pathwickReadPoint(command.mid(1), x, y))
                return false;
        } else if (command.startsWith(QLatin1Char('C'))) {
            const QStringList points = command.mid(1).split(QLatin1Char(' '));
            if (points.size() != 3)
                return false;
            for (const QString& point : points) {
                if (!pathwickReadPoint(point, x, y))
                    return false;
            }
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

QStringList Pathwick::splitPathCommands(const QString& data)
{
    QStringList pieces;
    if (data.size() < 2) {
        pieces.append(data.trimmed());
        return pieces;
    }
    int start = 0;
    for (int i = 1; i < data.size(); ++i) {
        if (data[i].isLetter()) {
            pieces.append(data.mid(start, i - start).trimmed());
            start = i;
        }
    }
    pieces.append(data.mid(start).trimmed());
    return pieces;
}

QString Pathwick::optimizeLCommand(double& x, double& y, const QString& command)
{
    const QString argument = command.mid(1);
    const int comma = argument.indexOf(QLatin1Char(','));
    const QString yText = argument.mid(comma + 1);
    double nx = 0;
    double ny = 0;
    pathwickReadPoint(argument, nx, ny);
    const double dx = nx - x;
    const double dy = ny - y;
    x = nx;
    y = ny;
    QString absolute;
    QString relative;
    if (dx == 0) {
        relative = QLatin1Char('v') + pathwickShort(dy);
        absolute = QLatin1Char('V') + pathwickShort(ny);
    } else if (dy == 0) {
        relative = QLatin1Char('h') + pathwickShort(dx);
        absolute = QLatin1Char('H') + pathwickShort(nx);
    } else {
        absolute = command;
        if (yText.startsWith(QLatin1Char('-')))
            absolute.replace(QStringLiteral(",-"), QStringLiteral("-"));
        const QString dyText = pathwickShort(dy);
        relative = QLatin1Char('l') + pathwickShort(dx) +
                   (dyText.startsWith(QLatin1Char('-')) ? QString() : QStringLiteral(",")) + dyText;
    }
    return relative.size() < absolute.size() ? relative : absolute;
}

QString Pathwick::optimizeCCommand(double& x, double& y, const QString& command)
{
    const QStringList points = command.mid(1).split(QLatin1Char(' '));
    double px[3] = {0, 0, 0};
    double py[3] = {0, 0, 0};
    for (int i = 0; i < 3 && i < points.size(); ++i)
        pathwickReadPoint(points[i], px[i], py[i]);
    QString absolute = command;
    absolute.replace(QStringLiteral(" -"), QStringLiteral("-"));
    absolute.replace(QStringLiteral(",-"), QStringLiteral("-"));
    QString relative = QStringLiteral("c");
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            relative += QLatin1Char(' ');
        relative += pathwickShort(px[i] - x) + QLatin1Char(',') + pathwickShort(py[i] - y);
    }
    relative.replace(QStringLiteral(",-"), QStringLiteral("-"));
    relative.replace(QStringLiteral(" -"), QStringLiteral("-"));
    x = px[2];
    y = py[2];
    return relative.size() < absolute.size() ? relative : absolute;
}

QString Pathwick::optimizePathCommands(const QString& data, bool close)
{
    if (pathwickRefused(data))
        return data;
    QStringList commands = splitPathCommands(data);
    if (!pathwickWellFormed(commands))
        return data;
    const int count = static_cast<int>(commands.size());
    if (close && count > 1 && commands.last().startsWith(QLatin1Char('L')) &&
        commands.last().mid(1) == commands.first().mid(1))
        commands.last() = QStringLiteral("z");
    double x = 0;
    double y = 0;
    pathwickReadPoint(commands.first().mid(1), x, y);
    for (int i = 1; i < count; ++i) {
        if (commands[i].startsWith(QLatin1Char('C')))
            commands[i] = optimizeCCommand(x, y, commands[i]);
        else if (commands[i].startsWith(QLatin1Char('L')))
            commands[i] = optimizeLCommand(x, y, commands[i]);
    }
    // A repeated command letter is implicit when a minus sign already separates the numbers.
    for (int j = 1; j + 1 < count; ++j) {
        if (!commands[j].isEmpty() && commands[j + 1].size() > 1 && commands[j][0] == commands[j + 1][0] &&
            commands[j + 1][1] == QLatin1Char('-'))
            commands[j + 1].remove(0, 1);
    }
    // Points after a moveto are lines already.
    if (count > 1 && commands[1].size() > 1 && commands[1][0] == QLatin1Char('L') &&
        commands[1][1] == QLatin1Char('-'))
        commands[1].remove(0, 1);
    commands[0].replace(QStringLiteral(",-"), QStringLiteral("-"));
    return commands.join(QString());
}

QString Pathwick::polylines2Path(const QString& points)
{
    const QStringList pieces = points.trimmed().split(QLatin1Char(' '));
    QStringList commands;
    for (int i = 0; i < pieces.size(); ++i)
        commands.append((i == 0 ? QStringLiteral("M") : QStringLiteral("L")) + pieces[i]);
    return commands.join(QLatin1Char(' '));
}

QString Pathwick::polylinePointsToPathData(const QString& points)
{
    return optimizePathCommands(polylines2Path(points), false);
}
