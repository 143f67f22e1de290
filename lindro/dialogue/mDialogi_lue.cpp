/*
 * Turns the loaded exercise into the dialogue's lines, in three forms depending on the exercise's
 * sub-kind. The heading is read first, because the speakers' names it yields are needed to strip
 * prefixes and to decide who says a line. Each item then becomes a plain line, a task for the
 * pupil or an alternative of the line before it. Results go to the module's shared `Puhujat` and
 * `Rivit`, where row 0 is a filler and lines count from 1.
 */
#include "lindro/dialogue/mDialogi.h"

#include "engine/scoring/mHarjoitukset.h"

#include <limits>

namespace mDialogi {

namespace {

// A clip-number column; anything but a plain number plays nothing.
std::int16_t Leikenumero(const QString& teksti) {
  bool ok = false;
  const int n = teksti.trimmed().toInt(&ok);
  // Without the range test the cast would wrap, and 40000 would become clip -25536 instead of 0.
  if (!ok || n < std::numeric_limits<std::int16_t>::min() || n > std::numeric_limits<std::int16_t>::max()) return 0;
  return static_cast<std::int16_t>(n);
}

bool Numero(const QString& numerot, std::int16_t& luku) {
  // Stricter than Leikenumero: empty text or a sign is refused and `luku` keeps its value. Digits
  // too large for 16 bits are accepted as 0.
  if (numerot.isEmpty()) return false;
  for (QChar c : numerot)
    if (!c.isDigit()) return false;
  luku = Leikenumero(numerot);
  return true;
}

const TehtäväriviTietue* Rivi0(const TehtäväTietue& t) {
  return t.Rivit.Onko(0) ? &t.Rivit[0] : nullptr;
}

QString Riviteksti(const TehtäväTietue& t) {
  const TehtäväriviTietue* r = Rivi0(t);
  return r ? r->Teksti1 : QString();
}

// Answer list, clip and hint, as every line takes them.
void Täytä_yhteiset(DialogiriviTietue& rivi, const TehtäväTietue& t) {
  for (const TekstikoodiTietue& v : t.Tekstikoodit.Alkiot)
    rivi.Hyväksytyt.push_back({Poista_puhuja(Puhujat[1].Nimi, Puhujat[2].Nimi, v.Teksti).trimmed(), v.Koodi});
  if (const TehtäväriviTietue* r = Rivi0(t)) {
    rivi.Vihje = r->Teksti3.trimmed();
    rivi.Ääninumero = Leikenumero(r->Teksti4);
  }
}

bool Alkaa_puhujalla(const QString& teksti) {
  // Case counts here and the colon is required, whereas Poista_puhuja ignores case.
  return teksti.startsWith(Puhujat[1].Nimi + u':') || teksti.startsWith(Puhujat[2].Nimi + u':');
}

// Speaker by an exact start with speaker 1's name; the prefix then dropped.
void Tee_tehtäväksi(DialogiriviTietue& rivi) {
  // Must run before the prefix is dropped. Text that does not start with speaker 1's name goes to
  // speaker 2, even when it names nobody.
  rivi.Puhuja = rivi.Repliikki.startsWith(Puhujat[1].Nimi) ? 1 : 2;
  rivi.Repliikki = Poista_puhuja(Puhujat[1].Nimi, Puhujat[2].Nimi, rivi.Repliikki).trimmed();
}

}  // namespace

QString Poista_puhuja(const QString& nimi1, const QString& nimi2, const QString& teksti) {
  for (const QString& nimi : {nimi1, nimi2}) {
    const QString etuliite = nimi + u':';
    // Only the name and colon go; a blank after them stays, which is why the callers trim.
    if (teksti.startsWith(etuliite, Qt::CaseInsensitive)) return teksti.mid(etuliite.size());
  }
  return teksti;
}

bool Lue_otsikko(const QString& otsikko) {
  Puhujat = {};
  // States 1 and 3 collect a name, 2 and 4 a number. "Anna:3 Pekka:7" stores Anna at the first
  // colon, 3 at the P, Pekka at the second colon and 7 after the loop. A refused heading can leave
  // `Puhujat` partly filled.
  int tila = 1;
  QString kerätty;
  for (QChar c : otsikko) {
    if (tila == 2 || tila == 4) {
      if (c == u' ') continue;
      if (c.unicode() >= 65) {
        // A letter after speaker 1's number begins speaker 2's name; after
        // speaker 2's it drops the digits and begins a new name.
        if (tila == 2 && !Numero(kerätty, Puhujat[1].Kuvanumero)) return false;
        kerätty.clear();
        tila = 3;
      } else {
        kerätty += c;
        continue;
      }
    }
    if (c == u':') {
      Puhujat[tila == 1 ? 1 : 2].Nimi = kerätty;
      kerätty.clear();
      tila += 1;
    } else {
      kerätty += c;
    }
  }
  if (tila != 4 || !Numero(kerätty, Puhujat[2].Kuvanumero)) return false;
  return !Puhujat[1].Nimi.trimmed().isEmpty() && !Puhujat[2].Nimi.trimmed().isEmpty();
}

bool Lue_dialogi(std::int16_t, std::int16_t& tehtäviä) {
  tehtäviä = 0;
  // Set before the heading is checked, so a refused heading leaves one blank line and no tasks,
  // and the function still returns true.
  Rivit.assign(2, DialogiriviTietue{});
  const HarjoitusTiedostoTietue& h = mHarjoitukset::Ladattu_harjoitus;
  if (!Lue_otsikko(h.Otsikko.Teksti11)) return true;
  const std::int16_t alityyppi = mHarjoitukset::Nykyinen_alityyppi;
  const auto& tehtävät = h.Tehtävät;
  std::vector<DialogiriviTietue> rivit(1);
  int vaihtoehto = 1;
  for (int j = std::max(1, static_cast<int>(tehtävät.Alaraja)); j <= tehtävät.Yläraja(); ++j) {
    const TehtäväTietue& t = tehtävät[j];
    if (alityyppi == 1) {
      DialogiriviTietue rivi;
      rivi.Repliikki = Riviteksti(t);
      Täytä_yhteiset(rivi, t);
      if (t.Luku1 != 0) {
        Tee_tehtäväksi(rivi);
        ++tehtäviä;
      }
      rivit.push_back(std::move(rivi));
      continue;
    }
    if (t.Luku1 == 1) {
      DialogiriviTietue rivi;
      vaihtoehto = 1;
      rivi.Repliikki = Riviteksti(t);
      // The bare sign goes first, so that "du? &gt; >" loses both marks.
      if (rivi.Repliikki.endsWith(u'>')) rivi.Repliikki = rivi.Repliikki.chopped(1).trimmed();
      if (rivi.Repliikki.endsWith(u"&gt;")) rivi.Repliikki = rivi.Repliikki.chopped(4).trimmed();
      Täytä_yhteiset(rivi, t);
      // A line can only be a task when the next item is one of its alternatives; the last line
      // therefore stays plain.
      const bool seuraava_vaihtoehto = tehtävät.Onko(j + 1) && tehtävät[j + 1].Luku1 != 1;
      if (seuraava_vaihtoehto && (Alkaa_puhujalla(Riviteksti(t)) || Alkaa_puhujalla(rivi.Vihje))) {
        Tee_tehtäväksi(rivi);
        // The speaker is taken back after the prefix was dropped, so this line shows without its
        // prefix and is not counted as a task.
        if (alityyppi == 3 && rivi.Vihje.isEmpty())
          rivi.Puhuja = 0;
        else
          ++tehtäviä;
      }
      rivit.push_back(std::move(rivi));
      continue;
    }
    // An alternative of the latest line; before any line, or past the third,
    // it has no place.
    if (rivit.size() > 1 && vaihtoehto <= 3) {
      VaihtoehtoTietue& v = rivit.back().Vaihtoehdot[static_cast<std::size_t>(vaihtoehto)];
      v.Teksti = Poista_puhuja(Puhujat[1].Nimi, Puhujat[2].Nimi, Riviteksti(t)).trimmed();
      if (const TehtäväriviTietue* r = Rivi0(t)) v.Ääninumero = Leikenumero(r->Teksti4);
    }
    ++vaihtoehto;
  }
  // Row 1 must exist even when the exercise has no items.
  if (rivit.size() < 2) rivit.resize(2);
  Rivit = std::move(rivit);
  return true;
}

void Nollaa() {
  Harjoitusnumero = 0;
  Puhujat = {};
  Rivit.assign(2, DialogiriviTietue{});
}

}  // namespace mDialogi
