// Dumps of pupil files that the build did not make: damaged, older or
// hand-made files.
#include "tools/content/formats/pupil_dump.h"

#include <gtest/gtest.h>

#include "engine/login/mKirjautuminen.h"
#include "engine/login/mOppilastiedot.h"
#include "engine/scoring/Oppilastulokset.h"
#include "textbook/services/LukijaTiedot_tiedosto.h"
#include "textbook/services/Module2_käyttäjätiedot.h"

namespace {

// Each dump function first gets the complete bytes and then prefixes of them. A prefix must give
// no text at all, not the fields read before the cut.
TEST(PupilDump, CutShortFilesGiveAnErrorAndNoText) {
  KäyttäjäTietue k;
  k.Käyttäjänimi = QStringLiteral("Anna");
  OppilastuloksetTietue t;
  t.Nimi = QStringLiteral("Anna");
  t.Harjoitustulokset = {0, 50};
  OlemusTietue o;
  o.Teema = QStringLiteral("Meri");
  struct Case {
    const char* name;
    QByteArray bytes;
    // The three dump functions share this signature, so a plain function pointer lets one loop
    // drive them all.
    std::optional<QString> (*dump)(const QByteArray&, QString*);
  };
  // The bytes come from the programs' own writers, so a refusal of the complete bytes would be a
  // fault of the dump and not of a hand-made sample.
  const Case cases[] = {{"record", mKirjautuminen::Käyttäjätietueen_tavut(k), content::dumpPupilRecord},
                        {"results", Oppilastulostiedosto::Kirjoita(t), content::dumpResultsFile},
                        {"look", Olemustiedosto::Kirjoita(o), content::dumpLookFile}};
  for (const Case& c : cases) {
    QString error;
    // The complete bytes go first: this proves that the refusals below come from the cut alone.
    EXPECT_TRUE(c.dump(c.bytes, &error)) << c.name << ": " << error.toStdString();
    // Nothing, one byte, half, and all but the last byte. The last length catches a reader that
    // misses an end lying just one byte too far.
    for (qsizetype n : {qsizetype{0}, qsizetype{1}, c.bytes.size() / 2, c.bytes.size() - 1}) {
      // Without this the message of the previous length would still be there and could satisfy the
      // check on the error text.
      error.clear();
      EXPECT_FALSE(c.dump(c.bytes.left(n), &error)) << c.name << " cut to " << n;
      EXPECT_TRUE(error.startsWith(QLatin1String("not a whole record"))) << c.name << ": " << error.toStdString();
    }
  }
}

// Older files were written over without being shortened.
TEST(PupilDump, CountsTheBytesAfterTheRecord) {
  OlemusTietue o;
  o.Valikkotausta = QStringLiteral("Syksy");
  // Three bytes are put after a complete record of 15, which makes the 18 bytes of the heading.
  // They are counted and not refused, unlike missing bytes.
  auto text = content::dumpLookFile(Olemustiedosto::Kirjoita(o) + QByteArray("XYZ"), nullptr);
  ASSERT_TRUE(text);
  EXPECT_TRUE(text->startsWith(QStringLiteral("look file, 18 bytes: record 15, after it 3\n")));
  EXPECT_TRUE(text->contains(QStringLiteral("Valikkotausta = Syksy\n")));
}

// A record set up but never saved holds the password as typed, and an older
// results file may too: the dump shows neither.
TEST(PupilDump, APasswordNotInItsOneWayFormIsNotShown) {
  // The scrambled flag is left at its default, so the dump reads the name as typed and shows the
  // flag as 0.
  KäyttäjäTietue k;
  k.Käyttäjänimi = QStringLiteral("Anna");
  k.Salasana = QStringLiteral("Kissa123");
  auto record = content::dumpPupilRecord(mKirjautuminen::Käyttäjätietueen_tavut(k), nullptr);
  ASSERT_TRUE(record);
  EXPECT_TRUE(record->contains(QStringLiteral("Käyttäjänimi = Anna (as typed)\n")));
  EXPECT_TRUE(record->contains(QStringLiteral("Salasana = (not shown)\n")));
  EXPECT_TRUE(record->contains(QStringLiteral("Tunnukset_sotkettu = 0 (False)\n")));

  // Scrambled flag set, but a password field of the wrong form.
  k.Tunnukset_sotkettu = -1;
  // The flag now claims a scrambled record while the password field still holds the typed text.
  // The dump must judge the field by its form and not believe the flag.
  auto scrambled = content::dumpPupilRecord(mKirjautuminen::Käyttäjätietueen_tavut(k), nullptr);
  ASSERT_TRUE(scrambled);
  EXPECT_TRUE(scrambled->contains(QStringLiteral("Salasana = (not shown)\n")));

  OppilastuloksetTietue t;
  t.Nimi = QStringLiteral("Anna");
  t.Salasana = QStringLiteral("Kissa123");
  auto results = content::dumpResultsFile(Oppilastulostiedosto::Kirjoita(t), nullptr);
  ASSERT_TRUE(results);
  EXPECT_TRUE(results->contains(QStringLiteral("Salasana = (not shown)\n")));
  // No result array was filled here, so the dump gives the count 0 and "(none)" in place of an
  // empty list.
  EXPECT_TRUE(results->contains(QStringLiteral("Harjoitustulokset (0) = (none)\n")));
  // Searching the whole texts without regard to case also finds the password under some other
  // field, as "Kissa123" or in lower case.
  for (const auto* text : {&*record, &*scrambled, &*results})
    EXPECT_FALSE(text->contains(QStringLiteral("kissa"), Qt::CaseInsensitive));
}

// Which kind of form a saved record holds, never the form itself.
TEST(PupilDump, TellsTheKindOfTheStoredForm) {
  KäyttäjäTietue k;
  // Name and flag are set as the login's first save stores them, so that only the password field
  // differs between the cases.
  k.Käyttäjänimi = mKirjautuminen::Sala_salasana(QStringLiteral("Anna"));
  k.Tunnukset_sotkettu = -1;
  struct Case {
    QString stored;
    const char* line;
  };
  // One form made by the current code, one older form as fixed text, and a run of "$" that must
  // not pass for either.
  const Case cases[] = {
      {mKirjautuminen::Salasanan_muoto(QStringLiteral("kissa")), "Salasana = (one-way form)\n"},
      {QStringLiteral("CiFk5zP6B8EJt/ghehdm"), "Salasana = (older one-way form: the next login rewrites it)\n"},
      {QStringLiteral("$$$$$$$$$$$$$$$$$$$$"), "Salasana = (not shown)\n"},
  };
  for (const Case& c : cases) {
    k.Salasana = c.stored;
    auto record = content::dumpPupilRecord(mKirjautuminen::Käyttäjätietueen_tavut(k), nullptr);
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->contains(QString::fromUtf8(c.line))) << c.line;
    // Naming the kind is not enough: the stored text itself must not stand anywhere in the dump.
    EXPECT_FALSE(record->contains(c.stored)) << c.line;
    // The results file keeps the same password form as the record, so both dumps must describe it
    // with the same line.
    OppilastuloksetTietue t;
    t.Salasana = c.stored;
    auto results = content::dumpResultsFile(Oppilastulostiedosto::Kirjoita(t), nullptr);
    ASSERT_TRUE(results);
    EXPECT_TRUE(results->contains(QString::fromUtf8(c.line))) << c.line;
    EXPECT_FALSE(results->contains(c.stored)) << c.line;
  }
}

TEST(PupilDump, MarksEntriesThatLeaveTheUsersFolderAndControlCharacters) {
  KäyttäjäTietue k;
  // The tab must come out as \x09, so that a control character in a name cannot disturb the lines
  // of the dump.
  k.Käyttäjänimi = QStringLiteral("A\tB");
  // Two steps up lead out of the pupil's folder. The dump still shows the entry, but with a
  // remark.
  k.Vihkotiedosto(Kielisarake::Ruotsi, 3) = {QStringLiteral("X.DAT"), QStringLiteral("..\\..\\")};
  k.Vihkotiedosto(Kielisarake::Ruotsi, 0) = {QStringLiteral("Y.DAT"), QStringLiteral("Ruotsi0\\")};
  // The dump deciphers the entries, so they have to be enciphered before the record is turned into
  // bytes.
  mKirjautuminen::Salaa_tiedostoparit(k);
  auto text = content::dumpPupilRecord(mKirjautuminen::Käyttäjätietueen_tavut(k), nullptr);
  ASSERT_TRUE(text);
  EXPECT_TRUE(text->contains(QStringLiteral("Käyttäjänimi = A\\x09B (as typed)\n")));
  EXPECT_TRUE(text->contains(
      QStringLiteral("  ruotsi 3: Tiedosto = X.DAT, Kansio = ..\\..\\ (not a plain entry: the programs refuse it)\n")));
  // The line ends right after the folder, which shows that a plain entry gets no remark.
  EXPECT_TRUE(text->contains(QStringLiteral("  ruotsi 0: Tiedosto = Y.DAT, Kansio = Ruotsi0\\\n")));
}

// The textbook's reader data as its file holds it, enciphered: each
// section's notes in plain text, sections without marks left out.
TEST(PupilDump, ReaderDataShowsEachSectionsNotes) {
  LukijaTiedotTietue t;
  t.Olemus = QStringLiteral("Ruotsi");
  t.Olemustiedosto = QStringLiteral("bruotsi.azp");
  // The arguments are the lowest and highest index, so section 3 is the last one that exists.
  t.Merkinnät.Mitoita(0, 3);
  t.Merkinnät[3].Muistilaput.Mitoita(0, 1);
  t.Merkinnät[3].Muistilaput[1].Laji = 2;
  t.Merkinnät[3].Muistilaput[1].Teksti = QStringLiteral("Åsas lapp");
  t.Merkinnät[3].Väritykset.Mitoita(0, 2);
  // Enciphers the record in place, so it comes after the last field is set and before the bytes
  // are made.
  Module2::Salaa_käyttäjätiedot(t);
  const QByteArray tavut = LukijaTiedot_tiedosto::Tavut(t);
  const auto text = content::dumpReaderFile(tavut, nullptr);
  ASSERT_TRUE(text);
  EXPECT_TRUE(text->contains(QStringLiteral("Olemus = Ruotsi, Olemustiedosto = bruotsi.azp\n")));
  // The counts 1 and 2 are the highest indexes set above; element 0 is not counted.
  EXPECT_TRUE(text->contains(QStringLiteral("Merkinnät[3]: Muistilaput 1, Väritykset 2\n"
                                            "  Muistilappu 1: Laji = 2, Teksti = Åsas lapp\n")));
  EXPECT_FALSE(text->contains(QStringLiteral("Merkinnät[1]")));
  QString error;
  // For half a file just some message is asked for, not a certain wording.
  EXPECT_FALSE(content::dumpReaderFile(tavut.left(tavut.size() / 2), &error));
  EXPECT_FALSE(error.isEmpty());
}

}  // namespace
