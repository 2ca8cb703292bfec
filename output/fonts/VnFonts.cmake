# The face files of the built-in font table come from Debian's font packages (faces.txt). They are not
# compiled into the program: the build bundles them, under their ":/fonts/" names, into the resource
# file vn-fonts.rcc, which is installed beside the program and registered at start-up
# (vn_registerFontResources). The program finds the build tree's bundle by the path compiled in below.

set(VN_SYSTEM_FONTS_DIR /usr/share/fonts CACHE PATH "Folder holding the files of Debian's font packages")

set(_vn_manifest ${PROJECT_SOURCE_DIR}/output/fonts/faces.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_vn_manifest})
file(STRINGS ${_vn_manifest} _vn_faces REGEX "^[^#]")

set(_vn_qrc_text "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/fonts\">\n")
set(_vn_font_files "")
foreach(_vn_line IN LISTS _vn_faces)
    string(REGEX REPLACE "[ \t]+" ";" _vn_fields "${_vn_line}")
    list(GET _vn_fields 0 _vn_name)
    list(GET _vn_fields 1 _vn_package)
    list(GET _vn_fields 2 _vn_path)
    list(GET _vn_fields 3 _vn_sha)
    set(_vn_file ${VN_SYSTEM_FONTS_DIR}/${_vn_path})
    if(NOT EXISTS ${_vn_file})
        message(FATAL_ERROR "${_vn_file} is missing: install the Debian package ${_vn_package} "
            "(scripts/install-deps.sh)")
    endif()
    file(SHA256 ${_vn_file} _vn_actual)
    if(NOT _vn_actual STREQUAL _vn_sha)
        message(WARNING "${_vn_file} is not the file the built-in font tables were made from; "
            "regenerate them with tools/fontmetrics/generate.py")
    endif()
    string(APPEND _vn_qrc_text "  <file alias=\"${_vn_name}\">${_vn_file}</file>\n")
    list(APPEND _vn_font_files ${_vn_file})
endforeach()
string(APPEND _vn_qrc_text "</qresource>\n</RCC>\n")

set(_vn_qrc ${CMAKE_BINARY_DIR}/vn-fonts.qrc)
set(_vn_rcc ${CMAKE_BINARY_DIR}/vn-fonts.rcc)
file(CONFIGURE OUTPUT ${_vn_qrc} CONTENT "${_vn_qrc_text}" @ONLY)
# Stored uncompressed: the resource is then mapped straight from the file.
add_custom_command(OUTPUT ${_vn_rcc}
    COMMAND Qt6::rcc --binary --no-compress -o ${_vn_rcc} ${_vn_qrc}
    DEPENDS ${_vn_qrc} ${_vn_font_files}
    COMMENT "Bundling the font files into vn-fonts.rcc"
    VERBATIM)
add_custom_target(vn_font_bundle ALL DEPENDS ${_vn_rcc})
add_dependencies(output vn_font_bundle)
set_source_files_properties(${PROJECT_SOURCE_DIR}/output/VnFaceData.cpp
    PROPERTIES COMPILE_DEFINITIONS "VN_FONT_BUNDLE_PATH=\"${_vn_rcc}\"")
install(FILES ${_vn_rcc} DESTINATION bin)
