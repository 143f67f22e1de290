// Lindro's dictation window: design, load, first activation, resize and
// unload, and what the run model asks of the window.
#include "lindro/dictation/window/frmSanelu.h"

#include "engine/compare/matching/mYhdistely.h"
#include "engine/compare/matching/window/Harjoitusikkunan_palvelut.h"
#include "engine/toolbar/forms/mKuvaKäsittely.h"
#include "engine/compare/matching/window/Ikkunan_äänet.h"
#include "engine/compare/matching/window/Palautelaatikko.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/mPisteytys.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/Paketit.h"
#include "engine/shell/basAukko_leikkeet.h"
#include "engine/shell/mSounds.h"
#include "engine/shell/mViestit.h"
#include "engine/shell/mYleinen.h"
#include "engine/shell/windows/clOdotusDlg.h"
#include "engine/shell/windows/mOdotusProgress.h"
#include "engine/toolbar/bars/cPalkkiTila.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "engine/toolbar/bars/mVxPalkkiKutsut.h"
#include "engine/toolbar/forms/Kuvakohteet.h"
#include "lindro/dictation/mSanelu.h"
#include "lindro/dictation/window/Värillinen_kirjoitus.h"
#include "platform/forms/forms.h"
#include "platform/runtime/messagebox.h"

namespace lindro {

namespace palvelut = Harjoitusikkunan_palvelut;

// C++ builds members in the order of the class declaration, not of this list: Paneeli must be
// declared before Valinta and Apu, which are placed on it. Peli gets the window itself, as the run
// model works the controls through the calls further down.
frmSanelu::frmSanelu()
    : Palkkilomake(QStringLiteral("frmSanelu")),
      Kuvapaneeli(*this),
      Paneeli(*this),
      PicTMP(*this),
      kuva(*this),
      Teksti(*this),
      Palaute(*this),
      Valinta(Paneeli),
      KuvaTeksti(*this),
      Apu(Paneeli),
      lblAPU(*this),
      NelosTaimeri(*this),
      TimerFocus(*this),
      oldLopetuskello(*this),
      Peli(*this) {
  Rakenna_näkymä();
  Kytke_tapahtumat();
}

frmSanelu::~frmSanelu() = default;

// Creates the first element of the picture, text and feedback arrays and leaves the three timers
// off: Form_Load starts TimerFocus, the model the other two.
void frmSanelu::Rakenna_näkymä() {
  setBorderStyle(platform::border::None);
  setControlBox(false);
  setShowInTaskbar(false);
  setBackColor(0xFF8080);
  setKeyPreview(true);
  setTag(QStringLiteral("Sanelu"));
  // Whenever the window is active again, or a click fell on a bar or the
  // panel, the keys go into the current answer box while it takes typing.
  setKeyboardHolder([this]() -> platform::Control* {
    // Kind 4 has a single box, number 0, whichever entry is current. Kind 3 takes no typing, and a
    // solved or locked box gives nullptr, so the keys are not steered into it.
    const int k = Peli.Laji() == 4 ? 0 : Peli.Nykyinen_kohta;
    if (Peli.Laji() == 3 || !Teksti.exists(k) || Peli.Ratkaistu(k) || Teksti(k).EditMode() != 0) return nullptr;
    return &Teksti(k);
  });
  for (int i = 0; i <= 1; ++i) {
    platform::PictureBox& paneeli = Kuvapaneeli.Add(i);
    paneeli.setBackColor(0xC0FFC0);
    paneeli.setAutoRedraw(true);
    paneeli.setBorderStyle(0);
    paneeli.setFont({QStringLiteral("Arial"), 12, true});
  }
  platform::PictureBox& P = Kuvapaneeli(0);
  Kuuntelu_Näppäin = std::make_unique<Näppäin>(P);
  Kuuntelu_Näppäin->Kehyskuva().setName(QStringLiteral("Kuuntelu_Näppäin"));
  platform::PictureBox& kuva0 = kuva.Add(0, P);
  kuva0.setAutoRedraw(true);
  platform::RichTextControl& kenttä = Teksti.Add(0, P);
  kenttä.setBackColor(0xFFFFFF);
  kenttä.setFont({QStringLiteral("Arial"), 8.25, true});
  kenttä.setVisible(false);
  platform::PictureBox& palaute = Palaute.Add(0, P);
  palaute.setBackColor(0xFFFFFF);
  palaute.setFont({QStringLiteral("Arial"), 8.25, true});
  palaute.setVisible(false);
  KuvaTeksti.setContainer(P);
  KuvaTeksti.setCaption(QStringLiteral("Label1"));
  KuvaTeksti.setBorderStyle(1);
  KuvaTeksti.Move(0, 0, 2000, 375);

  Paneeli.setBackColor(0x80C0FF);
  Paneeli.setBorderStyle(0);
  Valinta.Add(0).setBorderStyle(0);
  Valinta.Add(1).setBorderStyle(0);
  // Apu is the measuring label: with auto-size on, its Width follows the caption, which Form_Load
  // relies on to compare words.
  Apu.setAutoSize(true);
  Apu.setFont({QStringLiteral("Arial"), 8.25, true});
  Apu.setVisible(false);
  lblAPU.setVisible(false);
  PicTMP.setVisible(false);

  // The model later overwrites the interval of this timer and of oldLopetuskello in
  // Ajastimet_muuttuivat; TimerFocus is not touched there.
  NelosTaimeri.setInterval(5000);
  NelosTaimeri.setEnabled(false);
  TimerFocus.setInterval(500);
  TimerFocus.setEnabled(false);
  oldLopetuskello.setInterval(2500);
  oldLopetuskello.setEnabled(false);
}

// Element 0 always exists, so the test asks for two entries: a failed load and a round with one
// word both count as not loaded.
bool frmSanelu::Ladattu() const { return mSanelu::Kierroskohdat.size() > 1; }

// Loads the round, starts the model and prepares the display while a wait dialog shows the
// progress. Failure does not close the window here; it leaves Ladattu false, and Form_Activate
// unloads.
void frmSanelu::Form_Load() {
  const int laji = mHarjoitukset::Nykyinen_alityyppi;
  aktivoitu_ = false;
  fokus_odottaa_ = false;
  // Lataa_sanelu reads this to choose between 12 and 18 entries, so it must come first.
  mSanelu::Sanelutila = laji == 2 ? 2 : 1;
  clOdotusDlg& odotus = mOdotusProgress::Odotus();
  odotus.Avaa(QStringLiteral("Avataan harjoitus..."), QStringLiteral("Odota hetki..."), -1, -1, QStringLiteral("-1"));
  std::int16_t testi = 0;
  // The result is not looked at, because Ladattu is stricter: one surviving item returns true but
  // gives no playable round.
  mSanelu::Lataa_sanelu(mSanelu::Harjoituksen_numero, testi, [this](const QString& sana) {
    Apu.setCaption(sana);
    return static_cast<std::int32_t>(Apu.Width());
  });
  // Measuring left the last word in the label; this puts back the widest.
  Apu.setCaption(mSanelu::Levein_sana);
  odotus.Vaihda(20, QStringLiteral("-1"));
  if (!Ladattu()) {
    platform::MsgBox(QStringLiteral("Saneluharjoitusta ei saatu ladattua."), platform::msgbox::OkOnly);
    // Drops a lone entry, so that the round is the same empty record after either kind of failure.
    mSanelu::Kierroskohdat.assign(1, KierroskohtaTietue{});
    // The early return has to close the wait dialog itself.
    odotus.Sulje(1);
    return;
  }
  const int m = static_cast<int>(mSanelu::Kierroskohdat.size());
  mYleisetTolp::Alusta_pistepaikat(static_cast<std::int16_t>(m));
  Peli.Aloita(laji);
  Valmistele_näyttö(1);
  odotus.Vaihda(40, QStringLiteral("-1"));
  mYleinen::Aseta_osoitin(0);
  Valinta(1).setVisible(false);
  Aseta_kuvat();
  Aseta_kuuntelupainike();
  odotus.Vaihda(60, QStringLiteral("-1"));
  KuvaTeksti.setVisible(false);
  if (palvelut::Luo_työkaluvihjeet) palvelut::Luo_työkaluvihjeet(*this);
  odotus.Vaihda(80, QStringLiteral("-1"));
  if (laji == 3 || laji == 4) {
    kuva.forEach([](int, platform::PictureBox& k) { k.setToolTipText(mViestit::Hae_viesti(406)); });
    Teksti(0).setToolTipText(mViestit::Hae_viesti(402));
  }
  Paneeli.setVisible(false);
  mKuvaKäsittely::Laatoita_tausta(Kuvapaneeli(0), 64);
  odotus.Vaihda(100, QStringLiteral("-1"));
  TimerFocus.setEnabled(true);
  // The boxes open on the timer: a pupil who types as the exercise opens
  // finds her letters in the first one (kinds 1 and 2; the others open
  // their box on a picture).
  holdInputUntilOpen(laji == 1 || laji == 2);
  odotus.Sulje(1);
  AsetaINFO();
  // The gauge reads places 0 and 1, so both must exist.
  if (mPisteytys::Pistepaikat.size() > 1)
    Päivitä_pistemittari(mPisteytys::Pistepaikat[1].Jäljellä, mPisteytys::Pistepaikat[0].Jäljellä);
}

// Runs its body once for each load: Form_Load clears aktivoitu_, and later activations return
// early.
void frmSanelu::Form_Activate() {
  if (!Ladattu()) {
    platform::forms::Unload(*this);
    return;
  }
  if (aktivoitu_) return;
  // Set before the help is shown, so an activation that comes while it is up does not start the
  // exercise twice.
  aktivoitu_ = true;
  mVxPalkkiKutsut::Näytä_näytön_ohje();
  // The focus timer waits while the screen help is up: once the help is
  // closed, box 0 gets the focus and its word is heard.
  if (fokus_odottaa_ && TimerFocus.Enabled()) TimerFocus_Timer();
  Peli.Ensimmäinen_aktivointi();
}

// A window whose load failed, or has not run yet, keeps its bars as they are.
void frmSanelu::Form_Resize() {
  if (!Ladattu()) return;
  mVxPalkkiKoodi::Aseta_palkkien_paikat(*this);
  mVxPalkkiKoodi::Piirrä_painikepalkki(*this);
}

// All three timers stop, so that no tick works on an unloaded window, and the picture copy is let
// go.
void frmSanelu::Form_Unload(int&) {
  NelosTaimeri.setEnabled(false);
  TimerFocus.setEnabled(false);
  oldLopetuskello.setEnabled(false);
  Kuvan_kopio = QImage();
}

// --- Status line and hints --------------------------------------------------

void frmSanelu::AsetaINFO() {
  // The service is optional; while it is unset the status line stays as it was.
  if (!palvelut::Muodosta_tilarivi) return;
  const QString aihe = mHarjoitukset::Nykyinen_otsikko;
  const mYhdistely::Tilarivin_arvot arvot =
      mYhdistely::Tilarivi(mSanelu::Harjoituksen_numero, mSanelu::Ratkaistut, mSanelu::Virheet, aihe);
  palvelut::Muodosta_tilarivi(*this, arvot.Tulos, arvot.Paras_tulos, arvot.Oikein, arvot.Väärin, arvot.Aihe);
}

void frmSanelu::Näytä_INFO(int i) {
  if (i < 0 || static_cast<std::size_t>(i) >= mSanelu::Kierroskohdat.size() || !Teksti.exists(i)) return;
  // Loading fills Lause only in kind 2, so in the other kinds the hint text is empty.
  const QString vihje = mSanelu::Kierroskohdat[static_cast<std::size_t>(i)].Lause;
  const std::int16_t ratkaistu = palvelut::Lippu(Peli.Ratkaistu(i));
  if (palvelut::Näytä_kohtavihje) palvelut::Näytä_kohtavihje(*this, vihje, ratkaistu, 0, 0);
}

void frmSanelu::Näytä_infoteksti(std::int32_t viesti) {
  mVxPalkkiKoodi::Näytä_infoteksti(mYleinen::Muotoilukoodi(99, 0) + mViestit::Hae_viesti(viesti), *this);
}

// --- What the model asks of the window ----------------------------------------

QString frmSanelu::Kentän_teksti(int k) const { return Teksti.exists(k) ? Teksti(k).document().Text() : QString(); }

// The model speaks of boxes by entry number; a number without a control is passed over.
void frmSanelu::Kirjoita_kenttä(int k, const Värillinen_teksti& teksti) {
  if (Teksti.exists(k)) Kirjoita_värein(Teksti(k).document(), teksti);
}

// Copies the model's state for box k to the control: a locked box gets edit mode 1, and a solved
// one drops out of the tab order even while it is enabled. The green background is only put on
// here, never taken off.
void frmSanelu::Päivitä_kenttä(int k) {
  if (!Teksti.exists(k)) return;
  platform::RichTextControl& kenttä = Teksti(k);
  kenttä.setEditMode(Peli.Lukittu(k) ? 1 : 0);
  kenttä.setEnabled(Peli.Käytössä(k));
  kenttä.setTabStop(Peli.Käytössä(k) && !Peli.Ratkaistu(k));
  if (Peli.Vihreä_tausta(k)) kenttä.setBackColor(Sanelun_tarkistus::Väri_oikein);
}

// An old answer shown selected keeps its marks until a letter replaces it
// (Teksti_KeyPress).
void frmSanelu::Musta_kirjoitusväri(int k) {
  if (Teksti.exists(k) && Teksti(k).document().selLength() == 0) Teksti(k).document().formatSelection({.color = 0});
}

void frmSanelu::Siirrä_palautelaatikkoon(int k) {
  if (Teksti.exists(k) && Palaute.exists(k)) Palautelaatikko::Siirrä_kenttä(Teksti(k), Palaute(k));
}

bool frmSanelu::Palautelaatikko_näkyvissä(int k) const { return Palaute.exists(k) && Palaute(k).Visible(); }

void frmSanelu::Fokus_palautelaatikolle(int k) {
  if (Palaute.exists(k)) Palaute(k).SetFocus();
}

void frmSanelu::Aseta_kentän_vihje(int k, std::int32_t viesti) {
  if (Teksti.exists(k)) Teksti(k).setToolTipText(mViestit::Hae_viesti(viesti));
}

// Moves the focus and makes sure that Teksti_GotFocus has run by the time it returns. A missing,
// disabled or hidden box changes nothing.
void frmSanelu::Anna_fokus(int k) {
  if (!Teksti.exists(k)) return;
  platform::RichTextControl& kenttä = Teksti(k);
  // A box that cannot take the focus leaves it where it is.
  if (!kenttä.Enabled() || !kenttä.Visible()) return;
  // -1 is no box number, so a value left by an earlier call cannot pass for this one. If the
  // handler ran inside SetFocus for box k, the call below is left out.
  fokuksen_saanut_ = -1;
  kenttä.SetFocus();
  // The window system defers the focus of a window that is not active;
  // the run relies on the handler nested inside the call.
  if (fokuksen_saanut_ != k) Teksti_GotFocus(k);
}

void frmSanelu::Valitse_vastaus(int k) {
  if (!Teksti.exists(k)) return;
  platform::RichDocument& d = Teksti(k).document();
  d.select(0, d.length());
}

// The frame keeps no box number; its place tells which box it marks. The offset of 50 must match
// Sijoita_kehys: a feedback box at Left 1000, Top 700 has its frame at 950, 650.
bool frmSanelu::Kehys_kentällä(int k) const {
  if (!Palaute.exists(k)) return false;
  return Valinta(0).Top() == Palaute(k).Top() - 50 && Valinta(0).Left() == Palaute(k).Left() - 50;
}

void frmSanelu::Sijoita_kehys(int k) {
  if (!Palaute.exists(k)) return;
  Valinta(0).Move(Palaute(k).Left() - 50, Palaute(k).Top() - 50);
  Valinta(0).ZOrder(1);
}

void frmSanelu::Piilota_kehykset() {
  Valinta(0).setVisible(false);
  Valinta(1).setVisible(false);
}

void frmSanelu::Päivitä_pistemittari(float arvo, float täysi) { mVxPalkkiKoodi::Päivitä_pistemittari(*this, arvo, täysi); }

void frmSanelu::Lopeta_äänet() { Ikkunan_äänet::Lopeta(); }

void frmSanelu::Soita_ääni(std::int16_t leike, std::int32_t lippu) { Ikkunan_äänet::Soita_ääni(leike, lippu); }

// The flag is a text, and only the exact spelling "True" counts.
bool frmSanelu::Leike_löytyi() const { return basAukko::Leiketiedosto_soittimessa == QStringLiteral("True"); }

void frmSanelu::Näytä_kohdan_kuva(std::int16_t kuvanumero) {
  mKuvaPaketti::Lataa_kuva_paketista(kuva(0), mMain::Paketit.PW, kuvanumero, QString(), 1, true);
}

// Starts the closing clock of mSounds, not the window's own oldLopetuskello, which follows the
// model.
void frmSanelu::Harjoitus_valmis() {
  mSounds::Lopetuskello().Aseta_Enabled(true);
  PalkkiTila().Palaute();
  PalkkiTila().Redraw(this);
}

// The model keeps the interval and the on/off state of two timers, and both are copied over whole,
// the interval first, so that a timer being started already has its new interval. TimerFocus is
// not among them.
void frmSanelu::Ajastimet_muuttuivat() {
  NelosTaimeri.setInterval(Peli.NelosTaimeri.Väli);
  NelosTaimeri.setEnabled(Peli.NelosTaimeri.Päällä);
  oldLopetuskello.setInterval(Peli.oldLopetuskello.Väli);
  oldLopetuskello.setEnabled(Peli.oldLopetuskello.Päällä);
}

}  // namespace lindro
