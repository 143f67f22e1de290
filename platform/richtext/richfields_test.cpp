// Fields: made over the selection or a stretch, found by position and in
// text order, given kind, data and text, dissolved or deleted; and named
// targets.
#include "platform/richtext/richdocument.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(RichFields, AFieldInsertedOverATagReplacesItAndBecomesCurrent) {
  // The link replacement of the templates: find the tag, insert a field
  // with the tag's text, give it kind and data, then its shown text.
  RichDocument doc;
  doc.setText(QStringLiteral("Oikea ratkaisu: <OIKEA RATKAISU>."));
  ASSERT_EQ(doc.find(QStringLiteral("<OIKEA RATKAISU>"), 0, 16), 16);
  const int id = doc.insertField(QStringLiteral("<OIKEA RATKAISU>"));
  ASSERT_NE(id, 0);
  EXPECT_EQ(doc.currentField(), id);
  doc.setFieldKind(id, 2);
  doc.setFieldData(id, QStringLiteral("12"));
  doc.setFieldText(doc.currentField(), QStringLiteral("bor"));
  EXPECT_EQ(doc.Text(), QStringLiteral("Oikea ratkaisu: bor."));
  const auto field = doc.field(id);
  ASSERT_TRUE(field);
  EXPECT_EQ(field->start, 16);
  EXPECT_EQ(field->length, 3);
  EXPECT_EQ(field->kind, 2);
  EXPECT_EQ(field->data, QStringLiteral("12"));
}

TEST(RichFields, AreFoundByPositionAndWalkedInTextOrder) {
  RichDocument doc;
  doc.setText(QStringLiteral("aa bb cc dd"));
  const int second = doc.makeField(6, 2);  // made first, lies later
  const int first = doc.makeField(0, 2);
  const int third = doc.makeField(9, 2);
  EXPECT_EQ(doc.nextField(0), first);
  EXPECT_EQ(doc.nextField(first), second);
  EXPECT_EQ(doc.nextField(second), third);
  EXPECT_EQ(doc.nextField(third), 0);
  EXPECT_EQ(doc.fieldAt(0), first);
  EXPECT_EQ(doc.fieldAt(1), first);
  EXPECT_EQ(doc.fieldAt(2), 0);
  EXPECT_EQ(doc.fieldAt(7), second);
  EXPECT_EQ(doc.fieldAt(11), 0);  // past the end
  std::vector<int> order;
  for (const FieldInfo& f : doc.fields()) order.push_back(f.id);
  EXPECT_EQ(order, (std::vector<int>{first, second, third}));
}

TEST(RichFields, DissolvingKeepsTheTextDeletingRemovesIt) {
  // Gap fields become plain text; a field whose text is "-" goes with it.
  RichDocument doc;
  doc.setText(QStringLiteral("Jag bor i - Helsingfors"));
  const int gap = doc.makeField(4, 3);
  const int dash = doc.makeField(10, 2);
  doc.setFieldData(gap, QStringLiteral("koodi"));
  doc.deleteField(gap, false);
  EXPECT_EQ(doc.Text(), QStringLiteral("Jag bor i - Helsingfors"));
  EXPECT_FALSE(doc.field(gap));
  EXPECT_EQ(doc.fieldAt(5), 0);
  doc.deleteField(dash, true);
  EXPECT_EQ(doc.Text(), QStringLiteral("Jag bor i Helsingfors"));
  EXPECT_TRUE(doc.fields().empty());
}

TEST(RichFields, TypingInsideAFieldGrowsItTypingAtItsEdgesDoesNot) {
  RichDocument doc;
  doc.setText(QStringLiteral("ab[xy]cd"));
  const int id = doc.makeField(2, 4);  // "[xy]"
  doc.setSelStart(4);
  doc.setSelText(QStringLiteral("Z"));  // inside
  EXPECT_EQ(doc.field(id)->length, 5);
  doc.setSelStart(7);
  doc.setSelText(QStringLiteral("E"));  // right after its end
  EXPECT_EQ(doc.field(id)->length, 5);
  EXPECT_EQ(doc.fieldAt(7), 0);
  doc.setSelStart(2);
  doc.setSelText(QStringLiteral("S"));  // right before its start
  EXPECT_EQ(doc.field(id)->start, 3);
  EXPECT_EQ(doc.field(id)->length, 5);
}

TEST(RichFields, AFieldWhoseTextIsDeletedIsGone) {
  RichDocument doc;
  doc.setText(QStringLiteral("abc"));
  const int id = doc.makeField(1, 1);
  doc.replace(1, 1, QString());
  EXPECT_FALSE(doc.field(id));
  EXPECT_EQ(doc.nextField(0), 0);
  // Numbers are not given again.
  EXPECT_GT(doc.makeField(0, 1), id);
}

TEST(RichFields, NumbersGivenInTheStoredTextStay) {
  RichDocument doc;
  ASSERT_TRUE(doc.load(QStringLiteral("<orvitext version=\"1\"><p>Jag <field id=\"2\" data=\"bor\">bor</field> i "
                                      "<field id=\"1\" data2=\"x\">Helsingfors</field>.</p></orvitext>"),
                       TextFormat::Rich));
  EXPECT_EQ(doc.nextField(0), 2);
  EXPECT_EQ(doc.field(2)->data, QStringLiteral("bor"));
  EXPECT_EQ(doc.field(1)->extraData, QStringLiteral("x"));
  EXPECT_EQ(doc.field(1)->start, 10);
}

TEST(RichFields, AFieldMayGoOnIntoTheNextParagraph) {
  RichDocument doc;
  doc.setText(QStringLiteral("alku\nloppu"));
  const int id = doc.makeField(2, 5);  // "ku\nlo"
  RichDocument back;
  ASSERT_TRUE(back.load(doc.save(), TextFormat::Rich));
  ASSERT_TRUE(back.field(id));
  EXPECT_EQ(back.field(id)->start, 2);
  EXPECT_EQ(back.field(id)->length, 5);
}

TEST(RichFields, TargetsNameAPlace) {
  RichDocument doc;
  doc.setText(QStringLiteral("yksi\nkaksi\nkolme"));
  EXPECT_TRUE(doc.setTarget(QStringLiteral("kohta2"), 5));
  EXPECT_EQ(doc.targetPosition(QStringLiteral("kohta2")), 5);
  EXPECT_TRUE(doc.setTarget(QStringLiteral("kohta2"), 11));  // moved, not doubled
  EXPECT_EQ(doc.targetPosition(QStringLiteral("kohta2")), 11);
  EXPECT_EQ(doc.targetPosition(QStringLiteral("muu")), -1);
  EXPECT_FALSE(doc.setTarget(QStringLiteral("x"), 99));
  // Text typed next to a target does not take its name.
  doc.setSelStart(12);
  doc.setSelText(QStringLiteral("Q"));
  EXPECT_EQ(doc.targetPosition(QStringLiteral("kohta2")), 11);
}

}  // namespace
}  // namespace platform
