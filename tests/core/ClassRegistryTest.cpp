/*
 * Holds a fixed copy of the class table that the archive format relies on and checks the running
 * program's class registry against it. The first test looks at the table alone: unique names, a
 * longest allowed name and a set number of rows. The second asks g_pObjectMap for the registered
 * names, looks each one up in the table and compares its runtime record with the row found. The
 * comparison runs from registry to table, so a row whose class is not linked into this test
 * program goes unreported. Classes that tests register for themselves are passed over.
 */
#include "core/CRuntimeClass.h"
#include "core/MObjectMap.h"

#include <gtest/gtest.h>

#include <QtCore/QHash>
#include <QtCore/QSet>

namespace {

// One expected registry record, held in plain C types so that the whole table is static data; the
// second test relies on that when it stores pointers to rows. The base is the direct one only:
// MSquare names MRectangle, MRectangle names MPolygon, MPolygon names MShape, and MShape names
// CObject.
struct RegisteredName
{
    const char* name;
    // The base need not have a row of its own: MConicSection and MConstructionGenerator appear
    // only in this column. A class registered under one of those two names would therefore fail
    // the second test until it was given a row.
    const char* baseName;
    // Unsigned and wide enough for the 0xFFFFFFFF of the CObject row, which a signed or 16-bit
    // field would not keep as the same value. CObList has 0 and the remaining rows have 1.
    unsigned int schema;
};

// Every class name the archive format knows, with the base-class name and schema its record carries. The
// names are written into every archive, so no other name may be registered.
const RegisteredName registeredNames[] = {
    {"CObList", "CObject", 0u},
    {"MAddRadicalsGenerator", "CObject", 1u},
    {"MAngleAdditionGenerator", "CObject", 1u},
    {"MAngleMeasureGenerator", "CObject", 1u},
    {"MAngleRelationshipsGenerator", "CObject", 1u},
    {"MArcSectorGenerator", "CObject", 1u},
    {"MArcsCentralAnglesGenerator", "CObject", 1u},
    {"MArcsChordsGenerator", "CObject", 1u},
    {"MAreaRegularPolygonsGenerator", "CObject", 1u},
    {"MCircleSegmentsGenerator", "CObject", 1u},
    {"MCirclesGenerator", "CObject", 1u},
    {"MClassifyAnglesGenerator", "CObject", 1u},
    {"MClassifyingTrianglesGenerator", "CObject", 1u},
    {"MCombinationsGenerator", "CObject", 1u},
    {"MCombinatoricsProbabilityGeneratorQVE", "CObject", 1u},
    {"MCombinatoricsWordProblemsGenerator", "CObject", 1u},
    {"MCompoundInequality", "CObject", 1u},
    {"MCongruenceAndTrianglesGenerator", "CObject", 1u},
    {"MCustomQuestionGenerator", "CObject", 1u},
    {"MDistanceGenerator", "CObject", 1u},
    {"MDivideRadicalsGenerator", "CObject", 1u},
    {"MElementStyle", "CObject", 1u},
    {"MEquationsCircleGenerator", "CObject", 1u},
    {"MEvaluation", "CObject", 1u},
    {"MExpQuestion", "CObject", 1u},
    {"MExpVector2D", "CObject", 1u},
    {"MExpVector3D", "CObject", 1u},
    {"MExteriorAngleTheoremGenerator", "CObject", 1u},
    {"MFancyText", "CObject", 1u},
    {"MFindSideTrigGenerator", "CObject", 1u},
    {"MFindTrigRatiosGenerator", "CObject", 1u},
    {"MGeometricDiagramsGenerator", "CObject", 1u},
    {"MGraph", "CObject", 1u},
    {"MGraphFeature", "CObject", 1u},
    {"MGraphLineGenerator", "CObject", 1u},
    {"MHeading", "CObject", 1u},
    {"MIdentifyQuadrilateralsGenerator", "CObject", 1u},
    {"MInequalitiesOneTriangleGenerator", "CObject", 1u},
    {"MInscribedAnglesGenerator", "CObject", 1u},
    {"MIntegral", "CObject", 1u},
    {"MInterval", "CObject", 1u},
    {"MInverseTrigGenerator", "CObject", 1u},
    {"MIsoscelesEquilateralTrianglesGenerator", "CObject", 1u},
    {"MLabel", "CObject", 1u},
    {"MLineGraph", "CObject", 1u},
    {"MLinearEquation", "CObject", 1u},
    {"MLinearEquationsGenerator", "CObject", 1u},
    {"MMFCDocument", "CObject", 1u},
    {"MMathList", "CObject", 1u},
    {"MMathObject", "CObject", 1u},
    {"MMathSet", "CObject", 1u},
    {"MMatrix", "CObject", 1u},
    {"MMeasuringLengthGenerator", "CObject", 1u},
    {"MMidpointGenerator", "CObject", 1u},
    {"MMidsegmentTriangleGenerator", "CObject", 1u},
    {"MMultiStepEquationsGenerator", "CObject", 1u},
    {"MMultiplyRadicalsGenerator", "CObject", 1u},
    {"MMultistepPythagoreanGenerator", "CObject", 1u},
    {"MMultistepSpecialRightTrianglesGenerator", "CObject", 1u},
    {"MMultistepTrigProblemsGenerator", "CObject", 1u},
    {"MNameArcsCentralAnglesGenerator", "CObject", 1u},
    {"MNamingAnglesGenerator", "CObject", 1u},
    {"MNetsOfSolidsGenerator", "CObject", 1u},
    {"MOrderedNTuple", "CObject", 1u},
    {"MOrderedPair", "CObject", 1u},
    {"MParallelLinesGenerator", "CObject", 1u},
    {"MPermutationsGenerator", "CObject", 1u},
    {"MPlottingPointsGenerator", "CObject", 1u},
    {"MPoint", "CObject", 1u},
    {"MPointElement", "CObject", 1u},
    {"MPolygonBasicsGenerator", "CObject", 1u},
    {"MProbabilityIndependenceWordProblemsGeneratorQVE", "CObject", 1u},
    {"MProbabilityIndependentDependentGeneratorQVE", "CObject", 1u},
    {"MProbabilityMutuallyExclusiveGeneratorQVE", "CObject", 1u},
    {"MProbabilityMutuallyExclusiveWordProblemsGeneratorQVE", "CObject", 1u},
    {"MProbabilitySampleSpaceWordProblemsGeneratorQVE", "CObject", 1u},
    {"MPropertiesCircleGenerator", "CObject", 1u},
    {"MPropertiesKitesGenerator", "CObject", 1u},
    {"MPropertiesParallelogramsGenerator", "CObject", 1u},
    {"MPropertiesRhombusesGenerator", "CObject", 1u},
    {"MProportionalPartsGenerator", "CObject", 1u},
    {"MProportionsGenerator", "CObject", 1u},
    {"MPythagoreanTheoremGenerator", "CObject", 1u},
    {"MQuadrilateralAnglesGenerator", "CObject", 1u},
    {"MReadOnlyGenerator", "CObject", 1u},
    {"MRhombusesKitesWithRightTrianglesGenerator", "CObject", 1u},
    {"MRightTriangleSimilarityGenerator", "CObject", 1u},
    {"MSciNumber", "CObject", 1u},
    {"MSecantTangentAnglesGenerator", "CObject", 1u},
    {"MSegmentAdditionGenerator", "CObject", 1u},
    {"MShape", "CObject", 1u},
    {"MSimilarPolygonsGenerator", "CObject", 1u},
    {"MSimilarSolidsGenerator", "CObject", 1u},
    {"MSimilarTrianglesGenerator", "CObject", 1u},
    {"MSimpleArc", "CObject", 1u},
    {"MSimpleAreasGenerator", "CObject", 1u},
    {"MSimpleBezierFigure", "CObject", 1u},
    {"MSimpleCircle", "CObject", 1u},
    {"MSimpleEllipse", "CObject", 1u},
    {"MSimpleLineSegment", "CObject", 1u},
    {"MSimplePolyLine", "CObject", 1u},
    {"MSimplePolygon", "CObject", 1u},
    {"MSimplifyRadicalGenerator", "CObject", 1u},
    {"MSlopeGenerator", "CObject", 1u},
    {"MSolidsGenerator", "CObject", 1u},
    {"MSpecialTrianglesGenerator", "CObject", 1u},
    {"MStringSet", "CObject", 1u},
    {"MSummation", "CObject", 1u},
    {"MSvgElement", "CObject", 1u},
    {"MTangentsToCircleGenerator", "CObject", 1u},
    {"MTransformationsGenerator", "CObject", 1u},
    {"MTrapezoidsGenerator", "CObject", 1u},
    {"MTriangleAngleBisectorsGenerator", "CObject", 1u},
    {"MTriangleAngleSumGenerator", "CObject", 1u},
    {"MTriangleCentroidGenerator", "CObject", 1u},
    {"MTriangleCongruenceGenerator", "CObject", 1u},
    {"MTriangleInequalityGenerator", "CObject", 1u},
    {"MTriangleMediansGenerator", "CObject", 1u},
    {"MTrigonometryAreaGenerator", "CObject", 1u},
    {"MVector", "CObject", 1u},
    {"MVectorVar", "CObject", 1u},
    {"MVerticalList", "CObject", 1u},
    {"MConesLateralArea", "MSolidsGenerator", 1u},
    {"MConesSurfaceArea", "MSolidsGenerator", 1u},
    {"MConesVolume", "MSolidsGenerator", 1u},
    {"MCylindersLateralArea", "MSolidsGenerator", 1u},
    {"MCylindersSurfaceArea", "MSolidsGenerator", 1u},
    {"MCylindersVolume", "MSolidsGenerator", 1u},
    {"MLateralAreaPrismsCylinders", "MSolidsGenerator", 1u},
    {"MLateralAreaPyramidsCones", "MSolidsGenerator", 1u},
    {"MLateralAreaSolids", "MSolidsGenerator", 1u},
    {"MPrismsLateralArea", "MSolidsGenerator", 1u},
    {"MPrismsSurfaceArea", "MSolidsGenerator", 1u},
    {"MPrismsVolume", "MSolidsGenerator", 1u},
    {"MPyramidsLateralArea", "MSolidsGenerator", 1u},
    {"MPyramidsSurfaceArea", "MSolidsGenerator", 1u},
    {"MPyramidsVolume", "MSolidsGenerator", 1u},
    {"MSpheresSurfaceArea", "MSolidsGenerator", 1u},
    {"MSpheresVolume", "MSolidsGenerator", 1u},
    {"MSurfaceAreaPrismsCylinders", "MSolidsGenerator", 1u},
    {"MSurfaceAreaPyramidsCones", "MSolidsGenerator", 1u},
    {"MSurfaceAreaSolids", "MSolidsGenerator", 1u},
    {"MVolumePrismsCylinders", "MSolidsGenerator", 1u},
    {"MVolumePyramidsCones", "MSolidsGenerator", 1u},
    {"MVolumeSolids", "MSolidsGenerator", 1u},
    {"M3DGraph", "MShape", 1u},
    {"MArc", "MShape", 1u},
    {"MBezierFigure", "MShape", 1u},
    {"MCircle", "MShape", 1u},
    {"MCone", "MShape", 1u},
    {"MCylinder", "MShape", 1u},
    {"MFixedCharacterGrid", "MShape", 1u},
    {"MRidorevaGraph", "MShape", 1u},
    {"MLineSegment", "MShape", 1u},
    {"MParallelAndTransversal", "MShape", 1u},
    {"MPolyLine", "MShape", 1u},
    {"MPolygon", "MShape", 1u},
    {"MPrism", "MShape", 1u},
    {"MPyramid", "MShape", 1u},
    {"MSphere", "MShape", 1u},
    {"MConstructAltitudesGenerator", "MConstructionGenerator", 1u},
    {"MConstructAngleBisectorGenerator", "MConstructionGenerator", 1u},
    {"MConstructAnglesGenerator", "MConstructionGenerator", 1u},
    {"MConstructCirclesGenerator", "MConstructionGenerator", 1u},
    {"MConstructLineSegmentsGenerator", "MConstructionGenerator", 1u},
    {"MConstructMediansGenerator", "MConstructionGenerator", 1u},
    {"MConstructPerpBisectorGenerator", "MConstructionGenerator", 1u},
    {"MConstructTrianglesGenerator", "MConstructionGenerator", 1u},
    {"MNetsConesGenerator", "MNetsOfSolidsGenerator", 1u},
    {"MNetsCylindersGenerator", "MNetsOfSolidsGenerator", 1u},
    {"MNetsDrawSolidGenerator", "MNetsOfSolidsGenerator", 1u},
    {"MNetsIdentifyGenerator", "MNetsOfSolidsGenerator", 1u},
    {"MNetsLabelNetGenerator", "MNetsOfSolidsGenerator", 1u},
    {"MNetsPrismsGenerator", "MNetsOfSolidsGenerator", 1u},
    {"MNetsPyramidsGenerator", "MNetsOfSolidsGenerator", 1u},
    {"MAltExteriorAnglesGenerator", "MParallelLinesGenerator", 1u},
    {"MAltInteriorAnglesGenerator", "MParallelLinesGenerator", 1u},
    {"MCoInteriorAnglesGenerator", "MParallelLinesGenerator", 1u},
    {"MConsecutiveInteriorAnglesGenerator", "MParallelLinesGenerator", 1u},
    {"MCorrespondingAnglesGenerator", "MParallelLinesGenerator", 1u},
    {"MProveParallelGenerator", "MParallelLinesGenerator", 1u},
    {"MSameSideInteriorAnglesGenerator", "MParallelLinesGenerator", 1u},
    {"MAreaKitesGenerator", "MSimpleAreasGenerator", 1u},
    {"MAreaParallelogramsGenerator", "MSimpleAreasGenerator", 1u},
    {"MAreaRectanglesGenerator", "MSimpleAreasGenerator", 1u},
    {"MAreaRhombusesGenerator", "MSimpleAreasGenerator", 1u},
    {"MAreaSquaresGenerator", "MSimpleAreasGenerator", 1u},
    {"MAreaTrapezoidsGenerator", "MSimpleAreasGenerator", 1u},
    {"MAreaTrianglesGenerator", "MSimpleAreasGenerator", 1u},
    {"MCosineRatioGenerator", "MFindTrigRatiosGenerator", 1u},
    {"MCosineRatioInverseGenerator", "MFindTrigRatiosGenerator", 1u},
    {"MSineRatioGenerator", "MFindTrigRatiosGenerator", 1u},
    {"MSineRatioInverseGenerator", "MFindTrigRatiosGenerator", 1u},
    {"MTangentRatioGenerator", "MFindTrigRatiosGenerator", 1u},
    {"MTangentRatioInverseGenerator", "MFindTrigRatiosGenerator", 1u},
    {"MKite", "MPolygon", 1u},
    {"MParallelogram", "MPolygon", 1u},
    {"MQuadrilateral", "MPolygon", 1u},
    {"MRectangle", "MPolygon", 1u},
    {"MTrapezoid", "MPolygon", 1u},
    {"MTriangle", "MPolygon", 1u},
    {"MConcaveConvexGenerator", "MPolygonBasicsGenerator", 1u},
    {"MExteriorAngleGenerator", "MPolygonBasicsGenerator", 1u},
    {"MIdentifyPolygonsGenerator", "MPolygonBasicsGenerator", 1u},
    {"MInteriorAngleSumGenerator", "MPolygonBasicsGenerator", 1u},
    {"MRegularPolygonsGenerator", "MPolygonBasicsGenerator", 1u},
    {"MAdjacentAnglesGenerator", "MAngleRelationshipsGenerator", 1u},
    {"MComplementaryAnglesGenerator", "MAngleRelationshipsGenerator", 1u},
    {"MLinearPairAnglesGenerator", "MAngleRelationshipsGenerator", 1u},
    {"MVerticalAnglesGenerator", "MAngleRelationshipsGenerator", 1u},
    {"MConicCircle", "MConicSection", 1u},
    {"MEllipse", "MConicSection", 1u},
    {"MHyperbola", "MConicSection", 1u},
    {"MParabola", "MConicSection", 1u},
    {"MPolygonPrismEx", "MPrism", 1u},
    {"MRectangularPrism", "MPrism", 1u},
    {"MRectangularPrismEx", "MPrism", 1u},
    {"MTriangularPrismEx", "MPrism", 1u},
    {"MPolygonPyramidEx", "MPyramid", 1u},
    {"MRectangularPyramid", "MPyramid", 1u},
    {"MRectangularPyramidEx", "MPyramid", 1u},
    {"MTriangularPyramidEx", "MPyramid", 1u},
    {"MTransformationDilationGenerator", "MTransformationsGenerator", 1u},
    {"MTransformationReflectionGenerator", "MTransformationsGenerator", 1u},
    {"MTransformationRotationGenerator", "MTransformationsGenerator", 1u},
    {"MTransformationTranslationGenerator", "MTransformationsGenerator", 1u},
    {"MCosineRatioUsingGenerator", "MFindSideTrigGenerator", 1u},
    {"MSineRatioUsingGenerator", "MFindSideTrigGenerator", 1u},
    {"MTangentRatioUsingGenerator", "MFindSideTrigGenerator", 1u},
    {"MGraphFunction", "MGraphFeature", 1u},
    {"MGraphPoint", "MGraphFeature", 1u},
    {"MVerticalLine", "MGraphFeature", 1u},
    {"MASAAASGenerator", "MTriangleCongruenceGenerator", 1u},
    {"MRightTriangleCongruenceGenerator", "MTriangleCongruenceGenerator", 1u},
    {"MSSSSASGenerator", "MTriangleCongruenceGenerator", 1u},
    {"MRoundedRect", "MBezierFigure", 1u},
    {"MSpiral", "MBezierFigure", 1u},
    {"MPythagoreanTheoremCategorizeExtension", "MPythagoreanTheoremGenerator", 1u},
    {"MPythagoreanTheoremConverseExtension", "MPythagoreanTheoremGenerator", 1u},
    {"M306090TriangleGenerator", "MSpecialTrianglesGenerator", 1u},
    {"M454590TriangleGenerator", "MSpecialTrianglesGenerator", 1u},
    {"MPolygonAreaTrigGenerator", "MTrigonometryAreaGenerator", 1u},
    {"MTriangleAreaSASGenerator", "MTrigonometryAreaGenerator", 1u},
    {"MMeasuringAnglesGenerator", "MAngleMeasureGenerator", 1u},
    {"MSectorAreaGenerator", "MArcSectorGenerator", 1u},
    {"MCircleCirumferenceGenerator", "MCirclesGenerator", 1u},
    {"MConstructOrthocenterGenerator", "MConstructAltitudesGenerator", 1u},
    {"MConstructIncenterGenerator", "MConstructAngleBisectorGenerator", 1u},
    {"MConstructCentroidGenerator", "MConstructMediansGenerator", 1u},
    {"MConstructCircumcenterGenerator", "MConstructPerpBisectorGenerator", 1u},
    {"MSysEqInscribedAnglesGenerator", "MInscribedAnglesGenerator", 1u},
    {"MLinearInequality", "MLinearEquation", 1u},
    {"MNamingAnglesExtGenerator", "MNamingAnglesGenerator", 1u},
    {"MRhombus", "MParallelogram", 1u},
    {"MTriangleAngleBisectorTheoremGenerator", "MProportionalPartsGenerator", 1u},
    {"MSquare", "MRectangle", 1u},
    {"MSimpleRoundedRect", "MSimpleBezierFigure", 1u},
    {"CObject", "", 0xFFFFFFFFu},
};

// Classes registered by the tests themselves.
bool isTestClass(const CString& name)
{
    // The names in the table start with M or C, so skipping by this prefix cannot hide a class of
    // the format. A test helper class named otherwise would be looked up in the table like a real
    // one and fail there.
    return name.BeginsWith("Test");
}

// Guards the table without touching the registry, so that a slip made while editing rows shows up
// even for classes this program does not link. The checks in the loop are EXPECT, so one run
// reports each offending row rather than stopping at the first.
TEST(ClassRegistry, NameTableIsTheFormatsOwn)
{
    // Keyed by QByteArray and not by const char*, so that two rows with the same text count as
    // duplicates; a set of pointers would compare addresses and could miss them.
    QSet<QByteArray> names;
    for (const RegisteredName& row : registeredNames) {
        // Must come before the insert, because after it the name would always be found. A
        // duplicate matters for the other test too: QHash::insert replaces the value of an
        // existing key, so the later row would silently win.
        EXPECT_FALSE(names.contains(row.name)) << row.name;
        names.insert(row.name);
        // The limit is exact, not a round margin:
        // MProbabilityMutuallyExclusiveWordProblemsGeneratorQVE has 1 + 11 + 8 + 9 + 4 + 8 + 9 + 3
        // = 53 characters. qstrlen leaves out the terminating zero, so a name of 53 passes and one
        // of 54 fails.
        EXPECT_LE(qstrlen(row.name), 53u) << row.name;
    }
    // The set drops repeats, so this counts distinct names, CObject and CObList included. If one
    // name were overwritten by a copy of another, the number of rows would stay the same but the
    // set would hold 257. A deliberate change to the table has to change the figure here as well.
    EXPECT_EQ(names.size(), 258);
}

// ASSERT is used where a later line would dereference the pointer, and it ends the whole test, so
// classes after a failing one go unchecked. The EXPECT comparisons of one record are all carried
// out, whatever the first of them finds.
TEST(ClassRegistry, EveryRegisteredClassIsInTheNameTable)
{
    // Maps each name to its row, so the array need not be searched for each class. The values
    // point into registeredNames, which outlives the map.
    QHash<QByteArray, const RegisteredName*> table;
    for (const RegisteredName& row : registeredNames)
        table.insert(row.name, &row);
    // Checked first because the next line calls through the pointer; a null one would crash the
    // test program instead of reporting a failure.
    ASSERT_NE(g_pObjectMap, nullptr);
    const QList<CString> registered = g_pObjectMap->getClassNames();
    // Counts the classes that were compared, not the ones listed, so that a loop which skipped
    // everything cannot pass.
    int found = 0;
    for (const CString& name : registered) {
        // Skipped before the lookup and without raising found, so test classes cannot make up for
        // missing real ones.
        if (isTestClass(name))
            continue;
        // A null row or record does not say which class it belongs to, so the trace adds the name
        // to each failure message until the end of this pass of the loop.
        SCOPED_TRACE(static_cast<const char*>(name));
        const RegisteredName* row = table.value(QByteArray(name), nullptr);
        ASSERT_NE(row, nullptr);
        const CRuntimeClass* record = globalObjectMapLookup(name);
        ASSERT_NE(record, nullptr);
        // The lookup has to lead to a record that carries the same name back; a record filed under
        // another class's name would fail here.
        EXPECT_EQ(record->GetClassName(), name);
        // Since the row lists the direct base, a class moved to another parent, say MSquare from
        // MRectangle to MQuadrilateral, fails here even though both parents descend from MPolygon.
        EXPECT_EQ(record->GetBaseClassName(), row->baseName);
        EXPECT_EQ(record->schema(), row->schema);
        ++found;
    }
    // The core layer's own classes register before main even though no test names their symbols here.
    EXPECT_NE(globalObjectMapLookup("CObject"), nullptr);
    EXPECT_NE(globalObjectMapLookup("CObList"), nullptr);
    // The two are CObject and CObList, both in the table and both looked up by name just above. It
    // is a minimum because a program that links more of the classes finds more of them.
    EXPECT_GE(found, 2);
}

} // namespace
