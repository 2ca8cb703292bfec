# The main window's designer file (AUTOUIC makes ui_MainWindow.h) and the translation of the window's
# plural texts, compiled by lrelease into ":/Lang/app_en.qm".
set_target_properties(app PROPERTIES AUTOUIC ON)
target_sources(app PRIVATE ${PROJECT_SOURCE_DIR}/app/MainWindow.ui)
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
qt_add_translations(app TS_FILES ${PROJECT_SOURCE_DIR}/app/app_en.ts RESOURCE_PREFIX /Lang LRELEASE_OPTIONS -silent)
