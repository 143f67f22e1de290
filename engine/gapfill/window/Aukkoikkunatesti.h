/*
 * Runs the real gap-fill window against an exercise file that the test itself writes. A test first
 * stores the exercise, then opens the window under the same number, and after that sends clicks
 * and keys to the text. Settings, sounds, messages and service hooks are shared by the whole
 * process, so they are reset around each test.
 */
#pragma once
// The fixture of the gap-fill window's tests: an exercise written as the
// loader reads it, the window opened as the launcher opens it, and clicks
// and keys sent to its text.
#include "engine/gapfill/window/FrmAukko.h"
#include "engine/toolbar/bars/Palkin_palvelut.h"
#include "engine/gapfill/Aukkotehtävä_lähde.h"
#include "engine/gapfill/run/Aukon_palvelut.h"
#include "engine/gapfill/run/Aukkotesti.h"
#include "engine/shell/windows/frmNappikuvat.h"
#include "engine/toolbar/mKuvaPaketti_väliaikaiset.h"
#include "engine/shell/Paketit.h"
#include "engine/toolbar/testipaketit.h"
#include "platform/files/filereads.h"
#include "platform/forms/commondialog.h"
#include "platform/forms/formtesting.h"
#include "platform/forms/menu.h"
#include "platform/forms/twips.h"
#include "platform/testsupport/scriptedboxes.h"
#include "platform/testsupport/testprinters.h"
#include "platform/text/cp1252.h"
#include <QApplication>
#include <QMouseEvent>
#include <QPrinter>
#include <cmath>
#include <QFileInfo>
#include <map>
#include <gtest/gtest.h>

namespace aukkoikkunatesti {

using namespace aukkotesti;

class Aukkoikkuna_testi : public Pisteytystesti {
protected:
  void SetUp() override {
    Pisteytystesti::SetUp();
    platform::formtesting::reset();
    mSounds::Nollaa();
    mViestit::Nollaa();
    platform::vb::Randomize(3);
    mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset = mKäyttäjäasetukset::Oletusasetukset();
    // Must follow the line above, which replaces the whole settings record.
    mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Aukkojen_numerointi = 0;
    // The window looks for the picture of its extra-help link here and uses a text link when there
    // is none.
    mAsetukset::Kansiot.Kuvat = kansio.programPath() + u"Kuvat\\"_s;
    // The frame's balloon tooltips; a test that watches them replaces this.
    Aukon_palvelut::Luo_työkaluvihjeet = [](platform::Form&) {};
  }
  void TearDown() override {
    platform::formtesting::reset();
    // These hooks would otherwise outlive the test that set them.
    platform::setPopupMenuChooser(nullptr);
    platform::CommonDialog::setPrinterDialog(nullptr);
    Aukon_palvelut::Nollaa();
    mSounds::Nollaa();
    Pisteytystesti::TearDown();
  }

  // Writes exercise n as the loader reads it, enciphered.
  void Kirjoita_tehtävä(std::int16_t n, AukkotehtäväTietue t, const QString& teksti) {
    // Form_Load decodes the text from the same code page. The record is taken by value, so the
    // caller's copy stays readable after the enciphering.
    const QByteArray tavut = platform::toCp1252(teksti);
    t.Teksti.Mitoitettu = true;
    t.Teksti.Alkiot.assign(tavut.begin(), tavut.end());
    basAukko::Salaa_tehtävä(t);
    // The number is padded to three digits: 12 gives SWE012.tht.
    Kirjoita(u"Tehtavat/SWE%1.tht"_s.arg(n, 3, 10, QChar(u'0')), Aukkotehtävätiedosto::Kirjoita(t));
  }

  FrmAukko& Avaa(std::int16_t tyyppi, std::int16_t alityyppi, std::int16_t n = 12) {
    // Set before the load, because Form_Load reads the exercise by this number.
    mHarjoitukset::Nykyinen_tyyppi = tyyppi;
    mHarjoitukset::Nykyinen_alityyppi = alityyppi;
    mHarjoitukset::Nykyinen_harjoitus = n;
    FrmAukko& f = platform::forms::Load<FrmAukko>();
    // The model exists once the form is constructed; replacing its player before the window is
    // shown keeps the first activation silent.
    f.Malli().Soita = [](const QString&, std::int32_t, std::int32_t) { return 0; };
    f.Show();
    platform::DoEvents();
    // Harmless if showing the window has already activated it: Ikkuna_valmis lets the first
    // activation run only once.
    f.Form_Activate();
    return f;
  }

  static void Napsauta(FrmAukko& f, int kohta) {
    const QRectF paikka = f.TXa.PlaceOf(kohta);
    // One unit inside the left edge and halfway down, so that the point falls on this character
    // and not on its neighbour.
    const float x = float(paikka.left() + 1), y = float(paikka.center().y());
    f.TXa.MouseDown(1, 0, x, y);
    f.TXa.raiseClick();
  }
  static void Näppäile(FrmAukko& f, const QString& teksti) {
    // The character travels as text only, with no key code.
    for (QChar c : teksti) platform::formtesting::typeKey(f.TXa.widget(), Qt::Key_unknown, QString(c));
  }
  // Return needs its real key code, since the window recognises its answer keys by code.
  static void Enter(FrmAukko& f) { platform::formtesting::typeKey(f.TXa.widget(), Qt::Key_Return, u"\r"_s); }
};

}  // namespace aukkoikkunatesti
