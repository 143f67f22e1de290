/*
 * Drives the button, tooltip, greying and progress bar helpers against a small form with one
 * button and four frame lines, with no real mouse involved. Each press, move or release is a
 * direct call with a phase and a position inside the button, and the cases then read back the
 * returned flag, size, tag, line colours or pixels. The helpers keep the pressed state on the
 * controls themselves, so the steps of one click must run in order on the same form.
 */
#include "vocabulary/frame/Painikkeet.h"

#include "vocabulary/frame/Kehystesti.h"
#include "vocabulary/frame/SCREENS.h"
#include "vocabulary/startup/VIESTIT.h"

#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/twips.h"

namespace {

// The button is 600 twips square, so a press gives 570 and the right and bottom edges lie at 600.
class Nappilomake : public platform::Form {
public:
  Nappilomake() : Form(QStringLiteral("Nappilomake")), Nappi(*this), Viiva(*this) {
    Nappi.Move(100, 100, 600, 600);
    // The lines need the indexes 0 to 3, since the helper recolours them by side.
    for (int i = 0; i < 4; ++i) Viiva.Add(i);
  }
  platform::Image Nappi;
  platform::ControlArray<platform::LineControl> Viiva;
};

struct Painallus {
  int vaihe;
  float x, y;
};

// Only the answer to the last step is compared with tulos; the earlier ones just build up the
// state.
struct Painallustapaus {
  const char* nimi;
  int hiiri;
  std::vector<Painallus> vaiheet;
  bool tulos;
};

class Painikkeet : public Kehystesti {};

TEST_F(Painikkeet, painallus_siirrot_ja_vapautus) {
  // A click counts by where it ends: leaving and coming back still gives true, while a release at
  // x 600 is on the edge of the 600 wide button and gives false.
  const std::vector<Painallustapaus> tapaukset{
      {"vapautus_napissa", 1, {{0, 10, 10}, {2, 10, 10}}, true},
      {"vedetty_ulos_ja_vapautettu_siellä", 1, {{0, 10, 10}, {1, 900, 10}, {2, 900, 10}}, false},
      {"ulos_ja_takaisin", 1, {{0, 10, 10}, {1, 900, 10}, {1, 20, 20}, {2, 20, 20}}, true},
      {"oikea_painike", 2, {{0, 10, 10}, {2, 10, 10}}, false},
      {"oikea_reuna_on_ulkona", 1, {{0, 10, 10}, {2, 600, 10}}, false},
  };
  for (const auto& t : tapaukset) {
    SCOPED_TRACE(t.nimi);
    auto& l = platform::forms::Load<Nappilomake>();
    bool tulos = false;
    // Each call overwrites the flag, which leaves the release's answer after the loop.
    for (const auto& v : t.vaiheet) tulos = MODULE1::Paina_painiketta(&l.Viiva, l.Nappi, t.hiiri, v.x, v.y, v.vaihe);
    EXPECT_EQ(tulos, t.tulos);
    // The button ends at its laid-out size with raised lines.
    EXPECT_EQ(l.Nappi.Width(), 600);
    EXPECT_EQ(l.Nappi.Height(), 600);
    // Raised means a white top and a grey right line, checked where a left click was completed.
    if (t.hiiri == 1 && t.tulos) {
      EXPECT_EQ(l.Viiva(0).BorderColor(), 0xFFFFFF);
      EXPECT_EQ(l.Viiva(1).BorderColor(), 0x808080);
    }
    platform::formtesting::reset();
  }
}

TEST_F(Painikkeet, painettu_nappi_kutistuu_ja_upottaa_viivat) {
  auto& l = platform::forms::Load<Nappilomake>();
  // The press takes 30 off 600, and the top and bottom colours are the reverse of the raised look.
  MODULE1::Paina_painiketta(&l.Viiva, l.Nappi, 1, 10, 10, MODULE1::Painettu);
  EXPECT_EQ(l.Nappi.Width(), 570);
  EXPECT_EQ(l.Nappi.Tag(), MODULE1::Alhaalla);
  EXPECT_EQ(l.Viiva(0).BorderColor(), 0x808080);
  EXPECT_EQ(l.Viiva(2).BorderColor(), 0xFFFFFF);
}

TEST_F(Painikkeet, lausepainikkeen_reuna_on_sisällä) {
  auto& l = platform::forms::Load<Nappilomake>();
  MODULE1::Paina_kuvapainiketta(l.Nappi, 1, 10, 10, 115, 116, MODULE1::Painettu);
  // The corner 600, 600 still counts as inside here, unlike for the toolbar button; 601 is the
  // first value outside.
  EXPECT_TRUE(MODULE1::Paina_kuvapainiketta(l.Nappi, 1, 600, 600, 115, 116, MODULE1::Vapautettu));
  MODULE1::Paina_kuvapainiketta(l.Nappi, 1, 10, 10, 115, 116, MODULE1::Painettu);
  EXPECT_FALSE(MODULE1::Paina_kuvapainiketta(l.Nappi, 1, 601, 10, 115, 116, MODULE1::Vapautettu));
  EXPECT_FALSE(MODULE1::Paina_kuvapainiketta(l.Nappi, 2, 10, 10, 115, 116, MODULE1::Vapautettu));
}

TEST_F(Painikkeet, vihjeteksti_vain_kun_ohjeet_päällä) {
  // The table must reach past index 71, the message the case asks for.
  VIESTIT::Viestit.assign(80, {});
  VIESTIT::Viestit[71].Teksti = QStringLiteral("Poistu harjoituksesta");
  auto& l = platform::forms::Load<Nappilomake>();
  VELMARO::Aseta_vihjeteksti(l.Nappi, 0, 0, 71, -1);
  EXPECT_EQ(l.Nappi.ToolTipText(), u"Poistu harjoituksesta");
  VELMARO::Aseta_vihjeteksti(l.Nappi, 0, 0, 71, 0);
  EXPECT_EQ(l.Nappi.ToolTipText(), QString());
  // The global setting overrides the call: even with -1 the text becomes empty.
  GLOBAL::Perusasetukset.PopUp_ohjeet = 0;
  VELMARO::Aseta_vihjeteksti(l.Nappi, 0, 0, 71, -1);
  EXPECT_EQ(l.Nappi.ToolTipText(), QString());
}

// ctest runs this case also at 150 % and 200 %: the greyed picture is drawn
// in the screen's pixels (its caption sharp) at the control's size.
TEST_F(Painikkeet, harmaa_kuva_tummentaa_ja_teksti_näyttää_kuvan) {
  QImage kuva(40, 20, QImage::Format_RGB32);
  kuva.fill(QColor(250, 200, 60));
  // The mask works bit by bit, not as a ceiling: 250 & 137 is 136, 200 & 137 is 136 and 60 & 137
  // is 8.
  const QImage ilman = MODULE1::Harmaa_kuva(kuva, 40, 20, QString());
  EXPECT_EQ(ilman.devicePixelRatio(), platform::screenPixelRatio());
  EXPECT_EQ(ilman.deviceIndependentSize(), QSizeF(40, 20));
  // Source AND destination, channel by channel.
  EXPECT_EQ(QColor(ilman.pixel(5, 5)), QColor(250 & 137, 200 & 137, 60 & 137));
  // Where the letters fall depends on the font, so the case searches all pixels for one with the
  // exact undarkened colour.
  const QImage tekstillä = MODULE1::Harmaa_kuva(kuva, 40, 20, QStringLiteral("XXXX"));
  bool näkyy = false;
  for (int y = 0; y < tekstillä.height(); ++y)
    for (int x = 0; x < tekstillä.width(); ++x) näkyy |= QColor(tekstillä.pixel(x, y)) == QColor(250, 200, 60);
  EXPECT_TRUE(näkyy);
  auto& l = platform::forms::Load<Nappilomake>();
  // The button has no picture here, and must still end up disabled.
  MODULE1::Harmaanna_kuva(l.Nappi, QString());
  EXPECT_FALSE(l.Nappi.Enabled());
}

class Edistyminen : public Kehystesti {};

TEST_F(Edistyminen, palkki_kääntää_värit_osuuden_verran) {
  auto& l = platform::forms::Load<Nappilomake>();
  platform::PictureBox odota(l);
  odota.Move(0, 0, 3000, 450);
  odota.setFontName(QStringLiteral("Arial"));
  // Takes a fresh copy of the picture at each call and samples row 1; width minus 1 keeps a share
  // of 1 inside the image.
  const auto väri = [&](double x_osuus) {
    const QImage kuva = odota.Image();
    return QColor(kuva.pixel(static_cast<int>(x_osuus * (kuva.width() - 1)), 1));
  };
  MODULE1::Näytä_edistyminen(odota, 0);
  EXPECT_EQ(väri(0.01), QColor(Qt::white));
  // At one half the blue must cover the tenth from the left but not the one at 0.9.
  MODULE1::Näytä_edistyminen(odota, 0.5);
  EXPECT_EQ(väri(0.1), QColor(Qt::blue));
  EXPECT_EQ(väri(0.9), QColor(Qt::white));
  MODULE1::Näytä_edistyminen(odota, 1);
  EXPECT_EQ(väri(0.99), QColor(Qt::blue));
}

}  // namespace
