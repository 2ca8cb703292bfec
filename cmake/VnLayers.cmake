# One static library per layer folder, built from every source below it.
#
# vn_add_layers takes the levels bottom to top; a level is one layer or several that may call each other,
# separated by blanks ("ridoreva problemkit"). Binaries link whole-archive, so that the static class
# records of the registry survive; a layer's test binary links its level and the levels below and nothing
# else, so a call that goes up fails to link there. Includes that go up fail tests/LayerIncludes.cmake.

set(VN_LAYERS "" CACHE INTERNAL "")
set(VN_LAYER_LEVELS "" CACHE INTERNAL "")

# In the sanitized build the layers that only drive windows, dialogs and the service compile without
# optimisation, which takes a fifth off their compile time: their suites run as fast either way. The layers
# that compute and draw the worksheets keep -O1, on which the suite's run time depends. These layers share a
# precompiled header of their own.
set(VN_UNOPTIMISED_LAYERS dialogs customquestions preferences online network views app)

set(VN_PCH_HEADERS
    <QtCore/QByteArray> <QtCore/QString> <QtCore/QList> <QtCore/QHash> <QtCore/QMutex>
    <algorithm> <memory> <string> <vector>)

# Unity build: batches of sources of one target share one compiler run, which halves the target's cold
# compile time. The batch files include the sources by their path from the repository root, so that they
# read the same in every clone and the compiler cache hits across clones (CMake's own unity files hold
# absolute paths). Names local to a source file must be unique among its neighbours in the folder.
# Layers and test suites alike: vn_unity_batches(<target> [BATCH_SIZE <n>] <sources>...).
set(VN_UNITY_BATCH_SIZE 8)
function(vn_unity_batches target)
    cmake_parse_arguments(PARSE_ARGV 1 _arg "" "BATCH_SIZE" "")
    set(_size ${VN_UNITY_BATCH_SIZE})
    if(_arg_BATCH_SIZE)
        set(_size ${_arg_BATCH_SIZE})
    endif()
    # A source with definitions of its own (layer.cmake) keeps its own compiler run.
    set(_sorted "")
    foreach(source IN LISTS _arg_UNPARSED_ARGUMENTS)
        get_source_file_property(_definitions ${source} COMPILE_DEFINITIONS)
        if(NOT _definitions)
            list(APPEND _sorted ${source})
        endif()
    endforeach()
    if(NOT _sorted)
        return()
    endif()
    list(SORT _sorted)
    set(_files "")
    set(_text "")
    set(_count 0)
    list(LENGTH _sorted _total)
    set(_seen 0)
    foreach(source IN LISTS _sorted)
        file(RELATIVE_PATH _relative ${PROJECT_SOURCE_DIR} ${source})
        string(APPEND _text "#include \"${_relative}\"\n")
        math(EXPR _count "${_count} + 1")
        math(EXPR _seen "${_seen} + 1")
        if(_count EQUAL _size OR _seen EQUAL _total)
            list(LENGTH _files _index)
            set(_file ${CMAKE_BINARY_DIR}/unity/${target}_${_index}.cpp)
            # Rewritten only when the batch changes, so an unchanged batch is not recompiled.
            file(CONFIGURE OUTPUT ${_file} CONTENT "${_text}" @ONLY)
            list(APPEND _files ${_file})
            set(_text "")
            set(_count 0)
        endif()
    endforeach()
    set_source_files_properties(${_sorted} PROPERTIES HEADER_FILE_ONLY ON)
    target_sources(${target} PRIVATE ${_files})
endfunction()

function(vn_generated_compile_options layer)
    if(VN_SANITIZE AND NOT layer IN_LIST VN_UNOPTIMISED_LAYERS)
        set_source_files_properties(${ARGN} PROPERTIES COMPILE_OPTIONS -O0 SKIP_PRECOMPILE_HEADERS ON)
    endif()
endfunction()

# Generated sources (the designer files' form classes) join the unity build in batches of their own; the
# batch files include them by their path from the batch folder, so they too read the same in every clone.
#
# In the sanitized build they compile without optimisation: a form class is one long straight function run
# once a dialog, which the optimiser takes twice as long over as over hand-written code and speeds up by
# nothing that counts. Without -O0 in its flags the layer's precompiled header no longer fits them (except in
# the layers that compile without optimisation anyway).
function(vn_generated_unity_batches layer group)
    set(_cpp ${ARGN})
    list(FILTER _cpp INCLUDE REGEX "\\.cpp$")
    target_sources(${layer} PRIVATE ${ARGN})
    if(NOT _cpp)
        return()
    endif()
    if(NOT VN_UNITY)
        vn_generated_compile_options(${layer} ${_cpp})
        return()
    endif()
    list(SORT _cpp)
    set(_text "")
    set(_count 0)
    set(_index 0)
    list(LENGTH _cpp _total)
    set(_seen 0)
    foreach(source IN LISTS _cpp)
        file(RELATIVE_PATH _relative ${CMAKE_BINARY_DIR}/unity ${source})
        string(APPEND _text "#include \"${_relative}\"\n")
        math(EXPR _count "${_count} + 1")
        math(EXPR _seen "${_seen} + 1")
        if(_count EQUAL VN_UNITY_BATCH_SIZE OR _seen EQUAL _total)
            set(_file ${CMAKE_BINARY_DIR}/unity/${layer}_${group}_${_index}.cpp)
            file(CONFIGURE OUTPUT ${_file} CONTENT "${_text}" @ONLY)
            target_sources(${layer} PRIVATE ${_file})
            vn_generated_compile_options(${layer} ${_file})
            math(EXPR _index "${_index} + 1")
            set(_text "")
            set(_count 0)
        endif()
    endforeach()
    set_source_files_properties(${_cpp} PROPERTIES HEADER_FILE_ONLY ON)
endfunction()

# The designer files of a layer: AUTOUIC compiles each into its Ui_ class, and tools/vnui/vnui_generate.py
# writes from the same file the form class that builds the node tree and binds it, so the two cannot drift.
# Each entry is "path/under/the/layer/Form Namespace"; the form classes go to out_dir.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
# The interpreter found may be a version manager's shim, a script that costs more than the generator itself
# on each of the hundred forms: the build runs the interpreter the shim would start.
execute_process(COMMAND ${Python3_EXECUTABLE} -c "import sys; print(sys.executable)"
    OUTPUT_VARIABLE _vn_python OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE _vn_python_result)
if(_vn_python_result EQUAL 0 AND EXISTS "${_vn_python}")
    set_property(TARGET Python3::Interpreter PROPERTY IMPORTED_LOCATION ${_vn_python})
endif()

function(vn_add_form_classes layer out_dir)
    set(_generator ${PROJECT_SOURCE_DIR}/tools/vnui/vnui_generate.py)
    set(_sources "")
    set(_dirs "")
    foreach(_entry IN LISTS ARGN)
        string(REPLACE " " ";" _entry "${_entry}")
        list(GET _entry 0 _path)
        list(GET _entry 1 _namespace)
        get_filename_component(_form ${_path} NAME)
        set(_ui ${PROJECT_SOURCE_DIR}/${layer}/${_path}.ui)
        get_filename_component(_dir ${_ui} DIRECTORY)
        add_custom_command(
            OUTPUT ${out_dir}/VnUi_${_form}.h ${out_dir}/VnUi_${_form}.cpp
            COMMAND Python3::Interpreter ${_generator} --namespace ${_namespace} --out ${out_dir} ${_ui}
            DEPENDS ${_ui} ${_generator}
            COMMENT "Generating the form class of ${_form}"
            VERBATIM)
        list(APPEND _sources ${out_dir}/VnUi_${_form}.h ${out_dir}/VnUi_${_form}.cpp)
        list(APPEND _dirs ${_dir})
    endforeach()
    list(REMOVE_DUPLICATES _dirs)
    vn_generated_unity_batches(${layer} forms ${_sources})
    target_include_directories(${layer} PUBLIC ${out_dir})
    set_target_properties(${layer} PROPERTIES AUTOUIC ON AUTOUIC_SEARCH_PATHS "${_dirs}")
endfunction()

function(vn_add_layers)
    set(_layers "")
    set(_levels "")
    set(_below "")
    foreach(level IN LISTS ARGN)
        string(REPLACE " " ";" _level_layers "${level}")
        set(_built "")
        foreach(layer IN LISTS _level_layers)
            # Always register the glob so that a layer's first source file triggers a re-configure.
            file(GLOB_RECURSE _sources CONFIGURE_DEPENDS
                ${PROJECT_SOURCE_DIR}/${layer}/*.cpp ${PROJECT_SOURCE_DIR}/${layer}/*.h
                ${PROJECT_SOURCE_DIR}/${layer}/*.qrc)
            if(layer STREQUAL "app")
                list(REMOVE_ITEM _sources ${PROJECT_SOURCE_DIR}/app/main.cpp)
            endif()
            set(_cpp ${_sources})
            list(FILTER _cpp INCLUDE REGEX "\\.cpp$")
            if(NOT _cpp)
                continue()
            endif()
            add_library(${layer} STATIC ${_sources})
            target_link_libraries(${layer} PUBLIC vn_deps)
            # Layers of one group compile with the same flags, so one precompiled header serves the group.
            set(_group optimised)
            if(VN_SANITIZE AND layer IN_LIST VN_UNOPTIMISED_LAYERS)
                target_compile_options(${layer} PRIVATE -O0)
                set(_group unoptimised)
            endif()
            if(DEFINED _pch_of_${_group})
                target_precompile_headers(${layer} REUSE_FROM ${_pch_of_${_group}})
            else()
                target_precompile_headers(${layer} PRIVATE ${VN_PCH_HEADERS})
                set(_pch_of_${_group} ${layer})
            endif()
            if(EXISTS ${PROJECT_SOURCE_DIR}/${layer}/layer.cmake)
                include(${PROJECT_SOURCE_DIR}/${layer}/layer.cmake)
            endif()
            if(VN_UNITY)
                vn_unity_batches(${layer} ${_cpp})
            endif()
            list(APPEND _built ${layer})
        endforeach()
        # Layers of one level may call each other; binaries that link one link its whole level.
        list(APPEND _layers ${_level_layers})
        list(APPEND _below ${_built})
        string(REPLACE ";" " " _level_text "${_level_layers}")
        list(APPEND _levels "${_level_text}")
    endforeach()
    set(VN_LAYERS ${_below} CACHE INTERNAL "")
    # Every layer folder, built or not yet, for the include check.
    set(VN_LAYER_LEVELS "${_levels}" CACHE INTERNAL "")
endfunction()

# Links, whole-archive, the level of each given layer and every level below (all layers without
# arguments: the program).
function(vn_link_layers target)
    set(_wanted ${ARGN})
    if(NOT _wanted)
        set(_wanted ${VN_LAYERS})
    endif()
    set(_whole "")
    foreach(level IN LISTS VN_LAYER_LEVELS)
        if(NOT _wanted)
            break()
        endif()
        string(REPLACE " " ";" _level_layers "${level}")
        foreach(layer IN LISTS _level_layers)
            if(TARGET ${layer})
                list(APPEND _whole "$<LINK_LIBRARY:WHOLE_ARCHIVE,${layer}>")
            endif()
            list(REMOVE_ITEM _wanted ${layer})
        endforeach()
    endforeach()
    target_link_libraries(${target} PRIVATE ${_whole} vn_deps)
endfunction()

function(vn_link_all_layers target)
    vn_link_layers(${target})
endfunction()
