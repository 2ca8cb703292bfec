# One static library per layer folder, built from every source below it.
# Layers are linked whole-archive so that the static class records of the registry survive linking.

set(VN_LAYERS "" CACHE INTERNAL "")

set(VN_PCH_HEADERS
    <QtCore/QByteArray> <QtCore/QString> <QtCore/QList> <QtCore/QHash> <QtCore/QMutex>
    <algorithm> <memory> <string> <vector>)

function(vn_add_layers)
    set(_layers "")
    foreach(layer IN LISTS ARGN)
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
        target_precompile_headers(${layer} PRIVATE ${VN_PCH_HEADERS})
        if(EXISTS ${PROJECT_SOURCE_DIR}/${layer}/layer.cmake)
            include(${PROJECT_SOURCE_DIR}/${layer}/layer.cmake)
        endif()
        list(APPEND _layers ${layer})
    endforeach()
    set(VN_LAYERS ${_layers} CACHE INTERNAL "")
endfunction()

# Links every layer, whole-archive: layers may refer to each other's symbols (the painter and
# the typesetting, for instance), and registration objects must not be dropped.
function(vn_link_all_layers target)
    set(_whole "")
    foreach(layer IN LISTS VN_LAYERS)
        list(APPEND _whole "$<LINK_LIBRARY:WHOLE_ARCHIVE,${layer}>")
    endforeach()
    target_link_libraries(${target} PRIVATE ${_whole} vn_deps)
endfunction()
