// The demo clips packed into clip files: the cut clips decode as the files
// they came from, and the index ranges hold them to a few milliseconds.
#include "engine/shell/mSounds_pakkaaja.h"

#include "engine/shell/mSounds_paketti.h"
#include "platform/sound/mp3decoder.h"
#include "platform/sound/mp3frames.h"
#include "platform/sound/mp3timeline.h"
#include "platform/testsupport/tempfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// One row of clips.txt, its four fields in file order, with the bytes of the clip it names.
struct Demoleike {
  QString paketti;
  int numero = 0;
  QString kieli;
  QString teksti;
  QByteArray mp3;
};

QString Aanikansio() {
  return QStringLiteral(ORVI_CONTENT_DIR "/Aanet/");
}

// A list that cannot be opened gives an empty result, which the size checks in the tests turn into
// a failure.
std::vector<Demoleike> Demoleikkeet() {
  std::vector<Demoleike> t;
  QFile lista(Aanikansio() + QStringLiteral("clips.txt"));
  if (!lista.open(QIODevice::ReadOnly)) return t;
  for (const QString& rivi : QString::fromUtf8(lista.readAll()).split(u'\n')) {
    if (rivi.isEmpty() || rivi.startsWith(u'#')) continue;
    const QStringList k = rivi.split(u'\t');
    // Rows that do not have exactly four tab-separated fields are passed over without a message.
    if (k.size() != 4) continue;
    Demoleike d{k[0], k[1].toInt(), k[2], k[3], {}};
    // The number is padded to three digits: clip 7 of SWE_easy is "clips/SWE_easy_007.mp3".
    QFile f(Aanikansio() + QStringLiteral("clips/%1_%2.mp3").arg(d.paketti).arg(d.numero, 3, 10, QChar(u'0')));
    // A clip file that cannot be opened still leaves its row in the list with empty bytes, so the
    // first test can name it.
    if (f.open(QIODevice::ReadOnly)) d.mp3 = f.readAll();
    t.push_back(d);
  }
  return t;
}

// Uses the clip number as the id as well. With harjoituksittain each clip also becomes the only
// clip of the exercise with the same number; otherwise no exercise ranges arise.
std::vector<mSounds::Pakattava_leike> Paketin_leikkeet(const std::vector<Demoleike>& kaikki, const QString& paketti,
                                                       bool harjoituksittain) {
  std::vector<mSounds::Pakattava_leike> t;
  for (const Demoleike& d : kaikki)
    if (d.paketti == paketti) t.push_back({d.numero, d.numero, harjoituksittain ? d.numero : 0, d.mp3});
  return t;
}

TEST(Demoleikkeet, ListanJokainenLeikeOnPieniOmaMp3) {
  const auto kaikki = Demoleikkeet();
  ASSERT_GE(kaikki.size(), 30u);
  for (const Demoleike& d : kaikki) {
    ASSERT_FALSE(d.mp3.isEmpty()) << d.teksti.toStdString();
    EXPECT_TRUE(d.kieli == u"sv" || d.kieli == u"fi");
    const auto virrat = platform::sound::findMp3Streams(d.mp3);
    // The packer matches clips to streams one to one, so each file has to hold exactly one.
    ASSERT_EQ(virrat.size(), 1u) << d.teksti.toStdString();
    EXPECT_EQ(virrat[0].format.channels, 1);
    EXPECT_GE(virrat[0].format.sampleRate, 16000);
    EXPECT_LE(virrat[0].format.sampleRate, 22050);
    // A spoken word or sentence at a low bit rate: the repository stays
    // small. A rule presentation's soundtrack ("SWE3s...") speaks longest.
    const int raja = d.paketti.startsWith(QStringLiteral("SWE3s")) ? 64 * 1024 : 32 * 1024;
    EXPECT_LT(d.mp3.size(), raja) << d.teksti.toStdString();
  }
  // Every row has a readable file by now, so equal counts show that the folder holds no clip that
  // the list leaves out.
  EXPECT_EQ(QDir(Aanikansio() + QStringLiteral("clips")).entryList({QStringLiteral("*.mp3")}).size(),
            int(kaikki.size()));
}

TEST(Demoleikkeet, PaketistaLeikattuDekoodautuuKutenErillinenJaValiOsuuIndeksiin) {
  const auto kaikki = Demoleikkeet();
  testsupport::TempFolder f;
  const QString polku = f.programPath() + QStringLiteral("SWE_easy");
  const auto sanat = Paketin_leikkeet(kaikki, QStringLiteral("SWE_easy"), false);
  ASSERT_GE(sanat.size(), 20u);
  ASSERT_TRUE(mSounds::Kirjoita_leiketiedosto(polku, sanat));

  const auto hakemisto =
      basAukko::Pura_leikehakemisto(f.read(QStringLiteral("SWE_easy.in2")));
  ASSERT_TRUE(hakemisto);
  const auto aikajana = platform::sound::Mp3Timeline::fromBytes(f.read(QStringLiteral("SWE_easy.snd")));
  ASSERT_TRUE(aikajana);
  const int taajuus = aikajana->format().sampleRate;
  for (const auto& s : sanat) {
    const auto leike = mSounds::Lue_äänipaketin_leike(polku + QStringLiteral(".snd"), s.Numero);
    // The cut has to be exact to the byte; a boundary off by one would leave bytes of the
    // neighbouring clip in it.
    ASSERT_EQ(leike, s.Mp3) << s.Numero;
    const auto erillinen = platform::sound::decodeMp3(s.Mp3);
    const auto leikattu = platform::sound::decodeMp3(*leike);
    ASSERT_TRUE(erillinen && leikattu);
    // Decoded alone, the cut clip gives the same samples as the source file, so being packed
    // between others changed nothing.
    EXPECT_EQ(leikattu->samples, erillinen->samples) << s.Numero;

    const LeikeTietue& rivi = hakemisto->Leikkeet[s.Numero];
    EXPECT_EQ(rivi.Tunnus, s.Numero);
    EXPECT_EQ(rivi.Leikenumero, s.Numero);
    // Decodes the row's range from the whole package, the way a player that seeks in the file
    // would hear it.
    const auto väli = aikajana->decodeMs(rivi.Alku, rivi.Loppu);
    ASSERT_TRUE(väli);
    // The range holds the clip's own samples to within 2 ms at either end.
    EXPECT_LE(std::abs(väli->frames() - erillinen->frames()), 2 * taajuus / 1000) << s.Numero;
  }
}

TEST(Demoleikkeet, OhjeidenValitHarjoituksittain) {
  // Each instruction clip is its own exercise here, so the ranges can be read straight from the
  // clip numbers.
  const auto ohjeet = Paketin_leikkeet(Demoleikkeet(), QStringLiteral("SWE_a01_ohje"), true);
  ASSERT_EQ(ohjeet.size(), 5u);
  const auto h = mSounds::Laske_leikehakemisto(ohjeet);
  ASSERT_TRUE(h);
  EXPECT_EQ(h->Harjoitusvälit.Alaraja, 1);
  // The table reaches the largest exercise number, 9, although there are only five clips. Exercise
  // 7 covers just row 7, and exercise 2, which has no clip, keeps (0, 0).
  EXPECT_EQ(h->Harjoitusvälit.Yläraja(), 9);
  EXPECT_EQ(h->Harjoitusvälit[7], (LeikeväliTietue{7, 7}));
  EXPECT_EQ(h->Harjoitusvälit[2], (LeikeväliTietue{0, 0}));
  // Number 1 is not used in this package, so its row exists but is all zeros.
  EXPECT_EQ(h->Leikkeet[1], LeikeTietue{});
  // Rows 5 and 6 are neighbours on the time line: one ends at the very millisecond where the other
  // starts.
  EXPECT_EQ(h->Leikkeet[6].Alku, h->Leikkeet[5].Loppu);
}

TEST(Demoleikkeet, PakkaajaHylkaaToistuvanNumeron) {
  const auto kaikki = Demoleikkeet();
  ASSERT_GE(kaikki.size(), 2u);
  // The ids differ here and only the clip number repeats, so it is the number that must be unique.
  EXPECT_FALSE(mSounds::Laske_leikehakemisto({{1, 1, 0, kaikki[0].mp3}, {1, 2, 0, kaikki[1].mp3}}));
  EXPECT_FALSE(mSounds::Laske_leikehakemisto({{0, 1, 0, kaikki[0].mp3}}));
  // The number is valid and the bytes are not empty, so the refusal has to come from decoding.
  EXPECT_FALSE(mSounds::Laske_leikehakemisto({{1, 1, 0, QByteArray("ei mp3")}}));
}

TEST(Demoleikkeet, MuistissaMuodostetutTavutOvatKirjoitetutTiedostot) {
  const auto sanat = Paketin_leikkeet(Demoleikkeet(), QStringLiteral("SWE_pal1"), false);
  ASSERT_EQ(sanat.size(), 3u);
  testsupport::TempFolder f;
  ASSERT_TRUE(mSounds::Kirjoita_leiketiedosto(f.programPath() + QStringLiteral("SWE_pal1"), sanat));
  // The list is passed by value, so the call above has not emptied the clips in sanat.
  const auto tavut = mSounds::Muodosta_leiketiedosto(sanat);
  ASSERT_TRUE(tavut);
  EXPECT_EQ(tavut->Snd, f.read(QStringLiteral("SWE_pal1.snd")));
  EXPECT_EQ(tavut->Ind, f.read(QStringLiteral("SWE_pal1.IND")));
  EXPECT_EQ(tavut->In2, f.read(QStringLiteral("SWE_pal1.in2")));
  EXPECT_FALSE(mSounds::Muodosta_leiketiedosto({{1, 1, 0, QByteArray("ei mp3")}}));
  // An empty list is refused as well, so no empty clip file is ever made.
  EXPECT_FALSE(mSounds::Muodosta_leiketiedosto({}));
}

}  // namespace
