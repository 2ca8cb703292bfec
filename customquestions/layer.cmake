# The editors' designer files and their form classes (cmake/VnLayers.cmake).
vn_add_form_classes(customquestions ${CMAKE_BINARY_DIR}/vnui_customquestions
    "MCustomQuestionOptions Common"
    "MAddGraphToQuestionDlg Common"
    "MAddGraphToChoiceDlg Common"
    "MGraphDialog Common")
