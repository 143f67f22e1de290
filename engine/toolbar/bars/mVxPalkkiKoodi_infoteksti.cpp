// The info field's texts: showing them, fitting them into the field,
// measuring and stripping their mark-up ("#", a colour letter or "@", and
// three style digits; "¤" between the left, middle and end parts).
#include "engine/shell/mKäyttäjäasetukset.h"
#include "engine/toolbar/bars/Palkki_ikkuna.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "platform/forms/picturebox.h"

#include <cmath>

namespace mVxPalkkiKoodi {

namespace {

const QString Osaerotin = QStringLiteral("¤");
const QString Pisteet = QStringLiteral("...");
constexpr qsizetype Koodin_pituus = 5;
// Room below which the end part takes the middle part's place.
constexpr double Pienin_keskiosa = 16;

void Aseta_tyyli(platform::PictureBox& palkki, const QString& koodi) {
  if (koodi.mid(1, 1) == QStringLiteral("@")) return;
  palkki.setFontBold(koodi.mid(2, 1) != QStringLiteral("0"));
  palkki.setFontItalic(koodi.mid(3, 1) != QStringLiteral("0"));
  palkki.setFontUnderline(koodi.mid(4, 1) != QStringLiteral("0"));
}

// Unrounded width: the parts add up before the whole is rounded.
double Leveys(platform::PictureBox& palkki, const QString& teksti) {
  double leveys = 0;
  qsizetype i = 0;
  while (i < teksti.size()) {
    const qsizetype koodi = teksti.indexOf(u'#', i);
    if (koodi < 0) {
      leveys += palkki.TextWidth(teksti.mid(i));
      break;
    }
    if (koodi > i) leveys += palkki.TextWidth(teksti.mid(i, koodi - i));
    Aseta_tyyli(palkki, teksti.mid(koodi, Koodin_pituus));
    i = koodi + Koodin_pituus;
  }
  return leveys;
}

// A code right before the dots: "#" eight characters from the end.
bool Koodi_ennen_pisteitä(const QString& s) {
  return s.size() >= 8 && s.at(s.size() - 8) == u'#';
}

QString Lyhennä(platform::PictureBox& palkki, const QString& keskiosa, double tila) {
  QString s = keskiosa + Pisteet;
  for (;;) {
    // A code is dropped whole, never cut, together with the character
    // before it; several codes in a row all go.
    while (Koodi_ennen_pisteitä(s)) s = s.left(s.size() - 8) + Pisteet;
    if (s == Pisteet) break;
    s = s.left(s.size() - 4) + Pisteet;
    if (Leveys(palkki, s) <= tila || s == Pisteet) break;
  }
  return s;
}

}  // namespace

bool Tilarivi_käytössä() { return mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Tilarivi == 1; }

std::int32_t Laske_tekstin_leveys(Palkki_ikkuna& ikkuna, const QString& teksti) {
  return static_cast<std::int32_t>(std::lround(Leveys(ikkuna.Painikepalkki(), teksti)));
}

QString Poista_muotoilukoodit(const QString& teksti) {
  QString s = teksti;
  s.remove(Osaerotin);
  for (qsizetype koodi = s.indexOf(u'#'); koodi >= 0; koodi = s.indexOf(u'#', koodi)) s.remove(koodi, Koodin_pituus);
  return s;
}

void Sovita_infoteksti(Palkki_ikkuna& ikkuna) {
  PainiketauluTietue& t = Painiketaulu;
  const QString& teksti = t.Infoteksti;
  QString vasen, keski = teksti, loppu;
  const qsizetype eka = teksti.indexOf(Osaerotin);
  if (eka >= 0) {
    vasen = teksti.left(eka);
    const QString loput = teksti.mid(eka + 1);
    const qsizetype toka = loput.indexOf(Osaerotin);
    keski = toka >= 0 ? loput.left(toka) : loput;
    loppu = toka >= 0 ? loput.mid(toka + 1) : QString();
  }
  const PainikeTietue& kenttä = t.Infokohteet[Infokohde::Infokenttä];
  const std::int32_t käytettävissä = (kenttä.Oikea - kenttä.Vasen) - 11 - 11;
  const double tila = käytettävissä - Laske_tekstin_leveys(ikkuna, vasen);
  double keskelle = tila - Laske_tekstin_leveys(ikkuna, loppu);
  if (keskelle <= Pienin_keskiosa) {
    keski = loppu;
    loppu.clear();
    keskelle = tila;
  }
  if (Laske_tekstin_leveys(ikkuna, keski) > keskelle) keski = Lyhennä(ikkuna.Painikepalkki(), keski, keskelle);
  t.Infoteksti = vasen + keski + loppu;
  // Measuring changed the bar's font.
  platform::PictureBox& palkki = ikkuna.Painikepalkki();
  palkki.setFontBold(false);
  palkki.setFontItalic(false);
  palkki.setFontUnderline(false);
  palkki.setForeColor(0x00FFFFFF);
}

void Näytä_infoteksti(const QString& teksti, Palkki_ikkuna& ikkuna) {
  if (!Tilarivi_käytössä()) return;
  Painiketaulu.Infokohteet[Infokohde::Infokenttä].Vihjeteksti = Poista_muotoilukoodit(teksti);
  Painiketaulu.Infoteksti = teksti;
  Sovita_infoteksti(ikkuna);
  Piirrä_infokenttä(ikkuna);
}

void Aseta_pysyvä_infoteksti(const QString& teksti, Palkki_ikkuna& ikkuna) {
  if (!Tilarivi_käytössä()) return;
  Painiketaulu.Infokohteet[Infokohde::Infokenttä].Vihjeteksti = Poista_muotoilukoodit(teksti);
  Painiketaulu.Infoteksti = teksti;
  Sovita_infoteksti(ikkuna);
  Painiketaulu.Pysyvä_infoteksti = Painiketaulu.Infoteksti;
  Piirrä_infokenttä(ikkuna);
}

}  // namespace mVxPalkkiKoodi
