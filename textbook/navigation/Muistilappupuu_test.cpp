// The note tree from the reader data: nodes, keys, texts, pictures, the
// expanded sections kept across refills, tooltips and the popup's states.
#include "textbook/navigation/Muistilappupuu.h"

#include <gtest/gtest.h>

#include "textbook/book/Kirjatesti.h"
#include "textbook/book/Lukijaikkuna.h"
#include "textbook/navigation/Module2_muistilaput.h"
#include "textbook/services/basOrviMB_IB.h"
#include "textbook/services/Module2_käyttäjätiedot.h"
#include "textbook/services/Navigointipuut.h"
#include "textbook/services/Värit.h"

namespace {

class Muistilaput : public kirjatesti::Testi {
 protected:
  void SetUp() override {
    kirjatesti::Testi::SetUp();
    Kirjoita_kirja(kirjatesti::Kirja);  // 1, 1.1, 1.2, 2, 2.1, 2.2
    // The list of expanded keys is shared by the whole program, so it is emptied both before and
    // after a test to keep one test's keys out of the next.
    Navigointipuut::ML_expanded.clear();
    Module2::LukijaTiedot.Merkinnät.Mitoita(0, 6);
    // Bounds 0 to 0 leave just element 0, which stands for no notes.
    for (auto& m : Module2::LukijaTiedot.Merkinnät.Alkiot) m.Muistilaput.Mitoita(0, 0);
  }
  void TearDown() override {
    Navigointipuut::ML_expanded.clear();
    kirjatesti::Testi::TearDown();
  }
  // Adds the note at the end of section n's list. Element 0 is already there from SetUp, so the
  // first note added gets place 1, the place its key will show.
  void Lappu(int n, std::int16_t laji, const QString& otsikko, const QString& teksti = {}) {
    auto& laput = Module2::LukijaTiedot.Merkinnät[n].Muistilaput;
    MuistilappuTietue l;
    l.Laji = laji;
    l.Otsikko = otsikko;
    l.Teksti = teksti;
    laput.Alkiot.push_back(l);
  }
  kirjatesti::Puu puu;
};

TEST_F(Muistilaput, SectionsWithNotesInBookOrderAndTheirNotesUnder) {
  // Section 5 gets its note before section 2, so the order expected below can come only from the
  // sections' places and not from the order of adding.
  Lappu(5, 3, QStringLiteral("Tärkeä\nasia"));
  Lappu(2, 0, QStringLiteral("Kysy"));
  Lappu(2, 1, QStringLiteral("Tieto"));
  Muistilappupuu::Täytä(puu, false);
  EXPECT_EQ(puu.Avaimet(),
            (QStringList{QStringLiteral("key2"), QStringLiteral("Pykälä:2|ML:1"), QStringLiteral("Pykälä:2|ML:2"),
                         QStringLiteral("key5"), QStringLiteral("Pykälä:5|ML:1")}));
  EXPECT_EQ(puu.Tekstit(), (QStringList{QStringLiteral("Suku"), QStringLiteral("Kysy"), QStringLiteral("Tieto"),
                                        QStringLiteral("Preesens"), QStringLiteral("Tärkeä asia")}));
  // The vector solmut counts from 0 while Avain and Teksti count from 1, so solmut[1] is the
  // second node, the first note of section 2.
  EXPECT_EQ(puu.solmut[1].kuva, QStringLiteral("question"));
  EXPECT_EQ(puu.solmut[2].kuva, QStringLiteral("info"));
  EXPECT_EQ(puu.solmut[4].kuva, QStringLiteral("critical"));
  EXPECT_EQ(puu.solmut[0].kuva, QStringLiteral("kiinni"));
  EXPECT_TRUE(puu.näkyvissä);
  Module2::LukijaTiedot.Näytä_numerointi = -1;
  // The second fill reuses the same tree, so it also shows that old nodes are cleared: node 1 is
  // section 2 again, now with its numbers.
  Muistilappupuu::Täytä(puu, true);
  EXPECT_EQ(puu.Teksti(1), QStringLiteral("1.1  Suku  § 2"));
  EXPECT_FALSE(puu.näkyvissä) << "kept hidden when asked";
}

TEST_F(Muistilaput, AnExpandedSectionStaysExpandedWhenItMovesUp) {
  Lappu(2, 0, QStringLiteral("a"));
  Lappu(3, 0, QStringLiteral("b"));
  Muistilappupuu::Täytä(puu, false);
  // The key goes into the list without any node being opened in the tree. Section 3 is node 3 at
  // this point, after section 2 and its note, and moves to node 1 once those are gone, so only the
  // key can find it again.
  Navigointipuut::Lisää_ML_expanded_listalle(QStringLiteral("key3"));
  Module2::LukijaTiedot.Merkinnät[2].Muistilaput.Mitoita(0, 0);  // section 2's notes deleted
  Muistilappupuu::Täytä(puu, false);
  ASSERT_EQ(puu.Avain(1), QStringLiteral("key3"));
  EXPECT_TRUE(puu.Avattu(1));
}

TEST_F(Muistilaput, TheExpandedListKeepsOrderAndIgnoresUnknownKeys) {
  // key2 is added twice, yet one removal must leave no trace of it. Removing key9, which was not
  // added, must change nothing.
  for (const char* a : {"key1", "key2", "key3", "key2"})
    Navigointipuut::Lisää_ML_expanded_listalle(QString::fromUtf8(a));
  Navigointipuut::Poista_ML_Expanded_listalta(QStringLiteral("key9"));
  Navigointipuut::Poista_ML_Expanded_listalta(QStringLiteral("key2"));
  EXPECT_EQ(Navigointipuut::ML_expanded, (QStringList{QStringLiteral("key1"), QStringLiteral("key3")}));
}

TEST_F(Muistilaput, TooltipsOfNotesAndSections) {
  Lappu(2, 2, QStringLiteral("Kaksi"), QStringLiteral("rivi 1\nrivi 2"));
  Muistilappupuu::Täytä(puu, false);
  auto vihje = Muistilappupuu::Vihjeteksti(puu, 2);
  ASSERT_TRUE(vihje);
  EXPECT_EQ(vihje->Teksti, QStringLiteral("rivi 1\r\nrivi 2"));
  EXPECT_EQ(vihje->Tausta, Värit::Väriarvo(QStringLiteral("keltainen1")));
  EXPECT_EQ(vihje->Teksti_väri, Värit::Väriarvo(QStringLiteral("keltainen5")));
  // Node 1 is the section, whose tip tells where a double click leads and shows the title in
  // capitals.
  vihje = Muistilappupuu::Vihjeteksti(puu, 1);
  EXPECT_EQ(vihje->Teksti, QStringLiteral("Siirry pykälään 'SUKU' kaksoisnapsauttamalla tästä."));
  Module2::LukijaTiedot.Näytä_numerointi = -1;
  // The numbers appear without a refill, because the tip is put together from the reader data at
  // each call.
  EXPECT_EQ(Muistilappupuu::Vihjeteksti(puu, 1)->Teksti,
            QStringLiteral("Siirry pykälään '1.1 SUKU  § 2' kaksoisnapsauttamalla tästä."));
  // The note is removed from the data but the tree is not refilled, so node 2 still carries the
  // key of a note that no longer exists.
  Module2::LukijaTiedot.Merkinnät[2].Muistilaput.Mitoita(0, 0);
  EXPECT_FALSE(Muistilappupuu::Vihjeteksti(puu, 2)) << "an out-of-date note has no tip";
}

TEST_F(Muistilaput, PopupStatesFollowTheSelection) {
  Lappu(2, 0, QStringLiteral("a"));
  Muistilappupuu::Täytä(puu, false);
  // With no node selected and numbering off, the state equals a default one, with every item
  // disabled.
  EXPECT_EQ(Muistilappupuu::Valikon_tila(puu), Muistilappupuu::Valikkotila{});
  puu.Valitse(1);
  // On a section the first field, deleting one note, stays false and the next four are true; the
  // last is the numbering mark.
  EXPECT_EQ(Muistilappupuu::Valikon_tila(puu), (Muistilappupuu::Valikkotila{false, true, true, true, true, false}));
  puu.Valitse(2);
  EXPECT_TRUE(Muistilappupuu::Valikon_tila(puu).Poista);
}

// The deletes of the note tree go only on an explicit "kyllä": a box closed
// any other way (0) or answered "ei" leaves the notes.
class Muistilappujen_poisto : public Muistilaput {
 protected:
  void SetUp() override {
    // The base part runs first because it sizes the arrays that Lappu writes into below.
    Muistilaput::SetUp();
    // Stands in for the message box: it keeps the question and the icon, and answers with whatever
    // vastaus holds at that moment, so a test can change the answer between calls.
    basOrviMB_IB::Viestiikkuna = [this](const QString&, const QString& teksti, std::int32_t kuvake, std::int32_t) {
      kysymykset << teksti;
      kuvakkeet << kuvake;
      return vastaus;
    };
    Lukijaikkuna::Palvelut.Poista_muistilappukontrollit = [this] { ++sivuja; };
    Lukijaikkuna::Palvelut.Väritä_teksti = [](bool) {};
    Lappu(2, 0, QStringLiteral("Kysy"));
    Lappu(2, 1, QStringLiteral("Tieto"));
    Lappu(5, 3, QStringLiteral("Tärkeä"));
    // The nodes are now key2, its two notes, key5 and its one note, which are the indexes the
    // tests select by.
    Muistilappupuu::Täytä(puu, false);
  }
  void TearDown() override {
    // Two of these functions hold a pointer to the fixture, so they must be taken down before it
    // is destroyed.
    basOrviMB_IB::Viestiikkuna = nullptr;
    Lukijaikkuna::Palvelut.Poista_muistilappukontrollit = nullptr;
    Lukijaikkuna::Palvelut.Väritä_teksti = nullptr;
    Muistilaput::TearDown();
  }
  // Counts from place 1 so that element 0 is left out: bounds 0 to 2 give 2 - 1 + 1 = 2, and
  // bounds 0 to 0 give 0.
  static int Lappuja(int n) {
    const auto& laput = Module2::LukijaTiedot.Merkinnät[n].Muistilaput;
    return laput.Yläraja() - std::max(laput.Alaraja, 1) + 1;
  }
  // Starts as 0, the answer of a box closed without a choice.
  std::int16_t vastaus = 0;
  QStringList kysymykset;
  QList<std::int32_t> kuvakkeet;
  int sivuja = 0;
};

TEST_F(Muistilappujen_poisto, OnlyKylläDeletesTheSelectedNote) {
  puu.Valitse(2);  // Pykälä:2|ML:1
  for (const std::int16_t muu : {std::int16_t(0), std::int16_t(2), std::int16_t(3)}) {
    vastaus = muu;
    Module2::Poista_valittu_muistilappu(puu);
    EXPECT_EQ(Lappuja(2), 2) << "answer " << muu;
  }
  vastaus = 1;
  // Node 2 is still selected, since a refused deletion returns before the tree is refilled.
  Module2::Poista_valittu_muistilappu(puu);
  EXPECT_EQ(Lappuja(2), 1);
  // The second note has moved from place 2 to place 1, so the right one was removed.
  EXPECT_EQ(Module2::LukijaTiedot.Merkinnät[2].Muistilaput[1].Otsikko, u"Tieto");
  EXPECT_EQ(kysymykset.value(0), u"Haluatko varmasti poistaa muistilapun?");
}

TEST_F(Muistilappujen_poisto, OnlyKylläDeletesASectionsNotes) {
  puu.Valitse(1);  // key2
  vastaus = 0;
  Module2::Poista_pykälän_muistilaput(puu);
  EXPECT_EQ(Lappuja(2), 2);
  vastaus = 1;
  Module2::Poista_pykälän_muistilaput(puu);
  EXPECT_EQ(Lappuja(2), 0);
  EXPECT_EQ(Lappuja(5), 1);
  // Index 1 is the second question asked, the accepted one. Just its beginning is compared,
  // because the section's name follows it.
  EXPECT_TRUE(kysymykset.value(1).startsWith(u"Haluatko varmasti poistaa kaikki muistilaput pykälästä:"));
}

TEST_F(Muistilappujen_poisto, OnlyKylläDeletesAllNotesAskedWithTheExclamationIcon) {
  vastaus = 2;
  Module2::Poista_kaikki_muistilaput(puu);
  EXPECT_EQ(Lappuja(2) + Lappuja(5), 3);
  // A refusal must leave the page alone too, so the counter has not moved yet.
  EXPECT_EQ(sivuja, 0);
  vastaus = 1;
  Module2::Poista_kaikki_muistilaput(puu);
  EXPECT_EQ(Lappuja(2) + Lappuja(5), 0);
  EXPECT_EQ(sivuja, 1) << "the page's note controls go too";
  EXPECT_EQ(kysymykset.value(1), u"Haluatko varmasti poistaa KAIKKI muistilaput?");
  EXPECT_EQ(kuvakkeet.value(1), basOrviMB_IB::kuvake::Huomio);
  // Sections without notes get no node, so the refilled tree is empty.
  EXPECT_EQ(puu.Solmuja(), 0);
}

}  // namespace
