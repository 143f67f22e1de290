/*
 * Checks what loading leaves in the global tables when the files are whole, missing or damaged.
 * Tests write files into the fixture's data folder with the matching writers, run one loader or
 * the full start-up, and then inspect the tables, the in-use flag and the message boxes shown. A
 * failed word table must be emptied and switch the dictionary off, while a missing alphabet or
 * exclusion list leaves it on. Box answers are scripted, so a test that provokes a box registers
 * it before calling the loader.
 */
#include "engine/dictionary/Sanakirjatesti.h"

#include "platform/cipher/textcipher.h"
#include "platform/runtime/messagebox.h"
#include "platform/testsupport/scriptedboxes.h"

using namespace Qt::StringLiterals;

namespace {

namespace tiedostot = Sanakirjatiedostot;
using platform::msgbox::Exclamation;
using platform::msgbox::Ok;

class Sanakirjan_lataus : public Sanakirjatesti {
 protected:
  // Spells the line breaks out as CR LF instead of using Rivinvaihto, so the expected text does
  // not depend on the constant the loader uses.
  QString Latausvirhe(const QString& tiedosto, const QString& seuraus) const {
    return u"Virhe ladattaessa sanakirjan tietoja tiedostosta:\r\n"_s + tiedosto + u"\r\n\r\n"_s + seuraus +
           u"\r\nKopioi em. tiedosto CD:ltä tai asenna ohjelma uudestaan."_s;
  }
  // The size is asserted first because front() needs a shown box. A failed ASSERT leaves only this
  // helper; the calling test goes on.
  void Odota_latausvirhe(const QString& tiedosto) const {
    ASSERT_EQ(testsupport::boxes().shown().size(), 1u);
    const platform::MessageBoxRequest& laatikko = testsupport::boxes().shown().front().request;
    EXPECT_EQ(laatikko.title, u"Sanakirjan latausvirhe"_s);
    EXPECT_EQ(laatikko.icon(), Exclamation);
    EXPECT_EQ(laatikko.prompt, Latausvirhe(tiedosto, u"Sanakirja ei ole käytettävissä."_s));
  }
};

// The code stands in the middle of the alphabet and exclusion list names but in front of the two
// word table names.
TEST_F(Sanakirjan_lataus, FileNamesFollowTheLanguageCode) {
  const QString data = mAsetukset::Kansiot.Data;
  EXPECT_EQ(mSanakirja::Aakkostustaulun_nimi(), data + u"chrSWE.qor"_s);
  EXPECT_EQ(mSanakirja::Sanastoindeksin_nimi(), data + u"SWEsanastoINDEX.tolp"_s);
  EXPECT_EQ(mSanakirja::Vierassanaston_nimi(), data + u"SWEsanastoVieras.tolp"_s);
  EXPECT_EQ(mYleisetTolp::Poikkeuslistan_nimi(), data + u"exclSWE.qvd"_s);
}

TEST_F(Sanakirjan_lataus, LindroReadsItsOwnFiles) {
  mTuote::Nykyinen = Tuote::Lindro;
  // File names are built from the product constants, so these must be set again before the fixture
  // writes and loads anything.
  mAsetukset::Aseta_tuotevakiot();
  Asenna_ja_lataa({Sana(u"hund"_s, u"koira"_s, u"3"_s)}, Ruotsin_aakkostus(), {u"en"_s});
  EXPECT_TRUE(kansio.exists(u"Data/linsanastoVieras.tolp"_s));
  EXPECT_TRUE(kansio.exists(u"Data/chrlin.qor"_s));
  EXPECT_EQ(mSanakirja::Vierassanojen_määrä, 1);
  EXPECT_EQ(mSanakirja::Etsi_vieras_sana(u"hund"_s), 3);
  EXPECT_EQ(mYleisetTolp::Poikkeuslista, QStringList{u"en"_s});
}

// Takes a snapshot at each status text, which shows what has been loaded by then and so fixes the
// order of the steps.
TEST_F(Sanakirjan_lataus, StartUpLoadsEverythingBetweenItsStatusTexts) {
  Kirjoita(u"exclSWE.qvd"_s, mYleisetTolp::Kirjoita_poikkeuslista({u"en"_s}));
  Kirjoita(u"chrSWE.qor"_s, tiedostot::Kirjoita_aakkostustaulu({{u'å', u"{"_s}}));
  Kirjoita(u"SWEsanastoINDEX.tolp"_s, tiedostot::Kirjoita_sanastoindeksi({0, 1}));
  Kirjoita(u"SWEsanastoVieras.tolp"_s,
           tiedostot::Kirjoita_vieras_sanasto({VierassanaTietue{}, Sana(u"en ö"_s, u"saari"_s)}));
  QStringList vaiheet;
  mSanakirja::Lataa_sanakirja([&](const QString& teksti) {
    // Appends the exclusion list size, the use mark of slot 0xe5 (å in cp1252) and the entry
    // count. The first text ends in "000"; the second ends in "1-10", that is 1, -1 and 0: list
    // and alphabet are in, the foreign words are not.
    vaiheet << teksti + QString::number(mYleisetTolp::Poikkeuslista.size()) +
                   QString::number(mSanakirja::Aakkostus[0xe5].Käytössä) +
                   QString::number(mSanakirja::Vierassanojen_määrä);
  });
  EXPECT_EQ(vaiheet, (QStringList{u"Alustetaan sanakirja...000"_s, u"Ladataan sanakirja...1-10"_s}));
  EXPECT_EQ(mSanakirja::Vierassanojen_määrä, 1);
  EXPECT_EQ(mSanakirja::Sanaindeksi, (std::vector<std::int16_t>{0, 1}));
}

// A file with only the placeholder is valid, not damaged: the table has size 1, the count is 0 and
// the dictionary stays on.
TEST_F(Sanakirjan_lataus, TablesOfOnlyThePlaceholderHaveNoEntries) {
  Kirjoita(u"SWEsanastoINDEX.tolp"_s, tiedostot::Kirjoita_sanastoindeksi({0}));
  Kirjoita(u"SWEsanastoVieras.tolp"_s, tiedostot::Kirjoita_vieras_sanasto({VierassanaTietue{}}));
  mSanakirja::Lataa_sanastoindeksi();
  mSanakirja::Lataa_vieras_sanasto();
  EXPECT_EQ(mSanakirja::Sanaindeksi.size(), 1u);
  EXPECT_EQ(mSanakirja::Vierassanat.size(), 1u);
  EXPECT_EQ(mSanakirja::Vierassanojen_määrä, 0);
  EXPECT_EQ(mSanakirja::SanakirjaKäytössä, -1);
  EXPECT_EQ(mSanakirja::Etsi_vieras_sana(QString()), 0);
}

TEST_F(Sanakirjan_lataus, MissingForeignTableSwitchesTheDictionaryOff) {
  // The old entry is there to show that a failed load clears the table and does not merely leave
  // it unfilled.
  mSanakirja::Vierassanat = {VierassanaTietue{}, Sana(u"gammal"_s, u"vanha"_s)};
  testsupport::boxes().expect(Ok, u"Sanakirjan latausvirhe"_s);
  mSanakirja::Lataa_vieras_sanasto();
  Odota_latausvirhe(mSanakirja::Vierassanaston_nimi());
  EXPECT_EQ(mSanakirja::SanakirjaKäytössä, 0);
  EXPECT_TRUE(mSanakirja::Vierassanat.empty());
  EXPECT_EQ(mSanakirja::Vierassanojen_määrä, 0);
  EXPECT_EQ(mSanakirja::Etsi_vieras_sana(u"gammal"_s), 0);
  EXPECT_EQ(mSanakirja::Hae_sanan_tieto(u"gammal"_s, 0), QString());
}

// Each case writes one damaged file and runs only the loader for it, so the single box and the
// emptied table can be tied to that file.
TEST_F(Sanakirjan_lataus, DamagedFilesGiveOneBoxAndAnEmptyTable) {
  const QByteArray indeksi = tiedostot::Kirjoita_sanastoindeksi({0, 1, 2});
  const QByteArray sanat = tiedostot::Kirjoita_vieras_sanasto({VierassanaTietue{}, Sana(u"a"_s, u"b"_s)});
  struct Tapaus {
    const char* nimi;
    bool indeksi;
    QByteArray tavut;
  } tapaukset[] = {
      {"short index", true, indeksi.left(indeksi.size() - 1)},
      {"long index", true, indeksi + "xx"},
      {"empty index", true, QByteArray()},
      {"short foreign table", false, sanat.left(sanat.size() - 3)},
      {"foreign table with a wild length", false, sanat.left(10) + "\xff\xff"},
  };
  for (const Tapaus& t : tapaukset) {
    SCOPED_TRACE(t.nimi);
    // Sets the in-use flag back to -1, so the 0 checked at the end comes from this case and not
    // from the one before.
    mSanakirja::Nollaa();
    // Both tables start with contents, since an empty result would otherwise prove nothing.
    mSanakirja::Sanaindeksi = {0, 1};
    mSanakirja::Vierassanat = {VierassanaTietue{}, Sana(u"x"_s, u"y"_s)};
    // Boxes of earlier cases must go first, because the helper expects exactly one shown.
    testsupport::boxes().reset();
    testsupport::boxes().expect(Ok, u"Sanakirjan latausvirhe"_s);
    Kirjoita(t.indeksi ? u"SWEsanastoINDEX.tolp"_s : u"SWEsanastoVieras.tolp"_s, t.tavut);
    if (t.indeksi) {
      mSanakirja::Lataa_sanastoindeksi();
      EXPECT_TRUE(mSanakirja::Sanaindeksi.empty());
      Odota_latausvirhe(mSanakirja::Sanastoindeksin_nimi());
    } else {
      mSanakirja::Lataa_vieras_sanasto();
      EXPECT_TRUE(mSanakirja::Vierassanat.empty());
      Odota_latausvirhe(mSanakirja::Vierassanaston_nimi());
    }
    EXPECT_EQ(mSanakirja::SanakirjaKäytössä, 0);
  }
}

// With no file the slots stay unused, so a key is simply the word itself, and the in-use flag is
// untouched.
TEST_F(Sanakirjan_lataus, MissingSwedishAlphabetIsSilent) {
  mSanakirja::Lataa_aakkostustaulu();
  EXPECT_EQ(mSanakirja::Aakkostus, Aakkostustaulukko{});
  EXPECT_EQ(mSanakirja::SanakirjaKäytössä, -1);
  EXPECT_EQ(mSanakirja::Muodosta_aakkostusavain(u"åka"_s), u"åka"_s);
}

// One code is in capitals and one in small letters, which checks that the loader compares them
// without regard to case. The flag stays -1, as only the ordering suffers.
TEST_F(Sanakirjan_lataus, MissingGermanOrFrenchAlphabetWarnsOnce) {
  for (const QString& kieli : {u"GER"_s, u"fra"_s}) {
    SCOPED_TRACE(kieli.toStdString());
    mAsetukset::Tuotevakiot.Kielitunnus = kieli;
    testsupport::boxes().reset();
    testsupport::boxes().expect(Ok, u"Sanakirjan aakkostus ei toimi oikein."_s);
    mSanakirja::Lataa_aakkostustaulu();
    ASSERT_EQ(testsupport::boxes().shown().size(), 1u);
    EXPECT_EQ(testsupport::boxes().lastPrompt(),
              Latausvirhe(mSanakirja::Aakkostustaulun_nimi(), u"Sanakirjan aakkostus ei toimi oikein."_s));
    EXPECT_EQ(testsupport::boxes().shown().front().request.title, u"Sanakirjan latausvirhe"_s);
    EXPECT_EQ(mSanakirja::SanakirjaKäytössä, -1);
  }
}

// The slot for "x" is set before loading and is not in the file, so its survival shows that
// loading adds to the table.
TEST_F(Sanakirjan_lataus, AlphabetTableAddsToTheSlotsItHolds) {
  mSanakirja::Aakkostus[u'x'].Käytössä = -1;
  mSanakirja::Aakkostus[u'x'].Korvaus = u"ks"_s;
  Kirjoita(u"chrSWE.qor"_s, tiedostot::Kirjoita_aakkostustaulu({{u'å', u" { "_s}, {u'-', QString()}}));
  mSanakirja::Lataa_aakkostustaulu();
  EXPECT_EQ(mSanakirja::Aakkostus[0xe5].Korvaus, u" { "_s);  // kept as read
  // "Å" has no slot of its own and stays, "x" gives "ks", the hyphen's empty replacement drops it,
  // and " { " is trimmed to "{" only when the key is built.
  EXPECT_EQ(mSanakirja::Muodosta_aakkostusavain(u"Åx-å"_s), u"Åks{"_s);
}

TEST_F(Sanakirjan_lataus, BrokenIndexPlacesNameNoEntry) {
  Asenna_ja_lataa({Sana(u"a"_s, u"x"_s), Sana(u"b"_s, u"y"_s)});
  mSanakirja::Sanaindeksi = {0, 2, 3, -1, 1};
  // There are two entries. Place 1 holds 2 and place 4 holds 1, both valid; places 2 and 3 hold 3
  // and -1, which name no entry; place 0 is never used and place 5 lies past the end.
  const std::int16_t odotettu[] = {0, 2, 0, 0, 1, 0};
  for (int paikka = 0; paikka <= 5; ++paikka) EXPECT_EQ(mSanakirja::Indeksin_sana(paikka), odotettu[paikka]) << paikka;
  EXPECT_EQ(mSanakirja::Indeksin_sana(-1), 0);
}

TEST_F(Sanakirjan_lataus, ExclusionList) {
  // An old entry shows that a missing file replaces the list with an empty one.
  mYleisetTolp::Poikkeuslista = {u"vanha"_s};
  mYleisetTolp::Lue_poikkeuslista();
  EXPECT_TRUE(mYleisetTolp::Poikkeuslista.isEmpty());  // missing file: empty list

  Kirjoita(u"exclSWE.qvd"_s, mYleisetTolp::Kirjoita_poikkeuslista({QString(), u"En"_s, u"ETT"_s, u"a lot of"_s}));
  mYleisetTolp::Lue_poikkeuslista();
  // The empty entry is lost as an empty line and capitals are lowered on reading. "a lot of" stays
  // one entry because only line breaks separate entries.
  EXPECT_EQ(mYleisetTolp::Poikkeuslista, (QStringList{u"en"_s, u"ett"_s, u"a lot of"_s}));
}

// A missing file and an empty one give the same empty text; line ends come through unchanged.
TEST_F(Sanakirjan_lataus, WholeTextFile) {
  EXPECT_EQ(mYleisetTolp::Lue_tekstitiedosto(mAsetukset::Kansiot.Data + u"puuttuu.txt"_s), QString());
  Kirjoita(u"tyhjä.txt"_s, QByteArray());
  EXPECT_EQ(mYleisetTolp::Lue_tekstitiedosto(mAsetukset::Kansiot.Data + u"tyhjä.txt"_s), QString());
  // The bytes e4, f6 and e5 are ä, ö and å in cp1252. The letter after each escape is no hex
  // digit, which is what ends the escape there.
  Kirjoita(u"teksti.txt"_s, QByteArray("r\xe4ksm\xf6rg\xe5s\r\n"));
  EXPECT_EQ(mYleisetTolp::Lue_tekstitiedosto(mAsetukset::Kansiot.Data + u"teksti.txt"_s), u"räksmörgås\r\n"_s);
}

}  // namespace
