/*
 * Probes regions by asking whether chosen points are covered and by comparing bounding rectangles.
 * Many points lie right at an edge or corner, where an error of one pixel would show. The last
 * test puts a region on a widget as its mask and takes it off again.
 */
#include "platform/drawing/region.h"
#include "platform/drawing/widgetregion.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

TEST(Region, RectangleLeavesItsRightAndBottomEdgesOut) {
  const Region r = Region::rectangle(0, 0, 10, 5);
  EXPECT_TRUE(r.contains(9, 4));
  EXPECT_FALSE(r.contains(10, 4));
  EXPECT_FALSE(r.contains(9, 5));
  EXPECT_EQ(r.bounds(), QRect(0, 0, 10, 5));
}

TEST(Region, DifferenceOfTwoRectanglesCutsTheHoleOut) {
  const Region outer = Region::rectangle(0, 0, 100, 100);
  const Region hole = Region::rectangle(25, 25, 75, 75);
  const Region ring = Region::combine(outer, hole, RegionCombine::Diff);
  EXPECT_TRUE(ring.contains(10, 10));
  EXPECT_FALSE(ring.contains(50, 50));
  EXPECT_TRUE(ring.contains(80, 50));
  // The hole touches no outer edge, so the bounds stay those of the outer rectangle.
  EXPECT_EQ(ring.bounds(), QRect(0, 0, 100, 100));
}

TEST(Region, CombinesByEachOperation) {
  // The rectangles cover columns 0 to 9 and 5 to 14. The probes at 2, 7 and 12 therefore lie in a
  // alone, in both and in b alone, which is enough to tell the five operations apart.
  const Region a = Region::rectangle(0, 0, 10, 10), b = Region::rectangle(5, 0, 15, 10);
  struct Case {
    RegionCombine op;
    bool left, middle, right;  // contains (2, 5), (7, 5), (12, 5)
  };
  const std::vector<Case> cases = {{RegionCombine::And, false, true, false},
                                   {RegionCombine::Or, true, true, true},
                                   {RegionCombine::Xor, true, false, true},
                                   {RegionCombine::Diff, true, false, false},
                                   {RegionCombine::Copy, true, true, false}};
  for (const Case& c : cases) {
    const Region r = Region::combine(a, b, c.op);
    EXPECT_EQ(r.contains(2, 5), c.left) << int(c.op);
    EXPECT_EQ(r.contains(7, 5), c.middle) << int(c.op);
    EXPECT_EQ(r.contains(12, 5), c.right) << int(c.op);
  }
}

TEST(Region, EllipseContainsItsMiddleButNotItsCorners) {
  const Region e = Region::ellipse(0, 0, 40, 20);
  EXPECT_TRUE(e.contains(20, 10));
  EXPECT_TRUE(e.contains(1, 10));
  // Measured from the centre (20, 10), this point gives (19/20)² + (9/10)², about 1.71, and
  // anything above 1 is outside the ellipse.
  EXPECT_FALSE(e.contains(1, 1));
  EXPECT_FALSE(e.contains(38, 18));
  EXPECT_FALSE(e.contains(40, 10));
}

TEST(Region, RoundedRectangleCutsOnlyTheCorners) {
  // Corner ellipses of 20 x 20 have a radius of 10, so the top edge stays straight from about 10
  // to 90 and its middle remains covered.
  const Region r = Region::roundedRectangle(0, 0, 100, 50, 20, 20);
  EXPECT_FALSE(r.contains(0, 0));
  EXPECT_FALSE(r.contains(99, 49));
  EXPECT_TRUE(r.contains(50, 0));
  EXPECT_TRUE(r.contains(0, 25));
  EXPECT_TRUE(r.contains(50, 25));
}

TEST(Region, PolygonFromPoints) {
  // The slanted side runs along x + y = 100: the first probe sums to 20, the second to 180.
  const Region t = Region::polygon(QPolygon({QPoint(0, 0), QPoint(100, 0), QPoint(0, 100)}));
  EXPECT_TRUE(t.contains(10, 10));
  EXPECT_FALSE(t.contains(90, 90));
  EXPECT_TRUE(Region::polygon(QPolygon({QPoint(0, 0), QPoint(5, 5)})).isEmpty());
}

TEST(Region, PolygonFillRulesDifferOnAStar) {
  // A five-pointed star drawn in one stroke: its centre is covered twice.
  const QPolygon star({QPoint(50, 0), QPoint(79, 90), QPoint(2, 35), QPoint(98, 35), QPoint(21, 90)});
  // The outline winds twice around the centre. Winding fill covers any count but zero, while
  // odd-even fill leaves an even count open.
  EXPECT_TRUE(Region::polygon(star, Qt::WindingFill).contains(50, 50));
  EXPECT_FALSE(Region::polygon(star, Qt::OddEvenFill).contains(50, 50));
}

TEST(Region, OffsetAndScale) {
  const Region r = Region::rectangle(0, 0, 10, 10);
  EXPECT_EQ(r.translated(5, 7).bounds(), QRect(5, 7, 10, 10));
  // Scaling also multiplies positions, but this corner lies at the origin and stays there.
  EXPECT_EQ(r.scaled(2, 0.5).bounds(), QRect(0, 0, 20, 5));
}

TEST(WidgetRegion, MasksTheWidgetAndGivesTheRectangleBack) {
  // Qt needs a QApplication to exist before a widget is made.
  QWidget widget;
  widget.resize(100, 100);
  const Region round = Region::ellipse(0, 0, 100, 100);
  setWidgetRegion(widget, &round);
  EXPECT_EQ(widget.mask(), round.qregion());
  setWidgetRegion(widget, nullptr);
  EXPECT_TRUE(widget.mask().isEmpty());
  const Region nothing;
  // The mask is set again first, so that the final check shows the empty region removing it and
  // not the earlier null pointer.
  setWidgetRegion(widget, &round);
  setWidgetRegion(widget, &nothing);
  EXPECT_TRUE(widget.mask().isEmpty());
}

}  // namespace
}  // namespace platform
