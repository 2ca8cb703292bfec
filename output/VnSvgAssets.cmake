# The clip-art pictures are compiled in as one table, generated from the SVG files in resources/clipart/.
file(GLOB _vn_clipart CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/clipart/*.svg)
set(_vn_clipart_table ${CMAKE_BINARY_DIR}/generated/output/VnSvgAssetTable.cpp)
add_custom_command(OUTPUT ${_vn_clipart_table}
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}/resources/clipart
        -DOUTPUT=${_vn_clipart_table} -P ${PROJECT_SOURCE_DIR}/output/VnSvgAssetTable.cmake
    DEPENDS ${_vn_clipart} ${PROJECT_SOURCE_DIR}/output/VnSvgAssetTable.cmake
    COMMENT "Compiling the clip-art pictures into a table"
    VERBATIM)
target_sources(output PRIVATE ${_vn_clipart_table})
