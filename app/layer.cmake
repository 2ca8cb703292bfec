# The main window's designer file (AUTOUIC makes ui_MainWindow.h); its plural texts are in the common
# catalogue ":/Lang/common_en.qm".
set_target_properties(app PROPERTIES AUTOUIC ON)
target_sources(app PRIVATE ${PROJECT_SOURCE_DIR}/app/MainWindow.ui)
