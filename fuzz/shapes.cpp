// Window shapes from point files, read and set as a window's region as the
// bars and windows of both products do.
#include "fuzz/fuzzsupport.h"
#include "engine/toolbar/mRegion.h"
#include "platform/runtime/programend.h"

namespace {
class Muotoikkuna : public mRegion::Muotoiltava_ikkuna {
public:
  int ScaleMode() const override { return mode; }
  void setScaleMode(int m) override { mode = m; }
  double Width() const override { return 9000; }
  double Height() const override { return 6000; }
  void Aseta_alue(const platform::Region&) override {}
  int mode = 1;
};
}  // namespace

ORVI_FUZZ_TARGET(shapes) {
  Muotoikkuna ikkuna;
  try {
    mRegion::Aseta_ikkunan_muoto(ikkuna, QStringLiteral("Muoto"), fuzzsupport::writeFile(QStringLiteral("muoto.pnt"), input));
  } catch (const platform::ProgramEnded&) {
  }
}
