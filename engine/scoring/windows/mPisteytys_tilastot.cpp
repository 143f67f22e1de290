// The progress report's figures.
#include "engine/scoring/windows/mPisteytys_raportti.h"

#include "engine/login/mKirjautuminen.h"
#include "engine/menu/mValikkoMain.h"
#include "engine/scoring/Oppilastulokset.h"
#include "engine/scoring/Pakattu_tulos.h"
#include "engine/scoring/Pisteytyksen_palvelut.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mYleinen.h"
#include "platform/text/vbnumbers.h"
#include "platform/text/vbstrings.h"

#include <QDate>
#include <stdexcept>

namespace mPisteytys {

namespace {

namespace vb = platform::vb;

// A step that cannot be computed ends the statistics.
struct Keskeytys {};

// A value outside the 16-bit range ends the statistics instead of wrapping round to a wrong
// figure. Fractions are cut off, not rounded.
std::int16_t Lyhyt(double arvo) {
  if (arvo < -32768 || arvo > 32767) throw Keskeytys{};
  return static_cast<std::int16_t>(arvo);
}

QString Päivä(const QDate& päivä) {
  return QStringLiteral("%1.%2.%3").arg(päivä.day()).arg(päivä.month()).arg(päivä.year());
}

// "DD.MM.YYYY" as day.month.year without leading zeros.
QString Muotoile_päivä(const QString& teksti) {
  const QDate päivä = QDate::fromString(teksti, QStringLiteral("dd.MM.yyyy"));
  // Text that is not a valid date in this form is passed on unchanged.
  return päivä.isValid() ? Päivä(päivä) : teksti;
}

// A place outside the list reads as zero, so stored lists may be shorter than the exercise or
// topic index.
template <class T>
T Alkio(const std::vector<T>& lista, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < lista.size() ? lista[static_cast<std::size_t>(i)] : T{};
}

// a is the topic's events and w its errors; 8 events with 2 errors give a share of 75. A topic
// without events gets 0, which avoids the division by zero.
struct Aihe {
  QString Numero;
  std::int16_t a = 0, w = 0;
  float Osuus() const { return a < 1 ? 0.0f : static_cast<float>(a - w) / a * 100.0f; }
};

// "(" + the title of the topic whose key is the first letter of this
// topic's key + ")   " + this topic's title.
QString Aiheen_nimi(int numero) {
  const auto& hakemisto = mYleisetTolp::Aihehakemisto;
  if (numero < 0 || static_cast<std::size_t>(numero) >= hakemisto.size()) return {};
  const AihehakemistoTietue& aihe = hakemisto[static_cast<std::size_t>(numero)];
  const QString pää = mYleinen::Hae_kielioppiaihe(aihe.Avain.left(1), 0).toString();
  return u'(' + pää + QStringLiteral(")   ") + aihe.Teksti;
}

// Writes straight into the report record, so when Keskeytys is thrown the fields filled so far
// remain. The order of the steps therefore decides what survives.
void Laske(RaporttiTietue& r) {
  const OppilastuloksetTietue& t = mYleisetTolp::Oppilastulokset;
  const auto& kohdat = mHarjoitukset::Harjoituskohdat;
  // Entry 0 is not an exercise. An empty list gives -1, and the loops then do not run at all.
  const int N = static_cast<int>(kohdat.size()) - 1;
  const QString ryhmä = Kirjan_tasoryhmä(mAsetukset::Tuotevakiot.Kirjanumero);
  const auto& tasot = mKirjautuminen::Valitut_tasot;
  const std::array<bool, 3> valitut{tasot[1] != 0, tasot[2] != 0, tasot[3] != 0};
  for (int i = 1; i <= N; ++i)
    if (mHarjoitukset::Onko_taso_valittu(kohdat[static_cast<std::size_t>(i)].Tasokoodi, ryhmä, valitut))
      ++r.Harjoitusmäärä;

  float kaikki = 0;
  std::int16_t tehtyjen = 0;
  for (int n = 1; n <= N; ++n) {
    // A three-part entry counts with the mean of its parts.
    const double arvo = Pakattu_tulos::Keskiarvoon(Alkio(t.Harjoitustulokset, n));
    // This sum takes in every exercise, while tehtyjen below takes just those with at least one
    // run.
    kaikki += static_cast<float>(arvo);
    if (Alkio(t.Suorituskerrat, n) != 0) {
      ++r.TehdytHarjoitukset;
      // The sum is rounded to a whole number after each exercise: 66.4 and 50.4 give 66 and then
      // 116, not 117.
      tehtyjen = Lyhyt(vb::CInt(std::clamp(tehtyjen + arvo, -40000.0, 40000.0)));
    }
  }
  if (kaikki > 0) {
    // Points without a single exercise at the chosen levels leave nothing to divide by, so the
    // statistics end here.
    if (r.Harjoitusmäärä == 0) throw Keskeytys{};
    r.Kokonaispisteet = kaikki / static_cast<float>(r.Harjoitusmäärä);
  }
  const QDate tänään = QDate::currentDate();
  r.Pvm = Päivä(tänään);
  r.Oppilas = t.Nimi;
  r.Apu1 = t.Apukerrat;
  r.Sk1 = t.Sanakirjakerrat;
  if (r.TehdytHarjoitukset != 0) r.Sk2 = static_cast<float>(r.Sk1) / static_cast<float>(r.TehdytHarjoitukset);
  r.Aika2 = Päivä(tänään);
  r.Käyttömäärä = Lyhyt(t.Istuntoja);
  r.Aika1 = Muotoile_päivä(t.Luontipäivä);

  // Must stay ahead of the reads below, or the use time would lack the current session.
  Pisteytyksen_palvelut::Tallenna_oppilastiedot();
  const OppilastuloksetTietue& tallennettu = mYleisetTolp::Oppilastulokset;
  r.P = tallennettu.Käyttöpäivät;
  r.H = tallennettu.Käyttötunnit;
  r.M = tallennettu.Käyttöminuutit;
  const std::int16_t tunnit = Lyhyt(double(r.P) * 24 + r.H);
  // A working day is seven hours: 0 days, 10 hours and 30 minutes of use make 10.5 hours and so
  // 1.5 working days.
  r.Työpäivät = (static_cast<float>(r.M) / 60.0f + tunnit) / 7.0f;
  if (r.TehdytHarjoitukset > 0) {
    r.Keskiarvo = static_cast<float>(tehtyjen) / static_cast<float>(r.TehdytHarjoitukset);
    r.Apu2 = static_cast<float>(r.Apu1) / static_cast<float>(r.TehdytHarjoitukset);
  }

  const int aiheita = static_cast<int>(mYleisetTolp::Aihehakemisto.size()) - 1;
  const auto määrä = [](const std::vector<std::int32_t>& v, int i) { return Alkio(v, i); };
  for (int i = 1; i <= aiheita; ++i)
    if (määrä(t.Aiheen_tapahtumat, i) >= 1) ++Vastattuja_aiheita;
  r.Ptul.fill(0);
  // The value 100 marks the slots that the last loop leaves unfilled; Täytä removes their rows.
  r.Htul.fill(100);

  for (int i = 1; i <= mValikkoMain::Solumäärä(0); ++i) {
    // The record holds 20 groups.
    if (i > Ryhmien_määrä) throw Keskeytys{};
    const auto g = static_cast<std::size_t>(i);
    r.V[g] = t.Ryhmän_virheet[g];
    r.Y[g] = t.Ryhmän_tapahtumat[g];
    if (const ValikkosoluTietue* solu = mValikkoMain::Solu(0, i)) r.Aihe[g] = solu->Teksti;
    // The stored mean is taken just for a group that has been done; for others the figure stays 0.
    if (t.Ryhmän_suoritukset[g] != 0) r.Atul[g] = t.Ryhmäkeskiarvot[g];
  }

  std::vector<Aihe> lista(static_cast<std::size_t>(std::max(aiheita, 0)) + 1);
  for (int i = 1; i <= aiheita; ++i)
    lista[static_cast<std::size_t>(i)] = {QString::number(i), Lyhyt(määrä(t.Aiheen_tapahtumat, i)),
                                          Lyhyt(määrä(t.Aiheen_virheet, i))};
  // Each place p takes over any larger share found below it, so the list ends in falling order
  // from place 1. Entry 0 is left out of the ranking.
  for (int p = 1; p <= aiheita; ++p)
    for (int q = p + 1; q <= aiheita; ++q) {
      Aihe& x = lista[static_cast<std::size_t>(p)];
      Aihe& y = lista[static_cast<std::size_t>(q)];
      // Both shares are 0 here, so the comparison would not swap them anyway.
      if (x.a < 1 && y.a < 1) continue;
      if (x.Osuus() < y.Osuus()) std::swap(x, y);
    }
  // The best topics from the top of the ranking, at most five; the weakest
  // from E, the lowest topic neither all right nor all wrong, upwards. With
  // few topics the two lists share some: both say something true of them.
  for (int k = 1; k <= std::min<int>(Vastattuja_aiheita, 5); ++k) {
    const Aihe& a = lista[static_cast<std::size_t>(k)];
    r.Ptul[static_cast<std::size_t>(k)] = a.Osuus();
    r.Paihe_avain[static_cast<std::size_t>(k)] = a.Numero;
    r.Paihe[static_cast<std::size_t>(k)] = Aiheen_nimi(a.Numero.toInt());
  }
  // With no answered topics there is no ranking to search, and the weakest slots keep their 100.
  if (Vastattuja_aiheita <= 0) return;
  int E = 0;
  // With shares 100, 80, 40, 0 and four answered topics, the 0 is passed over and E becomes 3. If
  // no topic qualifies, E stays 0 and the loop below does not run.
  for (int p = Vastattuja_aiheita; p >= 1; --p) {
    const Aihe& a = lista[static_cast<std::size_t>(p)];
    const float osuus = a.Osuus();
    if (a.a + a.w >= 1 && osuus != 0 && osuus != 100) {
      E = p;
      break;
    }
  }
  // Walks up from E: in the same example the slots become 40, 80 and 100, and Täytä later drops
  // the row with 100.
  for (int p = E, j = 1; p >= 1 && j <= 5; --p, ++j) {
    const Aihe& a = lista[static_cast<std::size_t>(p)];
    r.Htul[static_cast<std::size_t>(j)] = a.a + a.w < 1 ? 0.0f : a.Osuus();
    r.Haihe_avain[static_cast<std::size_t>(j)] = a.Numero;
    r.Haihe[static_cast<std::size_t>(j)] = Aiheen_nimi(a.Numero.toInt());
  }
}

}  // namespace

QString Kirjan_tasoryhmä(const QString& kirjanumero) {
  if (kirjanumero == QStringLiteral("1")) return QStringLiteral("A AK KA");
  if (kirjanumero == QStringLiteral("2")) return QStringLiteral("A AK KA K KE EK");
  if (kirjanumero == QStringLiteral("3")) return QStringLiteral("A AK KA K KE EK E");
  return {};
}

void Laske_tilastot() {
  // The counters in Laske are added to, not assigned, so without this reset a second report would
  // count on top of the first.
  Raportti = {};
  Vastattuja_aiheita = 0;
  try {
    Laske(Raportti);
  } catch (const Keskeytys&) {
  }
}

}  // namespace mPisteytys
