# The editors' designer files: AUTOUIC compiles each into its Ui_ class, and tools/vnui/vnui_generate.py
# writes from the same file the form class that builds the node tree and binds it.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(_customquestions_vnui_dir ${CMAKE_BINARY_DIR}/vnui_customquestions)
set(_customquestions_generator ${PROJECT_SOURCE_DIR}/tools/vnui/vnui_generate.py)
set(_customquestions_forms
    MCustomQuestionOptions
    MAddGraphToQuestionDlg
    MAddGraphToChoiceDlg
    MGraphDialog)

set(_customquestions_vnui_sources "")
foreach(_form IN LISTS _customquestions_forms)
    set(_ui ${PROJECT_SOURCE_DIR}/customquestions/${_form}.ui)
    add_custom_command(
        OUTPUT ${_customquestions_vnui_dir}/VnUi_${_form}.h ${_customquestions_vnui_dir}/VnUi_${_form}.cpp
        COMMAND Python3::Interpreter ${_customquestions_generator} --namespace Common
            --out ${_customquestions_vnui_dir} ${_ui}
        DEPENDS ${_ui} ${_customquestions_generator}
        COMMENT "Generating the form class of ${_form}"
        VERBATIM)
    list(APPEND _customquestions_vnui_sources ${_customquestions_vnui_dir}/VnUi_${_form}.h
        ${_customquestions_vnui_dir}/VnUi_${_form}.cpp)
endforeach()

target_sources(customquestions PRIVATE ${_customquestions_vnui_sources})
target_include_directories(customquestions PUBLIC ${_customquestions_vnui_dir})
set_target_properties(customquestions PROPERTIES AUTOUIC ON
    AUTOUIC_SEARCH_PATHS ${PROJECT_SOURCE_DIR}/customquestions)
