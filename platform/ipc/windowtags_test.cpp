/*
 * Checks the mapping from edition names to tags: the six known names give distinct non-zero tags
 * whatever their case, and other names give 0.
 */
#include "platform/ipc/windowtags.h"

#include <gtest/gtest.h>
#include <set>

TEST(WindowTags, EachEditionItsOwnNonZeroTag) {
  const QStringList editions{QStringLiteral("ruotsi"), QStringLiteral("ranska"), QStringLiteral("saksa"),
                             QStringLiteral("englanti"), QStringLiteral("suomi"), QStringLiteral("suomikir")};
  std::set<std::uint32_t> tags;
  for (const QString& e : editions) {
    const std::uint32_t tag = platform::windowTagForEdition(e);
    EXPECT_NE(tag, 0u) << e.toStdString();
    EXPECT_EQ(platform::windowTagForEdition(e.toUpper()), tag);
    tags.insert(tag);
  }
  // The set drops duplicates, so two editions sharing a tag would leave fewer than six entries.
  EXPECT_EQ(tags.size(), 6u);
  EXPECT_EQ(platform::windowTagForEdition(QStringLiteral("Ruotsi")), platform::windowtag::Ruotsi);
  EXPECT_EQ(platform::windowTagForEdition(QStringLiteral("viro")), 0u);
  EXPECT_EQ(platform::windowTagForEdition(QString()), 0u);
}
