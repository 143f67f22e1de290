// A generated dictionary of 30,000 entries: every word is found at the first
// entry that spells it, and words that are not there are not found.
#include "engine/dictionary/Sanakirjatesti.h"

#include "platform/text/vbstrings.h"

#include <map>
#include <set>

using namespace Qt::StringLiterals;

namespace {

namespace vb = platform::vb;

// Below mSanakirja::Sanoja_enintään (32767), so entry numbers fit 16 bits.
constexpr int Sanoja = 30000;

class Suuri_sanakirja : public Sanakirjatesti {
 protected:
  // GoogleTest makes a new fixture object for each test, so each starts with a new generator.
  Sanakirjan_koeaineisto::Generaattori aineisto;

  void Asenna() {
    Asenna_ja_lataa(aineisto.Sanat(Sanoja), Ruotsin_aakkostus(), Sanakirjan_koeaineisto::Ruotsin_poikkeukset());
  }
};

TEST_F(Suuri_sanakirja, EveryWordIsFoundAtTheFirstEntrySpellingIt) {
  Asenna();
  ASSERT_EQ(mSanakirja::Vierassanojen_määrä, Sanoja);
  ASSERT_EQ(mSanakirja::SanakirjaKäytössä, -1);

  const auto& taulu = mSanakirja::Vierassanat;
  std::map<QString, int> ensimmäinen;
  // Counts down so that the last write for a repeated spelling leaves its lowest entry number.
  for (int n = Sanoja; n >= 1; --n) ensimmäinen[vb::LCase(vb::Trim(taulu[n].Sana))] = n;
  for (int n = 2; n <= Sanoja; ++n)
    ASSERT_LE(mSanakirja::Järjestysavain(taulu[n - 1].Sana), mSanakirja::Järjestysavain(taulu[n].Sana)) << n;

  for (const auto& [sana, n] : ensimmäinen) {
    ASSERT_EQ(mSanakirja::Hae_sanan_tieto(sana, 3), QString::number(n)) << sana.toStdString();
    // Upper case and trailing blanks must not matter, since the look-up trims and lower-cases the
    // word.
    ASSERT_EQ(QString::number(mSanakirja::Etsi_vieras_sana(vb::UCase(sana) + u"  "_s)), taulu[n].Äänenumero);
  }
  int puuttuvia = 0;
  for (int i = 0; i < 3000; ++i) {
    const QString sana = aineisto.Sana(7) + u'x';
    // A made-up word may happen to exist; it is passed over, and the count after the loop makes
    // sure that enough were tried.
    if (ensimmäinen.count(vb::LCase(sana))) continue;
    ++puuttuvia;
    ASSERT_EQ(mSanakirja::Etsi_vieras_sana(sana), 0) << sana.toStdString();
  }
  EXPECT_GT(puuttuvia, 2000);
}

TEST_F(Suuri_sanakirja, FinnishIndexIsEveryEntryOnceInFinnishOrder) {
  Asenna();
  ASSERT_EQ(mSanakirja::Sanaindeksi.size(), std::size_t(Sanoja) + 1);
  std::set<int> nähdyt;
  QString edellinen;
  for (int p = 1; p <= Sanoja; ++p) {
    const std::int16_t n = mSanakirja::Indeksin_sana(p);
    // 0 would mean an index place that leads outside the tables.
    ASSERT_NE(n, 0) << p;
    nähdyt.insert(n);
    const QString suomeksi = vb::LCase(vb::Trim(mSanakirja::Vierassanat[n].Suomennos));
    ASSERT_LE(edellinen, suomeksi) << p;
    edellinen = suomeksi;
  }
  // As many different entry numbers as places means that no entry is repeated, and so none is
  // missing.
  EXPECT_EQ(nähdyt.size(), std::size_t(Sanoja));
}

}  // namespace
