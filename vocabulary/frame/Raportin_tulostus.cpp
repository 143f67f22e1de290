/*
 * Shows the report in a scrollable preview and prints it, for either the current or the previous
 * session. The drawing routines read the global MODULE1::Istunnon_tulokset, so the window swaps
 * the chosen record into it and puts the session's own record back on unload. Choosing a session
 * draws the report once in full to count its pages and then shows page 1. Paging only changes the
 * text of the page box; its Change handler corrects the number and redraws through
 * Zoomiprosentti_Click, the common path for page and zoom changes. The flag valmis_ keeps the
 * handler quiet while code sets that text.
 */
#include "vocabulary/frame/Raportin_tulostus.h"

#include "vocabulary/frame/Oletuspainikkeet.h"

#include "vocabulary/frame/Painikkeet.h"
#include "vocabulary/frame/RAPORTTIbas.h"
#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/Harjoitustila.h"

#include "platform/forms/forms.h"
#include "platform/forms/printing.h"
#include "platform/runtime/messagebox.h"

#include "platform/text/vbnumbers.h"

#include <QRegularExpression>
#include <cmath>

namespace {

// The page at 100 %. Its ratio 11928 / 17040 is 0.7, the same as the 210 by 300 mm paper given to
// Aloita_tuloste; at 50 % the box is 5964 by 8520.
constexpr double Sivun_leveys = 11928, Sivun_korkeus = 17040;

}  // namespace

Raportin_tulostus::Raportin_tulostus()
    : Form(QStringLiteral("Raportin_tulostus")),
      Frame1(*this),
      Btn_Tulosta(Frame1),
      Tulostus_valinta(Frame1),
      Selain(Frame1),
      TXT_Sivu_nro(Frame1),
      Lbl_Sivu(Frame1),
      Zoomiprosentti(Frame1, 0),
      Lbl_koko(Frame1),
      Btn_Peruuta(Frame1),
      Esikatselu(*this),
      Picture1(platform::asContainer(Esikatselu)),
      SB_vaaka(*this),
      SB_Pysty(*this),
      Menu_istunnot(Menu_Tulostus.Add(QStringLiteral("&Istunto"))),
      Menu_Tulosta_raportti(Menu_Tulostus.Add(QStringLiteral("&Tulosta"))),
      Menu_sulje(Menu_Tulostus.Add(QStringLiteral("&Sulje"))) {
  setCaption(QStringLiteral("Tulosta"));
  Menu_Tulostus.setVisible(false);
  Menu_istunnot.Add(QStringLiteral("Tämä istunto")).setChecked(true);
  Menu_istunnot.Load(1).setCaption(QStringLiteral("Edellinen istunto"));
  Menu_istunto(1).setChecked(false);
  Menu_istunnot.ItemClick = [this](int i) { Menu_istunto_Click(i); };
  Menu_Tulosta_raportti.Click = [this] { Btn_Tulosta_Click(); };
  Menu_sulje.Click = [this] { Btn_Peruuta_Click(); };
  setBackColor(0xC0C0C0);
  setBorderStyle(platform::border::FixedSingle);
  setControlBox(false);
  setKeyPreview(true);
  Frame1.Move(120, 120, 10095, 1095);
  Btn_Tulosta.Move(120, 360, 975, 375);
  Btn_Tulosta.setCaption(QStringLiteral("&Tulosta"));
  Tulostus_valinta.Add(0).Move(1200, 240, 1815, 255);
  Tulostus_valinta(0).setCaption(QStringLiteral("Tämä istunto"));
  Tulostus_valinta.Add(1).Move(1200, 720, 1815, 255);
  Tulostus_valinta(1).setCaption(QStringLiteral("Edellinen istunto"));
  const QStringList selaimet{QStringLiteral("|<"), QStringLiteral("<"), QStringLiteral(">"), QStringLiteral(">|")};
  const QStringList vihjeet{QStringLiteral("Siirry ensimmäiselle sivulle"), QStringLiteral("Siirry edelliselle sivulle"),
                            QStringLiteral("Siirry seuraavalle sivulle"), QStringLiteral("Siirry viimeiselle sivulle")};
  // The first two buttons stand left of the page box, which spans 3960 to 4815, and the last two
  // right of it.
  const int x[] = {3240, 3600, 4800, 5160};
  for (int i = 0; i < 4; ++i) {
    auto& b = Selain.Add(i);
    b.Move(x[i], 600, 375, 375);
    b.setCaption(selaimet[i]);
    b.setToolTipText(vihjeet[i]);
  }
  TXT_Sivu_nro.Move(3960, 600, 855, 375);
  TXT_Sivu_nro.setText(QStringLiteral("0"));
  Lbl_Sivu.Move(3960, 360, 855, 195);
  Lbl_Sivu.setCaption(QStringLiteral("Sivu"));
  Lbl_Sivu.setAlignment(2);
  Zoomiprosentti.Move(6000, 600, 975, 315);
  Lbl_koko.Move(6000, 360, 975, 255);
  Lbl_koko.setCaption(QStringLiteral("Suurennos"));
  Btn_Peruuta.Move(7200, 480, 975, 375);
  Btn_Peruuta.setCaption(QStringLiteral("&Sulje"));
  Esikatselu.Move(0, 1320, 9855, 6615);
  Esikatselu.setBackColor(0x808080);
  // The drawn page stays in the box's own image, so the scroll bars can move the box without
  // drawing the report again.
  Picture1.setAutoRedraw(true);
  SB_vaaka.Move(120, 7920, 9735, 375);
  SB_Pysty.Move(9840, 1320, 375, 6615);

  Tulostus_valinta.Click = [this](int i) { Tulostus_valinta_Click(i); };
  Selain.Click = [this](int i) { Selain_Click(i); };
  TXT_Sivu_nro.Change = [this] { TXT_Sivu_nro_Change(); };
  Zoomiprosentti.Click = [this] { Zoomiprosentti_Click(); };
  Zoomiprosentti.KeyPress = [this](int& k) {
    if (k == 13) Zoomiprosentti_Click();
  };
  Picture1.MouseDown = [this](int Button, int, float, float) {
    if (Button == 1) Askella_zoomia(10);
    if (Button == 2) Askella_zoomia(-10);
  };
  // Picture1 lies inside Esikatselu and is clipped by it, so scrolling down by 300 means moving
  // the page's top to -300.
  SB_Pysty.Change = [this] { Picture1.setTop(-SB_Pysty.Value()); };
  SB_vaaka.Change = [this] { Picture1.setLeft(-SB_vaaka.Value()); };
  Btn_Tulosta.Click = [this] { Btn_Tulosta_Click(); };
  Btn_Peruuta.Click = [this] { Btn_Peruuta_Click(); };
  const auto vihje = [](platform::Control& c, std::int16_t n) {
    c.MouseMove = [&c, n](int, int, float X, float Y) { VELMARO::Aseta_vihjeteksti(c, X, Y, n, -1); };
  };
  vihje(Btn_Tulosta, 251);
  vihje(TXT_Sivu_nro, 257);
  vihje(Btn_Peruuta, 259);
  // The four buttons have consecutive hint numbers, 253 to 256, in index order.
  Selain.MouseMove = [this](int i, int, int, float X, float Y) {
    VELMARO::Aseta_vihjeteksti(Selain(i), X, Y, static_cast<std::int16_t>(253 + i), -1);
  };
  Tulostus_valinta.MouseMove = [this](int i, int, int, float X, float Y) {
    VELMARO::Aseta_vihjeteksti(Tulostus_valinta(i), X, Y, 252, -1);
  };
}

namespace {
// The page box's number as the runtime reads a number at the start of a
// text: "2x" is page 2, letters alone 0; whole, within the page counter's
// range.
int Sivunumero(const QString& teksti) {
  // Limited before rounding, so the result also fits the 16-bit page number: "99999" becomes
  // 32767, and "2.5" rounds to 3.
  const double n = std::clamp(platform::vb::Val(teksti), -32768.0, 32767.0);
  return static_cast<int>(std::lround(n));
}
}  // namespace

int Raportin_tulostus::Zoomi(const QString& teksti) {
  // Only digits at the start count, after optional spaces: "75%" gives 75 and "250%" is cut to
  // 200. A text without them counts as 0 and so becomes 20.
  const auto m = QRegularExpression(QStringLiteral("^\\s*(\\d+)")).match(teksti);
  const int z = m.hasMatch() ? m.captured(1).toInt() : 0;
  return std::clamp(z, 20, 200);
}

// Lays the window out from the screen size: the window takes 90 % of each dimension and is
// centred, the button frame gets 15 % of its height and the preview 75 %. The remaining tenth is
// for the horizontal scroll bar and the window's borders. Later positions are computed from
// controls already placed, so the order of the moves matters.
void Raportin_tulostus::Skaalaa_näyttö() {
  const auto& n = GLOBAL::Näyttötiedot;
  const double k = 0.9 * n.Korkeus_twip, l = 0.9 * n.Leveys_twip;
  Move(std::nearbyint(n.Leveys_twip - l) / 2, std::nearbyint(n.Korkeus_twip - k) / 2, l, k);
  Frame1.Move(0, 0, l - 75, 0.15 * k);
  Esikatselu.Move(0, Frame1.Top() + Frame1.Height(), l - 0.05 * k, k - Frame1.Height() - 0.1 * k);
  const double ala = Esikatselu.Top() + Esikatselu.Height();
  // With k = 10000 the preview ends at 9000 and the bar is (1000 - 500) * 0.8 = 400 high. In a low
  // window the result could reach zero or below, hence the floor of 100. The vertical bar takes
  // this height as its width.
  SB_vaaka.Move(0, ala, Esikatselu.Width(), std::max((k - ala - 500) * 0.8, 100.0));
  SB_Pysty.Move(Esikatselu.Left() + Esikatselu.Width(), Esikatselu.Top(), SB_vaaka.Height(), Esikatselu.Height());
  const double f = Frame1.Height();
  Tulostus_valinta(0).setTop((f - Tulostus_valinta(0).Height()) / 3);
  Tulostus_valinta(1).setTop(0.6 * f);
  TXT_Sivu_nro.setTop((f - TXT_Sivu_nro.Height()) / 2);
  TXT_Sivu_nro.setAlignment(2);
  Lbl_Sivu.setTop(TXT_Sivu_nro.Top() - Lbl_Sivu.Height());
  for (int i = 0; i < 4; ++i) Selain(i).setTop(TXT_Sivu_nro.Top());
  Zoomiprosentti.setTop(TXT_Sivu_nro.Top());
  Zoomiprosentti.setFontName(QStringLiteral("Arial"));
  Lbl_koko.setTop(Lbl_Sivu.Top());
  Btn_Tulosta.setTop((f - Btn_Tulosta.Height()) / 2);
  Btn_Peruuta.setTop(Btn_Tulosta.Top());
}

// Keeps the session's record first, because reading the previous one goes through the same global.
// The zoom text and the layout must also be ready before an option is selected at the end, since
// that selection already draws the report.
void Raportin_tulostus::Form_Load() {
  tämä_ = MODULE1::Istunnon_tulokset;
  Zoomiprosentti.setText(QStringLiteral("50%"));
  RAPORTTIbas::Aseta_oppilaan_nimi();
  Skaalaa_näyttö();
  bool tiedosto = false;
  try {
    // An error while looking for the file counts as no file, and the previous session then stays
    // disabled.
    tiedosto = YLEISET::Tiedosto_olemassa(MODULE1::Tulostiedoston_polku(MODULE1::Nykyinen_oppilas.Nimi));
  } catch (...) {
  }
  Tulostus_valinta(1).setEnabled(tiedosto);
  Menu_istunto(1).setEnabled(tiedosto);
  if (tiedosto) {
    // Lue_tulokset fills the global record, so it is emptied first, copied to edellinen_ and then
    // replaced by the session's own.
    MODULE1::Istunnon_tulokset = {};
    MODULE1::Lue_tulokset();
    edellinen_ = MODULE1::Istunnon_tulokset;
    MODULE1::Istunnon_tulokset = tämä_;
  }
  for (int z = 20; z <= 200; z += 10) Zoomiprosentti.AddItem(QString::number(z) + u'%');
  // A session with nothing answered has no report of its own, so the choice moves to the previous
  // one. Setting the option's value runs Tulostus_valinta_Click.
  if (GLOBAL::Harjoitustila.Istunnon_tehtävät != 0) {
    Tulostus_valinta(0).setValue(true);
  } else {
    Tulostus_valinta(0).setEnabled(false);
    Menu_istunto(0).setEnabled(false);
    Tulostus_valinta(1).setValue(true);
  }
  Btn_Tulosta.setEnabled(GLOBAL::Perusasetukset.Raportti != 0);
}

void Raportin_tulostus::Form_Activate() { valmis_ = true; }

// Whatever session was on view, the rest of the program gets its current results back.
void Raportin_tulostus::Form_Unload(int&) { MODULE1::Istunnon_tulokset = tämä_; }

void Raportin_tulostus::Menu_istunto_Click(int i) { Tulostus_valinta(i).setValue(true); }

// Draws the report twice. The first pass, with page number 0, never stops, so the page counter
// ends on the last page and gives Sivuja. The second shows page 1. The closing call to
// TXT_Sivu_nro_Change sets the paging buttons for that page and redraws it.
void Raportin_tulostus::Tulostus_valinta_Click(int i) {
  Menu_istunto(0).setChecked(i == 0);
  Menu_istunto(1).setChecked(i == 1);
  for (int i = 0; i < 4; ++i) Selain(i).setEnabled(false);
  // Without this, both page texts set below would start the Change handler, which would turn the
  // "0" of the counting pass into a real page.
  valmis_ = false;
  RAPORTTIbas::Sivulaskuri = 1;
  MODULE1::Istunnon_tulokset = Tulostus_valinta(0).Value() ? tämä_ : edellinen_;
  Sivuja = 0;
  TXT_Sivu_nro.setText(QStringLiteral("0"));
  Zoomiprosentti_Click();
  Sivuja = RAPORTTIbas::Sivulaskuri;
  TXT_Sivu_nro.setText(QStringLiteral("1"));
  Zoomiprosentti_Click();
  Picture1.setVisible(true);
  valmis_ = true;
  Tulostimen_valinta.Orientation = platform::CommonDialog::Portrait;
  Tulostimen_valinta.Min = 1;
  Tulostimen_valinta.Max = Sivuja;
  Tulostimen_valinta.FromPage = 1;
  Tulostimen_valinta.ToPage = Sivuja;
  TXT_Sivu_nro_Change();
}

// Redraws the page named in the page box at the zoom in the combo box, writing the limited zoom
// back as text. Drawing starts from page 1 each time and runs up to the wanted page, because where
// a page begins depends on what came before it.
void Raportin_tulostus::Zoomiprosentti_Click() {
  const int z = Zoomi(Zoomiprosentti.Text());
  Zoomiprosentti.setText(QString::number(z) + u'%');
  const auto sivu = static_cast<std::int16_t>(Sivunumero(TXT_Sivu_nro.Text()));
  setCaption(QStringLiteral("Tulosta raportti (%1) sivu %2 / %3").arg(Zoomiprosentti.Text(), TXT_Sivu_nro.Text()).arg(Sivuja));
  Picture1.setVisible(false);
  Picture1.Move(0, 0, z / 100.0 * Sivun_leveys, z / 100.0 * Sivun_korkeus);
  RAPORTTIbas::Aloita_tuloste(&Picture1, false, 210, 300);
  Picture1.setVisible(true);
  RAPORTTIbas::Sivulaskuri = 1;
  RAPORTTIbas::Aseta_sivun_reunukset();
  RAPORTTIbas::Piirrä_sivun_kehys();
  RAPORTTIbas::Tulosta_yhteenveto();
  RAPORTTIbas::Tulosta_aihepiiritulokset(sivu);
  // The results by type follow the topics, so they belong on the last page; page 0 is the counting
  // pass, which must include them to get the right total.
  if (sivu == Sivuja || sivu == 0) RAPORTTIbas::Tulosta_tyyppitulokset();
  RAPORTTIbas::Lopeta_tuloste();
  const auto vieritys = [](platform::ScrollBar& palkki, platform::PictureBox& sivu_, double alue, double koko,
                           bool pysty) {
    palkki.setVisible(true);
    // A page that fits needs no bar and is centred: 8520 in a view of 9000 starts at 240. In a
    // view of 6000 the bar runs to 2520, with steps of 252 and 1260.
    if (alue >= koko) {
      palkki.setVisible(false);
      if (pysty)
        sivu_.setTop((alue - koko) / 2);
      else
        sivu_.setLeft((alue - koko) / 2);
      return;
    }
    const int max = static_cast<int>(std::lround(koko - alue));
    palkki.setMax(max);
    palkki.setSmallChange(std::max(1, max / 10));
    palkki.setLargeChange(5 * palkki.SmallChange());
    // The position is also set directly afterwards: a bar already at 0 may report no change, and
    // the page could still be centred from a smaller zoom.
    palkki.setValue(0);
    if (pysty)
      sivu_.setTop(0);
    else
      sivu_.setLeft(0);
  };
  vieritys(SB_Pysty, Picture1, Esikatselu.Height(), Picture1.Height(), true);
  vieritys(SB_vaaka, Picture1, Esikatselu.Width(), Picture1.Width(), false);
}

// Brings the page number into 1 ... Sivuja, enables the buttons that lead somewhere and redraws.
// Its own corrections of the text raise Change again, and valmis_ makes those nested calls return
// at once. With 3 pages, "99" becomes "3", while "2x" stays as typed and shows page 2.
void Raportin_tulostus::TXT_Sivu_nro_Change() {
  if (!valmis_) return;
  valmis_ = false;
  const int n = Sivunumero(TXT_Sivu_nro.Text());
  if (n >= Sivuja) {
    TXT_Sivu_nro.setText(QString::number(Sivuja));
    Selain(2).setEnabled(false);
    Selain(3).setEnabled(false);
  } else {
    Selain(2).setEnabled(true);
    Selain(3).setEnabled(true);
  }
  // The text is read again because the limit above may have replaced it; in a report of one page
  // this leaves all four buttons disabled.
  if (Sivunumero(TXT_Sivu_nro.Text()) > 1) {
    Selain(0).setEnabled(true);
    Selain(1).setEnabled(true);
  } else {
    TXT_Sivu_nro.setText(QStringLiteral("1"));
    Selain(0).setEnabled(false);
    Selain(1).setEnabled(false);
  }
  valmis_ = true;
  Zoomiprosentti_Click();
}

// Only the text changes here. Its Change handler limits the number and draws the page.
void Raportin_tulostus::Selain_Click(int i) {
  const int n = Sivunumero(TXT_Sivu_nro.Text());
  const int uusi = i == 0 ? 1 : i == 1 ? n - 1 : i == 2 ? n + 1 : Sivuja;
  TXT_Sivu_nro.setText(QString::number(uusi));
}

// The sum may pass the limits, as 200 + 10 does; Zoomiprosentti_Click then cuts it back to 200.
void Raportin_tulostus::Askella_zoomia(int muutos) {
  Zoomiprosentti.setText(QString::number(Zoomi(Zoomiprosentti.Text()) + muutos) + u'%');
  Zoomiprosentti_Click();
}

void Raportin_tulostus::Form_KeyDown(int& KeyCode, int) {
  // "&Sulje" is the cancel button.
  if (MODULE1::Paina_oletuspainiketta(*this, KeyCode, nullptr, &Btn_Peruuta)) return;
  // Plus and minus on the number pad zoom. The arrow keys move the focus to the matching scroll
  // bar, if it is showing, so that the bar itself handles further presses.
  if (KeyCode == 107) Askella_zoomia(10);
  if (KeyCode == 109) Askella_zoomia(-10);
  if ((KeyCode == 37 || KeyCode == 39) && SB_vaaka.Visible()) SB_vaaka.SetFocus();
  if ((KeyCode == 38 || KeyCode == 40) && SB_Pysty.Visible()) SB_Pysty.SetFocus();
}

void Raportin_tulostus::Btn_Tulosta_Click() {
  // Without a printer the dialog offers a PDF file.
  Tulostimen_valinta.Flags = platform::CommonDialog::NoPageNumbers | platform::CommonDialog::NoSelection |
                             platform::CommonDialog::HidePrintToFile;
  platform::PrintRun tuloste(Tulostimen_valinta);
  // Cancelling leaves before any output is begun, so there is nothing to end.
  if (!tuloste.choose()) return;
  // Each copy is a job of its own.
  for (int kopio = 0; kopio < std::max(1, Tulostimen_valinta.Copies); ++kopio) {
    if (!RAPORTTIbas::Aloita_tuloste(&Picture1, true, 210, 300, &tuloste)) break;
    // The record on view is put back after each copy, so printing leaves the preview's data as it
    // was. The previous session is read from its file anew for each copy.
    const TulosTietue näkyvä = MODULE1::Istunnon_tulokset;
    if (!Tulostus_valinta(0).Value()) {
      MODULE1::Istunnon_tulokset = {};
      MODULE1::Lue_tulokset();
    }
    RAPORTTIbas::Aseta_oppilaan_nimi();
    RAPORTTIbas::Tulosta_raportti();
    MODULE1::Istunnon_tulokset = näkyvä;
  }
  // Also reached when a copy could not be started: the drawing is ended first and the run, which
  // owns the jobs, after it.
  RAPORTTIbas::Lopeta_tuloste();
  tuloste.finish();
}

// Unloading runs Form_Unload, which restores the session's record.
void Raportin_tulostus::Btn_Peruuta_Click() { platform::forms::Unload(*this); }
