#pragma once

class CArchive;
class MPoint;

// Reads the version word of a record; one newer than the newest this program writes raises the
// future-version exception before anything behind it is read.
unsigned int readRecordVersion(CArchive& ar, unsigned int newest);

// Reads a length or coordinate of a figure, in units of twipsPerUnit twips. Past the extent of typeset
// material (over 11,000 inches) it is no figure's but a damaged file's, and is cut to that extent as typeset
// sizes are, so that the figure still opens and its arithmetic stays far inside int.
void readFigureLength(CArchive& ar, double& value, double twipsPerUnit = 1);

// The record of a point or a vector: version 1, x, y; read as figure lengths.
void serializeCoordinatePair(CArchive& ar, double& x, double& y);
