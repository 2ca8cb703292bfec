#pragma once

class CString;

// "sin", "cos", "tan", "csc", "sec" or "cot" for the ratio codes 0 to 5; "Error 5722" for any other code.
CString getTrigRatioAbbreviation(int code);
