// Loading the vocabulary, the pupil's selection and the word status after
// an answer.
#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/Oppilas.h"
#include "vocabulary/startup/PIILO_potenssi.h"
#include "vocabulary/startup/Sanasto.h"
#include "vocabulary/startup/Tekstitiedosto.h"
#include "vocabulary/startup/VELMARO.h"

#include "platform/cipher/textcipher.h"
#include "platform/files/filereads.h"
#include "platform/runtime/messagebox.h"
#include "platform/runtime/programend.h"
#include "platform/runtime/runtimeerror.h"
#include "platform/text/cp1252.h"

namespace MODULE1 {

namespace {

using GLOBAL::Rivinvaihto;

[[noreturn]] void Ilmoita_virheellinen_sanasto(const QString& nimi) {
  VELMARO::Lopeta_virheeseen(QStringLiteral("Sanasto on virheellinen. Asenna ohjelma uudestaan tai kopioi ") + nimi +
                                 QStringLiteral(" CD-levyltä hakemistoon: ") + GLOBAL::Polut.Tehtävät +
                                 QStringLiteral(".") + Rivinvaihto + Rivinvaihto +
                                 QStringLiteral("Ohjelman suoritus lopetetaan."),
                             platform::msgbox::Critical);
}

void Näytä(const std::function<void(double)>& edistyminen, double osuus) {
  if (edistyminen) edistyminen(osuus);
}

// A selection being built. Index 0 is a filler, so that the chosen words start from index 1 as in
// Sanavalinta.
struct Valinta {
  std::vector<std::int16_t> Sanat{0};
  std::int16_t Kuvallisia = 0;
};

// Both the loading and the later reselection go through here, so the word list and the picture
// count follow one rule.
void Lisää_valintaan(Valinta& valinta, const SanaTietue& sana, std::size_t numero) {
  if (!On_valittu(sana.Taso, sana.Aihepiiri)) return;
  valinta.Sanat.push_back(static_cast<std::int16_t>(numero));
  if (sana.On_kuva) ++valinta.Kuvallisia;
}

}  // namespace

QString Sanastotiedoston_nimi() { return GLOBAL::Kohdekieli() + GLOBAL::Tuotetaso + QStringLiteral(".qor"); }

bool On_valittu(std::int16_t taso, std::int16_t aihepiiri) {
  // A level's setting stands at the position of its own number; a level switched off excludes the
  // word whatever its topic.
  if (Lue_asetusmerkki(taso) == 0) return false;
  // Exactly -1 is needed; it admits even a topic number outside 1 to 35.
  if (Lue_asetusmerkki(8) == -1) return true;  // all topics
  // Positions 9 to 43 belong to topics 1 to 35.
  return aihepiiri >= 1 && aihepiiri <= 35 && Lue_asetusmerkki(static_cast<std::int16_t>(aihepiiri + 8)) != 0;
}

void Lataa_sanasto(const std::function<void(double)>& edistyminen) {
  const QString nimi = Sanastotiedoston_nimi();
  const QString polku = GLOBAL::Polut.Tehtävät + nimi;
  std::vector<SanaTietue> sanasto(1);
  Valinta valinta;
  std::int16_t lisääniä = 0;
  try {
    const std::int64_t L = platform::fileSize(polku);
    // Thrown only to reach the catch-all below, which gives all read faults the same message.
    if (L < 0) throw platform::RuntimeError(platform::FileNotFound, polku);
    const std::optional<QString> teksti = platform::decipherFile(polku);
    if (!teksti) throw platform::RuntimeError(platform::PathFileAccess, polku);

    // Adding half a record (215) rounds to the nearest count: 1509 characters give 1724 / 431 = 4
    // words, 1508 give 1723 / 431 = 3.
    const std::int64_t n = (teksti->size() + Sanatietueen_pituus / 2) / Sanatietueen_pituus;
    if (n > GLOBAL::Sanastoraja) Ilmoita_virheellinen_sanasto(nimi);
    const QString& tilat = Nykyinen_oppilas.Sanatilajono;
    // One more than the words, for the unused entry 0.
    sanasto.reserve(static_cast<std::size_t>(n) + 1);
    for (std::int64_t i = 1; i <= n; ++i) {
      SanaTietue sana = Lue_sanatietue(teksti->mid((i - 1) * Sanatietueen_pituus, Sanatietueen_pituus));
      // A status string shorter than the vocabulary yields a blank, code 32, which is also what
      // Päivitä_sanan_tila writes for a word with no flag set.
      Aseta_tila(sana, i <= tilat.size() ? tilat.at(i - 1) : QChar(u' '));
      if (i % 100 == 0 && L > 0) Näytä(edistyminen, double(i * Sanatietueen_pituus) / double(L));
      Lisää_valintaan(valinta, sana, static_cast<std::size_t>(i));
      if (sana.Lisäääni != 0) ++lisääniä;
      sanasto.push_back(std::move(sana));
    }
  } catch (const platform::ProgramEnded&) {
    // A program end raised inside the try, as by the word limit, must pass through; the catch-all
    // would add a second message about a damaged file.
    throw;
  } catch (...) {
    GEN_YLE::Ilmoita_ohjelmatiedoston_virhe(nimi, GLOBAL::Polut.Tehtävät + QStringLiteral(" tai asenna ohjelma uudestaan."));
  }
  // The module's variables change only after the last record has been read, so a fault on the way
  // leaves the earlier vocabulary, selection and counts as they were.
  Sanasto = std::move(sanasto);
  Sanavalinta = std::move(valinta.Sanat);
  Kuvasanamäärä = valinta.Kuvallisia;
  Lisääänimäärä = lisääniä;
  Näytä(edistyminen, 1);
}

void Muodosta_sanavalinta(const std::function<void(double)>& edistyminen) {
  Valinta valinta;
  for (std::size_t i = 1; i < Sanasto.size(); ++i) {
    Lisää_valintaan(valinta, Sanasto[i], i);
    // The divisor cannot be 0 here, as i reaches 1000 only with that many words.
    if (i % 1000 == 0) Näytä(edistyminen, double(i) / double(Sanasto.size() - 1));
  }
  Sanavalinta = std::move(valinta.Sanat);
  Kuvasanamäärä = valinta.Kuvallisia;
  Näytä(edistyminen, 1);
}

// A wrong answer sets the error flag and keeps the solved ones. The first right answer sets
// Ratkaistu but leaves the error; the next one sets Ratkaistu_kahdesti and clears it.
void Päivitä_sanan_tila(std::int16_t sana, std::int16_t oikein) {
  if (sana < 1 || std::size_t(sana) >= Sanasto.size()) throw platform::RuntimeError(platform::SubscriptOutOfRange);
  SanaTietue& s = Sanasto[std::size_t(sana)];
  if (oikein) {
    if (s.Ratkaistu) {
      s.Ratkaistu_kahdesti = -1;
      s.Virheitä = 0;
    } else {
      s.Ratkaistu = -1;
    }
  } else {
    s.Virheitä = -1;
  }
  // The fixed bits are worth 32, followed by 4 for solved twice, 2 for solved and 1 for an error,
  // so the codes run from 32 to 39.
  const QString bitit = QStringLiteral("00100") + (s.Ratkaistu_kahdesti ? u'1' : u'0') + (s.Ratkaistu ? u'1' : u'0') +
                        (s.Virheitä ? u'1' : u'0');
  std::int32_t koodi = 0;
  for (int k = 0; k <= 7; ++k)
    if (bitit.at(k) == u'1') koodi += PIILO::Laske_kahden_potenssi(static_cast<std::int16_t>(7 - k));
  QString& tilat = Nykyinen_oppilas.Sanatilajono;
  // Lengthened before the write, so that the word's position exists; a word beyond the full length
  // keeps its status in Sanasto only.
  if (tilat.size() < Sanatilajonon_pituus) tilat = Kiinteä(tilat, Sanatilajonon_pituus);
  if (sana <= tilat.size()) tilat[sana - 1] = platform::cp1252ToChar(static_cast<std::uint8_t>(koodi));
}

void Nollaa_sanasto() {
  // One filler entry remains, the same state as after loading an empty vocabulary.
  Sanasto.assign(1, SanaTietue{});
  Sanavalinta.assign(1, 0);
  Kuvasanamäärä = 0;
  Lisääänimäärä = 0;
}

}  // namespace MODULE1
