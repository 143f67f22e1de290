/*
 * Builds a course's contents page by filling a rich text template with section names, exercise
 * titles and introductions, then scrolls and prints it. Form_Load sizes the window, sets the page
 * layout and zoom, fills the template and last sets the scroll bar, whose range comes from the
 * height of the finished text. The filling is split from the form: Täytä only hands out pairs of
 * placeholder and value, and its caller puts them into a plain string or a document. While it runs
 * it borrows the global Nykyinen_jakso and puts the old value back at the end.
 */
#include "lindro/course/frmOhjelmaInfo.h"
#include "lindro/course/Kurssivalikko.h"

#include "engine/dictionary/mYleisetTolp_poikkeuslista.h"
#include "engine/scoring/windows/mYleisetTolp_ikkunat.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mYleinen.h"
#include "engine/shell/windows/frmNappikuvat.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "lindro/course/Kurssihakemisto.h"
#include "lindro/course/Tulostusvalinta.h"
#include "platform/cipher/textcipher.h"
#include "platform/files/paths.h"
#include "platform/forms/commondialog.h"
#include "platform/forms/forms.h"
#include "platform/forms/keycodes.h"
#include "platform/forms/printing.h"
#include "platform/forms/twips.h"
#include "platform/text/cp1252.h"
#include "platform/text/vbnumbers.h"

#include <cmath>

namespace vb = platform::vb;
using mYleisetTolp::Ohita_virhe;

namespace Ohjelmainfo {

// The template comes in by value and the callback edits that local copy, so the caller's string
// stays as it was.
QString Täytä(QString t, int k, const std::function<QString(int)>& johdanto) {
  Täytä([&t](const QString& mikä, const QString& millä) { t.replace(mikä, millä); }, k, johdanto);
  return t;
}

QString Johdannon_teksti(const QString& purettu) {
  platform::RichDocument johdanto;
  if (!johdanto.load(purettu, platform::TextFormat::Rich)) johdanto.load(purettu, platform::TextFormat::Plain);
  return johdanto.Text();
}

// Going on behind the inserted text also ends the loop when a value contains its own placeholder.
// A four-character value put in at 5 makes the next search start at 9.
void Korvaa_kaikki(platform::RichDocument& d, const QString& mikä, const QString& millä) {
  if (mikä.isEmpty()) return;
  // Each search goes on after the last replacement.
  for (int kohta = d.find(mikä, 0, platform::findflag::MatchCase); kohta >= 0;
       kohta = d.find(mikä, kohta + static_cast<int>(millä.size()), platform::findflag::MatchCase))
    d.replace(kohta, static_cast<int>(mikä.size()), millä);
}

void Täytä(const Korvaus& korvaa, int k, const std::function<QString(int)>& johdanto) {
  // A course number outside the table leaves the template with its placeholders unfilled.
  if (k < 1 || k > mValikkoMain::Kurssien_määrä) return;
  const KurssiTietue& kurssi = mValikkoMain::Kurssit[static_cast<std::size_t>(k)];
  const std::int16_t entinen = mYleinen::Nykyinen_jakso;
  for (int a = 1; a <= kurssi.Jaksoja; ++a) {
    // The numbering reads the current section.
    mYleinen::Nykyinen_jakso = static_cast<std::int16_t>(a);
    const QString A = QString::number(a);
    korvaa(QStringLiteral("<luokka") + A + u'>', kurssi.Nimi);
    // The mark is the pair "#," and not a bare comma, so a course name such as "Toka, kurssi"
    // keeps its comma.
    korvaa(QStringLiteral("#,"), QStringLiteral("  - "));
    // A section past the table's limit gets an empty name: its tag still disappears and Jaksot is
    // not read out of range.
    korvaa(QStringLiteral("<jakso") + A + u'>', a <= mValikkoMain::Jaksoja_enintään ? kurssi.Jaksot[static_cast<std::size_t>(a)] : QString());
    for (int i = 1; i <= 20; ++i) {
      // Section 1 and exercise 5 give "1_5>". The closing bracket belongs to the search text, or
      // "<numero1_1" would also hit the start of "<numero1_15>".
      const QString I = A + u'_' + QString::number(i) + u'>';
      korvaa(QStringLiteral("<numero") + I, (i < 10 ? QStringLiteral(" ") : QString()) + QString::number(i));
      korvaa(QStringLiteral("<juoksevanumero") + I,
                QString::number(mValikkoMain::Harjoituksen_numero(static_cast<std::int16_t>(i))).rightJustified(3, u' '));
      // The course table has three sections a course; later ones have no cell.
      const HarjoitusKohtaTietue& solu = Kurssivalikko::Kurssin_kohta(k, a, i);
      korvaa(QStringLiteral("<harjoitusnimi") + I, solu.Otsikko + QStringLiteral(" (") + solu.Tyyppinimi + u')');
    }
    korvaa(QStringLiteral("<jaksoinfo") + A + u'>', johdanto ? johdanto(a) : QString());
  }
  mYleinen::Nykyinen_jakso = entinen;
}

}  // namespace Ohjelmainfo

frmOhjelmaInfo::frmOhjelmaInfo()
    : Form(QStringLiteral("frmOhjelmaInfo")), TxInfo(*this), VScrollInfo(*this), IM_poistu(*this), Im_Tulosta(*this) {
  setCaption(QStringLiteral("Ohjelman sisältö"));
  setBorderStyle(platform::border::FixedToolWindow);
  setShowInTaskbar(false);
  setAutoRedraw(true);
  TxInfo.setEditMode(2);
  for (platform::PictureBox* p : {&IM_poistu, &Im_Tulosta}) {
    p->setBorderStyle(0);
    p->setScaleMode(platform::scale::Pixels);
    p->setAutoRedraw(true);
  }
  IM_poistu.setName(QStringLiteral("IM_poistu"));
  Im_Tulosta.setName(QStringLiteral("Im_Tulosta"));
  Sijoita_palkin_painikkeet(IM_poistu, Im_Tulosta);
  // Esc leaves as the exit button does, wherever the focus is.
  setKeyPreview(true);
  IM_poistu.MouseDown = [this](int, int, float, float) { Piirrä_painikkeet(1, TulostusPainike() ? 0 : 2); };
  // The exit counts only when the button is released over the image, so dragging off it cancels.
  // The image is drawn raised first in either case.
  IM_poistu.MouseUp = [this](int, int, float X, float Y) {
    Piirrä_painikkeet(0, TulostusPainike() ? 0 : 2);
    if (X >= 0 && X <= IM_poistu.ScaleWidth() && Y >= 0 && Y <= IM_poistu.ScaleHeight()) platform::forms::Unload(*this);
  };
  Im_Tulosta.MouseDown = [this](int, int, float, float) {
    if (TulostusPainike()) Piirrä_painikkeet(0, 1);
  };
  Im_Tulosta.MouseUp = [this](int, int, float, float) {
    if (!TulostusPainike()) return;
    // Drawn raised before the dialog opens, so that the button does not look pressed while the
    // dialog is up.
    Piirrä_painikkeet(0, 0);
    Tulosta();
  };
  VScrollInfo.Change = [this] {
    if (Vieritys_estetty) return;
    if (!TxInfo.Visible()) {
      VScrollInfo.setVisible(false);
      VScrollInfo.setValue(0);
      return;
    }
    const double kohta = VScrollInfo.Value() * 100.0;
    // One step of the bar is 100 units of the text's scroll position, and gaps up to 250 are left
    // alone. With the bar at 12 the target is 1200: a text at 1000 stays, one at 900 moves.
    if (std::abs(TxInfo.ScrollPosition() - kohta) > 250) TxInfo.setScrollPosition(kohta);
  };
}

void frmOhjelmaInfo::Form_KeyDown(int& KeyCode, int) {
  if (KeyCode != platform::vk::Escape) return;
  KeyCode = 0;
  platform::forms::Unload(*this);
}

bool frmOhjelmaInfo::TulostusPainike() const { return mAsetukset::IniAsetukset.Tulostus == 1; }

void frmOhjelmaInfo::Piirrä_painikkeet(std::int16_t poistu, std::int16_t tulosta) {
  mVxPalkkiKoodi::Aseta_formin_ulkoasu(poistu, 2, 2, false, *this, tulosta);
  // States 0 and 1 are the raised and the pressed print button; the callers pass 2 when printing
  // is switched off, which hides it.
  Im_Tulosta.setVisible(tulosta == 0 || tulosta == 1);
}

void frmOhjelmaInfo::täytä_ohjelmainfo() {
  const int k = mYleinen::Nykyinen_luokka;
  QString pohja;
  if (k >= 1 && k <= 6) {
    mYleinen::Rivit rivit;
    mYleinen::Lue_tiedoston_rivit(rivit, 1, mAsetukset::Kansiot.Data,
                                  QStringLiteral("rapinfo") + QString::number(k) + QStringLiteral(".poh"));
    pohja = rivit.join(QString());
  }
  // The template is a stored rich text; its placeholders are replaced in
  // the document, so that their formatting stays.
  platform::RichDocument& d = TxInfo.document();
  if (!d.load(pohja, platform::TextFormat::Rich)) d.load(pohja, platform::TextFormat::Plain);
  const auto korvaa = [&d](const QString& mikä, const QString& millä) { Ohjelmainfo::Korvaa_kaikki(d, mikä, millä); };
  Ohjelmainfo::Täytä(korvaa, k, [k](int a) {
    // Course 2, section 1 is read from "21.jku". A section without the file gets an empty
    // introduction.
    const QString polku = mAsetukset::Kansiot.Data + QString::number(k) + QString::number(a) + QStringLiteral(".jku");
    if (!platform::fileExists(polku)) return QString();
    const QString tallennettu = mYleisetTolp::Lue_tekstitiedosto(polku);
    return Ohjelmainfo::Johdannon_teksti(platform::decipherText(platform::toCp1252(tallennettu)));
  });
}

void frmOhjelmaInfo::PäivitäScrollipalkki() {
  Ohita_virhe([this] {
    const std::int32_t h = vb::CLng(mYleisetTolp::Tekstin_korkeus(TxInfo) / 100);
    if (h > 0 && VScrollInfo.Max() != h) {
      // The range is in hundreds, as the Change handler expects, and is capped at the largest
      // signed 16-bit number.
      VScrollInfo.setMax(std::min(h, 32767));
      VScrollInfo.setSmallChange(10);
      VScrollInfo.setLargeChange(100);
    }
  });
}

void frmOhjelmaInfo::Form_Load() {
  const double korkeus = 0.9 * platform::Screen::Height();
  // The height is set first because the width is worked out from the resulting inner height; 0.707
  // is about the width to height ratio of an A4 sheet.
  Move(Left(), Top(), Width(), korkeus);
  Move((platform::Screen::Width() - 0.707 * ScaleHeight()) / 2, (platform::Screen::Height() - ScaleHeight()) / 2,
       0.707 * ScaleHeight(), korkeus);
  Vieritys_estetty = false;
  Piirrä_painikkeet(0, TulostusPainike() ? 0 : 2);
  const double W = ScaleWidth(), H = ScaleHeight();
  TxInfo.Move(0, 0, W - W / 30, std::max(0.0, H - 53 * platform::TwipsPerPixelY()));
  VScrollInfo.Move(W - W / 30, 0, W / 30, TxInfo.Height());
  platform::PageLayout sivu = TxInfo.document().pageLayout();
  sivu.width = 12038.4;
  sivu.height = 17107.2;
  sivu.left = 1152;
  sivu.top = sivu.right = sivu.bottom = 576;
  TxInfo.document().setPageLayout(sivu);
  // Lowers the zoom until the page fits the box, but not below 10. A box 9000 wide ends at 74, as
  // 75 % of 12038.4 is about 9029.
  int zoom = TxInfo.Zoom();
  while (zoom > 10 && TxInfo.Width() < std::round(zoom / 100.0 * sivu.width)) --zoom;
  TxInfo.setZoom(zoom);
  täytä_ohjelmainfo();
  // Runs after the filling, so that the inserted texts get the same size as the template's.
  TxInfo.document().formatAll({.fontSize = 14});
  if (TxInfo.document().characterAt(0) != QChar(10)) TxInfo.document().replace(0, 0, QStringLiteral("\n"));
  PäivitäScrollipalkki();
  // The flag makes the Change handler return at once while the bar is set from the text.
  Vieritys_estetty = true;
  VScrollInfo.setValue(static_cast<int>(vb::CLng(TxInfo.ScrollPosition() / 100)));
  Vieritys_estetty = false;
}

void frmOhjelmaInfo::Tulosta() {
  Ohita_virhe([this] {
    platform::RichDocument& teksti = TxInfo.document();
    const platform::PageLayout entinen = teksti.pageLayout();
    platform::PageLayout sivu = entinen;
    sivu.left = sivu.top = sivu.right = sivu.bottom = 864;
    // The dialog offers the sheets the print makes: with its wider margins
    // the printout can run a page longer than the screen's pages, and that
    // last page would never print.
    teksti.setPageLayout(sivu);
    const int sivuja = teksti.pageCount();
    // Put back before the dialog, so that a cancelled print leaves the screen's layout as it was.
    teksti.setPageLayout(entinen);
    platform::CommonDialog& cmd = Tulostusdialogi(sivuja);
    platform::PrintRun tuloste(cmd);
    if (!tuloste.choose()) return;
    teksti.setPageLayout(sivu);
    // Every page is a job of its own.
    for (int kopio = 0; kopio < std::max(1, cmd.Copies); ++kopio)
      for (int s = cmd.FromPage; s <= cmd.ToPage; ++s) {
        if (!tuloste.beginJob()) continue;
        teksti.print(tuloste, s, s);
        tuloste.endJob();
      }
    teksti.setPageLayout(entinen);
    tuloste.finish();
  });
}
