// The dictation window: its design and load, the focus timer, what the
// model asks of the window, and the hints and status line.
#include "engine/dictation/window/frmSanelu.h"

#include "engine/compare/matching/mYhdistely.h"
#include "engine/compare/matching/window/Harjoitusikkunan_palvelut.h"
#include "engine/compare/matching/window/Ikkunan_äänet.h"
#include "engine/compare/matching/window/Äänetön_kone.h"
#include "engine/compare/matching/window/Palautelaatikko.h"
#include "engine/dictation/mSanelu.h"
#include "engine/scoring/mPisteytys.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/Paketit.h"
#include "engine/shell/mSounds.h"
#include "engine/shell/mYleinen.h"
#include "engine/shell/windows/clOdotusDlg.h"
#include "engine/shell/windows/mOdotusProgress.h"
#include "engine/toolbar/bars/cPalkkiTila.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "engine/toolbar/forms/Kuvakohteet.h"
#include "platform/forms/forms.h"
#include "platform/forms/vbcolor.h"

namespace palvelut = Harjoitusikkunan_palvelut;

// The four popup items are references into mnuPOPUP_Sana, so that menu has to be constructed
// before them.
frmSanelu::frmSanelu()
    : Palkkilomake(QStringLiteral("frmSanelu")),
      Kuvapaneeli(*this),
      Paneeli(*this),
      PicTMP(*this),
      Valinta(Paneeli),
      picKuvatausta(*this),
      Kaiutin(*this),
      Teksti(Paneeli),
      Palaute(Paneeli),
      Valintakuva(Paneeli),
      Apu(Paneeli),
      lblAPU(*this),
      TimerFocus(*this),
      mnuPOPUP_Sana(QStringLiteral("Sana")),
      mnuPOPUP_Sana_Kuuntele(mnuPOPUP_Sana.Add(QStringLiteral("&Kuuntele"))),
      mnuPOPUP_Sana_Sanakirja(mnuPOPUP_Sana.Add(QStringLiteral("&Sanakirja"))),
      mnuPOPUP_Sana_Koppiaiheet(mnuPOPUP_Sana.Add(QStringLiteral("Kieli&oppiaiheet"))),
      mnuPOPUP_Sana_Apunäyttö(mnuPOPUP_Sana.Add(QStringLiteral("&Apunäyttö"))),
      Peli(*this) {
  // The design comes before the wiring, because Kytke_tapahtumat reaches for Teksti(0), which
  // exists only once Rakenna_näkymä has added it.
  Rakenna_näkymä();
  Kytke_tapahtumat();
  Kytke_valikot();
}

frmSanelu::~frmSanelu() = default;

void frmSanelu::Rakenna_näkymä() {
  setBorderStyle(platform::border::None);
  setControlBox(false);
  setShowInTaskbar(false);
  for (int i = 0; i <= 1; ++i) {
    platform::PictureBox& paneeli = Kuvapaneeli.Add(i);
    paneeli.setBackColor(0xC0FFC0);
    paneeli.setAutoRedraw(true);
    paneeli.setBorderStyle(0);
  }
  Paneeli.setName(QStringLiteral("Paneeli"));
  Paneeli.setBackColor(0x80C0FF);
  Paneeli.setAutoRedraw(true);
  Paneeli.setBorderStyle(0);
  PicTMP.setVisible(false);
  PicTMP.setAutoRedraw(true);
  PicTMP.setBorderStyle(0);

  // The field frame is made first, so that it stands behind the fields.
  platform::PictureBox& kenttäkehys = Valinta.Add(0);
  kenttäkehys.setBackColor(0xC0E0FF);
  kenttäkehys.setBorderStyle(0);
  platform::PictureBox& kaiutinkehys = Valinta.Add(1);
  kaiutinkehys.setBackColor(0);
  kaiutinkehys.setBorderStyle(0);
  // The enlarged picture lives inside the speaker frame and so moves and hides with it.
  Valintakuva.setContainer(kaiutinkehys);
  Valintakuva.setStretch(true);

  // Each control array gets its element 0 here. Rakenna_näyttö uses that element for the first row
  // and loads the others as the exercise needs them.
  platform::PictureBox& tausta = picKuvatausta.Add(0, Kuvapaneeli(0));
  tausta.setBackColor(0xFFFFFF);
  tausta.setBorderStyle(0);
  tausta.setVisible(false);
  platform::PictureBox& kaiutin = Kaiutin.Add(0, Kuvapaneeli(0));
  kaiutin.setBackColor(platform::vbcolor::WindowBackground);
  kaiutin.setBorderStyle(0);
  kaiutin.setAutoRedraw(true);

  platform::RichTextControl& kenttä = Teksti.Add(0);
  kenttä.setFont({QStringLiteral("Arial"), 12, true});
  platform::PictureBox& palaute = Palaute.Add(0);
  palaute.setBackColor(0xFFFFFF);
  palaute.setFont({QStringLiteral("Arial"), 8.25, true});
  palaute.setVisible(false);

  // Apu is never shown: it is the ruler of the layout. It sizes itself to its caption, so its
  // width measures texts and its height, at a chosen font size, becomes the height of the answer
  // fields.
  Apu.setCaption(QStringLiteral("Apu"));
  Apu.setAutoSize(true);
  Apu.setFont({QStringLiteral("Arial"), 8.25, true});
  Apu.setVisible(false);
  lblAPU.setCaption(QStringLiteral("APU"));
  lblAPU.setVisible(false);

  TimerFocus.setInterval(500);
  TimerFocus.setEnabled(false);
  // Whenever the window is active again, or a click fell between the
  // fields, the keys go into the current field while it takes typing.
  setKeyboardHolder([this]() -> platform::Control* {
    // With nullptr no field claims the keys: that is so while the focus timer still runs, when the
    // current row has no field, and when its answer is finished.
    const int k = Peli.Nykyinen_kohta;
    if (!Kentät_käytössä() || !Teksti.exists(k) || Peli.Valmis(k)) return nullptr;
    return &Teksti(k);
  });
}

// The order matters. The exercise is loaded first, since its texts give Apu its caption. The
// layout then measures Apu to size the fields, and only after the layout is the number of fields
// known that the model and the score slots are given.
void frmSanelu::Form_Load() {
  clOdotusDlg& odotus = mOdotusProgress::Odotus();
  odotus.Avaa(QStringLiteral("Avataan harjoitus..."), QStringLiteral("Odota hetki..."), -1, -1, QStringLiteral("-1"));
  mSanelu::Lataa_sanelu(mSanelu::Harjoitusnumero, false);
  // The function passed in puts a candidate text into Apu and returns the width the label takes,
  // so the widest text is found by real measuring and not by counting letters.
  Apu.setCaption(mSanelu::Levein_teksti([this](const QString& teksti) {
    Apu.setCaption(teksti);
    return static_cast<std::int32_t>(Apu.Width());
  }));
  AsetaINFO();
  odotus.Vaihda(20, QStringLiteral("-1"));
  Aseta_paneelit(1);
  Peli.Aloita(Teksti.Count());
  odotus.Vaihda(50, QStringLiteral("-1"));
  mYleinen::Aseta_osoitin(0);
  // The layout has just shown the speaker frame round row 0. It stays hidden from here until
  // Sijoita_valintakehykset puts it at a row.
  Valinta(1).setVisible(false);

  const int kentät = Teksti.Count();
  // Pistepaikat holds one element more than there are fields: for 10 fields a size of 11 means
  // that the slots are there already and are left as they are.
  if (static_cast<int>(mPisteytys::Pistepaikat.size()) - 1 != kentät) {
    // Each row's slot is named by its item's first topic, or the
    // exercise's (slots of the same count the loader has named already).
    odotus.Vaihda(75, QStringLiteral("-1"));
    mYleisetTolp::Alusta_pistepaikat(static_cast<std::int16_t>(kentät), mSanelu::Pistepaikkojen_otsikot());
  }
  odotus.Vaihda(95, QStringLiteral("-1"));
  palvelut::Luo_työkaluvihjeet(*this);
  odotus.Vaihda(99, QStringLiteral("-1"));
  odotus.Vaihda(100, QStringLiteral("-1"));
  odotus.Sulje(1);
  // From here until the tick, Kentät_käytössä is false, so clicks on speakers and the word popup
  // do nothing.
  TimerFocus.setEnabled(true);
  // The boxes open on the timer: a pupil who types as the exercise opens
  // finds her letters in the first one.
  holdInputUntilOpen(true);
}

// Aseta_paneelit also calls this directly after going full screen, because it reads the heights of
// the caption bar and the toolbar next. The bars are placed before they are painted.
void frmSanelu::Form_Resize() {
  mVxPalkkiKoodi::Aseta_palkkien_paikat(*this);
  mVxPalkkiKoodi::Piirrä_painikepalkki(*this);
}

void frmSanelu::TimerFocus_Timer() {
  // The timer is stopped first, which makes it fire once per start: DoEvents below lets other
  // events run, and another tick must not come in among them.
  TimerFocus.setEnabled(false);
  platform::DoEvents();
  // A dictation is heard: without sound the pupil is told, once the window
  // is up (the key that opened the exercise is over by then), how the
  // answers can still be found.
  Äänetön_kone::Kerro();
  Avaa_kentät();
  // Anna_fokus turns away a field that is not enabled, so the fields are opened before the model
  // sets the first focus. The held keys are let go last, when there is a field to receive them.
  Peli.Ensimmäinen_fokus();
  holdInputUntilOpen(false);
}

// Undoes the disabling done in Rakenna_näyttö. The tab stop is set again too, since Lukitse_kenttä
// takes it away from a finished field.
void frmSanelu::Avaa_kentät() {
  Teksti.forEach([](int, platform::RichTextControl& kenttä) {
    kenttä.setEnabled(true);
    kenttä.setTabStop(true);
  });
}

// The timer doubles as the flag: it runs only between the end of loading and its single tick, so
// no separate variable has to be kept in step with it.
bool frmSanelu::Kentät_käytössä() const { return !TimerFocus.Enabled(); }

const SanelukohtaTietue* frmSanelu::Kohta(int k) const { return mSanelu::Rivin_kohta(k); }

// --- What the model asks of the window ----------------------------------

QString frmSanelu::Kentän_teksti(int k) const { return Teksti.exists(k) ? Teksti(k).document().Text() : QString(); }

void frmSanelu::Kirjoita_kenttä(int k, const Värillinen_teksti& teksti) {
  // A row without a field is passed over silently, here and in the other methods the model calls
  // with a row number.
  if (!Teksti.exists(k)) return;
  platform::RichDocument& d = Teksti(k).document();
  d.setText(teksti.Teksti);
  // Runs of one colour at a time.
  const int n = std::min<int>(static_cast<int>(teksti.Värit.size()), d.length());
  // Colours 0, 0, 255, 255, 0 give three calls: start 0 length 2, start 2 length 2, start 4 length
  // 1. As n is the shorter of the colour list and the text, neither is read past its end; letters
  // without a colour are not formatted.
  for (int alku = 0; alku < n;) {
    int loppu = alku + 1;
    while (loppu < n && teksti.Värit[std::size_t(loppu)] == teksti.Värit[std::size_t(alku)]) ++loppu;
    d.formatText(alku, loppu - alku, {.color = teksti.Värit[std::size_t(alku)]});
    alku = loppu;
  }
  // The caret ends up behind the last letter, with nothing selected.
  d.setSelStart(d.length());
}

// The field is closed for typing but stays enabled, so a click or Anna_fokus can still bring the
// focus to it. Rakenna_näyttö sets the edit mode back to 0 for the next exercise.
void frmSanelu::Lukitse_kenttä(int k) {
  if (!Teksti.exists(k)) return;
  Teksti(k).setEditMode(1);
  Teksti(k).setTabStop(false);
}

void frmSanelu::Siirrä_palautelaatikkoon(int k) {
  // Both halves of the row must exist, as the field is handed over to the feedback box of the same
  // number.
  if (Teksti.exists(k) && Palaute.exists(k)) Palautelaatikko::Siirrä_kenttä(Teksti(k), Palaute(k));
}

bool frmSanelu::Palautelaatikko_näkyvissä(int k) const { return Palaute.exists(k) && Palaute(k).Visible(); }

void frmSanelu::Fokus_palautelaatikolle(int k) {
  if (Palaute.exists(k)) Palaute(k).SetFocus();
}

void frmSanelu::Näytä_kuva(int k, std::int16_t kuvanumero, bool valintakuvaan) {
  if (!Kaiutin.exists(k)) return;
  platform::PictureBox& kaiutin = Kaiutin(k);
  kaiutin.setPicture(QImage());
  mKuvaPaketti::Lataa_kuva_paketista(kaiutin, mMain::Paketit.PW, kuvanumero, QString(), 2);
  // The frame takes the picture from the speaker itself, so the two show the same one without a
  // second load.
  if (valintakuvaan) Valintakuva.setPicture(kaiutin.Picture());
}

void frmSanelu::Piilota_kaiutinkehys() { Valinta(1).setVisible(false); }

void frmSanelu::Anna_fokus(int k) {
  if (!Teksti.exists(k)) return;
  platform::RichTextControl& kenttä = Teksti(k);
  // A field that cannot take the focus keeps it where it is.
  if (!kenttä.Enabled() || !kenttä.Visible()) return;
  // Teksti_GotFocus writes its row number here. If SetFocus runs the event at once, the value is k
  // afterwards; if it is still -1, because the event is delayed or does not come, the handler is
  // called directly. The model thus knows the new field before this method returns.
  Fokuksen_saanut = -1;
  kenttä.SetFocus();
  if (Fokuksen_saanut != k) Teksti_GotFocus(k);
}

void frmSanelu::Valitse_vastaus(int k) {
  if (!Teksti.exists(k)) return;
  platform::RichDocument& d = Teksti(k).document();
  d.select(0, d.length());
}

void frmSanelu::Fokus_paneelille() { Paneeli.SetFocus(); }

bool frmSanelu::Kehykset_kentällä(int k) const {
  if (!Teksti.exists(k) || !Kaiutin.exists(k)) return false;
  const platform::RichTextControl& kenttä = Teksti(k);
  const platform::PictureBox& kaiutin = Kaiutin(k);
  return kenttä.Top() - 50 == Valinta(0).Top() && kenttä.Left() - 50 == Valinta(0).Left() &&
         kaiutin.Top() - 50 == Valinta(1).Top() && kaiutin.Left() - 50 == Valinta(1).Left();
}

void frmSanelu::Piilota_valintakehykset() {
  Valinta(0).setVisible(false);
  Valinta(1).setVisible(false);
}

void frmSanelu::Lopeta_äänet() { Ikkunan_äänet::Lopeta(); }

void frmSanelu::Soita_ääni(std::int16_t leike, std::int32_t lippu) { Ikkunan_äänet::Soita_ääni(leike, lippu); }

void frmSanelu::Päivitä_pistemittari(float arvo, float täysi) { mVxPalkkiKoodi::Päivitä_pistemittari(*this, arvo, täysi); }

// The toolbar is redrawn last, after its state has been changed, so that it does not go on showing
// the state before the end of the exercise.
void frmSanelu::Harjoitus_valmis() {
  mSounds::Lopetuskello().Aseta_Enabled(true);
  PalkkiTila().Palaute();
  PalkkiTila().Redraw(this);
}

// --- Hints and status line ------------------------------------------------

void frmSanelu::Näytä_INFO(int Index) {
  // The number may come from a mouse event or from the tag of the enlarged picture, so it is
  // checked against both the rows of the exercise and the fields on the window.
  if (Index < 0 || static_cast<std::size_t>(Index) >= mSanelu::Sanelurivit.size() || !Teksti.exists(Index)) return;
  const QString vihje = mSanelu::Sanelurivit[static_cast<std::size_t>(Index)].Vihje;
  const std::int16_t valmis = palvelut::Lippu(Peli.Valmis(Index));
  // The hint goes out twice with the same finished flag: once for the field itself and once for
  // the window.
  palvelut::Näytä_ohjeteksti(Teksti(Index), vihje, valmis, 0, 0, 0);
  palvelut::Näytä_kohtavihje(*this, vihje, valmis, 0, 0);
}

// The values are worked out anew from the model's counts at each call. Paneeli_MouseMove uses this
// to bring the result line back after the pointer has left a field or speaker whose hint was
// shown.
void frmSanelu::AsetaINFO() {
  const mYhdistely::Tilarivin_arvot arvot =
      mYhdistely::Tilarivi(mSanelu::Harjoitusnumero, Peli.Oikein_lkm, Peli.Väärin_lkm, mSanelu::Harjoituksen_aihe);
  palvelut::Muodosta_tilarivi(*this, arvot.Tulos, arvot.Paras_tulos, arvot.Oikein, arvot.Väärin, arvot.Aihe);
}
