// The pupil's way through the menu boxes.
#include "engine/menu/mValikkoMain_navigointi.h"

#include "engine/menu/Valikkoikkuna.h"
#include "engine/menu/mValikkoMain_käynnistys.h"
#include "engine/menu/mValikkoMain_lukijat.h"
#include "engine/menu/mValikkoMain_piirto.h"
#include "engine/scoring/Oppilastulokset.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/mYleinen.h"
#include "engine/toolbar/bars/Palkki_ikkuna.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "engine/toolbar/bars/mVxPalkkiKutsut.h"
#include "platform/forms/picturebox.h"
#include "platform/text/vbnumbers.h"
#include "platform/text/vbstrings.h"

#include <QCursor>
#include <QRegularExpression>

namespace mValikkoMain {

namespace {

namespace vb = platform::vb;
using mVxPalkkiKoodi::Painiketaulu;

namespace nappi {
// The values are Windows virtual-key codes, so Valikkonäppäin and Numeronäppäin compare raw key
// numbers and not characters.
constexpr int Askelpalautin = 8, Enter = 13, Esc = 27, Väli = 32, Vasen = 37, Ylös = 38, Oikea = 39, Alas = 40,
              Delete = 46;
}

// Hands out a reference, so callers assign through it as well as read. The index is not checked
// here: it must lie in 0 to Laatikoita - 1.
std::int16_t& Sarake(int laatikko) { return Tasojen_sarakkeet[static_cast<std::size_t>(laatikko)]; }
// The row of a box that led into the next one. Takaisin and Seuraava_kohta return by it, and the
// painting code lines up the next box with it, so it has to be set before that box is painted.
std::int16_t& Muistettu_rivi(int laatikko) { return Tasojen_rivit[static_cast<std::size_t>(laatikko)]; }
std::int16_t Aktiivisen_määrä() { return Solumäärä(Sarake(Taso)); }

bool Valinta_näkyy() { return Valikon_ikkuna && Valikon_ikkuna->Valinta_näkyvissä(); }
void Näytä_valinta(bool näkyy) {
  if (Valikon_ikkuna) Valikon_ikkuna->Aseta_valinta_näkyviin(näkyy);
}

// Keeps the visibility flag and the window's box in step. The flag changes even when no window is
// registered, and an index outside the cascade is ignored.
void Näytä_laatikko(int i, bool näkyy) {
  if (i < 0 || i >= Laatikoita) return;
  Laatikko_näkyvissä[static_cast<std::size_t>(i)] = näkyy;
  if (Valikon_ikkuna) Valikon_ikkuna->Laatikko(i).setVisible(näkyy);
}

// A merkki of -1 paints the box as the active one, 0 as a passive one. Rows count from 1, so a
// korostettu of 0 highlights none. With rivi left at -1 the whole box is painted, otherwise just
// that row.
void Piirrä(int laatikko, std::int16_t korostettu, std::int16_t merkki, std::int16_t rivi = -1) {
  Piirrä_valikkokohta(Sarake(laatikko), static_cast<std::int16_t>(laatikko), korostettu, merkki, rivi);
}

// A menu cell of the active box opened into the next box, whose row 1 is
// selected (or none).
void Avaa(std::int16_t rivi, std::int16_t uusi_rivi) {
  // For a menu cell Numero is the column shown in the next box, for an exercise cell it is the
  // exercise's number. Callers must therefore rule out exercise cells first, or an exercise number
  // would be used as a column.
  const ValikkosoluTietue* solu = Solu(Sarake(Taso), rivi);
  if (!solu || Taso + 1 >= Laatikoita) return;
  const int i = Taso;
  // Must come before the new box is painted at the end, because painting also places that box
  // beside this remembered row.
  Muistettu_rivi(i) = rivi;
  Sarake(i + 1) = solu->Numero;
  Edellinen_taso = static_cast<std::int16_t>(i);
  Piirrä(i, rivi, 0);
  Taso = static_cast<std::int16_t>(i + 1);
  Valittu_rivi = uusi_rivi;
  Näytä_laatikko(i + 1, true);
  // Starts at i + 2 so that the box just opened stays, while deeper ones left from an earlier
  // branch go. A start past the last box hides nothing.
  Piilota_laatikot(i + 2);
  Piirrä(Taso, uusi_rivi, -1);
}

// Back to the box before the active one, at its remembered row.
bool Takaisin() {
  // From the first box there is nowhere to go back to, and false tells the caller that nothing
  // changed. On success the state moves but nothing is repainted: that is left to the caller.
  if (Taso == 0) return false;
  Piilota_laatikot(Taso);
  Taso = static_cast<std::int16_t>(Taso - 1);
  Valittu_rivi = Muistettu_rivi(Taso);
  return true;
}

// Hiiri_laatikon_päällä ignores the pointer while it still stands at this position. Without it, a
// box opening under a resting pointer could take the selection away from the keyboard.
void Tallenna_hiiripaikka() { Näppäilyn_hiiripaikka = QCursor::pos(); }

std::int16_t Rivi_kohdassa(int laatikko, float y) {
  // The lower bound of 1 keeps the division below from dividing by zero before any row height is
  // known.
  const std::int16_t korkeus = std::max<std::int16_t>(Tyyli().Rivikorkeus, 1);
  int rivi = static_cast<int>(y / korkeus) + 1;
  // A box is two pixels taller than its rows, so its bottom edge would count as one row too many.
  // With 5 rows of 20 pixels, y = 101 gives row 6, which is brought back to 5.
  if (rivi > Solumäärä(Sarake(laatikko))) rivi -= 1;
  return static_cast<std::int16_t>(rivi);
}

bool Laatikon_sisällä(int laatikko, float y) {
  if (!Valikon_ikkuna || laatikko < 0 || laatikko >= Laatikoita) return false;
  const platform::PictureBox& ruutu = Valikon_ikkuna->Laatikko(laatikko);
  return y >= 0 && y < ruutu.ScaleHeight();
}

QString K(char16_t kirjain, int tyyli) { return mYleinen::Muotoilukoodi(kirjain, tyyli); }

const HarjoitusKohtaTietue* Kurssirivi(std::int16_t numero) {
  // Two steps: the exercise number picks an entry of Harjoitusindeksi, and that entry is the row
  // in Harjoituskohdat. A negative entry, or one past either table, gives nullptr, which callers
  // must expect.
  const auto& indeksi = mHarjoitukset::Harjoitusindeksi;
  if (numero < 0 || static_cast<std::size_t>(numero) >= indeksi.size()) return nullptr;
  const std::int16_t rivi = indeksi[static_cast<std::size_t>(numero)];
  const auto& kohdat = mHarjoitukset::Harjoituskohdat;
  return rivi >= 0 && static_cast<std::size_t>(rivi) < kohdat.size() ? &kohdat[static_cast<std::size_t>(rivi)] : nullptr;
}

}  // namespace

const ValikkosoluTietue* Valittu_solu() { return Solu(Sarake(Taso), Valittu_rivi); }

void Piilota_laatikot(int ensimmäinen) {
  for (int i = std::max(ensimmäinen, 0); i < Laatikoita; ++i) Näytä_laatikko(i, false);
}

// With the selection hidden, row 0 is passed: the box is still painted as active, but with no row
// highlighted.
void Piirrä_aktiivinen() { Piirrä(Taso, Valinta_näkyy() ? Valittu_rivi : 0, -1); }

void Päivitä_numerokenttä(bool valinta_muuttui) {
  Palkki_ikkuna* valikko = Valikon_ikkuna ? &Valikon_ikkuna->Palkit() : nullptr;
  if (!valikko) return;
  const ValikkosoluTietue* solu = Valittu_solu();
  QString numero;
  if (solu && solu->On_harjoitus) {
    // The field shows the index entry, the row in the course table, and not the cell's own Numero.
    // For a menu cell the text stays empty, which clears the field.
    const auto& indeksi = mHarjoitukset::Harjoitusindeksi;
    if (solu->Numero >= 0 && static_cast<std::size_t>(solu->Numero) < indeksi.size())
      numero = QString::number(indeksi[static_cast<std::size_t>(solu->Numero)]);
  }
  mVxPalkkiKoodi::Aseta_harjoitusnumero(numero, *valikko);
  if (valinta_muuttui) mVxPalkkiKoodi::Aseta_pysyvä_infoteksti(Muodosta_valikon_inforivi(), *valikko);
}

void Valikkonäppäin(int näppäin) {
  // Taken before the switch, since the cases below differ by whether a selection was visible when
  // the key came.
  const bool näkyy = Valinta_näkyy();
  bool listattu = true, muuttui = false, näytä = false;
  const ValikkosoluTietue* solu = Valittu_solu();
  switch (näppäin) {
    case nappi::Ylös:
      // With no visible selection, Up enters the box from below, at its last row.
      if (!näkyy) Valittu_rivi = Aktiivisen_määrä();
      else if (Valittu_rivi >= 2) --Valittu_rivi;
      muuttui = näytä = true;
      break;
    case nappi::Alas:
      // A box opened by the mouse starts at row 0 with the selection hidden, so the first Down
      // lands on row 1.
      if (!näkyy || Valittu_rivi < Aktiivisen_määrä()) ++Valittu_rivi;
      muuttui = näytä = true;
      break;
    case nappi::Vasen:
    case nappi::Esc:
      // In the first box Takaisin returns false, so Left and Esc leave the selection and the info
      // line as they are.
      if (Takaisin()) muuttui = näytä = true;
      break;
    case nappi::Oikea:
    case nappi::Enter:
    case nappi::Väli:
      // While the selection is hidden, the first press only brings it up; a second one is needed
      // to open the menu or start the exercise.
      if (!näkyy) {
        // The pointer may have marked another row: the info line follows
        // the selection to row 1 as the number field does.
        Valittu_rivi = 1;
        muuttui = näytä = true;
      } else if (solu && !solu->On_harjoitus) {
        Näytä_valinta(true);
        Avaa(Valittu_rivi, 1);
        muuttui = näytä = true;
      } else if (solu && näppäin == nappi::Enter) {
        // Of the three keys in this case only Enter starts an exercise; Right and Space do nothing
        // on one. The local copies keep the arguments independent of the grid cell during the
        // call, and the return skips the repainting below.
        const std::int16_t numero = solu->Numero;
        const QString teksti = solu->Teksti;
        Tallenna_hiiripaikka();
        Käynnistä_harjoitus(numero, teksti);
        return;
      }
      break;
    default: listattu = false; break;
  }
  // Has to precede Piirrä_aktiivinen, which reads the visibility to decide whether a row is
  // highlighted.
  if (näytä) Näytä_valinta(true);
  // Keys without a case of their own do not touch the stored position, so they do not hold back
  // the pointer.
  if (listattu) Tallenna_hiiripaikka();
  Päivitä_numerokenttä(muuttui);
  Piirrä_aktiivinen();
}

void Numeronäppäin(int näppäin) {
  QString& teksti = Painiketaulu.Harjoitusnumeroteksti;
  // The stored position is -1 when editing has ended, and the clamp turns that into 0. The text is
  // then split at the cursor, so each edit below changes only the end of the left part or the
  // start of the right part.
  const int kohdistin = std::clamp<int>(Painiketaulu.Kohdistimen_paikka, 0, static_cast<int>(teksti.size()));
  QString vasen = teksti.left(kohdistin), oikea = teksti.mid(kohdistin);
  bool päättyi = false;
  int uusi = kohdistin;
  if (näppäin == nappi::Vasen) {
    uusi = std::max(kohdistin - 1, 0);
  } else if (näppäin == nappi::Oikea) {
    uusi = std::min<int>(kohdistin + 1, static_cast<int>(teksti.size()));
  } else if (näppäin == nappi::Esc) {
    päättyi = true;
    Painiketaulu.Kohdistimen_paikka = -1;
  } else if (näppäin == nappi::Enter) {
    päättyi = true;
    // Enter and Esc both mark the end of editing with -1. Here that is done before the jump, so
    // the jump already runs with the field closed.
    Painiketaulu.Kohdistimen_paikka = -1;
    mVxPalkkiKutsut::Siirry_harjoitusnumeroon(teksti);
  } else if ((näppäin >= 48 && näppäin <= 57) || (näppäin >= 96 && näppäin <= 105)) {
    // At most four digits fit; further ones are dropped and the cursor stays. Both digit rows are
    // accepted: key 50 and number pad key 98 each give 2.
    if (teksti.size() < 4) {
      vasen += QChar(u'0' + (näppäin >= 96 ? näppäin - 96 : näppäin - 48));
      ++uusi;
    }
  } else if (näppäin == nappi::Delete) {
    oikea = oikea.mid(1);
  } else if (näppäin == nappi::Askelpalautin) {
    if (kohdistin > 0) {
      vasen.chop(1);
      --uusi;
    }
  }
  // Skipped after Enter and Esc, because writing the cursor back would replace the -1 that ended
  // the editing.
  if (!päättyi) {
    teksti = vasen + oikea;
    Painiketaulu.Kohdistimen_paikka = static_cast<std::int16_t>(uusi);
  }
  Painiketaulu.Kohdistin_näkyvissä = true;
  if (Valikon_ikkuna) mVxPalkkiKoodi::Piirrä_harjoitusnumero(Valikon_ikkuna->Palkit());
}

void Hiiri_laatikon_päällä(int laatikko, float y) {
  if (mVxPalkkiKutsut::Harjoitus_käynnissä || !Valikon_ikkuna) return;
  // After a key press the pointer counts only once it has really moved; the stored position is
  // then dropped, and later calls go straight on.
  if (Näppäilyn_hiiripaikka) {
    if (*Näppäilyn_hiiripaikka == QCursor::pos()) return;
    Näppäilyn_hiiripaikka.reset();
  }
  if (!Laatikon_sisällä(laatikko, y)) return;
  // Kept for Hiiri_vapautettu, which takes its row from here.
  Hiiren_rivi_y = y;
  const std::int16_t rivi = Rivi_kohdassa(laatikko, y);
  bool muuttui = false;
  if (laatikko != Taso) {
    const std::int16_t entinen_rivi = Valittu_rivi;
    Valittu_rivi = rivi;
    // The pointer has gone back to the row that opened the current box, and no row there is
    // selected yet. The opened box then stays active and nothing is repainted, so moving across
    // the parent row does not close it.
    const bool paluu = laatikko == Edellinen_taso && !Valinta_näkyy() && rivi == Muistettu_rivi(laatikko);
    if (!paluu) {
      const int entinen = Taso;
      // Depending on this setting, pointing at another box either closes all boxes to its right
      // and forgets their rows, or leaves them open and repaints the formerly active one as
      // passive with its old row marked.
      if (Sulje_osoitettaessa) {
        for (int j = laatikko + 1; j < Laatikoita; ++j) {
          Näytä_laatikko(j, false);
          Muistettu_rivi(j) = -1;
        }
      } else if (entinen >= 0 && entinen < Laatikoita && Laatikko_näkyvissä[static_cast<std::size_t>(entinen)]) {
        Piirrä(entinen, entinen_rivi, 0);
      }
      Taso = static_cast<std::int16_t>(laatikko);
      Piirrä(laatikko, rivi, -1);
      muuttui = true;
    }
    if (laatikko != Edellinen_taso) Näytä_valinta(true);
  } else if (rivi != Valittu_rivi) {
    Valittu_rivi = rivi;
    Piirrä(laatikko, rivi, -1);
    muuttui = true;
  } else if (!Valinta_näkyy()) {
    Näytä_valinta(true);
    Piirrä(laatikko, rivi, -1);
    muuttui = true;
  }
  Päivitä_numerokenttä(muuttui);
  Valikon_ikkuna->Laatikko(laatikko).Refresh();
}

void Hiiri_vapautettu(int laatikko, float y) {
  if (mVxPalkkiKutsut::Harjoitus_käynnissä || !Laatikon_sisällä(laatikko, y)) return;
  // The release decides only whether the box was hit. The row comes from the last pointer move, so
  // the click acts on the row that was highlighted even if the release lands slightly beside it.
  const std::int16_t rivi = Rivi_kohdassa(laatikko, Hiiren_rivi_y);
  const bool seuraava_näkyy =
      laatikko + 1 < Laatikoita && Laatikko_näkyvissä[static_cast<std::size_t>(laatikko + 1)];
  // A click on the row that opened the next box closes it again. If row 3 of box 0 opened box 1,
  // this holds while box 1 is active, and also when pointing has made box 0 active again with box
  // 1 still showing.
  if (rivi == Muistettu_rivi(laatikko) && (Taso == laatikko + 1 || (Taso == laatikko && seuraava_näkyy))) {
    Piilota_laatikot(laatikko + 1);
    Taso = static_cast<std::int16_t>(laatikko);
    Valittu_rivi = rivi;
    Piirrä(laatikko, rivi, -1);
    Päivitä_numerokenttä(true);
    return;
  }
  const ValikkosoluTietue* solu = Solu(Sarake(laatikko), rivi);
  if (!solu) return;
  // Repaints just the clicked row, highlighted in the passive style, before the exercise starts or
  // the next box opens.
  Piirrä(laatikko, rivi, 0, rivi);
  if (solu->On_harjoitus) {
    const std::int16_t numero = solu->Numero;
    const QString teksti = solu->Teksti;
    Taso = static_cast<std::int16_t>(laatikko);
    Valittu_rivi = rivi;
    Käynnistä_harjoitus(numero, teksti);
    return;
  }
  // Avaa works from the active box, so the clicked box must become active first.
  Taso = static_cast<std::int16_t>(laatikko);
  // Row 0 and the hidden selection belong together: after a click no row of the new box is marked
  // until the pointer or a key picks one.
  Avaa(rivi, 0);
  Näytä_valinta(false);
  Päivitä_numerokenttä(true);
}

void Edellinen_kohta() {
  // Steps up within the box, and from row 1 to the row that opened it. On row 1 of the first box
  // nothing moves; unlike Seuraava_kohta it does not wrap round.
  if (Valittu_rivi >= 2) {
    --Valittu_rivi;
  } else if (Taso > 0) {
    Takaisin();
  }
  Piirrä_aktiivinen();
  Päivitä_numerokenttä(true);
}

void Seuraava_kohta() {
  // Walks the menu tree depth first: into a topic, then along the rows of its box, then up to the
  // next topic.
  const ValikkosoluTietue* solu = Valittu_solu();
  if (solu && !solu->On_harjoitus) {
    Avaa(Valittu_rivi, 1);
  } else if (Valittu_rivi < Aktiivisen_määrä()) {
    ++Valittu_rivi;
    Muistettu_rivi(Taso) = Valittu_rivi;
  } else {
    // The last exercise of its box: on to the next row of the nearest box
    // above that has one, or back to the first topic.
    while (true) {
      // Each pass either ends the loop or lowers Taso by one, so it always finishes. If row 2 of 5
      // in box 0 opened box 1, leaving the last row of box 1 selects row 3; had it been row 5, the
      // walk would start again at row 1.
      if (Taso == 0) {
        Valittu_rivi = 1;
        break;
      }
      const int ylempi = Taso - 1;
      const std::int16_t muistettu = Muistettu_rivi(ylempi);
      Näytä_laatikko(Taso, false);
      Taso = static_cast<std::int16_t>(ylempi);
      if (muistettu < Solumäärä(Sarake(ylempi))) {
        Valittu_rivi = static_cast<std::int16_t>(muistettu + 1);
        break;
      }
      Valittu_rivi = muistettu;
    }
  }
  Piirrä_aktiivinen();
  Päivitä_numerokenttä(true);
}

bool Valitse_valikkokohta(const QString& polku) {
  const QString siisti = vb::Trim(polku);
  // U+201A is accepted beside the full stop and turned into one before splitting. An empty path is
  // refused in the next line, as the pattern itself would match it.
  static const QRegularExpression kelvollinen(QStringLiteral("^[0-9.\u201A]*$"));
  if (siisti.isEmpty() || !kelvollinen.match(siisti).hasMatch()) return false;
  QStringList osat = QString(siisti).replace(u'\u201A', u'.').split(u'.');
  // A closing stop leaves an empty last part: "3.2.4." splits into 3, 2, 4 and an empty text,
  // which is dropped.
  if (!osat.isEmpty() && osat.last().isEmpty()) osat.removeLast();
  if (osat.isEmpty() || osat.size() > Laatikoita) return false;
  // The whole path is checked into these local arrays first. The shared state is written only
  // after the last part has passed, which is why a refused path leaves the menu untouched.
  std::array<std::int16_t, Laatikoita> sarakkeet{}, rivit{};
  std::int16_t sarake = 0;
  for (qsizetype k = 0; k < osat.size(); ++k) {
    const double luku = vb::Val(osat[k]);
    // Compared as a double, before the narrowing: a part such as 99999 is refused here and never
    // reaches the 16-bit conversion.
    if (luku < 0 || luku > Solumäärä(sarake)) return false;
    const auto rivi = static_cast<std::int16_t>(luku);
    const ValikkosoluTietue* solu = Solu(sarake, rivi);
    if (!solu) return false;
    sarakkeet[static_cast<std::size_t>(k)] = sarake;
    rivit[static_cast<std::size_t>(k)] = rivi;
    if (k + 1 < osat.size()) {
      // An exercise has no box of its own, so it may stand only at the end of a path.
      if (solu->On_harjoitus) return false;
      sarake = solu->Numero;
    }
  }
  const int n = static_cast<int>(osat.size());
  for (int i = 0; i < Laatikoita; ++i) {
    if (i >= n) {
      Näytä_laatikko(i, false);
      continue;
    }
    Sarake(i) = sarakkeet[static_cast<std::size_t>(i)];
    Muistettu_rivi(i) = rivit[static_cast<std::size_t>(i)];
    Näytä_laatikko(i, true);
  }
  Taso = static_cast<std::int16_t>(n - 1);
  Valittu_rivi = rivit[static_cast<std::size_t>(n - 1)];
  // A path of one part has no box before its last, so Edellinen_taso keeps its value.
  if (n >= 2) Edellinen_taso = static_cast<std::int16_t>(n - 2);
  Näytä_valinta(true);
  // From left to right, since each box is placed by the position and width of the one before it.
  for (int i = 0; i < n; ++i) Piirrä(i, Muistettu_rivi(i), i == Taso ? -1 : 0);
  return true;
}

QString Muodosta_valikon_inforivi() {
  const ValikkosoluTietue* solu = Valittu_solu();
  if (!solu || Valittu_rivi < 1) return {};
  QString rivi = K(u'n', 0) + (solu->On_harjoitus ? QStringLiteral("Harjoitus: ") + K(u'K', 4)
                                                   : QStringLiteral("Valikko: ") + K(u'o', 4)) +
                 u'¤' + solu->Teksti + u'¤';
  const auto& tulokset = mYleisetTolp::Oppilastulokset;
  if (solu->On_harjoitus) {
    // Without a course row the type, level and result are unknown, and the line ends after the
    // title.
    const HarjoitusKohtaTietue* kohta = Kurssirivi(solu->Numero);
    if (!kohta) return rivi;
    const QString& tyyppi = kohta->Tyyppinimi;
    double tulos;
    // For these three types the result belongs to a part, and the selected row says which; the
    // others have one result per exercise number, with 0 for a number outside the table.
    if (tyyppi == QStringLiteral("Tarina") || tyyppi == QStringLiteral("Tripla") || tyyppi == QStringLiteral("Dialogi")) {
      tulos = mYleisetTolp::Hae_harjoituksen_tulos(solu->Numero, Valittu_rivi);
    } else {
      const auto& kaikki = tulokset.Harjoitustulokset;
      tulos = solu->Numero >= 0 && static_cast<std::size_t>(solu->Numero) < kaikki.size()
                  ? kaikki[static_cast<std::size_t>(solu->Numero)]
                  : 0.0;
    }
    // The clamp keeps the value inside the range of a 32-bit integer before it is rounded.
    rivi += K(u'n', 0) + QStringLiteral("   Tyyppi: ") + K(u'o', 4) + tyyppi + K(u'n', 0) + QStringLiteral("   Taso: ") +
            K(u'o', 4) + kohta->Tasokoodi + K(u'n', 0) + QStringLiteral("   Tulos: ") + K(u'v', 4) +
            QString::number(vb::CLng(std::clamp(tulos, -1.0e9, 1.0e9)));
    return rivi;
  }
  // Group figures belong to the rows of the first box, and only up to Ryhmien_määrä; other topics
  // show just their title.
  if (Taso != 0 || Valittu_rivi > Ryhmien_määrä) return rivi;
  const auto g = static_cast<std::size_t>(Valittu_rivi);
  const QString keskiarvo = tulokset.Ryhmän_suoritukset[g] < 1
                                ? QStringLiteral("0")
                                : QString::number(vb::CLng(std::clamp<double>(tulokset.Ryhmäkeskiarvot[g], -1.0e9, 1.0e9)));
  // Right answers are events less errors: 20 events with 3 errors read "17 / 20 oikein." The first
  // operand is widened to 64 bits so that the subtraction cannot overflow.
  rivi += K(u'n', 0) + QStringLiteral("   Tulos: ") + K(u'v', 4) + keskiarvo + K(u'n', 0) +
          QStringLiteral("   Yritykset: ") + K(u'v', 4) +
          QString::number(std::int64_t(tulokset.Ryhmän_tapahtumat[g]) - tulokset.Ryhmän_virheet[g]) + K(u'n', 0) +
          QStringLiteral(" / ") + QString::number(tulokset.Ryhmän_tapahtumat[g]) + QStringLiteral(" oikein.");
  return rivi;
}

}  // namespace mValikkoMain
