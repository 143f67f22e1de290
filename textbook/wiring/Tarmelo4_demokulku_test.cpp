// Tarmelo4 as a pupil runs it on the demo install, from the program's own
// wiring: the start and the login, the contents page, a section, its
// section link, its target link and the end-mark menu, a highlight, a
// sticky note, a whole-book search and printing to PDF; and what a hidden
// reader answers a second start.
#include "textbook/wiring/Tarmelo4_kytkentä.h"

#include "engine/login/mOppilastiedot.h"
#include "engine/login/rekisterivertailu.h"
#include "engine/shell/about/frmTietoja_ohjelmasta.h"
#include "engine/shell/mSendMessage.h"
#include "engine/shell/startup/Edellinen_ilmentymä.h"
#include "platform/testsupport/modalwindows.h"
#include "textbook/book/Module1_tulostus.h"
#include "textbook/navigation/frmNavigointi.h"
#include "textbook/reader/FrmMain.h"
#include "textbook/reader/Lukijatesti.h"
#include "textbook/reader/Sisällyssivu.h"
#include "textbook/reader/Lukijan_tila.h"
#include "textbook/reader/frmSkaalaus.h"
#include "textbook/services/Module1_asetukset.h"
#include "textbook/services/Module1_kirja.h"
#include "textbook/services/LukijaTiedot_tiedosto.h"
#include "textbook/services/Module2_käyttäjätiedot.h"
#include "textbook/services/LukijaTiedot_tiedosto.h"
#include "platform/files/filereads.h"
#include "textbook/services/Module2_lappuvärit.h"
#include "textbook/services/Tarmelo4testi.h"
#include "textbook/services/Välilehdet.h"
#include "textbook/services/basOrviMB_IB.h"
#include "textbook/services/basRES.h"
#include "textbook/skin/SkinModule1_paaikkuna.h"
#include "textbook/skin/frmApu.h"
#include "textbook/startup/Tarmelo4_kulku.h"
#include "textbook/startup/basMessage.h"
#include "textbook/startup/basYleiset_hakuteksti.h"
#include "textbook/startup/fKäynnistys.h"
#include "textbook/startup/frmKirjautuminen.h"
#include "textbook/startup/frmMessageBOX.h"

#include "platform/cipher/textcipher.h"
#include "platform/forms/commondialog.h"
#include "platform/forms/formtesting.h"
#include "platform/forms/forms.h"
#include "platform/forms/menu.h"
#include "platform/files/paths.h"
#include "platform/forms/twips.h"
#include "platform/ipc/instancechannel.h"
#include "platform/ipc/testing/instancestandins.h"
#include "platform/ipc/runtimefolder.h"
#include "platform/runtime/programend.h"
#include "platform/text/random.h"
#include "platform/testsupport/scriptedboxes.h"
#include "platform/testsupport/desktopinput.h"
#include "platform/testsupport/endedbydesktop.h"
#include "platform/testsupport/keyburst.h"
#include "platform/testsupport/testprinters.h"

#include <QApplication>
#include <QCursor>
#include <QTimer>
#include <QTreeWidget>
#include <QCoreApplication>
#include <QDateTime>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QImage>
#include <QScreen>

#include <csignal>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using tarmelo::FrmMain;

class Tarmelo4_demokulku : public tarmelo4testi::Demotesti {
protected:
  void SetUp() override {
    Demotesti::SetUp();
    basMessage::Nollaa();
    Lukijan_tila::Nollaa();
    // Each run's windows take the whole skin, the navigation window too.
    frmApu::Nollaa();
    SkinModule1::OlemusLadattu = false;
    platform::setProgramEndHandler([](int code) { throw platform::ProgramEnded(code); });
    Tarmelo4_kytkentä::Kytke();
    Ohjelman_viestiikkuna = basOrviMB_IB::Viestiikkuna.function();
    // Every skinned box the pupil would meet is recorded instead of shown.
    basOrviMB_IB::Viestiikkuna = [this](const QString& otsikko, const QString& teksti, std::int32_t, std::int32_t) {
      viestit << otsikko + QStringLiteral(": ") + teksti;
      return std::int16_t(1);
    };
    platform::setPopupMenuChooser([this](platform::Menu& valikko) -> platform::Menu* {
      avatut << valikko.Caption();
      if (valinnat.isEmpty()) return nullptr;
      const QString valinta = valinnat.takeFirst();
      for (const auto& kohta : valikko.items())
        if (kohta->Caption().contains(valinta)) return kohta.get();
      ADD_FAILURE() << "no item " << valinta.toStdString();
      return nullptr;
    });
  }
  void TearDown() override {
    platform::setPopupMenuChooser(nullptr);
    platform::CommonDialog::setPrinterDialog(nullptr);
    lukijatesti::Sulje_lukija();
    Tarmelo4_kytkentä::Kytke();
    // The start's lock lies in the test's runtime folder, removed next.
    mMain::Vapauta_ilmentymän_lukko();
    Demotesti::TearDown();
  }

  // The start form's steps up to the login window.
  static tarmelo::frmKirjautuminen& Käynnistä_kirjautumiseen() {
    Tarmelo4_kulku::Käynnistä(QString());
    fKäynnistys* alku = platform::forms::Loaded<fKäynnistys>();
    EXPECT_NE(alku, nullptr);
    if (!alku) throw std::runtime_error("no start form");
    for (int i = 0; i < 20 && !alku->TimerQUIT.Enabled(); ++i) alku->Timer1_Timer();
    alku->TimerQUIT_Timer();
    tarmelo::frmKirjautuminen* k = platform::forms::Loaded<tarmelo::frmKirjautuminen>();
    EXPECT_NE(k, nullptr);
    if (!k) throw std::runtime_error("no login form");
    return *k;
  }
  static FrmMain& Lukija() {
    FrmMain* f = platform::forms::Loaded<FrmMain>();
    EXPECT_NE(f, nullptr);
    if (!f) throw std::runtime_error("no reader window");
    return *f;
  }

  // The start and the login of a new pupil, as she would type.
  FrmMain& Kirjaudu(const QString& nimi = QStringLiteral("aino")) {
    tarmelo::frmKirjautuminen* k = &Käynnistä_kirjautumiseen();
    Kirjoita(k->txtNimi, nimi);
    Kirjoita(k->txtSalasana, QStringLiteral("kissa"));
    Napsauta(k->btnUusi);
    Kirjoita(k->txtSalasana, QStringLiteral("kissa"));
    Napsauta(k->btnOK);
    Napsauta(k->btnOK);
    FrmMain* f = platform::forms::Loaded<FrmMain>();
    EXPECT_NE(f, nullptr);
    if (!f) throw std::runtime_error("no reader window");
    return *f;
  }

  // The login, the reader up and its first section open.
  FrmMain& Kirjaudu_ensimmäiseen_pykälään() {
    FrmMain& f = Kirjaudu();
    f.TimerStart.fire();
    f.Show();
    f.ImageNappi.Click(0);
    return f;
  }

  // The palette's note page open and note 1 dropped on the first section.
  static platform::RichTextControl& Pudota_muistilappu(FrmMain& f) {
    Napsauta(f.Pic_Nappi1);
    f.Pic_Työkalu_Muisti_MouseUp(1, 0, 0, 0);
    f.Pic_Muistilappu.MouseDown(1, 1, 0, 10, 10);
    f.TX_DragDrop(0, f.Pic_Muistilappu(1), 3000, 1500);
    EXPECT_TRUE(f.TXMuistilappu.exists(1));
    return f.TXMuistilappu(1);
  }

  // The colour the pupil sees at the middle of a control (its container's
  // picture there).
  static QRgb Väri_keskellä(const platform::PictureBox& säiliö, const platform::Control& c) {
    const QImage kuva = säiliö.Image();
    const int x = platform::pixelsFromTwipsX(c.Left() + c.Width() / 2);
    const int y = platform::pixelsFromTwipsY(c.Top() + c.Height() / 2);
    if (!kuva.valid(x, y)) return 0;
    return kuva.pixel(x, y) & 0xFFFFFF;
  }

  // Whether a press at the middle of a control reaches it: no picture or
  // panel lies over it.
  static ::testing::AssertionResult Painettavissa(platform::Form& f, const platform::Control& c) {
    QWidget* w = c.widget();
    if (!w || !w->isVisible()) return ::testing::AssertionFailure() << qPrintable(c.Name()) << " is not shown";
    const QPoint keskellä = w->mapTo(f.widget(), w->rect().center());
    for (QWidget* osuma = f.widget()->childAt(keskellä); osuma; osuma = osuma->parentWidget())
      if (osuma == w) return ::testing::AssertionSuccess();
    const QWidget* päällä = f.widget()->childAt(keskellä);
    const platform::Control* peittävä = päällä ? platform::Control::of(const_cast<QWidget*>(päällä)) : nullptr;
    return ::testing::AssertionFailure() << qPrintable(c.Name()) << " lies under "
                                         << (peittävä ? qPrintable(peittävä->Name()) : "something else");
  }

  // The workbook's command as it arrives: enciphered, with its zero byte.
  static QByteArray Komento(std::int16_t numero, const QString& arvo = {}) {
    QByteArray tavut = platform::encipherText(mSendMessage::Komennon_teksti(numero, arvo));
    tavut.replace('\0', QByteArray());
    tavut.append('\0');
    return tavut;
  }
  // Each case of a table on a fixture of its own, as the first case has.
  void Seuraava_tapaus() {
    if (tapauksia_++ == 0) return;
    TearDown();
    SetUp();
  }

  QStringList viestit, avatut, valinnat;
  // The skinned box the wiring shows, which the fixture records instead.
  decltype(basOrviMB_IB::Viestiikkuna)::Function Ohjelman_viestiikkuna;

private:
  int tapauksia_ = 0;
};

TEST_F(Tarmelo4_demokulku, APupilReadsHighlightsNotesSearchesAndPrints) {
  FrmMain& f = Kirjaudu();
  EXPECT_EQ(viestit, QStringList{}) << "no box at the start";
  EXPECT_TRUE(Module1::TallennusSallittu);
  EXPECT_TRUE(f.Visible());
  f.TimerStart.fire();

  // The skin: the background on the window, the first tab drawn pressed.
  EXPECT_FALSE(f.Tausta.Image().isNull());
  EXPECT_FALSE(frmApu::Kuvat.PictureTausta.Kuva.image().isNull());
  EXPECT_NE(Väri_keskellä(f.Tausta, f.Pic_Tab1), Väri_keskellä(f.Tausta, f.Pic_Tab2))
      << "the selected tab looks pressed";
  EXPECT_TRUE(f.PicSisällysluettelo.Visible());
  // What the pupil can press: the hot spots, the tabs and the buttons.
  f.Show();
  EXPECT_TRUE(Painettavissa(f, f.ImageNappi(1)));
  EXPECT_TRUE(Painettavissa(f, f.Pic_Tab2));
  for (const platform::Control* nappi : std::initializer_list<const platform::Control*>{
           &f.Pic_Nappi1, &f.Pic_Nappi2, &f.Pic_Nappi8, &f.Pic_NaviB_Keski, &f.Pic_Poistu})
    EXPECT_TRUE(Painettavissa(f, *nappi));

  // The about box shows the book's own pages and closes on Esc; the
  // contents page comes back.
  QString tietoja, tekijät;
  testsupport::whenModalOpen([] { return platform::forms::Loaded<frmTietoja_ohjelmasta>(); },
                             [&](platform::Form& ikkuna) {
                               auto& laatikko = static_cast<frmTietoja_ohjelmasta&>(ikkuna);
                               tietoja = laatikko.TX(0).document().Text();
                               EXPECT_TRUE(Painettavissa(laatikko, laatikko.TX(0)));
                               for (int i = 0; i < 4; ++i) EXPECT_TRUE(Painettavissa(laatikko, laatikko.PicNappi(i)));
                               laatikko.PicNappi.MouseDown(3, 1, 0, 5, 5);
                               EXPECT_TRUE(Painettavissa(laatikko, laatikko.TX(3)));
                               tekijät = laatikko.TX(3).document().Text();
                               int esc = 27;
                               laatikko.Form_KeyPress(esc);
                             });
  Napsauta(f.Pic_Info);
  EXPECT_TRUE(tietoja.contains(u"Verkelo Tarmelo")) << qPrintable(tietoja);
  EXPECT_TRUE(tekijät.contains(u"Tack för att du lär dig svenska")) << qPrintable(tekijät);
  EXPECT_TRUE(f.Enabled());
  EXPECT_TRUE(f.PicSisällysluettelo.Visible());
  EXPECT_EQ(viestit, QStringList{});

  // A hot spot of the contents page opens its section.
  f.ImageNappi.Click(1);
  EXPECT_EQ(Module1::Välilehdet[0].Avain, u"2");
  platform::RichTextControl& tx = f.Nykyinen_TX();
  EXPECT_TRUE(tx.document().Text().startsWith(u"2 "));
  EXPECT_TRUE(f.Pic_Scrolli.Visible());
  EXPECT_TRUE(Painettavissa(f, tx)) << "the text lies over the page";
  EXPECT_TRUE(Painettavissa(f, f.Pic_Scrolli_alas));

  // A section link, a link to a target in another section, the end mark.
  tx.LinkClick(0, 1, QStringLiteral("1.2"));
  EXPECT_EQ(Module1::Välilehdet[0].Avain, u"1.2");
  tx.LinkClick(0, 1, QStringLiteral("2.2#vertailun muodot"));
  EXPECT_EQ(Module1::Välilehdet[0].Avain, u"2.2");
  EXPECT_GT(tx.ScrollPosition(), 0);
  valinnat << QStringLiteral("&Edellinen pykälä");
  tx.LinkClick(0, 1, QStringLiteral("Loppumerkki"));
  EXPECT_EQ(avatut.value(0), u"Loppumerkki");
  EXPECT_EQ(Module1::Välilehdet[0].Avain, u"2.1");
  // A link to several sections offers them in a menu.
  valinnat << QStringLiteral("Vertailu");
  tx.LinkClick(0, 1, QStringLiteral("2.1;2.2"));
  EXPECT_EQ(avatut.value(1), u"Multilink");
  EXPECT_EQ(Module1::Välilehdet[0].Avain, u"2.2");
  EXPECT_EQ(viestit, QStringList{});

  // The workbook's textbook link: a topic reference opens its section at
  // the topic's target, by its key or by the topic's number.
  basMessage::Suorita_komento(Komento(6, QStringLiteral("1.3#monikon päätteet")));
  EXPECT_EQ(Module1::Välilehdet[0].Avain, u"1.3");
  EXPECT_GT(f.Nykyinen_TX().ScrollPosition(), 0);
  basMessage::Suorita_komento(Komento(6, QStringLiteral("§12#Preesens")));
  EXPECT_EQ(Module1::Välilehdet[0].Avain, u"4.1");
  basMessage::Suorita_komento(Komento(6, QStringLiteral("4.2#Preteritum")));
  EXPECT_EQ(Module1::Välilehdet[0].Avain, u"4.2");
  EXPECT_EQ(viestit, QStringList{});

  // A highlight over the section's first words, stored with the pupil's data.
  f.ImageNappi.Click(0);
  ASSERT_EQ(Module1::Välilehdet[0].Avain, u"1");
  Napsauta(f.Pic_Tussin_Väri(0));
  EXPECT_EQ(Lukijan_tila::Työkalutila, 2);
  EXPECT_TRUE(f.lblVäritys.Visible());
  const QRectF alku = tx.PlaceOf(2), loppu = tx.PlaceOf(8);
  f.lblVäritys.MouseDown(1, 0, static_cast<float>(alku.center().x()), static_cast<float>(alku.center().y()));
  f.lblVäritys.MouseMove(1, 0, static_cast<float>(loppu.center().x()), static_cast<float>(loppu.center().y()));
  f.lblVäritys.MouseUp(1, 0, static_cast<float>(loppu.center().x()), static_cast<float>(loppu.center().y()));
  const int p = Module1::Anna_pykälän_indeksi(QStringLiteral("1"));
  ASSERT_TRUE(Module2::LukijaTiedot.Merkinnät.Onko(p));
  const auto& väritykset = Module2::LukijaTiedot.Merkinnät[p].Väritykset;
  ASSERT_GE(väritykset.Yläraja(), 1);
  EXPECT_EQ(väritykset[1].Väri, f.Pic_Tussin_Väri(0).BackColor());
  EXPECT_EQ(tx.document().charFormat(4, 1).backColor.value_or(-1), f.Pic_Tussin_Väri(0).BackColor());
  EXPECT_EQ(Lukijan_tila::Työkalutila, 1) << "without the pin a pen serves one stroke";

  // A sticky note dropped from the palette's note page, written in and kept.
  Napsauta(f.Pic_Nappi1);
  ASSERT_TRUE(f.Pic_Työkalut.Visible());
  f.Pic_Työkalu_Muisti_MouseUp(1, 0, 0, 0);
  ASSERT_TRUE(f.Pic_Muistilappu(2).Visible());
  f.Pic_Muistilappu.MouseDown(2, 1, 0, 10, 10);
  f.TX_DragDrop(0, f.Pic_Muistilappu(2), 3000, 1500);
  ASSERT_TRUE(f.TXMuistilappu.exists(1));
  platform::RichTextControl& lappu = f.TXMuistilappu(1);
  EXPECT_EQ(lappu.document().Text(), u"Muistilappu1");
  EXPECT_EQ(lappu.document().selLength(), lappu.document().length()) << "typing replaces the default text";
  lappu.document().setSelText(QStringLiteral("Muista en ja ett"));
  EXPECT_TRUE(Lukijan_tila::Muistilappuja_muutettu);
  f.TXMuistilappu.LostFocus(1);
  ASSERT_TRUE(Module2::LukijaTiedot.Merkinnät[p].Muistilaput.Onko(1));
  EXPECT_EQ(Module2::LukijaTiedot.Merkinnät[p].Muistilaput[1].Teksti, u"Muista en ja ett");
  EXPECT_EQ(Module2::LukijaTiedot.Merkinnät[p].Muistilaput[1].Laji, 2);
  // Another section and back: the note comes back on the page.
  f.TX(0).LinkClick(0, 1, QStringLiteral("1.1"));
  EXPECT_FALSE(f.TXMuistilappu.exists(1));
  f.TX(0).LinkClick(0, 1, QStringLiteral("1"));
  ASSERT_TRUE(f.TXMuistilappu.exists(1));
  EXPECT_EQ(f.TXMuistilappu(1).document().Text(), u"Muista en ja ett");

  // The whole book searched from the navigation window.
  ASSERT_FALSE(basYleiset::Kirjateksti.isEmpty());
  frmNavigointi* n = platform::forms::Loaded<frmNavigointi>();
  ASSERT_NE(n, nullptr);
  n->Pic_Tab_Nappi2_MouseUp(1, 0, 0, 0);
  n->TB_Etsi.setText(QStringLiteral("bil"));
  n->Pic_Tab_MistäHaetaan2_Click();
  n->Btn_Etsi_Click();
  EXPECT_GT(n->TV_etsi.Count(), 0);
  EXPECT_EQ(viestit, QStringList{});

  // Without a printer the section goes to a PDF file with its note list,
  // and a box says where; a cancelled dialog says nothing.
  const std::size_t laatikoita = testsupport::boxes().shown().size();
  platform::CommonDialog::setPrinterDialog([](platform::CommonDialog&) { return false; });
  Napsauta(f.Pic_Nappi2);
  EXPECT_EQ(testsupport::boxes().shown().size(), laatikoita);
  platform::CommonDialog::setPrinterDialog([](platform::CommonDialog&) { return true; });
  testsupport::boxes().expect(platform::msgbox::Ok, QStringLiteral("Tuloste tallennettiin tiedostoon"));
  Napsauta(f.Pic_Nappi2);
  const QString pdf = testsupport::printedFile(testsupport::boxes().lastPrompt());
  QFile tulos(pdf);
  ASSERT_TRUE(tulos.open(QIODevice::ReadOnly)) << pdf.toStdString();
  EXPECT_TRUE(tulos.read(5).startsWith("%PDF"));
  EXPECT_GE(testsupport::pdfPages(pdf), 2) << "the section and the note list";
  EXPECT_EQ(viestit, QStringList{});

  // Each hit opens its section with the word selected where it stands.
  int osumia = 0;
  for (int i = 1; i <= n->TV_etsi.Count(); ++i) {
    platform::Node& solmu = n->TV_etsi.node(i);
    if (!solmu.Key().contains(u'|')) continue;
    ++osumia;
    const QString pykälä = n->TV_etsi.node(i).Parent()->Key().mid(3);
    n->TV_etsi.setSelectedItem(&solmu);
    n->TV_etsi.DblClick();
    EXPECT_EQ(Module1::Välilehdet[0].Avain, pykälä);
    EXPECT_EQ(f.Nykyinen_TX().document().selText().toLower(), u"bil") << qPrintable(solmu.Key());
  }
  EXPECT_GE(osumia, 3);
  EXPECT_EQ(viestit, QStringList{});
}

// Two starts one after the other, each from the same generator state as a
// new process has, each making a new pupil at the login: two data files,
// and the second pupil does not get the first one's notes.
TEST_F(Tarmelo4_demokulku, TwoNewPupilsOfTwoStartsGetTwoDataFiles) {
  const QString kansio = asennus.path() + QStringLiteral("/Users/Ruotsi");
  QStringList tiedostot;
  for (const QString& nimi : {QStringLiteral("aino"), QStringLiteral("ville")}) {
    platform::vb::Randomize(1);
    Kirjaudu(nimi);
    EXPECT_EQ(viestit, QStringList{}) << qPrintable(nimi);
    // A mark of the pupil's own in her data: the next pupil must not see it.
    EXPECT_EQ(Module2::LukijaTiedot.Varattu2, 0) << qPrintable(nimi);
    tiedostot << Module2::Käyttäjätiedosto;
    Module2::LukijaTiedot.Varattu2 = 4321;
    ASSERT_TRUE(Module2::Tallenna_käyttäjätiedot());
    TearDown();
    SetUp();
  }
  EXPECT_NE(tiedostot.at(0), tiedostot.at(1));
  EXPECT_EQ(QDir(kansio).entryList(QDir::Files).size(), 2);
}

// The random skin choice draws from the exercises' generator: each start
// seeds it anew, so two starts do not draw alike.
TEST_F(Tarmelo4_demokulku, EachStartSeedsTheGeneratorAnew) {
  std::vector<float> vedot;
  for (int käynnistys = 0; käynnistys < 2; ++käynnistys) {
    platform::vb::Randomize(1);
    Tarmelo4_kulku::Käynnistä(QString());
    vedot.push_back(platform::vb::Rnd());
    TearDown();
    SetUp();
  }
  EXPECT_NE(vedot.at(0), vedot.at(1));
}

// A new pupil ends the program, starts it again from the same folder and
// logs in with her name and password: her reader wears the skin it wore
// (the window's own picture carries the caption buttons' hover looks).
TEST_F(Tarmelo4_demokulku, AReturningPupilSeesTheSkinSheSawAsANewOne) {
  const auto kuvat = [](FrmMain& f) {
    f.TimerStart.fire();
    std::vector<QImage> k;
    for (const platform::PictureBox* p : {&f.Pic_Scrolli, &f.Pic_Scrolli_Palkki}) k.push_back(p->Image());
    k.push_back(frmApu::Kuvat.PictureTausta.Kuva.image());
    return k;
  };
  const std::vector<QImage> uutena = kuvat(Kirjaudu());
  const QString olemus = Module2::LukijaTiedot.Olemus;
  for (const QImage& kuva : uutena) EXPECT_FALSE(kuva.isNull());
  TearDown();
  SetUp();

  tarmelo::frmKirjautuminen& k = Käynnistä_kirjautumiseen();
  Kirjoita(k.txtNimi, QStringLiteral("aino"));
  Kirjoita(k.txtSalasana, QStringLiteral("kissa"));
  Napsauta(k.btnOK);
  const std::vector<QImage> palaavana = kuvat(Lukija());
  EXPECT_EQ(Module2::LukijaTiedot.Olemus, olemus);
  ASSERT_EQ(palaavana.size(), uutena.size());
  for (std::size_t i = 0; i < uutena.size(); ++i) EXPECT_TRUE(palaavana[i] == uutena[i]) << "picture " << i;
  EXPECT_EQ(viestit, QStringList{});
}

// A note deleted through the menu of its button or of its box, opened by a
// right press on it: the note goes from the page and from the pupil's data,
// and the reader goes on.
TEST_F(Tarmelo4_demokulku, ANoteDeletedFromItsOwnMenuGoesAndTheReaderGoesOn) {
  FrmMain& f = Kirjaudu_ensimmäiseen_pykälään();
  const int p = Module1::Anna_pykälän_indeksi(QStringLiteral("1"));
  Napsauta(f.Pic_Nappi1);
  f.Pic_Työkalu_Muisti_MouseUp(1, 0, 0, 0);
  struct Tapaus {
    const char* mistä;
    std::function<QWidget*(int)> kohde;
  };
  const Tapaus tapaukset[] = {
      {"button", [&f](int n) { return f.btnMuistilappu(n).widget(); }},
      {"box", [&f](int n) { return f.TXMuistilappu(n).widget(); }},
  };
  for (const Tapaus& t : tapaukset) {
    f.Pic_Muistilappu.MouseDown(1, 1, 0, 10, 10);
    f.TX_DragDrop(0, f.Pic_Muistilappu(1), 3000, 1500);
    ASSERT_TRUE(f.TXMuistilappu.exists(1)) << t.mistä;
    f.TXMuistilappu.LostFocus(1);
    ASSERT_TRUE(Module2::LukijaTiedot.Merkinnät[p].Muistilaput.Onko(1)) << t.mistä;
    QWidget* kohde = t.kohde(1);
    ASSERT_TRUE(kohde && kohde->isVisible()) << t.mistä;
    valinnat << QStringLiteral("Poista");
    viestit.clear();
    platform::formtesting::click(kohde, kohde->rect().center(), Qt::RightButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(viestit, QStringList{basRES::Hae_teksti(101) + QStringLiteral(": ") + basRES::Hae_teksti(104)})
        << t.mistä;
    EXPECT_FALSE(f.TXMuistilappu.exists(1)) << t.mistä;
    EXPECT_FALSE(f.btnMuistilappu.exists(1)) << t.mistä;
    EXPECT_FALSE(Module2::LukijaTiedot.Merkinnät[p].Muistilaput.Onko(1)) << t.mistä;
    EXPECT_TRUE(valinnat.isEmpty()) << t.mistä;
  }
  EXPECT_EQ(avatut.count(QStringLiteral("Muistilappu")), 2) << avatut.join(u',').toStdString();
  EXPECT_TRUE(f.Visible());
}

// While the menu of a note's button or box is open, the box goes on showing
// its text: the pupil sees which note the menu is about.
TEST_F(Tarmelo4_demokulku, ANoteKeepsShowingItsTextWhileItsMenuIsOpen) {
  FrmMain& f = Kirjaudu_ensimmäiseen_pykälään();
  platform::RichTextControl& lappu = Pudota_muistilappu(f);
  lappu.document().setText(QStringLiteral("MMMM MMMM MMMM"));
  f.TXMuistilappu.LostFocus(1);
  QWidget* laatikko = lappu.widget();
  ASSERT_TRUE(laatikko && laatikko->isVisible());
  // Pixels of the box that are not its background: the text drawn.
  const auto tekstipisteet = [laatikko] {
    const QImage kuva = laatikko->grab().toImage();
    const QRgb tausta = kuva.pixel(kuva.width() - 2, kuva.height() - 2);
    int n = 0;
    for (int y = 0; y < kuva.height(); ++y)
      for (int x = 0; x < kuva.width(); ++x) n += kuva.pixel(x, y) != tausta;
    return n;
  };
  const int ennen = tekstipisteet();
  ASSERT_GT(ennen, 0);
  const std::pair<const char*, QWidget*> kohteet[] = {{"button", f.btnMuistilappu(1).widget()}, {"box", laatikko}};
  for (const auto& pari : kohteet) {
    const char* const mistä = pari.first;
    QWidget* const kohde = pari.second;
    bool avattu = false;
    platform::setPopupMenuChooser([&](platform::Menu& valikko) -> platform::Menu* {
      avattu = valikko.Caption() == u"Muistilappu";
      EXPECT_TRUE(laatikko->isVisible()) << mistä;
      EXPECT_FALSE(lappu.Hold()) << mistä;
      EXPECT_EQ(lappu.document().Text(), u"MMMM MMMM MMMM") << mistä;
      EXPECT_EQ(tekstipisteet(), ennen) << mistä;
      return nullptr;
    });
    platform::formtesting::click(kohde, kohde->rect().center(), Qt::RightButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(avattu) << mistä;
    EXPECT_EQ(tekstipisteet(), ennen) << mistä << ": the text back after the menu";
  }
}

// The menu of a note's button opens beside the button where it leaves the
// note's box in view (the button stands at the box's top left corner).
TEST_F(Tarmelo4_demokulku, ANotesButtonMenuLeavesTheNoteInView) {
  FrmMain& f = Kirjaudu_ensimmäiseen_pykälään();
  QWidget* laatikko = Pudota_muistilappu(f).widget();
  f.TXMuistilappu.LostFocus(1);
  QWidget* nappi = f.btnMuistilappu(1).widget();
  ASSERT_TRUE(laatikko->isVisible() && nappi->isVisible());
  const QRect lapun_paikka(laatikko->mapToGlobal(QPoint(0, 0)), laatikko->size());
  // The real menu, closed as soon as it is seen.
  platform::setPopupMenuChooser(nullptr);
  QRect valikon_paikka;
  QTimer sulkija;
  QObject::connect(&sulkija, &QTimer::timeout, [&] {
    if (QWidget* valikko = QApplication::activePopupWidget()) {
      valikon_paikka = valikko->geometry();
      valikko->close();
    }
  });
  sulkija.start(10);
  QCursor::setPos(nappi->mapToGlobal(nappi->rect().center()));
  platform::formtesting::click(nappi, nappi->rect().center(), Qt::RightButton);
  for (int i = 0; i < 100 && valikon_paikka.isNull(); ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  ASSERT_FALSE(valikon_paikka.isNull());
  EXPECT_FALSE(valikon_paikka.intersects(lapun_paikka));
  EXPECT_TRUE(f.TXMuistilappu.exists(1));
}

// A note dragged from the palette's note page onto the text takes the
// keyboard: what the pupil types next goes into it, in place of its default
// text.
TEST_F(Tarmelo4_demokulku, ANewNoteTakesTheKeyboard) {
  FrmMain& f = Kirjaudu_ensimmäiseen_pykälään();
  Napsauta(f.Pic_Nappi1);
  f.Pic_Työkalu_Muisti_MouseUp(1, 0, 0, 0);
  QWidget* malli = f.Pic_Muistilappu(2).widget();
  ASSERT_TRUE(malli && malli->isVisible());
  QWidget* teksti = f.Nykyinen_TX().widget();
  const QPoint alku = malli->rect().center();
  const QPoint pudotus = teksti->mapToGlobal(teksti->rect().center());
  const auto lähetä = [](QWidget* w, QEvent::Type laji, QPoint globaali, Qt::MouseButtons napit) {
    const QPointF paikka(w->mapFromGlobal(globaali));
    QMouseEvent e(laji, paikka, QPointF(globaali), Qt::LeftButton, napit, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
  };
  lähetä(malli, QEvent::MouseButtonPress, malli->mapToGlobal(alku), Qt::LeftButton);
  lähetä(malli, QEvent::MouseMove, malli->mapToGlobal(alku + QPoint(5, 5)), Qt::LeftButton);
  lähetä(malli, QEvent::MouseMove, pudotus, Qt::LeftButton);
  lähetä(malli, QEvent::MouseButtonRelease, pudotus, Qt::NoButton);
  QCoreApplication::processEvents();
  ASSERT_TRUE(f.TXMuistilappu.exists(1));
  QWidget* fokus = QApplication::focusWidget();
  ASSERT_NE(fokus, nullptr);
  for (const QChar c : QStringLiteral("hej")) platform::formtesting::typeKey(fokus, Qt::Key_A + (c.unicode() - u'a'), c);
  EXPECT_EQ(f.TXMuistilappu(1).document().Text(), u"hej");
  // Line after line, all of it in the note's own text colour.
  for (const QChar c : QStringLiteral("\rdu\roch\rja")) {
    if (c == u'\r') platform::formtesting::typeKey(fokus, Qt::Key_Return, QStringLiteral("\r"));
    else platform::formtesting::typeKey(fokus, Qt::Key_A + (c.unicode() - u'a'), c);
  }
  const platform::RichDocument& d = f.TXMuistilappu(1).document();
  const QString kirjoitettu = d.Text();
  ASSERT_EQ(kirjoitettu.count(u'd') + kirjoitettu.count(u'o') + kirjoitettu.count(u'j'), 4);
  for (int i = 0; i < kirjoitettu.size(); ++i) {
    if (!kirjoitettu.at(i).isLetter()) continue;
    EXPECT_EQ(d.charFormat(i, 1).color, Module2::Anna_lapun_tekstiväri(2)) << i << " " << kirjoitettu.at(i).toLatin1();
  }
}

// At every drawing of the contents page, from the first on, the middle of
// each chapter's button as the page's picture shows it is that chapter's hot
// spot; a chapter the page cuts off is not checked.
class Sisällyssivun_vahti : public QObject {
public:
  int piirtoja = 0;
  QStringList väärin;
  QString vaihe;

protected:
  bool eventFilter(QObject* olio, QEvent* e) override {
    if (e->type() != QEvent::Paint) return false;
    FrmMain* f = platform::forms::Loaded<FrmMain>();
    auto* w = qobject_cast<QWidget*>(olio);
    if (!f || !w || !f->widget()->isVisible() || w->window() != f->widget()) return false;
    if (!f->PicSisällysluettelo.widget()->isVisibleTo(f->widget()) || !f->ImageSisällys.Visible()) return false;
    ++piirtoja;
    QWidget* sivu = f->PicSisällysluettelo.widget();
    for (int luku = 0; luku < static_cast<int>(f->Nappialueet.size()); ++luku) {
      const QPointF keskellä =
          Sisällyssivu::Sijoita(f->Nappialueet[luku], f->ImageSisällys.Width(), f->ImageSisällys.Height()).center();
      const QPoint sivulla = f->ImageSisällys.widget()->mapTo(
          sivu, QPoint(platform::pixelsFromTwipsX(keskellä.x()), platform::pixelsFromTwipsY(keskellä.y())));
      if (!sivu->rect().contains(sivulla)) continue;
      const QWidget* osuma = f->widget()->childAt(sivu->mapTo(f->widget(), sivulla));
      const platform::Control* c = osuma ? platform::Control::of(const_cast<QWidget*>(osuma)) : nullptr;
      if (c == &f->ImageNappi(luku)) continue;
      const QString rivi = QStringLiteral("%1: chapter %2 drawn over %3 of chapter %4")
                      .arg(vaihe)
                      .arg(luku + 1)
                      .arg(c ? c->Name() : QStringLiteral("nothing"))
                      .arg(c ? c->Index() + 1 : 0);
      if (!väärin.contains(rivi)) väärin << rivi;
    }
    return false;
  }
};

// Wherever the contents page shows a chapter's button, a click opens that
// chapter, at every moment after the page is drawn: also while the page
// changes size with the window (the desktop's resize and maximise, the
// window's own button), when its picture keeps the size it was built for
// until it is built again.
TEST_F(Tarmelo4_demokulku, EachChapterOfTheContentsPageOpensWhereItIsDrawn) {
  Sisällyssivun_vahti vahti;
  qApp->installEventFilter(&vahti);
  struct Irrotus {
    QObject* v;
    ~Irrotus() { qApp->removeEventFilter(v); }
  } irrotus{&vahti};
  const auto vaiheeseen = [&vahti](const char* nimi) {
    vahti.vaihe = QString::fromUtf8(nimi);
    for (int i = 0; i < 3; ++i) platform::DoEvents();
  };
  FrmMain& f = Kirjaudu(QStringLiteral("Pitkanimi Oppilas Jolla On Hyvin Pitka Nimi Joka Ei Mahdu"));
  vaiheeseen("login");
  f.TimerStart.fire();
  f.Show();
  vaiheeseen("first drawing");
  f.widget()->resize(f.widget()->width() * 7 / 10, f.widget()->height() * 7 / 10);
  vaiheeseen("desktop resize");
  f.widget()->showMaximized();
  vaiheeseen("desktop maximise");
  Napsauta(f.Pic_Maximize);
  vaiheeseen("own restore");
  Napsauta(f.Pic_Maximize);
  vaiheeseen("own maximise");
  EXPECT_GT(vahti.piirtoja, 0);
  EXPECT_EQ(vahti.väärin, QStringList{});
  // Clicked in the middle of its button, each chapter opens.
  for (int luku = 0; luku < static_cast<int>(f.Nappialueet.size()); ++luku) {
    Module1::Välilehdet[0] = {-1, 0, {}};
    f.Näytä_sisällysluettelo(0);
    const QPointF keskellä =
        Sisällyssivu::Sijoita(f.Nappialueet[luku], f.ImageSisällys.Width(), f.ImageSisällys.Height()).center();
    const QPoint ikkunassa = f.ImageSisällys.widget()->mapTo(
        f.widget(), QPoint(platform::pixelsFromTwipsX(keskellä.x()), platform::pixelsFromTwipsY(keskellä.y())));
    QWidget* kohde = f.widget()->childAt(ikkunassa);
    ASSERT_NE(kohde, nullptr);
    const QPoint paikka = kohde->mapFrom(f.widget(), ikkunassa);
    for (const QEvent::Type laji : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent e(laji, paikka, kohde->mapToGlobal(QPointF(paikka)), Qt::LeftButton,
                    laji == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(kohde, &e);
    }
    EXPECT_EQ(Module1::Välilehdet[0].Avain, QString::number(luku + 1)) << "chapter " << luku + 1;
  }
  EXPECT_EQ(viestit, QStringList{});
}

// The navigation window closed from the desktop and shown again by the
// reader's centre button comes back whole: its tabs and its trees.
TEST_F(Tarmelo4_demokulku, TheNavigationWindowClosedFromTheDesktopComesBackWhole) {
  FrmMain& f = Kirjaudu_ensimmäiseen_pykälään();
  Napsauta(f.Pic_NaviB_Keski);
  frmNavigointi* n = platform::forms::Loaded<frmNavigointi>();
  ASSERT_NE(n, nullptr);
  ASSERT_TRUE(n->Visible());
  const int solmuja = n->TV_sisällys.Count();
  ASSERT_GT(solmuja, 0);
  n->widget()->close();
  EXPECT_FALSE(n->Visible());
  Napsauta(f.Pic_NaviB_Keski);
  ASSERT_EQ(platform::forms::Loaded<frmNavigointi>(), n);
  EXPECT_TRUE(n->Visible());
  EXPECT_EQ(n->TV_sisällys.Count(), solmuja);
  EXPECT_TRUE(n->Pic_Tab_Nappi1.Visible());
  EXPECT_EQ(viestit, QStringList{});
}

// Only the navigation window's grip sizes it. A resize or a maximise asked
// by the desktop, or a move that takes it off the screen, leaves it at the
// size the grip gave and on the screen, and a close and the reader's button
// bring it back so; the grip still sizes it, and the desktop is told so.
TEST_F(Tarmelo4_demokulku, TheDesktopNeitherSizesNorMaximisesTheNavigationWindow) {
  FrmMain& f = Kirjaudu_ensimmäiseen_pykälään();
  Napsauta(f.Pic_NaviB_Keski);
  frmNavigointi* n = platform::forms::Loaded<frmNavigointi>();
  ASSERT_NE(n, nullptr);
  QWidget* w = n->widget();
  platform::DoEvents();
  const QRect oma = w->geometry();
  const QSize näyttö = w->screen()->geometry().size();
  ASSERT_LT(oma.width(), näyttö.width());
  // The desktop offers no resize and no maximise of a window of one size.
  EXPECT_EQ(w->minimumSize(), oma.size());
  EXPECT_EQ(w->maximumSize(), oma.size());
  const struct {
    const char* mitä;
    std::function<void()> työpöytä;
    QPoint paikka;
  } rivit[] = {
      {"resize", [w] { w->setGeometry(100, 100, 900, 700); }, QPoint(100, 100)},
      {"maximise", [w] { w->showMaximized(); }, QPoint(100, 100)},
      {"move off the screen", [w] { w->move(2000, 2000); },
       QPoint(näyttö.width() - oma.width(), näyttö.height() - oma.height())},
  };
  for (const auto& rivi : rivit) {
    rivi.työpöytä();
    platform::DoEvents();
    platform::DoEvents();  // put back once the desktop's event has ended
    EXPECT_EQ(w->geometry(), QRect(rivi.paikka, oma.size())) << rivi.mitä;
    EXPECT_FALSE(w->isMaximized()) << rivi.mitä;
    EXPECT_EQ(QSize(platform::pixelsFromTwipsX(n->Width()), platform::pixelsFromTwipsY(n->Height())), oma.size())
        << rivi.mitä;
    rivi.työpöytä();
    w->close();
    Napsauta(f.Pic_NaviB_Keski);
    platform::DoEvents();
    platform::DoEvents();
    EXPECT_TRUE(n->Visible()) << rivi.mitä;
    EXPECT_EQ(w->geometry(), QRect(rivi.paikka, oma.size())) << rivi.mitä << ", closed and shown again";
    EXPECT_FALSE(w->isMaximized()) << rivi.mitä << ", closed and shown again";
  }
  // The grip sizes it, and the desktop is told the new size.
  Kokomuutos::Kursori = [w] { return w->geometry().topLeft() + QPoint(1000, 0); };
  n->Pic_Tab_koko_MouseDown(1, 0, 100, 100);
  n->Pic_Tab_Koko.MouseMove(1, 0, 1600, 100);
  n->Pic_Tab_koko_MouseUp(1, 0, 1600, 100);
  Kokomuutos::Kursori = nullptr;
  platform::DoEvents();
  EXPECT_GT(w->width(), oma.width());
  EXPECT_EQ(w->minimumSize(), w->size());
  EXPECT_EQ(w->maximumSize(), w->size());
  EXPECT_EQ(viestit, QStringList{});
}

// The reader as the holder of its claim, asked by a second start of the
// same program file once it is past its start.
class Tarmelo4_ilmentymä : public Tarmelo4_demokulku {
protected:
  void SetUp() override {
    Tarmelo4_demokulku::SetUp();
    platform::setInstanceBounds({300, 2000, 0});
  }
  void TearDown() override {
    platform::setInstanceBounds({});
    Tarmelo4_demokulku::TearDown();
  }
  // The start as the workbook makes it: start items, no start form, the
  // reader window hidden.
  static FrmMain* Työkirjan_käynnistämä() {
    Tarmelo4_kulku::Käynnistä(QStringLiteral(" käyttäjä=aino|salasana=kissa|dialogi=False|visible=False"));
    fKäynnistys* alku = platform::forms::Loaded<fKäynnistys>();
    if (!alku || !alku->TimerQUIT.Enabled()) return nullptr;
    alku->TimerQUIT_Timer();
    return platform::forms::Loaded<FrmMain>();
  }
  // A second start asks; `piilossa`: one that the workbook makes hidden.
  static ipctesting::Questioned Toinen_käynnistys_kysyy(bool piilossa = false) {
    return ipctesting::askThisProcess(Ohjelma(), piilossa);
  }
  static QString Ohjelma() { return QFileInfo(QCoreApplication::applicationFilePath()).fileName(); }
  // The pupil's reader-data file as the reader names it now.
  static QString Lukijan_tiedosto() {
    const QString nimi = Module2::Anna_käyttäjätiedosto();
    return nimi.isEmpty() ? QString() : platform::resolvePath(Module1::Käyttäjäpolku + nimi);
  }
};

// A start by hand while the workbook's reader serves out of sight hears so;
// the reader stays as it is.
TEST_F(Tarmelo4_ilmentymä, HiddenReaderTheWorkbookSteersServes) {
  const ipctesting::StandInHolder työkirja(QStringLiteral("Pelvio3"), ipctesting::StandInHolder::Manner::Serving);
  FrmMain* f = Työkirjan_käynnistämä();
  ASSERT_NE(f, nullptr);
  EXPECT_FALSE(f->Visible());
  EXPECT_TRUE(basMessage::Viestit_kytketty());
  const ipctesting::Questioned k = Toinen_käynnistys_kysyy();
  EXPECT_EQ(k.answer, ipctesting::StandInNewcomer::ServingOutOfSight);
  EXPECT_FALSE(k.exitCode);
  EXPECT_NE(platform::forms::Loaded<FrmMain>(), nullptr);
  EXPECT_FALSE(f->Visible());
  EXPECT_EQ(viestit, QStringList{});
}

// The workbook's next login starts the next pupil's reader hidden: the
// reader it steered for the pupil before gives way, hidden or shown, and
// ends through its own end, her data saved.
TEST_F(Tarmelo4_ilmentymä, TheWorkbooksNextHiddenStartTakesOverFromTheReaderItSteered) {
  const ipctesting::StandInHolder työkirja(QStringLiteral("Pelvio3"), ipctesting::StandInHolder::Manner::Serving);
  for (const bool näkyvissä : {false, true}) {
    SCOPED_TRACE(näkyvissä ? "shown" : "hidden");
    Seuraava_tapaus();
    FrmMain* f = Työkirjan_käynnistämä();
    ASSERT_NE(f, nullptr);
    if (näkyvissä) f->Show();
    const QString tiedosto = Lukijan_tiedosto();
    ASSERT_FALSE(tiedosto.isEmpty());
    QFile::remove(tiedosto);
    const ipctesting::Questioned k = Toinen_käynnistys_kysyy(true);
    EXPECT_EQ(k.answer, ipctesting::StandInNewcomer::NotServing);
    EXPECT_EQ(k.exitCode, 0);
    EXPECT_TRUE(QFile::exists(tiedosto));
    EXPECT_EQ(viestit, QStringList{});
  }
}

// The pupil writes a note and goes back to the workbook, where she logs
// out: the "quit" that follows keeps the note she was writing.
TEST_F(Tarmelo4_ilmentymä, TheWorkbooksQuitKeepsTheNoteBeingWritten) {
  const ipctesting::StandInHolder työkirja(QStringLiteral("Pelvio3"), ipctesting::StandInHolder::Manner::Serving);
  FrmMain* f = Työkirjan_käynnistämä();
  ASSERT_NE(f, nullptr);
  f->Show();
  f->TimerStart.fire();
  f->ImageNappi.Click(0);
  Pudota_muistilappu(*f).document().setSelText(QStringLiteral("Kesken jäänyt lappu"));
  const QString tiedosto = Lukijan_tiedosto();
  std::optional<int> loppu;
  try {
    basMessage::Suorita_komento(Komento(4));
  } catch (const platform::ProgramEnded& e) {
    loppu = e.exitCode;
  }
  EXPECT_EQ(loppu, 0);
  const std::optional<QByteArray> tavut = platform::readWholeFile(tiedosto);
  ASSERT_TRUE(tavut);
  LukijaTiedotTietue luettu = LukijaTiedot_tiedosto::Lue(*tavut);
  Module2::Pura_käyttäjätiedot(luettu);
  QStringList laput;
  for (int p = std::max(1, luettu.Merkinnät.Alaraja); p <= luettu.Merkinnät.Yläraja(); ++p)
    for (int n = 1; n <= luettu.Merkinnät[p].Muistilaput.Yläraja(); ++n) laput << luettu.Merkinnät[p].Muistilaput[n].Teksti;
  EXPECT_EQ(laput, QStringList{QStringLiteral("Kesken jäänyt lappu")});
}

// A reader started by hand is no reader of the workbook's: a hidden start
// finds it serving, and it does not come forward for a start nobody asked
// to see; a start by hand brings it back.
TEST_F(Tarmelo4_ilmentymä, AReaderStartedByHandStaysAsItIsForAHiddenStart) {
  const ipctesting::StandInHolder työkirja(QStringLiteral("Pelvio3"), ipctesting::StandInHolder::Manner::Serving);
  FrmMain& f = Kirjaudu();
  f.setWindowState(1);
  ASSERT_TRUE(f.widget()->isMinimized());
  const ipctesting::Questioned piilossa = Toinen_käynnistys_kysyy(true);
  EXPECT_EQ(piilossa.answer, ipctesting::StandInNewcomer::Serving);
  EXPECT_TRUE(f.widget()->isMinimized());
  const ipctesting::Questioned käsin = Toinen_käynnistys_kysyy();
  EXPECT_EQ(käsin.answer, ipctesting::StandInNewcomer::Serving);
  EXPECT_FALSE(f.widget()->isMinimized());
  EXPECT_FALSE(piilossa.exitCode || käsin.exitCode);
}

// The pupil starts the reader herself while the workbook's reader serves
// out of sight: nothing would come up, so she hears in Finnish where her
// book is. A start another program makes, or one while the running copy
// is on the screen, ends without a word as before.
TEST_F(Tarmelo4_ilmentymä, AStartByHandWhileTheWorkbooksReaderServesOutOfSightSaysWhereTheBookIs) {
  using M = ipctesting::StandInHolder::Manner;
  struct Tapaus {
    const char* mikä;
    M vastaa;
    QString komentorivi;
    QString kerrotaan;
  };
  const Tapaus tapaukset[] = {
      {"by hand, out of sight", M::OutOfSight, QString(),
       QStringLiteral("Tarmelo on jo käynnissä: Kielioppikirja on jo auki Pelviossa.\r\n"
                      "Avaa se Pelvion Kielioppikirja-painikkeella.")},
      {"by the workbook, out of sight", M::OutOfSight,
       QStringLiteral(" käyttäjä=aino|salasana=kissa|dialogi=False|visible=False"), QString()},
      {"by hand, shown", M::Serving, QString(), QString()},
  };
  for (const Tapaus& t : tapaukset) {
    SCOPED_TRACE(t.mikä);
    Seuraava_tapaus();
    const ipctesting::StandInHolder toinen(Ohjelma(), t.vastaa);
    ASSERT_TRUE(toinen.ready());
    if (!t.kerrotaan.isEmpty()) testsupport::boxes().expect(platform::msgbox::Ok, QStringLiteral("Pelviossa"));
    std::optional<int> loppu;
    try {
      Tarmelo4_kulku::Käynnistä(t.komentorivi);
    } catch (const platform::ProgramEnded& e) {
      loppu = e.exitCode;
    }
    EXPECT_EQ(loppu, 0);
    const auto& laatikot = testsupport::boxes().shown();
    const QString nähty = laatikot.empty() ? QString()
                                           : laatikot.back().request.title + QStringLiteral(": ") +
                                                 laatikot.back().request.prompt;
    EXPECT_EQ(nähty.toStdString(), t.kerrotaan.toStdString());
    EXPECT_EQ(platform::forms::Loaded<FrmMain>(), nullptr);
    testsupport::boxes().reset();
  }
}

// The pupil leaves the workbook while her reader's save asks whether to try
// again (the register away). A "quit" that waits behind the command whose
// save asks, or one that comes while the pupil's own save asks, lets go of
// the reader's tag and claim before the reader's end saves and asks again:
// meanwhile the next pupil's login starts a reader of her own and the
// workbook's commands reach that one. Her reader ends once she answers.
TEST_F(Tarmelo4_ilmentymä, AQuitWhileTheSaveAsksLetsTheReadersPlaceGoAtOnce) {
  const ipctesting::StandInHolder työkirja(QStringLiteral("Pelvio3"), ipctesting::StandInHolder::Manner::Serving);
  struct Tapaus {
    const char* mikä;
    std::function<void(FrmMain&)> valmistele;  // what the pupil did before
    std::function<void(FrmMain&)> tallenna;    // what saves while the register is away
    QString toinen;                            // the second line seen
  };
  const Tapaus tapaukset[] = {
      {"behind a command", [](FrmMain&) {},
       [](FrmMain&) { basMessage::Suorita_komento(Komento(6, QStringLiteral("§12"))); },
       QStringLiteral("lopetus jonossa: tunniste 0, vuoro 0")},
      {"the pupil's own save",
       [](FrmMain& f) {
         f.Show();
         f.TimerStart.fire();
         f.ImageNappi.Click(0);
         Pudota_muistilappu(f).document().setSelText(QStringLiteral("Oma lappu"));
       },
       [](FrmMain& f) { f.TXMuistilappu.LostFocus(1); }, QStringLiteral("kysyy taas: tunniste 0, vuoro 0")},
  };
  for (const Tapaus& t : tapaukset) {
    SCOPED_TRACE(t.mikä);
    Seuraava_tapaus();
    FrmMain* f = Työkirjan_käynnistämä();
    ASSERT_NE(f, nullptr);
    // The tag's socket, by which the workbook and a second start reach the
    // reader (this thread serves it, so it cannot ask it here).
    const QString tunniste = platform::windowSocketPath(basMessage::Ikkunatunniste());
    ASSERT_TRUE(platform::holdsInstance());
    ASSERT_TRUE(QFile::exists(tunniste));
    const QString rekisteri = QDir::cleanPath(platform::resolvePath(Module1::Käyttäjäpolku));
    QStringList nähty;
    const auto tila = [&] {
      return QStringLiteral("tunniste %1, vuoro %2").arg(QFile::exists(tunniste)).arg(platform::holdsInstance());
    };
    basOrviMB_IB::Viestiikkuna = [&](const QString&, const QString& teksti, std::int32_t, std::int32_t) {
      EXPECT_EQ(teksti.simplified(), u"Käyttäjätietojen tallennus epäonnistui! Yritetäänkö uudestaan?");
      if (!nähty.isEmpty()) {
        nähty << QStringLiteral("kysyy taas: ") + tila();
        return std::int16_t(2);  // "ei"
      }
      nähty << QStringLiteral("kysyy: ") + tila();
      // The pupil leaves the workbook now.
      basMessage::Suorita_komento(Komento(4));
      nähty << QStringLiteral("lopetus jonossa: ") + tila();
      return std::int16_t(2);
    };
    t.valmistele(*f);
    // Then the register goes away.
    ASSERT_TRUE(QDir().rename(rekisteri, rekisteri + QStringLiteral(".poissa")));
    std::optional<int> loppu;
    try {
      t.tallenna(*f);
    } catch (const platform::ProgramEnded& e) {
      loppu = e.exitCode;
    }
    QDir().rename(rekisteri + QStringLiteral(".poissa"), rekisteri);
    EXPECT_EQ(loppu, 0) << nähty.join(u'\n').toStdString();
    ASSERT_GE(nähty.size(), 2);
    EXPECT_EQ(nähty.at(0), u"kysyy: tunniste 1, vuoro 1");
    EXPECT_EQ(nähty.at(1), t.toinen);
    // The end's own save asked once more.
    EXPECT_EQ(nähty.last(), u"kysyy taas: tunniste 0, vuoro 0");
  }
}

// The workbook was killed: its hidden reader is out of everybody's reach, and
// a start of the reader takes over from it.
TEST_F(Tarmelo4_ilmentymä, HiddenReaderOfAWorkbookThatIsGoneServesNobody) {
  ASSERT_NE(Työkirjan_käynnistämä(), nullptr);
  EXPECT_TRUE(basMessage::Viestit_kytketty());
  EXPECT_FALSE(platform::instanceHeldElsewhere(QStringLiteral("Pelvio3")));
  const ipctesting::Questioned k = Toinen_käynnistys_kysyy();
  EXPECT_EQ(k.answer, ipctesting::StandInNewcomer::NotServing);
  EXPECT_EQ(k.exitCode, 0);
}

TEST_F(Tarmelo4_ilmentymä, HiddenReaderNobodySteersEndsSavingItsData) {
  ASSERT_NE(Työkirjan_käynnistämä(), nullptr);
  ASSERT_FALSE(Module2::Anna_käyttäjätiedosto().isEmpty());
  const QString tiedosto = platform::resolvePath(Module1::Käyttäjäpolku + Module2::Anna_käyttäjätiedosto());
  ASSERT_FALSE(tiedosto.isEmpty());
  QFile::remove(tiedosto);
  // "unhook": the workbook lets the reader go; hidden, nobody reaches it.
  basMessage::Irrota_viestit();
  const ipctesting::Questioned k = Toinen_käynnistys_kysyy();
  EXPECT_EQ(k.answer, ipctesting::StandInNewcomer::NotServing);
  EXPECT_EQ(k.exitCode, 0);
  // The reader's own end ran: its data were saved.
  EXPECT_TRUE(QFile::exists(tiedosto));
  EXPECT_EQ(viestit, QStringList{});
}

// A new pupil who presses "Uusi" before giving a password is asked for one
// with the keyboard in the password box: the password typed at once, its
// repetition and the Returns make the pupil and open the reader. Pressed
// with the mouse or with the space bar on the focused button alike.
TEST_F(Tarmelo4_demokulku, UusiBeforeAPasswordLeavesTheKeyboardInThePasswordBox) {
  struct Painallus {
    const char* miten;
    QString nimi;
    std::function<void(tarmelo::frmKirjautuminen&)> paina;
  };
  const Painallus painallukset[] = {
      {"mouse", QStringLiteral("Aino"), [](tarmelo::frmKirjautuminen& k) {
         QWidget* nappi = k.btnUusi.widget();
         platform::formtesting::click(nappi, nappi->rect().center());
       }},
      {"space", QStringLiteral("Ville"), [](tarmelo::frmKirjautuminen& k) {
         k.btnUusi.SetFocus();
         platform::DoEvents();
         testsupport::queueKeys(QStringLiteral(" "));
         platform::DoEvents();
       }},
  };
  bool ensimmäinen = true;
  for (const auto& [miten, nimi, paina] : painallukset) {
    SCOPED_TRACE(miten);
    if (!ensimmäinen) {
      TearDown();
      SetUp();
    }
    ensimmäinen = false;
    tarmelo::frmKirjautuminen& k = Käynnistä_kirjautumiseen();
    k.txtNimi.SetFocus();
    platform::DoEvents();
    testsupport::queueKeys(nimi.toLower());
    platform::DoEvents();
    ASSERT_TRUE(k.btnUusi.Enabled());
    paina(k);
    ASSERT_EQ(k.lblOtsikko.Caption(), u"Anna salasana!");
    EXPECT_EQ(QApplication::focusWidget(), k.txtSalasana.widget());
    testsupport::queueKeys(QStringLiteral("kissa"));
    platform::DoEvents();
    EXPECT_EQ(k.txtSalasana.Text().toUpper(), QStringLiteral("KISSA"));
    testsupport::queueKeys(QStringLiteral("\rkissa\r\r"));
    platform::DoEvents();
    EXPECT_EQ(platform::forms::Loaded<tarmelo::frmKirjautuminen>(), nullptr);
    EXPECT_NE(platform::forms::Loaded<FrmMain>(), nullptr);
    EXPECT_TRUE(mKirjautuminen::Lue_käyttäjä(nimi));
    EXPECT_EQ(viestit, QStringList{});
  }
}

// A name typed as soon as the login shows, while it still holds its input
// for a new window's moment: every letter lands in the name box.
TEST_F(Tarmelo4_demokulku, ANameTypedAsSoonAsTheLoginShowsIsWhole) {
  EXPECT_TRUE(testsupport::typeAsWindowAppears([]() -> platform::Form* { return &Käynnistä_kirjautumiseen(); },
                                               QStringLiteral("aino korhonen")));
  EXPECT_EQ(platform::forms::Loaded<tarmelo::frmKirjautuminen>()->txtNimi.Text(), QStringLiteral("Aino Korhonen"));
  EXPECT_EQ(viestit, QStringList{});
}

// "Aino Korhonen" typed from the moment the start form shows, through its
// progress steps and the hand-over to the login, on a loaded machine, in
// each of the typist's ways: every letter lands in the name box, once and
// in order.
TEST_F(Tarmelo4_demokulku, ANameTypedFromTheStartFormOnIsWholeAndInOrder) {
  const auto alusta = [this] {
    TearDown();
    SetUp();
  };
  testsupport::TypistFromFirstWindow::eachWay(QStringLiteral("Aino Korhonen"), alusta, [](auto& kirjoittaja, const auto& tapa) {
    SCOPED_TRACE(tapa.name);
    Tarmelo4_kulku::Käynnistä(QString());
    // The steps' timers, each with the keys that come meanwhile.
    for (int i = 0; i < 40; ++i) {
      fKäynnistys* alku = platform::forms::Loaded<fKäynnistys>();
      if (!alku) break;
      if (alku->TimerQUIT.Enabled()) alku->TimerQUIT_Timer();
      else alku->Timer1_Timer();
      platform::DoEvents();
    }
    EXPECT_TRUE(kirjoittaja.finish());
    tarmelo::frmKirjautuminen* k = platform::forms::Loaded<tarmelo::frmKirjautuminen>();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->txtNimi.Text(), QStringLiteral("Aino Korhonen"));
    EXPECT_EQ(k->txtSalasana.Text(), QString());
  });
  EXPECT_EQ(viestit, QStringList{});
}

// A click on a greyed button of the fresh login, as the desktop clicks,
// leaves the keyboard in the name box: the next letter lands there.
TEST_F(Tarmelo4_demokulku, AClickOnAGreyedLoginButtonLeavesTheKeyboardInTheNameBox) {
  tarmelo::frmKirjautuminen& k = Käynnistä_kirjautumiseen();
  for (platform::PictureBox* nappi : {&k.btnUusi, &k.btnMuuta}) {
    SCOPED_TRACE(nappi->Name().toStdString());
    ASSERT_FALSE(nappi->Enabled());
    k.txtNimi.setText(QString());
    k.txtNimi.SetFocus();
    platform::DoEvents();
    platform::formtesting::desktopClick(nappi->widget(), nappi->widget()->rect().center());
    EXPECT_EQ(k.widget()->focusWidget(), k.txtNimi.widget());
    testsupport::queueKeys(QStringLiteral("a"));
    testsupport::deliverQueuedKeys();
    EXPECT_EQ(k.txtNimi.Text(), QStringLiteral("A"));
  }
}

// A stored user's login typed in one go, faster than the login handles
// the keys (every key already waiting; rolled over, Return still down as
// the first letter of the password goes): both boxes hold every character
// in order and the password opens the login.
TEST_F(Tarmelo4_demokulku, nopeasti_kirjoitettu_kirjautuminen_tulee_kokonaan_ja_järjestyksessä) {
  Kirjaudu();
  for (const auto limitys : {testsupport::Overlap::None, testsupport::Overlap::Rolled}) {
    SCOPED_TRACE(limitys == testsupport::Overlap::Rolled ? "limittäin" : "peräkkäin");
    TearDown();
    SetUp();
    tarmelo::frmKirjautuminen& k = Käynnistä_kirjautumiseen();
    k.txtNimi.SetFocus();
    platform::DoEvents();
    testsupport::queueKeys(QStringLiteral("aino\rkissa"), limitys);
    platform::DoEvents();
    EXPECT_EQ(k.txtNimi.Text(), QStringLiteral("Aino"));
    EXPECT_EQ(k.txtSalasana.Text().toUpper(), QStringLiteral("KISSA"));
    EXPECT_TRUE(k.btnOK.Enabled());
  }
  EXPECT_EQ(viestit, QStringList{});
}

}  // namespace

namespace {

// The reading keys as the desktop gives them in the active reader: on the
// section that a click on the contents page opened, and after a link
// click; Backspace goes back a page.
TEST_F(Tarmelo4_demokulku, TheReadingKeysWorkOnOpeningAndAfterALink) {
  FrmMain& f = Kirjaudu();
  f.TimerStart.fire();
  f.Show();
  platform::DoEvents();
  testsupport::desktop::activate(f.widget());
  testsupport::desktop::click(f.ImageNappi(0).widget(), {5, 5});
  ASSERT_EQ(Module1::Välilehdet[0].Avain, u"1");
  const auto lue = [&f](const char* vaihe) {
    SCOPED_TRACE(vaihe);
    platform::RichTextControl& tx = f.Nykyinen_TX();
    tx.setScrollPosition(0);
    testsupport::desktop::key(Qt::Key_PageDown);
    EXPECT_GT(tx.ScrollPosition(), 0) << "Page Down";
    testsupport::desktop::key(Qt::Key_Home);
    EXPECT_EQ(tx.ScrollPosition(), 0) << "Home";
  };
  lue("on opening");
  platform::RichTextControl& tx = f.Nykyinen_TX();
  const auto linkki = tx.document().fields().at(1);
  ASSERT_EQ(linkki.data, u"1.2");
  const QRectF paikka = tx.PlaceOf(linkki.start + 1);
  testsupport::desktop::click(tx.widget(), QPoint(platform::pixelsFromTwipsX(paikka.left()) + 2,
                                                  platform::pixelsFromTwipsY(paikka.center().y())));
  ASSERT_EQ(Module1::Välilehdet[0].Avain, u"1.2");
  lue("after a link");
  testsupport::desktop::type(QStringLiteral("\b"));
  EXPECT_EQ(Module1::Välilehdet[0].Avain, u"1") << "Backspace";
  // Again, on the page it went back to.
  testsupport::desktop::click(f.Nykyinen_TX().widget(), QPoint(platform::pixelsFromTwipsX(paikka.left()) + 2,
                                                               platform::pixelsFromTwipsY(paikka.center().y())));
  ASSERT_EQ(Module1::Välilehdet[0].Avain, u"1.2");
  testsupport::desktop::type(QStringLiteral("\b"));
  EXPECT_EQ(Module1::Välilehdet[0].Avain, u"1") << "Backspace again";
}

// The section shown is the one the contents tree selects, also after the
// pupil moved the selection with the arrows in the tree: they open what
// they select. So the reader's own maximise button and a resize by the
// desktop, which open the selected section again at the new size, keep it,
// and the down arrow and the end-mark menu's "Seuraava pykälä" go on to
// the section after it.
TEST_F(Tarmelo4_demokulku, TheSectionShownIsTheOneTheContentsTreeSelects) {
  FrmMain& f = Kirjaudu();
  f.TimerStart.fire();
  f.Show();
  platform::DoEvents();
  namespace työpöytä = testsupport::desktop;
  const auto näkyvä = [] { return Module1::Välilehdet[std::size_t(Module1::Nykyinen_välilehti)].Avain; };
  const auto valittu = [](frmNavigointi& n) {
    const platform::Node* s = n.TV_sisällys.SelectedItem();
    return s ? s->Key().mid(3) : QString();
  };
  struct Tie {
    const char* nimi;
    std::function<void()> tee;
    // The next section, or the selected one opened again.
    bool seuraava;
  };
  const Tie tiet[] = {
      {"the reader's maximise button", [&f] { Napsauta(f.Pic_Maximize); }, false},
      {"a resize by the desktop",
       [&f] {
         f.widget()->resize(f.widget()->width() * 8 / 10, f.widget()->height() * 8 / 10);
         platform::DoEvents();
         platform::DoEvents();
       },
       false},
      {"the down arrow", [&f] { Napsauta(f.Pic_NaviB_Alas); }, true},
      {"Seuraava pykälä",
       [this, &f] {
         valinnat << QStringLiteral("Seuraava pykälä");
         työpöytä::click(f.Nykyinen_TX().widget(), {20, 20}, Qt::RightButton);
       },
       true},
  };
  for (const Tie& tie : tiet) {
    SCOPED_TRACE(tie.nimi);
    Module1::Välilehdet[std::size_t(Module1::Nykyinen_välilehti)] = {-1, 0, {}};
    f.Näytä_sisällysluettelo(Module1::Nykyinen_välilehti);
    f.ImageNappi.Click(1);
    ASSERT_EQ(näkyvä(), u"2");
    työpöytä::activate(f.widget());
    työpöytä::key(Qt::Key_S, Qt::ControlModifier, QString(QChar(19)));
    frmNavigointi* n = platform::forms::Loaded<frmNavigointi>();
    ASSERT_TRUE(n && n->Visible());
    ASSERT_EQ(työpöytä::keyboardWidget(), n->TV_sisällys.widget());
    ASSERT_EQ(valittu(*n), u"2");
    työpöytä::key(Qt::Key_Down);
    const QString alas = valittu(*n);
    ASSERT_NE(alas, u"2") << "Down moves in the tree";
    EXPECT_EQ(näkyvä(), alas) << "the arrow opens what it selects";
    EXPECT_EQ(työpöytä::keyboardWidget(), n->TV_sisällys.widget()) << "the tree keeps the keys";
    Napsauta(n->Pic_Tab_Exit);
    ASSERT_FALSE(n->Visible());
    työpöytä::activate(f.widget());
    tie.tee();
    EXPECT_EQ(näkyvä(), valittu(*n));
    const int i = n->TV_sisällys.node(QStringLiteral("key") + alas).Index();
    EXPECT_EQ(näkyvä(), tie.seuraava ? n->TV_sisällys.node(i + 1).Key().mid(3) : alas);
  }
  EXPECT_EQ(viestit, QStringList{});
}

// Ctrl+S leaves the keyboard in the contents tree of the navigation
// window, the active window then: the arrows move in it; back in the
// reader its text has the keys again. Ctrl+E and Ctrl+S are the reader's
// keys, not the tree's.
TEST_F(Tarmelo4_demokulku, AfterCtrlSTheContentsTreeHasTheKeys) {
  FrmMain& f = Kirjaudu_ensimmäiseen_pykälään();
  platform::DoEvents();
  testsupport::desktop::activate(f.widget());
  testsupport::desktop::key(Qt::Key_S, Qt::ControlModifier, QString(QChar(19)));
  auto* n = platform::forms::Loaded<frmNavigointi>();
  ASSERT_TRUE(n && n->Visible());
  auto* puu = static_cast<QTreeWidget*>(n->TV_sisällys.widget());
  ASSERT_NE(puu, nullptr);
  EXPECT_EQ(testsupport::desktop::keyboardWidget(), puu);
  const QTreeWidgetItem* ennen = puu->currentItem();
  testsupport::desktop::key(Qt::Key_Down);
  EXPECT_NE(puu->currentItem(), ennen) << "Down moves in the tree";
  testsupport::desktop::key(Qt::Key_E, Qt::ControlModifier, QString(QChar(5)));
  EXPECT_EQ(testsupport::desktop::keyboardWidget(), puu) << "Ctrl+E in the tree";
  EXPECT_FALSE(n->TB_Etsi.Visible());
  testsupport::desktop::activate(f.widget());
  EXPECT_EQ(testsupport::desktop::keyboardWidget(), f.Nykyinen_TX().widget());
}

// The desktop's log-out or shut-down signal ends the reader while a note is
// being written: the note is kept as the reader's quit keeps it, and the
// pupil's data are saved. The reader runs in a process of its own.
TEST_F(Tarmelo4_demokulku, ALogOutsSignalKeepsTheNoteBeingWritten) {
  if (testsupport::runsAsEndedProgram()) {
    FrmMain& f = Kirjaudu_ensimmäiseen_pykälään();
    Pudota_muistilappu(f).document().setSelText(QStringLiteral("Muista en ja ett"));
    ASSERT_TRUE(Lukijan_tila::Muistilappuja_muutettu);
    const QString tiedosto = platform::resolvePath(Module1::Käyttäjäpolku + Module2::Käyttäjätiedosto);
    ASSERT_TRUE(QFile::remove(tiedosto)) << "the new pupil's data, saved at the login";
    testsupport::waitForDesktopEnd(asennus.path(), {tiedosto});
  }
  const testsupport::EndedProgram loppu = testsupport::endBySignals({SIGTERM});
  QString miksi;
  ASSERT_TRUE(testsupport::endedWith(loppu, 0, &miksi)) << miksi.toStdString();
  const QByteArray tavut = loppu.fileBytes();
  ASSERT_FALSE(tavut.isEmpty()) << "the pupil's data written at the end";
  LukijaTiedotTietue tiedot = LukijaTiedot_tiedosto::Lue(tavut);
  Module2::Pura_käyttäjätiedot(tiedot);
  QStringList laput;
  for (int p = 0; p <= tiedot.Merkinnät.Yläraja(); ++p) {
    if (!tiedot.Merkinnät.Onko(p)) continue;
    const auto& pykälän = tiedot.Merkinnät[p].Muistilaput;
    for (int n = 0; n <= pykälän.Yläraja(); ++n)
      if (pykälän.Onko(n) && !pykälän[n].Teksti.isEmpty()) laput << pykälän[n].Teksti;
  }
  EXPECT_EQ(laput, QStringList{QStringLiteral("Muista en ja ett")});
}

// The desktop's end from each state the reader can be in leaves the users
// folder as the close of the window on show leaves it, once answered so as
// to end: nothing from the login, the pupil's data with the note being
// written from the reader, also with its quit question, the about box or
// the print dialog up. Each case runs the program twice: closed here, ended
// by the desktop in a process of its own.
using Tilassa = std::function<void()>;

class Tarmelo4_työpöydän_loppu;

struct Lukijan_tila {
  const char* nimi;
  // Runs the program to the state and calls `tilassa` there.
  std::function<void(Tarmelo4_työpöydän_loppu& t, const Tilassa& tilassa)> tilaan;
  // At the state: the close of what is on show, answered so as to end;
  // empty: the close of the login or of the reader.
  std::function<void()> sulje;
  friend void PrintTo(const Lukijan_tila& t, std::ostream* os) { *os << t.nimi; }
};

class Tarmelo4_työpöydän_loppu : public Tarmelo4_demokulku, public testing::WithParamInterface<Lukijan_tila> {
public:
  using Tarmelo4_demokulku::Käynnistä_kirjautumiseen;
  using Tarmelo4_demokulku::Napsauta;
  using Tarmelo4_demokulku::Ohjelman_viestiikkuna;

  // Aino's first section with a note being written in it.
  FrmMain& Lappu_kesken() {
    FrmMain& f = Kirjaudu_ensimmäiseen_pykälään();
    Pudota_muistilappu(f).document().setSelText(QStringLiteral("Muista en ja ett"));
    return f;
  }
};

// The login's close or the reader's, its question answered Yes (the
// fixture's boxes answer 1).
void Sulje_lukija() {
  if (auto* kirjautuminen = platform::forms::Loaded<tarmelo::frmKirjautuminen>()) kirjautuminen->widget()->close();
  else if (FrmMain* f = platform::forms::Loaded<FrmMain>()) f->widget()->close();
}

const Lukijan_tila Lukijan_tilat[] = {
    {"kirjautuminen",
     [](Tarmelo4_työpöydän_loppu& t, const Tilassa& tilassa) {
       t.Käynnistä_kirjautumiseen();
       tilassa();
     },
     {}},
    {"lappu_kesken",
     [](Tarmelo4_työpöydän_loppu& t, const Tilassa& tilassa) {
       t.Lappu_kesken();
       tilassa();
     },
     {}},
    // The reader's quit question up, in the skinned box the program shows:
    // its close is its Yes.
    {"lopetuskysymys",
     [](Tarmelo4_työpöydän_loppu& t, const Tilassa& tilassa) {
       FrmMain& f = t.Lappu_kesken();
       basOrviMB_IB::Viestiikkuna = t.Ohjelman_viestiikkuna;
       testsupport::whenModalOpen([] { return platform::forms::Loaded<frmMessageBOX>(); },
                                  [&](platform::Form& laatikko) {
                                    EXPECT_EQ(dynamic_cast<frmMessageBOX&>(laatikko).lblTXT.Caption(),
                                              basRES::Hae_teksti(108));
                                    tilassa();
                                  });
       f.widget()->close();
     },
     [] {
       frmMessageBOX* laatikko = platform::forms::Loaded<frmMessageBOX>();
       ASSERT_NE(laatikko, nullptr);
       for (platform::PictureBox* nappi : {&laatikko->PicNappi1, &laatikko->PicNappi2, &laatikko->PicNappi3})
         if (nappi->Visible() && nappi->Tag() == u"kyllä") return Tarmelo4_työpöydän_loppu::Napsauta(*nappi);
       ADD_FAILURE() << "no Yes in the quit question";
     }},
    // The about box up over the note: its close is Esc.
    {"tietoja_ikkuna",
     [](Tarmelo4_työpöydän_loppu& t, const Tilassa& tilassa) {
       FrmMain& f = t.Lappu_kesken();
       testsupport::whenModalOpen([] { return platform::forms::Loaded<frmTietoja_ohjelmasta>(); },
                                  [&](platform::Form&) { tilassa(); });
       t.Napsauta(f.Pic_Info);
     },
     [] {
       int esc = 27;
       platform::forms::Loaded<frmTietoja_ohjelmasta>()->Form_KeyPress(esc);
     }},
    // Qt's print dialog up over the note: its close is its cancel.
    {"tulostusikkuna",
     [](Tarmelo4_työpöydän_loppu& t, const Tilassa& tilassa) {
       FrmMain& f = t.Lappu_kesken();
       testsupport::whenDialogOpen([] { return qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()); },
                                   [&](QWidget&) { tilassa(); });
       t.Napsauta(f.Pic_Nappi2);
     },
     [] {
       auto* dialogi = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
       ASSERT_NE(dialogi, nullptr);
       dialogi->reject();
     }},
};

TEST_P(Tarmelo4_työpöydän_loppu, LeavesWhatTheCloseLeaves) {
  const Lukijan_tila& tila = GetParam();
  mOppilastiedot::Aseta_kello([] { return QDateTime(QDate(2026, 12, 28), QTime(12, 30)); });
  const testsupport::EndAgainstClose vertailu = testsupport::endAgainstClose(
      asennus.path(), QStringLiteral("/Users"), [&](const Tilassa& tilassa) { tila.tilaan(*this, tilassa); },
      tila.sulje ? tila.sulje : Sulje_lukija, Sulje_lukija, rekisterivertailu::Nimet_tehtävistä);
  mOppilastiedot::Aseta_kello(nullptr);
  ASSERT_TRUE(vertailu.fault.isEmpty()) << vertailu.fault.toStdString();
  EXPECT_TRUE(vertailu.differences.isEmpty()) << "the desktop's end left, against the close:\n"
                                              << vertailu.differences.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Tarmelo4, Tarmelo4_työpöydän_loppu, testing::ValuesIn(Lukijan_tilat),
                         [](const testing::TestParamInfo<Lukijan_tila>& i) { return std::string(i.param.nimi); });

}  // namespace
