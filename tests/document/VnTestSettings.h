#pragma once

// A test binary that compiles VnTestSettings.cpp keeps its settings store and the program's data in a
// temporary folder: before main it points XDG_CONFIG_HOME and XDG_DATA_HOME there, so no test ever reads or
// writes the user's settings or log.

// Empties the application's default settings store.
void vnClearTestSettings();
