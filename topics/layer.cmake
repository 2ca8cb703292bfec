# The topics' designer files: AUTOUIC compiles each into its Ui_ class, and tools/vnui/vnui_generate.py
# writes from the same file the form class that builds the node tree and binds it.
set(_topics_vnui_dir ${CMAKE_BINARY_DIR}/vnui_topics)
# Designer file (under topics/) and the namespace of its form class.
set(_topics_forms
    "angles/MAngleMeasureOptions Ridoreva"
    "angles/MAngleAdditionOptions Ridoreva"
    "angles/MClassifyAnglesOptions Ridoreva"
    "angles/MNamingAnglesOptions Ridoreva"
    "angles/MAngleRelationshipsOptions Ridoreva"
    "algebra-review/MSimplifyRadicalOptions Ridoreva"
    "algebra-review/MMultiStepEquationsOptions Ridoreva"
    "algebra-review/MAddRadicalsOptions Ridoreva"
    "algebra-review/MMultiplyRadicalsOptions Ridoreva"
    "algebra-review/MDivideRadicalsOptions Ridoreva"
    "algebra-review/MProportionsOptions Ridoreva"
    "parallel-polygon-angles/MExteriorAngleTheoremOptions Ridoreva"
    "parallel-polygon-angles/MQuadrilateralAnglesOptions Ridoreva"
    "parallel-polygon-angles/MTriangleAngleSumOptions Ridoreva"
    "parallel-polygon-angles/MPolygonBasicsOptions Ridoreva"
    "parallel-polygon-angles/MParallelLinesOptions Ridoreva"
    "triangle-centres/MInequalitiesOneTriangleOptions Ridoreva"
    "triangle-centres/MTriangleInequalityOptions Ridoreva"
    "triangle-centres/MMidsegmentTriangleOptions Ridoreva"
    "triangle-centres/MTriangleMediansOptions Ridoreva"
    "triangle-centres/MTriangleCentroidOptions Ridoreva"
    "triangle-centres/MTriangleAngleBisectorsOptions Ridoreva"
    "triangles/MClassifyingTrianglesOptions Ridoreva"
    "triangles/MTriangleCongruenceOptions Ridoreva"
    "segments/MMeasuringLengthOptions Ridoreva"
    "triangles/MIsoscelesEquilateralTrianglesOptions Ridoreva"
    "triangles/MCongruenceAndTrianglesOptions Ridoreva"
    "coordinate/MMidpointOptions Ridoreva"
    "coordinate/MDistanceOptions Ridoreva"
    "coordinate/MSlopeOptions Ridoreva"
    "coordinate/MPlottingPointsOptions Ridoreva"
    "coordinate/MGraphLineOptions Ridoreva"
    "coordinate/MLinearEquationsOptions Ridoreva"
    "coordinate/MTransformationsOptions Ridoreva"
    "pythagorean/MSpecialTrianglesOptions Ridoreva"
    "counting/MPermutationsOptions Ridoreva"
    "counting/MCombinationsOptions Ridoreva"
    "counting/MCombinatoricsWordProblemsOptions Ridoreva"
    "counting/MCombinatoricsProbabilityOptionsQVE Ridoreva"
    "probability/MProbabilityIndependentDependentOptionsQVE Ridoreva"
    "probability/MProbabilityMutuallyExclusiveOptionsQVE Ridoreva"
    "probability/MProbabilityIndependenceWordProblemsOptionsQVE Ridoreva"
    "probability/MProbabilityMutuallyExclusiveWordProblemsOptionsQVE Ridoreva"
    "probability/MProbabilitySampleSpaceWordProblemsOptionsQVE Ridoreva"
    "pythagorean/MPythagoreanTheoremOptions Ridoreva"
    "pythagorean/MMultistepPythagoreanOptions Ridoreva"
    "pythagorean/MMultistepSpecialRightTrianglesOptions Ridoreva"
    "pythagorean/MRhombusesKitesWithRightTrianglesOptions Ridoreva"
    "segments/MGeometricDiagramsOptions Ridoreva"
    "segments/MSegmentAdditionOptions Ridoreva"
    "similarity/MRightTriangleSimilarityOptions Ridoreva"
    "similarity/MProportionalPartsOptions Ridoreva"
    "similarity/MSimilarPolygonsOptions Ridoreva"
    "similarity/MSimilarTrianglesOptions Ridoreva"
    "trigonometry/MFindTrigRatiosOptions Ridoreva"
    "trigonometry/MInverseTrigOptions Ridoreva"
    "trigonometry/MFindSideTrigOptions Ridoreva"
    "trigonometry/MMultistepTrigProblemsOptions Ridoreva"
    "trigonometry/MTrigonometryAreaOptions Ridoreva"
    "quadrilaterals-areas/MAreaRegularPolygonsOptions Ridoreva"
    "quadrilaterals-areas/MSimpleAreasOptions Ridoreva"
    "quadrilaterals-areas/MIdentifyQuadrilateralsOptions Ridoreva"
    "constructions/MConstructMediansOptions Ridoreva"
    "constructions/MConstructAltitudesOptions Ridoreva"
    "constructions/MConstructAngleBisectorOptions Ridoreva"
    "constructions/MConstructPerpBisectorOptions Ridoreva"
    "constructions/MConstructAnglesOptions Ridoreva"
    "constructions/MConstructCirclesOptions Ridoreva"
    "constructions/MConstructLineSegmentsOptions Ridoreva"
    "constructions/MConstructTrianglesOptions Ridoreva"
    "solids/MSolidsOptions Ridoreva"
    "solids/MSimilarSolidsOptions Ridoreva"
    "quadrilaterals-areas/MPropertiesParallelogramsOptions Ridoreva"
    "quadrilaterals-areas/MPropertiesRhombusesOptions Ridoreva"
    "quadrilaterals-areas/MPropertiesKitesOptions Ridoreva"
    "quadrilaterals-areas/MTrapezoidsOptions Ridoreva"
    "nets/MNetsOfSolidsOptions Ridoreva"
    "circle-angles-segments/MInscribedAnglesOptions Ridoreva"
    "circle-angles-segments/MCircleSegmentsOptions Ridoreva"
    "circle-angles-segments/MTangentsToCircleOptions Ridoreva"
    "circle-angles-segments/MSecantTangentAnglesOptions Ridoreva")

set(_topics_vnui_sources "")
set(_topics_ui_dirs "")
foreach(_entry IN LISTS _topics_forms)
    string(REPLACE " " ";" _entry "${_entry}")
    list(GET _entry 0 _path)
    list(GET _entry 1 _namespace)
    get_filename_component(_form ${_path} NAME)
    get_filename_component(_dir ${PROJECT_SOURCE_DIR}/topics/${_path} DIRECTORY)
    set(_ui ${PROJECT_SOURCE_DIR}/topics/${_path}.ui)
    add_custom_command(
        OUTPUT ${_topics_vnui_dir}/VnUi_${_form}.h ${_topics_vnui_dir}/VnUi_${_form}.cpp
        COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/vnui/vnui_generate.py --namespace ${_namespace}
                --out ${_topics_vnui_dir} ${_ui}
        DEPENDS ${_ui} ${PROJECT_SOURCE_DIR}/tools/vnui/vnui_generate.py
        COMMENT "Generating the form class of ${_form}"
        VERBATIM)
    list(APPEND _topics_vnui_sources ${_topics_vnui_dir}/VnUi_${_form}.h ${_topics_vnui_dir}/VnUi_${_form}.cpp)
    list(APPEND _topics_ui_dirs ${_dir})
endforeach()
list(REMOVE_DUPLICATES _topics_ui_dirs)

target_sources(topics PRIVATE ${_topics_vnui_sources})
target_include_directories(topics PUBLIC ${_topics_vnui_dir})
set_target_properties(topics PROPERTIES AUTOUIC ON AUTOUIC_SEARCH_PATHS "${_topics_ui_dirs}")
# The Ui_ classes of the forms, for tests that compare the two renderings.
target_include_directories(topics PUBLIC ${CMAKE_BINARY_DIR}/topics_autogen/include)
