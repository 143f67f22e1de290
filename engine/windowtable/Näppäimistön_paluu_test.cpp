// Pelvio3 from its own wiring, with the pupil's clicks and keys as the
// desktop delivers them: whatever window closed over an exercise, and
// wherever in the exercise window she clicked, the next letter she types
// lands in the exercise's text (the gap-fill's active gap, the dictation's
// current field).
#include "engine/dictation/window/frmSanelu.h"
#include "engine/dictionary/windows/frmSanakirja.h"
#include "engine/help/windows/frmApu.h"
#include "engine/help/windows/frmPalaute.h"
#include "engine/menu/frmPäävalikko.h"
#include "engine/menu/mValikkoMain_lukijat.h"
#include "engine/menu/mValikkoMain_navigointi.h"
#include "engine/toolbar/bars/Painiketaulu.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "engine/windowtable/Demokulkutesti.h"
#include "platform/forms/commondialog.h"
#include "platform/forms/qtmessageboxes.h"
#include "platform/forms/twips.h"
#include "platform/testsupport/desktopinput.h"
#include "platform/testsupport/scriptedboxes.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

namespace työpöytä = testsupport::desktop;
using demosyöte::Ladattu;

// The middle of a bar button of the face, in the bar's pixels.
QPoint Palkin_painike(std::int16_t kasvo) {
  for (int i = 1; i <= 12; ++i) {
    const PainikeTietue& b = mVxPalkkiKoodi::Painiketaulu.Painikkeet[i];
    if (b.Kasvo == kasvo && b.Oikea > b.Vasen) return {(b.Vasen + b.Oikea) / 2, 67};
  }
  ADD_FAILURE() << "no bar button of face " << kasvo;
  return {};
}
// A place of the bottom bar where no button is: left of the first one.
QPoint Palkin_tyhjä_kohta() { return {3, 67}; }

template <class F>
platform::Form* Modaalinen() {
  F* f = platform::forms::Loaded<F>();
  return f && f->isModalRunning() ? f : nullptr;
}

// The print dialog as a window of its own that the pupil answers: Return
// on its "Tulosta", or Esc.
void Tulostusdialogi_vastaa(bool tulosta) {
  platform::CommonDialog::setPrinterDialog([tulosta](platform::CommonDialog& d) {
    QDialog dialogi;
    dialogi.setWindowTitle(d.DialogTitle);
    auto* painike = new QPushButton(u"Tulosta"_s, &dialogi);
    painike->setDefault(true);
    QObject::connect(painike, &QPushButton::clicked, &dialogi, &QDialog::accept);
    (new QVBoxLayout(&dialogi))->addWidget(painike);
    QTimer::singleShot(0, &dialogi, [&dialogi, tulosta] {
      // The dialog has the keyboard once the desktop gave it the focus.
      työpöytä::activate(&dialogi);
      työpöytä::type(tulosta ? u"\r"_s : u"\x1b"_s);
    });
    return dialogi.exec() == QDialog::Accepted;
  });
}

// The boxes on the screen, answered with Return as the pupil answers them.
class Näytön_laatikot : public platform::MessageBoxService {
public:
  Näytön_laatikot() : testattu_(platform::messageBoxService()) { platform::setMessageBoxService(this); }
  ~Näytön_laatikot() override { platform::setMessageBoxService(testattu_); }
  int showMessage(const platform::MessageBoxRequest& request) override {
    kehotteet << request.prompt;
    QTimer::singleShot(0, [] {
      työpöytä::activate(QApplication::activeModalWidget());
      työpöytä::type(u"\r"_s);
    });
    return näytöllä_.showMessage(request);
  }
  QString showInput(const platform::InputBoxRequest& request) override { return testattu_->showInput(request); }
  QStringList kehotteet;

private:
  platform::MessageBoxService* testattu_;
  platform::QtMessageBoxes näytöllä_;
};

// What closes over the exercise, or where in it the pupil clicks: the bar
// button that opens a window and how the window is closed, or the click.
struct Väliin {
  const char* nimi;
  std::int16_t kasvo = 0;  // 0: a click, no window
  std::function<platform::Form*()> ikkuna;
  std::function<void(platform::Form&)> sulje;
  std::function<void(platform::Form&)> napsauta;  // the click where no window opens
  bool tulostus = false, tulosta = false;
};

const auto Nuolella = [](platform::Form& ikkuna) {
  if (auto* p = dynamic_cast<frmPalaute*>(&ikkuna)) työpöytä::click(p->im_poistu.widget(), {3, 3});
  if (auto* a = dynamic_cast<frmApu*>(&ikkuna)) työpöytä::click(a->im_poistu.widget(), {3, 3});
};
const auto Työpöydältä = [](platform::Form& ikkuna) { ikkuna.widget()->close(); };
// The dictionary has the keyboard once the desktop gave it the focus.
const auto Escillä = [](platform::Form& ikkuna) {
  työpöytä::activate(ikkuna.widget());
  työpöytä::type(u"\x1b"_s);
};

std::vector<Väliin> Aukkotehtävän_välit() {
  std::vector<Väliin> v;
  v.push_back({"screen help, its arrow", Kasvo::Näytön_ohje, Modaalinen<frmPalaute>, Nuolella});
  v.push_back({"screen help, the desktop's close", Kasvo::Näytön_ohje, Modaalinen<frmPalaute>, Työpöydältä});
  v.push_back({"help page, its arrow", Kasvo::Apunäyttö, Modaalinen<frmApu>, Nuolella});
  v.push_back({"dictionary, Esc", Kasvo::Sanakirja, Modaalinen<frmSanakirja>, Escillä});
  Väliin peru{"print dialog, Peru", Kasvo::Tulostus};
  peru.tulostus = true;
  v.push_back(peru);
  Väliin tulosta{"print dialog, Tulosta, then the notice's OK", Kasvo::Tulostus};
  tulosta.tulostus = tulosta.tulosta = true;
  v.push_back(tulosta);
  Väliin palkki{"a click on an empty part of the bottom bar"};
  palkki.napsauta = [](platform::Form& f) {
    työpöytä::click(dynamic_cast<Palkkilomake&>(f).picPalkki.widget(), Palkin_tyhjä_kohta());
  };
  v.push_back(palkki);
  return v;
}

class Näppäimistön_paluu : public Demokulku {
protected:
  // Exercise n opened from the menu; `toimi` runs in its window.
  void Harjoituksessa(std::int16_t n, std::function<void(platform::Form&)> toimi) {
    mMain::Main();
    Kirjaudu();
    frmPäävalikko* valikko = platform::forms::Loaded<frmPäävalikko>();
    ASSERT_NE(valikko, nullptr);
    QString polku = mValikkoMain::Valikkopolku(n);
    while (polku.endsWith(u'.')) polku.chop(1);
    ASSERT_TRUE(mValikkoMain::Valitse_valikkokohta(polku));
    testsupport::ModalAnswerer palaute(
        [] {
          frmPalaute* p = platform::forms::Loaded<frmPalaute>();
          return p && p->Caption() == u"Loppupalaute" ? static_cast<platform::Form*>(p) : nullptr;
        },
        [](platform::Form& f) { platform::forms::Unload(f); });
    bool ajettu = false;
    Kun_ikkuna_on_auki([&](platform::Form& lomake) {
      platform::DoEvents();
      työpöytä::activate(lomake.widget());
      toimi(lomake);
      ajettu = true;
      dynamic_cast<Palkki_ikkuna&>(lomake).ppPalaa();
    });
    int enter = 13;
    valikko->Form_KeyDown(enter, 0);
    platform::forms::collectUnloaded();
    EXPECT_TRUE(ajettu);
  }

  // The window between, and back in the exercise window as the desktop
  // gives it the keyboard again.
  static void Väliin_ja_takaisin(platform::Form& harjoitus, const Väliin& v) {
    if (v.napsauta) {
      v.napsauta(harjoitus);
      return;
    }
    std::unique_ptr<Näytön_laatikot> laatikot;
    if (v.tulostus) {
      Tulostusdialogi_vastaa(v.tulosta);
      if (v.tulosta) laatikot = std::make_unique<Näytön_laatikot>();
    } else {
      testsupport::whenModalOpen(v.ikkuna, v.sulje);
    }
    työpöytä::click(dynamic_cast<Palkkilomake&>(harjoitus).picPalkki.widget(), Palkin_painike(v.kasvo));
    if (laatikot) EXPECT_TRUE(laatikot->kehotteet.value(0).startsWith(u"Tuloste tallennettiin"_s)) << v.nimi;
    platform::CommonDialog::setPrinterDialog(nullptr);
    // The window under the one that went is active again.
    työpöytä::activate(harjoitus.widget());
  }
};

// The gap-fill (exercise 1): the letter typed after each lands in the
// active gap, which shows it.
TEST_F(Näppäimistön_paluu, aukkotehtävän_aukko_saa_seuraavan_kirjaimen) {
  Harjoituksessa(1, [](platform::Form& lomake) {
    auto& f = dynamic_cast<FrmAukko&>(lomake);
    Aukkomalli& m = f.Malli();
    ASSERT_GT(m.Aktiivinen_aukko, 0);
    const auto aukko = [&] {
      const AukkokenttäTietue& k = m.Kentät[std::size_t(m.Aktiivinen_aukko)];
      return f.TXa.document().Text().mid(k.Alku + 1, k.Loppu - k.Alku - 2);
    };
    for (const Väliin& v : Aukkotehtävän_välit()) {
      SCOPED_TRACE(v.nimi);
      const qsizetype ennen = aukko().count(u'x');
      Väliin_ja_takaisin(f, v);
      työpöytä::type(u"x"_s);
      EXPECT_EQ(aukko().count(u'x'), ennen + 1) << aukko().toStdString();
    }
  });
}

// The letter typed after a click on the instructions' "Lisäohje" link, or
// on the text beside a gap, is the first of the answer in the active gap.
TEST_F(Näppäimistön_paluu, lisäohjeen_tai_tekstin_napsautuksen_jälkeen_kirjain_menee_aukkoon) {
  Harjoituksessa(1, [](platform::Form& lomake) {
    auto& f = dynamic_cast<FrmAukko&>(lomake);
    Aukkomalli& m = f.Malli();
    const std::int16_t g = m.Aktiivinen_aukko;
    ASSERT_GT(g, 0);
    const QString vastaus = basAukko::Mallivastaus(m.Tehtävä.Kohdat[g]);
    const auto linkki = f.TXa.document().field(f.Lisätietolinkki);
    ASSERT_TRUE(linkki);
    const auto pikseli = [&f](int kohta) {
      const QRectF paikka = f.TXa.PlaceOf(kohta);
      return QPoint(platform::pixelsFromTwipsX(paikka.left()) + 2, platform::pixelsFromTwipsY(paikka.center().y()));
    };
    struct Kohta {
      const char* nimi;
      int kohta;
    } const kohdat[] = {{"Lisäohje", linkki->start + 1}, {"the text beside the gap", m.Kentät[std::size_t(g)].Loppu + 2}};
    for (const Kohta& k : kohdat) {
      SCOPED_TRACE(k.nimi);
      työpöytä::click(f.TXa.widget(), pikseli(k.kohta));
      ASSERT_EQ(basAukkoField::Aukko_kohdassa(m.Kentät, f.TXa.document().selStart(), m.Tila), 0);
      työpöytä::type(vastaus);
      const AukkokenttäTietue& aukko = m.Kentät[std::size_t(g)];
      EXPECT_TRUE(f.TXa.document().Text().mid(aukko.Alku + 1, aukko.Loppu - aukko.Alku - 2).startsWith(vastaus));
      for (qsizetype i = 0; i < vastaus.size(); ++i) työpöytä::type(u"\b"_s);
    }
    työpöytä::type(vastaus + u"\r"_s);
    EXPECT_EQ(m.Kentät[std::size_t(g)].Ratkaistu, -1);
  });
}

// The dictation (exercise 7): the letter typed after each lands in the
// current answer field.
TEST_F(Näppäimistön_paluu, sanelun_kenttä_saa_seuraavan_kirjaimen) {
  Harjoituksessa(7, [](platform::Form& lomake) {
    auto& f = dynamic_cast<frmSanelu&>(lomake);
    f.TimerFocus.fire();
    platform::DoEvents();
    std::vector<Väliin> välit;
    välit.push_back({"screen help, its arrow", Kasvo::Näytön_ohje, Modaalinen<frmPalaute>, Nuolella});
    välit.push_back({"screen help, the desktop's close", Kasvo::Näytön_ohje, Modaalinen<frmPalaute>, Työpöydältä});
    välit.push_back({"help page, its arrow", Kasvo::Apunäyttö, Modaalinen<frmApu>, Nuolella});
    välit.push_back({"dictionary, Esc", Kasvo::Sanakirja, Modaalinen<frmSanakirja>, Escillä});
    Väliin väli{"a click between two answer fields"};
    väli.napsauta = [](platform::Form& lomake) {
      auto& s = dynamic_cast<frmSanelu&>(lomake);
      const platform::RichTextControl &eka = s.Teksti(0), &toka = s.Teksti(1);
      const double y = (eka.Top() + eka.Height() + toka.Top()) / 2;
      const QPoint kohta(platform::pixelsFromTwipsX(eka.Left() + eka.Width() / 2), platform::pixelsFromTwipsY(y));
      QWidget* alla = s.Paneeli.widget()->childAt(kohta);
      ASSERT_TRUE(!alla || !platform::Control::of(alla) || platform::Control::of(alla) == &s.Paneeli ||
                  dynamic_cast<platform::PictureBox*>(platform::Control::of(alla)))
          << "the point lies between the fields";
      työpöytä::click(s.Paneeli.widget(), kohta);
    };
    välit.push_back(väli);
    Väliin palkki{"a click on an empty part of the bottom bar"};
    palkki.napsauta = [](platform::Form& s) {
      työpöytä::click(dynamic_cast<Palkkilomake&>(s).picPalkki.widget(), Palkin_tyhjä_kohta());
    };
    välit.push_back(palkki);
    const int k = f.Peli.Nykyinen_kohta;
    for (const Väliin& v : välit) {
      SCOPED_TRACE(v.nimi);
      const qsizetype ennen = f.Teksti(k).document().Text().count(u'x');
      Väliin_ja_takaisin(f, v);
      EXPECT_EQ(f.Peli.Nykyinen_kohta, k);
      työpöytä::type(u"x"_s);
      EXPECT_EQ(f.Teksti(k).document().Text().count(u'x'), ennen + 1) << f.Teksti(k).document().Text().toStdString();
    }
  });
}

}  // namespace
