#pragma once

class CArchive;
class MPoint;

// Reads the version word of a record; one newer than the newest this program writes raises the
// future-version exception before anything behind it is read.
unsigned int readRecordVersion(CArchive& ar, unsigned int newest);

// The record of a point or a vector: version 1, x, y.
void serializeCoordinatePair(CArchive& ar, double& x, double& y);
