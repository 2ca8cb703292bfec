#pragma once

#include "core/CRect.h"

#include <QtCore/QByteArray>
#include <QtCore/QObject>

class MPrintable;

// A picture for the online service: the printable drawn by Qt's SVG generator, framed tightly around its
// ink and cleaned; gzip-compressed and named by the keyed hash of the compressed bytes, so that equal
// pictures share one name and are sent once. Immutable after construction; keeps no reference to the
// printable.
class MOvreltImage : public QObject
{
    Q_OBJECT

public:
    explicit MOvreltImage(MPrintable& printable);

    static QByteArray drawSVG(MPrintable& printable);
    // The drawn extent in user units (15 twips each), y down from the baseline; borders are blank device
    // pixels around the measured box that grow while the ink comes closer than 18 pixels to an edge.
    static CRect getSvgViewport(MPrintable& printable, CRect borders);

    QByteArray imageId;
    QByteArray gzipData;
    QByteArray svgData;
};
