// A class on Sorvanta3's pupil folder: children released together, each
// running Sorvanta3's own login and save code.
#include "concurrency/Yhteinen_kansio.h"

#include "engine/login/mKirjautuminen.h"
#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/startup/Oppilas.h"
#include "vocabulary/startup/Sorvantatesti.h"
#include "vocabulary/startup/Startti.h"

namespace {

using namespace yhteinen_kansio;
using mKirjautuminen::Luonnin_tulos;
using testsupport::TempFolder;

// Lets several child processes create and save pupils of the vocabulary program in one folder and
// then reads their files back in the parent. Luo and Vastaa both work on the global
// MODULE1::Nykyinen_oppilas, so a child has to create a pupil with Luo or load one with
// Lue_oppilas before it answers words with Vastaa. Asetukset comes first in each case, because it
// sets the folder for the pupil files. Word positions or passwords are derived from the child's
// number, so the files show whose save was lost.
class Sorvantan_oppilaat : public Sorvantatesti {
protected:
  static void Asetukset(const TempFolder& kansio) {
    QDir().mkpath(kansio.file(QStringLiteral("Oppilaat")));
    GLOBAL::Polut.Oppilastiedot = kansio.programPath() + QStringLiteral("Oppilaat\\");
    GLOBAL::Perusasetukset.PisteidenTallennus = -1;
    MODULE1::Nykyinen_oppilas = MODULE1::Oletusoppilas();
  }

  // The login window's new pupil: name and password typed, levels chosen.
  static Luonnin_tulos Luo(const QString& nimi, const QString& salasana) {
    OppilasTietue& o = MODULE1::Nykyinen_oppilas;
    o = MODULE1::Oletusoppilas();
    o.Nimi = MODULE1::Kiinteä(nimi, MODULE1::Nimen_pituus);
    o.Salasana = salasana;
    // The first three characters become 111 and the rest of the default string is kept, so the
    // positions behind them do not shift.
    o.Asetusjono = MODULE1::Kiinteä(QStringLiteral("111") + o.Asetusjono.mid(3), MODULE1::Asetusjonon_pituus);
    return MODULE1::Luo_oppilas();
  }

  // Words answered: each a status of its own at its place, the pupil file
  // saved as after every exercise.
  static void Vastaa(int ensimmäinen, int määrä, QChar tila) {
    // Changes only määrä characters from ensimmäinen on and leaves the other words as they were
    // loaded; the range must lie inside Sanatilajono.
    for (int k = 0; k < määrä; ++k) MODULE1::Nykyinen_oppilas.Sanatilajono[ensimmäinen + k] = tila;
    MODULE1::Tallenna_oppilas();
  }

  static std::optional<OppilasTietue> Oppilastiedosto(const QString& nimi) {
    return Lue_tiedosto<OppilasTietue>(MODULE1::Oppilastiedoston_polku(nimi), [](const QByteArray& tavut) {
      // A file shorter than one full record is refused before decoding, so a cut-off file cannot
      // pass as a pupil.
      if (tavut.size() < MODULE1::Oppilastietueen_pituus) throw platform::RecordFormatError(QStringLiteral("lyhyt"));
      return MODULE1::Lue_oppilastietue(tavut);
    });
  }
  static std::optional<TulosTietue> Tulostiedosto(const QString& nimi) {
    return Lue_tiedosto<TulosTietue>(MODULE1::Tulostiedoston_polku(nimi),
                                     [](const QByteArray& tavut) { return MODULE1::Lue_tulostietue(tavut); });
  }
};

TEST_F(Sorvantan_oppilaat, TwentyPupilsAtOnceEachKeepTheirOwnFilesWhole) {
  Kokeet("Sorvanta3, 20 eri oppilasta yhtä aikaa").Aja(2, [](const TempFolder& kansio) {
    Asetukset(kansio);
    constexpr int N = 20;
    const auto lapset = testsupport::runTogether(N, nullptr, [](int i) {
      const Luonnin_tulos luonti = Luo(Oppilas(i), Salasana(i));
      // Child i answers words 10i to 10i + 9 with a status character from 1 to 8: child 12 sets
      // words 120 to 129 to 5.
      Vastaa(10 * i, 10, QChar(u'1' + i % 8));
      MODULE1::Istunnon_tulokset.Tehtäviä = static_cast<std::int16_t>(i + 1);
      MODULE1::Istunnon_tulokset.Aiheet[1].Virhesanat[1].Sana = Oppilas(i);
      GLOBAL::Harjoitustila.Tuloksia = 1;
      Startti::Tallenna_oppilas_lopuksi();
      return static_cast<int>(luonti);
    });
    Havainnot h;
    Tarkista_lapset(lapset, h);
    for (int i = 0; i < N; ++i) {
      const QString nimi = Oppilas(i);
      if (lapset[static_cast<std::size_t>(i)].result != static_cast<int>(Luonnin_tulos::Luotu))
        h << nimi + QStringLiteral(": ei luotu");
      const std::optional<OppilasTietue> o = Oppilastiedosto(nimi);
      // Luo stores the name at a fixed length, hence the trimming before the comparison.
      if (!o || o->Nimi.trimmed() != nimi || !mKirjautuminen::Salasana_täsmää(o->Salasana, Salasana(i)))
        h << nimi + QStringLiteral(": ei omaa oppilastiedostoa");
      else if (o->Sanatilajono.mid(10 * i, 10) != QString(10, QChar(u'1' + i % 8)))
        h << nimi + QStringLiteral(": sanojen tilat hukassa");
      const std::optional<TulosTietue> t = Tulostiedosto(nimi);
      if (!t || t->Tehtäviä != i + 1 || t->Aiheet[1].Virhesanat[1].Sana != nimi)
        h << nimi + QStringLiteral(": ei omia tuloksia");
    }
    return h;
  });
}

TEST_F(Sorvantan_oppilaat, OfOneNewNameCreatedAtOnceOnlyOneIsMadeAndTheOthersHearTheNameIsTaken) {
  Kokeet("Sorvanta3, sama uusi nimi yhtä aikaa").Aja(3, [](const TempFolder& kansio) {
    Asetukset(kansio);
    constexpr int N = 6;
    const QString nimi = QStringLiteral("Sama Nimi");
    const auto lapset =
        testsupport::runTogether(N, nullptr, [&](int i) { return static_cast<int>(Luo(nimi, Salasana(i))); });
    Havainnot h;
    const int voittaja = Yksi_luoja(lapset, h);
    const std::optional<OppilasTietue> o = Oppilastiedosto(nimi);
    if (!o) return h << QStringLiteral("ei oppilastiedostoa");
    // The children differ only in their passwords, so the stored one tells who wrote the file;
    // with a negative voittaja there is no winner to compare with.
    if (voittaja >= 0 && !mKirjautuminen::Salasana_täsmää(o->Salasana, Salasana(voittaja)))
      h << QStringLiteral("tiedosto ei ole luojansa");
    return h;
  });
}

TEST_F(Sorvantan_oppilaat, TwoSessionsOfOnePupilAtOnceKeepTheWordsOfBoth) {
  Kokeet("Sorvanta3, sama oppilas usealla koneella yhtä aikaa").Aja(3, [](const TempFolder& kansio) {
    Asetukset(kansio);
    Havainnot h;
    const QString nimi = QStringLiteral("Aino Virtanen");
    if (Luo(nimi, QStringLiteral("KISSA")) != Luonnin_tulos::Luotu) return h << QStringLiteral("ei luotu");
    constexpr int N = 4, Kierroksia = 3;
    // Each machine loads the pupil before any answers, so its copy lacks the others' words and a
    // plain overwrite of the file would lose them.
    const auto lapset = testsupport::runTogether(
        N, [&](int) { MODULE1::Lue_oppilas(MODULE1::Oppilastiedoston_polku(nimi)); },
        [&](int i) {
          // Machine 2 in round 1 sets words 210 to 214 to 2; machines stay a hundred positions
          // apart and rounds ten, so no block overlaps another and all twelve must be found at the
          // end.
          for (int k = 0; k < Kierroksia; ++k) Vastaa(100 * i + 10 * k, 5, QChar(u'1' + k));
          Startti::Tallenna_oppilas_lopuksi();
          return 0;
        });
    Tarkista_lapset(lapset, h);
    const std::optional<OppilasTietue> o = Oppilastiedosto(nimi);
    if (!o) return h << QStringLiteral("ei oppilastiedostoa");
    for (int i = 0; i < N; ++i)
      for (int k = 0; k < Kierroksia; ++k)
        if (o->Sanatilajono.mid(100 * i + 10 * k, 5) != QString(5, QChar(u'1' + k)))
          h << QStringLiteral("koneen %1 kierroksen %2 sanat hukassa").arg(i).arg(k);
    return h;
  });
}

}  // namespace
