# The main window's designer file (AUTOUIC makes ui_MainWindow.h); its plural texts are in the common
# catalogue ":/Lang/common_en.qm".
set_target_properties(app PROPERTIES AUTOUIC ON)
target_sources(app PRIVATE ${PROJECT_SOURCE_DIR}/app/MainWindow.ui)

# The window manager's close request for a blocked main window is read from the X events (VnBlockedCloseFilter).
find_library(VN_APP_XCB_LIBRARY xcb)
if(VN_APP_XCB_LIBRARY)
    target_link_libraries(app PUBLIC ${VN_APP_XCB_LIBRARY})
endif()
