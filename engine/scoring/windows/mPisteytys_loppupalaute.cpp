// The end-of-exercise feedback page.
#include "engine/scoring/windows/mPisteytys_loppupalaute.h"

#include "engine/menu/mValikkoMain.h"
#include "engine/scoring/Oppilastulokset.h"
#include "engine/scoring/Pisteytyksen_palvelut.h"
#include "engine/shell/mSounds.h"
#include "engine/scoring/Rajattu_alkio.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/mPisteytys.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/scoring/windows/Palauteikkuna.h"
#include "engine/scoring/windows/mYleisetTolp_ikkunat.h"
#include "engine/shell/Paketit.h"
#include "engine/shell/mMain.h"
#include "engine/shell/mYleinen.h"
#include "engine/shell/tuote.h"
#include "engine/toolbar/bars/cPalkkiTila.h"
#include "engine/toolbar/bars/mVxPalkkiKutsut.h"
#include "engine/toolbar/forms/Kuvakohteet.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/twips.h"
#include "platform/richtext/richtextcontrol.h"
#include "platform/text/random.h"
#include "platform/text/vbnumbers.h"
#include "platform/text/vbstrings.h"

#include <algorithm>
#include <cmath>

namespace mPisteytys {

namespace {

namespace vb = platform::vb;
using mMain::Rivinvaihto;

// Also serves as a marker: Muodosta_loppupalaute compares the finished sentence with this constant
// to choose the spacing, so the sentence builders must return it unchanged.
const QString Ensimmäinen_kerta = QStringLiteral("Teit tämän harjoituksen ensimmäisen kerran.");
const QString Sama_tulos = QStringLiteral("Sait saman tuloksen kuin harjoituksen paras tulos.");

QString Luku(double arvo) { return QString::number(arvo, 'f', 0); }

// The grade of a score: the first grade whose threshold reaches it.
std::optional<QString> Arvosana(double pisteet) {
  // Entry 0 of both lists is passed over, and the search ends with the shorter list. The
  // thresholds have to rise for the first hit to be the right one: with 50, 70, 100 at places 1 to
  // 3, a score of 65 fails 50, meets 70 and gets grade 2.
  const auto& rajat = mValikkoMain::Arvosanarajat;
  const auto& nimet = mValikkoMain::Arvosanat;
  for (std::size_t k = 1; k < rajat.size() && k < static_cast<std::size_t>(nimet.size()); ++k)
    if (rajat[k] >= pisteet) return nimet[static_cast<qsizetype>(k)];
  // A score above every threshold has no grade, and the callers choose the fallback: Pisterivi
  // shows bare points, Paras_tulos_tekstinä the last grade.
  return std::nullopt;
}

bool Arvosanat_näkyvät() { return mValikkoMain::Tulosnäyttötapa == 10; }

// Lindro names a best result by its grade when grades are shown (the last
// grade when no threshold reaches it).
QString Paras_tulos_tekstinä(std::int32_t paras) {
  if (mTuote::On_lindro() && Arvosanat_näkyvät()) {
    if (const auto arvosana = Arvosana(paras)) return *arvosana;
    // Grades begin at place 1, so a list holding just entry 0 has none to offer and the number is
    // shown instead.
    if (mValikkoMain::Arvosanat.size() > 1) return mValikkoMain::Arvosanat.last();
  }
  return QString::number(paras);
}

// A number outside the stored list counts as zero runs, which the sentence builders read as a
// first time.
std::int32_t Suorituskerrat(std::int16_t numero) {
  const std::int32_t* kerrat = Rajattu_alkio(mYleisetTolp::Oppilastulokset.Suorituskerrat, numero);
  return kerrat ? *kerrat : 0;
}

double Tallennettu_tulos(std::int16_t numero) {
  const double* tulos = Rajattu_alkio(mYleisetTolp::Oppilastulokset.Harjoitustulokset, numero);
  return tulos ? *tulos : 0.0;
}

// Compares the score with the stored result of the current part of a three-part exercise. The
// comparison uses the stored value as it is; rounding touches just the text shown.
QString Osan_lause(float s, const QString& nimi, bool nimetty, std::int32_t c) {
  const float b = mYleisetTolp::Hae_harjoituksen_tulos(mHarjoitukset::Nykyinen_harjoitus, mHarjoitukset::Tripla_osa);
  // std::round settles halves away from zero before Luku formats the value, so 72.5 is shown as
  // 73.
  const QString B = Luku(std::round(b));
  if (b < s) {
    if (c == 0) return Ensimmäinen_kerta;
    if (nimetty) return QStringLiteral("Hyvä ") + nimi + QStringLiteral(", onnistuit parantamaan tulostasi tässä harjoituksessa!");
    return QStringLiteral("Hyvä, onnistuit saamaan parhaan tuloksen tässä harjoituksessa!");
  }
  if (b > s) {
    if (nimetty) return QStringLiteral("Et yltänyt tällä kertaa parhaan suorituksesi tasolle, joka on ") + B + u'.';
    return QStringLiteral("Paras tulos on tähän mennessä ") + B + u'.';
  }
  return Sama_tulos;
}

// The tests depend on their order: a worse score leaves first, then the first run, so the
// sentences below them can take for granted that s is at least b and that earlier runs exist.
QString Tavallinen_lause(std::int32_t s, const QString& nimi, bool nimetty, std::int32_t c) {
  const double tallennettu = Tallennettu_tulos(mHarjoitukset::Nykyinen_harjoitus);
  // The clamp keeps the stored value inside the 32-bit range before the conversion. The result is
  // rounded for the comparison as well: a stored 72.6 becomes 73, and a score of 72 then counts as
  // lower.
  const std::int32_t b = vb::CLng(std::clamp(tallennettu, -2.0e9, 2.0e9));
  const bool lindro = mTuote::On_lindro();
  const QString kerrat = QString::number(c);
  if (s < b) {
    if (nimetty)
      return QStringLiteral("Et yltänyt tällä kertaa parhaan suorituksesi tasolle, joka on ") + Paras_tulos_tekstinä(b) +
             u'.';
    return QStringLiteral("Tämä harjoitus on tehty aikaisemmin ") + kerrat +
           QStringLiteral(" kertaa ja paras tulos on tähän mennessä ") + Paras_tulos_tekstinä(b) + u'.';
  }
  if (c < 1) return nimetty ? Ensimmäinen_kerta : QStringLiteral("Tämä harjoitus tehtiin ensimmäisen kerran.");
  if (nimetty) {
    // c counts the runs before this one, hence the added one: with two earlier runs the sentence
    // speaks of the 3rd.
    if (s > b)
      return QStringLiteral("Hyvä ") + nimi + QStringLiteral(", teit harjoituksen ") + QString::number(c + 1) +
             QStringLiteral(". kerran ja onnistuit parantamaan tulostasi tässä harjoituksessa!");
    return Sama_tulos;
  }
  const QString aiemmin = QStringLiteral("harjoitus on tehty aikaisemmin ") + kerrat + QStringLiteral(" kertaa");
  const QString paras = QStringLiteral(" ja onnistuit saamaan parhaan tuloksen tässä harjoituksessa!");
  const QString sama = QStringLiteral(" ja sait saman tuloksen kuin harjoituksen paras tulos.");
  // Zero points get their own sentence before the praise for an equal result, since a score of 0
  // against a best of 0 would otherwise be congratulated.
  if (!lindro && s == 0)
    return QStringLiteral("Tämä ") + aiemmin + QStringLiteral(", mutta et ole saanut vielä yhtään pistettä!");
  if (s > b) return QStringLiteral("Hyvä, tämä ") + aiemmin + paras;
  // Lindro has no sentence of its own for an equal score.
  if (lindro) return QStringLiteral("Tämä ") + aiemmin + sama;
  // Just the equal score is left here, because lower and higher ones have returned above.
  return QStringLiteral("Hyvä, tämä ") + aiemmin + sama;
}

// A topic's events in the run and its share solved.
struct Aiheen_osaaminen {
  // The same number indexes Aiheosaaminen, Aiherivit and Aihehakemisto, so the three must keep a
  // common order.
  std::size_t Aihe = 0;
  std::int32_t Yhteensä = 0;
  std::int32_t Prosentti = 0;
};

std::vector<Aiheen_osaaminen> Harjoitellut_aiheet() {
  std::vector<Aiheen_osaaminen> aiheet;
  for (std::size_t i = 1; i < Aiheosaaminen.size(); ++i) {
    const PalauteTietue& a = Aiheosaaminen[i];
    const std::int32_t yhteensä = std::int32_t(a.Luku3) + a.Luku4;
    // Topics without events are left out, which also keeps the division below from dividing by
    // zero.
    if (yhteensä < 1) continue;
    // Luku3 holds the solved events and Luku4 the rest: 3 and 1 give 4 events and 75 per cent.
    aiheet.push_back({i, yhteensä, vb::CLng(double(a.Luku3) / double(yhteensä) * 100.0)});
  }
  return aiheet;
}

// Picks at most two rows: the most practised topic M, then the first of L (least practised), H
// (best share) and W (weakest share) that is a different topic. With events 10, 4, 4 the rows are
// topic 1 and topic 2, as the first of the tied fours wins.
QString Aiheosa(const std::vector<Aiheen_osaaminen>& aiheet) {
  // A topic without a prepared row gives an empty string instead of reading past the list.
  const auto rivi = [](std::size_t i) {
    return i < static_cast<std::size_t>(Aiherivit.size()) ? Aiherivit[static_cast<qsizetype>(i)] : QString();
  };
  if (aiheet.empty()) return {};
  if (aiheet.size() == 1) return Rivinvaihto + rivi(aiheet[0].Aihe);
  // The first topic wins every tie.
  const auto valitse = [&aiheet](auto parempi) {
    const Aiheen_osaaminen* paras = &aiheet[0];
    for (const Aiheen_osaaminen& a : aiheet)
      if (parempi(a, *paras)) paras = &a;
    return paras->Aihe;
  };
  const std::size_t M = valitse([](const auto& a, const auto& b) { return a.Yhteensä > b.Yhteensä; });
  const std::size_t L = valitse([](const auto& a, const auto& b) { return a.Yhteensä < b.Yhteensä; });
  const std::size_t H = valitse([](const auto& a, const auto& b) { return a.Prosentti > b.Prosentti; });
  const std::size_t W = valitse([](const auto& a, const auto& b) { return a.Prosentti < b.Prosentti; });
  QString osa = Rivinvaihto + rivi(M);
  // H and W matter just when L equals M, that is when all topics have equally many events. With
  // equal events and shares 50, 50, 80, both M and L are topic 1, and H brings in topic 3. If the
  // shares are equal too, a single row remains.
  for (std::size_t toinen : {L, H, W}) {
    if (toinen != M) {
      osa += Rivinvaihto + Rivinvaihto + rivi(toinen);
      break;
    }
  }
  return osa;
}

// Draws rows until one covers the score, so each covering row is equally likely. Both ends of a
// row's range belong to it: for 85, rows 51–90 and 80–100 qualify and 0–50 does not. The returned
// pointer leads into Palautetekstit and holds just as long as that list is left unchanged.
const PalauteTietue* Arvo_palauterivi(std::int16_t s) {
  const auto kattaa = [s](const PalauteTietue& r) { return r.Luku2 <= s && r.Luku3 >= s; };
  // Without this test the loop below would never end for a score that no row covers.
  if (std::none_of(Palautetekstit.begin(), Palautetekstit.end(), kattaa)) return nullptr;
  while (true) {
    // The random fraction is scaled to a place in the list: with 8 rows, 0.7 gives 5.6 and so
    // place 5.
    const auto i = static_cast<std::size_t>(vb::Int(double(vb::Rnd()) * double(Palautetekstit.size())));
    if (i < Palautetekstit.size() && kattaa(Palautetekstit[i])) return &Palautetekstit[i];
  }
}

}  // namespace

std::int16_t Loppupisteet() {
  // The run's total is kept in entry 0 of Pistepaikat; with no entries the score is 0.
  const float kokonais = Pistepaikat.empty() ? 0.0f : Pistepaikat[0].Ansaitut;
  // The value is clamped to the 16-bit range before the conversion, and the cap of 100 comes after
  // it: 87.5 gives 88, 86.5 gives 86 and 104 gives 100. Negative totals stay negative.
  return std::min<std::int16_t>(vb::CInt(std::clamp(double(kokonais), -32768.0, 32767.0)), 100);
}

QString Vertailulause(std::int16_t pisteet) {
  const QString& nimi = mYleisetTolp::Oppilastulokset.Nimi;
  // The name "oletus", in upper or lower case, counts as no name, so the impersonal sentences are
  // used for it.
  const bool nimetty = !nimi.isEmpty() && vb::LCase(nimi) != QStringLiteral("oletus");
  const std::int32_t c = Suorituskerrat(mHarjoitukset::Nykyinen_harjoitus);
  // Within a three-part exercise the score belongs to one part, so it must be compared with that
  // part's result and not with the stored result of the whole.
  if (mHarjoitukset::Tripla_osa != 0) return Osan_lause(pisteet, nimi, nimetty, c);
  return Tavallinen_lause(pisteet, nimi, nimetty, c);
}

QString Pisterivi(std::int16_t pisteet) {
  const QString pelkät = QStringLiteral("Pisteet: ") + QString::number(pisteet);
  if (!Arvosanat_näkyvät()) return pelkät;
  const auto arvosana = Arvosana(pisteet);
  if (!arvosana) return pelkät;
  return QStringLiteral("Arvosana: ") + *arvosana + QStringLiteral("  ") + pelkät;
}

Loppupalautteen_sisältö Muodosta_loppupalaute() {
  Loppupalautteen_sisältö sisältö;
  const std::int16_t s = Loppupisteet();
  // The row is drawn once and both texts and the clip number come from it; a second draw could
  // pair a text with another row's sound.
  const PalauteTietue* rivi = Arvo_palauterivi(s);
  const QString teksti1 = rivi ? rivi->Teksti : QString();
  const QString teksti2 = rivi ? rivi->Lisäteksti : QString();
  // Must stay identical to the text placed in the page below, because Näytä_loppupalaute searches
  // the page for it to turn it into the sound link.
  sisältö.Palauteteksti = teksti1;
  sisältö.Leike = rivi ? rivi->Luku1 : 0;

  const QString lause = Vertailulause(s);
  QString teksti = lause + Rivinvaihto;
  // Every sentence but the first-time constant is followed by an extra line break. The impersonal
  // first-time sentence in Tavallinen_lause is a different string and gets the break too.
  if (lause != Ensimmäinen_kerta) teksti += Rivinvaihto;
  teksti += Pisterivi(s) + Rivinvaihto;
  teksti += Rivinvaihto + teksti1 + Rivinvaihto + teksti2;
  // For Lindro the page ends with the feedback texts, and Aiheotsikot stays empty, so no topic
  // links are sought later.
  if (!mTuote::On_lindro()) {
    bool vain_nykyinen = true;
    // Runs before Harjoitellut_aiheet, which reads Aiheosaaminen.
    Muodosta_aiheosaaminen(vain_nykyinen);
    const std::vector<Aiheen_osaaminen> aiheet = Harjoitellut_aiheet();
    // The heading stands even over a run that practised no topic.
    teksti += Rivinvaihto + Rivinvaihto + QStringLiteral("Osaamisesi kielioppiasioittain:") + Rivinvaihto +
              Aiheosa(aiheet);
    // Headings are gathered for all practised topics, although Aiheosa puts at most two of their
    // rows on the page.
    for (const Aiheen_osaaminen& a : aiheet) {
      const QString avain = a.Aihe < mYleisetTolp::Aihehakemisto.size() ? mYleisetTolp::Aihehakemisto[a.Aihe].Avain
                                                                          : QString();
      sisältö.Aiheotsikot.push_back({avain + u' ' + mYleinen::Hae_kielioppiaihe(avain, 0).toString() +
                                         QStringLiteral(" §") + QString::number(mYleinen::Kielioppiaiheen_numero(avain)),
                                     avain});
    }
  }
  sisältö.Teksti = teksti;
  return sisältö;
}

void Näytä_loppupalaute(bool) {
  // Both guards stand before the first change of state, so a refused call leaves the bars, the
  // pointer and the flags as they were.
  if (mYleisetTolp::Apuikkuna_auki || mYleisetTolp::Loppupalaute_näytetty) return;
  if (!Lataa_palauteikkuna.available()) return;
  mYleinen::Aseta_osoitin(11);
  PalkkiTila().Tyhjä();
  PalkkiTila().Piirrä(mVxPalkkiKutsut::Aktiivinen_harjoitusformi());
  mYleisetTolp::Apuikkuna_auki = true;
  // Whatever happens while the page is built, the window, the bars and the
  // flag come back.
  struct Palautus {
    // Tells the destructor whether the exercise window was locked. An exception during the
    // building comes before the lock, and then there is nothing to release.
    bool lukittu = false;
    ~Palautus() {
      if (lukittu) mYleisetTolp::Vapauta_harjoitusformi(5);
      mVxPalkkiKutsut::Palauta_tila();
      mYleisetTolp::Apuikkuna_auki = false;
    }
  } palautus;
  // Seeds the generator before Muodosta_loppupalaute draws the feedback row.
  vb::Randomize();

  Palauteikkuna& ikkuna = Lataa_palauteikkuna();
  platform::Form& lomake = ikkuna.Lomake();
  platform::RichTextControl& teksti = ikkuna.TXpalaute();
  lomake.setCaption(mTuote::On_lindro() ? QStringLiteral(" Loppupalaute") : QStringLiteral("Loppupalaute"));
  lomake.setHeight(platform::Screen::Height() / 2);
  lomake.setWidth(platform::Screen::Width() * 0.6);
  teksti.setWidth(lomake.Width() - 500);
  // The page is as wide as the pane, so that the text wraps inside it.
  platform::PageLayout sivu = teksti.document().pageLayout();
  sivu.height = 8505;
  sivu.width = teksti.Width();
  teksti.document().setPageLayout(sivu);
  teksti.setVisible(true);
  ikkuna.TXohje().setVisible(false);
  teksti.document().clear();
  teksti.setFontSize(40);
  ikkuna.IM_TAUSTA().setWidth(lomake.Width());
  // The text pane reaches from its own top to the lower edge of the background picture.
  teksti.setHeight(ikkuna.IM_TAUSTA().Height() - teksti.Top());

  const Loppupalautteen_sisältö sisältö = Muodosta_loppupalaute();
  mYleisetTolp::Sovita_teksti_kenttään(teksti, sisältö.Teksti);
  // The text is replaced by itself; what changes is that it becomes a link carrying the clip
  // number.
  mYleisetTolp::Korvaa_tagi(teksti, sisältö.Palauteteksti, sisältö.Palauteteksti, -1, 0, -1, 0x8000, 0,
                            QString::number(sisältö.Leike), 0, 0);
  for (const auto& aihe : sisältö.Aiheotsikot) {
    // Colour and selection are set anew for each heading, so no round depends on where the one
    // before left them.
    teksti.setForeColor(0);
    teksti.document().setSelStart(0);
    // The heading is sought together with its %%% marker and replaced by the heading alone. The
    // marker thus vanishes from the page, and the same words without it are not taken for the
    // link.
    mYleisetTolp::Korvaa_tagi(teksti, aihe.Otsikko + QStringLiteral("%%%"), aihe.Otsikko, -1, 0, 0, 0xFF0000, -1,
                              aihe.Avain, 0, 0);
    teksti.document().setSelLength(0);
  }

  teksti.document().setSelLength(0);
  lomake.setAutoRedraw(true);
  mKuvaPaketti::Lataa_kuva_paketista(ikkuna.IM_TAUSTA(), mMain::Paketit.PalPin, 2, QString(), mKuvaPaketti::tila::Jpeg);
  lomake.Refresh();
  // Set before the modal Show, so that a call arriving while the page is open is refused. If the
  // building fails earlier, the flag stays false and the page can still be shown.
  mYleisetTolp::Loppupalaute_näytetty = true;
  mYleisetTolp::Lukitse_harjoitusformi();
  palautus.lukittu = true;
  mYleinen::Aseta_osoitin(0);
  // The call returns when the page is closed, and only then does palautus release the window and
  // restore the bars.
  lomake.Show(1);
}

}  // namespace mPisteytys

namespace mPisteytys {

// Two routes lead to the same page, one through the scoring services and one through the sound
// module. Whichever comes first shows it, and Loppupalaute_näytetty turns the other away.
void Kytke_loppupalaute() {
  Pisteytyksen_palvelut::Näytä_loppupalaute = [](bool palaa) { Näytä_loppupalaute(palaa); };
  mSounds::Aseta_lopetuspalaute([] { Näytä_loppupalaute(true); });
}

}  // namespace mPisteytys
