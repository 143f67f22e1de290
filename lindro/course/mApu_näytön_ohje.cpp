/*
 * Shows the help for the current screen in the feedback window, in letters as large as the longest
 * word allows. Näytä_näytön_ohje finds out which window is active, has Näytön_ohjeen_teksti join
 * the exercise's own instruction with a numbered message, fits the font size and opens the window
 * modally. It shares the flag Apuikkuna_auki with the help pages, so only one such window is open
 * at a time. The text is collected before the feedback window is loaded, because it depends on the
 * window that was active.
 */
#include "lindro/course/mApu_näytön_ohje.h"

#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/scoring/windows/Palauteikkuna.h"
#include "engine/scoring/windows/mYleisetTolp_ikkunat.h"
#include "engine/shell/Paketit.h"
#include "engine/shell/mViestit.h"
#include "engine/shell/mYleinen.h"
#include "engine/toolbar/bars/Palkki_ikkuna.h"
#include "engine/toolbar/bars/cPalkkiTila.h"
#include "engine/toolbar/bars/mVxPalkkiKutsut.h"
#include "engine/toolbar/forms/Kuvakohteet.h"
#include "lindro/course/Kurssitiedostot.h"
#include "lindro/course/frmPäävalikko.h"
#include "platform/forms/form.h"
#include "platform/forms/forms.h"
#include "platform/forms/image.h"
#include "platform/forms/twips.h"
#include "platform/richtext/richtextcontrol.h"
#include "platform/runtime/textmeasurer.h"
#include "platform/text/vbstrings.h"

#include <QWidget>

#include <algorithm>

namespace Lindro::mApu {

namespace vb = platform::vb;

// Gives 0 when there is no message. The speed game ignores the other arguments, the main menu
// looks only at valikkotila, and an exercise is looked up by type and, for some types, subtype.
std::int32_t Näytön_ohjeen_viesti(Ohjeen_ikkuna ikkuna, std::int16_t valikkotila, std::int16_t tyyppi,
                                  std::int16_t alityyppi) {
  if (ikkuna == Ohjeen_ikkuna::Nopeuspeli) return 460;
  if (ikkuna == Ohjeen_ikkuna::Päävalikko) {
    switch (valikkotila) {
      case 1: return 75;
      case 2: return 80;
      case 3: return 470;
      default: return 0;
    }
  }
  // Finds the subtype in a list of pairs: type 3 with subtype 2 gives 240, while type 6 with
  // subtype 2 is not listed and gives 0.
  auto kind = [alityyppi](std::initializer_list<std::pair<int, int>> rivit) {
    for (const auto& [k, viesti] : rivit)
      if (k == alityyppi) return static_cast<std::int32_t>(viesti);
    return std::int32_t{0};
  };
  switch (tyyppi) {
    case 2: return 121;
    case 3: return kind({{1, 131}, {2, 240}, {3, 390}, {4, 400}});
    case 5: return 111;
    case 6: return kind({{1, 162}});
    case 7: return kind({{2, 164}});
    case 12: return kind({{1, 260}, {3, 420}, {4, 320}, {5, 440}});
    case 13: return 280;
    case 14: return 300;
    case 15: return 320;
    case 16: return kind({{1, 330}, {2, 347}, {3, 348}});
    case 17: return kind({{1, 350}, {2, 355}, {3, 356}});
    case 18: return kind({{1, 360}, {2, 370}});
    default: return 0;
  }
}

QString Pisin_sana(const QString& teksti) {
  const int pituus = static_cast<int>(teksti.size());
  QString paras;
  int alku = 1;
  for (;;) {
    // Positions are 1-based and 0 means not found. A word lies between the space at p and the next
    // one at q, and the search resumes from q: in "a bb cccc" the first round has p = 2 and q = 5
    // and reads "bb", the second starts from 5.
    const int p = vb::InStr(alku, teksti, QStringLiteral(" "));
    int q = p == 0 ? 0 : vb::InStr(p + 1, teksti, QStringLiteral(" "));
    // No further space means the word runs to the end of the text; q then equals the length, which
    // also ends the loop. An empty text ends in the first round with an empty result.
    if (q == 0) q = pituus;
    const QString sana = vb::Trim(vb::Mid(teksti, p + 1, q - p));
    if (sana.size() > paras.size()) paras = sana;
    if (q == pituus) break;
    alku = q;
  }
  return paras;
}

// Either part may be missing: number 0 adds no message, and an instruction that cannot be read
// leaves the message alone.
QString Näytön_ohjeen_teksti(Ohjeen_ikkuna ikkuna) {
  const std::int32_t numero = Näytön_ohjeen_viesti(ikkuna, mValikkoMain::Valikkotila, mHarjoitukset::Nykyinen_tyyppi,
                                                   mHarjoitukset::Nykyinen_alityyppi);
  QString teksti = numero > 0 ? mViestit::Hae_viesti(numero) : QString();
  if (ikkuna == Ohjeen_ikkuna::Harjoitus) {
    QString ohje;
    if (mYleinen::Lue_harjoitusteksti(mHarjoitukset::Nykyinen_harjoitus, ohje, QStringLiteral(".sa2"))) {
      // The instruction is stored as a rich text; its plain text is shown.
      platform::RichDocument dokumentti;
      dokumentti.load(ohje, platform::TextFormat::Rich);
      teksti = dokumentti.Text() + QChar(10) + QChar(13) + teksti;
    }
  }
  // Done after joining, so that it covers the instruction as well, and before the longest word is
  // sought, so that words joined by # count separately.
  teksti.replace(u'#', u' ');
  return teksti;
}

// Without an active control, a visible and enabled one that can take the focus is enough. No
// active form gives false, and the help window then opens without text.
bool Aktiivinen_ohjain_on() {
  const platform::Form* lomake = platform::forms::activeForm();
  if (!lomake) return false;
  if (lomake->ActiveControl()) return true;
  for (const platform::Control* ohjain : lomake->Controls()) {
    const QWidget* w = ohjain->widget();
    if (w && w->focusPolicy() != Qt::NoFocus && ohjain->Visible() && ohjain->Enabled()) return true;
  }
  return false;
}

// Goes down one point at a time until the word and a margin of 50 fit. If a word takes 75 units a
// point and leveys is 2900, 40 and 39 are too wide, and 38 gives 2850 + 50, which just fits. It
// stops at 1 even if the word is still too wide.
double Pisimmän_sanan_koko(const QString& sana, const QString& fontti, double koko, double leveys) {
  const auto sanan_leveys = [&](double k) { return platform::textMeasurer().measure({fontti, k}, sana).width; };
  while (koko > 1 && leveys < sanan_leveys(koko) + 50) koko -= 1;
  return koko;
}

namespace {

// The windows are told apart by form name, so renaming either form would make it count as an
// exercise. No active window counts as one too.
Ohjeen_ikkuna Aktiivinen_ikkuna() {
  Palkki_ikkuna* ikkuna = mVxPalkkiKutsut::Aktiivinen_harjoitusformi();
  if (!ikkuna) return Ohjeen_ikkuna::Harjoitus;
  const QString nimi = ikkuna->Lomake().Name();
  if (nimi == QStringLiteral("frmNopeuspeli")) return Ohjeen_ikkuna::Nopeuspeli;
  if (nimi == QStringLiteral("frmPäävalikko")) return Ohjeen_ikkuna::Päävalikko;
  return Ohjeen_ikkuna::Harjoitus;
}

}  // namespace

void Näytä_näytön_ohje() {
  if (mYleisetTolp::Apuikkuna_auki || !mPisteytys::Lataa_palauteikkuna.available()) return;
  mYleinen::Aseta_osoitin(11);
  PalkkiTila().Tyhjä();
  if (Palkki_ikkuna* ikkuna = mVxPalkkiKutsut::Aktiivinen_harjoitusformi()) PalkkiTila().Redraw(ikkuna);
  mYleisetTolp::Apuikkuna_auki = true;
  // Runs on each way out, including the early return below. This help can also be opened from the
  // main menu, so the toolbar that comes back depends on whether an exercise is running.
  struct Palautus {
    bool lukittu = false;
    ~Palautus() {
      if (lukittu) mYleisetTolp::Vapauta_harjoitusformi(5);
      mYleisetTolp::Apuikkuna_auki = false;
      if (mVxPalkkiKutsut::Harjoitus_käynnissä) PalkkiTila().Harjoitus();
      else PalkkiTila().Päävalikko();
      if (Palkki_ikkuna* ikkuna = mVxPalkkiKutsut::Aktiivinen_harjoitusformi()) PalkkiTila().Redraw(ikkuna);
      mYleinen::Aseta_osoitin(0);
    }
  } palautus;
  const QString teksti = Aktiivinen_ohjain_on() ? Näytön_ohjeen_teksti(Aktiivinen_ikkuna()) : QString();
  Palauteikkuna& palaute = mPisteytys::Lataa_palauteikkuna();
  platform::Form& lomake = palaute.Lomake();
  auto* ohje = dynamic_cast<platform::RichTextControl*>(&palaute.TXohje());
  if (!ohje) return;
  ohje->document().clear();
  lomake.Move(lomake.Left(), lomake.Top(), platform::Screen::Width() * 0.6, platform::Screen::Height() * 0.6);
  palaute.IM_TAUSTA().setWidth(lomake.Width());
  lomake.setCaption(QStringLiteral(" Näytön ohje"));
  palaute.TXpalaute().setVisible(false);
  ohje->setVisible(true);
  platform::PageLayout sivu = ohje->document().pageLayout();
  sivu.width = 8505;
  ohje->document().setPageLayout(sivu);
  ohje->setFontSize(40);
  ohje->setWidth(lomake.Width() - 1200);
  // Fills what the background leaves below the field's top; the bound of 0 prevents a negative
  // height.
  ohje->setHeight(std::max(0.0, palaute.IM_TAUSTA().Height() - ohje->Top()));
  // The longest word decides the largest size. It must fit both the pane
  // and the page's line, between its margins (on a wide screen the pane is
  // the wider), or the word would be split.
  const double koko = ohje->Font().Size;
  // With a pane of 10000 and margins of 500 on both sides, the line is 8505 - 1000 = 7505, and
  // that is the limit.
  const double rivi = std::min<double>(ohje->Width(), sivu.width - sivu.left - sivu.right);
  const double sovitettu = Pisimmän_sanan_koko(Pisin_sana(teksti), ohje->Font().Name, koko, rivi);
  if (sovitettu != koko) ohje->setFontSize(sovitettu);
  // Goes in after the page width, the field's measures and the font size are set, since the
  // fitting relies on them.
  mYleisetTolp::Sovita_teksti_kenttään(*ohje, teksti);
  mKuvaPaketti::Lataa_kuva_paketista(palaute.IM_TAUSTA(), mMain::Paketit.PalPin, 2, QString(), 1);
  mYleisetTolp::Lukitse_harjoitusformi();
  // Set only once the lock is taken, so the destructor does not release one that was not.
  palautus.lukittu = true;
  mYleinen::Aseta_osoitin(0);
  lomake.Show(1);
}

}  // namespace Lindro::mApu
