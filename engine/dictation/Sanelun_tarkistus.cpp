/*
 * Cleans up a pupil's typed dictation answer and marks it against the model and the item's other
 * accepted answers. The clean-up helpers return a changed copy and can be chained before a
 * comparison. Tarkista_sana accepts a single word whole or colours it letter by letter, while
 * Tulosta_Palaute_Näytölle turns the marks of a finished sentence comparison into colours.
 * Tarkista_sana reads the letter colours that Vertaa_sanoja leaves in the shared state of
 * mLausetarkastus, so no other comparison may run between the two steps.
 */
#include "engine/dictation/Sanelun_tarkistus.h"

#include "engine/compare/mLausetarkastus.h"
#include "engine/shell/mYleinen.h"
#include "platform/text/vbstrings.h"

namespace vb = platform::vb;

Värillinen_teksti Värillinen_teksti::Yhtä_väriä(const QString& teksti, std::int32_t väri) {
  return {teksti, std::vector<std::int32_t>(static_cast<std::size_t>(teksti.size()), väri)};
}

namespace Sanelun_tarkistus {

namespace {

bool Loppumerkki(QChar c) { return c == u'.' || c == u'!' || c == u'?'; }

bool Vaihtoehtoja(const Vaihtoehtolista& vaihtoehdot) {
  return vaihtoehdot.Onko(1) && !vaihtoehdot[1].Teksti.isEmpty();
}

}  // namespace

QString Korjaa_hipsut(const QString& lause) { return mYleinen::Yhtenäistä_heittomerkit(lause); }

QString Korjaa_loppumerkki(const QString& malli, const QString& vastaus) {
  QString tulos = vastaus;
  while (tulos.size() >= 2 && Loppumerkki(tulos.back())) tulos.chop(1);
  if (tulos.isEmpty()) return tulos;
  const QString e = malli.right(1);
  // The loop above stops at one character, so a mark here is the whole answer and is replaced, not
  // added to: for the model "Hej!", "?" becomes "!", while "Hej..." is cut to "Hej" and gets its
  // "!" below.
  if (Loppumerkki(tulos.back())) return tulos.right(1) == e ? tulos : e;
  return tulos + e;
}

QString Korjaa_tuplavälit(const QString& lause) {
  // One pass only halves a run, so it repeats until no pair is left: five spaces become three,
  // then two, then one.
  QString tulos = lause;
  while (tulos.contains(QStringLiteral("  "))) tulos.replace(QStringLiteral("  "), QStringLiteral(" "));
  return tulos;
}

QString poista_välimerkit(const QString& lause) { return mLausetarkastus::Karsi_välimerkit(lause); }

std::optional<QStringList> Vaihtoehtolauseet(const Vaihtoehtolista& vaihtoehdot, const QString& malli) {
  if (!Vaihtoehtoja(vaihtoehdot)) return std::nullopt;
  QStringList lauseet{malli};
  for (int i = 1; i <= vaihtoehdot.Yläraja(); ++i) lauseet.append(vaihtoehdot[i].Teksti);
  return lauseet;
}

QStringList Tarkista_synonyymilauseet(const Vaihtoehtolista& vaihtoehdot, const QString& malli) {
  return Vaihtoehtolauseet(vaihtoehdot, malli).value_or(QStringList{malli});
}

bool Sana_Kelpaa_Muuten(const Vaihtoehtolista& vaihtoehdot, const QString& oppilaan_sana) {
  if (!Vaihtoehtoja(vaihtoehdot)) return false;
  for (int i = 1; i <= vaihtoehdot.Yläraja(); ++i)
    if (oppilaan_sana == vb::Trim(vaihtoehdot[i].Teksti)) return true;
  return false;
}

Värillinen_teksti Tulosta_Palaute_Näytölle(const QString& palaute_teksti, const QString& palaute_väri,
                                           std::int32_t oikein) {
  Värillinen_teksti tulos;
  tulos.Teksti = palaute_teksti.endsWith(u' ') ? palaute_teksti.chopped(1) : palaute_teksti;
  // The colour carries over from one character to the next, so a position whose mark is a space,
  // or that lies past the end of the marks, takes the last one. Black holds until the first mark.
  std::int32_t väri = 0;
  for (qsizetype p = 0; p < tulos.Teksti.size(); ++p) {
    const QChar merkki = p < palaute_väri.size() ? palaute_väri[p] : QChar();
    if (merkki == mLausetarkastus::Merkki_oikein)
      väri = oikein;
    else if (merkki == mLausetarkastus::Merkki_lähes)
      väri = Väri_lähes;
    else if (merkki == mLausetarkastus::Merkki_väärin)
      väri = Väri_väärin;
    if (tulos.Teksti[p] == u',') väri = 0;
    tulos.Värit.push_back(väri);
  }
  return tulos;
}

Sanan_tarkistus Tarkista_sana(const QString& malli_teksti, const QString& vastaus_teksti,
                              const Vaihtoehtolista& vaihtoehdot) {
  QString malli = malli_teksti;
  QString vastaus = vastaus_teksti;
  // A model that starts with a small letter makes the answer's first letter small too: "Hus"
  // passes for "hus", but "anna" is not accepted for "Anna". Later letters keep their case and
  // must match.
  if (vb::LCase(malli.left(1)) == malli.left(1)) vastaus = vb::LCase(vastaus.left(1)) + vastaus.mid(1);
  const bool kelpaa = Sana_Kelpaa_Muuten(vaihtoehdot, vastaus);
  if (vb::Trim(vastaus) == vb::Trim(malli) || kelpaa)
    return {true, Värillinen_teksti::Yhtä_väriä(malli_teksti, Väri_oikein)};

  const QString kirjoitettu = vb::Trim(vastaus);
  mLausetarkastus::Vertaa_sanoja(malli, vastaus, 3);
  // An empty model leaves no colours of this answer: every letter is wrong.
  const bool värit_käytössä = !malli.isEmpty() && !vastaus.isEmpty();
  Sanan_tarkistus tulos;
  for (qsizetype j = 0; j < kirjoitettu.size(); ++j) {
    const auto i = static_cast<std::size_t>(j);
    const std::int32_t väri = värit_käytössä && i < mLausetarkastus::Kirjainvärit.size()
                                  ? mLausetarkastus::Kirjainvärit[i]
                                  : Väri_väärin;
    // A red space would not show, so a wrong one becomes an underscore.
    const QChar c = kirjoitettu[j] == u' ' && väri == Väri_väärin ? QChar(u'_') : kirjoitettu[j];
    tulos.Näyttö.Teksti.append(c);
    tulos.Näyttö.Värit.push_back(väri);
  }
  // One star stands for however many letters are missing: "katt" for "katten" ends in a single
  // "*".
  if (kirjoitettu.size() < malli.size()) {
    tulos.Näyttö.Teksti.append(u'*');
    tulos.Näyttö.Värit.push_back(Väri_väärin);
  }
  return tulos;
}

}  // namespace Sanelun_tarkistus
