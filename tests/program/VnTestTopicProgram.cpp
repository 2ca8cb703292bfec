#include "app/MainWindow.h"

namespace {

// The test build of the program offers the test topic at the end of the index.
const bool testTopicRow = [] {
    MainWindow::addExtraIndexTopic("Test topic", "TestTopicGenerator");
    return true;
}();

} // namespace
