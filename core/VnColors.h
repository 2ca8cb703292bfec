#pragma once

class CString;

// CSS text of a 0x00BBGGRR colour: "red" for 255; otherwise "#" and the red, green and blue components in
// upper-case hexadecimal, one digit each when all three are multiples of 17 ("#FFF"), else two ("#3C2B1A").
CString getCssColor(unsigned colour);
