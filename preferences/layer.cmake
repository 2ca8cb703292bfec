# The pages' designer files and their form classes (cmake/VnLayers.cmake).
vn_add_form_classes(preferences ${CMAKE_BINARY_DIR}/vnui
    "MPreferencePageHeading QtLayer"
    "MPreferencePageChoices QtLayer"
    "MPreferencePageMargins QtLayer"
    "MPreferencePageProblems QtLayer"
    "MPreferencePageOvrelt QtLayer"
    "MPreferencePageLayout QtLayer"
    "MPreferencePageGeneral QtLayer"
    "MPreferencePageFunctions QtLayer"
    "MPreferencesDlg QtLayer")
