#pragma once
// Letters typed as an exercise window opens, before the pupil could see it
// or the notice that came up over it: what its first box holds once it
// takes typing. Shared by Pelvio3's and Lindro's tables.
#include "engine/crossword/mIsoristikko.h"
#include "engine/gapfill/window/FrmAukko.h"
#include "engine/windowtable/Valinnan_näkymä.h"
#include "platform/forms/form.h"
#include "platform/forms/qtmessageboxes.h"
#include "platform/forms/typeahead.h"
#include "platform/runtime/messagebox.h"
#include "platform/testsupport/desktopinput.h"
#include "platform/testsupport/keyburst.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

namespace avautuessa_kirjoitettu {

// What the first box of the window holds, and how it is readied for typing
// once the window is up (a dictation's boxes open on its focus timer).
struct Ensimmäinen_laatikko {
  std::function<void(platform::Form&)> alku;  // before any typing, the window up
  std::function<void(platform::Form&)> avaa;
  std::function<QString(platform::Form&)> teksti;
};

// The gap-fill's first gap, without the filler round the letters.
inline Ensimmäinen_laatikko Ensimmäinen_aukko() {
  return {nullptr, nullptr, [](platform::Form& f) {
            auto& a = dynamic_cast<FrmAukko&>(f);
            const Aukkomalli& m = a.Malli();
            if (m.Kentät.size() < 2) return QString();
            const AukkokenttäTietue& k = m.Kentät[1];
            QString t = a.TXa.document().Text().mid(k.Alku, k.Loppu - k.Alku);
            while (t.startsWith(QChar(0xA0))) t.remove(0, 1);
            while (t.endsWith(QChar(0xA0))) t.chop(1);
            return t;
          }};
}

// A choice gap: a letter names an option of the gap it stands in, and the
// option is picked. Its letter, of the option shown picked.
inline Ensimmäinen_laatikko Valittu_vaihtoehto() {
  return {nullptr, nullptr, [](platform::Form& f) { return valinnan_näkymä::Näkyvä_kirjain(dynamic_cast<FrmAukko&>(f)); }};
}

// The crossword: the letters in the cells of the cursor's word. Its layout
// is drawn anew each time: the cursor goes to the first cell of a word of
// three open cells or more, the way the typing runs along it.
inline Ensimmäinen_laatikko Ristikon_sana() {
  auto ruudut = std::make_shared<std::vector<std::pair<int, int>>>();
  return {[ruudut](platform::Form&) {
            using namespace mIsoristikko;
            ruudut->clear();
            for (std::int16_t w = 0; w < 100 && ruudut->empty(); ++w) {
              if (!On_sana(w)) continue;
              const std::vector<std::pair<int, int>> sana = Sanan_ruudut(w);
              const bool avoin = std::all_of(sana.begin(), sana.end(), [](const std::pair<int, int>& r) {
                return Ruudukko[std::size_t(r.first)][std::size_t(r.second)].Näkyvä.isEmpty();
              });
              if (sana.size() < 3 || !avoin) continue;
              Kursori_sarake = std::int16_t(sana[0].first);
              Kursori_rivi = std::int16_t(sana[0].second);
              Suunta = sana[1].first != sana[0].first ? 1 : 0;
              *ruudut = sana;
            }
            ASSERT_FALSE(ruudut->empty()) << "a word of three open cells";
          },
          nullptr,
          [ruudut](platform::Form&) {
            QString t;
            for (const auto& [x, y] : *ruudut) t += mIsoristikko::Ruudukko[std::size_t(x)][std::size_t(y)].Näkyvä;
            return t.toLower();
          }};
}

// What the first box holds once the moment is over and what waited has
// gone where it can: before it is readied and after.
struct Laatikossa {
  QString ennen_avausta, avattuna;
};
inline Laatikossa Odottaneiden_jälkeen(platform::Form& f, const Ensimmäinen_laatikko& laatikko) {
  QDeadlineTimer raja(2000);
  const auto odottaneet = [&f, &raja] {
    while (platform::typeahead::pending() && !f.holdsInput() && !raja.hasExpired())
      QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    testsupport::deliverQueuedKeys();
  };
  odottaneet();
  Laatikossa l{laatikko.teksti(f), {}};
  if (laatikko.avaa) laatikko.avaa(f);
  platform::setNewWindowInputHold(0);
  odottaneet();
  l.avattuna = laatikko.teksti(f);
  return l;
}

// The no-sound notice as a window on the screen: the pupil types `kirjaimet`
// into it in its first moment, then it is answered with its button. With
// `alle` the desktop leaves the keyboard with the window under the notice
// (natively on Wayland), and the letters are addressed to that one.
class Kirjoitettu_ilmoitukseen : public platform::MessageBoxService {
public:
  explicit Kirjoitettu_ilmoitukseen(QString kirjaimet, bool alle = false)
      : kirjaimet_(std::move(kirjaimet)), alle_(alle), testattu_(platform::messageBoxService()) {
    platform::setMessageBoxService(this);
  }
  ~Kirjoitettu_ilmoitukseen() override { platform::setMessageBoxService(testattu_); }
  Kirjoitettu_ilmoitukseen(const Kirjoitettu_ilmoitukseen&) = delete;
  Kirjoitettu_ilmoitukseen& operator=(const Kirjoitettu_ilmoitukseen&) = delete;
  int showMessage(const platform::MessageBoxRequest& request) override {
    kehotteet << request.prompt;
    QTimer::singleShot(0, [this] {
      auto* laatikko = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!laatikko) return;
      if (alle_) {
        testsupport::desktop::typeInto(laatikko->parentWidget(), kirjaimet_);
      } else {
        testsupport::desktop::activate(laatikko);
        testsupport::desktop::type(kirjaimet_);
      }
      laatikko->buttons().value(0)->click();
    });
    return näytöllä_.showMessage(request);
  }
  QString showInput(const platform::InputBoxRequest& request) override { return testattu_->showInput(request); }
  QStringList kehotteet;

private:
  QString kirjaimet_;
  bool alle_;
  platform::MessageBoxService* testattu_;
  platform::QtMessageBoxes näytöllä_;
};

}  // namespace avautuessa_kirjoitettu
