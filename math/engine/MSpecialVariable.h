#pragma once

// The special symbol codes 1-31 of variables with their texts: the plain-text
// name (debug text and typed form), the symbol code whose character typesetting
// shows (0 for those shown by a text of their own), and the AsciiMath and TeX
// forms.
struct MSpecialVariable
{
    char code;
    const char* name;
    int symbolCode;
    const char* display; // when symbolCode is 0
    const char* asciiMath;
    const char* tex;
};

// The row of a code 1-31, or null.
const MSpecialVariable* findSpecialVariable(char code);
