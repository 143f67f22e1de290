/*
 * Shows the rule of the current exercise as a video or as slides in a window drawn like a video
 * player, with the soundtrack as the clock. Form_Load lays out the face, reads the timing data and
 * opens video and sound. From then on position reports reach MCISoitin_Kohta, which moves knob,
 * subtitles and slides, and state reports reach MCISoitin_Tila, which keeps the video in step. If
 * the player has not taken the soundtrack, mSounds plays the clip and a timer counts the position.
 * Ohjaa_itse marks the form's own commands, so that their reports are not answered again.
 */
#include "engine/help/rule/frmSääntö.h"

#include "engine/help/rule/Sääntöajastus.h"
#include "engine/help/rule/basSääntö.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/shell/Paketit.h"
#include "engine/shell/basAukko_leikkeet.h"
#include "engine/shell/basAukko_media.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mMain.h"
#include "engine/shell/mSounds.h"
#include "engine/shell/mYleinen.h"
#include "engine/toolbar/forms/Kuvakohteet.h"
#include "engine/toolbar/forms/Lomakkeen_muoto.h"
#include "platform/forms/forms.h"
#include "platform/forms/twips.h"
#include "platform/forms/vbcolor.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace mSääntö {

// Flags are -1 for on and 0 for off. With Valinnat_asetettu at 0 the next Form_Load takes the
// defaults: video instead of slides, and both subtitles and both sounds on.
void Unohda_valinnat() {
  Valinnat_asetettu = 0;
  Diaesitys_päällä = 0;
  Vieras_näkyy = Suomennos_näkyy = Taustaääni_päällä = Ääniraita_päällä = -1;
}

void Nollaa() {
  Unohda_valinnat();
  Sääntömediakansio.clear();
}

}  // namespace mSääntö

namespace {

using namespace mSääntö;
const QString X = QStringLiteral("X");

// The slide tick and the two sound ticks keep their state in the caption; the subtitle ticks keep
// theirs in the Tag, see Vaihda_rasti.
bool Rastitettu(const platform::Label& rasti) { return rasti.Caption().trimmed() == X; }

// The bytes run blue, green, red, so 0x00FFFF is yellow.
constexpr std::int32_t Vihreä = 0x00FF00, Tummanvihreä = 0x00C000, Keltainen = 0x00FFFF;

void Rastiksi(platform::Label& l, std::int32_t väri) {
  l.setAlignment(2);
  l.setFontName(QStringLiteral("Arial"));
  l.setFontSize(9.75);
  l.setFontBold(true);
  l.setForeColor(väri);
  l.setBackStyle(0);
}

void Otsikoksi(platform::Label& l, platform::Label& varjo, const QString& teksti) {
  for (platform::Label* x : {&l, &varjo}) {
    x->setCaption(teksti);
    x->setAutoSize(true);
    x->setBackStyle(0);
    x->setFontName(QStringLiteral("Arial"));
    x->setFontSize(11.25);
  }
  l.setForeColor(Keltainen);
  varjo.setForeColor(0);
}

// Unlike the headings, which size themselves to their caption, a subtitle row keeps its box and
// wraps, since its text changes during play.
void Tekstiriviksi(platform::Label& l, platform::Label& varjo, const QString& teksti) {
  for (platform::Label* x : {&l, &varjo}) {
    x->setCaption(teksti);
    x->setAlignment(2);
    x->setWordWrap(true);
    x->setBackStyle(0);
    x->setFontName(QStringLiteral("Arial"));
    x->setFontSize(11.25);
  }
  l.setForeColor(Keltainen);
  varjo.setForeColor(0);
}

// Coordinates are relative to the label and the edges count as inside, so the faked releases at
// (0, 0) pass as hits on the key.
bool Sisällä(const platform::Label& l, float x, float y) { return x >= 0 && x <= l.Width() && y >= 0 && y <= l.Height(); }

}  // namespace

// Both players come from a replaceable factory when one is set. Handlers are connected last,
// because they use controls that the steps before create and set up.
frmSääntö::frmSääntö()
    : Form(QStringLiteral("frmSääntö")),
      Pic_DiaShow(*this),
      Lbl_Play(*this),
      Lbl_Sulje(*this),
      Lbl_ScrollPohja(*this),
      Pic_palkki(*this),
      Lbl_Vieras(*this),
      Lbl_VierasVarjo(*this),
      Lbl_Suomennos(*this),
      Lbl_SuomennosVarjo(*this),
      Lbl_VierasNäkyy(*this),
      Lbl_SuomennosNäkyy(*this),
      Lbl_DiaRasti(*this),
      Lbl_DiaShow(*this),
      Lbl_DiashowVarjo(*this),
      Lbl_TaustameluRasti(*this),
      Lbl_Taustamelu(*this),
      Lbl_TaustameluVarjo(*this),
      Lbl_ÄäniraitaRasti(*this),
      Lbl_Ääniraita(*this),
      Lbl_ÄäniraitaVarjo(*this),
      Timer_VanhaSoitto(*this),
      MCI_Video(Sääntösoittimet::Uusi_video ? Sääntösoittimet::Uusi_video() : Sääntösoittimet::Video()),
      MCISoitin(Sääntösoittimet::Uusi_ääniraita ? Sääntösoittimet::Uusi_ääniraita() : Sääntösoittimet::Ääniraita()) {
  for (std::size_t i = 0; i < Pic_VideoLaite_.size(); ++i) {
    Pic_VideoLaite_[i] = std::make_unique<platform::PictureBox>(*this);
    Pic_VideoLaite_[i]->setName(QStringLiteral("Pic_VideoLaite"));
    Pic_VideoLaite_[i]->setBorderStyle(0);
  }
  Aseta_ohjaimet();
  Kytke_tapahtumat();
}

frmSääntö::~frmSääntö() = default;

void frmSääntö::Aseta_ohjaimet() {
  setShowInTaskbar(false);
  setBorderStyle(0);
  Move(0, 0, 8700, 9600);
  Pic_VideoLaite(0).setVisible(false);
  Pic_VideoLaite(1).setVisible(false);
  // Picture 2 is the face the user sees and goes behind the other controls. Pictures 0 and 1 stay
  // hidden and only supply the normal and the pressed look that VideoNappi copies.
  Pic_VideoLaite(2).ZOrder(1);
  Pic_DiaShow.setName(QStringLiteral("Pic_DiaShow"));
  Pic_DiaShow.setBorderStyle(0);
  Pic_DiaShow.setVisible(false);
  for (platform::Label* l : {&Lbl_Play, &Lbl_Sulje, &Lbl_ScrollPohja}) l->setBackStyle(0);
  Pic_palkki.setBorderStyle(0);
  Tekstiriviksi(Lbl_Vieras, Lbl_VierasVarjo, QStringLiteral("Vieras"));
  Tekstiriviksi(Lbl_Suomennos, Lbl_SuomennosVarjo, QStringLiteral("suomennos"));
  // Both Tag and caption are set because Vaihda_rasti decides by the Tag while the user sees the
  // caption.
  for (platform::Label* l : {&Lbl_VierasNäkyy, &Lbl_SuomennosNäkyy}) {
    Rastiksi(*l, Tummanvihreä);
    l->setCaption(X);
    l->setTag(X);
  }
  for (platform::Label* l : {&Lbl_DiaRasti, &Lbl_TaustameluRasti, &Lbl_ÄäniraitaRasti}) {
    Rastiksi(*l, Vihreä);
    l->Move(0, 0, 255, 255);
  }
  Lbl_TaustameluRasti.setCaption(X);
  Lbl_ÄäniraitaRasti.setCaption(X);
  Otsikoksi(Lbl_DiaShow, Lbl_DiashowVarjo, QStringLiteral("DiaShow"));
  Otsikoksi(Lbl_Taustamelu, Lbl_TaustameluVarjo, QStringLiteral("Taustaääni"));
  Otsikoksi(Lbl_Ääniraita, Lbl_ÄäniraitaVarjo, QStringLiteral("Ääniraita"));
  Timer_VanhaSoitto.setEnabled(false);
  MCISoitin->Aseta_näkyvä(false);
}

void frmSääntö::Kytke_tapahtumat() {
  Lbl_DiaRasti.Click = [this] { Lbl_DiaRasti_Click(); };
  Lbl_DiaShow.Click = [this] { Lbl_DiaRasti_Click(); };
  Lbl_VierasNäkyy.Click = [this] { Lbl_VierasNäkyy_Click(); };
  Lbl_SuomennosNäkyy.Click = [this] { Lbl_SuomennosNäkyy_Click(); };
  Lbl_TaustameluRasti.Click = [this] { Lbl_TaustameluRasti_Click(); };
  Lbl_Taustamelu.Click = [this] { Lbl_TaustameluRasti_Click(); };
  Lbl_ÄäniraitaRasti.Click = [this] { Lbl_ÄäniraitaRasti_Click(); };
  Lbl_Ääniraita.Click = [this] { Lbl_ÄäniraitaRasti_Click(); };
  Timer_VanhaSoitto.Timer = [this] { Timer_VanhaSoitto_Timer(); };
  MCISoitin->Tilan_muutos = [this](const QString& tila) { MCISoitin_Tila(tila); };
  MCISoitin->Kohdan_muutos = [this](std::int32_t p) { MCISoitin_Kohta(p); };

  Lbl_Play.MouseDown = [this](int Button, int, float, float) {
    if (Button == 1) VideoNappi(Pic_VideoLaite(2), Lbl_Play, 1);
  };
  Lbl_Play.MouseMove = [this](int Button, int, float x, float y) {
    Lbl_Play.setToolTipText(Lbl_Play.Tag().isEmpty() ? QStringLiteral("Käynnistä video")
                                                     : QStringLiteral("Pysäytä video"));
    // With the button held, leaving the key shows it released and coming back shows it pressed;
    // nothing is carried out before MouseUp.
    if (Button == 1) VideoNappi(Pic_VideoLaite(2), Lbl_Play, Sisällä(Lbl_Play, x, y) ? 1 : 0);
  };
  Lbl_Play.MouseUp = [this](int Button, int Shift, float x, float y) { Lbl_Play_MouseUp(Button, Shift, x, y); };
  Lbl_Sulje.MouseDown = [this](int Button, int, float, float) {
    if (Button == 1) VideoNappi(Pic_VideoLaite(2), Lbl_Sulje, 1);
  };
  Lbl_Sulje.MouseMove = [this](int Button, int, float x, float y) {
    Lbl_Sulje.setToolTipText(QStringLiteral("Sulje"));
    if (Button == 1) VideoNappi(Pic_VideoLaite(2), Lbl_Sulje, Sisällä(Lbl_Sulje, x, y) ? 1 : 0);
  };
  Lbl_Sulje.MouseUp = [this](int Button, int, float x, float y) {
    if (Button != 1) return;
    VideoNappi(Pic_VideoLaite(2), Lbl_Sulje, 0);
    // A release outside the key cancels the closing.
    if (Sisällä(Lbl_Sulje, x, y)) Sulje_esitys();
  };

  // Dragging the face moves the window, kept on the screen.
  platform::PictureBox& kasvot = Pic_VideoLaite(2);
  kasvot.MouseDown = [this](int, int, float x, float y) {
    Ikkunan_tartunta = {static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)};
  };
  kasvot.MouseMove = [this](int Button, int, float x, float y) {
    // A zero in either coordinate stands for "not grabbed", which is also what MouseUp restores.
    if (Button != 1 || Ikkunan_tartunta.X == 0 || Ikkunan_tartunta.Y == 0) return;
    // Gives the new left or top for one axis, kept on the screen. With a width of 8700 on a screen
    // of 15360, a wanted left of 7000 would end at 15700, so the result is 6660. At an edge the
    // grab point is moved to the pointer, so the window follows at once when the pointer turns
    // back.
    const auto siirrä = [](double uusi, double koko, double näyttö, std::int32_t& tartunta, float hiiri) {
      if (uusi <= 0) {
        tartunta = static_cast<std::int32_t>(hiiri);
        return 0.0;
      }
      if (uusi + koko >= näyttö) {
        tartunta = static_cast<std::int32_t>(hiiri);
        return näyttö - koko;
      }
      return uusi;
    };
    const double vasen = siirrä(x - Ikkunan_tartunta.X + Left(), ScaleWidth(), platform::Screen::Width(),
                                Ikkunan_tartunta.X, x);
    const double ylä = siirrä(y - Ikkunan_tartunta.Y + Top(), ScaleHeight(), platform::Screen::Height(),
                              Ikkunan_tartunta.Y, y);
    Move(vasen, ylä);
  };
  kasvot.MouseUp = [this](int, int, float, float) { Ikkunan_tartunta = {}; };

  Pic_palkki.MouseDown = [this](int, int, float x, float y) {
    Nupin_tartunta = {static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)};
  };
  Pic_palkki.MouseMove = [this](int Button, int, float x, float) {
    if (Button == 0 || Nupin_tartunta.X == 0 || Nupin_tartunta.Y == 0) return;
    // x is measured from the knob, which itself moves, so its present left is added: grabbed at
    // 100, pointer at 160 and knob at 2000 give 2060, before the limits of the track.
    Pic_palkki.setLeft(Sääntöajastus::Rajaa_nuppi(x - Nupin_tartunta.X + Pic_palkki.Left(), Pic_palkki.Width(),
                                                  Lbl_ScrollPohja.Left(), Lbl_ScrollPohja.Width()));
  };
  Pic_palkki.MouseUp = [this](int, int, float, float) {
    const bool tartuttu = Nupin_tartunta.X != 0 && Nupin_tartunta.Y != 0;
    // Let go before the player is moved, because MCISoitin_Kohta does not place the knob while it
    // is held.
    Nupin_tartunta = {};
    if (!tartuttu || !Liukunopeus_tunnettu || Liukunopeus == 0) return;
    // Read before the jump and the stop below, since it decides whether play goes on from the new
    // place.
    const QString tila = MCISoitin->Tila();
    // The reverse of the knob placing in MCISoitin_Kohta: 1500 twips along the track at 500 twips
    // a second is 3 seconds, so 3000 ms after the clip's start. The check for speed 0 above keeps
    // this division valid.
    MCISoitin->Aseta_sijainti(static_cast<std::int32_t>(
        std::lround((Pic_palkki.Left() - Lbl_ScrollPohja.Left()) / Liukunopeus * 1000 + Leikkeen_alku)));
    MCISoitin->Komento(basAukko::MCI_pysäytä);
    if (tila == basAukko::MCI_tila_soi) Soita_väli(MCISoitin->Sijainti());
  };
}

void frmSääntö::Form_Load() {
  if (Valinnat_asetettu == -1) {
    Lbl_DiaRasti.setCaption(Diaesitys_päällä ? X : QString());
    // The Tag gets the opposite of the kept choice because the click handler flips it: a kept -1
    // clears the Tag, and the click then sets X, stores -1 again and shows the labels.
    Lbl_VierasNäkyy.setTag(Vieras_näkyy ? QString() : X);
    Lbl_VierasNäkyy_Click();
    Lbl_SuomennosNäkyy.setTag(Suomennos_näkyy ? QString() : X);
    Lbl_SuomennosNäkyy_Click();
    Lbl_TaustameluRasti.setCaption(Taustaääni_päällä ? X : QString());
    Lbl_ÄäniraitaRasti.setCaption(Ääniraita_päällä ? X : QString());
  } else {
    Diaesitys_päällä = 0;
    Vieras_näkyy = Suomennos_näkyy = Taustaääni_päällä = Ääniraita_päällä = -1;
    Valinnat_asetettu = -1;
  }
  Lbl_VierasNäkyy.setToolTipText(QStringLiteral("Ääniraidan teksti piiloon/näkyviin"));
  Lbl_SuomennosNäkyy.setToolTipText(QStringLiteral("Ääniraidan suomennos piiloon/näkyviin"));
  Lbl_DiaRasti.setToolTipText(QStringLiteral("Vaihda video/dia -esitys"));
  Lbl_DiaShow.setToolTipText(QStringLiteral("Vaihda video/dia -esitys"));
  Lbl_TaustameluRasti.setToolTipText(QStringLiteral("Taustaääni päälle/pois"));
  Lbl_ÄäniraitaRasti.setToolTipText(QStringLiteral("Ääniraita päälle/pois"));
  Lbl_Play.setToolTipText(QStringLiteral("Käynnistä video"));
  Lbl_Sulje.setToolTipText(QStringLiteral("Sulje"));
  // Kept because Avaa_Ääniraita mutes the player by setting 0; it returns to this value there and
  // in Form_Unload.
  Alkuperäinen_voimakkuus = MCISoitin->Voimakkuus();

  mYleinen::Aseta_osoitin(11);
  if (basAukko::MCI_soita.isEmpty()) basAukko::Alusta_MCI_komennot();
  // Must come before the video is opened, which takes its area from the place given to Pic_DiaShow
  // here.
  Skaalaa_Sääntönäyttö();
  Avaa_PicDat();
  const EsitysTietue* esitys = basSääntö::Esitys(mHarjoitukset::Nykyinen_harjoitus);
  // Without a presentation for this exercise there is nothing to show.
  if (!basSääntö::On_esityksiä() || !esitys) {
    mYleinen::Aseta_osoitin(0);
    Ei_näytettävää = true;
    return;
  }
  Videonumero = basSääntö::Videonumero(esitys->Videotunnus);

  bool video = false;
  Avaa_VideoRaita(video);
  if (!video) {
    // The click toggles, so clearing the caption first makes it turn the slides on whatever the
    // kept choice was. The tick is then locked, as there is no video to change back to.
    Lbl_DiaRasti.setCaption(QString());
    Lbl_DiaRasti_Click();
    Lbl_DiaRasti.setEnabled(false);
    Lbl_DiaShow.setEnabled(false);
  }
  // Carries out a kept choice of slides by the same clear and click, since setting the caption
  // alone shows no slide area.
  if (!Lbl_DiaRasti.Caption().isEmpty()) {
    Lbl_DiaRasti.setCaption(QString());
    Lbl_DiaRasti_Click();
  }
  // Keeps what is painted on the pictures, which VideoNappi needs both for its sources and for the
  // face it paints on.
  for (int i = 0; i < 3; ++i) Pic_VideoLaite(i).setAutoRedraw(true);
  for (int i = 0; i < 2; ++i) Pic_VideoLaite(i).Move(0, 0, Pic_VideoLaite(2).Width(), Pic_VideoLaite(2).Height());
  HaeVideolaitekuvat();

  // The clip index has to be in memory before Avaa_Ääniraita, which looks up the clip's range in
  // entry (16, 1).
  basAukko::Lue_leikehakemisto(0);
  std::int32_t rivi = 16;
  QString in2 = basAukko::Äänitiedoston_nimi(rivi, -1) + QStringLiteral(".in2");
  basAukko::Lue_in2_tiedosto(in2, basAukko::Leikehakemisto_kohta(16, 1));

  Leikkeen_alku = Leikkeen_loppu = 0;
  // Reset here so that the check at the end tells only of a disc prompt cancelled while the
  // soundtrack was being opened.
  basAukko::Levykysely_peruttu = 0;
  Avaa_Ääniraita();
  if (mAsetukset::IniAsetukset.Ääni == 0) {
    Lbl_TaustameluRasti.setCaption(QString());
    Lbl_ÄäniraitaRasti.setCaption(QString());
    // With sound off in the settings the ticks are cleared and locked; the second Avaa_Ääniraita
    // then finds no variant and mutes the player.
    Aseta_ääninapit_käyttöön(false);
    Avaa_Ääniraita();
  }
  mYleinen::Aseta_osoitin(0);
  if (basAukko::Levykysely_peruttu == -1) Ei_näytettävää = true;
}

void frmSääntö::Aseta_ääninapit_käyttöön(bool käytössä) {
  for (platform::Label* l : {&Lbl_TaustameluRasti, &Lbl_Taustamelu, &Lbl_TaustameluVarjo, &Lbl_ÄäniraitaRasti,
                             &Lbl_Ääniraita, &Lbl_ÄäniraitaVarjo})
    l->setEnabled(käytössä);
}

void frmSääntö::Form_Activate() {
  Pic_VideoLaite(2).Refresh();
  Refresh();
}

void frmSääntö::Sulje_esitys() {
  // The Tag says "playing" whatever the real state, so the faked release takes the stop branch and
  // cannot start play.
  Lbl_Play.setTag(QStringLiteral("1"));
  Lbl_Play_MouseUp(1, 0, 0, 0);
  Hide();
}

void frmSääntö::closeFromDesktop() { Sulje_esitys(); }

void frmSääntö::Form_Unload(int&) {
  Timer_VanhaSoitto.setEnabled(false);
  // The player's volume may be 0 from cleared sound ticks, so the value found at load is put back.
  MCISoitin->Aseta_voimakkuus(Alkuperäinen_voimakkuus);
}

void frmSääntö::Skaalaa_Sääntönäyttö() {
  const double näytön_korkeus = platform::Screen::Height();
  if (platform::Screen::HeightPixels() <= 600) {
    // On a low screen the window takes 80 % of the height and keeps its proportions: 8700 by 9600
    // on a screen 9000 twips high becomes 6525 by 7200.
    const double suhde = Width() / std::max(1.0, Height());
    Move(Left(), Top(), 0.8 * näytön_korkeus * suhde, 0.8 * näytön_korkeus);
    Lbl_Vieras.setFontSize(Lbl_Vieras.Font().Size * 0.6);
  } else {
    Lbl_Vieras.setFontSize(11);
  }
  const double SW = ScaleWidth(), SH = ScaleHeight();
  for (int i = 0; i < 3; ++i) Pic_VideoLaite(i).Move(0, 0, Width(), Height());
  // The video window: 0.7 of the width at most, centred; the slides stand
  // in its place.
  const double videon_leveys = std::min(SW * 0.7, SW * 0.64);
  Pic_DiaShow.Move((SW - videon_leveys) / 2, 0.075 * SH, 0.64 * SW, 0.39 * SH);
  MCI_Video->Aseta_alue(*this, Pic_DiaShow.Left(), Pic_DiaShow.Top(), videon_leveys, Pic_DiaShow.Height());
  const auto aseta = [SW, SH](platform::Visual& c, double l, double t, double w, double h) {
    c.Move(l * SW, t * SH, w * SW, h * SH);
  };
  // Places and sizes are shares of the face, so the click areas stay over the drawn keys at either
  // window size.
  aseta(Lbl_Play, 0.0551, 0.48, 0.138, 0.13);
  aseta(Lbl_Sulje, 0.888, 0.135, 0.062, 0.058);
  aseta(Lbl_VierasNäkyy, 0.21, 0.602, 0.029, 0.029);
  aseta(Lbl_SuomennosNäkyy, 0.21, 0.722, 0.029, 0.029);
  Lbl_SuomennosNäkyy.setBorderStyle(0);
  aseta(Lbl_ScrollPohja, 0.21, 0.503, 0.648, 0.051);
  aseta(Pic_palkki, 0.21, 0.503, 0.037, 0.0536);
  Lbl_DiaRasti.Move(0.247 * SW, 0.85 * SH);
  Lbl_TaustameluRasti.Move(0.468 * SW, Lbl_DiaRasti.Top());
  Lbl_ÄäniraitaRasti.Move(0.71 * SW, Lbl_DiaRasti.Top());
  // Half the difference in height centres the headings on the ticks beside them.
  const double otsikon_ylä = Lbl_DiaRasti.Top() + (Lbl_DiaRasti.Height() - Lbl_DiaShow.Height()) / 2;
  Lbl_DiaShow.Move(0.289 * SW, otsikon_ylä);
  Lbl_Taustamelu.Move(0.51 * SW, otsikon_ylä);
  Lbl_Ääniraita.Move(0.754 * SW, otsikon_ylä);
  aseta(Lbl_Vieras, 0.26, 0.575, 0.63, 0.104);
  Lbl_Suomennos.Move(Lbl_Vieras.Left(), 0.7 * SH, Lbl_Vieras.Width(), Lbl_Vieras.Height());
  for (auto [l, v] : {std::pair{&Lbl_DiaShow, &Lbl_DiashowVarjo}, std::pair{&Lbl_Taustamelu, &Lbl_TaustameluVarjo},
                      std::pair{&Lbl_Ääniraita, &Lbl_ÄäniraitaVarjo}})
    v->Move(l->Left() + 12, l->Top() + 12);
  for (auto [l, v] : {std::pair{&Lbl_Vieras, &Lbl_VierasVarjo}, std::pair{&Lbl_Suomennos, &Lbl_SuomennosVarjo}})
    v->Move(l->Left() + 12, l->Top() + 12, l->Width(), l->Height());
  // The size chosen above for Lbl_Vieras is passed on, so that the rows and their shadows change
  // together.
  for (platform::Label* l : {&Lbl_VierasVarjo, &Lbl_Suomennos, &Lbl_SuomennosVarjo})
    l->setFontSize(Lbl_Vieras.Font().Size);
  // The captions given at construction are removed, so nothing stands in the rows before the first
  // position report.
  for (platform::Label* l : {&Lbl_Vieras, &Lbl_VierasVarjo, &Lbl_Suomennos, &Lbl_SuomennosVarjo})
    l->setCaption(QString());
  Muoto_asetettu = mRegion::Aseta_ikkunan_muoto(*this, QStringLiteral("form"),
                                               mAsetukset::Lisää_kenoviiva(mAsetukset::Kansiot.Kuvat) +
                                                   QStringLiteral("vdrg.fpd"))
                       .has_value();
}

void frmSääntö::HaeVideolaitekuvat() {
  const QString& paketti = mMain::Paketit.Sääntö;
  const auto lataa = [&](platform::PictureBox& kohde, const QString& nimi) {
    mKuvaPaketti::Lataa_kuva_paketista(kohde, paketti, 0, nimi, mKuvaPaketti::tila::Jpeg);
  };
  lataa(Pic_palkki, QStringLiteral("video_nappi.jpg"));
  lataa(Pic_VideoLaite(0), QStringLiteral("videolaite_normaali.jpg"));
  lataa(Pic_VideoLaite(1), QStringLiteral("videolaite_painettu.jpg"));
  lataa(Pic_VideoLaite(2), QStringLiteral("videolaite_normaali.jpg"));
}

// Tries the folder of the last find first and searches only when the file is not there. A failed
// search leaves the remembered folder alone; a good one replaces it, so callers build the path
// with Mediapolku afterwards.
bool frmSääntö::Paikanna(QString& nimi) {
  QString polku = Mediapolku(nimi);
  if (!Sääntömediakansio.isEmpty() && mYleinen::Onko_olemassa(polku, 1)) return true;
  std::int16_t sääntö = -1;
  const QString kansio = basAukko::Etsi_mediatiedosto(nimi, sääntö);
  if (kansio.isEmpty()) return false;
  Sääntömediakansio = kansio;
  return true;
}

void frmSääntö::Avaa_PicDat() {
  QString nimi = mAsetukset::Tuotevakiot.Kielitunnus + QStringLiteral("PicDat.dat");
  if (!Paikanna(nimi)) {
    Ei_näytettävää = true;
    return;
  }
  // Data from an earlier window is kept. This also stops Pura_tekstit from running again over
  // texts that are already plain. The file is still located first, which sets the media folder.
  if (basSääntö::On_esityksiä()) return;
  QString polku = Mediapolku(nimi);
  if (basSääntö::Lue_PicDat(polku)) basSääntö::Pura_tekstit();
}

void frmSääntö::Avaa_VideoRaita(bool& avattu) {
  // Without a player that can show a video nothing is looked for: a search
  // would only ask for the disc.
  if (!MCI_Video->Voi_toistaa()) {
    avattu = false;
    return;
  }
  bool ok = false;
  // A numeric id is padded to three digits, so with the language code SWE video 9 is sought as
  // "SWE009.mpg"; other ids are used as they are.
  const int numero = Videonumero.trimmed().toInt(&ok);
  QString nimi = mAsetukset::Tuotevakiot.Kielitunnus +
                 (ok ? QStringLiteral("%1").arg(numero, 3, 10, QLatin1Char('0')) : Videonumero) + QStringLiteral(".mpg");
  Paikanna(nimi);
  const QString polku = Mediapolku(nimi);
  if (MCI_Video->Tiedostonimi() == polku) {
    avattu = true;
  } else {
    MCI_Video->Aseta_tiedostonimi(polku);
    // The player is asked for the name it now holds: if it did not take the file, the video counts
    // as not opened.
    avattu = !polku.isEmpty() && MCI_Video->Tiedostonimi() == polku;
  }
  MCI_Video->Aseta_alue(*this, Pic_DiaShow.Left(), Pic_DiaShow.Top(), Pic_DiaShow.Width(), Pic_DiaShow.Height());
}

// Puts the video at the same share of its length as the sound has reached in its clip. In a clip
// from 10000 to 15000, position 12000 is 0.4, which is 2400 in a video of 6000. A clip without
// length would divide by zero and is left out.
void frmSääntö::Siirrä_video() {
  if (Leikkeen_loppu <= Leikkeen_alku) return;
  const double osuus = double(MCISoitin->Sijainti() - Leikkeen_alku) / (Leikkeen_loppu - Leikkeen_alku);
  MCI_Video->Aseta_sijainti(static_cast<std::int32_t>(osuus * MCI_Video->Pituus()));
}

void frmSääntö::Lbl_DiaRasti_Click() {
  setMousePointer(11);
  if (Rastitettu(Lbl_DiaRasti)) {
    Lbl_DiaRasti.setCaption(QString());
    Diaesitys_päällä = 0;
  } else {
    Lbl_DiaRasti.setCaption(X);
    Diaesitys_päällä = -1;
  }
  Lbl_DiaRasti.Refresh();
  if (Rastitettu(Lbl_DiaRasti)) {
    // Made visible before the position is passed on, because MCISoitin_Kohta loads no slide while
    // the area is hidden. The direct call brings up the right slide without waiting for the next
    // report.
    Pic_DiaShow.setVisible(true);
    MCI_Video->Aseta_näkyvä(false);
    MCISoitin_Kohta(MCISoitin->Sijainti());
    if (MCI_Video->Tila() == basAukko::MCI_tila_soi) MCI_Video->Komento(basAukko::MCI_pysäytä);
  } else {
    MCI_Video->Aseta_näkyvä(true);
    Pic_DiaShow.setVisible(false);
    // The video starts only if the sound is running, and is first moved to where the sound has got
    // to.
    if (MCISoitin->Tila() == basAukko::MCI_tila_soi) {
      Siirrä_video();
      MCI_Video->Komento(basAukko::MCI_soita);
    }
  }
  setMousePointer(0);
}

// Flips tick and flag together, going by the Tag alone; the caller then shows or hides the labels
// by the flag.
void frmSääntö::Vaihda_rasti(platform::Label& rasti, std::int16_t& valinta) {
  if (!rasti.Tag().isEmpty()) {
    rasti.setTag(QString());
    rasti.setCaption(QString());
    valinta = 0;
  } else {
    rasti.setTag(X);
    rasti.setCaption(X);
    valinta = -1;
  }
}

void frmSääntö::Lbl_VierasNäkyy_Click() {
  Vaihda_rasti(Lbl_VierasNäkyy, Vieras_näkyy);
  Lbl_Vieras.setVisible(Vieras_näkyy != 0);
  Lbl_VierasVarjo.setVisible(Vieras_näkyy != 0);
}

void frmSääntö::Lbl_SuomennosNäkyy_Click() {
  Vaihda_rasti(Lbl_SuomennosNäkyy, Suomennos_näkyy);
  Lbl_Suomennos.setVisible(Suomennos_näkyy != 0);
  Lbl_SuomennosVarjo.setVisible(Suomennos_näkyy != 0);
}

void frmSääntö::Lbl_TaustameluRasti_Click() {
  const bool päälle = !Rastitettu(Lbl_TaustameluRasti);
  Lbl_TaustameluRasti.setCaption(päälle ? X : QString());
  Taustaääni_päällä = päälle ? -1 : 0;
  Lbl_TaustameluRasti.Refresh();
  // The two sound ticks together choose the clip, so each change looks it up again.
  Avaa_Ääniraita();
}

void frmSääntö::Lbl_ÄäniraitaRasti_Click() {
  const bool päälle = !Rastitettu(Lbl_ÄäniraitaRasti);
  Lbl_ÄäniraitaRasti.setCaption(päälle ? X : QString());
  Ääniraita_päällä = päälle ? -1 : 0;
  Lbl_ÄäniraitaRasti.Refresh();
  // Lets waiting events be handled before the track is opened.
  QCoreApplication::processEvents();
  Avaa_Ääniraita();
}

// Paints one key on the face by copying its rectangle from the pressed picture (kasvo 1) or the
// normal one. The target is given in twips but the source in pixels: at 15 twips a pixel, a left
// of 600 is column 40. Without a loaded picture the face stays as it is.
void frmSääntö::VideoNappi(platform::PictureBox& kohde, platform::Label& nappi, int kasvo) {
  const QImage lähde = Pic_VideoLaite(kasvo == 1 ? 1 : 0).Image();
  if (lähde.isNull()) return;
  const double tx = platform::TwipsPerPixelX(), ty = platform::TwipsPerPixelY();
  const QRect pala(static_cast<int>(nappi.Left() / tx), static_cast<int>(nappi.Top() / ty),
                   static_cast<int>(nappi.Width() / tx), static_cast<int>(nappi.Height() / ty));
  kohde.PaintPicture(lähde, nappi.Left(), nappi.Top(), nappi.Width(), nappi.Height(), pala);
  kohde.Refresh();
}

// The clip's end as the player can reach it: an index end may lie past the
// end of the file the player decoded.
std::int32_t frmSääntö::Soiton_loppu() const {
  const std::int32_t pituus = MCISoitin->Pituus();
  // A length of 0 or less tells nothing, so the index end stands. Otherwise the smaller counts: an
  // index end of 15000 in a file of 12000 gives 12000.
  return pituus > 0 ? std::min(Leikkeen_loppu, pituus) : Leikkeen_loppu;
}

// Plays to the clip's end from the given place, or from the clip's start if the place lies before
// it: 0 in a clip from 10000 begins at 10000.
void frmSääntö::Soita_väli(std::int32_t alku) {
  MCISoitin->Komento(basAukko::Muodosta_soittokomento(std::max(alku, Leikkeen_alku), Leikkeen_loppu));
  // Nothing left to play from there (at or past the clip's end, or a clip
  // the file does not reach): the play is over at once.
  if (MCISoitin->Tila() != basAukko::MCI_tila_soi) Leike_loppui();
}

// Ends play through the key's own stop branch, with the Tag set so that it cannot start play
// instead. The player is then rewound under Ohjaa_itse, so position reports made during the move
// do not change knob, subtitles or video.
void frmSääntö::Leike_loppui() {
  Lbl_Play.setTag(QStringLiteral("1"));
  Lbl_Play_MouseUp(1, 0, 0, 0);
  Ohjaa_itse = true;
  MCISoitin->Aseta_sijainti(Leikkeen_alku);
  Ohjaa_itse = false;
}

// Picks the clip for the ticks, opens the soundtrack file if it is not the one open, and goes on
// at the same distance from the clip's start, so changing the sounds does not lose the place.
void frmSääntö::Avaa_Ääniraita() {
  setMousePointer(11);
  MCISoitin->Aseta_voimakkuus(Alkuperäinen_voimakkuus);
  const std::optional<QString> variantti =
      Sääntöajastus::Variantti(Rastitettu(Lbl_TaustameluRasti), Rastitettu(Lbl_ÄäniraitaRasti));
  bool hiljennä = false;
  // Both sounds off: an open track is only muted, so it still drives the subtitles and the
  // picture. If none is open yet, the work goes on with variant 03 to have a clip range, and the
  // volume is set to 0 at the end.
  if (!variantti) {
    MCISoitin->Aseta_voimakkuus(0);
    if (Ääniraita_auki()) {
      setMousePointer(0);
      return;
    }
    hiljennä = true;
  }
  std::int32_t rivi = 16;
  QString nimi = basAukko::Äänitiedoston_nimi(rivi, -1) + QStringLiteral(".snd");
  if (!Paikanna(nimi)) {
    setMousePointer(0);
    return;
  }
  const QString polku = Mediapolku(nimi);
  if (MCISoitin->Tiedostonimi() != polku) MCISoitin->Aseta_tiedostonimi(polku);
  const bool auki = MCISoitin->Tiedostonimi() == polku;
  // Distance into the old clip, taken before the loop replaces Leikkeen_alku: position 2000 in a
  // clip from 0 continues at 12000 in a clip from 10000.
  std::int32_t r = auki ? MCISoitin->Sijainti() - Leikkeen_alku : 0;

  const std::int32_t haettava = Sääntöajastus::Leikenumero(Videonumero, variantti.value_or(QStringLiteral("03")));
  const auto& leikkeet = basAukko::Leikehakemisto_kohta(16, 1).Leikkeet;
  // Without a match the former range stays and i ends one past the last row. Leikerivi then names
  // no clip, and Lbl_Play_MouseUp starts no sound for it.
  int i = leikkeet.Alaraja;
  for (; i <= leikkeet.Yläraja(); ++i) {
    if (leikkeet.Onko(i) && leikkeet[i].Tunnus == haettava) {
      Leikkeen_alku = leikkeet[i].Alku;
      Leikkeen_loppu = leikkeet[i].Loppu;
      break;
    }
  }
  const auto nopeus =
      Sääntöajastus::Liukunopeus(Lbl_ScrollPohja.Width(), Pic_palkki.Width(), Leikkeen_alku, Leikkeen_loppu);
  // A clip the index lacks, or one without length, leaves the slider still.
  Liukunopeus_tunnettu = nopeus.has_value();
  Liukunopeus = nopeus.value_or(0);

  if (!auki) {
    // The row is kept for playing through mSounds. The knob is locked, as there is no open track
    // to move.
    Leikerivi = static_cast<std::int16_t>(std::clamp(i, -32768, 32767));
    Pic_palkki.setEnabled(false);
  } else {
    r += Leikkeen_alku;
    // Read before the stop, which would hide that the track was playing.
    const QString tila = MCISoitin->Tila();
    Ohjaa_itse = true;
    MCISoitin->Komento(basAukko::MCI_pysäytä);
    MCISoitin->Aseta_näkyvä(false);
    MCISoitin->Aseta_sijainti(r);
    Ohjaa_itse = false;
    // Comes after Ohjaa_itse is cleared, so that MCISoitin_Tila answers the start and brings the
    // video to the new place.
    if (tila == basAukko::MCI_tila_soi) Soita_väli(r);
  }
  setMousePointer(0);
  if (hiljennä) MCISoitin->Aseta_voimakkuus(0);
}

// The play key's action, also called with made-up arguments by the code that ends play. A
// non-empty Tag means playing, so a release inside the key stops, and one with an empty Tag
// starts.
void frmSääntö::Lbl_Play_MouseUp(int Button, int, float x, float y) {
  if (Button != 1) return;
  if (!Sisällä(Lbl_Play, x, y)) {
    // Released outside: nothing changes, and the key goes back to the look of its present state.
    VideoNappi(Pic_VideoLaite(2), Lbl_Play, Lbl_Play.Tag().isEmpty() ? 0 : 1);
    return;
  }
  if (!Lbl_Play.Tag().isEmpty()) {
    Lbl_Play.setTag(QString());
    VideoNappi(Pic_VideoLaite(2), Lbl_Play, 0);
    if (Ääniraita_auki()) {
      // With the track open only the sound is stopped here; a shown video follows through
      // MCISoitin_Tila. In the other branch timer, sound and video are each stopped, and the sound
      // ticks that play had locked are freed if the settings allow sound.
      MCISoitin->Komento(basAukko::MCI_pysäytä);
    } else {
      Timer_VanhaSoitto.setEnabled(false);
      mSounds::Lopeta_äänet();
      Aseta_ääninapit_käyttöön(mAsetukset::IniAsetukset.Ääni != 0);
      if (!MCI_Video->Tiedostonimi().isEmpty()) MCI_Video->Komento(basAukko::MCI_pysäytä);
    }
    // The slide tick becomes free again only when there is a video to change to.
    if (!MCI_Video->Tiedostonimi().isEmpty()) {
      Lbl_DiaRasti.setEnabled(true);
      Lbl_DiaShow.setEnabled(true);
    }
    return;
  }
  Lbl_Play.setTag(QStringLiteral("1"));
  VideoNappi(Pic_VideoLaite(2), Lbl_Play, 1);
  if (Ääniraita_auki()) {
    Lbl_DiaRasti.setEnabled(false);
    Lbl_DiaShow.setEnabled(false);
    Soita_väli(MCISoitin->Sijainti());
    return;
  }
  // The clip is handed to mSounds once for the whole play, so the sound ticks are locked until it
  // stops.
  Aseta_ääninapit_käyttöön(false);
  Timer_VanhaSoitto.setEnabled(false);
  const bool video = !MCI_Video->Tiedostonimi().isEmpty();
  if (video) {
    MCI_Video->Aseta_sijainti(0);
    // Started and at once paused at its beginning, so that after the sound has been started the
    // last command only has to let it run.
    MCI_Video->Komento(basAukko::MCI_soita);
    MCI_Video->Komento(basAukko::MCI_tauko);
  }
  const auto& leikkeet = basAukko::Leikehakemisto_kohta(16, 1).Leikkeet;
  if (leikkeet.Onko(Leikerivi)) {
    std::int32_t rivi = 16;
    const QString tiedosto = Mediapolku(basAukko::Äänitiedoston_nimi(rivi, -1) + QStringLiteral(".snd"));
    mSounds::Soita_mp3_leike(0, static_cast<std::int16_t>(leikkeet[Leikerivi].Leikenumero), 1, QString(), tiedosto);
  }
  Timer_VanhaSoitto.setInterval(500);
  // The first tick comes 500 ms after the start, so the count begins there: a clip from 10000
  // reports 10500, then 11000.
  Soittokohta = Leikkeen_alku + 500;
  Timer_VanhaSoitto.setEnabled(true);
  if (video) MCI_Video->Komento(basAukko::MCI_soita);
}

void frmSääntö::Timer_VanhaSoitto_Timer() {
  MCISoitin_Kohta(Soittokohta);
  Soittokohta += Timer_VanhaSoitto.Interval();
  // The advanced position is tested, so none at or past the end is reported. The Tag is set during
  // play and (1, 1) lies on the key, so this call stops.
  if (Soittokohta >= Leikkeen_loppu) Lbl_Play_MouseUp(1, 0, 1, 1);
}

void frmSääntö::MCISoitin_Tila(const QString& tila) {
  // The end is reached or passed: a rounding can put it past the file's end.
  if (tila == basAukko::MCI_tila_pysäytetty && MCISoitin->Sijainti() >= Soiton_loppu()) Leike_loppui();
  // There is no video to keep in step when the form itself gives the commands, when slides are
  // shown, or when no video is open.
  if (Ohjaa_itse || !MCI_Video->Näkyvä() || MCI_Video->Tiedostonimi().isEmpty()) return;
  if (tila == basAukko::MCI_tila_soi) {
    // The sound waits while the video is moved to the same place and started, then goes on.
    // Without the flag, the restart of the sound would be reported as playing and lead back into
    // this branch.
    Ohjaa_itse = true;
    MCISoitin->Komento(basAukko::MCI_pysäytä);
    MCI_Video->Komento(basAukko::MCI_pysäytä);
    Siirrä_video();
    MCI_Video->Komento(basAukko::MCI_soita);
    Soita_väli(MCISoitin->Sijainti());
    Ohjaa_itse = false;
  } else if (tila == basAukko::MCI_tila_pysäytetty) {
    MCI_Video->Komento(basAukko::MCI_pysäytä);
  }
}

void frmSääntö::Näytä_rivi(platform::Label& rivi, platform::Label& varjo, const QString& teksti) {
  // Position reports come all through play, so an unchanged row is left alone and not hidden and
  // shown again.
  if (rivi.Caption() == teksti) return;
  // A row the user has switched off still gets its text but stays hidden.
  const bool näkyvä = rivi.Visible();
  rivi.setVisible(false);
  varjo.setVisible(false);
  rivi.setCaption(teksti);
  varjo.setCaption(teksti);
  rivi.setVisible(näkyvä);
  varjo.setVisible(näkyvä);
}

// Brings knob, subtitles and slide to position p, which comes from the player, from the timer or
// from the slide tick.
void frmSääntö::MCISoitin_Kohta(std::int32_t p) {
  if (Ohjaa_itse) return;
  // While the sound stands still, as after a move of the knob, the video is set to the same share
  // of its length. During play it runs by itself and is not moved from here.
  if (MCISoitin->Tila() == basAukko::MCI_tila_pysäytetty && MCI_Video->Näkyvä() &&
      !MCI_Video->Tiedostonimi().isEmpty() && Leikkeen_loppu > Leikkeen_alku) {
    MCI_Video->Aseta_näkyvä(false);
    MCI_Video->Aseta_sijainti(static_cast<std::int32_t>(double(p - Leikkeen_alku) /
                                                         (Leikkeen_loppu - Leikkeen_alku) * MCI_Video->Pituus()));
    MCI_Video->Aseta_näkyvä(true);
  }
  if (Nupin_tartunta.Tyhjä() && Liukunopeus_tunnettu) {
    Pic_palkki.setVisible(false);
    // 2000 ms after the clip's start at 500 twips a second puts the knob 1000 twips from the
    // track's left end.
    Pic_palkki.setLeft(Lbl_ScrollPohja.Left() + (p - Leikkeen_alku) / 1000.0 * Liukunopeus);
    Pic_palkki.setVisible(true);
  }
  const double t = Sääntöajastus::Esitysaika(p, Leikkeen_alku);
  const EsitysTietue* esitys = basSääntö::Esitys(mHarjoitukset::Nykyinen_harjoitus);
  const Sääntöajastus::Tekstirivit rivit = Sääntöajastus::Rivit(esitys, t);
  Näytä_rivi(Lbl_Vieras, Lbl_VierasVarjo, rivit.Vieras);
  Näytä_rivi(Lbl_Suomennos, Lbl_SuomennosVarjo, rivit.Suomennos);
  if (!Pic_DiaShow.Visible()) return;
  const int n = Sääntöajastus::Dia(esitys, t);
  // Between slides the last picture stays. The Tag holds the number of the slide shown, so the
  // package is read once for each change and not at every report.
  if (n == 0 || Pic_DiaShow.Tag() == QString::number(n)) return;
  Pic_DiaShow.setAutoRedraw(true);
  const QString paketti = mAsetukset::Tuotevakiot.Kielitunnus + mAsetukset::Tuotevakiot.Kirjanumero +
                          QStringLiteral("s") + QString::number(basAukko::Levynumero) + QStringLiteral("k.AZZ");
  QString polku = Mediapolku(paketti);
  if (mYleinen::Onko_olemassa(polku, 1))
    mKuvaPaketti::Lataa_kuva_paketista(Pic_DiaShow, polku, 0, Sääntöajastus::Dian_nimi(Videonumero, n),
                                       mKuvaPaketti::tila::Jpeg);
  // Noted even when the package was not found, so the same slide is not looked for again at the
  // next report.
  Pic_DiaShow.setTag(QString::number(n));
}

namespace mSääntö {

void Näytä_sääntö(const QString& otsikko) {
  frmSääntö& ikkuna = platform::forms::Load<frmSääntö>();
  // A load that found nothing to show (no data, no presentation, the disc
  // prompt cancelled) ends with the window gone.
  if (ikkuna.Ei_näytettävää) {
    platform::forms::Unload(ikkuna);
    return;
  }
  // The face draws no caption, and a caption would give the shaped window
  // a title bar: the title is the desktop's only.
  const QString nimi = otsikko.simplified();
  ikkuna.widget()->setWindowTitle(nimi.isEmpty() ? mAsetukset::Tuotevakiot.Ikkunaotsikko.simplified() : nimi);
  // Modal: the call returns when the window is hidden, which Sulje_esitys does after stopping
  // play.
  ikkuna.Show(1);
}

// Closing only hides the window; unloading it runs Form_Unload, which stops the timer and restores
// the volume.
void Sulje_sääntö() { platform::forms::Unload<frmSääntö>(); }

}  // namespace mSääntö
