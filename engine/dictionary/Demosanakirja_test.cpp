// The demo dictionary (Swedish - Finnish, demo/) built from its sources and
// searched as the programs search it.
#include "engine/dictionary/Sanakirjatesti.h"
#include "engine/dictionary/Sanakirjan_purku.h"
#include "engine/dictionary/Sanastolähde.h"

#include "platform/text/vbstrings.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace {

namespace vb = platform::vb;

// A file that cannot be opened is reported with ADD_FAILURE, since the fatal gtest macros cannot
// be used in a function that returns a value. The caller then goes on with an empty text.
QString Lähde(const QString& nimi) {
  QFile f(QStringLiteral(ORVI_DICTIONARY_DEMO_DIR "/") + nimi);
  if (!f.open(QIODevice::ReadOnly)) ADD_FAILURE() << "cannot read " << nimi.toStdString();
  return QString::fromUtf8(f.readAll());
}

// Each test starts from a freshly installed dictionary. The entries in sanat keep the order of the
// source file, while the loaded table is sorted and has a placeholder at 0, so an index into one
// is no index into the other; Paikka gives the place in the table.
class Demosanakirja : public Sanakirjatesti {
 protected:
  std::vector<VierassanaTietue> sanat;

  void SetUp() override {
    Sanakirjatesti::SetUp();
    sanat = Sanastolähde::Lue(Lähde(u"SWEsanasto.txt"_s));
    Asenna_ja_lataa(sanat, Sanastolähde::Lue_aakkostus(Lähde(u"chrSWE.txt"_s)),
                    Sanastolähde::Lue_poikkeukset(Lähde(u"exclSWE.txt"_s)));
  }

  // Text that is no number turns into 0, which is also the placeholder's place, so a found word
  // has a place of at least 1.
  int Paikka(const QString& sana) const { return mSanakirja::Hae_sanan_tieto(sana, 3).toInt(); }
};

TEST_F(Demosanakirja, HasAFewHundredEntriesAndLoadsWhole) {
  // A lower bound, so the demo source can grow without a change here.
  EXPECT_GE(sanat.size(), 250u);
  EXPECT_EQ(mSanakirja::Vierassanojen_määrä, std::int16_t(sanat.size()));
  EXPECT_EQ(mSanakirja::SanakirjaKäytössä, -1);
  EXPECT_EQ(mYleisetTolp::Poikkeuslista, (QStringList{u"en"_s, u"ett"_s, u"att"_s}));
}

TEST_F(Demosanakirja, EveryEntryIsFoundWithItsFields) {
  for (const VierassanaTietue& s : sanat) {
    SCOPED_TRACE(s.Sana.toStdString());
    const int p = Paikka(s.Sana);
    // This has to be a fatal check, because p indexes the table on the next line.
    ASSERT_GE(p, 1);
    EXPECT_EQ(vb::LCase(mSanakirja::Vierassanat[p].Sana), vb::LCase(s.Sana));
    // The numbers are compared as text, and an entry without one counts as 0. A source number
    // written with leading zeros would therefore fail.
    EXPECT_EQ(QString::number(mSanakirja::Etsi_vieras_sana(s.Sana)), s.Äänenumero.isEmpty() ? u"0"_s : s.Äänenumero);
    // A form's base form is an entry of its own.
    if (!s.Perusmuoto.isEmpty()) {
      EXPECT_GE(Paikka(s.Perusmuoto), 1) << s.Perusmuoto.toStdString();
    }
  }
}

TEST_F(Demosanakirja, SwedishOrderAndLookUps) {
  EXPECT_LT(Paikka(u"vit"_s), Paikka(u"att åka"_s));     // å after v ...
  EXPECT_LT(Paikka(u"att åka"_s), Paikka(u"en älg"_s));  // ... then ä ...
  EXPECT_LT(Paikka(u"en älg"_s), Paikka(u"en ö"_s));     // ... then ö
  EXPECT_LT(Paikka(u"en bil"_s), Paikka(u"bilen"_s));    // the article does not count
  // Capitals and outer spaces in the searched word make no difference.
  EXPECT_EQ(mSanakirja::Hae_sanan_tieto(u" BILEN "_s, 0), u"auto"_s);
  EXPECT_EQ(mSanakirja::Hae_sanan_tieto(u"bilen"_s, 5), u"False"_s);
  EXPECT_EQ(mSanakirja::Hae_sanan_tieto(u"en bil"_s, 4), u"1"_s);
  EXPECT_EQ(mSanakirja::Hae_sanan_tieto(u"bilarna"_s, 0), QString());
  EXPECT_EQ(mSanakirja::Hae_sanan_tieto(u"bil"_s, 0), QString());  // only the whole entry word
  EXPECT_EQ(mSanakirja::Hae_sanan_tieto(u"ett kafé"_s, 0), u"kahvila"_s);
  EXPECT_EQ(mSanakirja::Hae_sanan_tieto(u"ett kafe"_s, 0), QString());  // equal key, other spelling
}

TEST_F(Demosanakirja, DumpsGiveTheSourcesBack) {
  const auto tiedosto = [&](const QString& nimi) { return kansio.read(u"Data/"_s + nimi); };
  // Comments and blank lines of a source do not reach the built file, so they are dropped before
  // comparing; each line kept ends in a newline, as in the dump.
  const auto ilman_kommentteja = [](const QString& teksti) {
    QString tulos;
    for (const QString& rivi : teksti.split(u'\n'))
      if (!rivi.isEmpty() && !rivi.startsWith(u'#')) tulos += rivi + u'\n';
    return tulos;
  };
  EXPECT_EQ(Sanakirjan_purku::Aakkostustaulu(tiedosto(u"chrSWE.qor"_s)), ilman_kommentteja(Lähde(u"chrSWE.txt"_s)));
  EXPECT_EQ(Sanakirjan_purku::Poikkeuslista(tiedosto(u"exclSWE.qvd"_s)), ilman_kommentteja(Lähde(u"exclSWE.txt"_s)));
  const QString vieraat = Sanakirjan_purku::Vierassanasto(tiedosto(u"SWEsanastoVieras.tolp"_s));
  EXPECT_EQ(Sanastolähde::Lue(vieraat).size(), sanat.size());
  // The dump follows the sorted table, so it is compared with the loaded entries from 1 on and not
  // with sanat.
  EXPECT_EQ(Sanastolähde::Lue(vieraat),
            std::vector<VierassanaTietue>(mSanakirja::Vierassanat.begin() + 1, mSanakirja::Vierassanat.end()));
  const QStringList paikat = Sanakirjan_purku::Sanastoindeksi(tiedosto(u"SWEsanastoINDEX.tolp"_s)).split(u'\n');
  ASSERT_EQ(paikat.size(), qsizetype(sanat.size()) + 1);  // and the empty part after the last line
  // Dumped rows are numbered from 1, as the placeholder is left out: if the first index element
  // were 57, the first row would be "1", a tab and "57".
  EXPECT_EQ(paikat[0], u"1\t"_s + QString::number(mSanakirja::Sanaindeksi[1]));
}

}  // namespace
