/*
 * Works out what the course and section menus show, without touching any window. For a section,
 * each table cell gives an exercise number, the number gives the pupil's stored result, and the
 * results give the count done, the average, the grade and from these the trophy. The grade scale,
 * the results and the course table are shared data that is only read here, so they must be filled
 * before the menus ask.
 */
#include "lindro/course/Kurssivalikko.h"

#include "engine/menu/mValikkoMain.h"
#include "engine/scoring/Oppilastulokset.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/shell/mYleinen.h"
#include "lindro/course/Kurssihakemisto.h"
#include "platform/text/vbnumbers.h"
#include "platform/text/vbstrings.h"

namespace Kurssivalikko {

namespace vb = platform::vb;

namespace {

// The style bits come out as three binary digits: 'K' with 0b100 gives "#K100".
QString Koodi(char kirjain, int tyyli) { return mYleinen::Muotoilukoodi(kirjain, tyyli); }

}  // namespace

QString Arvosana(double arvo) {
  const auto& rajat = mValikkoMain::Arvosanarajat;
  const auto& arvosanat = mValikkoMain::Arvosanat;
  // Element 0 of the scale is skipped. With limits 49, 69, 89, 100 in elements 1..4, 70 stops at
  // 89 and takes grade text 3; a missing text gives an empty grade.
  for (std::size_t i = 1; i < rajat.size(); ++i)
    if (rajat[i] >= arvo) return static_cast<qsizetype>(i) < arvosanat.size() ? arvosanat[static_cast<qsizetype>(i)] : QString();
  return {};
}

std::int32_t Tulos(std::int16_t numero) {
  const auto& tulokset = mYleisetTolp::Oppilastulokset.Harjoitustulokset;
  if (numero < 0 || static_cast<std::size_t>(numero) >= tulokset.size()) return 0;
  return vb::CLng(tulokset[static_cast<std::size_t>(numero)]);
}

const HarjoitusKohtaTietue& Kurssin_kohta(int kurssi, int jakso, int harjoitus) {
  // Static, so the returned reference stays valid after the call.
  static const HarjoitusKohtaTietue tyhjä;
  if (kurssi < 1 || kurssi > 6 || jakso < 1 || jakso > 3 || harjoitus < 1 || harjoitus > 20) return tyhjä;
  return modEAAspecial::Kurssitaulukko[static_cast<std::size_t>(kurssi)][static_cast<std::size_t>(jakso)]
                                      [static_cast<std::size_t>(harjoitus)];
}

std::int16_t Harjoitusnumero(int kurssi, int jakso, int harjoitus) {
  return Kurssin_kohta(kurssi, jakso, harjoitus).Numero;
}

Jakson_tilasto Tilasto(const std::vector<std::int32_t>& tulokset) {
  Jakson_tilasto t;
  std::int64_t summa = 0;
  // Results of 0 count as not done and do not lower the average: 100, 0 and 80 give 2 done and
  // average 90.
  for (std::int32_t r : tulokset)
    if (r > 0) {
      ++t.Tehdyt;
      summa += r;
    }
  // Avoids dividing by zero. With nothing done the average is 0, and the scale is still asked for
  // a grade.
  t.Keskiarvo = t.Tehdyt > 0 ? vb::CLng(static_cast<double>(summa) / t.Tehdyt) : 0;
  t.Arvosana = Arvosana(t.Keskiarvo);
  return t;
}

Jakson_tilasto Tilasto(int kurssi, int jakso) {
  std::vector<std::int32_t> tulokset;
  for (int e = 1; e <= 20; ++e) tulokset.push_back(Tulos(Harjoitusnumero(kurssi, jakso, e)));
  return Tilasto(tulokset);
}

QString Pokaali(const Jakson_tilasto& t) {
  // An average alone is not enough, since it covers only the exercises done.
  if (t.Tehdyt != 20) return {};
  if (t.Keskiarvo >= 90) return QStringLiteral("Pokaali1.jpg");
  if (t.Keskiarvo >= 80) return QStringLiteral("Pokaali2.jpg");
  if (t.Keskiarvo >= 70) return QStringLiteral("Pokaali3.jpg");
  return {};
}

QString Jaksokuva(int kurssi, int jakso) {
  // Three pictures per course: course 2 section 3 is 3 + 3 = 6, "Ruotsi06.jpg".
  return QStringLiteral("Ruotsi") + vb::Format((kurssi - 1) * 3 + jakso, QStringLiteral("00")) + QStringLiteral(".jpg");
}

std::int32_t Tietoiskun_numero(int kurssi, int jakso) {
  if (kurssi < 1 || kurssi > 6 || jakso < 1 || jakso > 3) return 0;
  // The numbers follow the 360 cells of the course table: course 2 section 3 is 361 + 3 + 2 = 366.
  return 361 + 3 * (kurssi - 1) + (jakso - 1);
}

QString Harjoituksen_infoteksti(const QString& otsikko, const QString& tyyppinimi, std::int32_t tulos) {
  QString tyyppi = tyyppinimi;
  tyyppi.replace(QStringLiteral("L/K y"), QStringLiteral("Y"));
  // A dash stands for not done, because the scale could give 0 a real grade.
  const QString arvosana = tulos > 0 ? Arvosana(tulos) : QStringLiteral("-");
  return Koodi('n', 0) + QStringLiteral("Harjoitus: ") + Koodi('K', 0b100) + QStringLiteral("¤") + otsikko +
         QStringLiteral("¤") + Koodi('n', 0) + QStringLiteral("   Tyyppi: ") + Koodi('o', 0b100) + tyyppi + Koodi('n', 0) +
         QStringLiteral("   Arvosana: ") + Koodi('v', 0b100) + arvosana;
}

QString Jakson_infoteksti(int jakso, const QString& arvosana, std::int16_t tehdyt) {
  return Koodi('n', 0) + QStringLiteral("Valikko: ") + Koodi('o', 0b100) + QStringLiteral("¤") + QStringLiteral("Jakso ") +
         QString::number(jakso) + QStringLiteral("¤") + Koodi('n', 0) + QStringLiteral("   Arvosana: ") +
         Koodi('v', 0b100) + (tehdyt > 0 ? arvosana : QStringLiteral("0")) + Koodi('n', 0) + QStringLiteral("   Tehty: ") +
         Koodi('v', 0b100) + QString::number(tehdyt) + Koodi('n', 0) + QStringLiteral(" / 20 harjoitusta.");
}

// Six buttons along the top, four down the right side, six back along the bottom and four up the
// left. For 800 x 600 the steps are 130 and 98 and the origin is (-100, -24), so button 1 is at
// (30, 25) and button 6 at (680, 25).
QPointF Renkaan_paikka(int e, double W, double H) {
  const double u = vb::CLng(W / 8), v = vb::CLng(H / 8);
  const double dx = vb::CLng(u * 1.3), dy = vb::CLng(v * 1.3);
  const double x0 = vb::CLng(-dx / 1.3), y0 = vb::CLng(-dy / 4);
  if (e <= 6) return {e * dx + x0, y0 + 0.5 * dy};
  if (e <= 10) return {6 * dx + x0, y0 + (e - 5.5) * dy};
  if (e <= 16) return {(17 - e) * dx + x0, y0 + 5.5 * dy};
  return {dx + x0, y0 + (21.5 - e) * dy};
}

QStringList Jakson_sanat(const QString& nimi) {
  QStringList sanat = nimi.split(u' ');
  // Starts at 1 because a number needs a word before it. "Osa 1 ja 3" becomes "Osa 1", "ja", "3"
  // and then "Osa 1", "ja 3".
  for (int i = 1; i < sanat.size(); ++i) {
    if (sanat[i].size() == 1 && vb::Val(sanat[i]) > 0) {
      sanat[i - 1] += u' ' + sanat[i];
      sanat.removeAt(i);
      // The word that moved into this place is not examined.
    }
  }
  return sanat;
}

QString Kolmimerkkinen(const QString& a) {
  if (a.isEmpty()) return QStringLiteral("   ");
  if (a.size() == 1) return u' ' + a + u' ';
  // Two characters get a leading space only, and longer grades are not cut.
  if (a.size() == 2) return u' ' + a;
  return a;
}

}  // namespace Kurssivalikko
