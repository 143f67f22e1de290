/*
 * Tests the byte rule by itself, then the index against a small book made in the fixture, and last
 * the whole load from a package written to the fixture's folder. The book has two chapters and one
 * section, so a complete index holds four elements, the empty element 0 included.
 */
#include "textbook/startup/basYleiset_hakuteksti.h"

#include "textbook/services/Module2_paketit.h"
#include "textbook/services/Tarmelo4testi.h"
#include "textbook/services/basTiedot_kirja.h"
#include "platform/cipher/textcipher.h"

#include <gtest/gtest.h>

namespace {

// Packs each value as four bytes, lowest first, and adds lisää zero bytes. One extra byte is what
// lets the last value be read.
QByteArray Paikat(std::initializer_list<std::uint32_t> arvot, int lisää = 0) {
  QByteArray tavut;
  for (std::uint32_t a : arvot)
    for (int k = 0; k < 4; ++k) tavut.append(static_cast<char>((a >> (8 * k)) & 0xFF));
  tavut.append(QByteArray(lisää, '\0'));
  return tavut;
}

TEST(Hakuindeksi, RyhmäOtetaanKunSenPerässäOnTavu) {
  // In 16 bytes the last group has nothing after it, so 30 is not taken and its element stays 0.
  EXPECT_EQ(basYleiset::Hakuindeksin_paikat(Paikat({0, 10, 20, 30})), (std::vector<std::int32_t>{0, 0, 10, 20, 0, 0}));
  const auto seitsemäntoista = basYleiset::Hakuindeksin_paikat(Paikat({0, 10, 20, 30}, 1));
  EXPECT_EQ(seitsemäntoista[4], 30);
}

class Kokoteksti : public tarmelo4testi::Testi {
protected:
  void SetUp() override {
    Testi::SetUp();
    // Element 0 is unused, as in the real book. Chapter 2 gets no section title, so it adds just
    // its own entry.
    basTiedot::Luvut.assign(3, LukuTietue{});
    basTiedot::Luvut[1].Otsikko = QStringLiteral("Substantiivit");
    basTiedot::Luvut[1].Numero = QStringLiteral("1");
    basTiedot::Luvut[1].Pykälärivit[1] = {QStringLiteral("Suku"), QStringLiteral("1.1")};
    basTiedot::Luvut[2].Otsikko = QStringLiteral("Verbit");
    basTiedot::Luvut[2].Numero = QStringLiteral("2");
    // These globals outlive a test; an index left by an earlier one would spoil the check for an
    // empty index.
    basYleiset::Kirjateksti.clear();
    basYleiset::Hakuindeksi.clear();
  }
};

TEST_F(Kokoteksti, LuvutJaPykälätKirjanJärjestyksessä) {
  // Entries: chapter 1, section 1.1, chapter 2; the first value marks the start.
  ASSERT_TRUE(basYleiset::Rakenna_hakuindeksi(basYleiset::Hakuindeksin_paikat(Paikat({0, 100, 200, 300}, 1))));
  const auto& h = basYleiset::Hakuindeksi;
  ASSERT_EQ(h.size(), 4u);
  EXPECT_EQ(h[1], (Hakukohta{0, 100, QStringLiteral("Substantiivit"), QStringLiteral("1")}));
  EXPECT_EQ(h[2], (Hakukohta{101, 200, QStringLiteral("Suku"), QStringLiteral("1.1")}));
  EXPECT_EQ(h[3], (Hakukohta{200, 300, QStringLiteral("Verbit"), QStringLiteral("2")}));
  // Fewer positions than entries: not ready.
  EXPECT_FALSE(basYleiset::Rakenna_hakuindeksi(basYleiset::Hakuindeksin_paikat(Paikat({0, 100}, 1))));
}

TEST_F(Kokoteksti, HakutiedostostaLuetaanTekstiJaPaikat) {
  Aseta_ruotsin_kansiot();
  Module2::Aseta_kielikoodi();
  // Only the start of the text is compared below, so the test does not fix what the tidying makes
  // of the curly quotes.
  const QByteArray teksti = platform::encipherText(QStringLiteral("Substantiivit \u201csuku\u201d ja verbit"));
  kansio.write(QStringLiteral("tekstit/search.swe"),
               tarmelo4testi::Paketti({{QStringLiteral("text.sal"), teksti},
                                       {QStringLiteral("search.ind"), Paikat({0, 10, 20, 30}, 1)}}));
  ASSERT_TRUE(basYleiset::Lue_koko_teksti());
  EXPECT_TRUE(basYleiset::Kirjateksti.startsWith(QStringLiteral("Substantiivit")));
  EXPECT_EQ(basYleiset::Hakuindeksi.size(), 4u);
}

TEST_F(Kokoteksti, PuuttuvaTekstiEiKoskeIndeksiin) {
  Aseta_ruotsin_kansiot();
  Module2::Aseta_kielikoodi();
  // Positions without a text: the load gives up before it comes to the index.
  kansio.write(QStringLiteral("tekstit/search.swe"),
               tarmelo4testi::Paketti({{QStringLiteral("search.ind"), Paikat({0, 10, 20, 30}, 1)}}));
  EXPECT_FALSE(basYleiset::Lue_koko_teksti());
  EXPECT_TRUE(basYleiset::Hakuindeksi.empty());
}

}  // namespace
