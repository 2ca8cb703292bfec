// The topic catalogue: the alphabetical index (groups in the order they are added; the view sorts them)
// and the suggested course order. Labels are source texts of the context "MainWindow".
#include "app/MTopicCatalogue.h"

#include <QtCore/QtGlobal>

#include <set>

namespace {

// QT_TRANSLATE_NOOP leaves the plain English text in the row and only marks it for lupdate, so a
// reworded label no longer matches its existing translations. Linear pair and Supplementary lead
// to one class, so these 23 rows give 22 class names. Drawing leads to MAngleMeasureGenerator and
// Measuring to MMeasuringAnglesGenerator, two names that are easy to swap.
const MTopicRow indexGroup0[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Addition Postulate"), "MAngleAdditionGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Adjacent"), "MAdjacentAnglesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Alternate exterior"), "MAltExteriorAnglesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Alternate interior"), "MAltInteriorAnglesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Classifying"), "MClassifyAnglesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Co-interior"), "MCoInteriorAnglesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Complementary"), "MComplementaryAnglesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Consecutive interior"), "MConsecutiveInteriorAnglesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Constructions"), "MConstructAnglesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Corresponding"), "MCorrespondingAnglesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Drawing"), "MAngleMeasureGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Inscribed in a circle"), "MInscribedAnglesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Linear pair"), "MLinearPairAnglesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Measuring"), "MMeasuringAnglesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Naming"), "MNamingAnglesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Parallel lines"), "MParallelLinesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Points, interior and exterior"), "MNamingAnglesExtGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Quadrilaterals"), "MQuadrilateralAnglesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Same-side interior"), "MSameSideInteriorAnglesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Secant and tangents, formed by"), "MSecantTangentAnglesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Sum in a triangle"), "MTriangleAngleSumGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Supplementary"), "MLinearPairAnglesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Vertical"), "MVerticalAnglesGenerator"},
};
// All four classes come back under Circles and in chapter10 with other labels: Length here is Arc
// length there, and Arc length and sector area in the chapter. A renamed class has to be changed
// in each place.
const MTopicRow indexGroup1[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Central angles, measures"), "MArcsCentralAnglesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Central angles, naming"), "MNameArcsCentralAnglesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Chords"), "MArcsChordsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Length"), "MArcSectorGenerator"},
};
// Quadrilaterals leads to MSimpleAreasGenerator, which chapter5 labels Area of triangles and
// quadrilaterals, while Triangles has its own MAreaTrianglesGenerator. The two regular polygon
// rows are separate classes, one of them for the work that needs trigonometry.
const MTopicRow indexGroup2[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Circles"), "MCirclesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Kites"), "MAreaKitesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Parallelograms"), "MAreaParallelogramsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Polygons, regular"), "MAreaRegularPolygonsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Polygons, regular, trig. required"), "MPolygonAreaTrigGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Quadrilaterals"), "MSimpleAreasGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Rectangles"), "MAreaRectanglesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Rhombuses"), "MAreaRhombusesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Sectors"), "MSectorAreaGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Squares"), "MAreaSquaresGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Trapezoids"), "MAreaTrapezoidsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Triangles"), "MAreaTrianglesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Triangles, given SAS"), "MTriangleAreaSASGenerator"},
};
// The same two classes as the first two rows of indexGroup1, labelled from the other side: under
// Arcs they are called central angles, under Central angles they are called arcs.
const MTopicRow indexGroup3[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Arcs, measures"), "MArcsCentralAnglesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Arcs, naming"), "MNameArcsCentralAnglesGenerator"},
};
// Both classes are also listed under Circles. MArcsChordsGenerator is labelled Arcs here because
// the heading already says Chords, and Chords in the Arcs group for the matching reason.
const MTopicRow indexGroup4[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Arcs"), "MArcsChordsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Inscribed angles"), "MInscribedAnglesGenerator"},
};
// Equations of, understanding and Graphing share MPropertiesCircleGenerator, so the 15 rows give
// 14 class names. Arc length and Sector area are separate classes here, while chapter10 covers
// both with the one row of MArcSectorGenerator.
const MTopicRow indexGroup5[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Arc length"), "MArcSectorGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Arcs and central angles, measures"), "MArcsCentralAnglesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Arcs and central angles, naming"), "MNameArcsCentralAnglesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Area"), "MCirclesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Chords"), "MArcsChordsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Circumference"), "MCircleCirumferenceGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Constructions"), "MConstructCirclesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Equations of, understanding"), "MPropertiesCircleGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Equations of, writing"), "MEquationsCircleGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Graphing"), "MPropertiesCircleGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Inscribed angles"), "MInscribedAnglesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Secant and tangent angles"), "MSecantTangentAnglesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Sector area"), "MSectorAreaGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Segments in a"), "MCircleSegmentsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Tangents to"), "MTangentsToCircleGenerator"},
};
// Quadrilaterals are not in this group: their classifying topic is
// MIdentifyQuadrilateralsGenerator, found under Quadrilaterals as Identifying and in chapter5 as
// Classifying.
const MTopicRow indexGroup6[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Angles"), "MClassifyAnglesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Triangle"), "MClassifyingTrianglesGenerator"},
};
// Two of the three classes are shared with Permutations in indexGroup32. Versus permutations here
// and Versus combinations there open the same MCombinatoricsWordProblemsGenerator, so a change to
// one row usually calls for the same change to the other.
const MTopicRow indexGroup7[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Basics"), "MCombinationsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Probability"), "MCombinatoricsProbabilityGeneratorQVE"},
    {QT_TRANSLATE_NOOP("MainWindow", "Versus permutations"), "MCombinatoricsWordProblemsGenerator"},
};
// Class names cannot be built from a pattern: the area and volume classes have no Generator
// ending, while the nets class has one and puts Nets before the solid. The groups for cylinders,
// prisms and pyramids follow the same mix.
const MTopicRow indexGroup8[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Lateral area"), "MConesLateralArea"},
    {QT_TRANSLATE_NOOP("MainWindow", "Nets"), "MNetsConesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Surface area"), "MConesSurfaceArea"},
    {QT_TRANSLATE_NOOP("MainWindow", "Volume"), "MConesVolume"},
};
// The first and last rows are repeated under Triangles. The middle one is in chapter3 instead, as
// Triangles and congruence, and differs from MTriangleCongruenceGenerator, which Triangles lists
// as Congruences.
const MTopicRow indexGroup9[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "ASA and AAS congruences"), "MASAAASGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Basics, with triangles"), "MCongruenceAndTrianglesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "SSS and SAS congruences"), "MSSSSASGenerator"},
};
// Eight of these twelve classes make up chapter13. The other four, for the centroid, circumcenter,
// incenter and orthocenter, are named nowhere else in the catalogue, so removing one of those rows
// takes its class out of catalogueClassNames.
const MTopicRow indexGroup10[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Altitudes of a triangle"), "MConstructAltitudesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Angle bisectors"), "MConstructAngleBisectorGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Angles"), "MConstructAnglesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Centroid"), "MConstructCentroidGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Circles"), "MConstructCirclesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Circumcenter"), "MConstructCircumcenterGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Incenter"), "MConstructIncenterGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Line segments"), "MConstructLineSegmentsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Medians of a triangle"), "MConstructMediansGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Orthocenter"), "MConstructOrthocenterGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Perpendicular bisectors"), "MConstructPerpBisectorGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Triangles"), "MConstructTrianglesGenerator"},
};
// A group of one row still has its own array and a count of 1. The class is also under Points,
// where the label In the coordinate plane mirrors this heading.
const MTopicRow indexGroup11[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Points"), "MPlottingPointsGenerator"},
};
// Sine ratio and Tangent ratio have the same three labels with classes of their own. The labels
// are shared source texts, so one translation of Finding, Inverse or Using has to suit all three
// headings.
const MTopicRow indexGroup12[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Finding"), "MCosineRatioGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Inverse"), "MCosineRatioInverseGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Using"), "MCosineRatioUsingGenerator"},
};
// The number jumps from 12 to 14 because position 13 of indexGroups, Custom question, is a topic
// without entries and so needs no array.
const MTopicRow indexGroup14[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Lateral area"), "MCylindersLateralArea"},
    {QT_TRANSLATE_NOOP("MainWindow", "Nets"), "MNetsCylindersGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Surface area"), "MCylindersSurfaceArea"},
    {QT_TRANSLATE_NOOP("MainWindow", "Volume"), "MCylindersVolume"},
};
// Positions 15 to 17 are again topics without entries. The second class is also the single row of
// indexGroup54, under Systems of equations, where the label is shortened because the heading says
// the rest.
const MTopicRow indexGroup18[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Multi-step"), "MMultiStepEquationsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Systems and inscribed angles"), "MSysEqInscribedAnglesGenerator"},
};
// MPropertiesCircleGenerator has four rows in the catalogue: this one, two under Circles, and
// Using equations of circles in chapter10. Its label changes with the heading, so the class name
// is what ties these rows together.
const MTopicRow indexGroup21[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Circles"), "MPropertiesCircleGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Lines"), "MGraphLineGenerator"},
};
// The last class serves rhombuses too: indexGroup44 and chapter8 name it as well, so it should
// stay meaningful for both shapes.
const MTopicRow indexGroup23[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Area"), "MAreaKitesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Properties"), "MPropertiesKitesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "With right triangles"), "MRhombusesKitesWithRightTrianglesGenerator"},
};
// These classes cover several solids at once. The lateral area of a single kind of solid is under
// that solid's own heading, such as MConesLateralArea in indexGroup8.
const MTopicRow indexGroup24[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "All solids"), "MLateralAreaSolids"},
    {QT_TRANSLATE_NOOP("MainWindow", "Prisms and cylinders"), "MLateralAreaPrismsCylinders"},
    {QT_TRANSLATE_NOOP("MainWindow", "Pyramids and cones"), "MLateralAreaPyramidsCones"},
};
// Every one of these seven topics is also in a suggested chapter, though spread over five of them:
// chapters 1, 2, 4, 10 and 13. Distance and Midpoint are index headings as well, at positions 17
// and 27.
const MTopicRow indexGroup25[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Addition Postulate"), "MSegmentAdditionGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Circles"), "MCircleSegmentsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Constructions"), "MConstructLineSegmentsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Distance Formula"), "MDistanceGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Measuring and measurement"), "MMeasuringLengthGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Midpoint"), "MMidpointGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Midsegment of a triangle"), "MMidsegmentTriangleGenerator"},
};
// All four classes are also in chapter2. Parallel opens MParallelLinesGenerator, the same class as
// Parallel lines under Angles and And a transversal under Parallel lines.
const MTopicRow indexGroup26[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Equations of"), "MLinearEquationsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Graphing"), "MGraphLineGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Parallel"), "MParallelLinesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Slope"), "MSlopeGenerator"},
};
// Angles leads to the measuring class here, to the classifying class in indexGroup6 and to the
// construction class in indexGroup10. The label alone does not identify a topic: it takes the
// heading or the class name.
const MTopicRow indexGroup28[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Angles"), "MMeasuringAnglesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Line segments"), "MMeasuringLengthGenerator"},
};
// The nets of one kind of solid are under that solid's heading. Of the four classes here only
// MNetsOfSolidsGenerator appears again, under Solid figures and in chapter9, both times as Nets or
// Nets of solids.
const MTopicRow indexGroup29[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Identifying"), "MNetsIdentifyGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Labeling"), "MNetsLabelNetGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Sketching nets"), "MNetsOfSolidsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Sketching solid"), "MNetsDrawSolidGenerator"},
};
// A label that starts with And reads on from its heading: Parallel lines, And a transversal. Moved
// under another heading, such a row needs a new label. MProveParallelGenerator has its only row
// here.
const MTopicRow indexGroup30[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "And a transversal"), "MParallelLinesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Proving"), "MProveParallelGenerator"},
};
// The area class is repeated under Area and the properties class under Quadrilaterals. Properties
// of is a source text apart from the Properties used for kites, rhombuses and trapezoids, so it
// has its own translation.
const MTopicRow indexGroup31[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Area"), "MAreaParallelogramsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Properties of"), "MPropertiesParallelogramsGenerator"},
};
// The counterpart of indexGroup7: only the first class differs. The Probability row opens
// MCombinatoricsProbabilityGeneratorQVE, which the Probability group itself labels Using
// permutations and combinations.
const MTopicRow indexGroup32[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Basics"), "MPermutationsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Probability"), "MCombinatoricsProbabilityGeneratorQVE"},
    {QT_TRANSLATE_NOOP("MainWindow", "Versus combinations"), "MCombinatoricsWordProblemsGenerator"},
};
// Both classes are named from the other side elsewhere: the first is Points, interior and exterior
// under Angles, the second is Points under Coordinate plane.
const MTopicRow indexGroup33[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "And angles, interior and exterior"), "MNamingAnglesExtGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "In the coordinate plane"), "MPlottingPointsGenerator"},
};
// Several names here lie close to others. MExteriorAngleGenerator is for polygons and is not
// MExteriorAngleTheoremGenerator, the triangle topic. Interior angles opens
// MPolygonBasicsGenerator, which chapter5 calls Polygon basics, and Interior angle sum is a class
// of its own.
const MTopicRow indexGroup34[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Area"), "MAreaRegularPolygonsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Area, trig. required"), "MPolygonAreaTrigGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Concave vs convex"), "MConcaveConvexGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Exterior angles"), "MExteriorAngleGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Interior angle sum"), "MInteriorAngleSumGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Interior angles"), "MPolygonBasicsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Regular polygons, identifying"), "MRegularPolygonsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Similar"), "MSimilarPolygonsGenerator"},
};
// The same four labels as for cones, cylinders and pyramids, with classes for prisms. The classes
// that join prisms and cylinders are in groups 24, 53 and 62 instead.
const MTopicRow indexGroup35[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Lateral area"), "MPrismsLateralArea"},
    {QT_TRANSLATE_NOOP("MainWindow", "Nets"), "MNetsPrismsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Surface area"), "MPrismsSurfaceArea"},
    {QT_TRANSLATE_NOOP("MainWindow", "Volume"), "MPrismsVolume"},
};
// All six classes are in chapter12 too. The plain and the word problem classes do not differ by a
// suffix alone: one name has IndependentDependent and the other Independence, so neither can be
// derived from the other. The labels say word problems to keep the pairs apart, which indexGroup63
// does not need.
const MTopicRow indexGroup36[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Independent and dependent events"),
     "MProbabilityIndependentDependentGeneratorQVE"},
    {QT_TRANSLATE_NOOP("MainWindow", "Independent and dependent events, word problems"),
     "MProbabilityIndependenceWordProblemsGeneratorQVE"},
    {QT_TRANSLATE_NOOP("MainWindow", "Mutually exclusive events"),
     "MProbabilityMutuallyExclusiveGeneratorQVE"},
    {QT_TRANSLATE_NOOP("MainWindow", "Mutually exclusive events, word problems"),
     "MProbabilityMutuallyExclusiveWordProblemsGeneratorQVE"},
    {QT_TRANSLATE_NOOP("MainWindow", "Sample spaces and The Fundamental Counting Principle"),
     "MProbabilitySampleSpaceWordProblemsGeneratorQVE"},
    {QT_TRANSLATE_NOOP("MainWindow", "Using permutations and combinations"),
     "MCombinatoricsProbabilityGeneratorQVE"},
};
// Both classes are in chapter6, and Proportional parts is also under Similarity with the same
// label, so that one translation serves both index rows.
const MTopicRow indexGroup37[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Proportional parts"), "MProportionalPartsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Solving"), "MProportionsGenerator"},
};
// Each of these classes has its only row here, so a misspelled name would not show up as a
// mismatch with another row of the catalogue.
const MTopicRow indexGroup38[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Lateral area"), "MPyramidsLateralArea"},
    {QT_TRANSLATE_NOOP("MainWindow", "Nets"), "MNetsPyramidsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Surface area"), "MPyramidsSurfaceArea"},
    {QT_TRANSLATE_NOOP("MainWindow", "Volume"), "MPyramidsVolume"},
};
// The first two classes end in Extension and not in Generator, and the index is the only place
// that names them. The other two are the first rows of the theorem in chapter7.
const MTopicRow indexGroup39[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Classify triangles acute, obtuse, right"),
     "MPythagoreanTheoremCategorizeExtension"},
    {QT_TRANSLATE_NOOP("MainWindow", "Converse of"), "MPythagoreanTheoremConverseExtension"},
    {QT_TRANSLATE_NOOP("MainWindow", "Finding missing sides"), "MPythagoreanTheoremGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Multi-step problems"), "MMultistepPythagoreanGenerator"},
};
// All five topics are in chapter5 under labels of their own. Trapezoids opens
// MTrapezoidsGenerator, the properties topic; the area of trapezoids is a different class, listed
// in groups 2 and 57.
const MTopicRow indexGroup40[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Angles"), "MQuadrilateralAnglesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Area"), "MSimpleAreasGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Identifying"), "MIdentifyQuadrilateralsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Parallelograms, properties"), "MPropertiesParallelogramsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Trapezoids"), "MTrapezoidsGenerator"},
};
// The same four classes as the last four rows of chapter0, where the order is that of teaching,
// simplifying first, and the labels speak of square roots.
const MTopicRow indexGroup41[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Adding and subtracting"), "MAddRadicalsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Dividing"), "MDivideRadicalsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Multiplying"), "MMultiplyRadicalsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Simplifying single radicals"), "MSimplifyRadicalGenerator"},
};
// The heading Rectangles stays a plain title with an empty class name although it has one entry,
// so the topic is reached through Area and not through the heading.
const MTopicRow indexGroup42[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Area"), "MAreaRectanglesGenerator"},
};
// Position 43, Reflections, has no array. The capitals in With Right Triangles make it a source
// text apart from With right triangles in the Kites group, so the two are translated separately
// although they open one class.
const MTopicRow indexGroup44[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Area"), "MAreaRhombusesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Properties"), "MPropertiesRhombusesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "With Right Triangles"), "MRhombusesKitesWithRightTrianglesGenerator"},
};
// Positions 45 and 46 have no arrays. All four classes are in chapter6. Similar solids are not
// here but under Solid figures, Surface area and Volume.
const MTopicRow indexGroup47[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Polygons"), "MSimilarPolygonsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Proportional parts"), "MProportionalPartsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Right triangles"), "MRightTriangleSimilarityGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Triangles"), "MSimilarTrianglesGenerator"},
};
// Same labels as groups 12 and 55, with the sine classes. A row copied between these three groups
// needs a new class name, as a wrong one would still compile: names are plain strings here.
const MTopicRow indexGroup48[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Finding"), "MSineRatioGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Inverse"), "MSineRatioInverseGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Using"), "MSineRatioUsingGenerator"},
};
// These classes take in solids in general. Identifying opens MSolidsGenerator, whose label in
// chapter9 also mentions volume and area, while Lateral area, Surface area and Volume open the
// classes that groups 24, 53 and 62 list as All solids.
const MTopicRow indexGroup49[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Identifying"), "MSolidsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Lateral area"), "MLateralAreaSolids"},
    {QT_TRANSLATE_NOOP("MainWindow", "Nets"), "MNetsOfSolidsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Similar solids"), "MSimilarSolidsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Surface area"), "MSurfaceAreaSolids"},
    {QT_TRANSLATE_NOOP("MainWindow", "Volume"), "MVolumeSolids"},
};
// The heading of this group is a topic itself, and the All row names the same
// MSpecialTrianglesGenerator, so the topic is reached both ways. All four classes return under
// Triangles with labels that start with Special right.
const MTopicRow indexGroup50[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "30-60-90"), "M306090TriangleGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "45-45-90"), "M454590TriangleGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "All"), "MSpecialTrianglesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Multi-step problems"), "MMultistepSpecialRightTrianglesGenerator"},
};
// Two rows where the other solids have four: the catalogue has no lateral area or nets class for
// spheres. Both classes also stand in the general groups, 53 and 62.
const MTopicRow indexGroup51[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Surface area"), "MSpheresSurfaceArea"},
    {QT_TRANSLATE_NOOP("MainWindow", "Volume"), "MSpheresVolume"},
};
// As with Rectangles, a title with a single entry; the class is also the Squares row of
// indexGroup2.
const MTopicRow indexGroup52[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Area"), "MAreaSquaresGenerator"},
};
// Spheres opens MSpheresSurfaceArea, the very class of the Spheres heading, whereas the other
// solids come in pairs with joint classes. MSimilarSolidsGenerator is repeated in the Volume group
// because it has one class for both subjects.
const MTopicRow indexGroup53[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "All solids"), "MSurfaceAreaSolids"},
    {QT_TRANSLATE_NOOP("MainWindow", "Prisms and cylinders"), "MSurfaceAreaPrismsCylinders"},
    {QT_TRANSLATE_NOOP("MainWindow", "Pyramids and cones"), "MSurfaceAreaPyramidsCones"},
    {QT_TRANSLATE_NOOP("MainWindow", "Similar solids"), "MSimilarSolidsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Spheres"), "MSpheresSurfaceArea"},
};
// The heading supplies the first half of the label. The same class is in indexGroup18 as Systems
// and inscribed angles, where the heading Equations does not mention systems.
const MTopicRow indexGroup54[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "And inscribed angles"), "MSysEqInscribedAnglesGenerator"},
};
// These are the trigonometric ratio. Tangents to a circle are MTangentsToCircleGenerator, under
// Circles and in chapter10, so the word tangent in a class name does not settle which is meant.
const MTopicRow indexGroup55[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Finding"), "MTangentRatioGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Inverse"), "MTangentRatioInverseGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Using"), "MTangentRatioUsingGenerator"},
};
// All repeats the class of the heading, as in indexGroup50. Dilations, Reflections and Rotations
// are also headings of their own, at positions 16, 43 and 45; Translations is found only here.
const MTopicRow indexGroup56[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "All"), "MTransformationsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Dilations"), "MTransformationDilationGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Reflections"), "MTransformationReflectionGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Rotations"), "MTransformationRotationGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Translations"), "MTransformationTranslationGenerator"},
};
// Properties opens MTrapezoidsGenerator, whose name says nothing of properties; Quadrilaterals and
// chapter5 list the same class as plain Trapezoids.
const MTopicRow indexGroup57[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Area"), "MAreaTrapezoidsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Properties"), "MTrapezoidsGenerator"},
};
// Unlike Angles and Circles, this group has no class twice: 28 rows, 28 names. Labels ending in
// constructions open the MConstruct classes, and their plain partners open other ones: Medians is
// MTriangleMediansGenerator, Medians, constructions is MConstructMediansGenerator. Angle Bisector
// Theorem and Angle bisectors are two classes too, as are Triangle Inequality Theorem and
// Inequalities in one triangle.
const MTopicRow indexGroup60[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Altitudes, constructions"), "MConstructAltitudesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Angle Bisector Theorem"), "MTriangleAngleBisectorTheoremGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Angle bisectors"), "MTriangleAngleBisectorsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Angle bisectors, constructions"), "MConstructAngleBisectorGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Angle sum"), "MTriangleAngleSumGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Area"), "MAreaTrianglesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Area and SAS"), "MTriangleAreaSASGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "ASA and AAS congruences"), "MASAAASGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Centroid"), "MTriangleCentroidGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Classifying"), "MClassifyingTrianglesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Congruences"), "MTriangleCongruenceGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Constructions"), "MConstructTrianglesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Exterior Angle Theorem"), "MExteriorAngleTheoremGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Inequalities in one triangle"), "MInequalitiesOneTriangleGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Isosceles and equilateral"), "MIsoscelesEquilateralTrianglesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Medians"), "MTriangleMediansGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Medians, constructions"), "MConstructMediansGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Midsegment"), "MMidsegmentTriangleGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Perpendicular bisectors, constructions"),
     "MConstructPerpBisectorGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Right triangle congruences"), "MRightTriangleCongruenceGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Similar"), "MSimilarTrianglesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Similar right triangles"), "MRightTriangleSimilarityGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Special right, both kinds"), "MSpecialTrianglesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Special right, 30-60-90"), "M306090TriangleGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Special right, 45-45-90"), "M454590TriangleGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Special right, multi-step problems"),
     "MMultistepSpecialRightTrianglesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "SSS and SAS congruences"), "MSSSSASGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Triangle Inequality Theorem"), "MTriangleInequalityGenerator"},
};
// Finding angles and Using inverse functions both open MInverseTrigGenerator, so seven rows give
// six names; chapter8 has a third label for it, Finding angle measures. Finding missing sides of
// triangles is called Solving right triangles there.
const MTopicRow indexGroup61[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "And area of regular polygons"), "MPolygonAreaTrigGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "And area of triangles"), "MTriangleAreaSASGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Finding angles"), "MInverseTrigGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Finding missing sides of triangles"), "MFindSideTrigGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Finding sine, cosine, tangent"), "MFindTrigRatiosGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Multi-step problems"), "MMultistepTrigProblemsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Using inverse functions"), "MInverseTrigGenerator"},
};
// Row for row the same labels as indexGroup53, with volume classes; only MSimilarSolidsGenerator
// is common to both. A solid added to one of the two groups probably belongs in the other.
const MTopicRow indexGroup62[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "All solids"), "MVolumeSolids"},
    {QT_TRANSLATE_NOOP("MainWindow", "Prisms and cylinders"), "MVolumePrismsCylinders"},
    {QT_TRANSLATE_NOOP("MainWindow", "Pyramids and cones"), "MVolumePyramidsCones"},
    {QT_TRANSLATE_NOOP("MainWindow", "Similar solids"), "MSimilarSolidsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Spheres"), "MSpheresVolume"},
};
// These two labels also occur in indexGroup36, but with the plain classes: Mutually exclusive
// events opens MProbabilityMutuallyExclusiveGeneratorQVE there and the word problem class here.
// Code that looks up a topic by its label alone would confuse them.
const MTopicRow indexGroup63[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Independent and dependent events"),
     "MProbabilityIndependenceWordProblemsGeneratorQVE"},
    {QT_TRANSLATE_NOOP("MainWindow", "Mutually exclusive events"),
     "MProbabilityMutuallyExclusiveWordProblemsGeneratorQVE"},
};
// The rows of a chapter follow the order of the course and not the alphabet, so a new topic goes
// where it is to be taught. Simplifying comes before adding, multiplying and dividing.
const MTopicRow chapter0[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Multi-step equations"), "MMultiStepEquationsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Simplifying square roots"), "MSimplifyRadicalGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Adding and subtracting square roots"), "MAddRadicalsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Multiplying square roots"), "MMultiplyRadicalsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Dividing square roots"), "MDivideRadicalsGenerator"},
};
// MAngleRelationshipsGenerator is in no index group: the index offers adjacent, complementary,
// vertical and linear pair angles one by one instead. MGeometricDiagramsGenerator is in the index
// only as a heading, Diagrams, interpreting.
const MTopicRow chapter1[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Line segments and their measures"), "MMeasuringLengthGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Segment Addition Postulate"), "MSegmentAdditionGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Angles and their measures"), "MAngleMeasureGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Classifying angles"), "MClassifyAnglesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Basic angle terminology"), "MNamingAnglesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Angle Addition Postulate"), "MAngleAdditionGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Angle relationships"), "MAngleRelationshipsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Geometric diagrams and notation"), "MGeometricDiagramsGenerator"},
};
// Labels are fuller than in the index because no heading such as Line segments completes them:
// Midpoint there is The Midpoint Formula here. The index heading says Midpoint Formula without the
// article, a third source text for one class.
const MTopicRow chapter2[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Parallel lines and transversals"), "MParallelLinesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Points of the coordinate plane"), "MPlottingPointsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "The Midpoint Formula"), "MMidpointGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "The Distance Formula"), "MDistanceGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Slope and lines"), "MSlopeGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Graphing linear equations"), "MGraphLineGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Writing linear equations"), "MLinearEquationsGenerator"},
};
// Triangles and congruence opens MCongruenceAndTrianglesGenerator and Proving triangles congruent
// opens MTriangleCongruenceGenerator; the two names hold the same words in another order.
const MTopicRow chapter3[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Classifying triangles"), "MClassifyingTrianglesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Triangle angle sum"), "MTriangleAngleSumGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Exterior Angle Theorem"), "MExteriorAngleTheoremGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Triangles and congruence"), "MCongruenceAndTrianglesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Proving triangles congruent"), "MTriangleCongruenceGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Isosceles and equilateral triangles"),
     "MIsoscelesEquilateralTrianglesGenerator"},
};
// All six classes are also under Triangles in the index. These are the topics on medians,
// bisectors and the centroid themselves; drawing them with the MConstruct classes is left to
// chapter13, which has no centroid row.
const MTopicRow chapter4[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Midsegment"), "MMidsegmentTriangleGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Angle bisectors"), "MTriangleAngleBisectorsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Medians"), "MTriangleMediansGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Centroid"), "MTriangleCentroidGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Triangle Inequality Theorem"), "MTriangleInequalityGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Inequalities in one triangle"), "MInequalitiesOneTriangleGenerator"},
};
// Short labels such as Angles and Classifying rely on the chapter title. Parallelograms, Rhombuses
// and Kites open the properties classes, not the area ones; area comes from MSimpleAreasGenerator
// and MAreaRegularPolygonsGenerator.
const MTopicRow chapter5[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Classifying"), "MIdentifyQuadrilateralsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Angles"), "MQuadrilateralAnglesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Parallelograms"), "MPropertiesParallelogramsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Trapezoids"), "MTrapezoidsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Rhombuses"), "MPropertiesRhombusesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Kites"), "MPropertiesKitesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Area of triangles and quadrilaterals"), "MSimpleAreasGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Polygon basics"), "MPolygonBasicsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Area of regular polygons"), "MAreaRegularPolygonsGenerator"},
};
// The last four classes are the whole of indexGroup47, and the first comes from Proportions. The
// label of the last row is spelled out in full where the index says Proportional parts.
const MTopicRow chapter6[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Solving proportions"), "MProportionsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Similar polygons"), "MSimilarPolygonsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Similar triangles"), "MSimilarTrianglesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Similar right triangles"), "MRightTriangleSimilarityGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Proportional parts in triangles and parallel lines"),
     "MProportionalPartsGenerator"},
};
// Each subject is followed by its multi-step class. The separate 30-60-90 and 45-45-90 classes are
// left to the index; MSpecialTrianglesGenerator stands for both kinds, as its label under
// Triangles says.
const MTopicRow chapter7[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "The Pythagorean Theorem"), "MPythagoreanTheoremGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Multi-step Pythagorean Theorem problems"),
     "MMultistepPythagoreanGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Special right triangles"), "MSpecialTrianglesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Multi-step special right triangle problems"),
     "MMultistepSpecialRightTrianglesGenerator"},
};
// MTrigonometryAreaGenerator is named only in this row. The index splits the subject between
// MPolygonAreaTrigGenerator and MTriangleAreaSASGenerator, so dropping this row would take the
// class out of catalogueClassNames.
const MTopicRow chapter8[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Finding trig. ratios"), "MFindTrigRatiosGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Finding angle measures"), "MInverseTrigGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Solving right triangles"), "MFindSideTrigGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Multi-step trig. problems"), "MMultistepTrigProblemsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Rhombuses and kites with right triangles"),
     "MRhombusesKitesWithRightTrianglesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Trigonometry and area"), "MTrigonometryAreaGenerator"},
};
// Three broad classes stand for the whole chapter; the ones for single solids, or for volume and
// surface area alone, are reached through the index.
const MTopicRow chapter9[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Solid figures: identifying, volume, and area"), "MSolidsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Nets of solids"), "MNetsOfSolidsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Similar solids"), "MSimilarSolidsGenerator"},
};
// Each of these classes is under Circles in the index as well. Circumference and area opens
// MCirclesGenerator, which the index calls Area, while its Circumference row is a class of its own
// that no chapter names.
const MTopicRow chapter10[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Naming arcs and central angles"), "MNameArcsCentralAnglesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Measures of arcs and central angles"), "MArcsCentralAnglesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Arcs and chords"), "MArcsChordsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Circumference and area"), "MCirclesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Arc length and sector area"), "MArcSectorGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Inscribed angles"), "MInscribedAnglesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Tangents"), "MTangentsToCircleGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Secant and tangent angles"), "MSecantTangentAnglesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Segment measures"), "MCircleSegmentsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Using equations of circles"), "MPropertiesCircleGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Writing equations of circles"), "MEquationsCircleGenerator"},
};
// One topic for the four kinds of transformation; the classes for a single kind are in
// indexGroup56. The chapter keeps an array so that its row has the same shape as the others.
const MTopicRow chapter11[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Translations, rotations, reflections, and dilations"),
     "MTransformationsGenerator"},
};
// In each pair the word problem row comes before the plain one, the reverse of indexGroup36, so
// take care when copying rows between the two. The first label differs from the index only in a
// small t in the, which is enough to make it a separate source text.
const MTopicRow chapter12[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Sample spaces and the Fundamental Counting Principle"),
     "MProbabilitySampleSpaceWordProblemsGeneratorQVE"},
    {QT_TRANSLATE_NOOP("MainWindow", "Probability of independent and dependent events, word problems"),
     "MProbabilityIndependenceWordProblemsGeneratorQVE"},
    {QT_TRANSLATE_NOOP("MainWindow", "Probability of independent and dependent events"),
     "MProbabilityIndependentDependentGeneratorQVE"},
    {QT_TRANSLATE_NOOP("MainWindow", "Probability of mutually exclusive events, word problems"),
     "MProbabilityMutuallyExclusiveWordProblemsGeneratorQVE"},
    {QT_TRANSLATE_NOOP("MainWindow", "Probability of mutually exclusive events"),
     "MProbabilityMutuallyExclusiveGeneratorQVE"},
    {QT_TRANSLATE_NOOP("MainWindow", "Permutations"), "MPermutationsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Combinations"), "MCombinationsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Permutations vs combinations"), "MCombinatoricsWordProblemsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Probability with permutations and combinations"),
     "MCombinatoricsProbabilityGeneratorQVE"},
};
// Perpendicular segments opens MConstructPerpBisectorGenerator, which the index lists as
// Perpendicular bisectors. Labels such as Angles and Circles match those of indexGroup10 and share
// their translations.
const MTopicRow chapter13[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Line segments"), "MConstructLineSegmentsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Perpendicular segments"), "MConstructPerpBisectorGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Angles"), "MConstructAnglesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Triangles"), "MConstructTrianglesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Medians of a triangle"), "MConstructMediansGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Altitudes of a triangle"), "MConstructAltitudesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Angle bisectors"), "MConstructAngleBisectorGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Circles"), "MConstructCirclesGenerator"},
};

// The number in an array's name is its position in this table, counted from 0; numbers without an
// array belong to topics that have a null row pointer and a count of 0. An empty class name marks
// a plain title. The last field is written by hand and must equal the array's length: indexGroup0
// has 23 rows, and 24 would make catalogueClassNames read past its end, while 22 would drop
// Vertical from its result. Special right triangles and Transformations have both a class and
// entries.
const MTopicGroupRow indexGroups[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Angles"), "", indexGroup0, 23},
    {QT_TRANSLATE_NOOP("MainWindow", "Arcs"), "", indexGroup1, 4},
    {QT_TRANSLATE_NOOP("MainWindow", "Area"), "", indexGroup2, 13},
    {QT_TRANSLATE_NOOP("MainWindow", "Central angles"), "", indexGroup3, 2},
    {QT_TRANSLATE_NOOP("MainWindow", "Chords"), "", indexGroup4, 2},
    {QT_TRANSLATE_NOOP("MainWindow", "Circles"), "", indexGroup5, 15},
    {QT_TRANSLATE_NOOP("MainWindow", "Classifying"), "", indexGroup6, 2},
    {QT_TRANSLATE_NOOP("MainWindow", "Combinations"), "", indexGroup7, 3},
    {QT_TRANSLATE_NOOP("MainWindow", "Cones"), "", indexGroup8, 4},
    {QT_TRANSLATE_NOOP("MainWindow", "Congruence"), "", indexGroup9, 3},
    {QT_TRANSLATE_NOOP("MainWindow", "Constructions"), "", indexGroup10, 12},
    {QT_TRANSLATE_NOOP("MainWindow", "Coordinate plane"), "", indexGroup11, 1},
    {QT_TRANSLATE_NOOP("MainWindow", "Cosine ratio"), "", indexGroup12, 3},
    {QT_TRANSLATE_NOOP("MainWindow", "Custom question"), "MCustomQuestionGenerator", nullptr, 0},
    {QT_TRANSLATE_NOOP("MainWindow", "Cylinders"), "", indexGroup14, 4},
    {QT_TRANSLATE_NOOP("MainWindow", "Diagrams, interpreting"), "MGeometricDiagramsGenerator", nullptr, 0},
    {QT_TRANSLATE_NOOP("MainWindow", "Dilations"), "MTransformationDilationGenerator", nullptr, 0},
    {QT_TRANSLATE_NOOP("MainWindow", "Distance Formula"), "MDistanceGenerator", nullptr, 0},
    {QT_TRANSLATE_NOOP("MainWindow", "Equations"), "", indexGroup18, 2},
    {QT_TRANSLATE_NOOP("MainWindow", "Equilateral and isosceles triangles"),
     "MIsoscelesEquilateralTrianglesGenerator", nullptr, 0},
    {QT_TRANSLATE_NOOP("MainWindow", "Exterior Angle Theorem"), "MExteriorAngleTheoremGenerator", nullptr, 0},
    {QT_TRANSLATE_NOOP("MainWindow", "Graphing"), "", indexGroup21, 2},
    {QT_TRANSLATE_NOOP("MainWindow", "Isosceles and equilateral triangles"),
     "MIsoscelesEquilateralTrianglesGenerator", nullptr, 0},
    {QT_TRANSLATE_NOOP("MainWindow", "Kites"), "", indexGroup23, 3},
    {QT_TRANSLATE_NOOP("MainWindow", "Lateral area"), "", indexGroup24, 3},
    {QT_TRANSLATE_NOOP("MainWindow", "Line segments"), "", indexGroup25, 7},
    {QT_TRANSLATE_NOOP("MainWindow", "Lines"), "", indexGroup26, 4},
    {QT_TRANSLATE_NOOP("MainWindow", "Midpoint Formula"), "MMidpointGenerator", nullptr, 0},
    {QT_TRANSLATE_NOOP("MainWindow", "Measurement"), "", indexGroup28, 2},
    {QT_TRANSLATE_NOOP("MainWindow", "Nets"), "", indexGroup29, 4},
    {QT_TRANSLATE_NOOP("MainWindow", "Parallel lines"), "", indexGroup30, 2},
    {QT_TRANSLATE_NOOP("MainWindow", "Parallelograms"), "", indexGroup31, 2},
    {QT_TRANSLATE_NOOP("MainWindow", "Permutations"), "", indexGroup32, 3},
    {QT_TRANSLATE_NOOP("MainWindow", "Points"), "", indexGroup33, 2},
    {QT_TRANSLATE_NOOP("MainWindow", "Polygons"), "", indexGroup34, 8},
    {QT_TRANSLATE_NOOP("MainWindow", "Prisms"), "", indexGroup35, 4},
    {QT_TRANSLATE_NOOP("MainWindow", "Probability"), "", indexGroup36, 6},
    {QT_TRANSLATE_NOOP("MainWindow", "Proportions"), "", indexGroup37, 2},
    {QT_TRANSLATE_NOOP("MainWindow", "Pyramids"), "", indexGroup38, 4},
    {QT_TRANSLATE_NOOP("MainWindow", "Pythagorean Theorem"), "", indexGroup39, 4},
    {QT_TRANSLATE_NOOP("MainWindow", "Quadrilaterals"), "", indexGroup40, 5},
    {QT_TRANSLATE_NOOP("MainWindow", "Radical expressions"), "", indexGroup41, 4},
    {QT_TRANSLATE_NOOP("MainWindow", "Rectangles"), "", indexGroup42, 1},
    {QT_TRANSLATE_NOOP("MainWindow", "Reflections"), "MTransformationReflectionGenerator", nullptr, 0},
    {QT_TRANSLATE_NOOP("MainWindow", "Rhombuses"), "", indexGroup44, 3},
    {QT_TRANSLATE_NOOP("MainWindow", "Rotations"), "MTransformationRotationGenerator", nullptr, 0},
    {QT_TRANSLATE_NOOP("MainWindow", "Sector area"), "MSectorAreaGenerator", nullptr, 0},
    {QT_TRANSLATE_NOOP("MainWindow", "Similarity"), "", indexGroup47, 4},
    {QT_TRANSLATE_NOOP("MainWindow", "Sine ratio"), "", indexGroup48, 3},
    {QT_TRANSLATE_NOOP("MainWindow", "Solid figures"), "", indexGroup49, 6},
    {QT_TRANSLATE_NOOP("MainWindow", "Special right triangles"), "MSpecialTrianglesGenerator", indexGroup50,
     4},
    {QT_TRANSLATE_NOOP("MainWindow", "Spheres"), "", indexGroup51, 2},
    {QT_TRANSLATE_NOOP("MainWindow", "Squares"), "", indexGroup52, 1},
    {QT_TRANSLATE_NOOP("MainWindow", "Surface area"), "", indexGroup53, 5},
    {QT_TRANSLATE_NOOP("MainWindow", "Systems of equations"), "", indexGroup54, 1},
    {QT_TRANSLATE_NOOP("MainWindow", "Tangent ratio"), "", indexGroup55, 3},
    {QT_TRANSLATE_NOOP("MainWindow", "Transformations"), "MTransformationsGenerator", indexGroup56, 5},
    {QT_TRANSLATE_NOOP("MainWindow", "Trapezoids"), "", indexGroup57, 2},
    {QT_TRANSLATE_NOOP("MainWindow", "Triangle Angle Bisector Theorem"),
     "MTriangleAngleBisectorTheoremGenerator", nullptr, 0},
    {QT_TRANSLATE_NOOP("MainWindow", "Triangle Inequality Theorem"), "MTriangleInequalityGenerator", nullptr,
     0},
    {QT_TRANSLATE_NOOP("MainWindow", "Triangles"), "", indexGroup60, 28},
    {QT_TRANSLATE_NOOP("MainWindow", "Trigonometry"), "", indexGroup61, 7},
    {QT_TRANSLATE_NOOP("MainWindow", "Volume"), "", indexGroup62, 5},
    {QT_TRANSLATE_NOOP("MainWindow", "Word problems"), "", indexGroup63, 2},
};

// The order here is the order of the course. Every chapter is a plain title with an empty class
// name and at least one row, and the counts follow the same rule as in indexGroups: adding a topic
// to chapter9 means changing its 3 to 4.
const MTopicGroupRow chapters[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Review of Algebra"), "", chapter0, 5},
    {QT_TRANSLATE_NOOP("MainWindow", "Basics of Ridoreva"), "", chapter1, 8},
    {QT_TRANSLATE_NOOP("MainWindow", "Parallel Lines and the Coordinate Plane"), "", chapter2, 7},
    {QT_TRANSLATE_NOOP("MainWindow", "Congruent Triangles"), "", chapter3, 6},
    {QT_TRANSLATE_NOOP("MainWindow", "Properties of Triangles"), "", chapter4, 6},
    {QT_TRANSLATE_NOOP("MainWindow", "Quadrilaterals and Polygons"), "", chapter5, 9},
    {QT_TRANSLATE_NOOP("MainWindow", "Similarity"), "", chapter6, 5},
    {QT_TRANSLATE_NOOP("MainWindow", "Right Triangles"), "", chapter7, 4},
    {QT_TRANSLATE_NOOP("MainWindow", "Trigonometry"), "", chapter8, 6},
    {QT_TRANSLATE_NOOP("MainWindow", "Surface Area and Volume"), "", chapter9, 3},
    {QT_TRANSLATE_NOOP("MainWindow", "Circles"), "", chapter10, 11},
    {QT_TRANSLATE_NOOP("MainWindow", "Transformations"), "", chapter11, 1},
    {QT_TRANSLATE_NOOP("MainWindow", "Probability and Statistics"), "", chapter12, 9},
    {QT_TRANSLATE_NOOP("MainWindow", "Constructions"), "", chapter13, 8},
};

} // namespace

// Returns a view, not a copy: the pointer leads to constant arrays that last as long as the
// program, so a caller may keep the result but has nothing to free.
MTopicTable indexTopicGroups()
{
    // The number of groups comes from the array itself, 64 now, so a new heading needs no change
    // here. This works only on the array, not on a pointer to it, which is why the row counts
    // inside the table cannot be checked this way.
    return {indexGroups, sizeof indexGroups / sizeof indexGroups[0]};
}

// The same kind of view as indexTopicGroups, so that one loop can walk both tables, as
// catalogueClassNames does.
MTopicTable suggestedTopicChapters()
{
    // 14 chapters, counted by the compiler as above.
    return {chapters, sizeof chapters / sizeof chapters[0]};
}

// Collects every class name of the index and the course, each once and in byte order, however many
// rows share it. Digits sort before letters, so M306090TriangleGenerator comes first, then
// M454590TriangleGenerator.
std::vector<std::string> catalogueClassNames()
{
    // The set does both the sorting and the removal of duplicates: MParallelLinesGenerator is
    // inserted four times and kept once.
    std::set<std::string> names;
    // Both tables are needed: MAngleRelationshipsGenerator and MTrigonometryAreaGenerator are only
    // in the chapters, and many classes only in the index. The braced list lives until the loop
    // ends, so the reference stays valid.
    for (const MTopicTable& table : {indexTopicGroups(), suggestedTopicChapters()}) {
        for (std::size_t i = 0; i < table.count; ++i) {
            const MTopicGroupRow& group = table.groups[i];
            // Most headings have an empty class name, which would otherwise end up in the result
            // as an empty string. The pointer is tested first, since reading through a null one is
            // undefined. Headings must be visited as well as rows: MCustomQuestionGenerator is
            // named by nothing else.
            if (group.className && *group.className)
                names.insert(group.className);
            // A heading without entries has a null rows pointer, and its count of 0 is what keeps
            // this loop from reading through it.
            for (std::size_t k = 0; k < group.count; ++k) {
                // The same guard as for headings. All rows of the tables above name a class, so it
                // matters only if a row without one is added.
                if (group.rows[k].className && *group.rows[k].className)
                    names.insert(group.rows[k].className);
            }
        }
    }
    // The braces pick the vector's constructor from a pair of iterators, because set iterators do
    // not convert to strings. The names are copied in the order of the set, and the caller owns
    // the copies.
    return {names.begin(), names.end()};
}
