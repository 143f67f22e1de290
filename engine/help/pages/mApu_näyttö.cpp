// The help windows shown over the exercise window: the toolbar emptied and
// the window locked while they are open, both restored on every way out.
#include "engine/help/pages/Sivupohja.h"
#include "engine/help/pages/mApu.h"
#include "engine/help/windows/frmApu.h"
#include "engine/help/windows/frmPalaute.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/scoring/windows/mYleisetTolp_ikkunat.h"
#include "engine/shell/Paketit.h"
#include "engine/shell/mMain.h"
#include "engine/shell/mSounds.h"
#include "engine/shell/mYleinen.h"
#include "engine/toolbar/bars/cPalkkiTila.h"
#include "engine/toolbar/bars/mVxPalkkiKutsut.h"
#include "engine/toolbar/forms/Kuvakohteet.h"
#include "engine/toolbar/forms/mKuvaPaketti_rikasteksti.h"
#include "platform/forms/forms.h"
#include "platform/forms/twips.h"

#include <algorithm>
#include <cmath>

namespace mApu {

namespace {

using mYleisetTolp::Ohita_virhe;

// Draws whatever state the bar was last given, so a state has to be chosen before each call.
void Piirrä_palkki() { PalkkiTila().Piirrä(mVxPalkkiKutsut::Aktiivinen_harjoitusformi()); }

// From the start of a builder to its end: the flag set, the toolbar empty;
// afterwards the window unlocked, the toolbar back and the flag cleared,
// also when a step fails.
class Apuikkunan_aika {
public:
  // The flag is set last: a constructor that throws never gets its destructor run, and an earlier
  // failure must not leave the flag on and block every later help window.
  explicit Apuikkunan_aika(bool harjoituksen_palkki) : harjoituksen_palkki_(harjoituksen_palkki) {
    mYleinen::Aseta_osoitin(11);
    PalkkiTila().Tyhjä();
    Piirrä_palkki();
    mYleisetTolp::Apuikkuna_auki = true;
  }
  // Each step is guarded on its own, so a failing unlock does not keep the toolbar from coming
  // back, and the flag is cleared after both.
  ~Apuikkunan_aika() {
    Ohita_virhe([this] {
      // Skipped when the builder ended before Näytä had locked the window.
      if (lukittu_) mYleisetTolp::Vapauta_harjoitusformi(5);
    });
    Ohita_virhe([this] {
      // The screen help passes false, so after it the main menu's bar returns unless an exercise
      // is running.
      if (harjoituksen_palkki_ || mVxPalkkiKutsut::Harjoitus_käynnissä) PalkkiTila().Harjoitus();
      else PalkkiTila().Päävalikko();
      Piirrä_palkki();
    });
    mYleinen::Aseta_osoitin(0);
    mYleisetTolp::Apuikkuna_auki = false;
  }
  // Show(1) is modal and returns only when the window closes, so everything on the page must be
  // ready before this call. The destructor then undoes the lock.
  void Näytä(platform::Form& ikkuna) {
    mYleisetTolp::Lukitse_harjoitusformi();
    lukittu_ = true;
    mYleinen::Aseta_osoitin(0);
    ikkuna.Show(1);
  }

private:
  bool harjoituksen_palkki_;
  bool lukittu_ = false;
};

void Lataa_tausta(platform::Image& tausta) {
  mKuvaPaketti::Lataa_kuva_paketista(tausta, mMain::Paketit.PalPin, 2, QString(), mKuvaPaketti::tila::Jpeg);
}

// The help window's background and frame, before it is shown.
void Viimeistele_apuikkuna(frmApu& ikkuna) {
  // Background and frame are guarded apart, so the frame is still drawn when the picture cannot be
  // loaded.
  Ohita_virhe([&] {
    ikkuna.IM_TAUSTA.setStretch(true);
    ikkuna.setAutoRedraw(true);
    ikkuna.IM_TAUSTA.setVisible(true);
    Lataa_tausta(ikkuna.IM_TAUSTA);
  });
  Ohita_virhe([&] { ikkuna.Piirrä_kehys(0); });
}

// Halves round away from zero: 2.5 becomes 3.
int Pyöristä(double arvo) { return static_cast<int>(std::lround(arvo)); }

}  // namespace

void Nollaa() { Apusivutiedot = {}; }

void Näytä_näytön_ohje() {
  if (mYleisetTolp::Apuikkuna_auki) return;
  Apuikkunan_aika aika(false);
  frmPalaute& ikkuna = platform::forms::Load<frmPalaute>();
  platform::RichTextControl& ohje = ikkuna.TXohje_;
  ohje.document().clear();
  ikkuna.Move(ikkuna.Left(), ikkuna.Top(), platform::Screen::Width() * 0.6, platform::Screen::Height() * 0.6);
  ikkuna.IM_TAUSTA_.setWidth(ikkuna.Width());
  ikkuna.setCaption(QStringLiteral("Näytön ohje"));
  ikkuna.TXpalaute_.setVisible(false);
  ohje.setVisible(true);
  ohje.setFontSize(40);
  // On a narrow window the subtraction could go below zero, so the size stops at 0.
  ohje.setWidth(std::max(0.0, ikkuna.Width() - 1200));
  ohje.setHeight(std::max(0.0, ikkuna.IM_TAUSTA_.Height() - ohje.Top()));
  // The page is as wide as the pane, and its side margins together are the
  // slack the longest word is given below, so the text wraps inside the pane.
  platform::PageLayout sivu = ohje.document().pageLayout();
  // Read after the control's width is set above; the other way round the page would keep the old
  // width.
  sivu.width = ohje.Width();
  sivu.left = sivu.right = 25;
  ohje.document().setPageLayout(sivu);

  const QString teksti = Näytön_ohjeen_teksti(mHarjoitukset::Nykyinen_tyyppi, mHarjoitukset::Nykyinen_alityyppi);
  // The longest word must fit the control's width on its own.
  double koko = 40;
  // Label1 serves as a measuring stick: it holds the longest word, and its width is read back
  // after every change of font size.
  ikkuna.Label1.setCaption(Pisin_sana(teksti));
  ikkuna.Label1.setFontSize(koko);
  // The 50 equals the two side margins of 25. In a control 5000 wide, a word of 4960 is still too
  // wide, as 5010 exceeds 5000. The size drops by one each round and stops at 1 even if the word
  // does not fit.
  while (ikkuna.Label1.Width() + 50 > ohje.Width() && koko > 1) {
    koko -= 1;
    ikkuna.Label1.setFontSize(koko);
  }
  if (koko != 40) ohje.setFontSize(koko);
  // Comes after the page width and the font size are settled, as the fitting works on the control
  // as it then is.
  mYleisetTolp::Sovita_teksti_kenttään(ohje, teksti);
  Lataa_tausta(ikkuna.IM_TAUSTA_);
  aika.Näytä(ikkuna);
}

void Näytä_apusivu() {
  if (mYleisetTolp::Apuikkuna_auki) return;
  Apuikkunan_aika aika(true);
  // Clears the item's data on every way out from here on, so the next page cannot show old
  // answers. It is destroyed before aika, and the picture number is still readable below. The
  // early return above leaves the data alone.
  struct Tyhjennys {
    ~Tyhjennys() { Apusivutiedot = {}; }
  } tyhjennys;
  frmApu& ikkuna = platform::forms::Load<frmApu>();
  platform::RichTextControl& sivu = ikkuna.TXapunäyttö;
  sivu.document().clear();
  const std::int16_t tyyppi = mHarjoitukset::Nykyinen_tyyppi;
  // Types outside this range have no page here; the window then opens with the empty control.
  if (tyyppi >= Harjoitustyyppi::Osuma && tyyppi <= Harjoitustyyppi::Yhdistely) {
    Sivupohja::Lataa(sivu, Pohjan_nimi(tyyppi));
    Täytä_apusivu(sivu, tyyppi, Apusivutiedot);
  }

  ikkuna.setWidth(platform::Screen::Width() * 0.6);
  ikkuna.VScroll1.setVisible(true);
  sivu.document().setSelStart(0);
  Ohita_virhe([&] {
    // The visible height is divided by the zoom to match the text's own measure: 6000 at zoom 150
    // shows 4000 of the text, so a text 10000 high scrolls by 6000.
    const double näkyvä = (sivu.Height() - sivu.Top()) / (sivu.Zoom() / 100.0);
    const int suurin = Pyöristä(mYleisetTolp::Tekstin_korkeus(sivu) - näkyvä);
    // A value outside 0 to 32767 is not passed on, and the bar keeps the maximum it had.
    if (suurin >= 0 && suurin <= 32767) ikkuna.VScroll1.setMax(suurin);
  });
  Ohita_virhe([&] {
    // Both steps are at least 1: a maximum of 6000 gives 6000 and 3000, a maximum of 0 gives 1 and
    // 1.
    ikkuna.VScroll1.setLargeChange(std::max(1, ikkuna.VScroll1.Max()));
    ikkuna.VScroll1.setSmallChange(std::max(1, Pyöristä(ikkuna.VScroll1.Max() / 2.0)));
  });
  Viimeistele_apuikkuna(ikkuna);
  if (Apusivutiedot.Kuvanumero != 0) {
    Ohita_virhe([&] {
      std::int16_t numero = Apusivutiedot.Kuvanumero;
      QString nimi;
      mKuvaPaketti::Lataa_kuvat_paketista(2, numero, nimi, QString(), sivu);
    });
  }
  Ohita_virhe([&] { aika.Näytä(ikkuna); });
}

// teksti receives the plain template as loaded, before any tag is filled. It is left unchanged
// when another help window is open.
void Näytä_aukon_apusivu(std::int16_t kohta, QString& teksti, const QString& ennen, const QString& jälkeen) {
  if (mYleisetTolp::Apuikkuna_auki) return;
  Apuikkunan_aika aika(true);
  frmApu& ikkuna = platform::forms::Load<frmApu>();
  platform::RichTextControl& sivu = ikkuna.TXapunäyttö;
  // The gap-fill template is used whatever the current exercise type is; the type only affects the
  // hint chosen while filling.
  teksti = Sivupohja::Lataa(sivu, Pohjan_nimi(Harjoitustyyppi::Aukko));
  Täytä_aukon_apusivu(sivu, kohta, ennen, jälkeen);

  // The scroll range is worked out at this width; the window gets its final 0.6 afterwards.
  ikkuna.setWidth(platform::Screen::Width() * 0.4);
  Ohita_virhe([&] {
    const double näkyvä = sivu.Height() - sivu.Top();
    const double korkeus = mYleisetTolp::Tekstin_korkeus(sivu);
    if (näkyvä >= korkeus) {
      ikkuna.VScroll1.setVisible(false);
      // Leaves only the guarded block; the window is still finished and shown, just without a
      // scroll bar.
      return;
    }
    const int suurin = Pyöristä(korkeus - näkyvä / (sivu.Zoom() / 100.0));
    if (suurin >= 0 && suurin <= 32767) {
      ikkuna.VScroll1.setMax(suurin);
      ikkuna.VScroll1.setLargeChange(std::max(1, Pyöristä(suurin / 5.0)));
      ikkuna.VScroll1.setSmallChange(std::max(1, Pyöristä(suurin / 2.0)));
    }
    ikkuna.VScroll1.setVisible(true);
  });
  ikkuna.setWidth(platform::Screen::Width() * 0.6);
  sivu.document().setSelStart(0);
  Viimeistele_apuikkuna(ikkuna);
  ikkuna.Refresh();
  aika.Näytä(ikkuna);
}

}  // namespace mApu
