#include "engine/scoring/Pisteytystesti.h"

#include "platform/runtime/programend.h"
#include "platform/testsupport/scriptedboxes.h"

namespace {

using platform::RecordFormatError;

HarjoitusKohtaTietue Kohta(std::int16_t numero, const QString& ryhmä, const QString& tyyppi) {
  HarjoitusKohtaTietue k;
  k.Ryhmäkoodi = ryhmä;
  k.Teksti2 = QStringLiteral("x");
  k.Otsikko = QStringLiteral("Harjoitus %1").arg(numero);
  k.Numero = numero;
  k.Tasokoodi = QStringLiteral("AK");
  k.Tyyppinimi = tyyppi;
  k.Alityyppi = 2;
  k.Alityyppi_aukko = 3;
  k.Alityyppi_cloze = 4;
  k.Alityyppi_valinta = 5;
  k.Merkki = QStringLiteral("A");
  return k;
}

std::vector<HarjoitusKohtaTietue> Kolme_kohtaa() {
  return {Kohta(0, QString(), QString()), Kohta(1, QStringLiteral("Verbit"), QStringLiteral("Aukko")),
          Kohta(7, QStringLiteral("Substantiivit"), QStringLiteral("Tripla"))};
}

class Kurssitaulu : public Pisteytystesti {};

TEST_F(Kurssitaulu, CountNGivesNPlusOneEntriesFromZero) {
  const QByteArray tiedosto = Kurssitaulutiedosto::Kirjoita(Kolme_kohtaa());
  EXPECT_EQ(tiedosto.left(4), QByteArray("\x02\x00\x00\x00", 4));
  EXPECT_EQ(Kurssitaulutiedosto::Lue(tiedosto), Kolme_kohtaa());
}

TEST_F(Kurssitaulu, EntryIsStoredFieldByField) {
  HarjoitusKohtaTietue k;
  k.Ryhmäkoodi = QStringLiteral("Ä");
  k.Numero = 0x0102;
  k.Alityyppi_valinta = -1;
  const QByteArray odotettu("\x00\x00\x00\x00"          // N = 0
                            "\x01\x00\xc4"              // group code "Ä" in cp1252
                            "\x00\x00\x00\x00"          // two empty texts
                            "\x02\x01"                  // number
                            "\x00\x00\x00\x00"          // level code, type name
                            "\x00\x00\x00\x00\x00\x00"  // sub-kinds
                            "\xff\xff"                  // sub-kind of "valinta"
                            "\x00\x00",                 // marker
                            27);
  EXPECT_EQ(Kurssitaulutiedosto::Kirjoita({k}), odotettu);
}

TEST_F(Kurssitaulu, MalformedTablesAreRejected) {
  const QByteArray hyvä = Kurssitaulutiedosto::Kirjoita(Kolme_kohtaa());
  for (qsizetype n = 0; n < hyvä.size(); ++n)
    EXPECT_THROW(Kurssitaulutiedosto::Lue(hyvä.left(n)), RecordFormatError) << "length " << n;
  EXPECT_THROW(Kurssitaulutiedosto::Lue(hyvä + QByteArray(1, '\0')), RecordFormatError);
  QByteArray negatiivinen = hyvä;
  negatiivinen.replace(0, 4, QByteArray("\xff\xff\xff\xff", 4));
  EXPECT_THROW(Kurssitaulutiedosto::Lue(negatiivinen), RecordFormatError);
  QByteArray valtava = hyvä;
  valtava.replace(0, 4, QByteArray("\xff\xff\xff\x7f", 4));
  EXPECT_THROW(Kurssitaulutiedosto::Lue(valtava), RecordFormatError);
}

TEST_F(Kurssitaulu, LoadKeepsTheTableForTheRun) {
  Kirjoita(QStringLiteral("Data/SWE.KT"), Kurssitaulutiedosto::Kirjoita(Kolme_kohtaa()));
  mHarjoitukset::Lue_KT_tiedosto();
  EXPECT_EQ(mHarjoitukset::Harjoituskohtien_määrä, 2);
  EXPECT_EQ(mHarjoitukset::Harjoituskohdat, Kolme_kohtaa());
  ASSERT_NE(mHarjoitukset::Harjoituskohta(7), nullptr);
  EXPECT_EQ(mHarjoitukset::Harjoituskohta(7)->Ryhmäkoodi, QStringLiteral("Substantiivit"));
  EXPECT_EQ(mHarjoitukset::Harjoituskohta(8), nullptr);
}

TEST_F(Kurssitaulu, MissingTableEndsTheProgramWithItsBox) {
  testsupport::boxes().expect(platform::msgbox::Ok, QStringLiteral("Virhe"));
  EXPECT_THROW(mHarjoitukset::Lue_KT_tiedosto(), platform::ProgramEnded);
  const QString teksti = testsupport::boxes().lastPrompt();
  EXPECT_TRUE(teksti.startsWith(QStringLiteral("Ohjelman avauksessa tapahtui virhe!\r\n\r\nTiedosto ")));
  EXPECT_TRUE(teksti.endsWith(QStringLiteral("SWE.KT puuttuu.\r\n\r\nOhjelman suoritus lopetetaan.")));
}

TEST_F(Kurssitaulu, DamagedTableEndsTheProgramAndLeavesNoEntries) {
  Kirjoita(QStringLiteral("Data/SWE.KT"), Kurssitaulutiedosto::Kirjoita(Kolme_kohtaa()).left(20));
  testsupport::boxes().expect(platform::msgbox::Ok, QStringLiteral("voi olla varattu tai vioittunut"));
  EXPECT_THROW(mHarjoitukset::Lue_KT_tiedosto(), platform::ProgramEnded);
  EXPECT_TRUE(testsupport::boxes().lastPrompt().startsWith(QStringLiteral("Ohjelmatiedoston avauksessa tapahtui virhe!")));
  EXPECT_TRUE(mHarjoitukset::Harjoituskohdat.empty());
}

struct Tasotapaus {
  std::array<bool, 3> tasot;
  const char* lista;
  const char* koodi;
  bool odotus;
};

class Tasotesti : public testing::TestWithParam<Tasotapaus> {};

TEST_P(Tasotesti, AdmitsTheCodesOfTheChosenLevels) {
  const Tasotapaus& t = GetParam();
  EXPECT_EQ(mHarjoitukset::Onko_taso_valittu(QString::fromUtf8(t.koodi), QString::fromUtf8(t.lista), t.tasot),
            t.odotus);
}

INSTANTIATE_TEST_SUITE_P(
    Tasot, Tasotesti,
    testing::Values(Tasotapaus{{true, false, true}, "", "A", true}, Tasotapaus{{true, false, true}, "", "AK", true},
                    Tasotapaus{{true, false, true}, "", "KA", true}, Tasotapaus{{true, false, true}, "", "KE", true},
                    Tasotapaus{{true, false, true}, "", "EK", true}, Tasotapaus{{true, false, true}, "", "E", true},
                    Tasotapaus{{true, false, true}, "", "K", false},
                    // No level: only the empty code.
                    Tasotapaus{{false, false, false}, "", "", true}, Tasotapaus{{false, false, false}, "", "A", false},
                    // The trailing blank of levels 1 and 2 admits the empty code.
                    Tasotapaus{{true, false, false}, "", "", true}, Tasotapaus{{false, true, false}, "", "", true},
                    Tasotapaus{{false, false, true}, "", "", false},
                    // A list replaces the pupil's levels.
                    Tasotapaus{{true, true, true}, "K E", "A", false}, Tasotapaus{{false, false, false}, "K E", "E", true},
                    // Exact and case-sensitive.
                    Tasotapaus{{true, false, false}, "", "a", false}));

}  // namespace
