#pragma once

// A test binary that compiles VnTestSettings.cpp keeps its settings store in a temporary folder: before main
// it points XDG_CONFIG_HOME there, so no test ever reads or writes the user's settings.

// Empties the application's default settings store.
void vnClearTestSettings();
