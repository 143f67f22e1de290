/*
 * Tests the vocabulary from record text to learning status. Words are turned into records,
 * enciphered into the file the loader opens, loaded, and then checked through the module's shared
 * variables. Most cases start from one complete word and change a single field or a few
 * characters. The pupil's settings and statuses are altered before loading, because the loader
 * reads them while it builds the selection and the flags.
 */
#include "vocabulary/startup/Sanasto.h"

#include "vocabulary/startup/Sorvantatesti.h"

#include "platform/files/records.h"

namespace {

using namespace Qt::StringLiterals;

// The fixture shares its name with the vocabulary vector, so the tests write MODULE1::Sanasto for
// the latter.
class Sanasto : public Sorvantatesti {
protected:
  // The texts are padded to their column widths, 55 and 120, because the reader keeps the blanks
  // and the round trip compares whole strings.
  static SanaTietue Täysi_sana() {
    SanaTietue s = Sana(u"hund"_s, u"koira"_s, 2, 14);
    s.Taivutus = u"hunden"_s.leftJustified(55);
    s.Sanaluokka = Sanaluokka::Substantiivi;
    s.Vieraslause = u"Min *hund* heter Max."_s.leftJustified(120);
    s.Suomilause = u"Koirani nimi on Max."_s.leftJustified(120);
    s.Kuvanumero = 12;
    s.On_kuva = -1;
    s.Sanaääni = 301;
    s.Lauseääni = 302;
    s.Lisäääni = 0;
    return s;
  }
  void Kirjoita_sanasto(const QString& teksti) { Kirjoita_salattu(u"Tehtavat/SWE3.qor"_s, teksti); }
  static QString Tietueet(const std::vector<SanaTietue>& sanat) {
    QString teksti;
    for (const SanaTietue& s : sanat) teksti += MODULE1::Sanatietueen_teksti(s);
    return teksti;
  }
};

TEST_F(Sanasto, tietue_luetaan_sarakkeittain) {
  const SanaTietue s = Täysi_sana();
  const QString teksti = MODULE1::Sanatietueen_teksti(s);
  ASSERT_EQ(teksti.size(), 431);
  // The offsets are the left borders of the columns: the level is right-aligned in two places from
  // 165, the word class takes one character at 167 and the picture mark one at 415.
  EXPECT_EQ(teksti.mid(165, 2), u" 2"_s);
  EXPECT_EQ(teksti.mid(167, 1), u"S"_s);
  EXPECT_EQ(teksti.mid(415, 1), u"K"_s);
  EXPECT_EQ(MODULE1::Lue_sanatietue(teksti), s);
}

TEST_F(Sanasto, kirjoittaja_ei_katkaise_liian_pitkää_saraketta) {
  SanaTietue s = Täysi_sana();
  // One character more than the column holds; cutting it would lose text unnoticed, so the writer
  // must throw.
  s.Vierassana = QString(56, u'a');
  EXPECT_THROW(MODULE1::Sanatietueen_teksti(s), platform::RecordFormatError);
  s = Täysi_sana();
  s.Aihepiiri = 100;  // two places
  EXPECT_THROW(MODULE1::Sanatietueen_teksti(s), platform::RecordFormatError);
}

TEST_F(Sanasto, sanaluokka_vain_isoilla_kirjaimilla_ja_kuva_kummalla_tahansa) {
  QString teksti = MODULE1::Sanatietueen_teksti(Täysi_sana());
  teksti[167] = u's';
  teksti[415] = u'k';
  const SanaTietue s = MODULE1::Lue_sanatietue(teksti);
  EXPECT_EQ(s.Sanaluokka, Sanaluokka::Ei);
  EXPECT_EQ(s.On_kuva, -1);
  // An unknown capital becomes Muu, whereas the small s above gave Ei, so the two mismatches stay
  // distinct.
  teksti[167] = u'X';
  EXPECT_EQ(MODULE1::Lue_sanatietue(teksti).Sanaluokka, Sanaluokka::Muu);
}

TEST_F(Sanasto, sanojen_määrä_pyöristetään_lähimpään) {
  const QString kolme = Tietueet({Täysi_sana(), Täysi_sana(), Täysi_sana()});
  // Half a record is 215.5 characters, so a remainder of 216 counts as a fourth word and one of
  // 215 is dropped.
  const std::pair<QString, int> tapaukset[] = {
      {kolme, 3}, {kolme + MODULE1::Sanatietueen_teksti(Täysi_sana()).left(216), 4},
      {kolme + MODULE1::Sanatietueen_teksti(Täysi_sana()).left(215), 3}, {QString(), 0}};
  for (const auto& [teksti, määrä] : tapaukset) {
    Kirjoita_sanasto(teksti);
    MODULE1::Lataa_sanasto();
    // One more than the words, because entry 0 is a filler.
    EXPECT_EQ(MODULE1::Sanasto.size(), std::size_t(määrä) + 1) << teksti.size();
  }
  // The short fourth record: its missing columns are empty.
  Kirjoita_sanasto(kolme + MODULE1::Sanatietueen_teksti(Täysi_sana()).left(216));
  MODULE1::Lataa_sanasto();
  EXPECT_EQ(MODULE1::Sanasto[4].Suomisana.trimmed(), u"koira"_s);
  EXPECT_EQ(MODULE1::Sanasto[4].Kuvanumero, 0);
  // The cut at 216 leaves 46 characters of this column, which starts after border 170, and the
  // sentence needs 21 of them. The columns from border 290 on are gone and read as empty or 0.
  EXPECT_EQ(MODULE1::Sanasto[4].Vieraslause.trimmed(), u"Min *hund* heter Max."_s);
  EXPECT_EQ(MODULE1::Sanasto[4].Suomilause.trimmed(), QString());
  EXPECT_EQ(MODULE1::Sanasto[4].Sanaääni, 0);
}

TEST_F(Sanasto, tyhjä_sanasto_ei_anna_sanoja) {
  // An empty text is a vocabulary of no words and not a fault, so no message box is expected.
  Kirjoita_sanasto(QString());
  MODULE1::Lataa_sanasto();
  EXPECT_EQ(MODULE1::Sanavalinta.size(), 1u);
  EXPECT_EQ(MODULE1::Kuvasanamäärä, 0);
  EXPECT_EQ(MODULE1::Lisääänimäärä, 0);
}

TEST_F(Sanasto, raja_sallii_täsmälleen_rajan_verran_sanoja) {
  GLOBAL::Sanastoraja = 3;
  Kirjoita_sanasto(Tietueet({Täysi_sana(), Täysi_sana(), Täysi_sana()}));
  MODULE1::Lataa_sanasto();
  EXPECT_EQ(MODULE1::Sanasto.size(), 4u);
  // One word above the limit; the three before it were still accepted.
  Kirjoita_sanasto(Tietueet({Täysi_sana(), Täysi_sana(), Täysi_sana(), Täysi_sana()}));
  testsupport::boxes().expect(platform::msgbox::Ok, u"Sanasto on virheellinen. Asenna ohjelma uudestaan tai kopioi SWE3.qor"_s);
  EXPECT_EQ(testsupport::exitCodeOf([] { MODULE1::Lataa_sanasto(); }), 1);
}

TEST_F(Sanasto, viallinen_tiedosto_lopettaa_ohjelman_ja_nimeää_kansion) {
  // No vocabulary has been written yet, so this load fails on the file itself.
  testsupport::boxes().expect(platform::msgbox::Ok, u"Tiedosto SWE3.qor voi olla varattu tai vioittunut"_s);
  EXPECT_EQ(testsupport::exitCodeOf([] { MODULE1::Lataa_sanasto(); }), 1);
  EXPECT_TRUE(testsupport::boxes().lastPrompt().contains(GLOBAL::Polut.Tehtävät + u" tai asenna ohjelma uudestaan."_s));

  // A number beyond 16 bits in the picture column.
  QString teksti = MODULE1::Sanatietueen_teksti(Täysi_sana());
  // Five places from border 410 hold the picture number. 99999 is above 32767, so reading the
  // record throws, and the loader reports it like an unreadable file.
  teksti.replace(410, 5, u"99999"_s);
  Kirjoita_sanasto(teksti);
  testsupport::boxes().expect(platform::msgbox::Ok, u"voi olla varattu tai vioittunut"_s);
  EXPECT_EQ(testsupport::exitCodeOf([] { MODULE1::Lataa_sanasto(); }), 1);
}

TEST_F(Sanasto, valinta_tasoista_ja_aiheista) {
  SanaTietue taso3 = Täysi_sana();
  taso3.Taso = 3;
  SanaTietue aihe2 = Täysi_sana();
  aihe2.Aihepiiri = 2;
  aihe2.On_kuva = 0;
  aihe2.Lisäääni = 9;
  Kirjoita_sanasto(Tietueet({Täysi_sana(), taso3, aihe2}));
  // Levels 1 and 2, all topics.
  MODULE1::Nykyinen_oppilas.Asetusjono = MODULE1::Oletusasetusjono(u"110"_s);
  MODULE1::Lataa_sanasto();
  // The second word drops out by its level 3; the others keep their file positions as numbers, so
  // the list has a gap.
  EXPECT_EQ(MODULE1::Sanavalinta, (std::vector<std::int16_t>{0, 1, 3}));
  EXPECT_EQ(MODULE1::Kuvasanamäärä, 1);
  // Counted over the whole vocabulary, unlike the picture count, which covers the selection only.
  EXPECT_EQ(MODULE1::Lisääänimäärä, 1);
  // Only topic 2.
  MODULE1::Aseta_asetusmerkki(8, 0);
  // Topic t has its setting at position t + 8, after the all-topics switch at 8, so this is
  // position 10.
  MODULE1::Aseta_asetusmerkki(8 + 2, -1);
  // Works on the words already loaded. The first word, of topic 14, now drops out and takes the
  // only picture with it.
  MODULE1::Muodosta_sanavalinta();
  EXPECT_EQ(MODULE1::Sanavalinta, (std::vector<std::int16_t>{0, 3}));
  EXPECT_EQ(MODULE1::Kuvasanamäärä, 0);
}

TEST_F(Sanasto, tila_luetaan_sanatilajonosta) {
  Kirjoita_sanasto(Tietueet({Täysi_sana(), Täysi_sana(), Täysi_sana()}));
  // 39 is 32 + 4 + 2 + 1, so all three flags are set; 0 sets none, and 34 is 32 + 2, solved once
  // without an error.
  MODULE1::Nykyinen_oppilas.Sanatilajono[0] = QChar(39);
  MODULE1::Nykyinen_oppilas.Sanatilajono[1] = QChar(0);
  MODULE1::Nykyinen_oppilas.Sanatilajono[2] = QChar(34);
  MODULE1::Lataa_sanasto();
  const auto& s = MODULE1::Sanasto;
  EXPECT_EQ(std::tie(s[1].Virheitä, s[1].Ratkaistu, s[1].Ratkaistu_kahdesti), std::tuple(-1, -1, -1));
  EXPECT_EQ(std::tie(s[2].Virheitä, s[2].Ratkaistu, s[2].Ratkaistu_kahdesti), std::tuple(0, 0, 0));
  EXPECT_EQ(std::tie(s[3].Virheitä, s[3].Ratkaistu, s[3].Ratkaistu_kahdesti), std::tuple(0, -1, 0));
}

TEST_F(Sanasto, tila_seuraa_vastauksia) {
  Aseta_sanasto({Täysi_sana()});
  const auto tila = [] { return MODULE1::Nykyinen_oppilas.Sanatilajono.at(0).unicode(); };
  // The codes to follow: 33 is 32 + 1 for the error, 35 adds 2 for the first right answer, and 38
  // is 32 + 4 + 2, the error bit cleared by the second.
  MODULE1::Päivitä_sanan_tila(1, 0);
  EXPECT_EQ(tila(), 33);
  MODULE1::Päivitä_sanan_tila(1, -1);
  EXPECT_EQ(tila(), 35);
  MODULE1::Päivitä_sanan_tila(1, -1);
  EXPECT_EQ(tila(), 38);
  const SanaTietue& s = MODULE1::Sanasto[1];
  EXPECT_EQ(std::tie(s.Virheitä, s.Ratkaistu, s.Ratkaistu_kahdesti), std::tuple(0, -1, -1));
  EXPECT_EQ(MODULE1::Nykyinen_oppilas.Sanatilajono.size(), 10000);
}

TEST_F(Sanasto, bitit_ja_kentät) {
  EXPECT_EQ(MODULE1::Muunna_biteiksi(38), u"00100110"_s);
  EXPECT_EQ(MODULE1::Muunna_biteiksi(255), u"11111111"_s);
  // The first border is exclusive and the second inclusive, so 2 and 4 take the third and fourth
  // characters; the next case ends past the text and gets what there is.
  EXPECT_EQ(MODULE1::Poimi_kenttä(u"abcdef"_s, 2, 4), u"cd"_s);
  EXPECT_EQ(MODULE1::Poimi_kenttä(u"abc"_s, 2, 6), u"c"_s);
}

TEST_F(Sanasto, edistyminen_sadan_sanan_välein) {
  // 250 words pass the hundred mark twice, and the closing 1 makes the third call.
  std::vector<SanaTietue> sanat(250, Täysi_sana());
  Kirjoita_sanasto(Tietueet(sanat));
  std::vector<double> osuudet;
  MODULE1::Lataa_sanasto([&](double osuus) { osuudet.push_back(osuus); });
  ASSERT_EQ(osuudet.size(), 3u);
  // The loader divides characters read by the file's size, here 43100 / 107750, so this also
  // relies on the enciphered file having one byte per character.
  EXPECT_NEAR(osuudet[0], 100.0 / 250, 1e-9);
  EXPECT_NEAR(osuudet[1], 200.0 / 250, 1e-9);
  EXPECT_EQ(osuudet[2], 1.0);
}

}  // namespace
