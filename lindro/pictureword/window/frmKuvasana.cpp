// Lindro's picture-word window: design, load, first activation, keys, the
// status line and what the answer check asks of the window.
#include "lindro/pictureword/window/frmKuvasana.h"

#include "engine/compare/matching/mYhdistely.h"
#include "engine/compare/matching/window/Harjoitusikkunan_palvelut.h"
#include "engine/toolbar/forms/mKuvaKäsittely.h"
#include "engine/compare/matching/window/Ikkunan_äänet.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/mPisteytys.h"
#include "engine/shell/mSounds.h"
#include "engine/shell/mViestit.h"
#include "engine/shell/mYleinen.h"
#include "engine/shell/windows/clOdotusDlg.h"
#include "engine/shell/windows/mOdotusProgress.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "engine/toolbar/bars/mVxPalkkiKutsut.h"
#include "lindro/pictureword/Kuvasanan_asettelu.h"
#include "platform/forms/forms.h"
#include "platform/runtime/messagebox.h"

#include <QPainter>

namespace lindro {

namespace palvelut = Harjoitusikkunan_palvelut;
namespace ks = mKuvasana;

// The controls sit on pohja, so it is constructed before them. The view is set up before the
// events are connected, so the handlers are not attached while the first properties change.
frmKuvasana::frmKuvasana()
    : Paluulomake(QStringLiteral("frmKuvasana")),
      Lausuntakello(*this),
      pohja(*this),
      Kuuntelu_Näppäin(static_cast<platform::Visual&>(pohja)),
      Palaute(pohja),
      Loppukuva(pohja),
      pohjan_erotinviiva(pohja),
      Im_kuva(pohja),
      KuvaTeksti(pohja),
      LB_sana(pohja),
      kuvaosoitin(pohja),
      LB0(*this) {
  Rakenna_näkymä();
  Kytke_tapahtumat();
}

frmKuvasana::~frmKuvasana() = default;

// Draws a red arrow with a white edge, its tip at (2, 16) on the left and its shaft reaching x =
// 30. It points left because the pointer is placed at a picture's right edge.
QImage frmKuvasana::Osoitinkuva() {
  QImage kuva(32, 32, QImage::Format_ARGB32_Premultiplied);
  kuva.fill(Qt::transparent);
  QPainter p(&kuva);
  p.setRenderHint(QPainter::Antialiasing);
  const QPolygonF nuoli({{2, 16}, {16, 3}, {16, 10}, {30, 10}, {30, 22}, {16, 22}, {16, 29}});
  p.setPen(QPen(Qt::white, 2));
  p.setBrush(QColor(0xD0, 0x10, 0x10));
  p.drawPolygon(nuoli);
  return kuva;
}

// Sets the fixed properties once. Of the picture, caption and word arrays only element 0 is made
// here, hidden.
void frmKuvasana::Rakenna_näkymä() {
  setBorderStyle(platform::border::None);
  setControlBox(false);
  setShowInTaskbar(false);
  setKeyPreview(true);
  setTag(QStringLiteral("Kuvatavu"));
  setCaption(QStringLiteral("NORVALE - "));
  // Whenever the window is active again, or a click fell on a bar or the
  // page, the keys go into the answer box while it is open.
  setKeyboardHolder([this]() -> platform::Control* { return &Palaute; });
  // The timer is given its interval but stays off, so loading the design does not start it.
  Lausuntakello.setInterval(5000);
  Lausuntakello.setEnabled(false);
  pohja.setAutoRedraw(true);
  pohja.setBorderStyle(0);
  pohja.setFont({QStringLiteral("MS Sans Serif"), 8.25, true});
  Kuuntelu_Näppäin.Kehyskuva().setName(QStringLiteral("Kuuntelu_Näppäin"));
  Kuuntelu_Näppäin.setVisible(false);
  Palaute.setVisible(false);
  // One line: a word longer than the box scrolls sideways to its caret,
  // never past the box's edge out of sight.
  Palaute.setSingleLine(true);
  // A wrong answer shown selected keeps its marked letters' colours.
  Palaute.setSelectionKeepsColors(true);
  Loppukuva.setVisible(false);
  Loppukuva.setStretch(true);
  for (int i = 0; i <= 1; ++i) {
    platform::LineControl& viiva = pohjan_erotinviiva.Add(i);
    viiva.setBorderWidth(2);
  }
  platform::Image& kuva = Im_kuva.Add(0);
  kuva.setVisible(false);
  kuva.setStretch(true);
  kuva.setBorderStyle(1);
  platform::Label& teksti = KuvaTeksti.Add(0);
  teksti.setVisible(false);
  teksti.setBorderStyle(1);
  teksti.setBackStyle(0);
  teksti.setFont({QStringLiteral("Times New Roman"), 13.5, true});
  platform::Label& sana = LB_sana.Add(0);
  sana.setVisible(false);
  sana.setAutoSize(true);
  sana.setBackStyle(0);
  // 480 twips are 32 pixels at 15 twips each, the size of the drawn arrow.
  kuvaosoitin.Move(0, 0, 480, 480);
  kuvaosoitin.setStretch(true);
  kuvaosoitin.setPicture(Osoitinkuva());
  LB0.setVisible(false);
  LB0.setAutoSize(true);
}

// Prepares the whole exercise in a fixed order: read, shuffle and choose the items, create the
// controls, set up the scoring, then fill and place words and pictures. Each stage works on what
// the one before left in the shared mKuvasana state.
void frmKuvasana::Form_Load() {
  const int laji = mHarjoitukset::Nykyinen_alityyppi;
  ks::Ikkuna_auki = true;
  ks::Aseta_sakko_ratkaistusta(laji != 3);
  Lausuntatila = 2;
  Toistokerrat = 0;
  Kuultuja_oikein = 0;
  makeFullScreen();
  ks::Ratkaistuja = ks::Väärin = ks::Oikein = 0;
  pohja.setBackColor(ks::Taustaväri);
  clOdotusDlg& odotus = mOdotusProgress::Odotus();
  odotus.Avaa(QStringLiteral("Avataan harjoitus..."), QStringLiteral("Odota hetki..."), -1, -1, QStringLiteral("-1"));
  // Test state 0 leaves out the tasks marked as test items.
  std::int16_t testi = 0;
  ks::Lue_kuvasanakohdat(ks::Harjoituksen_numero, testi);
  ks::Sekoita_kuvasanakohdat();
  ks::Valitse_kohteet(0);
  Lataa_ohjaimet();
  const int n = ks::Kohteita;
  // With nothing to show, loading ends here with Kohteita at 0. Form_Activate and Form_KeyPress
  // both test that count, so they leave the empty window alone.
  if (n == 0) {
    platform::MsgBox(QStringLiteral("Kuvasanaharjoitusta ei saatu ladattua."), platform::msgbox::OkOnly);
    odotus.Sulje(1);
    return;
  }
  odotus.Vaihda(20, QStringLiteral("-1"));
  if (palvelut::Luo_työkaluvihjeet) palvelut::Luo_työkaluvihjeet(*this);
  ks::Laji = static_cast<std::int16_t>(laji);
  // Item i uses slot i + 1, and slot 0 goes to the meter as the second value in Mittari.
  mPisteytys::Pistepaikat.resize(static_cast<std::size_t>(n) + 2);
  // Kind 3 gives each item half a share: with 10 items that is 5 points instead of 10.
  const float osuus = laji == 3 ? 100.0F / float(2 * n) : 100.0F / float(n);
  for (PistePaikkaTietue& paikka : mPisteytys::Pistepaikat) paikka.Jäljellä = osuus;
  // The marked sentences are split into word and gap before any text is shown or measured.
  if (laji == 2) ks::Muodosta_aukkolauseet();
  odotus.Vaihda(40, QStringLiteral("-1"));
  Näytä_sanat_ja_kuvat();
  Asettele_ikkuna();
  odotus.Vaihda(60, QStringLiteral("-1"));
  if (laji == 4 || laji == 5) {
    // This can turn pictured items into plain words once the picture limit is reached, so it runs
    // before the layout that places the two groups.
    ks::Muodosta_Sovellus45_sisältö();
    Asettele_sovellus45();
  } else {
    Asettele_kuvat();
    Asettele_sanat();
  }
  odotus.Vaihda(80, QStringLiteral("-1"));
  if (laji == 3) Valmistele_kuuntelu();
  mKuvaKäsittely::Laatoita_tausta(pohja, laji == 4 || laji == 5 ? 53 : 51);
  mYleinen::Aseta_osoitin(0);
  odotus.Vaihda(100, QStringLiteral("-1"));
  odotus.Sulje(1);
  Kuva_ratkaistu.assign(static_cast<std::size_t>(n) + 1, 0);
  for (int i = 0; i <= n; ++i) {
    if (laji == 1) {
      LB_sana(i).setToolTipText(mViestit::Hae_viesti(261));
      Im_kuva(i).setToolTipText(mViestit::Hae_viesti(261));
    } else if (laji == 3) {
      LB_sana(i).setToolTipText(mViestit::Hae_viesti(429));
    }
  }
  Kuuntelu_Näppäin.setToolTipTeksti(mViestit::Hae_viesti(428));
  ks::Klikkauslähde = 0;
  ks::Nykyinen_kohta = 0;
  aktivoitu_ = false;
  if (palvelut::Luo_työkaluvihjeet) palvelut::Luo_työkaluvihjeet(*this);
  // Kind 1 starts from the first word in display order that is visible and not yet green. If there
  // is none, Nykyinen_kohta stays 0.
  if (laji == 1)
    for (int p = 0; p <= n && static_cast<std::size_t>(p) < ks::Sanajärjestys.size(); ++p) {
      const int s = ks::Sanajärjestys[static_cast<std::size_t>(p)];
      if (LB_sana(s).Visible() && !Vihreä(s)) {
        ks::Nykyinen_kohta = static_cast<std::int16_t>(s);
        break;
      }
    }
}

// Does its work on the first activation after loading only; Form_Load resets the flag. The flag is
// set before the calls, so an activation they might cause returns at once.
void frmKuvasana::Form_Activate() {
  if (aktivoitu_) return;
  aktivoitu_ = true;
  mVxPalkkiKutsut::Näytä_näytön_ohje();
  if (ks::Kohteita == 0) return;
  // Kind 3 opens by running the listening button's own handler, as if it had just been clicked.
  if (ks::Laji == 3) Kuuntelu_Näppäin_MouseUp();
  Mittari(ks::Nykyinen_kohta);
}

void frmKuvasana::Form_Resize() {
  mVxPalkkiKoodi::Aseta_palkkien_paikat(*this);
  mVxPalkkiKoodi::Piirrä_painikepalkki(*this);
  mVxPalkkiKoodi::Piirrä_otsikkopalkki(*this);
}

// With Ikkuna_auki false, a late Enter no longer reaches the answer check, and the timer is
// stopped with the window.
void frmKuvasana::Form_Unload(int&) {
  ks::Ikkuna_auki = false;
  Lausuntakello.setEnabled(false);
}

void frmKuvasana::Form_KeyPress(int& KeyAscii) {
  // Enter (13) checks the selected word in every kind but 4 and 5, and not while an earlier check
  // is still running.
  if (KeyAscii == 13 && ks::Laji != 4 && ks::Laji != 5 && ks::Ikkuna_auki && !ks::Tarkistus_käynnissä && ks::Kohteita > 0)
    ks::Tarkista_vastaus(*this);
}

// The status line comes from an installed service; without one the call does nothing.
void frmKuvasana::AsetaINFO() {
  if (!palvelut::Muodosta_tilarivi) return;
  const QString aihe = mHarjoitukset::Nykyinen_otsikko;
  const mYhdistely::Tilarivin_arvot arvot = mYhdistely::Tilarivi(ks::Harjoituksen_numero, ks::Oikein, ks::Väärin, aihe);
  palvelut::Muodosta_tilarivi(*this, arvot.Tulos, arvot.Paras_tulos, arvot.Oikein, arvot.Väärin, arvot.Aihe);
}

// --- Helpers -------------------------------------------------------------------

bool frmKuvasana::Vihreä(int k) const { return LB_sana.exists(k) && LB_sana(k).BackColor() == ks::Vihreä; }

// Puts the pointer 50 units inside the picture's right edge: a picture at 1000 with width 2000
// gives 2950. It stays hidden once all the pictures are solved.
void frmKuvasana::Osoitin_kuvalle(int j) {
  if (!Im_kuva.exists(j)) return;
  kuvaosoitin.setVisible(false);
  kuvaosoitin.Move(Im_kuva(j).Left() + Im_kuva(j).Width() - 50, Im_kuva(j).Top());
  if (ks::Ratkaistuja < ks::Kuvia) kuvaosoitin.setVisible(true);
}

// Stops the current sound even when the index is out of range and nothing new is played.
void frmKuvasana::Soita(int i) {
  Ikkunan_äänet::Lopeta();
  if (i >= 0 && static_cast<std::size_t>(i) < ks::Ääninumerot.size())
    Ikkunan_äänet::Soita_ääni(ks::Ääninumerot[static_cast<std::size_t>(i)], 1);
}

// Shows what is left of item i beside slot 0. An index without a slot leaves the meter as it was.
void frmKuvasana::Mittari(int i) {
  const auto& paikat = mPisteytys::Pistepaikat;
  const auto slot = static_cast<std::size_t>(i) + 1;
  if (i < 0 || slot >= paikat.size()) return;
  mVxPalkkiKoodi::Päivitä_pistemittari(*this, paikat[slot].Jäljellä, paikat[0].Jäljellä);
}

void frmKuvasana::Näytä_info(const QString& teksti) { mVxPalkkiKoodi::Näytä_infoteksti(teksti, *this); }

// --- What the check asks --------------------------------------------------------

QString frmKuvasana::Sanan_teksti(int k) const { return LB_sana.exists(k) ? LB_sana(k).Caption() : QString(); }

bool frmKuvasana::Sana_näkyvissä(int k) const { return LB_sana.exists(k) && LB_sana(k).Visible(); }

// The caption stays in place; only visibility changes, and that is what the check's walk to the
// next word looks at.
void frmKuvasana::Piilota_sana(int k) {
  if (LB_sana.exists(k)) LB_sana(k).setVisible(false);
}

void frmKuvasana::Sanan_väri(int k, std::int32_t väri) {
  if (LB_sana.exists(k)) LB_sana(k).setForeColor(väri);
}

// Turns the picture's caption into a solved mark, white on green and in front of the other
// controls. Here t is the picture's index, not that of the word label that was put on it.
void frmKuvasana::Näytä_ratkaistu_kuvateksti(int t, const QString& teksti) {
  if (!KuvaTeksti.exists(t)) return;
  platform::Label& k = KuvaTeksti(t);
  k.setCaption(teksti);
  k.setAlignment(2);
  k.setBackStyle(1);
  k.setBorderStyle(1);
  k.setForeColor(0xFFFFFF);
  k.setBackColor(ks::Vihreä);
  k.setVisible(true);
  k.ZOrder(0);
  // Caption and picture get the same tip, replacing the one set on load.
  k.setToolTipText(mViestit::Hae_viesti(265));
  if (Im_kuva.exists(t)) Im_kuva(t).setToolTipText(mViestit::Hae_viesti(265));
}

void frmKuvasana::Lopeta_äänet() { Ikkunan_äänet::Lopeta(); }

void frmKuvasana::Soita_ääni(std::int16_t leike) { Ikkunan_äänet::Soita_ääni(leike, 1); }

// Shows the pointer without looking at the solved count, unlike Osoitin_kuvalle. The check calls
// it only while the count differs from the number of pictures.
void frmKuvasana::Siirrä_kuvaosoitin() {
  const int j = ks::Seuraava_kohdekuva();
  kuvaosoitin.setVisible(false);
  if (Im_kuva.exists(j)) kuvaosoitin.Move(Im_kuva(j).Left() + Im_kuva(j).Width() - 50, Im_kuva(j).Top());
  kuvaosoitin.setVisible(true);
}

void frmKuvasana::Harjoitus_valmis() {
  kuvaosoitin.setVisible(false);
  pohjan_erotinviiva(0).setVisible(false);
  pohjan_erotinviiva(1).setVisible(false);
  // Pending events are handled first, so the hidden pointer and dividers can be repainted before
  // the closing timer is switched on.
  platform::DoEvents();
  mSounds::Lopetuskello().Aseta_Enabled(true);
}

}  // namespace lindro
