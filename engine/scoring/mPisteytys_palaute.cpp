// Feedback texts, the cumulative feedback groups and the topic-knowledge
// lines of the end feedback.
#include "engine/scoring/Aloitusvirhe.h"
#include "engine/scoring/Tekstitaulut.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/mPisteytys.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mMain.h"
#include "engine/shell/mYleinen.h"
#include "platform/text/random.h"
#include "platform/text/vbnumbers.h"
#include "platform/text/vbstrings.h"

#include <optional>

namespace mPisteytys {

namespace {

// Group 1..6 of a percentage, 0 outside 0..100.
int Prosentin_ryhmä(int p) {
  // Each upper bound belongs to its own group: 55 gives group 3 and 56 gives group 4. The result
  // indexes the counts and ends in Palauteryhmät, so these bounds must agree with the digits that
  // begin the lines of Kumupalaute.
  if (p < 0 || p > 100) return 0;
  if (p <= 20) return 1;
  if (p <= 40) return 2;
  if (p <= 55) return 3;
  if (p <= 75) return 4;
  if (p <= 90) return 5;
  return 6;
}

}  // namespace

void Lue_palautetekstit() {
  const QString nimi = QStringLiteral("pal") + mAsetukset::Tuotevakiot.Kielitunnus + QStringLiteral(".qvd");
  const QString polku = mAsetukset::Kansiot.Data + nimi;
  mYleinen::Rivit rivit;
  mYleinen::Lue_aloitustiedoston_rivit(rivit, 1, mAsetukset::Kansiot.Data, nimi);
  std::vector<PalauteTietue> tekstit;
  // The last line (the empty text after the final line break) is not read.
  for (qsizetype i = 0; i + 1 < rivit.size(); ++i) {
    // A blank line before the last one yields a single field and so counts as damage. The code
    // below indexes the fields unchecked, relying on Vioittunut not to return.
    const QStringList kentät = platform::vb::Trim(rivit[i]).split(u';');
    if (kentät.size() < 5)
      Aloitusvirhe::Vioittunut(polku, QStringLiteral("Rivillä %1 on alle viisi kenttää.").arg(i + 1));
    std::array<std::int16_t, 3> luvut{};
    for (int c = 0; c < 3; ++c) {
      const std::optional<std::int16_t> arvo = Tekstitaulut::Kokonaisluku16(kentät[2 + c]);
      if (!arvo)
        Aloitusvirhe::Vioittunut(polku,
                                 QStringLiteral("Rivin %1 kenttä %2 ei ole kokonaisluku.").arg(i + 1).arg(3 + c));
      luvut[static_cast<std::size_t>(c)] = *arvo;
    }
    PalauteTietue t;
    t.Teksti = kentät[0];
    t.Lisäteksti = kentät[1];
    // The numbers are stored in a different order from the file: a line ending in 10;20;3 gives
    // Luku1 3, Luku2 10 and Luku3 20.
    t.Luku1 = luvut[2];
    t.Luku2 = luvut[0];
    t.Luku3 = luvut[1];
    tekstit.push_back(t);
  }
  Palautetekstit = std::move(tekstit);
}

// Counts the sentences by their leading digit and turns the counts into running ends: counts of 2,
// 3 and 1 give ends 2, 5 and 6. The ends serve as indexes into Kumupalaute, so its lines must
// stand in group order with no uncounted line among them.
void Laske_palauteryhmät() {
  PalauteryhmätTietue r;
  for (const QString& rivi : Kumupalaute) {
    if (rivi.isEmpty()) continue;
    const QChar c = rivi.at(0);
    if (c >= u'1' && c <= u'6') mYleisetTolp::Lisää_arvoon(r.Määrät[static_cast<std::size_t>(c.unicode() - u'0')], 1);
  }
  std::int32_t loppu = 0;
  for (int k = 1; k <= 5; ++k) {
    loppu += r.Määrät[static_cast<std::size_t>(k)];
    r.Loput[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(std::min<std::int32_t>(loppu, INT16_MAX));
  }
  // Group 6 has no running end, since no group starts after it; its count enters only here.
  r.Yhteensä = static_cast<std::int16_t>(std::min<std::int32_t>(loppu + r.Määrät[6], INT16_MAX));
  Palauteryhmät = r;
}

// Needs the groups from Laske_palauteryhmät. Aiherivit keeps one entry per topic number, and a
// topic without answers leaves its entry empty.
void Muodosta_aiheosaaminen(bool& vain_nykyinen) {
  const std::size_t aiheita = Aiheosaaminen.size();
  Aiherivit = QStringList(static_cast<qsizetype>(aiheita), QString());
  for (std::size_t i = 1; i < aiheita; ++i) {
    // Drawn before the skips below, so each topic uses up one random number whether or not it gets
    // a line.
    const float r = platform::vb::Rnd();
    const PalauteTietue& a = Aiheosaaminen[i];
    // 32-bit sums: two 16-bit counters can exceed 16 bits together.
    const std::int32_t oikein = vain_nykyinen ? a.Luku3 : a.Luku1;
    const std::int32_t yhteensä = oikein + (vain_nykyinen ? a.Luku4 : a.Luku2);
    if (yhteensä == 0) continue;
    // Two solved and one wrong give 66.7, rounded to 67, which is group 4. The check above keeps
    // the divisor from being zero.
    const int p = platform::vb::CLng(double(oikein) / double(yhteensä) * 100.0);
    const int ryhmä = Prosentin_ryhmä(p);
    if (ryhmä == 0) continue;
    const QString avain = i < mYleisetTolp::Aihehakemisto.size() ? mYleisetTolp::Aihehakemisto[i].Avain : QString();
    const QString otsikko = avain + QStringLiteral(" ") + mYleinen::Hae_kielioppiaihe(avain, 0).toString() +
                            QStringLiteral(" §") + QString::number(mYleinen::Kielioppiaiheen_numero(avain));
    // A group starts where the one before it ends: with ends 2 and 5, group 3 starts at index 5.
    const int alku = ryhmä == 1 ? 0 : Palauteryhmät.Loput[static_cast<std::size_t>(ryhmä - 1)];
    const int määrä = Palauteryhmät.Määrät[static_cast<std::size_t>(ryhmä)];
    // A group without sentences gives the head alone.
    QString lause;
    if (määrä > 0) {
      // The random number is below 1, so the offset stays within the group: start 2, count 3 and
      // 0.5 give index 3. The sentence is then taken without its group digit.
      const int indeksi = alku + static_cast<int>(platform::vb::Int(double(r) * määrä));
      if (indeksi < Kumupalaute.size()) lause = Kumupalaute[indeksi].mid(1);
    }
    Aiherivit[static_cast<qsizetype>(i)] = otsikko + QStringLiteral("%%%") + mMain::Rivinvaihto + lause;
  }
}

}  // namespace mPisteytys
