# The dialogs' designer files and their form classes (cmake/VnLayers.cmake).
set(_vnui_dir ${CMAKE_BINARY_DIR}/vnui)
# Designer file and the namespace of its form class.
set(_vnui_forms
    "MPrintOptionsDlg Common"
    "MQueryNumQuestionsDlg Common"
    "MQueryMergeBehaviorDlg Common"
    "MPageSetupDialog QtLayer"
    "MJustAHeadingDlg QtLayer"
    "MHeadingOptions Common"
    "MChangeDirectionsDlg QtLayer")

vn_add_form_classes(dialogs ${_vnui_dir} ${_vnui_forms})

# The translation of the plural texts, compiled by lrelease into the resource ":/Lang/common_en.qm".
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
qt_add_translations(dialogs TS_FILES ${PROJECT_SOURCE_DIR}/resources/common_en.ts RESOURCE_PREFIX /Lang
    LUPDATE_TARGET dialogs_lupdate LRELEASE_TARGET dialogs_lrelease)

# The dialog projector is tooling for developers: a library of its own that tools and tests link and the
# program does not. In the dialogs layer its source compiles to nothing.
# The layer's unity build marks the source itself header-only, so the library compiles it through a file
# of its own.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/projector/VnDialogProjectorLibrary.cpp
    CONTENT "#include \"dialogs/projector/VnDialogProjector.cpp\"\n" @ONLY)
add_library(dialog_projector STATIC ${CMAKE_BINARY_DIR}/projector/VnDialogProjectorLibrary.cpp)
target_compile_definitions(dialog_projector PRIVATE VN_DIALOG_PROJECTOR)
target_link_libraries(dialog_projector PRIVATE vn_deps)
target_include_directories(dialog_projector PRIVATE ${_vnui_dir})
set_target_properties(dialog_projector PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
if(VN_SANITIZE)
    # Tooling over dialogs, unoptimised like the layer (cmake/VnLayers.cmake).
    target_compile_options(dialog_projector PRIVATE -O0)
endif()
