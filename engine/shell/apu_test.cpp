/*
 * Exercises the small shared helpers of mYleinen together with the clean-up and exit sequences of
 * mYleinen and mMain. Table-driven tests run their cases through one loop, mostly printing the
 * failing input. Much of what the helpers work on is global: the drive roots, the word list, the
 * topic index, the text measurer and the registered steps. Tests therefore set that state first,
 * and those that fill a list, install a measurer or register steps put it back afterwards, so the
 * order in which they run does not matter.
 */
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/mMain.h"
#include "engine/shell/mYleinen.h"
#include "platform/files/paths.h"
#include "platform/runtime/mousepointer.h"
#include "platform/runtime/programend.h"
#include "platform/runtime/textmeasurer.h"
#include "platform/testsupport/tempfolder.h"
#include "platform/text/cp1252.h"
#include "platform/text/vbstrings.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

// The cast keeps the low 8 bits, so callers pass codes 0 to 255; the result is a string of one
// character.
QString Merkki(int koodi) { return QString(platform::cp1252ToChar(static_cast<std::uint8_t>(koodi))); }

// ---------------------------------------------------------------- Onko_olemassa

class Olemassaolo : public testing::Test {
protected:
  // Without drive roots a path on Q: has nothing to resolve to, which the "no such drive" cases
  // rely on.
  void SetUp() override {
    platform::clearDriveRoots();
    // The two extensions differ in case, so a lookup written the other way round shows that names
    // and patterns ignore case.
    kansio.write(u"kuvat/SSWE.KIZ"_s, "x");
    kansio.write(u"kuvat/PW.kiz"_s, "x");
  }
  testsupport::TempFolder kansio;
};

// Mode 1 asks for a file. Wildcards count in the last part of the path only: P?.KIZ finds PW.kiz,
// while ku*\SSWE.KIZ fails although the folder kuvat holds that file.
TEST_F(Olemassaolo, tiedostotila) {
  const QString juuri = kansio.programPath();
  struct Tapaus {
    QString polku;
    bool odotettu;
  } tapaukset[] = {
      {juuri + u"kuvat\\SSWE.KIZ"_s, true},
      {juuri + u"KUVAT\\sswe.kiz"_s, true},
      {juuri + u"kuvat\\puuttuu.kiz"_s, false},
      {juuri + u"kuvat"_s, false},      // a folder is no file
      {juuri + u"kuvat\\"_s, false},
      {juuri + u"kuvat\\*.kiz"_s, true},
      {juuri + u"kuvat\\P?.KIZ"_s, true},
      {juuri + u"kuvat\\*.zzz"_s, false},
      {juuri + u"ku*\\SSWE.KIZ"_s, false},
      {u"Q:\\kuvat\\SSWE.KIZ"_s, false},  // no such drive
      {QString(), false},
      {u"   "_s, false},
  };
  for (const Tapaus& t : tapaukset) {
    // Onko_olemassa rewrites its argument, so each case hands over a copy and keeps the original
    // for the comparison and the message.
    QString polku = t.polku;
    EXPECT_EQ(mYleinen::Onko_olemassa(polku, 1), t.odotettu) << t.polku.toStdString();
    EXPECT_EQ(polku, platform::vb::Trim(t.polku)) << "file mode only trims";
  }
}

// The caller's own variable comes back without the blanks at either end, ready to be used for
// opening the file.
TEST_F(Olemassaolo, polku_trimmataan_paikallaan) {
  QString polku = u"  "_s + kansio.programPath() + u"kuvat\\PW.kiz  "_s;
  EXPECT_TRUE(mYleinen::Onko_olemassa(polku, 1));
  EXPECT_EQ(polku, kansio.programPath() + u"kuvat\\PW.kiz"_s);
}

// Mode 0 asks for a folder. The backslash is added even when the answer is false, and one that is
// already there is not doubled; PW.kiz fails because it is a file.
TEST_F(Olemassaolo, kansiotila_lisää_kenoviivan) {
  struct Tapaus {
    QString polku;
    bool odotettu;
    QString jälkeen;
  } tapaukset[] = {
      {kansio.programPath() + u"kuvat"_s, true, kansio.programPath() + u"kuvat\\"_s},
      {kansio.programPath() + u"kuvat\\"_s, true, kansio.programPath() + u"kuvat\\"_s},
      {u" "_s + kansio.programPath() + u"Kuvat "_s, true, kansio.programPath() + u"Kuvat\\"_s},
      {kansio.programPath() + u"kuvat\\PW.kiz"_s, false, kansio.programPath() + u"kuvat\\PW.kiz\\"_s},
      {kansio.programPath() + u"eiole"_s, false, kansio.programPath() + u"eiole\\"_s},
      {u"Q:\\kuvat"_s, false, u"Q:\\kuvat\\"_s},
  };
  for (const Tapaus& t : tapaukset) {
    QString polku = t.polku;
    EXPECT_EQ(mYleinen::Onko_olemassa(polku, 0), t.odotettu) << t.polku.toStdString();
    EXPECT_EQ(polku, t.jälkeen);
  }
}

// ---------------------------------------------------------------- small helpers

TEST(Aseta_osoitin, asettaa_näytön_osoittimen) {
  mYleinen::Aseta_osoitin(11);
  EXPECT_EQ(platform::mousePointer(), 11);
  // Also puts the process-wide pointer back to 0, so that 11 does not stay set for later tests.
  mYleinen::Aseta_osoitin(0);
  EXPECT_EQ(platform::mousePointer(), 0);
}

// Trimming and dropping come before the cut: "en stor bil" loses "en", and "stor bil" cut to 5
// characters gives "stor " with its blank kept. A listed word with nothing after it, such as "the"
// alone, stays.
TEST(Etsi_sanakirjasana, pudottaa_luetellut_alkusanat) {
  // "a" and "a lot of" are both listed on purpose: stopping at the shorter one would leave "lot of
  // fun" instead of "fun".
  mYleisetTolp::Poikkeuslista = {u"the"_s, u"a"_s, u"a lot of"_s, u"en"_s};
  struct Tapaus {
    QString fraasi;
    std::int16_t pituus;
    QString odotettu;
  } tapaukset[] = {
      {u"the house"_s, 50, u"house"_s},
      {u"  The house  "_s, 50, u"house"_s},       // trimmed, case ignored
      {u"a lot of fun"_s, 50, u"fun"_s},          // the longest listed run goes
      {u"A LOT OF fun"_s, 50, u"fun"_s},
      {u"a lot"_s, 50, u"lot"_s},
      {u"house of the"_s, 50, u"house of the"_s}, // only leading words
      {u"huset"_s, 3, u"hus"_s},                  // no blank: cut to the length
      {u"en stor bil"_s, 5, u"stor "_s},
      {u"the"_s, 50, u"the"_s},
  };
  for (const Tapaus& t : tapaukset)
    EXPECT_EQ(mYleinen::Etsi_sanakirjasana(t.fraasi, t.pituus), t.odotettu) << t.fraasi.toStdString();
  // A failed EXPECT does not leave the test, so the global word list is emptied even then.
  mYleisetTolp::Nollaa();
}

// The accepted codes are a list and not a range: 198, 199, 208, 215 and 216 lie between accepted
// ones and are still refused, as are the small letters from 224 on.
TEST(Onko_aksenttikirjain, vain_luetellut_isot_kirjaimet) {
  const int kyllä[] = {192, 195, 197, 200, 203, 207, 209, 211, 214, 217, 219, 221};
  const int ei[] = {65, 191, 198, 199, 208, 215, 216, 222, 224, 229, 233, 255};
  for (int koodi : kyllä) EXPECT_TRUE(mYleinen::Onko_aksenttikirjain(Merkki(koodi))) << koodi;
  for (int koodi : ei) EXPECT_FALSE(mYleinen::Onko_aksenttikirjain(Merkki(koodi))) << koodi;
  EXPECT_FALSE(mYleinen::Onko_aksenttikirjain(QString()));
  // 192 is accepted alone, but the argument must be exactly one character, so two of them fail.
  EXPECT_FALSE(mYleinen::Onko_aksenttikirjain(u"ÀÀ"_s));
  EXPECT_FALSE(mYleinen::Onko_aksenttikirjain(u"\u0100"_s));  // outside the code page
}

// The codes 180, 145 and 146 and the backtick all become the plain apostrophe; double quotes pass
// through unchanged.
TEST(Yhtenäistä_heittomerkit, korvaa_neljä_merkkiä) {
  const QString teksti = u"it"_s + Merkki(180) + u"s `x` "_s + Merkki(145) + u"y"_s + Merkki(146) + u" \"z\""_s;
  EXPECT_EQ(mYleinen::Yhtenäistä_heittomerkit(teksti), u"it's 'x' 'y' \"z\""_s);
  EXPECT_EQ(mYleinen::Yhtenäistä_heittomerkit(QString()), QString());
}

// Styles 0 to 7 are written as three binary digits, highest bit first: 5 gives 101 and 2 gives
// 010. A style outside that range, such as 9 or -1, adds no digits at all.
TEST(Muotoilukoodi, merkki_ja_tyylin_bitit) {
  struct Tapaus {
    std::int32_t koodi, tyyli;
    QString odotettu;
  } tapaukset[] = {
      {66, 5, u"#B101"_s}, {66, 9, u"#B"_s},   {66, 0, u"#B000"_s},
      {66, 7, u"#B111"_s}, {66, -1, u"#B"_s},  {228, 2, u"#ä010"_s},
  };
  for (const Tapaus& t : tapaukset) EXPECT_EQ(mYleinen::Muotoilukoodi(t.koodi, t.tyyli), t.odotettu);
}

// ---------------------------------------------------------------- Sovita_fonttikoko

// Every character 0.6 em wide, a line 1.2 em high; notes the fonts asked for.
class Kirjaava_mittari : public platform::FixedTextMeasurer {
public:
  // Records the font first and then leaves the arithmetic to the base class, so watching the calls
  // does not change the sizes found.
  platform::TextExtent measure(const platform::TextFont& font, const QString& text, int wrap) const override {
    kysytyt.push_back(font);
    return FixedTextMeasurer::measure(font, text, wrap);
  }
  // Mutable because measure is const; the fonts stand in call order, the first request at the
  // front and the latest at the back.
  mutable std::vector<platform::TextFont> kysytyt;
};

class Fonttikoko : public testing::Test {
protected:
  void SetUp() override { platform::setTextMeasurer(&mittari); }
  // The measurer was installed as a pointer to a member of this fixture, so it is taken out before
  // the fixture is destroyed.
  void TearDown() override { platform::setTextMeasurer(nullptr); }
  Kirjaava_mittari mittari;
};

// A limit of 0 means no limit, and bounds of 0 stand for 8 and 48. A size must stay strictly below
// the limit: at 1800 twips size 15 needs 15 * 120 = 1800 and fails, so 14 is returned. The upper
// bound itself is never the answer, as 10 to 11 giving 10 shows.
TEST_F(Fonttikoko, binäärihaku) {
  // "abcdefghij" is 120 twips wide and 24 high per point of size.
  const QString teksti = u"abcdefghij"_s;
  struct Tapaus {
    std::int32_t leveys, korkeus;
    std::int16_t pienin, suurin;
    float odotettu;
  } tapaukset[] = {
      {0, 0, 0, 48, 47},        // fits at every size: maximum less one
      {0, 0, 0, 0, 47},
      {100000, 100000, 0, 0, 47},
      {1800, 0, 0, 0, 14},      // fits below 15
      {0, 240, 0, 0, 9},        // fits below 10
      {1800, 240, 0, 0, 9},
      {1, 0, 0, 0, 8},          // nothing fits: the minimum
      {1, 0, 12, 20, 12},
      {0, 0, 10, 11, 10},
      {0, 0, 10, 20, 19},
  };
  for (const Tapaus& t : tapaukset) {
    EXPECT_EQ(mYleinen::Sovita_fonttikoko(teksti, u"Arial"_s, t.leveys, t.korkeus, t.pienin, t.suurin), t.odotettu)
        << t.leveys << " " << t.korkeus << " " << t.pienin << " " << t.suurin;
  }
  // ASSERT leaves the test here, because front() on an empty vector is undefined.
  ASSERT_FALSE(mittari.kysytyt.empty());
  EXPECT_EQ(mittari.kysytyt.front().name, u"Arial"_s);
  EXPECT_FALSE(mittari.kysytyt.front().bold);
}

TEST_F(Fonttikoko, lindron_reuna_ja_lihavointi) {
  const QString teksti = u"abcdefghij"_s;
  // Size 14 is 1680 twips wide; the frame's 30 twips push it over 1700.
  EXPECT_EQ(mYleinen::Sovita_fonttikoko(teksti, u"Arial"_s, 1700, 0, 0, 0, 0, true), 14);
  // With the frame, size 14 needs 1680 + 30 = 1710 twips and is too wide; size 13 needs 1560 + 30
  // = 1590 and fits.
  EXPECT_EQ(mYleinen::Sovita_fonttikoko(teksti, u"Arial"_s, 1700, 0, 0, 0, 1, true), 13);
  EXPECT_TRUE(mittari.kysytyt.back().bold);
}

// ---------------------------------------------------------------- grammar topics

class Kielioppiaiheet : public testing::Test {
protected:
  // A topic's number is its index here, so the order matters. Entry 0 tests the lower end of the
  // search, and the repeated key 3.2 shows that the first match wins.
  void SetUp() override {
    mYleisetTolp::Aihehakemisto = {
        {u"nolla"_s, u"Ei haeta"_s},
        {u"3.2"_s, u"Verbien taivutus"_s},
        {u"A1"_s, u"Substantiivit"_s},
        {u"3.2"_s, u"Toinen samalla avaimella"_s},
    };
  }
  void TearDown() override { mYleisetTolp::Nollaa(); }
};

// Mode 1 returns the number and mode 0 the text. "keyA1#x" is cut at the first # and loses its
// "key" prefix, leaving A1, which is entry 2. Trailing null characters are dropped like blanks.
TEST_F(Kielioppiaiheet, hae_kielioppiaihe) {
  struct Tapaus {
    QString viittaus;
    int numero;  // -1 = empty value
    QString teksti;
  } tapaukset[] = {
      {u"3.2"_s, 1, u"Verbien taivutus"_s},
      {u"3.2#Alaotsikko#x"_s, 1, u"Verbien taivutus"_s},
      {u"  A1  "_s, 2, u"Substantiivit"_s},
      {u"A1"_s + QChar(u'\0') + QChar(u'\0'), 2, u"Substantiivit"_s},
      {u"keyA1"_s, 2, u"Substantiivit"_s},
      {u"keyA1#x"_s, 2, u"Substantiivit"_s},
      {u"key A1"_s, -1, {}},          // the blank after "key" stays
      {u"KeyA1"_s, -1, {}},           // "key" is case-sensitive
      {u"nolla"_s, -1, {}},           // index 0 is not searched
      {u"a1"_s, -1, {}},
      {u"#A1"_s, -1, {}},
      {QString(), -1, {}},
  };
  for (const Tapaus& t : tapaukset) {
    const QVariant numero = mYleinen::Hae_kielioppiaihe(t.viittaus, 1);
    const QVariant teksti = mYleinen::Hae_kielioppiaihe(t.viittaus, 0);
    // A missing topic is an invalid QVariant in both modes, not 0 or an empty text, so callers
    // have to test isValid.
    if (t.numero < 0) {
      EXPECT_FALSE(numero.isValid()) << t.viittaus.toStdString();
      EXPECT_FALSE(teksti.isValid()) << t.viittaus.toStdString();
      continue;
    }
    EXPECT_EQ(numero.typeId(), QMetaType::Short);
    EXPECT_EQ(numero.toInt(), t.numero) << t.viittaus.toStdString();
    EXPECT_EQ(teksti.toString(), t.teksti) << t.viittaus.toStdString();
  }
}

// Stricter and wider than Hae_kielioppiaihe at once: entry 0 is found, but a part after # is not
// cut off. A missing key gives -1, also when the index is empty.
TEST_F(Kielioppiaiheet, kielioppiaiheen_numero) {
  EXPECT_EQ(mYleinen::Kielioppiaiheen_numero(u"nolla"_s), 0);
  EXPECT_EQ(mYleinen::Kielioppiaiheen_numero(u" A1 "_s), 2);
  EXPECT_EQ(mYleinen::Kielioppiaiheen_numero(u"3.2"_s), 1);
  EXPECT_EQ(mYleinen::Kielioppiaiheen_numero(u"a1"_s), -1);
  EXPECT_EQ(mYleinen::Kielioppiaiheen_numero(u"3.2#x"_s), -1);
  mYleisetTolp::Nollaa();
  EXPECT_EQ(mYleinen::Kielioppiaiheen_numero(u"A1"_s), -1);
}

// Numbers are 16-bit: entries past 32767 cannot be numbered and are not found.
TEST_F(Kielioppiaiheet, numerot_mahtuvat_16_bittiin) {
  // The indexes now run from 0 to 32769; 32767 is the last that fits in 16 bits.
  mYleisetTolp::Aihehakemisto.resize(32770);
  mYleisetTolp::Aihehakemisto[32767] = {u"viimeinen"_s, u"V"_s};
  mYleisetTolp::Aihehakemisto[32769] = {u"yli"_s, u"Y"_s};
  EXPECT_EQ(mYleinen::Kielioppiaiheen_numero(u"viimeinen"_s), 32767);
  EXPECT_EQ(mYleinen::Hae_kielioppiaihe(u"viimeinen"_s, 1).toInt(), 32767);
  EXPECT_EQ(mYleinen::Kielioppiaiheen_numero(u"yli"_s), -1);
  EXPECT_FALSE(mYleinen::Hae_kielioppiaihe(u"yli"_s, 1).isValid());
}

// ---------------------------------------------------------------- clean-up and exit

TEST(Siivoa, kaikki_vaiheet_järjestyksessä_virheistä_huolimatta) {
  // Removes steps registered earlier in the process, which would otherwise run here too.
  mYleinen::Nollaa();
  QStringList ajetut;
  mYleinen::Lisää_siivousvaihe([&] { ajetut << u"äänet"_s; });
  mYleinen::Lisää_siivousvaihe([&] {
    // Logged before the throw, so the list proves that the failing step was reached.
    ajetut << u"muisti"_s;
    throw std::runtime_error("vapautus epäonnistui");
  });
  mYleinen::Lisää_siivousvaihe([&] { ajetut << u"kuvat"_s; });
  mYleinen::Siivoa();
  EXPECT_EQ(ajetut, (QStringList{u"äänet"_s, u"muisti"_s, u"kuvat"_s}));
  // The steps hold a reference to the local list and must be gone before it is. The second Siivoa
  // then has nothing to run, and the count stays at 3.
  mYleinen::Nollaa();
  mYleinen::Siivoa();
  EXPECT_EQ(ajetut.size(), 3);
}

TEST(Lopeta_ohjelma, vaiheet_järjestyksessä_sitten_loppu) {
  mMain::Nollaa();
  QStringList ajetut;
  mMain::Lisää_lopetusvaihe([&](const QString& lomake) { ajetut << u"tallennus:"_s + lomake; });
  mMain::Lisää_lopetusvaihe([&](const QString&) {
    ajetut << u"kirja"_s;
    throw std::runtime_error("ei kirjaohjelmaa");
  });
  mMain::Lisää_lopetusvaihe([&](const QString&) { ajetut << u"kuvat"_s; });
  // The exit arrives as an exception; catching it by hand gives access to exitCode.
  try {
    mMain::Lopeta_ohjelma(u"frmPäävalikko"_s);
  } catch (const platform::ProgramEnded& e) {
    EXPECT_EQ(e.exitCode, 0);
  }
  EXPECT_EQ(ajetut, (QStringList{u"tallennus:frmPäävalikko"_s, u"kirja"_s, u"kuvat"_s}));
  // These steps also refer to a local list, so they may not outlive the test.
  mMain::Nollaa();
}

// A step that ends the program again (a reader failing while the pupil data
// are saved) ends it at once instead of starting the exit over.
TEST(Lopeta_ohjelma, sisäkkäinen_lopetus_päättää_heti) {
  mMain::Nollaa();
  int tallennukset = 0;
  mMain::Lisää_lopetusvaihe([&](const QString&) {
    ++tallennukset;
    // Throws straight out through the running step. Starting the exit over would run this step
    // again and raise the count past 1.
    mMain::Lopeta_ohjelma();
  });
  EXPECT_THROW(mMain::Lopeta_ohjelma(), platform::ProgramEnded);
  EXPECT_EQ(tallennukset, 1);
  // The mark of a running exit is gone once the exception has left, so a new call runs the steps
  // again and the count becomes 2.
  EXPECT_THROW(mMain::Lopeta_ohjelma(), platform::ProgramEnded);
  EXPECT_EQ(tallennukset, 2);
  mMain::Nollaa();
}

}  // namespace
