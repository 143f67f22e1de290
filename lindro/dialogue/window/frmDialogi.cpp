// The dialogue window: design, load, activation, keys, what the model asks
// of the window, and the painting of the model's state.
#include "lindro/dialogue/window/frmDialogi.h"

#include "engine/compare/matching/window/Harjoitusikkunan_palvelut.h"
#include "engine/toolbar/forms/mKuvaKäsittely.h"
#include "engine/compare/matching/window/Ikkunan_äänet.h"
#include "engine/shell/Paketit.h"
#include "engine/shell/mSounds.h"
#include "engine/shell/mViestit.h"
#include "engine/shell/windows/clOdotusDlg.h"
#include "engine/shell/windows/mOdotusProgress.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "engine/toolbar/bars/mVxPalkkiKutsut.h"
#include "engine/toolbar/forms/Kuvakohteet.h"
#include "engine/toolbar/mKuvaPaketti.h"
#include "lindro/dialogue/Lindron_pisteet.h"
#include "platform/forms/forms.h"
#include "platform/forms/twips.h"
#include "platform/runtime/messagebox.h"

#include <cmath>

using namespace Qt::StringLiterals;
namespace palvelut = Harjoitusikkunan_palvelut;

namespace {
constexpr int Enter = 13;
// Nested picture boxes take their container as a Visual.
}  // namespace

// Members are built in the order the class declares them, not the order listed here, so a
// container must be declared before the controls placed in it. Peli receives callbacks that hold
// this window and must not outlive it.
frmDialogi::frmDialogi()
    : Lindron_harjoitusikkuna(u"frmDialogi"_s),
      taimeri(*this),
      picTausta(*this),
      picReunus1(platform::asContainer(picTausta)),
      picReunus2(platform::asContainer(picTausta)),
      picKuva1(platform::asContainer(picReunus1)),
      picKuva2(platform::asContainer(picReunus2)),
      KuunteluNäppäin1(picTausta),
      KuunteluNäppäin2(picTausta),
      picOhje1(platform::asContainer(picTausta)),
      picOhje2(platform::asContainer(picTausta)),
      picVaihtoehdot1(platform::asContainer(picTausta)),
      picVaihtoehdot2(platform::asContainer(picTausta)),
      lblVaihtoehto1(picOhje1),
      lblVaihtoehto2(picOhje2),
      Reunus1(picVaihtoehdot1),
      Reunus2(picVaihtoehdot2),
      picKeski(platform::asContainer(picTausta)),
      Scrolli(picKeski),
      rtfVastaus(picKeski),
      lblSource(picKeski),
      Apu(*this),
      Peli(Palvelut()) {
  taimeri.setInterval(1000);
  // The timer stays off until Näytä_tila finds that the model wants it running.
  taimeri.setEnabled(false);
  for (platform::PictureBox* p : {&picTausta, &picKuva1, &picKuva2, &picOhje1, &picOhje2, &picVaihtoehdot1,
                                  &picVaihtoehdot2, &picKeski}) {
    p->setAutoRedraw(true);
    p->setScaleMode(platform::scale::Twips);
  }
  picTausta.setName(u"picTausta"_s);
  picKeski.setName(u"picKeski"_s);
  picKuva1.setBorderStyle(0);
  picKuva2.setBorderStyle(0);
  KuunteluNäppäin1.Kehyskuva().setName(u"KuunteluNäppäin1"_s);
  KuunteluNäppäin2.Kehyskuva().setName(u"KuunteluNäppäin2"_s);
  // Only element 0 of each label array is made here; the painting loops stop at the first index
  // that does not exist.
  lblVaihtoehto1.Add(0).setBorderStyle(1);
  lblVaihtoehto2.Add(0).setBorderStyle(1);
  for (platform::Shape* r : {&Reunus1, &Reunus2}) {
    r->setBackStyle(1);
    r->setVisible(false);
  }
  rtfVastaus.setVisible(false);
  rtfVastaus.setName(u"rtfVastaus"_s);
  // A wrong line shown selected keeps its marked letters' colours.
  rtfVastaus.setSelectionKeepsColors(true);
  // Whenever the window is active again, or a click fell on a bar or a
  // picture, the keys go into the answer box while it takes a line.
  setKeyboardHolder([this]() -> platform::Control* { return rtfVastaus.EditMode() == 0 ? &rtfVastaus : nullptr; });
  lblSource.Add(0).setBorderStyle(1);
  Apu.setAutoSize(true);
  Apu.setVisible(false);
  // Connected last, so that none of the settings above reaches the model as an event.
  Kytke_tapahtumat();
}

frmDialogi::~frmDialogi() = default;

Dialogin_palvelut frmDialogi::Palvelut() {
  // Starts from the default services and replaces those that need this window; the rest keep their
  // defaults. The `int s` of the picture and panel callbacks is the speaker's side, 1 or 2.
  Dialogin_palvelut p = Dialogin_oletuspalvelut();
  p.Lopeta_äänet = [] { Ikkunan_äänet::Lopeta(); };
  p.Soita_ääni = [](std::int16_t leike) { Ikkunan_äänet::Soita_ääni(leike, 1); };
  p.AsetaINFO = [this] { AsetaINFO(); };
  p.Päivitä_pistemittari = Pistemittari();
  p.Lataa_kuva = [this](int s) { Lataa_kuva(s); };
  p.Vaalenna_kuva = [this](int s) { Vaalenna_kuva(s); };
  p.Valmistele_sivupaneeli = [this](int s) { Valmistele_sivupaneeli(s); };
  return p;
}

// Most handlers follow one path: the event goes to the model, which changes its state, and
// Näytä_tila then paints that state. Handlers do not set the dialogue's state themselves.
void frmDialogi::Kytke_tapahtumat() {
  taimeri.Timer = [this] {
    const platform::Form* aktiivinen = platform::forms::activeForm();
    // The model is told whether this window is the active form; with no active form the answer is
    // false.
    Peli.Ajastimen_tikki(aktiivinen && aktiivinen->Name().toLower() == u"frmdialogi"_s);
    Näytä_tila();
  };
  Scrolli.Change = [this] {
    // Näytä_tila sets the scroll bar itself. Without this test its own writing could come back as
    // a scroll by the pupil and start another repaint.
    if (Kirjoitetaan) return;
    Peli.Vieritetty(Scrolli.Value());
    Näytä_tila();
  };
  // The scroll bar passes the focus on, so that it does not keep the keyboard.
  Scrolli.GotFocus = [this] { picKuva1.SetFocus(); };
  for (auto [lista, s] : {std::pair{&lblVaihtoehto1, 1}, {&lblVaihtoehto2, 2}}) {
    // The side is copied into each handler, since the loop's own variables are gone when the event
    // comes.
    lista->MouseDown = [this, s = s](int i, int, int, float, float) {
      Peli.Vaihtoehto_painettu(s, i);
      Näytä_tila();
      // Dragging starts only after the model has taken the press and made this alternative the
      // chosen one; a press it turned down starts no drag.
      if (Peli.Valittu_vaihtoehto == i && Peli.Kuuntelukohde == 2) Lista(s)(i).Drag(1);
    };
    lista->DblClick = [this, s = s](int i) {
      Peli.Vaihtoehto_kaksoisnapsautettu(s, i);
      Näytä_tila();
    };
    lista->MouseMove = [this](int, int, int, float, float) {
      if (Peli.Alityyppi == 3)
        mVxPalkkiKoodi::Näytä_infoteksti(u"#c000"_s + mViestit::Hae_viesti(Dialogiviestit::Vaihtoehto3_info), *this);
    };
  }
  lblSource.DragDrop = [this](int j, platform::Control&, float, float) {
    // A drop on a line's label tells the model which line was hit; a drop on the panel between the
    // labels is reported without one.
    Peli.Pudotettu_riville(j);
    Näytä_tila();
  };
  picKeski.DragDrop = [this](platform::Control&, float, float) {
    Peli.Pudotettu_paneeliin();
    Näytä_tila();
  };
  lblSource.Click = [this](int j) { Peli.Rivi_napsautettu(j); };
  lblSource.MouseMove = [this](int j, int, int, float, float) {
    // The index is checked because the label array and the model's list need not be equally long.
    if (j < 0 || j >= static_cast<int>(Peli.Rivinimiöt.size())) return;
    const Rivinimiö& n = Peli.Rivinimiöt[static_cast<std::size_t>(j)];
    if (n.Tausta == Dialogivärit::Oikea || n.Läpinäkyvä)
      mVxPalkkiKoodi::Näytä_infoteksti(u"#c000"_s + mViestit::Hae_viesti(Dialogiviestit::Rivin_info), *this);
  };
  rtfVastaus.Change = [this] {
    // Text written by Näytä_vastauskenttä is the model's own and must not be reported back as
    // typing.
    if (!Kirjoitetaan) Peli.Vastaus_muuttui(rtfVastaus.document().Text());
  };
  rtfVastaus.KeyDown = [this](int&, int) {
    // The colour is set back to 0 before the key takes effect, so new letters do not carry on the
    // colour of a marked one.
    if (rtfVastaus.EditMode() == 0) rtfVastaus.document().formatSelection({.color = 0});
  };
  rtfVastaus.KeyPress = [this](int& KeyAscii) {
    if (KeyAscii != Enter) return;
    // Enter is swallowed even when the model does not accept the answer, so it never reaches the
    // box as a line break.
    KeyAscii = 0;
    if (!Peli.Vastauksen_enter()) return;
    Näytä_tila();
    Valitse_vanha_vastaus();
  };
  // A click into the box, or on the wrong line shown selected, keeps it
  // so; End or an arrow lets the pupil finish it.
  rtfVastaus.GotFocus = [this] { napsautus_.Fokus(0); };
  rtfVastaus.MouseDown = [this](int b, int, float, float) {
    // The press records whether an old wrong answer stood selected, because the click itself may
    // clear the selection.
    napsautus_.Painettu(0, b, Peli.Vanha_vastaus() && rtfVastaus.document().selLength() > 0);
  };
  rtfVastaus.MouseUp = [this](int b, int, float, float) {
    // Selected again only if the click left nothing selected; a selection the pupil dragged out is
    // kept.
    if (napsautus_.Vapautettu(0, b) && rtfVastaus.document().selLength() == 0) Valitse_vanha_vastaus();
  };
  rtfVastaus.MouseMove = [this](int, int, float, float) {
    mVxPalkkiKoodi::Näytä_infoteksti(u"#c000"_s + mViestit::Hae_viesti(Dialogiviestit::Vastauskenttä_info), *this);
  };
  KuunteluNäppäin1.Click = [this] { KuunteluNäppäin_Click(); };
  KuunteluNäppäin2.Click = [this] { KuunteluNäppäin_Click(); };
  KuunteluNäppäin1.MouseMove = [this](int&, int&, float&, float&) { KuunteluNäppäin_MouseMove(); };
  KuunteluNäppäin2.MouseMove = [this](int&, int&, float&, float&) { KuunteluNäppäin_MouseMove(); };
  const auto liike = [this](int b, int s, float x, float y) {
    // Over the background or the middle panel the caption bar is redrawn and the button bar hears
    // of the movement.
    mVxPalkkiKoodi::Piirrä_otsikkopalkki(*this);
    mVxPalkkiKoodi::Palkki_MouseMove(mVxPalkkiKoodi::Palkin_nimi, *this, b, s, x, y);
  };
  picTausta.MouseMove = liike;
  picKeski.MouseMove = liike;
}

void frmDialogi::Form_Load() {
  clOdotusDlg& odotus = mOdotusProgress::Odotus();
  odotus.Avaa(u"Avataan harjoitus..."_s, u"Odota hetki..."_s, -1, -1, u"-1"_s);
  odotus.Vaihda(10, u"-1"_s);
  // On failure the window is laid out but not painted from the model; the timer is kept off and
  // the wait dialog is closed before leaving.
  if (!Peli.Avaa()) {
    platform::MsgBox(u"Dialogi harjoitusta ei saatu ladattua!"_s, platform::msgbox::OkOnly);
    Aseta_näkymä();
    taimeri.setEnabled(false);
    odotus.Sulje(1);
    return;
  }
  Scrolli.setVisible(false);
  odotus.Vaihda(30, u"-1"_s);
  // Makes the next activation count as the first one, which shows the screen help and starts the
  // model.
  Näytön_ohje_näytetty = false;
  odotus.Vaihda(50, u"-1"_s);
  Aseta_näkymä();
  Nollaa_vierityspalkki();
  odotus.Vaihda(70, u"-1"_s);
  odotus.Vaihda(100, u"-1"_s);
  odotus.Sulje(1);
  // Everything at the sides starts hidden; Näytä_tila at the end shows what the model asks for.
  for (platform::PictureBox* p : {&picOhje1, &picOhje2, &picVaihtoehdot1, &picVaihtoehdot2}) p->setVisible(false);
  if (Peli.Alityyppi != 1) {
    for (int s : {1, 2}) {
      platform::Shape& kehys = Kehys(s);
      // In sub-kind 2 the frame belongs in the hint panel, the same one Piirrä_erottimet draws on.
      // The container is changed before Move, as positions are relative to it.
      if (Peli.Alityyppi == 2) kehys.setContainer(Ohje(s));
      // One third of the box is one row; Näytä_tila moves the frame by the same step.
      kehys.Move(0, 0, Ohje(s).ScaleWidth(), Vaihtoehdot(s).ScaleHeight() / 3);
      kehys.setBackColor(Dialogivärit::Avoin);
      // The frame is filled, so it has to lie behind the texts.
      kehys.ZOrder(1);
    }
  }
  KuunteluNäppäin1.setVisible(false);
  KuunteluNäppäin2.setVisible(false);
  Näytä_tila();
}

void frmDialogi::Form_Activate() {
  // Without task lines there is nothing to start or to score.
  if (Peli.Tehtävärivejä == 0) return;
  if (!Näytön_ohje_näytetty) {
    mVxPalkkiKutsut::Näytä_näytön_ohje();
    rtfVastaus.setEnabled(true);
    Näytön_ohje_näytetty = true;
    Peli.Ensimmäinen_aktivointi();
    Näytä_tila();
    // The focus comes after the painting, because Focus_vastaukseen does nothing while the box is
    // hidden.
    if (Peli.Alityyppi == 1 && rtfVastaus.Visible()) Focus_vastaukseen();
  }
  const std::function<void(float, float)> mittari = Pistemittari();
  // Runs at each activation, not only the first, so the gauge is right when the pupil returns from
  // another window.
  Lindron_pisteet::Päivitä_mittari(mittari, Peli.Nykyinen_rivi);
}

void frmDialogi::Form_KeyPress(int& KeyAscii) {
  // In sub-kind 1 Enter is left to the answer box's own handler; acting here too would handle one
  // key twice.
  if (KeyAscii != Enter || Peli.Alityyppi == 1) return;
  Peli.Enter();
  Näytä_tila();
}

void frmDialogi::Form_Unload(int&) {
  // Stopped before the sounds, so that no tick can start something new in a closing window.
  taimeri.setEnabled(false);
  Ikkunan_äänet::Lopeta();
}

void frmDialogi::Focus_vastaukseen() {
  // A hidden or locked box is never given the focus.
  if (rtfVastaus.Visible() && rtfVastaus.EditMode() == 0) rtfVastaus.SetFocus();
}

void frmDialogi::Valitse_vanha_vastaus() {
  // As every wrong typed answer.
  if (Peli.Vanha_vastaus()) rtfVastaus.document().select(0, rtfVastaus.document().length());
}

// --- What the model asks of the window ------------------------------------

void frmDialogi::Lataa_kuva(int s) {
  Kuvaruutukohde kohde(Kuva(s));
  const PuhujaTietue& puhuja = mDialogi::Puhujat[static_cast<std::size_t>(s)];
  // The picture number from the heading is the file name: a speaker with number 7 gets 7.jpg from
  // the dialogue package.
  mKuvaPaketti::Lataa_kuva_paketista(kohde, mMain::Paketit.dialogi, 0, QString::number(puhuja.Kuvanumero) + u".jpg"_s,
                                     1);
}

void frmDialogi::Vaalenna_kuva(int s) {
  platform::PictureBox& kuva = Kuva(s);
  QImage pinta = kuva.Image();
  // A box without a picture is skipped. Each colour channel rises by 150, so those from 105 up
  // become 255.
  if (pinta.isNull() || !mDialogi::Sävytä_kuva(pinta, 0, 150)) return;
  kuva.PaintPicture(pinta, 0, 0, kuva.ScaleWidth(), kuva.ScaleHeight());
}

void frmDialogi::Valmistele_sivupaneeli(int s) {
  platform::PictureBox& paneeli = Ohje(s);
  // Clearing also wipes the dividers drawn earlier, so they have to be drawn again after this.
  paneeli.Cls();
  mKuvaKäsittely::Laatoita_tausta(paneeli, Peli.Alityyppi == 2 ? 27 : 63);
  if (Peli.Alityyppi != 3) return;
  platform::PictureBox& laatikko = Vaihtoehdot(s);
  laatikko.Cls();
  mKuvaKäsittely::Laatoita_tausta(laatikko, 27);
  const QString& vihje = Peli.Rivi().Vihje;
  if (vihje.isEmpty()) return;
  const double W = paneeli.ScaleWidth(), H = paneeli.ScaleHeight();
  // Both measuring functions change the panel's font size as they go, which is why the chosen size
  // is set again before printing.
  const auto leveys = [&paneeli](const QString& t, double koko) {
    paneeli.setFontSize(koko);
    return paneeli.TextWidth(t);
  };
  const auto korkeus = [&paneeli](const QString& t, double koko) {
    paneeli.setFontSize(koko);
    return paneeli.TextHeight(t);
  };
  // The hint gets the middle of the panel, with 5 % free at each side and 10 % above and below.
  // Sizes are tried from 40 down to 8.
  const mDialogi::Tekstin_asettelu asettelu = mDialogi::Asettele_teksti_alueeseen(
      static_cast<std::int32_t>(std::nearbyint(W * 0.05)), static_cast<std::int32_t>(std::nearbyint(H * 0.1)),
      static_cast<std::int32_t>(std::nearbyint(W * 0.9)), static_cast<std::int32_t>(std::nearbyint(H * 0.8)), vihje,
      8, 40, leveys, korkeus);
  paneeli.setFontSize(asettelu.Koko);
  for (const mDialogi::Sanapaikka& sana : asettelu.Sanat) {
    paneeli.setCurrentX(sana.X);
    paneeli.setCurrentY(sana.Y);
    paneeli.Print(sana.Sana);
  }
}

void frmDialogi::Piirrä_erottimet() {
  if (Peli.Alityyppi == 1) return;
  const int s = Peli.Rivi().Puhuja;
  // A plain line has speaker 0 and no panel to draw on.
  if (s != 1 && s != 2) return;
  platform::PictureBox& pinta = Peli.Alityyppi == 2 ? Ohje(s) : Vaihtoehdot(s);
  const double h = Vaihtoehdot(1).ScaleHeight() / 3, leveys = Ohje(s).ScaleWidth();
  // Under the right answer always; under an alternative only when it has a
  // text, at its own row.
  const auto& vaihtoehdot = Peli.Rivi().Vaihtoehdot;
  // Three rows of equal height: in a box 900 high the lines fall at 300, 600 and 900, the last two
  // only when alternative 1 or 2 has a text.
  pinta.Line(0, h, leveys, h, 0);
  for (int i = 1; i <= 2; ++i)
    if (!vaihtoehdot[static_cast<std::size_t>(i)].Teksti.isEmpty()) pinta.Line(0, (i + 1) * h, leveys, (i + 1) * h, 0);
}

void frmDialogi::Kirjoita_nimet(int ensin) {
  const double y = KuunteluNäppäin2.Top();
  // 3 - `ensin` is the other side, so `ensin` must be 1 or 2.
  for (int s : {ensin, 3 - ensin}) {
    const QString& nimi = mDialogi::Puhujat[static_cast<std::size_t>(s)].Nimi;
    // Speaker 1's name starts at a fixed margin; speaker 2's is moved left by its own width so
    // that it ends at the right edge of the picture's frame.
    const double x = s == 1 ? platform::Screen::Height() * 0.02
                            : picReunus2.Left() + picReunus2.ScaleWidth() - picTausta.TextWidth(nimi);
    picTausta.setCurrentX(x);
    picTausta.setCurrentY(y);
    picTausta.Print(nimi);
  }
}

void frmDialogi::Korosta_puhuja(int s) {
  // With no side highlighted only the names are written and the strips keep their colours.
  if (s != 1 && s != 2) {
    Kirjoita_nimet(2);
    return;
  }
  const double korkeus = picTausta.ScaleHeight();
  const double vasen_loppu = picReunus1.Left() + picReunus1.ScaleWidth() + platform::Screen::Height() * 0.02 * 1.5;
  const std::int32_t vasen = s == 1 ? Dialogivärit::Avoin : Dialogivärit::Harmaa;
  const std::int32_t oikea = s == 1 ? Dialogivärit::Harmaa : Dialogivärit::Avoin;
  picTausta.Line(0, 0, vasen_loppu, korkeus, vasen, 2);
  picTausta.Line(picKeski.Left() + picKeski.ScaleWidth(), 0, picTausta.ScaleWidth(), korkeus, oikea, 2);
  // The names are written last, on top of what was just drawn for the two sides.
  Kirjoita_nimet(s);
}

// --- Painting ---------------------------------------------------------------

void frmDialogi::Näytä_vastauskenttä() {
  const Vastauskenttä& v = Peli.Vastaus;
  // Raised while the text is replaced, so that the Change handler ignores it.
  Kirjoitetaan = true;
  platform::RichDocument& d = rtfVastaus.document();
  // While the box is open, white and already holds the model's text it is left alone. Repaints
  // from the timer would otherwise move the caret to the end as the pupil types.
  if (d.Text() != v.Teksti.Teksti || v.Lukittu || v.Tausta != Dialogivärit::Valkoinen) {
    d.setText(v.Teksti.Teksti);
    // The colour list and the text may differ in length; the shorter one sets the limit.
    const int n = std::min<int>(static_cast<int>(v.Teksti.Värit.size()), d.length());
    // Letters of equal colour are formatted in one go: with colours a, a, b the calls cover (0, 2)
    // and (2, 1).
    for (int alku = 0; alku < n;) {
      int loppu = alku + 1;
      while (loppu < n && v.Teksti.Värit[std::size_t(loppu)] == v.Teksti.Värit[std::size_t(alku)]) ++loppu;
      d.formatText(alku, loppu - alku, {.color = v.Teksti.Värit[std::size_t(alku)]});
      alku = loppu;
    }
    d.setSelStart(d.length());
  }
  Kirjoitetaan = false;
  rtfVastaus.setBackColor(v.Tausta);
  rtfVastaus.setEditMode(v.Lukittu ? 1 : 0);
  rtfVastaus.setTabStop(!v.Lukittu);
  // Takes the place of the line's label, so the labels must have been placed first; Näytä_tila
  // calls this after them.
  if (lblSource.exists(v.Rivillä)) rtfVastaus.setTop(lblSource(v.Rivillä).Top());
  const bool näkyi = rtfVastaus.Visible();
  rtfVastaus.setVisible(Peli.Alityyppi == 1 && v.Näkyvä);
  // The focus is taken only when the box has just appeared, not at every repaint.
  if (!näkyi && rtfVastaus.Visible()) Focus_vastaukseen();
}

// Copies the model's whole state to the controls and may be called at any time, also from each
// timer tick. Work that need not be repeated is guarded by remembered values, `Korostettu` and
// `Esitetty_rivi`.
void frmDialogi::Näytä_tila() {
  for (int k = 0; k < static_cast<int>(Peli.Rivinimiöt.size()) && lblSource.exists(k); ++k) {
    const Rivinimiö& n = Peli.Rivinimiöt[static_cast<std::size_t>(k)];
    platform::Label& l = lblSource(k);
    l.setCaption(n.Kuvateksti);
    l.setBackStyle(n.Läpinäkyvä ? 0 : 1);
    l.setBackColor(n.Tausta);
    l.setForeColor(n.Tekstiväri);
    l.setBorderStyle(n.Reunus ? 1 : 0);
    l.setToolTipText(n.Työkaluvihje ? mViestit::Hae_viesti(n.Työkaluvihje) : QString());
    // `Paikka` is an index into the visible places; a label without a valid one is put at -2000,
    // above the panel.
    if (n.Paikka >= 0 && static_cast<std::size_t>(n.Paikka) < Rivien_paikat.size())
      l.setTop(Rivien_paikat[static_cast<std::size_t>(n.Paikka)].Ylä);
    else
      l.setTop(-2000);
    // In sub-kind 1 the answer box stands where the current line's label is.
    const bool vastauksen_alla = Peli.Alityyppi == 1 && k == Peli.Nykyinen_rivi - 1 && Peli.Rivi().Puhuja != 0 &&
                                 Peli.Rivinimiöt[static_cast<std::size_t>(k)].Tausta != Dialogivärit::Oikea;
    l.setVisible(n.Näkyvä && !vastauksen_alla);
  }
  for (int s : {1, 2}) {
    const Vaihtoehtolista_näkymä& lista = Peli.Listat[static_cast<std::size_t>(s)];
    for (int i = 0; i < 3 && Lista(s).exists(i); ++i) {
      const Vaihtoehtonimiö& n = lista.Nimiöt[static_cast<std::size_t>(i)];
      platform::Label& l = Lista(s)(i);
      l.setCaption(n.Kuvateksti);
      l.setTag(QString::number(n.Ääni));
      l.setBackStyle(n.Korostettu ? 1 : 0);
      l.setBackColor(n.Tausta);
      l.setForeColor(n.Tekstiväri);
      l.setVisible(n.Näkyvä);
    }
    platform::Shape& kehys = Kehys(s);
    kehys.setVisible(lista.Kehys_näkyvä);
    kehys.setBackColor(lista.Kehyksen_väri);
    // `Kehyksen_rivi` counts rows from 0, each a third of the box high.
    kehys.setTop(lista.Kehyksen_rivi * (Vaihtoehdot(1).ScaleHeight() / 3));
    Ohje(s).setVisible(Peli.Sivupaneeli_näkyvä[static_cast<std::size_t>(s)]);
    // In the other sub-kinds these boxes stay hidden, as Form_Load left them.
    if (Peli.Alityyppi == 3) Vaihtoehdot(s).setVisible(Peli.Vaihtoehtolaatikko_näkyvä[static_cast<std::size_t>(s)]);
  }
  KuunteluNäppäin1.setVisible(Peli.Kuuntelunäppäin_näkyvä[1]);
  KuunteluNäppäin2.setVisible(Peli.Kuuntelunäppäin_näkyvä[2]);
  // The side strips and names are redrawn only when the highlighted side changes.
  if (Peli.Korostettu_puoli != Korostettu) {
    Korostettu = Peli.Korostettu_puoli;
    Korosta_puhuja(Korostettu);
  }
  // Font size and dividers are settled once for each new line that has a speaker; plain lines
  // leave them as they were.
  if (Esitetty_rivi != Peli.Nykyinen_rivi && Peli.Rivi().Puhuja != 0) {
    Esitetty_rivi = Peli.Nykyinen_rivi;
    for (int s : {1, 2})
      for (int i = 0; i < 3 && Lista(s).exists(i); ++i) Lista(s)(i).setFontSize(Laske_vaihtoehtojen_fonttikoko(Peli.Rivi()));
    Piirrä_erottimet();
  }
  Kirjoitetaan = true;
  Scrolli.setVisible(Peli.Vieritys_näkyvä);
  Scrolli.setEnabled(Peli.Vieritys_käytössä);
  // The maximum is set before the value, so that the value is judged against the new range.
  Scrolli.setMax(Peli.Vierityksen_max);
  Scrolli.setValue(Peli.Vierityksen_arvo);
  Kirjoitetaan = false;
  Näytä_vastauskenttä();
  // The timer is touched only when something differs, so a repaint on its own tick leaves it
  // running undisturbed. The interval is never set below 1.
  if (taimeri.Interval() != Peli.Ajastimen_väli) taimeri.setInterval(std::max(1, Peli.Ajastimen_väli));
  if (taimeri.Enabled() != Peli.Ajastin_käy) taimeri.setEnabled(Peli.Ajastin_käy);
}
