#pragma once

#include <QtCore/QByteArray>

class MPrintable;

// A picture of a printable for the online service: the SVG of its PDOutput drawn by the own SVG writer.
class MOvreltImage
{
public:
    explicit MOvreltImage(MPrintable& printable);

    const QByteArray& svg() const { return m_svg; }
    // Stands for the picture when contents are compared: the hexadecimal SHA-256 of the SVG.
    const QByteArray& identifier() const { return m_identifier; }

private:
    QByteArray m_svg;
    QByteArray m_identifier;
};
