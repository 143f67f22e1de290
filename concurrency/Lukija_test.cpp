// A class on the textbook's users folder (the workbook's Users): children
// released together, each running Tarmelo4's own login and reader-data save.
#include "concurrency/Lukijan_rekisteri.h"

#include "textbook/services/Tarmelo4testi.h"
#include "textbook/services/Module2_puut.h"
#include "textbook/wiring/Tarmelo4_kytkentä.h"

#include <QSet>

namespace {

using namespace yhteinen_kansio;
using mKirjautuminen::Luonnin_tulos;
using testsupport::TempFolder;

// Runs the reader's new-user, login and save code in child processes on one temporary folder, then
// has the parent read the stored files back and compare them with what the children should have
// left. Each case first calls lukija::Asetukset, because Lukijatiedot builds its paths on the
// Module1::Käyttäjäpolku set there. A child edits the Module2::LukijaTiedot of its own process, so
// the children meet only in the files. Broken expectations become lines in a Havainnot list, which
// the case returns to Kokeet.
class Lukijan_rekisteri : public tarmelo4testi::Testi {
protected:
  void SetUp() override {
    Testi::SetUp();
    Tarmelo4_kytkentä::Kytke();
    // The plain box for the reader's messages: a child answers it (giving
    // up), where the skinned box would wait for a click.
    basOrviMB_IB::Viestiikkuna = basOrviMB_IB::Näytä_tavallinen_viesti;
  }

  // Each new reader: a record, a data file of its own with its own note.
  static Havainnot Tarkista_uudet(const std::vector<testsupport::ChildReport>& lapset) {
    Havainnot h;
    Tarkista_lapset(lapset, h);
    QSet<QString> tiedostot;
    for (std::size_t i = 0; i < lapset.size(); ++i) {
      const QString nimi = Oppilas(static_cast<int>(i));
      // Uusi_lukija returns Luotu only when the login and the save after the creation worked too;
      // -1, -2 and -3 stand for a failed initialisation, login and save, so the number in the line
      // tells which step stopped.
      if (lapset[i].result != static_cast<int>(Luonnin_tulos::Luotu))
        h << nimi + QStringLiteral(": tulos %1").arg(lapset[i].result);
      const std::optional<KäyttäjäTietue> t = Tietue(nimi);
      if (!t) {
        h << nimi + QStringLiteral(": ei tietuetta");
        continue;
      }
      const Tiedostopari& pari = t->Kirjatiedostot[2];
      // Folder and file name together form the key, so two records pointing at the same file are
      // caught at the second of them.
      if (tiedostot.contains(pari.Kansio + pari.Tiedosto)) h << nimi + QStringLiteral(": jaettu ") + pari.Tiedosto;
      tiedostot.insert(pari.Kansio + pari.Tiedosto);
      const std::optional<LukijaTiedotTietue> tiedot = lukija::Lukijatiedot(pari);
      // The whole list is compared: a missing note, a second copy and another reader's note in
      // this file all fail, since Uusi_lukija adds just one note, the reader's name, to section 1.
      if (!tiedot || lukija::Lappujen_tekstit(*tiedot, 1) != QStringList{nimi})
        h << nimi + QStringLiteral(": ei omaa lappua");
    }
    return h;
  }
};

TEST_F(Lukijan_rekisteri, NewReadersInSeparateRunsEachGetADataFileOfTheirOwn) {
  Kokeet("Tarmelo4, uudet lukijat peräkkäisillä ajoilla").Aja(1, [](const TempFolder& kansio) {
    lukija::Asetukset(kansio);
    return Tarkista_uudet(testsupport::runOneAfterAnother(5, lukija::Uusi_lukija));
  });
}

TEST_F(Lukijan_rekisteri, TenNewReadersAtOnceEachGetADataFileOfTheirOwn) {
  Kokeet("Tarmelo4, 10 uutta lukijaa yhtä aikaa").Aja(2, [](const TempFolder& kansio) {
    lukija::Asetukset(kansio);
    return Tarkista_uudet(testsupport::runTogether(10, nullptr, lukija::Uusi_lukija));
  });
}

TEST_F(Lukijan_rekisteri, OfOneNewNameCreatedAtOnceOnlyOneIsMadeAndTheOthersHearTheNameIsTaken) {
  Kokeet("Tarmelo4, sama uusi nimi yhtä aikaa").Aja(3, [](const TempFolder& kansio) {
    lukija::Asetukset(kansio);
    constexpr int N = 6;
    const QString nimi = QStringLiteral("Sama Nimi");
    const auto lapset = testsupport::runTogether(N, nullptr, [&](int i) {
      if (!mKirjautuminen::Alusta_käyttäjä(nimi, Salasana(i))) return -1;
      return static_cast<int>(Painoksen_pari::Luo_käyttäjä(nimi));
    });
    Havainnot h;
    Yksi_tietueen_luoja(lapset, nimi, h);
    if (const int n = Tiedostot(kansio.file(QStringLiteral("Users/Ruotsi"))).size(); n != 1)
      h << QStringLiteral("Ruotsi: %1 tiedostoa").arg(n);
    return h;
  });
}

// Two machines of one reader edit the own collection at once: one adds a
// topic under "Verbit", the other removes "Verbit" and adds a topic of its
// own. Every node whose parent either kept stays, in a tree that holds them.
TEST_F(Lukijan_rekisteri, TwoSessionsEditingTheCollectionAtOnceKeepEveryNodeWithAParent) {
  Kokeet("Tarmelo4, oma kokoelma kahdella koneella yhtä aikaa").Aja(3, [](const TempFolder& kansio) {
    lukija::Asetukset(kansio);
    Havainnot h;
    if (lukija::Uusi_lukija(0) != static_cast<int>(Luonnin_tulos::Luotu)) return h << QStringLiteral("ei luotu");
    // The collection both start from, saved by an earlier run.
    lukija::Kirjaudu(Oppilas(0));
    auto& alku = Module2::LukijaTiedot.Kokoelma;
    // Entries start at 1 and index 0 is left alone; each holds its text, a number, its own key and
    // its parent's key, which is empty for a top-level entry.
    alku.Mitoita(0, 2);
    alku[1] = {QStringLiteral("Verbit"), 0, QStringLiteral("otsikko:Verbit"), QString()};
    alku[2] = {QStringLiteral("Sanat"), 0, QStringLiteral("otsikko:Sanat"), QString()};
    if (!Module2::Tallenna_käyttäjätiedot()) return h << QStringLiteral("ei tallennettu");
    // Both children log in during the first step, before either edits, so each starts from the
    // saved Verbit and Sanat and knows nothing of the other's change.
    const auto lapset = testsupport::runTogether(
        2, [&](int) { lukija::Kirjaudu(Oppilas(0)); },
        [&](int i) {
          auto& k = Module2::LukijaTiedot.Kokoelma;
          if (i == 0) {
            Mitoita_säilyttäen(k, 3);
            k[3] = {QStringLiteral("Preteriti"), 1, QStringLiteral("otsikko:Preteriti"), QStringLiteral("otsikko:Verbit")};
          } else {
            k.Mitoita(0, 2);
            k[1] = {QStringLiteral("Sanat"), 0, QStringLiteral("otsikko:Sanat"), QString()};
            k[2] = {QStringLiteral("Adjektiivit"), 0, QStringLiteral("otsikko:Adjektiivit"), QString()};
          }
          return Module2::Tallenna_käyttäjätiedot() ? 0 : 1;
        });
    Tarkista_lapset(lapset, h);
    const std::optional<KäyttäjäTietue> t = Tietue(Oppilas(0));
    const std::optional<LukijaTiedotTietue> tiedot = t ? lukija::Lukijatiedot(t->Kirjatiedostot[2]) : std::nullopt;
    if (!tiedot) return h << QStringLiteral("ei lukijatietoja");
    // The collection as the reader's tree takes it.
    Module2::LukijaTiedot = *tiedot;
    tarmelo4testi::Puu puu;
    Navigointipuut::Nykyiset.Kokoelma = &puu;
    Module2::Täytä_omakokoelma();
    // The tree is a local of this lambda, so the global pointer must be cleared before it goes out
    // of scope.
    Navigointipuut::Nykyiset.Kokoelma = nullptr;
    QStringList avaimet;
    for (int i = 1; i <= puu.Solmuja(); ++i) avaimet << puu.Yläavain(i) + u'>' + puu.Avain(i);
    avaimet.sort();
    // Verbit is expected although machine 1 removed it, because machine 0 hung Preteriti under it.
    // Each string is parent key, '>', own key; a top-level node begins with '>', which sorts
    // before the letter o, so this list is already in the sorted order of avaimet.
    const QStringList odotettu{QStringLiteral(">otsikko:Adjektiivit"), QStringLiteral(">otsikko:Sanat"),
                               QStringLiteral(">otsikko:Verbit"), QStringLiteral("otsikko:Verbit>otsikko:Preteriti")};
    if (avaimet != odotettu) h << QStringLiteral("kokoelma: ") + avaimet.join(QStringLiteral(", "));
    return h;
  });
}

TEST_F(Lukijan_rekisteri, TwoSessionsOfOneReaderAtOnceKeepTheNotesOfBoth) {
  Kokeet("Tarmelo4, sama lukija usealla koneella yhtä aikaa").Aja(3, [](const TempFolder& kansio) {
    lukija::Asetukset(kansio);
    Havainnot h;
    if (lukija::Uusi_lukija(0) != static_cast<int>(Luonnin_tulos::Luotu)) return h << QStringLiteral("ei luotu");
    constexpr int N = 3;
    const auto lapset = testsupport::runTogether(
        N, [&](int) { lukija::Kirjaudu(Oppilas(0)); },
        [&](int i) {
          // A note while reading (a note that loses the focus saves), and
          // the save at exit.
          lukija::Lisää_lappu(2 + i, QStringLiteral("kone %1").arg(i));
          // This save carries the note in the machine's own section, 2 + i; the next one adds a
          // note to section 1, where all three machines write.
          Module2::Tallenna_käyttäjätiedot();
          lukija::Lisää_lappu(1, QStringLiteral("kone %1 lopuksi").arg(i));
          return Module2::Tallenna_käyttäjätiedot() ? 0 : 1;
        });
    Tarkista_lapset(lapset, h);
    const std::optional<KäyttäjäTietue> t = Tietue(Oppilas(0));
    const std::optional<LukijaTiedotTietue> tiedot = t ? lukija::Lukijatiedot(t->Kirjatiedostot[2]) : std::nullopt;
    if (!tiedot) return h << QStringLiteral("ei lukijatietoja");
    QStringList ykkönen = lukija::Lappujen_tekstit(*tiedot, 1);
    ykkönen.sort();
    // Section 1 should end with four notes: the one Uusi_lukija stored and a closing note from
    // each of the three machines. Both lists are sorted, since the order of the saves varies.
    QStringList odotettu{Oppilas(0)};
    for (int i = 0; i < N; ++i) odotettu << QStringLiteral("kone %1 lopuksi").arg(i);
    odotettu.sort();
    if (ykkönen != odotettu) h << QStringLiteral("pykälän 1 laput: ") + ykkönen.join(QStringLiteral(", "));
    // Machine 2, for example, must have left exactly one note, "kone 2", in section 4; its second
    // save must not add that note again.
    for (int i = 0; i < N; ++i)
      if (lukija::Lappujen_tekstit(*tiedot, 2 + i) != QStringList{QStringLiteral("kone %1").arg(i)})
        h << QStringLiteral("koneen %1 lappu hukassa").arg(i);
    return h;
  });
}

}  // namespace
