#pragma once

#include "core/CString.h"

#include <initializer_list>

// Point, angle and arc names of the circle figures: the letters of a figure's letter string at the given
// zero-based positions, joined in that order. A position outside the string adds nothing. Every circle
// topic names its points through this one function.
CString pts(const CString& letters, std::initializer_list<int> positions);
