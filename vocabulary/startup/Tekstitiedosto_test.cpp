/*
 * Checks the text store by writing shifted files, reading them back and comparing blocks, line
 * starts and lines. It also covers the empty file, the two kinds of missing file, and a text put
 * into the store directly.
 */
#include "vocabulary/startup/Tekstitiedosto.h"

#include "vocabulary/startup/Sorvantatesti.h"

namespace {

using namespace Qt::StringLiterals;

class Tekstitiedosto : public Sorvantatesti {
protected:
  // The whole path of a table reader: a shifted file is written, read with the shift undone, and
  // indexed. Each call replaces the text of the one before.
  void Lue(const QString& teksti) {
    kansio.write(u"Tehtavat/taulu.qor"_s, GLOBAL::Siirretyt_tavut(teksti));
    GEN_YLE::Lue_tekstitiedosto(GLOBAL::Polut.Tehtävät, u"taulu.qor"_s);
    GLOBAL::Indeksoi_rivit();
  }
};

TEST_F(Tekstitiedosto, siirto_puretaan_ja_lohkot_ovat_80_merkkiä) {
  Lue(QString(160, u'a'));
  EXPECT_EQ(GLOBAL::Tekstin_pituus, 160);
  EXPECT_EQ(GLOBAL::Tekstilohkojen_määrä(), 2);
  EXPECT_EQ(GLOBAL::Tekstin_sisältö(), QString(160, u'a'));
  // One character more than two full blocks opens a third. The letter ä is a single byte in
  // cp1252, so characters and bytes still agree.
  Lue(QString(161, u'ä'));
  EXPECT_EQ(GLOBAL::Tekstilohkojen_määrä(), 3);
  EXPECT_EQ(GLOBAL::Tekstin_sisältö(), QString(161, u'ä'));
  // The stored bytes are not the plain text.
  EXPECT_NE(GLOBAL::Siirretyt_tavut(u"abcdefghijklmn"_s), QByteArray("abcdefghijklmn"));
}

TEST_F(Tekstitiedosto, lopun_rivinvaihto_antaa_tyhjän_viimeisen_rivin) {
  Lue(QString(78, u'x') + u"\r\n"_s);
  // The 78 letters, CR and LF fill positions 1 to 80. The line after the LF starts at 81, which is
  // also the end mark, so it is empty.
  EXPECT_EQ(GLOBAL::Rivin_alut, (std::vector<std::int32_t>{0, 1, 81, 81}));
  EXPECT_EQ(GLOBAL::Rivien_määrä(), 2);
  EXPECT_EQ(GLOBAL::Hae_rivi(1), QString(78, u'x'));
  EXPECT_EQ(GLOBAL::Hae_rivi(2), QString());
  EXPECT_EQ(GLOBAL::Poimi_teksti(81, -2), QString());
}

TEST_F(Tekstitiedosto, tyhjä_tiedosto_on_yksi_tyhjä_rivi) {
  Lue(QString());
  EXPECT_EQ(GLOBAL::Tekstin_pituus, 0);
  EXPECT_EQ(GLOBAL::Rivit(), QStringList{QString()});
}

TEST_F(Tekstitiedosto, lohkon_rajan_ylittävä_rivi_tulee_kokonaan) {
  const QString pitkä = QString(70, u'a') + QString(30, u'b');
  Lue(u"eka\r\n"_s + pitkä + u"\r\nkolmas"_s);
  EXPECT_EQ(GLOBAL::Hae_rivi(2), pitkä);
  // "eka" and its line end take positions 1 to 5, so the letters a fill 6 to 75. From 71 that
  // leaves five of them, then seven b.
  EXPECT_EQ(GLOBAL::Poimi_teksti(71, 12), u"aaaaabbbbbbb"_s);
  // The last line of a file without a final line end keeps its last letter.
  EXPECT_EQ(GLOBAL::Hae_rivi(3), u"kolmas"_s);
  EXPECT_THROW(GLOBAL::Hae_rivi(4), platform::RuntimeError);
}

TEST_F(Tekstitiedosto, puuttuva_erikoismerkkitiedosto_ei_ole_virhe) {
  Lue(u"säilyy"_s);
  // The name differs from the built one in letter case only, and the earlier text must survive.
  GEN_YLE::Lue_tekstitiedosto(GLOBAL::Polut.Tehtävät, u"EMswe.QOR"_s);
  EXPECT_EQ(GLOBAL::Erikoismerkit_puuttuu, -1);
  EXPECT_EQ(GLOBAL::Tekstin_sisältö(), u"säilyy"_s);
}

TEST_F(Tekstitiedosto, muu_puuttuva_tiedosto_lopettaa_ohjelman) {
  testsupport::boxes().expect(platform::msgbox::Ok, u"Tietokoneesi hakemistosta "_s + GLOBAL::Polut.Tehtävät +
                                                        u" puuttuu tiedosto: palSWE.qor."_s);
  EXPECT_EQ(testsupport::exitCodeOf([] { GEN_YLE::Lue_tekstitiedosto(GLOBAL::Polut.Tehtävät, u"palSWE.qor"_s); }), 1);
  EXPECT_EQ(testsupport::boxes().shown().back().request.title, u"Virhe"_s);
}

TEST_F(Tekstitiedosto, kirjoittaja_voi_panna_tekstin_varastoon) {
  GLOBAL::Aseta_teksti(u"rivi 1\r\nrivi 2\r\n"_s);
  GLOBAL::Indeksoi_rivit();
  // The final line end opens a third, empty line. No shift is involved, as the text never was in a
  // file.
  EXPECT_EQ(GLOBAL::Rivit(), (QStringList{u"rivi 1"_s, u"rivi 2"_s, QString()}));
}

}  // namespace
