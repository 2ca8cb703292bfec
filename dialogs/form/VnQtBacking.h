#pragma once

class QWidget;

// How a generated form builds its Qt rendering: filled by a static initialiser of the form's source before
// main; a form whose create function is null gets no Qt rendering.
struct VnQtBacking
{
    // Builds the designer object on the host, binds the form class's nodes; returns the designer object.
    void* (*create)(QWidget* host, void* formClass) = nullptr;
    void (*destroy)(void* handle) = nullptr;
};
