// The login window's design, load, activation, layout, welcome speech,
// tooltips and keys.
#include "vocabulary/login/FA.h"

#include "vocabulary/frame/Asetus2.h"
#include "vocabulary/frame/Kehystila.h"
#include "vocabulary/frame/Painikkeet.h"
#include "vocabulary/frame/SCREENS.h"
#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/IMAGES.h"
#include "vocabulary/startup/Oppilas.h"
#include "vocabulary/startup/SOUNDS.h"
#include "vocabulary/startup/VIESTIT.h"

#include "engine/login/Näppäinjono.h"
#include "platform/forms/forms.h"
#include "platform/text/random.h"

#include <cmath>

namespace {

using Kirjautumisen_värit::Vihreä;
using Kirjautumisen_värit::Harmaa;
// Shared by the text boxes, the level panel and its check boxes, so the check boxes blend into
// their panel.
constexpr std::int32_t Kentän_väri = 0xC0C0C0;

// A size fitted into a box by the frame's font fitting, Arial.
std::int16_t Sovita(const QString& teksti, double leveys, double korkeus, int pienin, int suurin) {
  // Box sizes are rounded to whole units before fitting; the result lies on the caller's scale
  // from pienin to suurin. Callers pass "Äy" where the text is not known yet, since it has both
  // dots above and a tail below the line.
  return SCREENS::Sovita_fonttikoko(teksti, QStringLiteral("Arial"), static_cast<std::int32_t>(std::round(leveys)),
                                    static_cast<std::int32_t>(std::round(korkeus)), static_cast<std::int16_t>(pienin),
                                    static_cast<std::int16_t>(suurin));
}

}  // namespace

// Builds the controls and their fixed looks; texts come in Form_Load and places in Form_Activate.
// Members are initialised in the order the class declares them, so Oppilaslaatikko must be
// declared before the controls inside it, and Panel_tasovalinta before Ch_taso.
FA::FA()
    : Form(QStringLiteral("FA")),
      Otsikkorivi(*this),
      Lisuke(*this),
      Versio_numero(*this),
      Im0(*this),
      Lb_otsikko(*this),
      Kieli_otsikko(*this),
      Oppilaslaatikko(*this),
      Im_kirj_tausta(platform::asContainer(Oppilaslaatikko)),
      Oppilaslaatikko_teksti(platform::asContainer(Oppilaslaatikko)),
      NimiLbl(platform::asContainer(Oppilaslaatikko)),
      TunnusLbl(platform::asContainer(Oppilaslaatikko)),
      Nimi(platform::asContainer(Oppilaslaatikko)),
      Salasana(platform::asContainer(Oppilaslaatikko)),
      Line1(platform::asContainer(Oppilaslaatikko)),
      Panel_tasovalinta(platform::asContainer(Oppilaslaatikko)),
      Ch_taso(platform::asContainer(Panel_tasovalinta)),
      Oppilas_OK(platform::asContainer(Oppilaslaatikko)),
      Peru(platform::asContainer(Oppilaslaatikko)),
      Lopeta(platform::asContainer(Oppilaslaatikko)),
      Muuta(platform::asContainer(Oppilaslaatikko)),
      Uusi(platform::asContainer(Oppilaslaatikko)),
      Odota(*this),
      Puhekello(*this) {
  setTag(QStringLiteral("fa"));
  // Covers the screen; the desktop cannot resize it.
  makeFullScreen();
  setControlBox(false);
  // The form sees keys before the focused control, which lets Form_KeyDown catch Esc while a name
  // is being typed.
  setKeyPreview(true);
  setFontName(QStringLiteral("MS Sans Serif"));
  setFontBold(true);
  Otsikkorivi.setBackColor(0x800000);
  Otsikkorivi.setForeColor(0xFFFFFF);
  Otsikkorivi.setAlignment(2);
  Otsikkorivi.setBackStyle(1);
  Lisuke.setBackColor(0x800000);
  Versio_numero.setBorderStyle(1);
  Versio_numero.setAlignment(1);
  // The label sizes itself to its caption; Form_Activate uses that width to place it from the
  // right edge.
  Versio_numero.setAutoSize(true);
  Im0.setStretch(true);
  Im0.setVisible(false);
  // Each heading is a pair: label 0 is the text and label 1 its green shadow, which
  // Asettele_oppilaslaatikko copies from label 0 and shifts.
  for (auto* taulu : {&Lb_otsikko, &Kieli_otsikko})
    for (int i = 0; i < 2; ++i) {
      auto& l = taulu->Add(i);
      l.setAlignment(2);
      l.setBackStyle(0);
      l.setFontName(QStringLiteral("Arial"));
      l.setFontBold(true);
      if (i == 1) l.setForeColor(0xC000);
    }
  // Stays hidden until Form_Activate has placed it and everything inside it.
  Oppilaslaatikko.setVisible(false);
  Im_kirj_tausta.setStretch(true);
  Im_kirj_tausta.setBorderStyle(1);
  Oppilaslaatikko_teksti.setAlignment(2);
  Oppilaslaatikko_teksti.setBackStyle(0);
  Oppilaslaatikko_teksti.setFontName(QStringLiteral("Arial"));
  // Only a starting size: the layout fits this font, and those of the text boxes, to the screen.
  Oppilaslaatikko_teksti.setFontSize(13.5);
  Oppilaslaatikko_teksti.setFontUnderline(true);
  for (platform::Label* l : {&NimiLbl, &TunnusLbl}) {
    l->setBackStyle(0);
    l->setFontName(QStringLiteral("Arial"));
    l->setFontBold(true);
  }
  for (platform::TextBox* t : {&Nimi, &Salasana}) {
    t->setBackColor(Kentän_väri);
    t->setBorderStyle(0);
    t->setFontName(QStringLiteral("Arial"));
    t->setFontSize(12);
    t->setFontBold(true);
  }
  Nimi.setMaxLength(50);
  Salasana.setMaxLength(20);
  Salasana.setPasswordChar(QStringLiteral("*"));
  // Four lines for each of the two text boxes: 0 to 3 frame Nimi, 4 to 7 Salasana.
  for (int i = 0; i < 8; ++i) Line1.Add(i);
  Panel_tasovalinta.setBackColor(Kentän_väri);
  const QStringList tasot{QStringLiteral("Alkeet"), QStringLiteral("Keskitaso"), QStringLiteral("Edistynyt")};
  for (int i = 0; i < 3; ++i) {
    auto& c = Ch_taso.Add(i);
    c.setCaption(tasot[i]);
    // Every level starts ticked; Form_Activate clears those the edition does not cover.
    c.setValue(1);
    c.setBackColor(Kentän_väri);
  }
  // Peru has the same place as Lopeta in the layout, so only one of the two should be visible at a
  // time.
  Peru.setVisible(false);
  Odota.setVisible(false);
  Odota.setBackColor(0xFFFFFF);
  Odota.setForeColor(0xFF0000);
  Odota.setFillColor(0xFF0000);
  Odota.setFillStyle(0);
  Odota.setAutoRedraw(true);
  Odota.setFontName(QStringLiteral("Arial"));
  Odota.setFontSize(13.5);
  Odota.setFontBold(true);
  Odota.setFontItalic(true);
  Puhekello.setInterval(1000);
  Puhekello.setEnabled(false);
  Puhekello.Timer = [this] {
    // The first one-second tick only counts; the second, about two seconds after Form_Load, goes
    // on and stops the timer, so the greeting is tried once per load.
    if (++puhekellon_tikit_ < 2) return;
    Puhekello.setEnabled(false);
    const auto& v = VIESTIT::Viestit;
    // The size is tested before message 2 is read. The greeting also needs a sound of its own,
    // sound switched on and the welcome setting on.
    if (v.size() > 2 && v[2].Ääni != 0 && GLOBAL::Äänitila != 0 && GLOBAL::Perusasetukset.Tervetuloa != 0) {
      std::int16_t pyydetty = 0, kerran = -1, tila = 0;
      VIESTIT::Soita_viesti(pyydetty, v[2].Ääni, kerran, tila);
    }
  };
  Kytke_kentät();
  Oppilas_OK.Click = [this] { Oppilas_OK_Click(); };
  Uusi.Click = [this] { Uusi_Click(); };
  Muuta.Click = [this] { Muuta_Click(); };
  Peru.Click = [this] { Peru_Click(); };
  Lopeta.Click = [this] { Lopeta_Click(); };
  // A button acts when Space comes up and may move the focus to a box: the
  // keys typed while it is down follow it there.
  for (platform::CommandButton* b : {&Oppilas_OK, &Peru, &Lopeta, &Muuta, &Uusi})
    mKirjautuminen::Näppäinjono::Vartioi_nappi(b->widget());

  // Tooltips.
  Nimi.MouseMove = [this](int, int, float X, float Y) { VELMARO::Aseta_vihjeteksti(Nimi, X, Y, 4, -1); };
  Salasana.MouseMove = [this](int, int, float X, float Y) {
    // The tip depends on whether the typed name is the current pupil's; outer spaces do not count
    // on either side.
    const bool sama = MODULE1::Nykyinen_oppilas.Nimi.trimmed() == Nimi.Text().trimmed();
    VELMARO::Aseta_vihjeteksti(Salasana, X, Y, sama ? 5 : 6, -1);
  };
  Ch_taso(0).MouseMove = [this](int, int, float X, float Y) { VELMARO::Aseta_vihjeteksti(Ch_taso(0), X, Y, 7, -1); };
  Ch_taso(1).MouseMove = [this](int, int, float X, float Y) {
    // Tip 10 replaces the level's own tip when the edition is too low: here for edition 1, and on
    // the top level for any edition but 3.
    VELMARO::Aseta_vihjeteksti(Ch_taso(1), X, Y, GLOBAL::Tuotetaso == u"1" ? 10 : 8, -1);
  };
  Ch_taso(2).MouseMove = [this](int, int, float X, float Y) {
    VELMARO::Aseta_vihjeteksti(Ch_taso(2), X, Y, GLOBAL::Tuotetaso == u"3" ? 9 : 10, -1);
  };
}

// Resets the window for a new login and keeps it hidden; Form_Activate lays it out and shows it.
// The label captions must be set here already, because the layout fits their fonts to the text.
void FA::Form_Load() {
  setVisible(false);
  // Makes the next activation run the whole layout again.
  aktivoitu_ = false;
  // Lends the level boxes to Asetus2 by pointer; the destructor takes the pointer back.
  Asetus2::Kirjautumisen_tasot = &Ch_taso;
  MODULE1::Kirjautuminen_ohi = false;
  setCaption(GLOBAL::Ohjelman_nimi);
  Otsikkorivi.setCaption(GLOBAL::Ohjelman_nimi);
  MODULE1::Lopetuslaskuri = 0;
  Muuta.setEnabled(false);
  // Counting restarts with the timer, so a repeated load waits the full two ticks again.
  puhekellon_tikit_ = 0;
  Puhekello.setEnabled(true);
  Kirjautumistila = 1;
  setBackColor(0);
  Oppilaslaatikko_teksti.setCaption(QStringLiteral("Oppilastiedot"));
  NimiLbl.setCaption(QStringLiteral("Nimi:"));
  TunnusLbl.setCaption(QStringLiteral("Salasana:"));
  // The ampersand makes the next letter the button's access key, here Alt+O.
  Oppilas_OK.setCaption(QStringLiteral("&OK"));
  Peru.setCaption(QStringLiteral("&Peru"));
  Muuta.setCaption(QStringLiteral("&Muuta"));
  Uusi.setCaption(QStringLiteral("&Uusi"));
  Lopeta.setCaption(QStringLiteral("&Lopeta"));
  Oppilas_OK.setEnabled(true);
  Uusi.setEnabled(true);
  MODULE1::Asettele_odotus(Odota);
  for (int i = 0; i < 3; ++i) Ch_taso(i).setForeColor(Vihreä);
  platform::forms::Unload(QStringLiteral("Startti"));
  const auto& a = GLOBAL::Perusasetukset;
  if (GLOBAL::Äänitila != 0 && a.Aloitusmusiikki != 0) {
    // Rnd stays below 1, so the cast gives 0 to 46 and the sum 1 to 47. The number is padded to
    // two digits: 5 plays Sound05.MID.
    const int n = static_cast<int>(platform::vb::Rnd() * 47) + 1;
    SOUNDS::Soita_aloitusmusiikki(GLOBAL::Polut.Äänet + QStringLiteral("Sound%1.MID").arg(n, 2, 10, QLatin1Char('0')));
  }
  IMAGES::Kuvakontrolli tausta(Im_kirj_tausta);
  std::int16_t numero = -44;
  IMAGES::Lataa_taustakuva(tausta, numero);
  // With only a name to give, there is no pupil to add or change and no password to type.
  if (Vain_nimi()) {
    Uusi.setVisible(false);
    Muuta.setVisible(false);
    Salasana.setEnabled(false);
  }
}

// True when scores are not saved or when CD_asema is set; either one is enough.
bool FA::Vain_nimi() const {
  return GLOBAL::Perusasetukset.PisteidenTallennus == 0 || GLOBAL::Polut.CD_asema != 0;
}

// May run many times for one load. The level check and the move to full screen are repeated each
// time, the rest is done once, guarded by aktivoitu_.
void FA::Form_Activate() {
  // Levels beyond the edition's are neither offered nor chosen.
  for (int i = 1; i < 3; ++i) {
    // The loop starts at 1, so the lowest level stays on offer in every edition.
    if (!Ohi_painoksen(i)) continue;
    Ch_taso(i).setValue(0);
    Ch_taso(i).setForeColor(Harmaa);
    Ch_taso(i).setVisible(false);
  }
  const auto& n = GLOBAL::Näyttötiedot;
  Move(0, 0, n.Leveys_twip, n.Korkeus_twip);
  if (aktivoitu_) return;
  // Text that is not a number becomes 0, and then no background picture is loaded.
  const int taso = GLOBAL::Tuotetaso.toInt();
  if (taso >= 1 && taso <= 3) IMAGES::Lataa_kuva(Im0, QStringLiteral("J"), QStringLiteral("V"), static_cast<std::int16_t>(taso));
  Lisuke.Move(0, 0, n.Leveys_twip + 30, 30);
  Otsikkorivi.setFontSize(10);
  Otsikkorivi.Move(0, 30, n.Leveys_twip + 30, 300);
  // The picture starts where the title bar ends, at 30 + 300 = 330 twips, and takes the rest of
  // the height.
  Im0.Move(0, Otsikkorivi.Top() + Otsikkorivi.Height(), n.Leveys_twip,
           n.Korkeus_twip - Otsikkorivi.Top() - Otsikkorivi.Height());
  Versio_numero.setCaption(QStringLiteral(" ") + GLOBAL::Versioteksti + QStringLiteral(" "));
  // Placed only after the caption is set, since the label's width follows its text.
  Versio_numero.Move(Otsikkorivi.Width() - 100 - Versio_numero.Width(), Otsikkorivi.Height() + 100);
  // Over the background picture, which fills the window below the title bar.
  Versio_numero.ZOrder(0);
  // Needs Im0 in its final place, because the headings are measured from it.
  Asettele_oppilaslaatikko();
  Im0.setVisible(true);
  Oppilaslaatikko.setVisible(true);
  setVisible(true);
  // The name is typed first: without this the login box itself, a picture
  // box first in the tab order, would take the keys.
  Nimi.SetFocus();
  // Set last, so later activations return early and do not move the focus back to the name.
  aktivoitu_ = true;
}

// Sizes everything from the screen height. On a screen of 15360 x 11520 twips H is 4608 and W
// about 6175; the box is centred and reaches from half the height, 5760, down to nine tenths.
void FA::Asettele_oppilaslaatikko() {
  const auto& n = GLOBAL::Näyttötiedot;
  const double ikkunan_korkeus = n.Korkeus_twip;
  const double H = 0.4 * ikkunan_korkeus, W = 1.34 * H;
  Oppilaslaatikko.Move(n.Leveys_twip / 2.0 - W / 2, 0.5 * ikkunan_korkeus, W, H);
  Oppilaslaatikko_teksti.Move(0.025 * W, 0.03 * H, 0.94 * W, 0.11 * H);
  Oppilaslaatikko_teksti.setFontSize(Sovita(QStringLiteral("Äy"), 0.94 * W, 0.11 * H, 8, 48));
  Im_kirj_tausta.Move(75, 75, W - 200, H - 200);
  // Automatic sizing is off while the label is moved and its font fitted, so the given box holds;
  // switched on again, it lets the label follow its text.
  const auto selite = [&](platform::Label& l, double y, double w) {
    l.setAutoSize(false);
    l.Move(0.05 * W, y * H, w * W, 0.05 * H);
    l.setFontSize(Sovita(l.Caption(), w * W, 0.05 * H, 8, 48));
    l.setAutoSize(true);
  };
  selite(NimiLbl, 0.2, 0.2);
  Nimi.Move(0.05 * W, 0.28 * H, 0.6 * W, 0.09 * H);
  Nimi.setFontSize(Sovita(QStringLiteral("Äy"), 0.6 * W, 0.09 * H, 8, 48));
  selite(TunnusLbl, 0.4, 0.16);
  Salasana.Move(0.05 * W, 0.48 * H, 0.3 * W, 0.09 * H);
  Salasana.setFontSize(Sovita(QStringLiteral("Äy"), 0.3 * W, 0.09 * H, 8, 48));
  Panel_tasovalinta.Move(0.03 * W, 0.65 * H, 0.94 * W, 0.3 * H);
  const double pw = Panel_tasovalinta.Width(), ph = Panel_tasovalinta.Height();
  for (int i = 0; i < 3; ++i) {
    auto& c = Ch_taso(i);
    // Three rows, each a quarter of the panel high, with tops at 0.125, 0.375 and 0.625 of its
    // height.
    c.Move(0.04 * pw, ph / 4 * (i + 1) - 0.125 * ph, 0.92 * pw, 0.25 * ph);
    c.setFontName(QStringLiteral("Arial"));
    // The first box is fitted and the others copy its size, so the order of the loop matters.
    c.setFontSize(i == 0 ? Sovita(QStringLiteral("Äy"), 0.92 * pw, 0.25 * ph, 8, 48) : Ch_taso(0).Font().Size);
  }
  const double nl = 0.21 * W, nk = 0.11 * H;
  const auto nappi = [&](platform::CommandButton& b, double y) {
    b.Move(0.75 * W, y * H, nl, nk);
    b.setFontName(QStringLiteral("Arial"));
    // Fitted to one fixed word for all the buttons, within 60 % of the button, so they share a
    // size whatever their captions.
    b.setFontSize(Sovita(QStringLiteral("Lopeta"), 0.6 * nl, 0.6 * nk, 8, 48));
  };
  nappi(Oppilas_OK, 0.15);
  nappi(Peru, 0.27);
  // The same row as Peru; the rows are 0.12 H apart and a button is 0.11 H high.
  nappi(Lopeta, 0.27);
  nappi(Muuta, 0.39);
  nappi(Uusi, 0.51);
  auto& otsikko = Lb_otsikko(0);
  otsikko.setCaption(QStringLiteral("Orvi-sorvanta"));
  // On the same screen this is 0.4 * (11190 - 5760) = 2172 twips. The lower limit of 1 below keeps
  // the height positive if the box starts below the picture's height.
  const double ow = 0.7 * n.Leveys_twip, oh = 0.4 * (Im0.Height() - Oppilaslaatikko.Top());
  otsikko.Move(Im0.Left() + (Im0.Width() - ow) / 2, Im0.Top() + 0.1 * Im0.Height(), ow, std::max(oh, 1.0));
  otsikko.setFontSize(Sovita(otsikko.Caption(), ow, std::max(oh, 1.0), 8, 120));
  auto& kieli = Kieli_otsikko(0);
  kieli.setCaption(GLOBAL::Kielen_nimi);
  kieli.Move(otsikko.Left(), otsikko.Top() + otsikko.Height(), ow, otsikko.Height());
  // Takes the title's size and not a fit of its own, so the two lines match.
  kieli.setFontSize(otsikko.Font().Size);
  // The shadow's shift grows with the screen: 0.002 * 15360 = 30.72, rounded to 31 twips.
  const double d = std::round(0.002 * n.Leveys_twip);
  for (auto* taulu : {&Lb_otsikko, &Kieli_otsikko}) {
    auto& a = (*taulu)(0);
    auto& b = (*taulu)(1);
    b.setCaption(a.Caption());
    b.setFontSize(a.Font().Size);
    b.Move(a.Left() + d, a.Top() + d, a.Width(), a.Height());
    // Brings the text in front of its shadow, which overlaps it almost wholly.
    a.ZOrder(0);
  }
  // Comes after the text boxes are placed, since the frames are drawn from their positions.
  Piirrä_kehykset();
}

void FA::Piirrä_kehykset() {
  // A sunken frame round each text box: grey top and left 20 twips out,
  // white right and bottom along the box's edges.
  const auto kehys = [this](int alku, const platform::TextBox& t) {
    const double x1 = t.Left() - 20, y1 = t.Top() - 20, x2 = t.Left() + t.Width(), y2 = t.Top() + t.Height();
    // From index alku on, the lines are top, left, right and bottom.
    Line1(alku).setPoints(x1, y1, x2, y1);
    Line1(alku + 1).setPoints(x1, y1, x1, y2);
    Line1(alku + 2).setPoints(x2, y1, x2, y2);
    Line1(alku + 3).setPoints(x1, y2, x2, y2);
    Line1(alku).setBorderColor(Harmaa);
    Line1(alku + 1).setBorderColor(Harmaa);
    Line1(alku + 2).setBorderColor(0xFFFFFF);
    Line1(alku + 3).setBorderColor(0xFFFFFF);
  };
  kehys(0, Nimi);
  kehys(4, Salasana);
}

FA::~FA() {
  // Cleared only while it still points to this window's boxes, so a pointer set by another login
  // window is left alone.
  if (Asetus2::Kirjautumisen_tasot == &Ch_taso) Asetus2::Kirjautumisen_tasot = nullptr;
}

void FA::Form_KeyDown(int& KeyCode, int) {
  // Esc works as the Lopeta button. The code is zeroed through the reference first, so the focused
  // control does not handle the key as well.
  if (KeyCode == 27) {
    KeyCode = 0;
    Lopeta_Click();
  }
}
