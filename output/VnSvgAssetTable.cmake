# Writes the table of built-in clip-art pictures (vn_SvgAssets) from the SVG files of a folder.
# Run as: cmake -DSOURCE_DIR=<folder of .svg files> -DOUTPUT=<file.cpp> -P VnSvgAssetTable.cmake

file(GLOB _files ${SOURCE_DIR}/*.svg)
list(SORT _files)

set(_data "")
set(_rows "")
set(_count 0)
foreach(_file IN LISTS _files)
    get_filename_component(_stem ${_file} NAME_WE)
    file(READ ${_file} _text)
    if(NOT _text MATCHES "viewBox=\"([^\"]*)\"")
        message(FATAL_ERROR "${_file} has no viewBox")
    endif()
    string(REGEX REPLACE "[ ,]+" ";" _box "${CMAKE_MATCH_1}")
    list(LENGTH _box _boxLength)
    if(NOT _boxLength EQUAL 4)
        message(FATAL_ERROR "${_file}: a viewBox needs four numbers")
    endif()
    string(REPLACE ";" ", " _box "${_box}")

    file(READ ${_file} _hex HEX)
    string(LENGTH "${_hex}" _hexLength)
    math(EXPR _size "${_hexLength} / 2")
    # Every byte as an escape, so that no escape runs into the next character; 24 bytes a line.
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" _escaped "${_hex}")
    string(REPEAT "\\\\x[0-9a-f][0-9a-f]" 24 _line)
    string(REGEX REPLACE "(${_line})" "\\1\"\n    \"" _escaped "${_escaped}")
    string(APPEND _data "char const picture${_count}[] =\n    \"${_escaped}\";\n\n")
    string(APPEND _rows "    {\"${_stem}\", {${_box}}, picture${_count}, ${_size}u},\n")
    math(EXPR _count "${_count} + 1")
endforeach()

file(WRITE ${OUTPUT}.tmp "// Generated from resources/clipart/*.svg by output/VnSvgAssetTable.cmake; do not edit.

#include \"output/VnSvgAsset.h\"

namespace {

${_data}} // namespace

VnSvgAsset const vn_SvgAssets[] = {
${_rows}};

extern int const vn_SvgAssetCount = ${_count};
")
# Unchanged output keeps its time stamp, so that nothing recompiles needlessly.
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
