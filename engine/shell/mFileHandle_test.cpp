/*
 * Exercises the byte-range reader, the character shift and the package readers against small files
 * written to a temporary folder. The package tests build their bytes with local helpers, write
 * them through the fixture and read them back by path, so expected values come from the layout and
 * not from the code under test. Malformed headers must give empty directories, while a package
 * that does not exist must throw.
 */
#include "engine/shell/mFileHandle.h"
#include "platform/cipher/textcipher.h"
#include "platform/runtime/runtimeerror.h"
#include "platform/testsupport/tempfolder.h"
#include "platform/text/cp1252.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

QString Merkeiksi(std::initializer_list<int> koodit) {
  QString s;
  for (int k : koodit) s += platform::cp1252ToChar(static_cast<std::uint8_t>(k));
  return s;
}

QByteArray Pikkupäisenä(std::int32_t arvo) {
  QByteArray b(4, '\0');
  // Least significant byte first, the order the package reader expects: 1000 becomes e8 03 00 00.
  // The cast to unsigned makes the right shift of a negative value fill with zeros; -1 gives four
  // ff bytes.
  for (int i = 0; i < 4; ++i) b[i] = static_cast<char>((static_cast<std::uint32_t>(arvo) >> (8 * i)) & 0xff);
  return b;
}

// ---------------------------------------------------------------- character shift

TEST(Merkkisiirto, edestakaisin_kaikki_256_koodia) {
  QByteArray kaikki;
  // 256 is not a multiple of 13, so each round meets a code with another shift: code 0 stands at
  // positions 1, 257 and 513 and shifts by 1, 10 and 6.
  for (int kierros = 0; kierros < 3; ++kierros)
    for (int k = 0; k < 256; ++k) kaikki.append(static_cast<char>(k));
  const QString teksti = platform::fromCp1252(kaikki);
  const QString sekoitettu = mFileHandle::Sekoita_merkit(teksti);
  EXPECT_NE(sekoitettu, teksti);
  EXPECT_EQ(sekoitettu.size(), teksti.size());
  EXPECT_EQ(mFileHandle::Palauta_merkit(sekoitettu, 0), teksti);
}

TEST(Merkkisiirto, siirto_riippuu_paikasta_ja_kiertää) {
  struct Tapaus {
    const char* nimi;
    QString sisään;
    std::int32_t alku;  // -1: forward shift
    QString ulos;
  } tapaukset[] = {
      // Position p shifts by p mod 13.
      {"eteenpäin", u"AAAA"_s, -1, Merkeiksi({64, 63, 62, 61})},
      {"paikka_13_ei_siirry", QString(13, u'A'), -1,
       Merkeiksi({64, 63, 62, 61, 60, 59, 58, 57, 56, 55, 54, 53, 65})},
      {"pieni_koodi_kiertää_ylös", Merkeiksi({0, 1, 250}), -1, Merkeiksi({255, 255, 247})},
      {"suuri_koodi_kiertää_alas", Merkeiksi({255, 255, 247}), 0, Merkeiksi({0, 1, 250})},
      {"alku_lisätään_paikkaan", Merkeiksi({64, 64}), 4, Merkeiksi({69, 70})},
      {"alku_moduloidaan", Merkeiksi({64}), 12, Merkeiksi({64})},
      {"tyhjä", QString(), 0, QString()},
  };
  for (const Tapaus& t : tapaukset) {
    // A negative start selects the forward overload without a start, so start 0 in the table means
    // the reverse shift. From start 4 the codes 64, 64 gain 5 and 6; from start 12 position 1
    // gives 13 mod 13, and the code stays.
    const QString tulos = t.alku < 0 ? mFileHandle::Sekoita_merkit(t.sisään) : mFileHandle::Palauta_merkit(t.sisään, t.alku);
    EXPECT_EQ(tulos, t.ulos) << t.nimi;
  }
}

TEST(Tavut_tekstiksi, merkistö_1252) {
  // Code 80 is the euro sign in cp1252 but a control character in Latin-1, so this tells the two
  // apart.
  EXPECT_EQ(mFileHandle::Tavut_tekstiksi(QByteArray("\x80\xe4\x41", 3)), u"€äA"_s);
}

// ---------------------------------------------------------------- byte ranges

TEST(Lue_tiedosto_muistiin, koodit) {
  testsupport::TempFolder kansio;
  kansio.write(u"data.bin"_s, "0123456789");
  const QString polku = kansio.programPath() + u"data.bin"_s;
  struct Tapaus {
    QString polku;
    std::int32_t alku, pituus;
    std::int32_t koodi;
    QByteArray tavut;  // checked on success
  } tapaukset[] = {
      {polku, 2, 3, 0, "234"},
      {polku, 0, 10, 0, "0123456789"},
      {polku, 10, 1, -8, {}},   // at the end
      {polku, 50, 1, -8, {}},   // beyond it
      {polku, 8, 5, -8, {}},    // runs past it
      {polku, -1, 1, -5, {}},
      {polku, 0, -1, -6, {}},
      {kansio.programPath() + u"puuttuu.bin"_s, 0, 1, -4, {}},
  };
  for (const Tapaus& t : tapaukset) {
    // The buffer starts with old content, so a successful read has to replace it and not append to
    // it. After a failure its content is left unchecked.
    QByteArray lohko = "vanha";
    EXPECT_EQ(mFileHandle::Lue_tiedosto_muistiin(t.polku, t.alku, t.pituus, lohko), t.koodi)
        << t.alku << " " << t.pituus;
    if (t.koodi == 0) {
      EXPECT_EQ(lohko, t.tavut);
    }
  }
}

// ---------------------------------------------------------------- packages

// H1, H2, the first directory, the second directory and then `loppu`.
QByteArray Paketti(const QString& alku, const QString& loppu_hakemisto, const QByteArray& loppu = {}) {
  const QByteArray eka = platform::encipherText(alku);
  const QByteArray toka = platform::encipherText(loppu_hakemisto);
  // Both header values are 1-based positions. With a first directory of 5 bytes H1 is 14: the
  // directory fills offsets 8 to 12 and the second one starts at offset 13, which is H1 - 1.
  const std::int32_t H1 = 9 + eka.size();
  const std::int32_t H2 = H1 + toka.size();
  return Pikkupäisenä(H1) + Pikkupäisenä(H2) + eka + toka + loppu;
}

QByteArray Otsake(std::int32_t H1, std::int32_t H2, int koko) {
  QByteArray b = Pikkupäisenä(H1) + Pikkupäisenä(H2);
  // The filler brings the file to the wanted size, but never below 8 bytes, so the header is
  // always whole here. Files with a cut header are given as raw bytes instead.
  b.resize(std::max<qsizetype>(koko, 8), 'x');
  return b;
}

class Paketit : public testing::Test {
protected:
  QString Kirjoita(const QByteArray& tavut) {
    // One file name serves every call, so a test must finish with one package before it writes the
    // next.
    kansio.write(u"paketti.kiz"_s, tavut);
    return kansio.programPath() + u"paketti.kiz"_s;
  }
  testsupport::TempFolder kansio;
};

TEST_F(Paketit, hakemistot_ja_loppu) {
  const QString eka = u"kuvat\\a.jpg;1\nkuvat\\ä.jpg;2"_s;
  const QString toka = u"esikatselu.jpg;3\n"_s;
  const QString polku = Kirjoita(Paketti(eka, toka, "DATA"));
  EXPECT_EQ(mFileHandle::Lue_alkuhakemisto(polku), eka);
  EXPECT_EQ(mFileHandle::Lue_loppuhakemisto(polku), toka);
  // The sum counts characters, so it holds only while enciphering gives one byte per character, ä
  // included. The four data bytes after the directories do not count.
  EXPECT_EQ(mFileHandle::Hakemiston_loppu(polku), 8 + eka.size() + toka.size());
}

TEST_F(Paketit, tyhjät_hakemistot) {
  const QString polku = Kirjoita(Paketti({}, {}));
  EXPECT_EQ(mFileHandle::Lue_alkuhakemisto(polku), QString());
  EXPECT_EQ(mFileHandle::Lue_loppuhakemisto(polku), QString());
  EXPECT_EQ(mFileHandle::Hakemiston_loppu(polku), 8);
}

// Bytes 4 to 7 holding 1000 give 999, whatever the first value and the
// file's length.
TEST_F(Paketit, hakemiston_loppu_1000) {
  EXPECT_EQ(mFileHandle::Hakemiston_loppu(Kirjoita(Otsake(9, 1000, 1200))), 999);
  EXPECT_EQ(mFileHandle::Hakemiston_loppu(Kirjoita(Otsake(9, 1000, 999))), 999);
  EXPECT_EQ(mFileHandle::Hakemiston_loppu(Kirjoita(Otsake(0, 1000, 8))), 999);
  EXPECT_EQ(mFileHandle::Hakemiston_loppu(Kirjoita(Otsake(5, 1000, 20))), 999);
  EXPECT_EQ(mFileHandle::Hakemiston_loppu(Kirjoita(Otsake(2000, 1000, 20))), 999);
}

// Untrusted headers: nothing is read or allocated past the file.
TEST_F(Paketit, virheellinen_otsake) {
  struct Tapaus {
    const char* nimi;
    QByteArray tavut;
    bool alku_kelpaa;
    std::int32_t loppu;  // H2 - 1 as the header holds it
  } tapaukset[] = {
      {"H1_nolla", Otsake(0, 100, 200), false, 99},
      {"H1_alle_9", Otsake(5, 100, 200), false, 99},
      {"H1_negatiivinen", Otsake(-100, 100, 200), false, 99},
      {"H1_yli_tiedoston", Otsake(500, 600, 200), false, 599},
      {"H1_valtava", Otsake(0x7fffffff, 0x7fffffff, 200), false, 0x7ffffffe},
      {"H2_alle_H1", Otsake(50, 40, 200), true, 39},
      {"H2_yli_tiedoston", Otsake(50, 1000, 200), true, 999},
      {"H2_valtava", Otsake(50, 0x7fffffff, 200), true, 0x7ffffffe},
      {"lyhyt_tiedosto", QByteArray("\x20\x00", 2), false, -1},
      {"tyhjä_tiedosto", QByteArray(), false, -1},
  };
  for (const Tapaus& t : tapaukset) {
    const QString polku = Kirjoita(t.tavut);
    EXPECT_EQ(mFileHandle::Lue_loppuhakemisto(polku), QString()) << t.nimi;
    EXPECT_EQ(mFileHandle::Hakemiston_loppu(polku), t.loppu) << t.nimi;
    // The valid rows all have H1 = 50, so the first directory is the 41 filler bytes from offset
    // 8. A bad H2 leaves it readable, because only H1 is checked for it. In the two-byte file H1
    // reads as 32, past the end, and H2 as 0, hence -1.
    const qsizetype odotettu = t.alku_kelpaa ? 50 - 9 : 0;
    EXPECT_EQ(mFileHandle::Lue_alkuhakemisto(polku).size(), odotettu) << t.nimi;
  }
}

TEST_F(Paketit, puuttuva_paketti_on_ajonaikainen_virhe) {
  const QString polku = kansio.programPath() + u"puuttuu.kiz"_s;
  EXPECT_THROW(mFileHandle::Lue_alkuhakemisto(polku), platform::RuntimeError);
  EXPECT_THROW(mFileHandle::Lue_loppuhakemisto(polku), platform::RuntimeError);
  EXPECT_THROW(mFileHandle::Hakemiston_loppu(polku), platform::RuntimeError);
  // The index must be at least 1 here: a lower one returns 0 before the file is looked at.
  EXPECT_THROW(mFileHandle::Lue_paketin_osoite(polku, 1), platform::RuntimeError);
}

// Entry n is stored shifted forward from position 4(n - 1).
QByteArray Sekoitettu_osoite(std::int32_t arvo, int n) {
  QByteArray b = Pikkupäisenä(arvo);
  for (int i = 0; i < 4; ++i) {
    // The shift is worked out here on its own, as a check on the reader's arithmetic. For entry 4
    // the start is 12, so its bytes shift by 0, 1, 2 and 3.
    int koodi = static_cast<std::uint8_t>(b[i]) - (i + 1 + 4 * (n - 1)) % mFileHandle::Siirtomoduli;
    if (koodi < 0) koodi += 256;
    b[i] = static_cast<char>(koodi);
  }
  return b;
}

TEST_F(Paketit, osoitetaulu) {
  // Zero header values do no harm, since the offset table is read from byte 8 without consulting
  // them.
  QByteArray tavut = Pikkupäisenä(0) + Pikkupäisenä(0);
  const std::int32_t arvot[] = {1234, 0, 0x01020304, 70000, -1};
  for (int n = 1; n <= 5; ++n) tavut += Sekoitettu_osoite(arvot[n - 1], n);
  const QString polku = Kirjoita(tavut);
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(mFileHandle::Lue_paketin_osoite(polku, n), arvot[n - 1]) << n;
  // Entry 6 would end at byte 32, but the file has 8 + 5 * 4 = 28.
  EXPECT_EQ(mFileHandle::Lue_paketin_osoite(polku, 6), 0);   // past the table
  EXPECT_EQ(mFileHandle::Lue_paketin_osoite(polku, 0), 0);
  EXPECT_EQ(mFileHandle::Lue_paketin_osoite(polku, -3), 0);
  // The reader computes 4(n - 1) in 64 bits, so the largest index lands far past the file and does
  // not wrap round.
  EXPECT_EQ(mFileHandle::Lue_paketin_osoite(polku, 0x7fffffff), 0);
}

TEST_F(Paketit, samat_tavut_eri_kohdissa_antavat_eri_arvot) {
  const QByteArray tallennettu("\x10\x20\x30\x40", 4);
  const QString polku = Kirjoita(Pikkupäisenä(0) + Pikkupäisenä(0) + tallennettu + tallennettu);
  const std::int32_t eka = mFileHandle::Lue_paketin_osoite(polku, 1);
  const std::int32_t toka = mFileHandle::Lue_paketin_osoite(polku, 2);
  EXPECT_NE(eka, toka);
  // Entry 1 adds 1..4, entry 2 adds 5..8 to the stored bytes.
  EXPECT_EQ(eka, 0x44332211);
  EXPECT_EQ(toka, 0x48372615);
}

}  // namespace
