// Clip-file names, clip indexes, opening the clip file and segment play.
#include "engine/shell/basAukko_leikkeet.h"

#include "engine/scoring/mHarjoitukset.h"
#include "engine/shell/basAukko_media.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mKäyttäjäasetukset.h"
#include "engine/shell/mSounds.h"
#include "engine/shell/mYleinen.h"
#include "engine/shell/tuote.h"
#include "platform/files/filereads.h"
#include "platform/runtime/programend.h"
#include "platform/text/vbnumbers.h"
#include "platform/text/vbstrings.h"

#include <limits>
#include <stdexcept>

namespace basAukko {

namespace {

// Onko_olemassa trims its argument in place, so it gets a copy and the caller's path stays as it
// was.
bool Tiedosto_on(const QString& polku) {
  QString p = polku;
  return mYleinen::Onko_olemassa(p, 1);
}

// UBound of a dynamic array: an array never dimensioned is an error, as the
// runtime's UBound gives one.
template <class T>
int Yläraja(const Tietuetaulukko<T>& t) {
  // In Soita_leike this ends in the catch-all, so an index that was never read leads to silence
  // and not to a crash.
  if (!t.Mitoitettu) throw std::out_of_range("array not dimensioned");
  return t.Yläraja();
}

// Throws instead of wrapping: 32768 would otherwise turn into -32768 and name another clip.
std::int16_t Leikenumero_16(std::int32_t n) {
  if (n < std::numeric_limits<std::int16_t>::min() || n > std::numeric_limits<std::int16_t>::max())
    throw std::overflow_error("clip number outside 16 bits");
  return static_cast<std::int16_t>(n);
}

// Set 0 is read as set 1, and the number has at least two digits, so set 2 gives "02".
QString Sarjateksti() {
  const int sarja = mHarjoitukset::Nykyinen_sarja == 0 ? 1 : mHarjoitukset::Nykyinen_sarja;
  return platform::vb::Format(sarja, "00");
}

// Rows 0 to 8 hold three kinds for each of three levels: the quotient by 3 picks the level and the
// remainder the kind. Row 5 in set 2 gives "_k02_bg". A row without a text gives an empty string,
// which callers take as "no such file".
QString Pelvion_rivin_teksti(std::int32_t rivi) {
  static const char* const tasot[] = {"_a", "_k", "_e"};
  static const char* const lajit[] = {"_tekstit", "_aukot", "_bg"};
  if (rivi >= 0 && rivi <= 8) return QLatin1String(tasot[rivi / 3]) + Sarjateksti() + QLatin1String(lajit[rivi % 3]);
  if (rivi >= 9 && rivi <= 11) return QLatin1String(tasot[rivi - 9]) + Sarjateksti() + QStringLiteral("_ohje");
  switch (rivi) {
    case 12: return QStringLiteral("_easy");
    case 13: return QStringLiteral("_sk");
    case 14: return QStringLiteral("_pal1");
    case 15: return QStringLiteral("_pal2");
    case 16:
      return mAsetukset::Tuotevakiot.Kirjanumero + QStringLiteral("s") + platform::vb::CStr(Levynumero) +
             QStringLiteral("a");
    default: return {};
  }
}

// Unlike Pelvion_rivin_teksti, these texts carry no set number, and rows 0, 2 and 3 share one
// name.
QString Lindron_rivin_teksti(std::int32_t rivi) {
  switch (rivi) {
    case 0: case 2: case 3: return QStringLiteral("_TXT");
    case 1: return QStringLiteral("_AU");
    case 4: return QStringLiteral("_easy");
    case 5: return QStringLiteral("_sk");
    case 6: return QStringLiteral("_pal");
    default: return {};
  }
}

// Kind to row by the current level (Pelvio3).
void Valitse_rivi(std::int32_t& rivi, std::int32_t laji) {
  // Kinds 5 to 9 do not depend on the level and go to rows 12 to 16.
  if (laji >= 5 && laji <= 9) {
    rivi = 7 + laji;
    return;
  }
  const int taso = mHarjoitukset::Nykyinen_taso;
  // Outside these ranges the row keeps the value the caller gave it.
  if (laji < 1 || laji > 4 || taso < 1 || taso > 3) return;
  // Kind 4 goes to rows 9 to 11, one for each level. Kinds 1 to 3 fill rows 0 to 8: level 2 with
  // kind 3 gives 3 * 1 + 2 = 5, the row that Pelvion_rivin_teksti splits again.
  if (laji == 4) rivi = 8 + taso;
  else rivi = 3 * (taso - 1) + (laji - 1);
}

// The folder the media locator names for a file, when it names one.
void Etsi_kansio(const QString& nimi, bool sääntö) {
  // The locator takes both arguments by reference, so it works on copies here.
  QString n = nimi;
  std::int16_t s = sääntö ? -1 : 0;
  const QString kansio = Etsi_mediatiedosto(n, s);
  // An empty answer or "Ei!" leaves the current folder alone, so a failed search does not lose a
  // folder that worked before.
  if (!kansio.isEmpty() && kansio != QStringLiteral("Ei!")) Nykyinen_äänikansio = kansio;
}

// The kinds for words and sentences are 4 and 5 in Lindro but 5 and 6 otherwise; a caller has to
// pass the number of its own product.
bool Sanat_tai_lauseet(std::int32_t laji) {
  return mTuote::On_lindro() ? (laji == 4 || laji == 5) : (laji == 5 || laji == 6);
}

}  // namespace

void Alusta_MCI_komennot() {
  MCI_soita = QStringLiteral("play");
  // Muodosta_soittokomento fills in the two placeholders. Soita_leike also takes this text being
  // empty as the sign that the commands are not set up yet.
  MCI_soita_väli = QStringLiteral("play from $(alku) to $(loppu)");
  MCI_tauko = QStringLiteral("pause");
  MCI_pysäytä = QStringLiteral("stop");
  MCI_tila_soi = QStringLiteral("playing");
  MCI_tila_pysäytetty = QStringLiteral("stopped");
  MCI_tila_tauko = QStringLiteral("paused");
  if (mTuote::On_lindro()) {
    // The multimedia control reports its mode as a number.
    MCI_tila_soi = QStringLiteral("526");
    MCI_tila_tauko = QStringLiteral("529");
  }
}

// Gives the state in the same form as the MCI_tila texts, so that the two can be compared as
// strings in either product.
QString Soittimen_tila(const mSounds::Leikesoitin& soitin) {
  return mTuote::On_lindro() ? platform::vb::CStr(soitin.Tilanumero()) : soitin.Tila();
}

bool Soittaa_yhä(const mSounds::Leikesoitin& soitin) {
  // A control that has stopped has played what it could: a segment whose
  // stored end lies past the file's end stops at the file's end, and a
  // sound that cannot play stops at once; neither may hold the queue.
  const std::int32_t tila = soitin.Tilanumero();
  if (tila != 526 && tila != 529) return false;  // the control's playing and paused
  // The end itself no longer counts as playing: with an end of 1200, position 1199 is still
  // playing and 1200 is not. The file flag is the text that Avaa_äänitiedosto sets.
  return Leiketiedosto_soittimessa == QStringLiteral("True") && soitin.Sijainti() < platform::vb::Val(Soiton_loppu);
}

// The row goes in and out. With kind -1 the caller's row is used as it stands; with a known kind
// the row is worked out and handed back, and Soita_leike calls this for the row alone.
QString Äänitiedoston_nimi(std::int32_t& rivi, std::int32_t laji) {
  if (mTuote::On_lindro()) {
    if (laji >= 0 && laji <= 6) rivi = laji;
    const QString teksti = Lindron_rivin_teksti(rivi);
    return teksti.isEmpty() ? QString() : mAsetukset::Tuotevakiot.Kielitunnus + teksti;
  }
  if (laji != -1) Valitse_rivi(rivi, laji);
  const QString teksti = Pelvion_rivin_teksti(rivi);
  return teksti.isEmpty() ? QString() : mAsetukset::Tuotevakiot.Kielitunnus + teksti;
}

// The table is one flat vector, allocated on first use with all sets of a row side by side. The
// bounds are checked first because a set that is too large would land in the next row. References
// stay good until Nollaa_leikkeet clears the table.
Leikehakemisto& Leikehakemisto_kohta(int rivi, int sarja) {
  if (rivi < 0 || rivi >= Rivejä || sarja < 0 || sarja >= Sarjoja)
    throw std::out_of_range("clip index slot outside the table");
  if (Leikehakemistot.empty()) Leikehakemistot.assign(std::size_t(Rivejä) * Sarjoja, Leikehakemisto{});
  return Leikehakemistot[std::size_t(rivi) * Sarjoja + std::size_t(sarja)];
}

bool Lue_in2_tiedosto(QString& nimi, Leikehakemisto& tietue) {
  try {
    if (mTuote::On_lindro() && Nykyinen_äänikansio.isEmpty())
      Nykyinen_äänikansio = mAsetukset::Lisää_kenoviiva(mAsetukset::Kansiot.Aanet);
    if (!Tiedosto_on(Nykyinen_äänikansio + nimi)) {
      std::int32_t rivi = 16;
      // The flag is set only for the name belonging to row 16, and never in Lindro.
      const bool sääntö = !mTuote::On_lindro() &&
                          nimi.compare(Äänitiedoston_nimi(rivi, -1) + QStringLiteral(".in2"), Qt::CaseInsensitive) == 0;
      Etsi_kansio(nimi, sääntö);
    }
    // From here on the caller's name is the full path, also when the read fails, so callers pass a
    // copy if they need the bare name.
    nimi = Nykyinen_äänikansio + nimi;
    if (!Tiedosto_on(nimi)) return false;
    // Emptied before the read, so a damaged file leaves an empty record and not the old one. A
    // file that is not found leaves the record untouched.
    tietue = {};
    const std::optional<QByteArray> tavut = platform::readWholeFile(nimi);
    if (!tavut) return false;
    std::optional<Leikehakemisto> luettu = Pura_leikehakemisto(*tavut);
    if (!luettu) return false;
    tietue = std::move(*luettu);
    return true;
  } catch (const platform::ProgramEnded&) {
    // The program ends even from inside a silenced step.
    throw;
  } catch (...) {
    return false;
  }
}

void Lue_leikehakemisto(std::int16_t sarja) {
  // Errors are caught for each index on its own, so one that is missing or damaged does not keep
  // the following rows from being read.
  const auto lue = [](int rivi, int s) {
    try {
      Leikehakemisto& kohta = Leikehakemisto_kohta(rivi, s);
      // Makes repeated calls cheap: Avaa_äänitiedosto comes here on each call, but a loaded index
      // is not read from disk again.
      if (kohta.Ladattu()) return;
      // The name function may write to its row argument, so it gets a copy.
      std::int32_t r = rivi;
      const QString perusnimi = Äänitiedoston_nimi(r, -1);
      if (perusnimi.isEmpty()) return;
      QString nimi = perusnimi + QStringLiteral(".in2");
      Lue_in2_tiedosto(nimi, kohta);
    } catch (const platform::ProgramEnded&) {
      // The program ends even from inside a silenced step.
      throw;
    } catch (...) {
    }
  };
  // Lindro's rows 0..3 are kept per set and 4..6 (words, sentences, "pal")
  // under set 1, as Pelvio3's 0..11 and 12..15.
  const bool lindro = mTuote::On_lindro();
  // The rows kept per set are read for exercise group 1 only; the shared rows below are read for
  // any group.
  if (mHarjoitukset::Harjoitusryhmä == 1)
    for (int rivi = 0; rivi <= (lindro ? 3 : 11); ++rivi) lue(rivi, sarja);
  for (int rivi = lindro ? 4 : 12; rivi <= (lindro ? 6 : 15); ++rivi) lue(rivi, 1);
}

bool Aukkoleikkeitä() {
  try {
    std::int32_t rivi = 0;
    // Also sets the row for the lookup below: row 1 in Lindro, otherwise the "_aukot" row of the
    // current level.
    const QString nimi = Äänitiedoston_nimi(rivi, mTuote::On_lindro() ? 1 : 2) + QStringLiteral(".in2");
    Leikehakemisto& kohta = Leikehakemisto_kohta(rivi, mHarjoitukset::Nykyinen_sarja);
    if (kohta.Ladattu()) return true;
    // An index not read yet is read only from where the clips are; asking
    // for a disc to build a menu would be out of place.
    if (mTuote::On_lindro() && Nykyinen_äänikansio.isEmpty())
      Nykyinen_äänikansio = mAsetukset::Lisää_kenoviiva(mAsetukset::Kansiot.Aanet);
    if (!Tiedosto_on(Nykyinen_äänikansio + nimi)) return false;
    QString polku = nimi;
    // A file that reads well but whose segment list ends at 0 counts as having no clips.
    return Lue_in2_tiedosto(polku, kohta) && kohta.Ladattu();
  } catch (const platform::ProgramEnded&) {
    // The program ends even from inside a silenced step.
    throw;
  } catch (...) {
    return false;
  }
}

// Makes the clip file of this kind the one in the player and reads the indexes that go with it.
// The result says whether the player holds the file; Soita_leike chooses between direct play and
// the queue by it.
bool Avaa_äänitiedosto(std::int32_t laji) {
  std::int32_t rivi = 0;
  const QString nimi = Äänitiedoston_nimi(rivi, laji) + QStringLiteral(".snd");
  if (!Tiedosto_on(Nykyinen_äänikansio + nimi)) Etsi_kansio(nimi, false);
  const QString polku = Nykyinen_äänikansio + nimi;
  mSounds::Leikesoitin& soitin = mSounds::MCISoitin();
  bool auki = true;
  // A file that is already in the player is not opened again, and the result stays true.
  if (soitin.Tiedostonimi() != polku) {
    if (mTuote::On_lindro()) {
      soitin.Komento(QStringLiteral("Close"));
      soitin.Aseta_tiedostonimi(polku);
      soitin.Komento(QStringLiteral("Open"));
      if (soitin.Tiedostonimi() != polku) soitin.Aseta_tiedostonimi(QString());
    } else {
      soitin.Aseta_tiedostonimi(polku);
    }
    // Success is judged by the name the player reports afterwards, not by a result of the
    // commands.
    auki = soitin.Tiedostonimi() == polku;
  }
  Leiketiedosto_soittimessa = auki ? QStringLiteral("True") : QStringLiteral("False");
  // Read even when the file did not open, because the queue also needs the segment numbers and
  // lengths.
  Lue_leikehakemisto(mHarjoitukset::Nykyinen_sarja);
  return auki;
}

// Lindro has no command text: the bounds are left in Soiton_alku and Soiton_loppu and the result
// is empty. Otherwise 1200 and 2500 give "play from 1200 to 2500".
QString Muodosta_soittokomento(std::int32_t alku, std::int32_t loppu) {
  if (mTuote::On_lindro()) {
    Soiton_alku = platform::vb::CStr(alku);
    Soiton_loppu = platform::vb::CStr(loppu);
    return {};
  }
  QString komento = MCI_soita_väli;
  komento.replace(QStringLiteral("$(alku)"), platform::vb::CStr(alku), Qt::CaseSensitive);
  komento.replace(QStringLiteral("$(loppu)"), platform::vb::CStr(loppu), Qt::CaseSensitive);
  return komento;
}

void Soita_väli(mSounds::Leikesoitin& soitin, std::int32_t alku, std::int32_t loppu) {
  const QString komento = Muodosta_soittokomento(alku, loppu);
  if (!mTuote::On_lindro()) {
    soitin.Komento(komento);
    return;
  }
  // The bounds come from the texts just stored; the end stays there afterwards for Soittaa_yhä to
  // compare the position with.
  soitin.Aseta_alku(platform::vb::CLng(platform::vb::Val(Soiton_alku)));
  soitin.Aseta_loppu(platform::vb::CLng(platform::vb::Val(Soiton_loppu)));
  // Whatever is playing is stopped before the position moves, and playing starts last, once both
  // bounds are set.
  soitin.Komento(QStringLiteral("Stop"));
  soitin.Komento(QStringLiteral("Seek"));
  soitin.Komento(QStringLiteral("Play"));
}

namespace {

// A word or sentence request while the player holds the clip file: the
// segment joins the queue, taking the place of the first replaceable entry
// from the one playing on; the queue ends after it. A word asked for while
// a replaceable word plays therefore drops out: the pupil hears the word
// already playing to its end, not a pile of words clicked in a row.
void Jonota_sana(std::int32_t rivi, std::int32_t rivinumero, std::int32_t korvattava) {
  // The row number is used directly as an index into the segment list; it is not compared with
  // Tunnus. The lists for words and sentences are kept under set 1.
  const LeikeTietue& leike = Leikehakemisto_kohta(rivi, 1).Leikkeet[rivinumero];
  ÄänijonoTietue uusi;
  uusi.Korvattava = korvattava;
  // Converted before the queue is touched, so a number that is too large leaves the queue as it
  // was.
  uusi.Leikenumero = Leikenumero_16(leike.Leikenumero);
  // The entry waits for the length of its clip: a segment from 1200 to 2500 ms gives 1300.
  uusi.Tauko = leike.Loppu - leike.Alku;
  uusi.Tiedostolaji = rivi;

  auto& jono = mSounds::Äänijono;
  mSounds::Ajastin& ajastin = mSounds::Timer_Äänisoitto();
  // Entry 0 is an empty filler, so a size of 1 means that nothing waits. A stopped timer means
  // that nobody is working through the queue, and it is built anew.
  if (jono.size() <= 1 || !ajastin.Enabled()) {
    jono.assign(1, ÄänijonoTietue{});
    jono.push_back(uusi);
    ajastin.Aseta_Enabled(false);
    ajastin.Aseta_Interval(1);
    mSounds::Äänijonon_kohta = 0;
    ajastin.Tag.clear();
    // Switched on last, when the queue and the position already belong together.
    ajastin.Aseta_Enabled(true);
    return;
  }
  // A negative position would become a huge index when made unsigned, so the search starts at 0
  // instead.
  const std::size_t alku = std::size_t(std::max<int>(mSounds::Äänijonon_kohta, 0));
  for (std::size_t i = alku; i < jono.size(); ++i) {
    if (jono[i].Korvattava == 1) {
      jono[i] = uusi;
      jono.resize(i + 1);
      return;
    }
  }
  // Entry 0 does not count towards the limit. When the queue is full and holds nothing
  // replaceable, the request is dropped silently.
  if (jono.size() - 1 < std::size_t(mSounds::Äänijonon_enimmäiskoko)) jono.push_back(uusi);
}

// Entry n of the queue for segment row j; false when the queue is full.
bool Jonota_rivi(int& n, const LeikeTietue& leike, std::int32_t rivi, QString& tunnus) {
  if (n >= mSounds::Äänijonon_enimmäiskoko) return false;
  // Raised before use, so the first segment goes to entry 1 and entry 0 stays empty.
  ++n;
  auto& jono = mSounds::Äänijono;
  if (jono.size() < std::size_t(n) + 1) jono.resize(std::size_t(n) + 1);
  // The caller's text is overwritten with the clip number; after several entries it holds that of
  // the last one queued.
  tunnus = platform::vb::CStr(leike.Leikenumero);
  jono[std::size_t(n)].Leikenumero = Leikenumero_16(leike.Leikenumero);
  jono[std::size_t(n)].Tauko = leike.Loppu - leike.Alku;
  jono[std::size_t(n)].Tiedostolaji = rivi;
  return true;
}

}  // namespace

// Plays the segment whose id is given in tunnus. A tapa of -2 means this segment alone, -1
// everything up to the end of the range, and another value the id of the last segment. An open
// clip file is played directly; otherwise the segments go to the queue and the timer is started.
// The result is the length in ms for -2 and 0 in the other cases.
std::int32_t Soita_leike(mSounds::Leikesoitin& soitin, QString& tunnus, std::int32_t tapa, std::int32_t laji,
                         std::int32_t korvattava) {
  std::int32_t R = 0;
  if (mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Äänet_käytössä == 0) return 0;
  try {
    if (tunnus.isEmpty()) return 0;
    if (MCI_soita_väli.isEmpty()) Alusta_MCI_komennot();
    // Has to come before any lookup, because it also loads the index the segments are found in.
    const bool ok = Avaa_äänitiedosto(laji);

    if (Sanat_tai_lauseet(laji)) {
      const bool sanat = mTuote::On_lindro() ? laji == 4 : laji == 5;
      if (!ok) {
        // Without the clip file a word or sentence is played from its own mp3 by number, and the
        // segment queue is not used.
        mSounds::Soita_mp3_leike(sanat ? 1 : 2, platform::vb::CInt(platform::vb::Val(tunnus)), korvattava, {}, {});
        return 0;
      }
      const std::int32_t rivi = mTuote::On_lindro() ? (sanat ? 4 : 5) : (sanat ? 12 : 13);
      Jonota_sana(rivi, platform::vb::CLng(platform::vb::Val(tunnus)), korvattava);
      return 0;
    }

    int n = 0;
    // Starts from empty entries, so nothing from an earlier queue remains in those that
    // Jonota_rivi fills.
    if (!ok) mSounds::Äänijono.assign(tapa == -2 ? 1 : 1 + mSounds::Äänijonon_enimmäiskoko, ÄänijonoTietue{});

    std::int32_t r = 0;
    Äänitiedoston_nimi(r, laji);
    int s = mHarjoitukset::Nykyinen_sarja;
    int ensimmäinen = 0, viimeinen = 0;
    if (mTuote::On_lindro() ? r == 6 : (r == 14 || r == 15)) {
      s = 1;
      const Leikehakemisto& h = Leikehakemisto_kohta(r, s);
      ensimmäinen = 1;
      viimeinen = Yläraja(h.Leikkeet);
      // With an upper bound of 1 both ends become 0, and the test for 0 further down then sets the
      // last to 1, so the search covers entries 0 and 1.
      if (viimeinen == 1) ensimmäinen = viimeinen = 0;
    } else {
      const Leikehakemisto& h = Leikehakemisto_kohta(r, s);
      // An exercise past the end of the range list has no range of its own, and all segments from
      // 1 on are searched.
      if (Yläraja(h.Harjoitusvälit) >= mHarjoitukset::Nykyinen_harjoitus) {
        ensimmäinen = h.Harjoitusvälit[mHarjoitukset::Nykyinen_harjoitus].Ensimmäinen;
        viimeinen = h.Harjoitusvälit[mHarjoitukset::Nykyinen_harjoitus].Viimeinen;
      } else {
        ensimmäinen = 1;
        viimeinen = Yläraja(h.Leikkeet);
      }
    }
    const Leikehakemisto& h = Leikehakemisto_kohta(r, s);
    // A range that ends at 0 also runs to the last segment.
    if (viimeinen == 0) viimeinen = Yläraja(h.Leikkeet);

    bool ohitettu = false;
    for (int i = ensimmäinen; i <= viimeinen; ++i) {
      const LeikeTietue& leike = h.Leikkeet[i];
      // When the id asked for falls in a gap, the next higher one takes its place: with ids 10, 20
      // and 30, a request for 15 passes 10 and becomes 20. A request for 5 passes nothing and
      // finds nothing. For -2 only an exact id counts.
      if (platform::vb::Val(tunnus) > leike.Tunnus) ohitettu = true;
      else if (tapa != -2 && ohitettu) tunnus = platform::vb::CStr(leike.Tunnus);
      // "OK" matches whichever segment comes first.
      if (platform::vb::Val(tunnus) != leike.Tunnus && tunnus != QStringLiteral("OK")) continue;

      if (tapa == -2) {
        if (ok) {
          Soita_väli(soitin, leike.Alku, leike.Loppu);
          return leike.Loppu - leike.Alku;
        }
        if (Jonota_rivi(n, leike, r, tunnus)) R = leike.Loppu - leike.Alku;
      } else if (!ok) {
        for (int j = i; j <= viimeinen; ++j) {
          // Queues segments up to and including the id in tapa: with ids 10, 20 and 30, starting
          // at 10 with tapa 20 queues two. The loop also ends when the queue is full.
          if (!(tapa == -1 || tapa >= h.Leikkeet[j].Tunnus)) break;
          if (!Jonota_rivi(n, h.Leikkeet[j], r, tunnus)) break;
        }
      } else {
        // Direct play is one stretch from the start of the first segment to the end of the last,
        // including any pause between them. An id in tapa that is not found leaves just the one
        // segment.
        int loppurivi = i;
        if (tapa == -1) loppurivi = viimeinen;
        else
          for (int j = i; j <= viimeinen; ++j)
            if (h.Leikkeet[j].Tunnus == tapa) {
              loppurivi = j;
              break;
            }
        Soita_väli(soitin, leike.Alku, h.Leikkeet[loppurivi].Loppu);
        return R;
      }
      // The first match settles the request; going on would queue later segments a second time.
      break;
    }

    if (!ok) {
      // Cuts off the unused entries. If nothing matched, n is 0 and only the empty entry 0
      // remains.
      mSounds::Äänijono.resize(std::size_t(n) + 1);
      mSounds::Ajastin& ajastin = mSounds::Timer_Äänisoitto();
      ajastin.Tag.clear();
      ajastin.Aseta_Enabled(false);
      ajastin.Aseta_Interval(1);
      ajastin.Aseta_Enabled(true);
    }
    return R;
  } catch (const platform::ProgramEnded&) {
    // The program ends even from inside a silenced step.
    throw;
  } catch (...) {
    // An error gives the length reached so far, 0 if nothing was queued, and the caller is told no
    // more than that.
    return R;
  }
}

// Afterwards the next Soita_leike sets the commands up again and the index table is allocated
// anew. References from Leikehakemisto_kohta taken before this call are no longer valid.
void Nollaa_leikkeet() {
  MCI_soita.clear();
  MCI_soita_väli.clear();
  MCI_tauko.clear();
  MCI_pysäytä.clear();
  MCI_tila_soi.clear();
  MCI_tila_pysäytetty.clear();
  MCI_tila_tauko.clear();
  Nykyinen_äänikansio.clear();
  Leikehakemistot.clear();
  Soiton_alku.clear();
  Soiton_loppu.clear();
  Leiketiedosto_soittimessa = QStringLiteral("False");
}

}  // namespace basAukko
