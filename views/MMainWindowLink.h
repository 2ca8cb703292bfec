#pragma once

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
    // While a print job runs, the commands that change the document do nothing.
    virtual bool isPrinting() const { return false; }
};
