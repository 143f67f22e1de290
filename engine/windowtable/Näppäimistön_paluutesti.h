#pragma once
// What comes between the pupil and an exercise window, and back, with the
// clicks and keys as the desktop delivers them: a window opened from the
// bottom bar and closed as the pupil closes it, or a click on the window
// where no key is taken. After each, the window is the active one again and
// the keys the exercise takes must land where the pupil types. Shared by
// Pelvio3's and Lindro's tables.
#include "engine/compare/matching/window/frmYhdistely.h"
#include "engine/crossword/mIsoristikko.h"
#include "engine/dictionary/windows/frmSanakirja.h"
#include "engine/gapfill/window/FrmAukko.h"
#include "engine/help/windows/frmApu.h"
#include "engine/help/windows/frmPalaute.h"
#include "engine/toolbar/bars/Painiketaulu.h"
#include "engine/toolbar/bars/Palkkilomake.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "platform/forms/commondialog.h"
#include "platform/forms/qtmessageboxes.h"
#include "platform/testsupport/desktopinput.h"
#include "platform/testsupport/modalwindows.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace näppäimistön_paluu {

namespace työpöytä = testsupport::desktop;

// The middle of the bottom bar's button of a face, in the bar's pixels;
// nothing when the window's bar has no such button.
inline std::optional<QPoint> Palkin_painike(std::int16_t kasvo) {
  for (int i = 1; i <= 12; ++i) {
    const PainikeTietue& b = mVxPalkkiKoodi::Painiketaulu.Painikkeet[i];
    if (b.Kasvo == kasvo && b.Oikea > b.Vasen && b.Tila != Painiketila::Pois) return QPoint{(b.Vasen + b.Oikea) / 2, 67};
  }
  return std::nullopt;
}
// A place of the bottom bar where no button is: left of the first one.
inline const QPoint Palkin_tyhjä_kohta{3, 67};

template <class F>
platform::Form* Modaalinen() {
  F* f = platform::forms::Loaded<F>();
  return f && f->isModalRunning() ? f : nullptr;
}
// The feedback window as the screen help or as the end feedback.
inline platform::Form* Palauteikkuna(const QString& otsikko) {
  frmPalaute* f = platform::forms::Loaded<frmPalaute>();
  return f && f->isModalRunning() && f->Caption().trimmed() == otsikko ? f : nullptr;
}
inline platform::Form* Näytön_ohje() { return Palauteikkuna(QStringLiteral("Näytön ohje")); }
inline platform::Form* Loppupalaute() { return Palauteikkuna(QStringLiteral("Loppupalaute")); }

// The boxes on the screen, answered with Return as the pupil answers them.
class Näytön_laatikot : public platform::MessageBoxService {
public:
  Näytön_laatikot() : testattu_(platform::messageBoxService()) { platform::setMessageBoxService(this); }
  ~Näytön_laatikot() override { platform::setMessageBoxService(testattu_); }
  int showMessage(const platform::MessageBoxRequest& request) override {
    kehotteet << request.prompt;
    QTimer::singleShot(0, [] {
      työpöytä::activate(QApplication::activeModalWidget());
      työpöytä::type(QStringLiteral("\r"));
    });
    return näytöllä_.showMessage(request);
  }
  QString showInput(const platform::InputBoxRequest& request) override { return testattu_->showInput(request); }
  QStringList kehotteet;

private:
  platform::MessageBoxService* testattu_;
  platform::QtMessageBoxes näytöllä_;
};

// The print dialog as a window of its own that the pupil answers: Return
// on its "Tulosta", or Esc.
inline void Tulostusdialogi_vastaa(bool tulosta) {
  platform::CommonDialog::setPrinterDialog([tulosta](platform::CommonDialog& d) {
    QDialog dialogi;
    dialogi.setWindowTitle(d.DialogTitle);
    auto* painike = new QPushButton(QStringLiteral("Tulosta"), &dialogi);
    painike->setDefault(true);
    QObject::connect(painike, &QPushButton::clicked, &dialogi, &QDialog::accept);
    (new QVBoxLayout(&dialogi))->addWidget(painike);
    QTimer::singleShot(0, &dialogi, [&dialogi, tulosta] {
      // The dialog has the keyboard once the desktop gave it the focus.
      työpöytä::activate(&dialogi);
      työpöytä::type(tulosta ? QStringLiteral("\r") : QStringLiteral("\x1b"));
    });
    return dialogi.exec() == QDialog::Accepted;
  });
}

// What comes between: run on the exercise window; false when its bar has
// no button for it.
struct Väli {
  const char* nimi;
  std::function<bool(Palkkilomake&)> tee;
};

// A window opened by the bar button of `kasvo` and closed by `sulje` as
// soon as its modal show runs.
inline Väli Ikkuna_palkista(const char* nimi, std::int16_t kasvo, std::function<platform::Form*()> ikkuna,
                            std::function<void(platform::Form&)> sulje) {
  return {nimi, [=](Palkkilomake& f) {
            const std::optional<QPoint> kohta = Palkin_painike(kasvo);
            if (!kohta) return false;
            bool auki = false;
            testsupport::whenModalOpen(ikkuna, [&auki, sulje](platform::Form& w) {
              auki = true;
              sulje(w);
            });
            työpöytä::click(f.picPalkki.widget(), *kohta);
            EXPECT_TRUE(auki) << nimi;
            return true;
          }};
}

inline void Nuolella(platform::Form& ikkuna) {
  if (auto* p = dynamic_cast<frmPalaute*>(&ikkuna)) työpöytä::click(p->im_poistu.widget(), {3, 3});
  if (auto* a = dynamic_cast<frmApu*>(&ikkuna)) työpöytä::click(a->im_poistu.widget(), {3, 3});
}
inline void Työpöydältä(platform::Form& ikkuna) { ikkuna.widget()->close(); }
// The dictionary has the keyboard once the desktop gave it the focus.
inline void Escillä(platform::Form& ikkuna) {
  työpöytä::activate(ikkuna.widget());
  työpöytä::type(QStringLiteral("\x1b"));
}

// The windows every exercise window opens from its bar, and a click on the
// bar where no button is.
inline std::vector<Väli> Yhteiset_välit() {
  return {
      Ikkuna_palkista("screen help, its arrow", Kasvo::Näytön_ohje, Näytön_ohje, Nuolella),
      Ikkuna_palkista("screen help, the desktop's close", Kasvo::Näytön_ohje, Näytön_ohje, Työpöydältä),
      Ikkuna_palkista("help page, its arrow", Kasvo::Apunäyttö, Modaalinen<frmApu>, Nuolella),
      Ikkuna_palkista("dictionary, Esc", Kasvo::Sanakirja, Modaalinen<frmSanakirja>, Escillä),
      {"a click on an empty part of the bottom bar",
       [](Palkkilomake& f) {
         työpöytä::click(f.picPalkki.widget(), Palkin_tyhjä_kohta);
         return true;
       }},
  };
}

// The print dialog left by Peru, or by Tulosta and then its notice's OK.
inline Väli Tulostus(bool tulosta) {
  return {tulosta ? "print dialog, Tulosta, then the notice's OK" : "print dialog, Peru", [tulosta](Palkkilomake& f) {
            const std::optional<QPoint> kohta = Palkin_painike(Kasvo::Tulostus);
            if (!kohta) return false;
            std::optional<Näytön_laatikot> laatikot;
            if (tulosta) laatikot.emplace();
            Tulostusdialogi_vastaa(tulosta);
            työpöytä::click(f.picPalkki.widget(), *kohta);
            platform::CommonDialog::setPrinterDialog(nullptr);
            if (laatikot) EXPECT_TRUE(laatikot->kehotteet.value(0).startsWith(QStringLiteral("Tuloste tallennettiin")));
            return true;
          }};
}

// The keys an exercise takes: `valmista` makes the window ready for them
// before each window between (a word box opened, a pair selected);
// `näppäile` sends them and tells whether they landed where they belong.
struct Näppäily {
  std::function<void(platform::Form&)> valmista;
  std::function<bool(platform::Form&)> näppäile;
};

// ---- the keys of the windows both programs show

// Gap-fill: a letter into the active gap, which shows it.
inline Näppäily Aukkoon() {
  return {nullptr, [](platform::Form& lomake) {
            auto& f = dynamic_cast<FrmAukko&>(lomake);
            const Aukkomalli& m = f.Malli();
            if (m.Aktiivinen_aukko <= 0) return false;
            const AukkokenttäTietue& k = m.Kentät[std::size_t(m.Aktiivinen_aukko)];
            const auto aukko = [&] { return f.TXa.document().Text().mid(k.Alku + 1, k.Loppu - k.Alku - 2); };
            const qsizetype ennen = aukko().count(u'x');
            työpöytä::type(QStringLiteral("x"));
            return aukko().count(u'x') == ennen + 1;
          }};
}

// Matching: Enter sends the selected word onto the selected sentence (a
// word of another sentence: one more wrong pair).
inline Näppäily Yhdistelyn_enter() {
  return {[](platform::Form& lomake) {
            auto& f = dynamic_cast<frmYhdistely&>(lomake);
            f.timerPalauta_värit.fire();
            int toisen = 0;
            for (int i = 1; i <= f.Peli.Kohtien_lkm(); ++i)
              if (f.Peli.Sanan_kohta(i) != 1) toisen = i;
            ASSERT_NE(toisen, 0);
            työpöytä::click(f.lblSana(toisen).widget(), {2, 2});
            työpöytä::click(f.lblLause(1).widget(), {2, 2});
          },
          [](platform::Form& lomake) {
            auto& f = dynamic_cast<frmYhdistely&>(lomake);
            const int ennen = f.Peli.Väärin_lkm;
            työpöytä::type(QStringLiteral("\r"));
            return f.Peli.Väärin_lkm == ennen + 1;
          }};
}

// Crossword: a letter into the cell under the cursor, shown in capitals.
inline Näppäily Ristikon_ruutuun() {
  return {nullptr, [](platform::Form&) {
            using namespace mIsoristikko;
            static int kerta = 0;
            const QString kirjain(QChar(u"klmnoprstuvw"[kerta++ % 12]));
            // The typing moves the cursor on along its word, maybe onto a
            // given letter, which takes none: then to a cell that does.
            const auto avoin = [](std::size_t x, std::size_t y) {
              return !Ruudukko[x][y].Ratkaisu.isEmpty() && Ruudukko[x][y].Väri != Oikein_väri;
            };
            for (std::size_t x = 0; x < Ruudukko.size() && !avoin(std::size_t(Kursori_sarake), std::size_t(Kursori_rivi)); ++x)
              for (std::size_t y = 0; y < Ruudukko[x].size(); ++y)
                if (avoin(x, y)) {
                  Kursori_sarake = std::int16_t(x);
                  Kursori_rivi = std::int16_t(y);
                  break;
                }
            const RuutuTietue& ruutu = Ruudukko[std::size_t(Kursori_sarake)][std::size_t(Kursori_rivi)];
            if (!avoin(std::size_t(Kursori_sarake), std::size_t(Kursori_rivi))) return false;
            työpöytä::type(kirjain);
            return ruutu.Näkyvä == kirjain.toUpper();
          }};
}

inline std::string Näppäimistö_nyt() {
  QWidget* w = työpöytä::keyboardWidget();
  if (!w) return "the keyboard nowhere";
  const platform::Control* c = platform::Control::of(w);
  return std::string("the keyboard on ") + (c ? c->Name().toStdString() : w->metaObject()->className());
}

// Each window between, then the window active again as the desktop makes
// the window under one that went, and the keys.
inline void Jokaisen_välin_jälkeen(platform::Form& harjoitus, const std::vector<Väli>& välit, const Näppäily& n) {
  auto& f = dynamic_cast<Palkkilomake&>(harjoitus);
  int tehtyjä = 0;
  for (const Väli& v : välit) {
    SCOPED_TRACE(v.nimi);
    if (n.valmista) n.valmista(f);
    if (!v.tee(f)) continue;
    ++tehtyjä;
    työpöytä::activate(f.widget());
    EXPECT_TRUE(n.näppäile(f)) << Näppäimistö_nyt();
  }
  EXPECT_GE(tehtyjä, 2) << "the bar offers the windows between";
}

}  // namespace näppäimistön_paluu
