// Node pictures by image-list key, the hit test and the display style.
#include "platform/forms/form.h"
#include "platform/forms/formtesting.h"
#include "platform/forms/forms.h"
#include "platform/forms/imagelist.h"
#include "platform/forms/treeview.h"
#include "platform/forms/twips.h"
#include "platform/runtime/runtimeerror.h"

#include <QTreeWidget>
#include <gtest/gtest.h>

namespace platform {
namespace {

// The tree is 4000 high, which leaves free space below a few rows for the hit test.
class frmPuu : public Form {
public:
  frmPuu() : Form(QStringLiteral("frmPuu")), TV(*this) {
    Move(0, 0, 6000, 5000);
    TV.Move(0, 0, 5000, 4000);
  }
  TreeView TV;
};

class TreeViewTest : public testing::Test {
protected:
  void SetUp() override {
    formtesting::reset();
    form = &forms::Load<frmPuu>();
    form->Show();
    // Both keys get the same red image: the tests ask whether an icon is there, not which one.
    QImage kuva(16, 16, QImage::Format_ARGB32);
    kuva.fill(Qt::red);
    kuvat.Add(kuva, QStringLiteral("kiinni"));
    kuvat.Add(kuva, QStringLiteral("auki"));
  }
  void TearDown() override { formtesting::reset(); }
  frmPuu* form = nullptr;
  ImageList kuvat;
};

// The node gets its picture key before the tree has a list; the key is kept and looked up once the
// list is set.
TEST_F(TreeViewTest, NodePicturesComeFromTheImageListByKeyOnceTheTreeHasOne) {
  TreeView& tv = form->TV;
  Node& n = tv.Add(QStringLiteral("k1"), QStringLiteral("Luku 1"));
  n.setImage(QStringLiteral("kiinni"));
  EXPECT_EQ(n.Image(), QStringLiteral("kiinni"));
  // Reads the icon from the widget's item, so the checks see what is displayed and not just the
  // stored key.
  const auto item = [&] { return tv.treeWidget()->topLevelItem(0); };
  EXPECT_TRUE(item()->icon(0).isNull()) << "no image list yet";
  tv.setImageList(&kuvat);
  EXPECT_FALSE(item()->icon(0).isNull());
  n.setImage(QStringLiteral("puuttuu"));  // an unknown key shows nothing
  EXPECT_TRUE(item()->icon(0).isNull());
  n.setImage(QStringLiteral("auki"));
  // The key is known and the list is set, so only the style can take the picture away here; style
  // 7 brings it back from the stored key.
  tv.setStyle(0);  // text only
  EXPECT_TRUE(item()->icon(0).isNull());
  EXPECT_FALSE(tv.treeWidget()->rootIsDecorated());
  tv.setStyle(7);
  EXPECT_FALSE(item()->icon(0).isNull());
  EXPECT_TRUE(tv.treeWidget()->rootIsDecorated());
}

// A key that moves the selection raises NodeClick for the node it selects,
// as a click on it does; a selection made by code raises nothing.
TEST_F(TreeViewTest, TheKeyboardsSelectionIsANodeClick) {
  TreeView& tv = form->TV;
  tv.Add(QStringLiteral("a"), QStringLiteral("A"));
  tv.Add(QStringLiteral("b"), QStringLiteral("B"));
  tv.Add(QStringLiteral("c"), QStringLiteral("C"));
  QStringList napsautetut;
  tv.NodeClick = [&napsautetut](Node& n) { napsautetut << n.Key(); };
  // Gives the keys a node to start from, and shows that a selection made by code is silent.
  tv.setSelectedItem(&tv.node(QStringLiteral("a")));
  EXPECT_TRUE(napsautetut.isEmpty());
  formtesting::typeKey(tv.treeWidget(), Qt::Key_Down);
  formtesting::typeKey(tv.treeWidget(), Qt::Key_End);
  formtesting::typeKey(tv.treeWidget(), Qt::Key_End);  // stays on the last node
  formtesting::typeKey(tv.treeWidget(), Qt::Key_Up);
  // Down goes from a to b, End to c, the second End changes nothing and so raises nothing, and Up
  // returns to b: three clicks from four keys.
  EXPECT_EQ(napsautetut, (QStringList{QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("b")}));
  EXPECT_EQ(tv.SelectedItem()->Key(), QStringLiteral("b"));
}

TEST_F(TreeViewTest, HitTestFindsTheNodeUnderAPointInTwips) {
  TreeView& tv = form->TV;
  tv.Add(QStringLiteral("a"), QStringLiteral("Ensimmäinen"));
  tv.Add(QStringLiteral("b"), QStringLiteral("Toinen"));
  // The rectangle is in viewport pixels. Its centre is converted to twips and HitTest() converts
  // it back, so a small rounding error still lands inside the row.
  const QRect toinen = tv.treeWidget()->visualItemRect(tv.treeWidget()->topLevelItem(1));
  Node* osuma = tv.HitTest(static_cast<float>(twipsFromPixelsX(toinen.center().x())),
                           static_cast<float>(twipsFromPixelsY(toinen.center().y())));
  ASSERT_NE(osuma, nullptr);
  EXPECT_EQ(osuma->Key(), QStringLiteral("b"));
  EXPECT_EQ(tv.HitTest(100, 3900), nullptr) << "below the last node";
}

TEST_F(TreeViewTest, IndicesFollowTheOrderOfAddingAndCloseUpAfterARemoval) {
  TreeView& tv = form->TV;
  tv.Add(QStringLiteral("a"), QStringLiteral("A"));
  tv.Add(QStringLiteral("a"), relation::Child, QStringLiteral("a1"), QStringLiteral("A1"));
  tv.Add(QStringLiteral("b"), QStringLiteral("B"));
  // Removing a takes its child a1 along, so b moves from index 3 to 1.
  tv.Remove(QStringLiteral("a"));
  EXPECT_EQ(tv.node(1).Key(), QStringLiteral("b"));
  EXPECT_EQ(tv.node(QStringLiteral("b")).Index(), 1);
  tv.Clear();
  // The reference stays valid when d is added, because nodes_ holds pointers and its growth does
  // not move the nodes themselves.
  Node& c = tv.Add(QStringLiteral("c"), QStringLiteral("C"));
  EXPECT_EQ(c.Index(), 1);
  tv.Add(QStringLiteral("d"), QStringLiteral("D"));
  EXPECT_THROW(c.setKey(QStringLiteral("d")), RuntimeError) << "a key another node has";
  // The refused key left c with its old one; this change must also move its entry in the key hash,
  // which the lookup below checks.
  c.setKey(QStringLiteral("e"));
  EXPECT_EQ(tv.find(QStringLiteral("e")), &c);
}

}  // namespace
}  // namespace platform
