/*
 * Drives the dictionary window skirja through its event handlers and checks what the user would
 * see. The fixture fills a five-word vocabulary, and its Avaa stores the word and the opening mode
 * in MODULE1::Sanakirjasana, loads the window and activates it by hand. Ticks and key presses are
 * direct handler calls rather than waits, while the modal opening queues its checks on a zero
 * timer. A second fixture puts a fake recorder and fake devices behind the sound code before a
 * window is opened.
 */
#include "vocabulary/dictionary/skirja.h"

#include "vocabulary/dictionary/Sanakirjasana.h"
#include "vocabulary/dictionary/Sanakirjatesti.h"

#include "platform/forms/checkbox.h"
#include "platform/forms/formtesting.h"
#include "platform/forms/forms.h"
#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/VIESTIT.h"
#include "vocabulary/startup/SOUNDS.h"
#include "vocabulary/startup/Äänitesti.h"
#include "vocabulary/frame/Apuformi.h"

#include "engine/shell/mSounds.h"
#include "engine/shell/mSounds_laitteet.h"

#include <QImage>
#include <QPixmap>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

class Sanakirjaikkuna : public Sanakirjatesti {
protected:
  void SetUp() override {
    Sanakirjatesti::SetUp();
    GLOBAL::Kielen_nimi = u"ruotsi"_s;
    // Each pair is foreign word first, Finnish second, and the entries count from 1: katt / kissa
    // is Sanasto[2] and bok / kirja is 5. The tests pass these numbers to Avaa, so a pair inserted
    // in the middle shifts them.
    Sanakirja({{u"hund"_s, u"koira"_s},
               {u"katt"_s, u"kissa"_s},
               {u"en bil"_s, u"auto"_s},
               {u"kastrull"_s, u"kattila"_s},
               {u"bok"_s, u"kirja"_s}});
    SanaTietue& s = MODULE1::Sanasto[2];
    // Both sentences are padded with spaces to 120 characters; neither the padding nor the
    // asterisks around katt may turn up in the split words.
    s.Vieraslause = u"Min *katt* sover."_s.leftJustified(120);
    s.Suomilause = u"Koira ja kissa."_s.leftJustified(120);
    s.Sanaääni = 12;
  }
  skirja& Avaa(std::int16_t sana, std::int16_t tapa) {
    // Set before Load and Form_Activate, because the opening takes its word and mode from here: 0,
    // 0 opens empty, mode 1 on the Finnish side and mode 2 on the foreign side.
    MODULE1::Sanakirjasana = {sana, tapa};
    auto& w = platform::forms::Load<skirja>();
    w.Form_Activate();
    return w;
  }
  // Adds one letter at a time to what the box holds at that moment, since the window may have
  // taken the previous letter back. Setting the whole text at once would skip the lookup after
  // each letter.
  static void Kirjoita(platform::TextBox& ruutu, const QString& teksti) {
    for (QChar c : teksti) ruutu.setText(ruutu.Text() + c);
  }
  static QStringList Rivit(const platform::ListBox& l) {
    QStringList r;
    for (int i = 0; i < l.ListCount(); ++i) r << l.List(i);
    return r;
  }
};

TEST_F(Sanakirjaikkuna, tyhjänä_avattu_suomi_valkoisena_ja_kirjoitus_hakee) {
  auto& w = Avaa(0, 0);
  EXPECT_EQ(MODULE1::Toimintaesto[MODULE1::Sanakirja_auki], -1);
  EXPECT_EQ(w.Caption(), u"suomi - ruotsi / ruotsi - suomi    sanakirja");
  EXPECT_EQ(w.Otsikko_ENGLANTI.Caption(), u"RUOTSI");
  EXPECT_TRUE(w.Suomi_aktiivinen());
  EXPECT_EQ(w.Lista_suomi.ListCount(), 0);
  // In Finnish order the words are auto, kattila, kirja, kissa, koira, so "ki" must pass kattila
  // and stop at kirja, which is entry 5.
  Kirjoita(w.Suomalainen_teksti, u"ki"_s);
  EXPECT_EQ(w.Lista_suomi.List(0), u"kirja");
  EXPECT_EQ(w.Lista_suomi.ListIndex(), 0);
  EXPECT_EQ(Rivit(w.Lista_englanti), QStringList{u"bok"_s});
  EXPECT_EQ(MODULE1::Sanakirjasana.Sana, 5);
}

TEST_F(Sanakirjaikkuna, jatkumaton_kirjain_otetaan_pois) {
  auto& w = Avaa(0, 0);
  // "ki" still begins kirja and kissa, but no word begins with "kix", so only the x goes and the
  // rows stay where "ki" put them.
  Kirjoita(w.Suomalainen_teksti, u"kix"_s);
  EXPECT_EQ(w.Suomalainen_teksti.Text(), u"ki");
  EXPECT_EQ(w.Lista_suomi.List(0), u"kirja");
  // A first letter that nothing begins with empties the box and keeps the rows.
  w.Suomalainen_teksti.setText(QString());
  Kirjoita(w.Suomalainen_teksti, u"x"_s);
  EXPECT_EQ(w.Suomalainen_teksti.Text(), QString());
  EXPECT_EQ(w.Lista_suomi.List(0), u"kirja");
}

TEST_F(Sanakirjaikkuna, vieraalla_puolella_avattu_ilman_artikkelia) {
  auto& w = Avaa(3, 2);
  // The box gets the word without its article while the list row keeps it, so "bil" stands beside
  // "en bil".
  EXPECT_EQ(w.Englantilainen_teksti.Text(), u"bil");
  EXPECT_FALSE(w.Suomi_aktiivinen());
  EXPECT_EQ(w.Lista_englanti.List(0), u"en bil");
  EXPECT_EQ(Rivit(w.Lista_suomi), QStringList{u"auto"_s});
  // Not ready yet: F3 does not switch the side.
  int f3 = 114;
  w.Form_KeyDown(f3, 0);
  EXPECT_FALSE(w.Suomi_aktiivinen());
}

TEST_F(Sanakirjaikkuna, kuudes_tikitys_näyttää_lauseet_ja_valmistaa) {
  auto& w = Avaa(2, 1);
  EXPECT_EQ(w.Suomalainen_teksti.Text(), u"kissa");
  EXPECT_FALSE(w.Sanakirja_valmis);
  // The sentences appear and the window becomes ready only after the picture clock has ticked six
  // times; the handler is called directly, so nothing waits for the interval.
  for (int i = 0; i < 6; ++i) w.Kuvakello_Timer();
  EXPECT_TRUE(w.Sanakirja_valmis);
  EXPECT_FALSE(w.Kuvakello.Enabled());
  // The split words keep their trailing space, the captions do not: "katt " is shown as "katt".
  // That space makes the gap between two labels.
  ASSERT_EQ(w.Vierassanat, (QStringList{u"Min "_s, u"katt "_s, u"sover."_s}));
  EXPECT_EQ(w.Lause_vieras(1).Caption(), u"katt");
  EXPECT_GT(w.Lause_vieras(1).Left(), w.Lause_vieras(0).Left());
  // Each word's label ends with the word: a click in the gap after it hits
  // no word.
  for (int j = 0; j < 2; ++j) {
    const platform::Label& sana = w.Lause_vieras(j);
    EXPECT_LT(sana.Left() + sana.Width(), w.Lause_vieras(j + 1).Left()) << j;
  }
  EXPECT_EQ(w.Kotisanat.size(), 3);
  // A click on a word looks it up on its side; the closing mark is dropped.
  w.Lause_koti_Click(2);
  EXPECT_EQ(w.Suomalainen_teksti.Text(), u"kissa");
  w.Lause_vieras_Click(1);
  EXPECT_EQ(w.Englantilainen_teksti.Text(), u"katt");
  // A lookup on one side empties the other side's box, so the two boxes never compete over which
  // word is current.
  EXPECT_EQ(w.Suomalainen_teksti.Text(), QString());
  EXPECT_FALSE(w.Suomi_aktiivinen());
  EXPECT_EQ(Rivit(w.Lista_suomi), QStringList{u"kissa"_s});
}

TEST_F(Sanakirjaikkuna, liian_leveä_rivi_vihjeeksi) {
  // 5 + 40 = 45 letters make this row wider than the list, and only such a row gets its text as a
  // tooltip. The short translation beside it must leave the tooltip empty.
  MODULE1::Sanasto[1].Suomisana = QString(u"koira"_s + QString(40, u'x')).leftJustified(55);
  auto& w = Avaa(0, 0);
  Kirjoita(w.Suomalainen_teksti, u"koi"_s);
  w.Lista_suomi.MouseMove(0, 0, 10, 10);
  EXPECT_EQ(w.Lista_suomi.ToolTipText(), w.Lista_suomi.List(0));
  w.Lista_englanti.MouseMove(0, 0, 10, 10);
  EXPECT_EQ(w.Lista_englanti.ToolTipText(), QString());
}

// The translations list reaches 15 twips into the yellow button column and
// is drawn over it, its right border included.
TEST_F(Sanakirjaikkuna, oikea_lista_näkyy_kokonaan_keltaisen_sarakkeen_päällä) {
  auto& w = Avaa(0, 0);
  const platform::ListBox& l = w.Lista_englanti;
  EXPECT_DOUBLE_EQ(l.Left(), 4740);
  EXPECT_DOUBLE_EQ(l.Top(), 840);
  EXPECT_DOUBLE_EQ(l.Width(), 3405);
  EXPECT_DOUBLE_EQ(l.Height(), 1080);
  EXPECT_DOUBLE_EQ(w.Alalaatikko.Left(), 8130);
  const QRect g = l.widget()->geometry();
  // Without an overlap the pixel comparison below would prove nothing about which control is drawn
  // on top.
  ASSERT_GE(g.right(), w.Alalaatikko.widget()->geometry().left());
  const QImage kuva = w.widget()->grab().toImage();
  const QImage lista = l.widget()->grab().toImage();
  // QRect::right() is the last column inside the list, so it matches column width - 1 of the
  // list's own picture. Equal pixels at the top, middle and bottom mean that the column does not
  // cover the border.
  for (int y : {g.top(), g.center().y(), g.bottom()})
    EXPECT_EQ(kuva.pixel(g.right(), y), lista.pixel(g.width() - 1, y - g.top())) << "y " << y;
}

TEST_F(Sanakirjaikkuna, F3_vaihtaa_puolen_valmiina) {
  auto& w = Avaa(0, 0);
  Kirjoita(w.Suomalainen_teksti, u"k"_s);
  int f3 = 114;
  // Opened empty, the window takes F3 without a single tick; opened on a word, it ignores the key
  // until it is ready.
  w.Form_KeyDown(f3, 0);
  EXPECT_FALSE(w.Suomi_aktiivinen());
  EXPECT_EQ(w.Suomalainen_teksti.Text(), QString());
  EXPECT_EQ(w.Lista_suomi.ListCount(), 0);
}

TEST_F(Sanakirjaikkuna, alas_viimeisellä_rivillä_siirtää_listaa) {
  std::vector<std::pair<QString, QString>> parit;
  // The numbers are padded to two digits so that alphabetical order equals numeric order;
  // unpadded, sana10 would sort before sana2.
  for (int i = 0; i < 20; ++i) parit.push_back({u"ord%1"_s.arg(i, 2, 10, QChar(u'0')), u"sana%1"_s.arg(i, 2, 10, QChar(u'0'))});
  Sanakirja(parit);
  auto& w = Avaa(0, 0);
  Kirjoita(w.Suomalainen_teksti, u"s"_s);
  ASSERT_EQ(w.Lista_suomi.ListCount(), 13);
  w.Lista_suomi.setListIndex(12);
  int alas = 40;
  // Down on the last of the 13 rows moves the words, not the selection: sana00 leaves at the top,
  // sana13 enters at row 12.
  w.Form_KeyDown(alas, 0);
  EXPECT_EQ(w.Lista_suomi.List(0), u"sana01");
  EXPECT_EQ(w.Lista_suomi.ListIndex(), 12);
  EXPECT_EQ(w.Lista_suomi.List(12), u"sana13");
  int ylös = 38;
  w.Lista_suomi.setListIndex(0);
  w.Form_KeyDown(ylös, 0);
  EXPECT_EQ(w.Lista_suomi.List(0), u"sana00");
  // The list already starts at the first word, so another Up must leave it there.
  w.Form_KeyDown(ylös, 0);
  EXPECT_EQ(w.Lista_suomi.List(0), u"sana00");
}

TEST_F(Sanakirjaikkuna, ctrl_kirjaimet) {
  auto& w = Avaa(0, 0);
  struct Tapaus {
    int näppäin, shift, merkki;
  };
  // Shift 2 is Ctrl alone and 3 is Ctrl with Shift, so C gives 231 with the first and 199 with the
  // second.
  for (const Tapaus& t : std::vector<Tapaus>{{'S', 2, 223}, {'C', 2, 231}, {'C', 3, 199}, {'O', 2, 156}, {'O', 3, 140}}) {
    int k = t.näppäin;
    w.Form_KeyDown(k, t.shift);
    // The same incoming code 1 serves every case, so the resulting character can come only from
    // what the key-down before it stored.
    int a = 1;
    w.Form_KeyPress(a);
    EXPECT_EQ(a, t.merkki);
  }
  // With no Ctrl key before it, a plain letter passes unchanged: the stored character was used up
  // by the previous press.
  int a = 97;
  w.Form_KeyPress(a);
  EXPECT_EQ(a, 97);
}

TEST_F(Sanakirjaikkuna, avaus_ikkunasta_modaalisena_ja_esto_vapautuu) {
  bool auki = false;
  // Sanakirja::Avaa does not return before the window closes, so the checks are queued first and
  // run inside its event loop. The Esc at their end is what lets the call return; the captured
  // local outlives the lambda for the same reason.
  QTimer::singleShot(0, [&] {
    auto* w = platform::forms::Loaded<skirja>();
    ASSERT_NE(w, nullptr);
    auki = MODULE1::Toimintaesto[MODULE1::Sanakirja_auki] == -1 && w->Suomalainen_teksti.Text() == u"kissa";
    int esc = 27;
    w->Form_KeyDown(esc, 0);
  });
  Sanakirja::Avaa(2, 1);
  EXPECT_TRUE(auki);
  EXPECT_EQ(MODULE1::Toimintaesto[MODULE1::Sanakirja_auki], 0);
  EXPECT_EQ(MODULE1::Sanakirjasana.Sana, 2);
}

TEST_F(Sanakirjaikkuna, esc_purkaa_ja_avaaja_vapauttaa_eston) {
  auto& w = Avaa(0, 0);
  int esc = 27;
  w.Form_KeyDown(esc, 0);
  // The reference w is not used from here on, because collecting ends the unloaded window.
  platform::forms::collectUnloaded();
  EXPECT_EQ(platform::forms::Loaded<skirja>(), nullptr);
  // Six line breaks make seven lines of instructions.
  EXPECT_EQ(Sanakirja::Ohjeteksti().count(u"\r\n"_s), 6);
}

// The foreign flag follows the language code; the Finnish flag and the
// book between the boxes are always there.
TEST_F(Sanakirjaikkuna, liput_kielen_mukaan_ja_kirja) {
  struct Lipputapaus {
    QString koodi;
    bool lippu;
  };
  for (const Lipputapaus& t : {Lipputapaus{u"SWE"_s, true}, Lipputapaus{u"eng"_s, true}, Lipputapaus{u"SPA"_s, true},
                               Lipputapaus{u"XYZ"_s, false}}) {
    SCOPED_TRACE(t.koodi.toStdString());
    // The code is set before the window opens, as the flag is chosen while opening. The lower-case
    // "eng" shows that case does not matter, and an unknown code leaves the picture empty.
    GLOBAL::Kielikoodit = {u"FIN"_s, t.koodi};
    auto& w = Avaa(0, 0);
    EXPECT_EQ(w.Englanninlippu.Picture().isNull(), !t.lippu);
    EXPECT_FALSE(w.Suomenlippu.Picture().isNull());
    EXPECT_FALSE(w.Kirja.Picture().isNull());
    EXPECT_NE(w.Englanninlippu.Picture(), w.Suomenlippu.Picture());
    // Both calls are needed between the cases: a window still loaded would be handed back by the
    // next Load with the previous flag.
    platform::forms::Unload<skirja>();
    platform::forms::collectUnloaded();
  }
  GLOBAL::Kielikoodit = {u"FIN"_s, u"SWE"_s};
  auto& w = Avaa(0, 0);
  EXPECT_EQ(w.Englanninlippu.Picture(), w.SWE_lippu.Picture());
  EXPECT_NE(w.SWE_lippu.Picture(), w.GER_lippu.Picture());
}

// One click on the lock box toggles it once, as the label does.
TEST_F(Sanakirjaikkuna, lukko_vaihtuu_kerran_napsautuksesta) {
  auto& w = Avaa(0, 0);
  w.Show();
  ASSERT_EQ(w.Chk_lauseet_lukitse.Value(), 0);
  // The click goes through the widget, so it can bring the focus as well. GotFocus toggles the box
  // too, and the two together must still count as one change.
  platform::formtesting::click(w.Chk_lauseet_lukitse.widget(), {5, 5});
  EXPECT_EQ(w.Chk_lauseet_lukitse.Value(), 1);
  platform::formtesting::click(w.Chk_lauseet_lukitse.widget(), {5, 5});
  EXPECT_EQ(w.Chk_lauseet_lukitse.Value(), 0);
  w.Label2_Click();
  EXPECT_EQ(w.Chk_lauseet_lukitse.Value(), 1);
  // Reached by the keyboard, the focus toggles it and moves on.
  w.Chk_lauseet_lukitse.GotFocus();
  EXPECT_EQ(w.Chk_lauseet_lukitse.Value(), 0);
}

TEST_F(Sanakirjaikkuna, äänipainikkeiden_vihjeet) {
  // Ninety empty messages cover the highest index used, 81; -1 in PopUp_ohjeet turns the tooltips
  // on.
  VIESTIT::Viestit.assign(90, {});
  for (int n : {76, 77, 78, 81}) VIESTIT::Viestit[std::size_t(n)].Teksti = u"viesti %1"_s.arg(n);
  GLOBAL::Perusasetukset.PopUp_ohjeet = -1;
  auto& w = Avaa(0, 0);
  w.IM_kaiutin.MouseMove(0, 0, 5, 5);
  EXPECT_EQ(w.IM_kaiutin.ToolTipText(), u"viesti 81"_s);
  w.Play.MouseMove(0, 0, 5, 5);
  EXPECT_EQ(w.Play.ToolTipText(), u"viesti 76"_s);
  // The tag tells the button's state: empty means it would start a recording (message 77), "stop"
  // that it would end one (78).
  w.Rec_Stop.setTag(QString());
  w.Rec_Stop.MouseMove(0, 0, 5, 5);
  EXPECT_EQ(w.Rec_Stop.ToolTipText(), u"viesti 77"_s);
  w.Rec_Stop.setTag(u"stop"_s);
  w.Rec_Stop.MouseMove(0, 0, 5, 5);
  EXPECT_EQ(w.Rec_Stop.ToolTipText(), u"viesti 78"_s);
}

// The dictionary with a microphone: recording, the limit and playback.
class Sanakirjan_äänitys : public Sanakirjaikkuna {
protected:
  void SetUp() override {
    Sanakirjaikkuna::SetUp();
    mSounds::Nollaa();
    // The fakes go in before the devices are probed, otherwise the probe would not find them.
    // Loading Apuformi afterwards installs the handler that restores the record picture at the
    // time limit.
    mSounds::Aseta_äänipalvelut({nullptr, nullptr, &laitteet, &nauhuri, nullptr});
    mSounds::Tutki_äänilaitteet();
    Apuformi::Apu();
  }
  void TearDown() override {
    // mSounds holds plain pointers to the two members below, so recording is stopped and the
    // services reset while both still exist.
    SOUNDS::Lopeta_äänitys();
    mSounds::Nollaa();
    Sanakirjaikkuna::TearDown();
  }
  bool Näyttää(const skirja& w, int ikoni) const {
    // Copies of one picture share a cache key, so this tells which stored icon the button was
    // given without comparing pixels. Icon 0 is record and 1 is stop.
    return w.Rec_Stop.Picture().cacheKey() == Apuformi::Apu().Ääni_Ikoni(ikoni).Picture().cacheKey();
  }
  äänitesti::Laitteet laitteet;
  äänitesti::Nauhuri nauhuri;
};

// The limit stops the recording on its 102nd tick and the dictionary's
// record button shows the record picture again: one click starts the next.
TEST_F(Sanakirjan_äänitys, aikaraja_palauttaa_äänityskuvan) {
  auto& w = Avaa(0, 0);
  ASSERT_TRUE(w.Rec_Stop.Visible());
  w.Rec_Stop_Click();
  ASSERT_TRUE(nauhuri.äänittää);
  EXPECT_TRUE(Näyttää(w, 1));
  // The ticks are made by hand; the last of them has to stop the recorder and also reset the
  // button through Apuformi's handler.
  for (int tikki = 1; tikki <= 102; ++tikki) SOUNDS::Äänitysajastin_Timer();
  EXPECT_FALSE(nauhuri.äänittää);
  EXPECT_TRUE(Näyttää(w, 0));
  EXPECT_EQ(w.Rec_Stop.Tag(), QString());
  w.Rec_Stop_Click();
  EXPECT_TRUE(nauhuri.äänittää);
}

// F12 records and stops, as the window's instructions say; F11 plays back,
// but not while a recording runs.
TEST_F(Sanakirjan_äänitys, F12_äänittää_ja_pysäyttää_F11_toistaa) {
  auto& w = Avaa(0, 0);
  int f12 = 123, f11 = 122;
  w.Form_KeyDown(f12, 0);
  EXPECT_TRUE(nauhuri.äänittää);
  EXPECT_TRUE(Näyttää(w, 1));
  w.Form_KeyDown(f11, 0);
  EXPECT_EQ(nauhuri.soittoja, 0);
  // The key code is set afresh before the next press, so the test does not depend on what the
  // handler left in the variable.
  f12 = 123;
  w.Form_KeyDown(f12, 0);
  EXPECT_FALSE(nauhuri.äänittää);
  EXPECT_TRUE(Näyttää(w, 0));
  EXPECT_EQ(w.Rec_Stop.Width(), w.Play.Width());
  f11 = 122;
  w.Form_KeyDown(f11, 0);
  EXPECT_EQ(nauhuri.soittoja, 1);
}

// Play's pressed look: the press shrinks it by 30 twips, dragging out grows
// it back and in again shrinks it; a release outside plays nothing.
TEST_F(Sanakirjan_äänitys, toistopainikkeen_painallus) {
  auto& w = Avaa(0, 0);
  const double koko = w.Play.Width();
  w.Play.MouseDown(1, 0, 5, 5);
  EXPECT_EQ(w.Play.Width(), koko - 30);
  // koko + 100 lies beyond the right edge and -50 beyond the left one, so both ways out of the
  // button are tried.
  w.Play.MouseMove(1, 0, float(koko + 100), 5);
  EXPECT_EQ(w.Play.Width(), koko);
  w.Play.MouseMove(1, 0, 5, 5);
  EXPECT_EQ(w.Play.Width(), koko - 30);
  w.Play.MouseMove(1, 0, -50, 5);
  w.Play_MouseUp(1, 0, -50, 5);
  EXPECT_EQ(w.Play.Width(), koko);
  EXPECT_EQ(nauhuri.soittoja, 0);
  w.Play.MouseDown(1, 0, 5, 5);
  w.Play_MouseUp(1, 0, 5, 5);
  EXPECT_EQ(w.Play.Width(), koko);
  EXPECT_EQ(nauhuri.soittoja, 1);
}

}  // namespace
