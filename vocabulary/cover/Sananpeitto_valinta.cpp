// The word cover's choice mode: the wrong options of every row drawn when
// the mode starts, the list of Finnish words opened on a row with its
// callout lines, and a pick with its marks and recording.
#include "vocabulary/cover/Sananpeitto.h"

#include "vocabulary/frame/Kehystila.h"
#include "vocabulary/frame/Painikkeet.h"
#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/startup/IMAGES.h"
#include "vocabulary/startup/SOUNDS.h"
#include "vocabulary/startup/Sanasto.h"
#include "vocabulary/startup/Sanavalinta.h"

#include "platform/text/random.h"
#include "platform/text/vbnumbers.h"

#include <cmath>

namespace {

using platform::vb::CInt;

// Entry 0 stands in for any number outside the list, including the 0 of an empty option slot.
const SanaTietue& Vaihtoehtosana(std::int16_t w) {
  const auto& s = MODULE1::Sanasto;
  return w >= 1 && std::size_t(w) < s.size() ? s[std::size_t(w)] : s[0];
}

// Padding and letter case are ignored, so "Koira " and "koira" count as the same word.
QString Vertailumuoto(const QString& t) { return t.trimmed().toLower(); }

}  // namespace

// Rows and slots count from 1 here, slot 0 being left unused. With Vaihtoehtoja at 5 a row gets
// four wrong words, and its own word makes the fifth line of the list.
void Sananpeitto::Muodosta_vaihtoehdot() {
  for (int i = 1; i <= Sanamäärä; ++i) {
    const SanaTietue& sana = Vaihtoehtosana(Rivin_sana[std::size_t(i)]);
    for (int j = 1; j < Vaihtoehtoja; ++j) {
      // A row whose slot no word can fill (its own word and the options
      // kept are all that is left) keeps the slot empty; the list then
      // has a line less.
      bool kelpaa = false;
      // The number of tries is bounded, so a small word list cannot hang the loop: 26 entries
      // allow 204 tries.
      for (int yritys = 0; yritys < 4 * int(MODULE1::Sanasto.size()) + 100 && !kelpaa; ++yritys) {
        // Set afresh on every try, so nothing Valitse_sana changes in them carries over to the
        // next one.
        std::int16_t ohita = -1, ratk = 0, virh = 0, kuva = 0, merkit = 0, merkitse = -1;
        const std::int16_t w =
            MODULE1::Valitse_sana(ohita, ratk, virh, sana.Taso, sana.Sanaluokka, sana.Aihepiiri, kuva, merkit, merkitse);
        if (w <= 0) break;
        // The candidate goes into its slot before the check, because Tarkista_vaihtoehto reads it
        // from there. If it is refused and no other is found, the slot is set back to 0 below.
        Väärät_vaihtoehdot[std::size_t(i)][std::size_t(j)] = w;
        kelpaa = Tarkista_vaihtoehto(i, j);
        if (!kelpaa && ohita == 0 && yritys > 2 * int(MODULE1::Sanasto.size())) break;
      }
      if (!kelpaa) Väärät_vaihtoehdot[std::size_t(i)][std::size_t(j)] = 0;
    }
  }
}

// An option must differ in both languages from the row's own word and from the slots before it.
// Sharing the Finnish word would put a second right answer on the list. Later slots are not looked
// at, as they have not been drawn yet, so slots must be filled in rising order.
bool Sananpeitto::Tarkista_vaihtoehto(int rivi, int paikka) const {
  const auto& rivin = Väärät_vaihtoehdot[std::size_t(rivi)];
  const SanaTietue& C = Vaihtoehtosana(rivin[std::size_t(paikka)]);
  const SanaTietue& W = Vaihtoehtosana(Rivin_sana[std::size_t(rivi)]);
  for (int j = 1; j < paikka; ++j) {
    const SanaTietue& aiempi = Vaihtoehtosana(rivin[std::size_t(j)]);
    if (Vertailumuoto(C.Suomisana) == Vertailumuoto(aiempi.Suomisana)) return false;
    if (Vertailumuoto(C.Vierassana) == Vertailumuoto(aiempi.Vierassana)) return false;
  }
  return Vertailumuoto(C.Suomisana) != Vertailumuoto(W.Suomisana) &&
         Vertailumuoto(C.Vierassana) != Vertailumuoto(W.Vierassana);
}

void Sananpeitto::Avaa_vaihtoehtolista(std::int16_t r) {
  auto& lista = Monivalinta_vaihtoehdot;
  // A second press on the same row keeps the open list, with its order and red marks, instead of
  // shuffling it again.
  if (lista.Visible() && Nykyinen_rivi == r) return;
  Nykyinen_rivi = r;
  lista.setBackColor(Raidan_väri(r));
  lista.Cls();
  QStringList väärät;
  for (int j = 1; j < Vaihtoehtoja; ++j) {
    // r counts from 0 but the option table from 1. Empty slots are left out, which makes the list
    // shorter.
    const std::int16_t w = Väärät_vaihtoehdot[std::size_t(r) + 1][std::size_t(j)];
    if (w > 0) väärät << Vaihtoehtosana(w).Suomisana;
  }
  const int määrä = int(väärät.size()) + 1;
  const int p = int(platform::vb::Int(platform::vb::Rnd() * määrä)) + 1;
  Vaihtoehtotekstit = {QString()};
  for (int k = 1; k <= määrä; ++k)
    Vaihtoehtotekstit << (k == p ? Vaihtoehtosana(Rivin_sanan_numero(r)).Suomisana : väärät[k < p ? k - 1 : k - 2]);
  lista.setHeight(double(määrä) * Rivin_korkeus);
  for (int k = 1; k <= määrä; ++k) Kirjoita_riville(lista, std::int16_t(k - 1), Vaihtoehtotekstit[k], 0);
  // The list is centred on the row's top edge: five lines of 300 opened on row 6 start 1800 - 750
  // = 1050 below the top of the column.
  lista.setTop(Koti.Top() + double(r) * Rivin_korkeus - lista.Height() / 2);

  const double L = lista.Left(), T = lista.Top(), H = lista.Height();
  const double KL = Koti.Left(), KT = Koti.Top(), EL = Einari_tausta.Left(), ET = Einari_tausta.Top();
  const double h = Rivin_korkeus;
  // The two callout edges run from the row's left corners to the list's left corners. Viiva1 is
  // given in the column's coordinates, Viiva2(0) in those of the character's stage and Viiva2(1)
  // in those shared by the column and the list. A change to one end must be made in each of them.
  Viiva1(0).setPoints(0, r * h, L - KL, T - KT);
  Viiva1(1).setPoints(0, (r + 1) * h, L - KL, std::abs(KT - T - H));
  Viiva2(0).setPoints(KL - EL, KT - ET + r * h, L - EL, T - ET);
  Viiva2(1).setPoints(KL, Viiva1(1).Y1() + KT, Viiva1(1).X2() + KL, Viiva1(1).Y2() + KT);
  for (int i = 0; i < 2; ++i) {
    Viiva1(i).setVisible(true);
    Viiva2(i).setVisible(true);
  }
  // Over the character, whose stage reaches down to the first rows: every
  // line of the list can be picked.
  lista.ZOrder(0);
  Viiva2(1).ZOrder(0);
  lista.setVisible(true);
  // A list moved from another row leaves its old lines on the copy the
  // character's stage holds.
  if (Einari_tausta.Visible()) Piirrä_hahmo();
}

void Sananpeitto::Monivalinta_vaihtoehdot_MouseDown(float Y) {
  const int k = int(std::floor(std::max(0.0f, Y) / double(Rivin_korkeus)));
  // Lines count from 0 here and the texts from 1; a press below the last text does nothing.
  if (k + 1 >= Vaihtoehtotekstit.size()) return;
  const QString teksti = Vaihtoehtotekstit[k + 1];
  const int rivi = Nykyinen_rivi;
  Koti.setForeColor(Raidan_väri(rivi));
  // The row's stripe is painted anew first, because Kirjoita_riville does not clear what it writes
  // over. The -1 keeps the box off the next row.
  Koti.Line(0, double(rivi) * Rivin_korkeus, Koti.Width(), double(rivi + 1) * Rivin_korkeus - 1, Koti.ForeColor(), 2);
  const std::int16_t w = Rivin_sanan_numero(rivi);
  const SanaTietue& s = Vaihtoehtosana(w);
  auto& tila = GLOBAL::Harjoitustila;
  // The answer is judged by its text, not by its line. That works because Tarkista_vaihtoehto has
  // refused wrong options with the same Finnish word.
  if (teksti.trimmed() == s.Suomisana.trimmed()) {
    IMAGES::Aloita_palauteanimaatio(*this, -1);
    Piilota_vaihtoehtolista();
    MODULE1::Kirjaa_vastaus(w, CInt(tila.Tehtäväpisteet), -1);
    Kirjaa_rivin_tila(rivi, true);
    MODULE1::Aseta_LK_painikkeet(*this, -1, -1, -1);
    Nykyinen_sana = std::int16_t(rivi + 1);
    Näytä_rivin_lauseet(rivi);
    ++Ratkaistuja;
    Kirjoita_riville(Koti, std::int16_t(rivi), teksti, Oikein);
    Kirjoita_riville(Vieras, std::int16_t(rivi), s.Vierassana.trimmed(), Oikein);
    Koti.Refresh();
    Rivi_ratkaistu[std::size_t(rivi)] = -1;
    SOUNDS::Soita_ääni(false, s.Sanaääni, 1);
    Lataa_aihekuva_välillä(rivi);
    if (Ratkaistuja >= Sanamäärä) Aloita_lopetuskello();
  } else {
    IMAGES::Aloita_palauteanimaatio(*this, 0);
    MODULE1::Kirjaa_vastaus(w, CInt(-(tila.Tehtäväpisteet * GLOBAL::Perusasetukset.Virhevähennys)), 0);
    Kirjaa_rivin_tila(rivi, false);
    // The wrong line turns red and the list stays open, so the pupil can pick again on the same
    // row.
    Kirjoita_riville(Monivalinta_vaihtoehdot, std::int16_t(k), teksti, Väärin);
  }
  Koti.Refresh();
}

void Sananpeitto::Monivalinta_vaihtoehdot_MouseMove(float X, float Y) {
  Piilota_kehys();
  // A row height of at least 1 avoids dividing by zero before the rows have been sized.
  const int k = int(std::floor(std::max(0.0f, Y) / double(std::max(Rivin_korkeus, 1)))) + 1;
  if (k >= Vaihtoehtotekstit.size()) return;
  const QString teksti = Vaihtoehtotekstit[k].trimmed();
  auto& lista = Monivalinta_vaihtoehdot;
  // A text too wide for the list is shown whole as the tool tip, in place of the usual hint.
  if (lista.TextWidth(teksti) > lista.Width())
    lista.setToolTipText(teksti);
  else
    VELMARO::Aseta_vihjeteksti(lista, X, Y, 177, MODULE1::Kohdevihjeet);
}
