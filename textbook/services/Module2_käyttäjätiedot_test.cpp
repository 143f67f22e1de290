/*
 * Runs the saving and loading of the reader data against real files in the fixture's users folder.
 * A typical test fills Module2::LukijaTiedot, saves it, empties or changes the memory, loads again
 * and compares, so the same globals carry the data from step to step. Where a message is expected,
 * its answer is queued with boxes().expect before the call that shows it. The fixture's edition
 * uses slot 2, whose pair leads to users/Ruotsi/ABCDE.FGH. The tests of two sessions write that
 * file directly to play the other machine.
 */
#include "textbook/services/Module2_käyttäjätiedot.h"

#include "engine/login/mOppilastiedot.h"
#include "platform/files/filereads.h"
#include "platform/files/paths.h"
#include "textbook/services/LukijaTiedot_tiedosto.h"
#include "textbook/services/Module2_puut.h"
#include "textbook/services/Lukijatietotesti.h"
#include "textbook/services/Tarmelo4testi.h"

#include <QDir>
#include <QFile>

namespace {

using testsupport::boxes;
namespace mb = platform::msgbox;

// Merkitty_tietue fills private texts of each kind (skin, sticky note, own collection), so a text
// that is left enciphered or lost shows up when whole records are compared.
class Käyttäjätiedot : public tarmelo4testi::Lukijatietotesti {
protected:
  static LukijaTiedotTietue Merkitty_tietue() {
    LukijaTiedotTietue t = Module2::Nollattu_lukijatieto();
    t.Olemus = QStringLiteral("Sininen");
    t.Olemustiedosto = QStringLiteral("bsininen.azp");
    // Sections are numbered 0 to 2 and the marked one is 1, because enciphering leaves element 0
    // alone. Section 2 stays empty here, and a later test puts the other session's note in it.
    t.Merkinnät.Mitoita(0, 2);
    t.Merkinnät[1].Muistilaput.Mitoita(0, 1);
    t.Merkinnät[1].Muistilaput[1].Otsikko = QStringLiteral("Muista!");
    t.Merkinnät[1].Muistilaput[1].Teksti = QStringLiteral("Muista!\nEn ö är en ö.");
    t.Kokoelma.Mitoita(0, 1);
    // The third value is the entry's Avain, which the tests look up as "otsikko:Verbit".
    t.Kokoelma[1] = {QStringLiteral("Verbit"), 0, QStringLiteral("otsikko:Verbit"), QString()};
    return t;
  }
};

TEST_F(Käyttäjätiedot, PrivateTextsAreEncipheredAndBack) {
  LukijaTiedotTietue t = Merkitty_tietue();
  // Versio starts at 0 so that the 1 expected below can only come from the enciphering.
  t.Versio = 0;
  // Element 0 gets a text of its own; left empty, it could not show whether it had been skipped.
  t.Kokoelma[0].Avain = QStringLiteral("nolla");
  LukijaTiedotTietue salattu = t;
  Module2::Salaa_käyttäjätiedot(salattu);
  EXPECT_EQ(salattu.Versio, 1);
  EXPECT_NE(salattu.Olemus, t.Olemus);
  EXPECT_NE(salattu.Merkinnät[1].Muistilaput[1].Teksti, t.Merkinnät[1].Muistilaput[1].Teksti);
  EXPECT_NE(salattu.Kokoelma[1].Avain, t.Kokoelma[1].Avain);
  // The parent key and element 0 stay plain.
  EXPECT_EQ(salattu.Kokoelma[1].Yläavain, t.Kokoelma[1].Yläavain);
  EXPECT_EQ(salattu.Kokoelma[0].Avain, QStringLiteral("nolla"));
  Module2::Pura_käyttäjätiedot(salattu);
  // Deciphering restores the texts but does not put Versio back to 0, so the expected record needs
  // the 1 as well.
  t.Versio = 1;
  EXPECT_EQ(salattu, t);
}

TEST_F(Käyttäjätiedot, EmptyTextsStayEmptyAndForeignLettersComeBackAsTheCodePageHasThem) {
  LukijaTiedotTietue t;
  t.Merkinnät.Mitoita(0, 1);
  t.Merkinnät[1].Muistilaput.Mitoita(0, 1);
  // None of these five Greek letters exists in code page 1252. Each comes back as one "?", so the
  // length survives the round trip but the letters do not.
  t.Merkinnät[1].Muistilaput[1].Teksti = QStringLiteral(u"Ωμέγα");
  Module2::Salaa_käyttäjätiedot(t);
  Module2::Pura_käyttäjätiedot(t);
  EXPECT_TRUE(t.Olemus.isEmpty());
  EXPECT_TRUE(t.Merkinnät[1].Muistilaput[1].Otsikko.isEmpty());
  EXPECT_EQ(t.Merkinnät[1].Muistilaput[1].Teksti, QStringLiteral("?????"));
}

TEST_F(Käyttäjätiedot, EditionsChooseTheirSlot) {
  // The mixed capitals show that case does not matter. The Finnish editions have no slots of their
  // own: suomi shares 0 with englanti, and suomikir shares 1 with ranska.
  const std::vector<std::pair<const char*, int>> tapaukset{{"englanti", 0}, {"Ranska", 1}, {"RUOTSI", 2},
                                                           {"saksa", 3},    {"suomi", 0},  {"suomikir", 1},
                                                           {"viro", -1},    {"", -1}};
  for (const auto& [kieli, paikka] : tapaukset)
    EXPECT_EQ(Module2::Käyttäjän_paikka(QString::fromUtf8(kieli)), paikka) << kieli;
}

TEST_F(Käyttäjätiedot, SlotsThatLeaveTheUsersFolderNameNoFile) {
  EXPECT_EQ(Module2::Anna_käyttäjätiedosto(), QStringLiteral("Ruotsi\\ABCDE.FGH"));
  // The four pairs are a folder that climbs out, a file name that climbs out, a drive instead of a
  // folder, and a missing file name. Each must give an empty name, not a path that a save could
  // then write to.
  for (const Tiedostopari& pari : {Tiedostopari{QStringLiteral("x.usr"), QStringLiteral("..\\")},
                                   Tiedostopari{QStringLiteral("..\\x.usr"), QStringLiteral("Ruotsi\\")},
                                   Tiedostopari{QStringLiteral("x.usr"), QStringLiteral("C:\\")},
                                   Tiedostopari{QString(), QStringLiteral("Ruotsi\\")}}) {
    mKirjautuminen::Käyttäjä.Kirjatiedostot[2] = pari;
    EXPECT_EQ(Module2::Anna_käyttäjätiedosto(), QString()) << pari.Kansio.toStdString() << pari.Tiedosto.toStdString();
  }
  // An edition outside the list has slot -1, so there is no pair to take a name from.
  Module1::Kieli = QStringLiteral("viro");
  EXPECT_EQ(Module2::Anna_käyttäjätiedosto(), QString());
}

TEST_F(Käyttäjätiedot, SlotsAreReadPlainAlsoAfterTheRecordWasWritten) {
  // Writing the user record leaves its slot pairs in stored form. The lookup has to give the plain
  // name from that state too, or a save made after the record was written would miss its file.
  mKirjautuminen::Salaa_tiedostoparit();
  EXPECT_EQ(Module2::Anna_käyttäjätiedosto(), QStringLiteral("Ruotsi\\ABCDE.FGH"));
}

TEST_F(Käyttäjätiedot, NothingIsSavedWhileSavingIsOffOrTheProgramRunsFromTheCd) {
  Module1::TallennusSallittu = false;
  EXPECT_FALSE(Module2::Tallenna_käyttäjätiedot());
  // Saving is allowed again before the CD flag is set, so the second refusal can only come from
  // that flag.
  Module1::TallennusSallittu = true;
  Module1::AjetaanCDltä = true;
  EXPECT_FALSE(Module2::Tallenna_käyttäjätiedot());
  // Running from the CD stops the load as well as the save.
  EXPECT_FALSE(Module2::Lue_käyttäjätiedot());
  EXPECT_TRUE(QDir(kansio.file(QStringLiteral("users"))).isEmpty()) << "nothing was written";
}

TEST_F(Käyttäjätiedot, FirstSaveMakesTheLanguageFolderAndTheRecordComesBack) {
  Module2::LukijaTiedot = Merkitty_tietue();
  ASSERT_TRUE(Module2::Tallenna_käyttäjätiedot());
  EXPECT_TRUE(QFileInfo(Tiedosto()).isFile());
  EXPECT_EQ(Module2::Käyttäjätiedosto, QStringLiteral("Ruotsi\\ABCDE.FGH"));
  // The save stamps the record in memory too. The expected moment, noon on 15 March 2024, is
  // 45366.5 in the stored form.
  EXPECT_EQ(Module2::Päiväysarvosta(Module2::LukijaTiedot.Tallennusaika), QDateTime(QDate(2024, 3, 15), QTime(12, 0)));
  // Copied after the save, because saving changes Versio and Tallennusaika; the record from
  // Merkitty_tietue would not equal what the file gives back.
  const LukijaTiedotTietue tallennettu = Module2::LukijaTiedot;
  // What is on disk is enciphered.
  EXPECT_FALSE(kansio.read(QStringLiteral("users/Ruotsi/ABCDE.FGH")).contains("Muista"));

  // With the memory emptied first, the equality below can only come from what was read.
  Module2::LukijaTiedot = LukijaTiedotTietue{};
  ASSERT_TRUE(Module2::Lue_käyttäjätiedot());
  EXPECT_EQ(Module2::LukijaTiedot, tallennettu);
}

TEST_F(Käyttäjätiedot, SaveReplacesALongerFileWhole) {
  // If the old 5000 bytes were overwritten in place, their tail would remain after the record and
  // the size would differ.
  kansio.write(QStringLiteral("users/Ruotsi/ABCDE.FGH"), QByteArray(5000, 'x'));
  ASSERT_TRUE(Module2::Tallenna_käyttäjätiedot());
  // The expected size is taken from the plain record in memory, so the check also relies on
  // enciphering leaving the number of bytes unchanged.
  EXPECT_EQ(QFileInfo(Tiedosto()).size(), LukijaTiedot_tiedosto::Tavut(Module2::LukijaTiedot).size());
}

TEST_F(Käyttäjätiedot, FinnishUsesTheEnglishSlotAndItsFile) {
  // Slot 0 is filled because both englanti and suomi map to it. What is saved under one language
  // must therefore be found under the other.
  mKirjautuminen::Käyttäjä.Kirjatiedostot[0] = {QStringLiteral("KLMNO.PQR"), QStringLiteral("Englanti\\")};
  Module1::Kieli = QStringLiteral("englanti");
  Module2::LukijaTiedot.Olemus = QStringLiteral("englannin");
  ASSERT_TRUE(Module2::Tallenna_käyttäjätiedot());
  Module1::Kieli = QStringLiteral("suomi");
  // The load sets this name only when it is empty. Uncleared, it would still hold the name from
  // the save, and the last check would prove nothing.
  Module2::Käyttäjätiedosto.clear();
  Module2::LukijaTiedot = LukijaTiedotTietue{};
  ASSERT_TRUE(Module2::Lue_käyttäjätiedot());
  EXPECT_EQ(Module2::LukijaTiedot.Olemus, QStringLiteral("englannin"));
  EXPECT_EQ(Module2::Käyttäjätiedosto, QStringLiteral("Englanti\\KLMNO.PQR"));
}

TEST_F(Käyttäjätiedot, AFailingSaveAsksUntilTheUserGivesUpAndKeepsTheRecordPlain) {
  // A folder where the file should be: the write cannot replace it.
  QDir().mkpath(Tiedosto());
  Module2::LukijaTiedot = Merkitty_tietue();
  // Each Yes leads to one more attempt and No ends the loop, so three answers mean three failed
  // writes and three boxes.
  for (int vastaus : {mb::Yes, mb::Yes, mb::No})
    boxes().expect(vastaus, QStringLiteral("Käyttäjätietojen tallennus epäonnistui!"));
  EXPECT_FALSE(Module2::Tallenna_käyttäjätiedot());
  EXPECT_EQ(boxes().shown().size(), 3u);
  EXPECT_EQ(boxes().shown().front().request.title, QStringLiteral("Virhe!"));
  EXPECT_TRUE(boxes().shown().front().request.prompt.endsWith(QStringLiteral("\r\n\r\nYritetäänkö uudestaan?")));
  // The texts must be plain again after the failures. Versio is expected as enciphering leaves it,
  // and the time stamp is taken from memory because it is not what is tested here.
  LukijaTiedotTietue odotettu = Merkitty_tietue();
  odotettu.Versio = 1;
  odotettu.Tallennusaika = Module2::LukijaTiedot.Tallennusaika;
  EXPECT_EQ(Module2::LukijaTiedot, odotettu);
}

TEST_F(Käyttäjätiedot, AFolderThatCannotBeMadeIsReportedOnce) {
  // A plain file named Ruotsi blocks the folder of that name. The save gives up after one message
  // with an Ok button, and no retry question follows.
  kansio.write(QStringLiteral("users/Ruotsi"), "a file where the folder should be");
  boxes().expect(mb::Ok, QStringLiteral("Kansion luominen epäonnistui:\r"));
  EXPECT_FALSE(Module2::Tallenna_käyttäjätiedot());
}

// An empty file is the name the login gave out: nothing written there yet.
TEST_F(Käyttäjätiedot, AMissingOrEmptyFileReadsNothingAndSaysNothing) {
  // The first pass has no file at all, the second one of zero bytes. No box is queued, since
  // neither case may show a message, and the marker text is set again in each pass to show that
  // memory was not touched.
  for (const bool tyhjä : {false, true}) {
    if (tyhjä) kansio.write(QStringLiteral("users/Ruotsi/ABCDE.FGH"), QByteArray());
    Module2::LukijaTiedot.Olemus = QStringLiteral("ennallaan");
    EXPECT_FALSE(Module2::Lue_käyttäjätiedot()) << tyhjä;
    EXPECT_EQ(Module2::LukijaTiedot.Olemus, QStringLiteral("ennallaan")) << tyhjä;
  }
}

TEST_F(Käyttäjätiedot, ADamagedFileIsReportedAndLeavesTheRecordInMemory) {
  Module2::LukijaTiedot = Merkitty_tietue();
  ASSERT_TRUE(Module2::Tallenna_käyttäjätiedot());
  const QByteArray tavut = kansio.read(QStringLiteral("users/Ruotsi/ABCDE.FGH"));
  // Cutting three bytes off the end leaves a file that begins correctly but stops inside the
  // record. The marker set in memory next would be lost if the load filled LukijaTiedot while
  // still reading.
  kansio.write(QStringLiteral("users/Ruotsi/ABCDE.FGH"), tavut.left(tavut.size() - 3));
  Module2::LukijaTiedot = LukijaTiedotTietue{};
  Module2::LukijaTiedot.Olemus = QStringLiteral("ennallaan");
  boxes().expect(mb::Ok, QStringLiteral("Käyttäjätietojen lukeminen epäonnistui!"));
  EXPECT_FALSE(Module2::Lue_käyttäjätiedot());
  EXPECT_EQ(Module2::LukijaTiedot.Olemus, QStringLiteral("ennallaan"));
  // Finnish only, naming the file as this system writes it; the reader's
  // technical words go to the log.
  EXPECT_TRUE(boxes().lastPrompt().endsWith(QStringLiteral("Tiedosto: ") + Tiedosto())) << boxes().lastPrompt().toStdString();
  EXPECT_FALSE(boxes().lastPrompt().contains(QStringLiteral("byte"))) << boxes().lastPrompt().toStdString();
}

// A list numbered from the lowest 32-bit number: its bounds do not fit,
// and the file is refused as damaged with nothing half read.
TEST_F(Käyttäjätiedot, AListWhoseBoundsDoNotFitIsADamagedFile) {
  QFile lähde(QStringLiteral(TEXTBOOK_TESTDATA "/lukijatieto_raja.usr"));
  ASSERT_TRUE(lähde.open(QIODevice::ReadOnly));
  kansio.write(QStringLiteral("users/Ruotsi/ABCDE.FGH"), lähde.readAll());
  Module2::LukijaTiedot = LukijaTiedotTietue{};
  Module2::LukijaTiedot.Olemus = QStringLiteral("ennallaan");
  boxes().expect(mb::Ok, QStringLiteral("Käyttäjätietojen lukeminen epäonnistui!"));
  EXPECT_FALSE(Module2::Lue_käyttäjätiedot());
  EXPECT_EQ(Module2::LukijaTiedot.Olemus, QStringLiteral("ennallaan"));
}

// A damaged file may number a list from far above 1; the load (and the
// save) take its elements as they are numbered. Counting up to them from 1
// took two billion steps a list: the last case, forty such lists, hung.
TEST_F(Käyttäjätiedot, ListsNumberedFarFromOneLoadWhole) {
  // Close to the largest 32-bit number, 2,147,483,647, but with room for the few elements that
  // follow it.
  constexpr int Kaukana = 2'000'000'000;
  struct Tapaus {
    const char* mikä;
    void (*numeroi)(LukijaTiedotTietue&);
  };
  // The first two cases only move the lower bound. The own collection, numbered 0 to 1, becomes
  // 2,000,000,000 to 2,000,000,001 with the same two elements.
  const Tapaus tapaukset[] = {
      {"own collection", [](LukijaTiedotTietue& t) { t.Kokoelma.Alaraja = Kaukana; }},
      {"sections of notes", [](LukijaTiedotTietue& t) { t.Merkinnät.Alaraja = Kaukana; }},
      {"notes of forty sections", [](LukijaTiedotTietue& t) {
         t.Merkinnät.Mitoita(0, 40);
         for (int s = 1; s <= 40; ++s) {
           auto& laput = t.Merkinnät[s].Muistilaput;
           // Equal bounds make a list of exactly one note. Its text carries the section number, so
           // notes that changed sections would be noticed.
           laput.Mitoita(Kaukana, Kaukana);
           laput[Kaukana].Teksti = QStringLiteral("Lappu %1").arg(s);
         }
       }},
  };
  for (const Tapaus& tapaus : tapaukset) {
    SCOPED_TRACE(tapaus.mikä);
    LukijaTiedotTietue t = Merkitty_tietue();
    tapaus.numeroi(t);
    Module2::LukijaTiedot = t;
    ASSERT_TRUE(Module2::Tallenna_käyttäjätiedot());
    const LukijaTiedotTietue tallennettu = Module2::LukijaTiedot;
    // The save must keep the numbering as it was and not move the lists back to begin at 0 or 1.
    EXPECT_EQ(tallennettu.Kokoelma, t.Kokoelma);
    EXPECT_EQ(tallennettu.Merkinnät, t.Merkinnät);
    Module2::LukijaTiedot = {};
    ASSERT_TRUE(Module2::Lue_käyttäjätiedot());
    EXPECT_EQ(Module2::LukijaTiedot, tallennettu);
  }
}

TEST_F(Käyttäjätiedot, SaveTakesTheOwnCollectionFromItsTree) {
  // The record's own collection is not filled here, so the entry found after the save can only
  // have come from the tree. The tree is handed over by pointer and has to live until the save is
  // done.
  tarmelo4testi::Puu kokoelma;
  kokoelma.Lisää({}, QStringLiteral("otsikko:Sanat"), QStringLiteral("Sanat"), {});
  Navigointipuut::Nykyiset.Kokoelma = &kokoelma;
  ASSERT_TRUE(Module2::Tallenna_käyttäjätiedot());
  ASSERT_EQ(Module2::LukijaTiedot.Kokoelma.Yläraja(), 1);
  EXPECT_EQ(Module2::LukijaTiedot.Kokoelma[1].Avain, QStringLiteral("otsikko:Sanat"));
}

// The same user on another machine saved after this program read the file:
// its note, node and option stay beside what this program added, and what
// this program removed goes; memory stays this program's own.
TEST_F(Käyttäjätiedot, AnotherSessionsSaveInTheMeantimeIsKeptBesideThisOnes) {
  // Saving and then reading makes the file's content the common starting point, Yhteiset, from
  // which both sessions' changes are measured.
  Module2::LukijaTiedot = Merkitty_tietue();
  ASSERT_TRUE(Module2::Tallenna_käyttäjätiedot());
  ASSERT_TRUE(Module2::Lue_käyttäjätiedot());
  // Reads the file without Lue_käyttäjätiedot, so that looking at the disk changes neither
  // LukijaTiedot nor Yhteiset.
  const auto levyllä = [this] {
    LukijaTiedotTietue t = LukijaTiedot_tiedosto::Lue(kansio.read(QStringLiteral("users/Ruotsi/ABCDE.FGH")));
    Module2::Pura_käyttäjätiedot(t);
    return t;
  };

  // The other session starts from the same file and makes three changes: a note in section 2, a
  // second collection entry and one option.
  LukijaTiedotTietue toisen = levyllä();
  toisen.Merkinnät[2].Muistilaput.Mitoita(0, 1);
  toisen.Merkinnät[2].Muistilaput[1].Teksti = QStringLiteral("Toisen lappu");
  Mitoita_säilyttäen(toisen.Kokoelma, 2);
  toisen.Kokoelma[2] = {QStringLiteral("Substantiivit"), 0, QStringLiteral("otsikko:Substantiivit"), QString()};
  toisen.Näytä_numerointi = -1;
  // The file holds enciphered texts, so a record written by hand must be enciphered first.
  // Yhteiset does not learn of this write, and that difference is what the next save has to
  // notice.
  Module2::Salaa_käyttäjätiedot(toisen);
  kansio.write(QStringLiteral("users/Ruotsi/ABCDE.FGH"), LukijaTiedot_tiedosto::Tavut(toisen));

  LukijaTiedotTietue& omat = Module2::LukijaTiedot;
  // This session removes the note both had in common, adds a colouring and changes a width, none
  // of which the other session touched.
  omat.Merkinnät[1].Muistilaput.Mitoita(0, 0);
  omat.Merkinnät[1].Väritykset.Mitoita(0, 1);
  omat.Merkinnät[1].Väritykset[1] = {10, 20, 255};
  omat.Lapun_leveys = 3000;
  ASSERT_TRUE(Module2::Tallenna_käyttäjätiedot());

  const LukijaTiedotTietue t = levyllä();
  // Each side's change wins where the other left the value alone. The note in section 1 was in the
  // common data and is gone from this session, so it is removed; the note in section 2 was never
  // in the common data, so its absence here is no removal.
  ASSERT_TRUE(t.Merkinnät.Onko(2));
  EXPECT_EQ(t.Merkinnät[2].Muistilaput.Yläraja(), 1);
  EXPECT_EQ(t.Merkinnät[2].Muistilaput[1].Teksti, QStringLiteral("Toisen lappu"));
  EXPECT_EQ(t.Merkinnät[1].Muistilaput.Yläraja(), 0);
  ASSERT_EQ(t.Merkinnät[1].Väritykset.Yläraja(), 1);
  EXPECT_EQ(t.Merkinnät[1].Väritykset[1], (VäritysTietue{10, 20, 255}));
  ASSERT_EQ(t.Kokoelma.Yläraja(), 2);
  EXPECT_EQ(t.Kokoelma[1].Avain, QStringLiteral("otsikko:Verbit"));
  EXPECT_EQ(t.Kokoelma[2].Avain, QStringLiteral("otsikko:Substantiivit"));
  EXPECT_EQ(t.Näytä_numerointi, -1);
  EXPECT_EQ(t.Lapun_leveys, 3000);
  // The merged result goes to the file only, and the other session's note does not appear in this
  // program's memory.
  EXPECT_FALSE(omat.Merkinnät[2].Muistilaput.Onko(1));

  // Saved again with nothing new: the other machine's things stay.
  ASSERT_TRUE(Module2::Tallenna_käyttäjätiedot());
  // Memory still lacks the other session's note. It survives because the save compares with this
  // program's own record as last written, not with the merged file, and so finds nothing removed.
  EXPECT_EQ(levyllä(), t);
}

// The data file was not there when this session read it; another session
// saved one before this one's first save: both sessions' things are kept.
TEST_F(Käyttäjätiedot, AFirstSaveKeepsAFileThatAppearedMeanwhile) {
  Module2::LukijaTiedot = Module2::Nollattu_lukijatieto();
  // The failed load leaves no common data for this file, so the later save has nothing to show
  // that anything was removed.
  EXPECT_FALSE(Module2::Lue_käyttäjätiedot());
  LukijaTiedotTietue toisen = Module2::Nollattu_lukijatieto();
  toisen.Kokoelma.Mitoita(0, 1);
  toisen.Kokoelma[1] = {QStringLiteral("Substantiivit"), 0, QStringLiteral("otsikko:Substantiivit"), QString()};
  Module2::Salaa_käyttäjätiedot(toisen);
  QDir().mkpath(QFileInfo(Tiedosto()).path());
  kansio.write(QStringLiteral("users/Ruotsi/ABCDE.FGH"), LukijaTiedot_tiedosto::Tavut(toisen));

  Module2::LukijaTiedot.Kokoelma.Mitoita(0, 1);
  Module2::LukijaTiedot.Kokoelma[1] = {QStringLiteral("Verbit"), 0, QStringLiteral("otsikko:Verbit"), QString()};
  ASSERT_TRUE(Module2::Tallenna_käyttäjätiedot());
  LukijaTiedotTietue t = LukijaTiedot_tiedosto::Lue(kansio.read(QStringLiteral("users/Ruotsi/ABCDE.FGH")));
  Module2::Pura_käyttäjätiedot(t);
  // Both entries count as additions. The one already in the file keeps place 1 and this session's
  // follows as 2.
  ASSERT_EQ(t.Kokoelma.Yläraja(), 2);
  EXPECT_EQ(t.Kokoelma[1].Avain, QStringLiteral("otsikko:Substantiivit"));
  EXPECT_EQ(t.Kokoelma[2].Avain, QStringLiteral("otsikko:Verbit"));
}

// 1 January 1900 is two days after 30 December 1899, and 18:00 is three quarters of a day, which
// gives 2.75. A value that is not a number gives an invalid date, not day zero.
TEST(Päiväysarvo, CountsDaysFromTheLastDaysOf1899) {
  EXPECT_DOUBLE_EQ(Module2::Päiväysarvo(QDateTime(QDate(1899, 12, 30), QTime(0, 0))), 0.0);
  EXPECT_DOUBLE_EQ(Module2::Päiväysarvo(QDateTime(QDate(1900, 1, 1), QTime(18, 0))), 2.75);
  EXPECT_EQ(Module2::Päiväysarvosta(45366.5), QDateTime(QDate(2024, 3, 15), QTime(12, 0)));
  EXPECT_FALSE(Module2::Päiväysarvosta(std::nan("")).isValid());
}

}  // namespace
