# Included by vn_add_layers right after the output library is defined.
include(${PROJECT_SOURCE_DIR}/output/fonts/VnFonts.cmake)

# --- Clip-art table -------------------------------------------------------------------------------
include(${PROJECT_SOURCE_DIR}/output/VnSvgAssets.cmake)
