#pragma once

#include <functional>

class MGenerator;

// What the assignment view asks of the main window, which lives in a layer above: the main window
// implements it and hands itself to the view.
class MMainWindowLink
{
public:
    virtual ~MMainWindowLink() = default;
    // Selects the row of the list of sets that holds the set.
    virtual void selectGenerator(MGenerator* generator) = 0;
    // Keeps the assignment's vertical scroll value for a later restore; the argument is ignored.
    virtual void saveAssignmentScrollPosition(int unused) = 0;
    // Runs one of the view's commands through the window's gate, which holds them while a print job runs.
    virtual void runCommand(const std::function<void()>& command) { command(); }
};
