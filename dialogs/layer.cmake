# The dialogs' designer files: AUTOUIC compiles each into its Ui_ class, and tools/vnui/vnui_generate.py
# writes from the same file the form class that builds the node tree and binds it, so the two cannot drift.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(_vnui_dir ${CMAKE_BINARY_DIR}/vnui)
set(_vnui_generator ${PROJECT_SOURCE_DIR}/tools/vnui/vnui_generate.py)
# Designer file and the namespace of its form class.
set(_vnui_forms
    "MPrintOptionsDlg Common"
    "MQueryNumQuestionsDlg Common"
    "MQueryMergeBehaviorDlg Common"
    "MPageSetupDialog QtLayer"
    "MJustAHeadingDlg QtLayer"
    "MHeadingOptions Common"
    "MChangeDirectionsDlg QtLayer")

set(_vnui_sources "")
foreach(_entry IN LISTS _vnui_forms)
    string(REPLACE " " ";" _entry "${_entry}")
    list(GET _entry 0 _form)
    list(GET _entry 1 _namespace)
    set(_ui ${PROJECT_SOURCE_DIR}/dialogs/${_form}.ui)
    add_custom_command(
        OUTPUT ${_vnui_dir}/VnUi_${_form}.h ${_vnui_dir}/VnUi_${_form}.cpp
        COMMAND Python3::Interpreter ${_vnui_generator} --namespace ${_namespace} --out ${_vnui_dir} ${_ui}
        DEPENDS ${_ui} ${_vnui_generator}
        COMMENT "Generating the form class of ${_form}"
        VERBATIM)
    list(APPEND _vnui_sources ${_vnui_dir}/VnUi_${_form}.h ${_vnui_dir}/VnUi_${_form}.cpp)
endforeach()

vn_generated_unity_batches(dialogs forms ${_vnui_sources})
target_include_directories(dialogs PUBLIC ${_vnui_dir})
set_target_properties(dialogs PROPERTIES AUTOUIC ON AUTOUIC_SEARCH_PATHS ${PROJECT_SOURCE_DIR}/dialogs)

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
