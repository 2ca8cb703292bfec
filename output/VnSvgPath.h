#pragma once

class QByteArray;
class QPainterPath;

// Reader of SVG 1.1 path data. Both functions append to the given path and set its fill rule to
// WindingFill (SVG's nonzero rule); on failure the segments read before the error stay in the path.

// Appends the segments of the path data ("M10 10L20 20z"). False on a syntax error, for data that is
// empty or all white space, and when nothing but a lone move-to results.
bool vnParseSvgPathData(char const* data, int length, QPainterPath& path);

// Appends the "d" data of every path element of an SVG document, each starting with its own move-to.
// False when the document holds no path element, a path element without data, or malformed data.
bool vnSvgPathFromSvgSource(QByteArray const& svg, QPainterPath& path);
