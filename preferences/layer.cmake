# The pages' designer files: AUTOUIC compiles each into its Ui_ class, and tools/vnui/vnui_generate.py
# writes from the same file the form class that builds the node tree and binds it.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(_preferences_vnui_dir ${CMAKE_BINARY_DIR}/vnui)
set(_preferences_generator ${PROJECT_SOURCE_DIR}/tools/vnui/vnui_generate.py)
set(_preferences_forms
    MPreferencePageHeading
    MPreferencePageChoices
    MPreferencePageMargins
    MPreferencePageProblems
    MPreferencePageOvrelt
    MPreferencePageLayout
    MPreferencePageGeneral
    MPreferencePageFunctions
    MPreferencesDlg)

set(_preferences_vnui_sources "")
foreach(_form IN LISTS _preferences_forms)
    set(_ui ${PROJECT_SOURCE_DIR}/preferences/${_form}.ui)
    add_custom_command(
        OUTPUT ${_preferences_vnui_dir}/VnUi_${_form}.h ${_preferences_vnui_dir}/VnUi_${_form}.cpp
        COMMAND Python3::Interpreter ${_preferences_generator} --namespace QtLayer
            --out ${_preferences_vnui_dir} ${_ui}
        DEPENDS ${_ui} ${_preferences_generator}
        COMMENT "Generating the form class of ${_form}"
        VERBATIM)
    list(APPEND _preferences_vnui_sources ${_preferences_vnui_dir}/VnUi_${_form}.h
        ${_preferences_vnui_dir}/VnUi_${_form}.cpp)
endforeach()

vn_generated_unity_batches(preferences forms ${_preferences_vnui_sources})
target_include_directories(preferences PUBLIC ${_preferences_vnui_dir})
set_target_properties(preferences PROPERTIES AUTOUIC ON AUTOUIC_SEARCH_PATHS ${PROJECT_SOURCE_DIR}/preferences)
