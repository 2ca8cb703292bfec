#pragma once

// The program's start-up beyond the global object: g gets the objects and start-up steps of the layers
// above the document, which it cannot reach from where it lives, then g.init() runs, then those layers'
// services are installed. A write past a file-size limit fails rather than ends the program.
void initApplicationServices();
// What reading, generating and drawing assignments need of the layers above the document, without dialogs,
// settings or network: the figures' factory, the notation writers, the measurement kit and the preference
// readers. initApplicationServices calls it; so do the fuzzers, which open files as the program does.
void installReadingAndDrawingServices();
// Hands g the online-service client and fills its start-up hooks; initApplicationServices calls it first.
void installStartupHooks();
// Hooks of the layers below that need the main window: the document's message boxes. Runs once the
// window exists and is g's main window.
void installMainWindowServices();
