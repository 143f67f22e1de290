// The reader started for the workbook ends once the workbook's claim is
// free (the workbook killed), and not before.
#include "textbook/startup/Työkirjan_valvonta.h"

#include "platform/ipc/testing/instancestandins.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using ipctesting::StandInHolder;

TEST(Työkirjan_valvonta, LukijaLoppuuKunTyökirjaOnPoissa) {
  // A runtime folder of this test's own: no other copy's claims.
  const QTemporaryDir ajonaikainen;
  const QByteArray ennen = qgetenv("XDG_RUNTIME_DIR");
  qputenv("XDG_RUNTIME_DIR", ajonaikainen.path().toLocal8Bit());
  int loput = 0;
  // No workbook runs: nothing to watch.
  EXPECT_FALSE(Työkirjan_valvonta::Aloita(u"Pelvio3"_s, [&] { ++loput; }));
  {
    StandInHolder työkirja(u"Pelvio3"_s, StandInHolder::Manner::NoChannel);
    ASSERT_TRUE(Työkirjan_valvonta::Aloita(u"Pelvio3"_s, [&] { ++loput; }));
    Työkirjan_valvonta::Tarkista();
    EXPECT_EQ(loput, 0);
  }  // the workbook is killed
  Työkirjan_valvonta::Tarkista();
  EXPECT_EQ(loput, 1);
  Työkirjan_valvonta::Tarkista();
  EXPECT_EQ(loput, 1);
  Työkirjan_valvonta::Lopeta();
  qputenv("XDG_RUNTIME_DIR", ennen);
}

}  // namespace
