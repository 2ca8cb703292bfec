#pragma once

#include <QtCore/QByteArray>

// One gzip member of the data at the zlib level (0-9, or -1 for zlib's default); null on failure.
QByteArray gzip(const QByteArray& data, int level);

// The contents of the first gzip member of the data; null for anything that is not one whole, intact
// member (too short, damaged, truncated, wrong check value or length).
QByteArray gunzip(const QByteArray& data);
