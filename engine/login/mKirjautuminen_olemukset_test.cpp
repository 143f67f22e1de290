// The skin catalogue: packages scanned from a pictures folder built for each
// test, the trees, the choice by name and what a choice publishes.
#include "engine/login/mKirjautuminen_olemukset.h"

#include "engine/login/mKirjautuminen.h"
#include "engine/shell/Paketit.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mKäyttäjäasetukset.h"
#include "engine/shell/mMain.h"
#include "engine/shell/tuote.h"
#include "engine/toolbar/mKuvaPaketti.h"
#include "platform/testsupport/scriptedboxes.h"
#include "platform/testsupport/tempfolder.h"
#include "platform/testsupport/testhelpers.h"
#include "tools/content/formats/picture_package.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using namespace mKirjautuminen;

// Records what the login window would be told.
class Näkymä : public Olemuspuiden_näkymä {
 public:
  // Both calls write to one list, so a test can check the order between building and selecting as
  // well as the numbers.
  void Puu_rakennettu(int laji) override { tapahtumat << u"puu %1"_s.arg(laji); }
  void Solmu_valittu(int laji, int solmu) override { tapahtumat << u"valittu %1 %2"_s.arg(laji).arg(solmu); }
  QStringList tapahtumat;
};

// The catalogue, the trees, the current skins and the published paths are all shared globals. Each
// test therefore starts and ends with a reset, and gets a pictures folder of its own.
class Olemukset : public ::testing::Test {
 protected:
  // The product constants are set after the reset, and the test's folder after them, so that it is
  // the one that stands. The path ends in a backslash because package names are appended to it
  // directly.
  void SetUp() override {
    Nollaa();
    mAsetukset::Aseta_tuotevakiot();
    mAsetukset::Kansiot.Kuvat = kansio.programPath() + u"Kuvat\\"_s;
    QDir().mkpath(kansio.file(u"Kuvat"_s));
  }
  void TearDown() override { Nollaa(); }
  // The view pointer is cleared too: a test sets it to an object on its own stack, which is gone
  // by the time TearDown runs.
  static void Nollaa() {
    mKirjautuminen::Nollaa();
    mAsetukset::Nollaa();
    mKäyttäjäasetukset::Nollaa();
    mKuvaPaketti::Nollaa();
    mMain::Nollaa();
    mMain::Paketit = {};
    mTuote::Nykyinen = Tuote::Pelvio3;
    Olemusnäkymä = nullptr;
  }
  // A package whose entries are the stored paths given.
  void Paketti(const QString& nimi, const QStringList& polut) {
    // Each entry's content is merely its own path as bytes, no real picture: what these tests look
    // at are the names inside a package.
    std::vector<content::PackageEntry> kohdat;
    for (const QString& polku : polut) kohdat.push_back({polku, polku.toUtf8()});
    QString virhe;
    const auto tavut = content::writeKuvapaketti(kohdat, &virhe);
    // ASSERT returns from this helper only, which is why the helper must be void; the calling test
    // would go on.
    ASSERT_TRUE(tavut) << virhe.toStdString();
    kansio.write(u"Kuvat/"_s + nimi, *tavut);
  }
  // One package of each kind with the product's defaults.
  void Oletuspaketit() {
    // A background package gives one skin for each picture, while a bar or theme package takes its
    // name from its ".dat" entry. The bar's entry is written item first, "harmaa - perus", but the
    // skin is named group first, "perus - harmaa".
    Paketti(u"taustat.ptz"_s, {u"ruotsi 3.jpg"_s, u"talvi.jpg"_s});
    Paketti(u"harmaa.ppz"_s, {u"esikatselu.jpg"_s, u"olemus\\harmaa - perus.dat"_s});
    Paketti(u"antiikki.ttz"_s, {u"01.jpg"_s, u"teema\\antiikin_maailma.dat"_s});
  }
  QString Kuvat() const { return mAsetukset::Kansiot.Kuvat; }
  // The texts come in node order, groups and skins alike, so a position in this list plus one is
  // the node number.
  static QStringList Tekstit(int laji) {
    QStringList t;
    for (const Olemussolmu& s : Olemuspuut[static_cast<std::size_t>(laji)].Solmut) t << s.Teksti;
    return t;
  }
  testsupport::TempFolder kansio;
};

TEST_F(Olemukset, EveryPictureOfAMenuBackgroundPackageIsOneBackground) {
  Oletuspaketit();
  Paketti(u"viisi.ptz"_s, {u"a.jpg"_s, u"kuvat\\b.jpg"_s, u"c.jpg"_s, u"d.jpg"_s, u"e.jpg"_s});
  Lue_olemuspaketit();
  // The empty entry 0, two pictures from one package and five from the other: 1 + 2 + 5 = 8.
  ASSERT_EQ(Taustakuvalista.size(), 8u);
  EXPECT_EQ(Taustakuvalista[0], SkiniTietue{});
  EXPECT_EQ(Taustakuvalista[1], (SkiniTietue{u"ruotsi 3"_s, u"taustat.ptz"_s, u"taustat.ptz"_s, 0}));
  // Entries 1 and 2 come from the first package and 3 is "a", so "b" is entry 4. Its folder and
  // its extension are not part of the name.
  EXPECT_EQ(Taustakuvalista[4], (SkiniTietue{u"b"_s, u"viisi.ptz"_s, u"viisi.ptz"_s, 0}));
  EXPECT_EQ(Tekstit(0), (QStringList{u"ruotsi 3"_s, u"talvi"_s, u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s}));
  // Backgrounds have no group nodes, so here the node number and the catalogue index in the key
  // are the same.
  EXPECT_EQ(Olemuspuut[0].Solmu(3).Avain, u"nro3"_s);
}

// No skin is chosen by hand here: the scan builds the trees, and building them makes the defaults
// current.
TEST_F(Olemukset, DefaultsAreChosenAndPublished) {
  Oletuspaketit();
  Lue_olemuspaketit();
  const auto& k = mKäyttäjäasetukset::Käyttäjäasetukset;
  EXPECT_EQ(Valitut_olemukset.Taustakuva, (SkiniTietue{u"ruotsi 3"_s, u"taustat.ptz"_s, u"taustat.ptz"_s, 1}));
  // Node 1 is the group "perus", so the bar itself is node 2.
  EXPECT_EQ(Valitut_olemukset.Painikepalkki, (SkiniTietue{u"perus - harmaa"_s, u"perus"_s, u"harmaa.ppz"_s, 2}));
  EXPECT_EQ(Valitut_olemukset.Teema.Nimi, u"antiikin_maailma"_s);
  // The background's name is published in two places, the look and the settings, and both must
  // follow the choice.
  EXPECT_EQ(k.Olemus.Valikkotausta, u"ruotsi 3"_s);
  EXPECT_EQ(k.Asetukset.Valikkotausta, u"ruotsi 3"_s);
  EXPECT_EQ(k.Olemus.Painikepalkin_olemus, u"perus - harmaa"_s);
  EXPECT_EQ(k.Olemus.Teema, u"antiikin_maailma"_s);
  EXPECT_EQ(mMain::Paketit.Valikkotaustapaketti, Kuvat() + u"taustat.ptz"_s);
  EXPECT_EQ(mMain::Paketit.Painikepalkkipaketti, Kuvat() + u"harmaa.ppz"_s);
  EXPECT_EQ(mMain::Paketit.Teemapaketti, Kuvat() + u"antiikki.ttz"_s);
  // The package loader draws this background when asked for no name.
  EXPECT_EQ(mKuvaPaketti::Valikkotaustan_nimi, u"ruotsi 3"_s);
}

// The caller's text is left as typed when the name is found, while the current record takes the
// catalogue's own spelling.
TEST_F(Olemukset, NamesAreComparedInLowerCase) {
  Oletuspaketit();
  Lue_olemuspaketit();
  QString nimi = u"TALVI"_s;
  Valitse_olemus(Olemuslaji::Valikkotausta, nimi);
  EXPECT_EQ(nimi, u"TALVI"_s);
  EXPECT_EQ(Valitut_olemukset.Taustakuva.Nimi, u"talvi"_s);
  EXPECT_EQ(Valitut_olemukset.Taustakuva.Solmu, 2);
  EXPECT_EQ(Olemuspuut[0].Valittu, 2);
}

TEST_F(Olemukset, ButtonBarsGroupedAndFoundByFirstWordAndItem) {
  Oletuspaketit();
  Paketti(u"sininen.ppz"_s, {u"olemus\\sininen - perus.dat"_s});
  Paketti(u"meri.ppz"_s, {u"x\\aalto - meri.dat"_s});
  Paketti(u"kaksi.ppz"_s, {u"x\\vihreä - iso ryhmä.dat"_s});
  Lue_olemuspaketit();
  // Listing order: harmaa, kaksi, meri, sininen.
  EXPECT_EQ(Tekstit(1),
            (QStringList{u"perus"_s, u"harmaa"_s, u"iso ryhmä"_s, u"vihreä"_s, u"meri"_s, u"aalto"_s, u"sininen"_s}));
  // The group "perus" already exists when the last package is read, so no second group node is
  // added. "sininen" becomes node 7 but hangs from node 1.
  EXPECT_EQ(Olemuspuut[1].Solmu(7).Vanhempi, 1);
  EXPECT_EQ(Olemuspuut[1].Solmu(1).Kuva, u"parent"_s);

  // A literal goes to the overload that works on a copy. The calls below pass a variable, because
  // there the change made to the name is what is tested.
  Valitse_olemus(Olemuslaji::Painikepalkki, u"Perus - Sininen"_s);
  EXPECT_EQ(Valitut_olemukset.Painikepalkki, (SkiniTietue{u"perus - sininen"_s, u"perus"_s, u"sininen.ppz"_s, 7}));
  EXPECT_EQ(mMain::Paketit.Painikepalkkipaketti, Kuvat() + u"sininen.ppz"_s);

  // A stored name of three parts is cut to its last two.
  QString nimi = u"vanha - meri - aalto"_s;
  Valitse_olemus(Olemuslaji::Painikepalkki, nimi);
  EXPECT_EQ(nimi, u"meri - aalto"_s);
  EXPECT_EQ(Valitut_olemukset.Painikepalkki.Nimi, u"meri - aalto"_s);

  // A group with a blank in its name is never found: the default is taken
  // and the caller's name emptied.
  nimi = u"iso ryhmä - vihreä"_s;
  Valitse_olemus(Olemuslaji::Painikepalkki, nimi);
  EXPECT_TRUE(nimi.isEmpty());
  EXPECT_EQ(Valitut_olemukset.Painikepalkki.Nimi, u"perus - harmaa"_s);
}

// None of the product's default names is in these packages, so each kind falls back to the first
// node of its tree.
TEST_F(Olemukset, WithoutTheDefaultTheFirstNodeIsTaken) {
  Paketti(u"taustat.ptz"_s, {u"kesä.jpg"_s});
  Paketti(u"b.ppz"_s, {u"olemus\\sininen - meri.dat"_s});
  Paketti(u"t.ttz"_s, {u"teema\\pohjoinen.dat"_s});
  Lue_olemuspaketit();
  EXPECT_EQ(Valitut_olemukset.Taustakuva.Nimi, u"kesä"_s);
  EXPECT_EQ(Valitut_olemukset.Teema.Nimi, u"pohjoinen"_s);
  // The button bar is entry 1, but its node is node 1, the group.
  EXPECT_EQ(Valitut_olemukset.Painikepalkki, (SkiniTietue{u"meri - sininen"_s, u"meri"_s, u"b.ppz"_s, 1}));
}

TEST_F(Olemukset, ThemesOfOneNameInARowGiveOneNode) {
  Oletuspaketit();
  Paketti(u"b1.ttz"_s, {u"teema\\luonto.dat"_s});
  Paketti(u"b2.ttz"_s, {u"teema\\luonto.dat"_s});
  Paketti(u"c.ttz"_s, {u"teema\\kaupunki.dat"_s});
  Paketti(u"d.ttz"_s, {u"teema\\luonto.dat"_s});
  Paketti(u"e.ttz"_s, {u"01.jpg"_s});  // no ".dat": no theme
  Lue_olemuspaketit();
  // Every theme package with a ".dat" entry gets a catalogue entry, same name or not: the empty
  // one, antiikki, b1, b2, c and d make 6.
  EXPECT_EQ(Teemalista.size(), 6u);
  // Only neighbours of one name share a node. b2 follows b1 and adds none, but d comes after
  // "kaupunki", so "luonto" appears a second time.
  EXPECT_EQ(Tekstit(2), (QStringList{u"antiikin_maailma"_s, u"luonto"_s, u"kaupunki"_s, u"luonto"_s}));
  // The node of a theme and its catalogue entry are found by name.
  Valitse_olemus(Olemuslaji::Teema, u"KAUPUNKI"_s);
  // The shared node makes the numbers drift apart: "kaupunki" is node 3 but catalogue entry 4.
  // Taking the entry by node number would give b2.ttz instead of c.ttz.
  EXPECT_EQ(Valitut_olemukset.Teema, (SkiniTietue{u"kaupunki"_s, u"kaupunki"_s, u"c.ttz"_s, 3}));
}

TEST_F(Olemukset, SettingsFileKeysForceTheirSkin) {
  Oletuspaketit();
  Paketti(u"sininen.ppz"_s, {u"olemus\\sininen - perus.dat"_s});
  // The keys must be set before the scan, since the forced skins are chosen while the trees are
  // built. "Talvi" finds "talvi" because letter case does not count.
  mAsetukset::IniAsetukset.Valikkokuva = u"Talvi"_s;
  mAsetukset::IniAsetukset.Painikepalkki = u"perus - sininen"_s;
  Lue_olemuspaketit();
  EXPECT_EQ(Valitut_olemukset.Taustakuva.Nimi, u"talvi"_s);
  EXPECT_EQ(Valitut_olemukset.Painikepalkki.Nimi, u"perus - sininen"_s);
  // A button-bar value without "-" counts as "oletus".
  mAsetukset::IniAsetukset.Painikepalkki = u"sininen"_s;
  // Building the trees again is enough for a changed key to take effect; the catalogue from the
  // earlier scan is still there.
  Rakenna_olemuspuu();
  EXPECT_EQ(Valitut_olemukset.Painikepalkki.Nimi, u"perus - harmaa"_s);
}

TEST_F(Olemukset, TheWindowIsToldOfTreesAndSelections) {
  Oletuspaketit();
  Näkymä näkymä;
  // The view is connected before the scan, or it would miss the events. For each kind the tree is
  // reported first and its selection after, so the window has the node before it is told to show
  // it.
  Olemusnäkymä = &näkymä;
  Lue_olemuspaketit();
  EXPECT_EQ(näkymä.tapahtumat,
            (QStringList{u"puu 0"_s, u"valittu 0 1"_s, u"puu 1"_s, u"valittu 1 2"_s, u"puu 2"_s, u"valittu 2 1"_s}));
}

TEST_F(Olemukset, ANodeClickChangesTheRecordNotThePublishedName) {
  Oletuspaketit();
  Lue_olemuspaketit();
  // A click on a node replaces the whole current record, node number included, but the published
  // name stays at the earlier choice.
  Valitse_solmu(Olemuslaji::Valikkotausta, 2);
  EXPECT_EQ(Valitut_olemukset.Taustakuva, (SkiniTietue{u"talvi"_s, u"taustat.ptz"_s, u"taustat.ptz"_s, 2}));
  EXPECT_EQ(mKäyttäjäasetukset::Käyttäjäasetukset.Olemus.Valikkotausta, u"ruotsi 3"_s);
  // The settings window's apply takes a background by its name.
  Valitse_taustakuva_luettelosta(u"ruotsi 3"_s);
  EXPECT_EQ(Valitut_olemukset.Taustakuva, (SkiniTietue{u"ruotsi 3"_s, u"taustat.ptz"_s, u"taustat.ptz"_s, 1}));
  Valitse_taustakuva_luettelosta(u"ei ole"_s);
  // A name that no background has leaves the current one as it was; there is no fall back to a
  // default here, unlike in the choice by name.
  EXPECT_EQ(Valitut_olemukset.Taustakuva.Nimi, u"ruotsi 3"_s);
}

TEST_F(Olemukset, AMissingPicturesFolderEndsTheProgram) {
  // This folder is never created, so the scan stops before it looks for any package.
  mAsetukset::Kansiot.Kuvat = kansio.programPath() + u"Ei\\"_s;
  testsupport::boxes().expect(platform::msgbox::Ok, u"Olemuspolku viittaa kansioon, jota ei ole olemassa: "_s);
  testsupport::exitCodeOf([] { Lue_olemuspaketit(); });
  // The whole text is compared here, with the folder's path in it, so that the box tells which
  // folder is meant.
  EXPECT_EQ(testsupport::boxes().lastPrompt(), u"Olemuspolku viittaa kansioon, jota ei ole olemassa: \r\n"_s +
                                                   mAsetukset::Kansiot.Kuvat +
                                                   u"\r\n\r\nOhjelmaa ei voida käynnistää."_s);
  EXPECT_EQ(testsupport::boxes().shown().back().request.title, u"Virhe!"_s);
}

TEST_F(Olemukset, AKindWithoutUsablePackagesEndsTheProgram) {
  struct Rivi {
    QStringList puuttuvat;
    QString viesti;
  };
  Paketti(u"taustat.ptz"_s, {u"ruotsi 3.jpg"_s});
  Paketti(u"harmaa.ppz"_s, {u"olemus\\harmaa - perus.dat"_s});
  // Bars that name no bar (no ".dat", no " - ") count as none.
  Paketti(u"rikki.ppz"_s, {u"esikatselu.jpg"_s});
  // The good bar package is overwritten with bytes that are no package. Two ".ppz" files are now
  // in the folder, yet neither gives a bar, so the kind counts as empty.
  kansio.write(u"Kuvat/harmaa.ppz"_s, "ei paketti");
  // No theme package exists yet either, but the box speaks of bars: the kinds are read in order,
  // and the first empty one ends the program.
  testsupport::boxes().expect(platform::msgbox::Ok, u"Olemuskansiosta ei löytynyt yhtään painikepalkki-pakettia!"_s);
  testsupport::exitCodeOf([] { Lue_olemuspaketit(); });

  QFile::remove(kansio.file(u"Kuvat/harmaa.ppz"_s));
  QFile::remove(kansio.file(u"Kuvat/rikki.ppz"_s));
  // With a usable bar back in place the scan gets past that kind and stops at the themes.
  Paketti(u"harmaa.ppz"_s, {u"olemus\\harmaa - perus.dat"_s});
  testsupport::boxes().expect(platform::msgbox::Ok, u"Olemuskansiosta ei löytynyt yhtään teema-pakettia!"_s);
  testsupport::exitCodeOf([] { Lue_olemuspaketit(); });
}

TEST_F(Olemukset, LindroHasOneBarAndOneThemePackage) {
  mTuote::Nykyinen = Tuote::Lindro;
  // The constants are set again because SetUp set them while the other product was current.
  mAsetukset::Aseta_tuotevakiot();
  mAsetukset::Kansiot.Kuvat = u"K:\\kuvat\\"_s;
  // No scan is run and the catalogue is empty, so the name asked for plays no part: the bar and
  // the theme come out as the product's fixed packages.
  for (std::int16_t laji = 0; laji < Olemuslaji::Lajeja; ++laji) Valitse_olemus(laji, u"mitä tahansa"_s);
  const auto& olemus = mKäyttäjäasetukset::Käyttäjäasetukset.Olemus;
  EXPECT_EQ(olemus.Painikepalkin_olemus, u"bliukusin.ppz"_s);
  EXPECT_EQ(olemus.Teema, u"taustat.ptz"_s);
  // This product has no menu background of its own, so both its name and its package path stay
  // empty.
  EXPECT_TRUE(olemus.Valikkotausta.isEmpty());
  EXPECT_EQ(mMain::Paketit.Painikepalkkipaketti, u"K:\\kuvat\\bliukusin.ppz"_s);
  EXPECT_EQ(mMain::Paketit.Teemapaketti, u"K:\\kuvat\\taustat.ptz"_s);
  EXPECT_TRUE(mMain::Paketit.Valikkotaustapaketti.isEmpty());
}

}  // namespace
