/*
 * Builds the window with no fixture and checks for 310 index rows.
 */
#include "app/MainWindow.h"

#include <gtest/gtest.h>

TEST(MainWindow, Builds)
{
    MainWindow window;
    EXPECT_EQ(window.indexOrderItems().size(), 310);
}
