// Tarmelo4's section print on a print server whose queue is set to
// landscape: the section's pages and its sticky-note list as they came out
// of the queue, and the box when the queue refuses the job.
#include "textbook/wiring/Tarmelo4_kytkentä.h"

#include "engine/shell/startup/Edellinen_ilmentymä.h"
#include "platform/runtime/programend.h"
#include "printserver/Tulostustesti.h"
#include "textbook/book/Lukijaikkuna.h"
#include "textbook/reader/FrmMain.h"
#include "textbook/reader/Lukijatesti.h"
#include "textbook/reader/Lukijan_tila.h"
#include "textbook/services/Tarmelo4testi.h"
#include "textbook/services/basOrviMB_IB.h"
#include "textbook/startup/Tarmelo4_kulku.h"
#include "textbook/startup/basMessage.h"
#include "textbook/startup/fKäynnistys.h"
#include "textbook/startup/frmKirjautuminen.h"

#include "platform/forms/commondialog.h"
#include "platform/forms/programbegin.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPrintDialog>
#include <QTabWidget>
#include <QTimer>

namespace {

using namespace tulostuspalvelin;
using tarmelo::FrmMain;

class Tarmelo4n_tulosteet : public tarmelo4testi::Demotesti {
protected:
  void SetUp() override {
    Demotesti::SetUp();
    basMessage::Nollaa();
    Lukijan_tila::Nollaa();
    platform::setProgramEndHandler([](int code) { throw platform::ProgramEnded(code); });
    Tarmelo4_kytkentä::Kytke();
    // The skinned boxes the pupil would meet are recorded instead of shown.
    basOrviMB_IB::Viestiikkuna = [this](const QString& otsikko, const QString& teksti, std::int32_t, std::int32_t) {
      viestit << otsikko + QStringLiteral(": ") + teksti;
      return std::int16_t(1);
    };
  }
  void TearDown() override {
    lukijatesti::Sulje_lukija();
    Tarmelo4_kytkentä::Kytke();
    mMain::Vapauta_ilmentymän_lukko();
    Demotesti::TearDown();
  }

  // A new pupil's start and login, the reader up on a section of two pages
  // with a sticky note on it.
  FrmMain& Pykälä_lapun_kanssa() {
    Tarmelo4_kulku::Käynnistä(QString());
    fKäynnistys* alku = platform::forms::Loaded<fKäynnistys>();
    if (!alku) throw std::runtime_error("no start form");
    for (int i = 0; i < 20 && !alku->TimerQUIT.Enabled(); ++i) alku->Timer1_Timer();
    alku->TimerQUIT_Timer();
    tarmelo::frmKirjautuminen* k = platform::forms::Loaded<tarmelo::frmKirjautuminen>();
    if (!k) throw std::runtime_error("no login form");
    Kirjoita(k->txtNimi, QStringLiteral("aino"));
    Kirjoita(k->txtSalasana, QStringLiteral("kissa"));
    Napsauta(k->btnUusi);
    Kirjoita(k->txtSalasana, QStringLiteral("kissa"));
    Napsauta(k->btnOK);
    Napsauta(k->btnOK);
    FrmMain* f = platform::forms::Loaded<FrmMain>();
    if (!f) throw std::runtime_error("no reader window");
    f->TimerStart.fire();
    f->Show();
    f->ImageNappi.Click(0);
    f->TX(0).LinkClick(0, 1, QStringLiteral("1.3"));
    Napsauta(f->Pic_Nappi1);
    f->Pic_Työkalu_Muisti_MouseUp(1, 0, 0, 0);
    f->Pic_Muistilappu.MouseDown(1, 1, 0, 10, 10);
    f->TX_DragDrop(0, f->Pic_Muistilappu(1), 3000, 1500);
    if (!f->TXMuistilappu.exists(1)) throw std::runtime_error("no sticky note");
    f->TXMuistilappu(1).document().setSelText(QStringLiteral("Muista en ja ett"));
    f->TXMuistilappu.LostFocus(1);
    return *f;
  }

  QStringList viestit;
};

// A section of the book: the chosen pages, then the note list, in one job,
// each page inside the reader page's margins; nothing of the section lost.
TEST_F(Tarmelo4n_tulosteet, SectionAndNotesStayInsideTheirMarginsAndARefusalIsTold) {
  OHITA_ILMAN_TULOSTUSPALVELINTA();
  Koneen_tulostimet tulostimet;
  FrmMain& f = Pykälä_lapun_kanssa();
  const QString pykälä = f.TX(0).document().Text();
  const int ennen = Palvelin().Töitä();
  Napsauta(f.Pic_Nappi2);
  EXPECT_EQ(viestit, QStringList{});
  // The print control holds the printed section; the note list takes its
  // page.
  const platform::RichDocument& tuloste = Lukijaikkuna::Palvelut.Tulosteteksti()->document();
  const int sivuja = tulostimet.Tarjotut_sivut();
  ASSERT_GE(sivuja, 2) << "a page break to look at";
  std::vector<Sivu> sivut = Tulostetut_sivut(ennen, 1);
  ASSERT_GT(sivut.size(), std::size_t(sivuja)) << "the section's pages, then the note list";
  EXPECT_TRUE(Pystysuora_A4(sivut));
  const platform::PageLayout sivu = tuloste.pageLayout();
  EXPECT_TRUE(Reunusten_sisällä(sivut, QMarginsF(sivu.left, sivu.top, sivu.right, sivu.bottom) * Pisteitä_twipissä));
  const std::vector<Sivu> laput(sivut.begin() + sivuja, sivut.end());
  sivut.resize(std::size_t(sivuja));
  EXPECT_TRUE(Kaikki_sanat(pykälä, sivut));
  EXPECT_TRUE(Kaikki_sanat(QStringLiteral("MUISTILAPUT 1. muistilappu: Muista en ja ett"), laput));

  ASSERT_TRUE(Palvelin().Hylkää());
  Napsauta(f.Pic_Nappi2);
  ASSERT_TRUE(Palvelin().Hyväksy());
  EXPECT_EQ(viestit, QStringList{QStringLiteral(
                         "Virhe!: Tulostus epäonnistui!\r\n\r\nTulostin Luokka ei ota nyt vastaan tulosteita.")});
  EXPECT_EQ(Palvelin().Töitä(), ennen + 1) << "nothing more printed";
  EXPECT_TRUE(f.Enabled()) << "the reader goes on";
}

// The system's print dialog on the server's queue, as Tarmelo4 opens it:
// no print-to-file field (the other programs hide theirs too), the options
// tab's double-sided choices and the printer's properties in Finnish, the
// driver's own English options left out.
TEST_F(Tarmelo4n_tulosteet, ThePrintDialogIsFinnishAndHasNoFileField) {
  OHITA_ILMAN_TULOSTUSPALVELINTA();
  Koneen_tulostimet tulostimet;
  FrmMain& f = Pykälä_lapun_kanssa();
  platform::CommonDialog::setPrinterDialog(nullptr);
  // Qt's own texts in Finnish, as the program's start loads them.
  ASSERT_TRUE(platform::loadQtFinnishTexts());
  QStringList englanti;
  bool tiedosto = true, ominaisuudet = false;
  // What the window shows, every tab of it in turn.
  const auto näkyvät = [](QWidget& ikkuna) {
    QStringList t;
    for (QWidget* w : ikkuna.findChildren<QWidget*>()) {
      if (!w->isVisibleTo(&ikkuna)) continue;
      if (auto* b = qobject_cast<QAbstractButton*>(w)) t << b->text();
      if (auto* g = qobject_cast<QGroupBox*>(w)) t << g->title();
      if (auto* l = qobject_cast<QLabel*>(w)) t << l->text();
      if (auto* c = qobject_cast<QComboBox*>(w))
        for (int i = 0; i < c->count(); ++i) t << c->itemText(i);
      if (auto* v = qobject_cast<QTabWidget*>(w))
        for (int i = 0; i < v->count(); ++i)
          if (v->isTabVisible(i)) t << v->tabText(i);
    }
    return t;
  };
  const auto tekstit = [&](QWidget& ikkuna) {
    QStringList t = näkyvät(ikkuna);
    for (QTabWidget* v : ikkuna.findChildren<QTabWidget*>())
      for (int i = 0; i < v->count(); ++i)
        if (v->isTabVisible(i)) {
          v->setCurrentIndex(i);
          t << näkyvät(ikkuna);
        }
    return t;
  };
  const auto englantia = [](const QStringList& t) {
    QStringList löydetyt;
    for (const char* sana : {"Double", "binding", "Off", "Borderless", "Advanced", "Resolution", "Manual", "Color"})
      for (const QString& teksti : t)
        if (teksti.contains(QString::fromLatin1(sana))) löydetyt << teksti;
    return löydetyt;
  };
  QTimer::singleShot(0, [&] {
    auto* dialogi = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialogi, nullptr);
    tiedosto = dialogi->findChild<QWidget*>(QStringLiteral("filename"))->isVisibleTo(dialogi);
    // The options as "Asetukset >>" shows them.
    for (QAbstractButton* b : dialogi->findChildren<QAbstractButton*>())
      if (b->text().endsWith(QStringLiteral(">>"))) b->click();
    englanti << englantia(tekstit(*dialogi));
    QTimer::singleShot(0, [&] {
      QWidget* ikkuna = QApplication::activeModalWidget();
      ominaisuudet = ikkuna && ikkuna->inherits("QPrintPropertiesDialog");
      if (!ominaisuudet) return;
      englanti << englantia(tekstit(*ikkuna));
      ikkuna->close();
    });
    dialogi->findChild<QAbstractButton*>(QStringLiteral("properties"))->click();
    dialogi->reject();
  });
  const int ennen = Palvelin().Töitä();
  Napsauta(f.Pic_Nappi2);
  EXPECT_FALSE(tiedosto);
  EXPECT_TRUE(ominaisuudet);
  EXPECT_EQ(englanti, QStringList{});
  EXPECT_EQ(viestit, QStringList{}) << "a cancel says nothing";
  EXPECT_EQ(Palvelin().Töitä(), ennen);
}

}  // namespace
