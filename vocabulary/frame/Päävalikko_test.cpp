/*
 * Drives a loaded main menu through its event handlers and checks the outcome in the global state,
 * the message boxes, the test printers and the files of a temporary folder. A test sets the
 * globals that loading reads before it calls Avaa, and those that loading would overwrite after
 * it. Expected boxes and modal answerers must be in place before the handler is called, because
 * the handler does not return until its window has been answered. Quitting ends the program, so it
 * runs inside exitCodeOf, which gives back the exit code.
 */
#include "vocabulary/frame/Päävalikko.h"

#include "vocabulary/frame/Asetus2.h"
#include "vocabulary/frame/Ohjeformi.h"
#include "vocabulary/frame/Raportin_tulostus.h"
#include "vocabulary/frame/frm_Emerkit.h"
#include "vocabulary/startup/Aloitustaulut.h"
#include "vocabulary/frame/Kehystesti.h"
#include "vocabulary/startup/Harjoitustila.h"

#include "platform/files/paths.h"
#include "platform/runtime/mousepointer.h"
#include "platform/testsupport/modalwindows.h"
#include "platform/testsupport/testhelpers.h"
#include "platform/testsupport/testprinters.h"


using namespace Qt::StringLiterals;

namespace {

// Gives the tests a small word list and a sound mode taken from the pupil, but leaves loading the
// menu to the test itself.
class Päävalikkotesti : public Kehystesti {
protected:
  void SetUp() override {
    Kehystesti::SetUp();
    GLOBAL::Äänitila = 2;  // the pupil's own choice: position 46 ("1")
    // Six picture words are just enough to leave all the exercises usable; with five, seven of
    // them turn grey.
    Sanat(10, 6);
  }
  Päävalikko& Avaa() { return platform::forms::Load<Päävalikko>(); }
  // A printer is installed: the report printed at quit reaches it (a PDF
  // file of the test's printers) and the box names that file.
  static void Tulostin_asennettu() { testsupport::printers().installed = true; }
  // Gives the type numbers of the disabled pictures in rising order, one more than their indexes,
  // so that the lists compare directly with the exercise types.
  static std::vector<int> Harmaat(Päävalikko& v) {
    std::vector<int> tyypit;
    for (int i = 0; i < 18; ++i)
      if (!v.Kuva(i).Enabled()) tyypit.push_back(i + 1);
    return tyypit;
  }
};

// Six columns and three rows. A cell 2410 wide and a gap of 100 make a step of 2510, so column 5
// begins at 175 + 5 * 2510 = 12725. Rows step by 3089 + 100 = 3189, so index 17 on the last row
// begins at 175 + 2 * 3189 = 6553. Index 6 is the first cell of the second row.
TEST_F(Päävalikkotesti, ruudukon_solut_esimerkin_mukaan) {
  const auto solu = [](int i) { return Päävalikko::Ruudukon_solu(15160, 9668, i); };
  EXPECT_EQ(solu(0).Leveys, 2410);
  EXPECT_EQ(solu(0).Korkeus, 3089);
  EXPECT_EQ(solu(5).Vasen, 12725);
  EXPECT_EQ(solu(5).Ylä, 175);
  EXPECT_EQ(solu(6).Vasen, 175);
  EXPECT_EQ(solu(6).Ylä, 3364);
  EXPECT_EQ(solu(17).Vasen, 12725);
  EXPECT_EQ(solu(17).Ylä, 6553);
}

TEST_F(Päävalikkotesti, harjoitukset_harmaantuvat_tarpeiden_mukaan) {
  struct Tapaus {
    const char* nimi;
    std::int16_t ääni;
    int kuvallisia;
    std::vector<int> harmaat;
  };
  // Sound off greys 2, 4, 15 and 16; fewer than six picture words grey the longer list. One menu
  // serves all the cases, so the third also shows that 15 and 16 become usable again.
  const std::vector<Tapaus> tapaukset{
      {"kaikki_käytettävissä", -1, 6, {}},
      {"puhe_pois", 0, 6, {2, 4, 15, 16}},
      {"viisi_kuvasanaa", -1, 5, {1, 2, 3, 4, 6, 14, 18}},
      {"pyydetyt_äänet", 3, 6, {}},
  };
  auto& v = Avaa();
  for (const auto& t : tapaukset) {
    SCOPED_TRACE(t.nimi);
    // Set after loading, because loading puts its own value into the sound mode;
    // Lataa_päävalikon_kuvat then works from these two numbers.
    GLOBAL::Äänitila = t.ääni;
    MODULE1::Kuvasanamäärä = static_cast<std::int16_t>(t.kuvallisia);
    v.Lataa_päävalikon_kuvat();
    EXPECT_EQ(Harmaat(v), t.harmaat);
  }
}

// The mode 2 given in SetUp turns into the pupil's -1 here and leaves the speaker usable. The
// background number is a character's code, for 'k' 107.
TEST_F(Päävalikkotesti, lataus_lukee_oppilaan_äänitilan_ja_nimet) {
  auto& v = Avaa();
  EXPECT_EQ(GLOBAL::Äänitila, -1);
  EXPECT_TRUE(v.OL_Kaiutin.Enabled());
  EXPECT_EQ(MODULE1::Istunnon_tulokset.Tyypit[0].Nimi, u"Kuvasana");
  EXPECT_EQ(MODULE1::Istunnon_tulokset.Tyypit[17].Nimi, u"Isokuva");
  EXPECT_EQ(MODULE1::Taustakuvan_numero, u'k');
  EXPECT_EQ(v.Caption(), GLOBAL::Ohjelman_nimi);
  // The theme button has its own picture, so it is not an invisible spot.
  EXPECT_FALSE(v.Avaa_käyttikset.Picture().isNull());
}

TEST_F(Päävalikkotesti, asetustiedoston_äänitila_lukitsee_kaiuttimen) {
  // Any mode but the 2 of SetUp stands for a choice already made: loading keeps the 3 and disables
  // the speaker.
  GLOBAL::Äänitila = 3;
  auto& v = Avaa();
  EXPECT_EQ(GLOBAL::Äänitila, 3);
  EXPECT_FALSE(v.OL_Kaiutin.Enabled());
}

TEST_F(Päävalikkotesti, kaiutin_kiertää_tilat) {
  auto& v = Avaa();
  // Starts from mode 0 and releases the given button three times inside the speaker, which must
  // bring the mode back to 0.
  const auto kierros = [&](int nappi) {
    std::vector<std::int16_t> tilat;
    GLOBAL::Äänitila = 0;
    for (int i = 0; i < 3; ++i) {
      v.OL_Kaiutin_MouseUp(nappi, 0, 10, 10);
      tilat.push_back(GLOBAL::Äänitila);
    }
    return tilat;
  };
  EXPECT_EQ(kierros(1), (std::vector<std::int16_t>{-1, 3, 0}));
  EXPECT_EQ(kierros(2), (std::vector<std::int16_t>{3, -1, 0}));
  // Off greys the speech exercises, on brings them back.
  EXPECT_EQ(Harmaat(v), (std::vector<int>{2, 4, 15, 16}));
  // One left release takes the mode from 0 to -1, and the handler reloads the pictures by itself.
  v.OL_Kaiutin_MouseUp(1, 0, 10, 10);
  EXPECT_TRUE(Harmaat(v).empty());
}

TEST_F(Päävalikkotesti, taustakuvan_askel_pysyy_rajoissa_ja_yhdessä_merkissä) {
  GLOBAL::Teemakuvamäärä = 40;
  auto& v = Avaa();
  MODULE1::Taustakuvan_numero = 40;
  // The plus and minus of the number pad. The range runs from 1 to Teemakuvamäärä, here 40, and a
  // step past either end leaves the number alone.
  int plus = 107, miinus = 109;
  v.Form_KeyDown(plus, 0);
  EXPECT_EQ(MODULE1::Taustakuvan_numero, 40);
  MODULE1::Taustakuvan_numero = 33;
  v.Form_KeyDown(miinus, 0);
  // Number 32 is stored as the character with that code, a space. The settings string must still
  // be 51 characters long, so the space may not be trimmed or written as digits.
  EXPECT_EQ(MODULE1::Taustakuvan_numero, 32);
  EXPECT_EQ(MODULE1::Nykyinen_oppilas.Asetusjono.size(), 51);
  EXPECT_EQ(MODULE1::Nykyinen_oppilas.Asetusjono.at(48), QChar(32));
  MODULE1::Taustakuvan_numero = 1;
  v.Form_KeyDown(miinus, 0);
  EXPECT_EQ(MODULE1::Taustakuvan_numero, 1);
  // The main keyboard's + does nothing.
  int muu = 187;
  v.Form_KeyDown(muu, 0);
  EXPECT_EQ(MODULE1::Taustakuvan_numero, 1);
}

TEST_F(Päävalikkotesti, näppäimet_ja_toimintaesto) {
  auto& v = Avaa();
  testsupport::ModalAnswerer kupla([] { return platform::forms::Loaded<Ohjeformi>(); },
                                   [](platform::Form& f) { static_cast<Ohjeformi&>(f).Kupla_Palaa_Click(); });
  // F1 and Esc go through Form_KeyDown to the same commands as the buttons.
  int f1 = 112, esc = 27;
  v.Form_KeyDown(f1, 0);
  EXPECT_EQ(kupla.answered(), 1);
  EXPECT_EQ(MODULE1::Ohjeviesti, 59);
  // With the balloon marked as open, F1 opens no second one and the count stays at 1. The mark
  // stays on for the Esc below, which shows that quitting does not ask about it.
  MODULE1::Toimintaesto[MODULE1::Puhekupla_auki] = -1;
  v.Form_KeyDown(f1, 0);
  EXPECT_EQ(kupla.answered(), 1);
  // The quit question comes all the same; No leaves the menu as it was.
  testsupport::boxes().expect(platform::msgbox::No, u"Haluatko varmasti lopettaa?"_s);
  v.Form_KeyDown(esc, 0);
  EXPECT_TRUE(v.Visible());
}

TEST_F(Päävalikkotesti, lopetus_ei_kysy_tiimalasin_aikana) {
  auto& v = Avaa();
  // No box is expected here, so a quit question would show up in the list; the pointer is put back
  // before the check.
  platform::setMousePointer(11);
  v.OL_Lopeta_MouseUp(1, 0, 10, 10);
  platform::setMousePointer(0);
  EXPECT_TRUE(testsupport::boxes().shown().empty());
}

TEST_F(Päävalikkotesti, lopetus_tallentaa_oppilaan_ja_tulokset) {
  GLOBAL::Perusasetukset.PisteidenTallennus = -1;
  MODULE1::Nykyinen_oppilas.Nimi = MODULE1::Kiinteä(u"Anna Alanko"_s, 50);
  auto& v = Avaa();
  GLOBAL::Harjoitustila.Tuloksia = -1;
  // Set after Avaa, so that these are the values at quit and not the ones loaded from the pupil.
  GLOBAL::Äänitila = 3;
  GLOBAL::Kotilause_näkyy = 0;
  Tulostin_asennettu();
  testsupport::boxes().expect(platform::msgbox::Yes, u"Ohjelman sulkeminen"_s);
  EXPECT_EQ(testsupport::exitCodeOf([&] { v.OL_Lopeta_MouseUp(1, 0, 10, 10); }), 0);
  // Reading the pupil back replaces the one in memory, so the checks below see what reached the
  // file. The first of the three characters is the sound mode 3, where the pupil began with 1.
  MODULE1::Lue_oppilas(MODULE1::Oppilastiedoston_polku(MODULE1::Nykyinen_oppilas.Nimi));
  EXPECT_EQ(MODULE1::Nykyinen_oppilas.Asetusjono.mid(45, 3), u"310");
  EXPECT_TRUE(YLEISET::Tiedosto_olemassa(MODULE1::Tulostiedoston_polku(MODULE1::Nykyinen_oppilas.Nimi)));
  // Printing at quit only when the settings ask for it.
  EXPECT_EQ(testsupport::printers().printersMade(), 0);
}

TEST_F(Päävalikkotesti, ilman_kirjoitinta_lopetus_ei_tulosta) {
  // The report is asked for but no printer is installed: the quit question is the only box, and no
  // file appears in the printers' folder.
  GLOBAL::Perusasetukset.Raportti = -1;
  auto& v = Avaa();
  GLOBAL::Harjoitustila.Tuloksia = -1;
  testsupport::boxes().expect(platform::msgbox::Yes, u"Ohjelman sulkeminen"_s);
  EXPECT_EQ(testsupport::exitCodeOf([&] { v.OL_Lopeta_MouseUp(1, 0, 10, 10); }), 0);
  EXPECT_EQ(testsupport::boxes().shown().size(), 1u);
  EXPECT_TRUE(QDir(testsupport::printers().fileFolder()).entryList(QDir::Files).isEmpty());
}

TEST_F(Päävalikkotesti, nimetön_oppilas_ei_tallenna_mutta_raportti_tulostuu) {
  GLOBAL::Perusasetukset.PisteidenTallennus = -1;
  // The report does not depend on the pupil having a name, while saving does. The boxes come in
  // this order: the quit question, then the name of the printed file.
  GLOBAL::Perusasetukset.Raportti = -1;
  auto& v = Avaa();
  GLOBAL::Harjoitustila.Tuloksia = -1;
  Tulostin_asennettu();
  testsupport::boxes().expect(platform::msgbox::Yes, u"Ohjelman sulkeminen"_s);
  testsupport::boxes().expect(platform::msgbox::Ok, u"Tuloste tallennettiin tiedostoon"_s);
  EXPECT_EQ(testsupport::exitCodeOf([&] { v.OL_Lopeta_MouseUp(1, 0, 10, 10); }), 0);
  EXPECT_EQ(testsupport::printers().printersMade(), 1);
  // The path of the PDF is taken from the text of the last box, so the box is checked along with
  // the file.
  EXPECT_GE(testsupport::pdfPages(testsupport::printedFile(testsupport::boxes().lastPrompt())), 1);
  EXPECT_TRUE(QDir(kansio.file(u"Oppilaat"_s)).entryList(QDir::Files).isEmpty());
}

TEST_F(Päävalikkotesti, harjoitus_näytetään_ja_valikko_palaa) {
  auto& v = Avaa();
  QStringList tapahtumat;
  Päävalikon_tehtävät::Tehtäväikkunat[5] = {
      [&] {
        tapahtumat << u"näytä %1 %2 %3"_s.arg(GLOBAL::Harjoitustila.Tyyppi).arg(v.Enabled()).arg(v.Odota.Visible());
        MODULE1::Kohdevihjeet = 0;
      },
      [&] { tapahtumat << u"pura"_s; }};
  // Filled with ones so that the zeros found afterwards prove that starting an exercise cleared
  // the marks. The hint target set to 0 in the window does the same for the final -1.
  GLOBAL::Harjoitustila.Käytetyt_sanat.assign(MODULE1::Sanasto.size(), 1);
  v.Kuva_Click(4);
  EXPECT_EQ(tapahtumat, (QStringList{u"näytä 5 0 1"_s, u"pura"_s}));
  EXPECT_TRUE(v.Enabled());
  EXPECT_FALSE(v.Odota.Visible());
  EXPECT_EQ(MODULE1::Kohdevihjeet, -1);
  EXPECT_EQ(platform::mousePointer(), 0);
  for (auto s : GLOBAL::Harjoitustila.Käytetyt_sanat) EXPECT_EQ(s, 0);
  // A window still loaded is not shown again, only unloaded.
  tapahtumat.clear();
  MODULE1::Tehtävä_auki[5] = true;
  v.Kuva_Click(4);
  EXPECT_EQ(tapahtumat, QStringList{u"pura"_s});
}

TEST_F(Päävalikkotesti, rakentamaton_harjoitus_kerrotaan_ja_valikko_palaa) {
  auto& v = Avaa();
  testsupport::boxes().expect(platform::msgbox::Ok, Päävalikon_tehtävät::Puuttuvan_ikkunan_viesti);
  // Picture 10 is type 11, whose place in the window table is empty.
  v.Kuva_Click(10);
  EXPECT_TRUE(v.Enabled());
  EXPECT_FALSE(v.Odota.Visible());
}

// F4 opens the book view through its own table place, 19. Once the dictionary is marked as open
// the key is refused, so the count stays at 1.
TEST_F(Päävalikkotesti, kirjanäkymä_F4_ja_toimintaesto) {
  auto& v = Avaa();
  int näytetty = 0;
  Päävalikon_tehtävät::Tehtäväikkunat[19] = {[&] { ++näytetty; }, [] {}};
  int f4 = 115;
  v.Form_KeyDown(f4, 0);
  EXPECT_EQ(näytetty, 1);
  EXPECT_EQ(GLOBAL::Harjoitustila.Tyyppi, 19);
  MODULE1::Toimintaesto[MODULE1::Sanakirja_auki] = -1;
  v.Form_KeyDown(f4, 0);
  EXPECT_EQ(näytetty, 1);
}

TEST_F(Päävalikkotesti, hyväksytty_aihevalinta_rakentaa_sanavalinnan) {
  auto& v = Avaa();
  // The list grows after loading, so the new numbers can come only from the selection made below.
  // The inner block ends the first answerer before another is made for the same window.
  Sanat(40, 5);
  {
    // From the main menu the window has "&OK" and the level panel.
    testsupport::ModalAnswerer ok([] { return platform::forms::Loaded<Asetus2>(); }, [](platform::Form& f) {
      auto& w = static_cast<Asetus2&>(f);
      EXPECT_EQ(w.Btn_Aloita.Caption(), u"&OK");
      w.Btn_Aloita_Click();
    });
    v.OL_Asetukset_MouseUp(1, 0, 10, 10);
    EXPECT_EQ(ok.answered(), 1);
  }
  // Forty words give 41 elements, one more than the words, and the five picture words grey the
  // exercises without a separate reload.
  EXPECT_EQ(MODULE1::Sanavalinta.size(), 41u);
  EXPECT_EQ(MODULE1::Kuvasanamäärä, 5);
  EXPECT_EQ(Harmaat(v), (std::vector<int>{1, 2, 3, 4, 6, 14, 18}));
  // Cancelled, nothing changes.
  testsupport::ModalAnswerer peruuta([] { return platform::forms::Loaded<Asetus2>(); },
                                     [](platform::Form& f) { static_cast<Asetus2&>(f).Btn_Takaisin_Click(); });
  // Cut down to one element, so that a selection rebuilt in spite of the cancel would show in the
  // size.
  MODULE1::Sanavalinta.assign(1, 0);
  v.OL_Asetukset_MouseUp(1, 0, 10, 10);
  EXPECT_EQ(peruuta.answered(), 1);
  EXPECT_EQ(MODULE1::Sanavalinta.size(), 1u);
}

TEST_F(Päävalikkotesti, puuttuva_ohjetiedosto_kerrotaan) {
  auto& v = Avaa();
  // The first click finds no file and gives the box. The file is then written in the same place,
  // and the second click must open it without another box.
  GLOBAL::Polut.Ohjetiedosto = GLOBAL::Polut.Ohjelmakansio + u"Orviqor.hlp"_s;
  testsupport::boxes().expect(platform::msgbox::Ok, u"Ohje ei ole käytettävissä."_s);
  v.OL_ohjekirja_Click();
  kansio.write(u"Orviqor.hlp"_s, "<h1>Ohje</h1>");
  v.OL_ohjekirja_Click();
  EXPECT_EQ(platform::shownHelpFile(), platform::resolvePath(GLOBAL::Polut.Ohjetiedosto));
}

}  // namespace

namespace {

TEST_F(Päävalikkotesti, raportti_vain_kun_tulostettavaa_on) {
  auto& v = Avaa();
  testsupport::ModalAnswerer raportti([] { return platform::forms::Loaded<Raportin_tulostus>(); },
                                      [](platform::Form& f) { static_cast<Raportin_tulostus&>(f).Btn_Peruuta_Click(); });
  // No exercises and no results file: the box comes and the report window does not open. Four
  // exercises in the session are then enough without a file.
  testsupport::boxes().expect(platform::msgbox::Ok, u"Ei tulostettavaa raporttia."_s);
  v.OL_raportti_MouseUp(1, 0, 10, 10);
  EXPECT_EQ(raportti.answered(), 0);
  GLOBAL::Harjoitustila.Istunnon_tehtävät = 4;
  v.OL_raportti_MouseUp(1, 0, 10, 10);
  EXPECT_EQ(raportti.answered(), 1);
}

TEST_F(Päävalikkotesti, sanakirja_estää_kehyksen_auki_ollessaan) {
  auto& v = Avaa();
  // The starting values differ from the expected ones, so 0 and -1 can come only from the call.
  // The flag is read inside it, because it is cleared again on return.
  std::int16_t tapa = -1, esto = 0;
  Päävalikko::Näytä_sanakirja = [&](std::int16_t t) {
    tapa = t;
    esto = MODULE1::Toimintaesto[MODULE1::Sanakirja_auki];
  };
  int f3 = 114;
  v.Form_KeyDown(f3, 0);
  EXPECT_EQ(tapa, 0);
  EXPECT_EQ(esto, -1);
  EXPECT_EQ(MODULE1::Toimintaesto[MODULE1::Sanakirja_auki], 0);
}

TEST_F(Päävalikkotesti, erikoismerkit_rivi_kullekin) {
  // Element 0 is empty and the rows begin from 1, while the controls count from 0: Teksti(2) shows
  // the third text. Rows are 1095 apart (1215, 2310), and a text lies 60 below the top of its
  // picture.
  GLOBAL::Erikoismerkkiohjeet = {{}, {801, u"å: Alt + 0229"_s}, {802, u"ä: Alt + 0228"_s}, {803, u"ö: Alt + 0246"_s}};
  auto& w = platform::forms::Load<frm_Emerkit>();
  EXPECT_EQ(w.Kuva.Count(), 3);
  EXPECT_EQ(w.Kuva(1).Top(), 1215);
  EXPECT_EQ(w.Kuva(2).Top(), 2310);
  EXPECT_EQ(w.Teksti(2).Caption(), u"ö: Alt + 0246");
  EXPECT_EQ(w.Teksti(1).Top(), 1275);
  EXPECT_EQ(w.Viiva(1).Y1(), 2310);
  // The loaded window is dropped so that the next Load builds its rows again; with no instructions
  // the first picture still remains.
  platform::formtesting::reset();
  GLOBAL::Erikoismerkkiohjeet.assign(1, {});
  EXPECT_EQ(platform::forms::Load<frm_Emerkit>().Kuva.Count(), 1);
}

}  // namespace
