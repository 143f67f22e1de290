/*
 * Gives each test a known menu state: SetUp writes the grid and theme files, then fills the module
 * globals for types, levels and exercises directly instead of through their readers. A test calls
 * Valikko() to open the window and then drives it with Näppäin, Osoita and Napsauta. An exercise
 * started there reaches a registered Näytä_modaalisena function, whose window copies the current
 * exercise into static fields and unloads itself, so the test reads those fields afterwards. Since
 * all of this state is global, Nollaa runs both before and after a test.
 */
#pragma once
// What the main menu's tests share: a small menu grid, course table, type
// list and theme in a temporary data folder, the bars set up, and an
// exercise window that records what it saw and closes itself.
#include "engine/menu/Valikkoikkuna.h"
#include "engine/menu/frmPäävalikko.h"
#include "engine/menu/mValikkoMain_käynnistys.h"
#include "engine/menu/mValikkoMain_lukijat.h"
#include "engine/menu/mValikkoMain_navigointi.h"
#include "engine/scoring/Oppilastulokset.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/toolbar/bars/Palkkitesti.h"
#include "tools/content/formats/lines_file.h"

#include <QTimer>

namespace valikkotesti {

// An exercise window: it notes the current exercise when it shows and
// closes at once.
class frmHarjoitus : public palkkitesti::frmTestipalkki {
public:
  explicit frmHarjoitus(const QString& nimi) : frmTestipalkki(nimi) {}
  void Form_Activate() override {
    Näkyi = true;
    Tyyppi = mHarjoitukset::Nykyinen_tyyppi;
    Alityyppi = mHarjoitukset::Nykyinen_alityyppi;
    Osa = mHarjoitukset::Tripla_osa;
    Taso = mHarjoitukset::Nykyinen_taso;
    Ryhmä = mHarjoitukset::Nykyinen_ryhmä;
    Otsikko = mVxPalkkiKoodi::Otsikkoteksti;
    Aihe = mHarjoitukset::Nykyinen_aihe;
    Käynnissä = mVxPalkkiKutsut::Harjoitus_käynnissä;
    // Unloading waits for the next turn of the event loop, so that the window is not taken down
    // while its own activation handler is still running.
    QTimer::singleShot(0, [this] { platform::forms::Unload(*this); });
  }
  // Static, because the window is gone by the time a test looks at what it saw. All exercise
  // windows share this one set, so a later window overwrites the values of an earlier one.
  inline static bool Näkyi = false, Käynnissä = false;
  inline static std::int16_t Tyyppi = 0, Alityyppi = 0, Osa = 0, Taso = 0, Ryhmä = 0;
  inline static QString Otsikko, Aihe;
  static void Nollaa() {
    Näkyi = Käynnissä = false;
    Tyyppi = Alityyppi = Osa = Taso = Ryhmä = 0;
    Otsikko.clear();
    Aihe.clear();
  }
};
class FrmAukko : public frmHarjoitus {
public:
  FrmAukko() : frmHarjoitus(QStringLiteral("FrmAukko")) {}
};
class frmYhdistely : public frmHarjoitus {
public:
  frmYhdistely() : frmHarjoitus(QStringLiteral("frmYhdistely")) {}
};

// Has the signature the launcher registers. The record is ignored, since the window takes the
// exercise from the mHarjoitukset globals. The modal Show returns after the window has unloaded
// itself, and collectUnloaded then clears it away before control goes back to the menu.
template <class F>
void Näytä_modaalisena(const HarjoitusKohtaTietue&) {
  platform::forms::Load<F>().Show(1);
  platform::forms::collectUnloaded();
}

// Column 0: Verbit (opens 1), Substantiivit (opens 2), exercise 9.
// Column 1: exercises 1 and 2, Pronominit (opens 3). Column 2: exercise 4.
// Column 3: the parts Aukko, Cloze and Valinta of exercise 5.
inline QString Ruudukko() {
  // The first line is the index of the last column, so 3 means four columns; the second is the row
  // count. A column is its cell count followed by text, number and flag for each cell. With an
  // empty flag the number is the column the cell opens, with #TRUE# it is an exercise.
  return QStringLiteral(
      "3\n3\n"
      "3\nVerbit\n1\n\nSubstantiivit\n2\n\nPikatesti\n9\n#TRUE#\n"
      "3\nPreesens\n1\n#TRUE#\nYhdistä sanat\n2\n#TRUE#\nPronominit\n3\n\n"
      "1\nSanaristikko\n4\n#TRUE#\n"
      "3\nAukko\n5\n#TRUE#\nCloze\n5\n#TRUE#\nValinta\n5\n#TRUE#\n");
}

class Valikkotesti : public palkkitesti::Palkkitesti {
protected:
  void SetUp() override {
    Palkkitesti::SetUp();
    Nollaa();
    using namespace Qt::StringLiterals;
    // The name must match the book number and level letters set below: "3" and "AKE" give
    // 3_AKE.var.
    Kirjoita(u"3_AKE.var"_s, Ruudukko());
    Kirjoita(u"Oletus.mtk"_s, u"NIMI = Testi\nVALIKKOCOLOR = 220 220 220\n"_s);
    mAsetukset::Kansiot.Data = kansio.programPath();
    mAsetukset::Kansiot.Tehtavat = kansio.programPath();
    mAsetukset::Kansiot.Aanet = kansio.programPath();
    mAsetukset::Tuotevakiot.Kirjanumero = u"3"_s;
    mAsetukset::Tuotevakiot.Kielitunnus = u"SWE"_s;
    mMain::Tasokirjaimet = u"AKE"_s;
    mMain::Tasokoodit = u"A AK KA K AK KA EK KE E EK KE"_s;
    mValikkoMain::Teematiedosto = kansio.programPath() + u"Oletus.mtk"_s;
    mSounds::Alusta_harjoitustyypit();
    // The last entry's first two names differ, and exercise 9 below carries the second of them.
    mValikkoMain::Harjoitustyyppitiedot = {{u"Aukko"_s, u"Aukko"_s, u"A"_s},
                                          {u"Yhdistely"_s, u"Yhdistely"_s, u"Y"_s},
                                          {u"Ristikko"_s, u"Ristikko"_s, u"R"_s},
                                          {u"Tripla"_s, u"Tripla"_s, u"T"_s},
                                          {u"Osuma"_s, u"Sanaosuma"_s, u"O"_s}};
    // Holds the last index and not the number of entries: 4 for the five types above, as
    // Lue_tyyppilista leaves it.
    mValikkoMain::Harjoitustyyppien_määrä = 4;
    mValikkoMain::Tasolista = {0, 3, 5, 7};
    auto& k = mHarjoitukset::Harjoituskohdat;
    // Row 0 stays empty and the exercises take rows 1 to 5. Row and number part ways from row 3
    // on, which holds exercise 4, so a mix-up of the two shows in the tests. The number index is
    // not built here; the window's Form_Load does it.
    k.assign(6, {});
    k[1] = {u"Verbit"_s, {}, u"Preesens"_s, 1, u"A"_s, u"Aukko"_s, 0, 0, 0, 0, {}};
    k[2] = {u"Verbit"_s, {}, u"Yhdistä sanat"_s, 2, u"EK"_s, u"Yhdistely"_s, 1, 0, 0, 0, {}};
    k[3] = {u"Substantiivit"_s, {}, u"Sanaristikko"_s, 4, u"E"_s, u"Ristikko"_s, 1, 0, 0, 0, {}};
    k[4] = {u"Verbit"_s, {}, u"Pronominit"_s, 5, u"KA"_s, u"Tripla"_s, 1, 1, 2, 1, {}};
    k[5] = {u"Verbit"_s, {}, u"Pikatesti"_s, 9, u"AK"_s, u"Sanaosuma"_s, 1, 0, 0, 0, {}};
    mHarjoitukset::Harjoituskohtien_määrä = 5;
    auto& t = mYleisetTolp::Oppilastulokset;
    // Ten entries, so that index 9, the highest exercise number in the table, is still in range.
    t.Harjoitustulokset.assign(10, 0.0);
    t.Suorituskerrat.assign(10, 0);
    mKirjautuminen::Valitut_tasot = {0, -1, -1, -1};
    // The same binding as in Kytke_kulkuun, which this fixture does not call: a typed number
    // becomes a menu path, and the path selects the cell.
    Palkin_palvelut::Valitse_valikkokohta = [](std::int16_t n) {
      mValikkoMain::Valitse_valikkokohta(mValikkoMain::Valikkopolku(n));
    };
    mValikkoMain::Rekisteröi_harjoitusikkuna(Harjoitustyyppi::Yhdistely, Näytä_modaalisena<frmYhdistely>);
    for (std::int16_t tyyppi = Harjoitustyyppi::Aukko; tyyppi <= Harjoitustyyppi::Sääntö; ++tyyppi)
      mValikkoMain::Rekisteröi_harjoitusikkuna(tyyppi, Näytä_modaalisena<FrmAukko>);
  }
  void TearDown() override {
    Nollaa();
    Palkkitesti::TearDown();
  }
  static void Nollaa() {
    mValikkoMain::Nollaa();
    mValikkoMain::Nollaa_käynnistys();
    mYleisetTolp::Nollaa();
    mYleisetTolp::Oppilastulokset = {};
    mSounds::Harjoitustyypit.clear();
    mMain::Nollaa();
    frmHarjoitus::Nollaa();
  }
  void Kirjoita(const QString& nimi, const QString& teksti) {
    kansio.write(nimi, content::encodeLinesFile(teksti, nullptr).value());
  }
  // The bars are set up before the window loads, because its loading and drawing use them.
  // Form_Resize is called directly, so the layout and the first full drawing are done when the
  // window is returned, whether or not a resize event arrived.
  frmPäävalikko& Valikko() {
    mVxPalkkiKoodi::Alusta_painikepalkki();
    frmPäävalikko& v = platform::forms::Load<frmPäävalikko>();
    v.Show();
    platform::DoEvents();
    v.Form_Resize();
    return v;
  }
  // Form_KeyDown takes the code by reference; a change made there stays in this copy.
  static void Näppäin(frmPäävalikko& v, int koodi) { v.Form_KeyDown(koodi, 0); }
  // The pointer over a row of a box (rows from 1), then released there.
  static void Osoita(int laatikko, int rivi) {
    // Aims at the middle of the row: with a row height of 20, row 2 gives 1.5 * 20 = 30, halfway
    // between 20 and 40.
    const float y = (rivi - 0.5f) * mValikkoMain::Tyyli().Rivikorkeus;
    // Forgets a pointer place kept from earlier, so that it has no say in how this move is taken.
    mValikkoMain::Näppäilyn_hiiripaikka.reset();
    mValikkoMain::Hiiri_laatikon_päällä(laatikko, y);
  }
  // The pointer is moved to the row first, as with a real mouse, and released at the same height.
  static void Napsauta(int laatikko, int rivi) {
    Osoita(laatikko, rivi);
    mValikkoMain::Hiiri_vapautettu(laatikko, (rivi - 0.5f) * mValikkoMain::Tyyli().Rivikorkeus);
  }
};

}  // namespace valikkotesti
