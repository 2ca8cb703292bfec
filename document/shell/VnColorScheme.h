#pragma once

// The application's colour scheme as the style hints report it. Qt 6.4 has no Qt::ColorScheme; the values
// are Qt's, so that a later Qt converts one to one.
enum class VnColorScheme : int
{
    Unknown = 0,
    Light = 1,
    Dark = 2,
};
