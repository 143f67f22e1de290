/*
 * Shows the about window, whose four pages come from a marked-up text file. Form_Load reads the
 * file into the shared line store, Tietosivut::Lue turns the lines into sections of formatted
 * rows, and the window keeps them in Sivut. A tab choice sets Osio and the scroll range, and
 * Piirrä_sivu paints that section from a given row; the scroll bar calls the same painter. Sivut
 * must therefore be filled before a tab is selected.
 */
#include "vocabulary/frame/Tietoja.h"

#include "vocabulary/frame/Apuformi.h"
#include "vocabulary/frame/Painikkeet.h"
#include "vocabulary/frame/SCREENS.h"
#include "vocabulary/frame/Värinimet.h"
#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/IMAGES.h"
#include "vocabulary/startup/SOUNDS.h"
#include "vocabulary/startup/Tekstitiedosto.h"
#include "vocabulary/startup/VELMARO.h"

#include "platform/forms/forms.h"
#include "platform/runtime/messagebox.h"
#include "platform/runtime/programend.h"

#include <QRegularExpression>
#include <cmath>

namespace Tietosivut {

namespace {

// Reads a number at the start, after optional spaces, and ignores what follows, so "14.5>" gives
// 14.5. Text without a leading number gives 0.
double Luku_alussa(const QString& teksti) {
  const auto m = QRegularExpression(QStringLiteral("^\\s*([-+]?\\d*\\.?\\d+)")).match(teksti);
  return m.hasMatch() ? m.captured(1).toDouble() : 0;
}

bool Alkaa(const QString& rivi, const char16_t* tagi) { return rivi.startsWith(QStringView(tagi), Qt::CaseInsensitive); }

}  // namespace

// One running format, muoto, is changed by the tags and copied into each text row. It is not reset
// at a section header, so size, colour and the rest carry on into the next section.
std::optional<TietosivutTietue> Lue(const QStringList& rivit) {
  TietosivutTietue s;
  SivuriviTietue muoto;
  int osio = 0;
  for (const QString& raaka : rivit) {
    const QString rivi = raaka.trimmed();
    const QChar eka = rivi.isEmpty() ? QChar() : rivi.at(0);
    // A blank line has a null first character, so it passes these tests and is stored as an empty
    // row.
    if (eka == u';' || eka == u':') continue;
    // An unknown header changes nothing: the rows after it still go to the section in force.
    if (eka == u'[') {
      const QString otsikko = rivi.toLower();
      if (otsikko == u"[yhteystiedot]") osio = 1;
      if (otsikko == u"[lisenssiehdot]") osio = 2;
      if (otsikko == u"[kuvasto]") osio = 3;
      if (otsikko == u"[tekijät]") osio = 4;
      continue;
    }
    if (eka == u'<') {
      const qsizetype väli = rivi.indexOf(u' ');
      const QString argumentti = väli >= 0 ? rivi.mid(väli + 1) : QString();
      // The character before the closing ">" carries the + or - of the on/off tags; with neither,
      // the setting stays as it was.
      const QChar toiseksi_viimeinen = rivi.size() >= 2 ? rivi.at(rivi.size() - 2) : QChar();
      if (Alkaa(rivi, u"<tab")) muoto.Sisennys = static_cast<std::int16_t>(std::lround(Luku_alussa(argumentti)));
      if (Alkaa(rivi, u"<koko")) muoto.Koko = static_cast<float>(Luku_alussa(argumentti));
      // Six characters, "<väri ", are skipped and the closing one is cut, so "<väri punainen_3>"
      // gives "punainen_3". The size test avoids cutting from an empty string. A second space
      // stays in the name, which is then unknown and gives black.
      if (Alkaa(rivi, u"<väri")) muoto.Väri = MODULE1::Värin_arvo(rivi.mid(6).chopped(rivi.size() > 6 ? 1 : 0));
      if (Alkaa(rivi, u"<fontti")) muoto.Fontti = argumentti.chopped(argumentti.isEmpty() ? 0 : 1);
      // The background belongs to the section in force, not to the running format. Before the
      // first header that is element 0.
      if (Alkaa(rivi, u"<tausta")) s.Taustat[osio] = MODULE1::Värin_arvo(rivi.mid(8).chopped(rivi.size() > 8 ? 1 : 0));
      if (Alkaa(rivi, u"<lihavointi")) {
        if (toiseksi_viimeinen == u'+') muoto.Lihavoitu = true;
        if (toiseksi_viimeinen == u'-') muoto.Lihavoitu = false;
      }
      if (Alkaa(rivi, u"<kursivointi")) {
        if (toiseksi_viimeinen == u'+') muoto.Kursivoitu = true;
        if (toiseksi_viimeinen == u'-') muoto.Kursivoitu = false;
      }
      continue;
    }
    // Blank lines count here too: one before the first header makes the whole read fail.
    if (osio == 0) return std::nullopt;
    muoto.Teksti = rivi;
    s.Rivit[osio].push_back(muoto);
  }
  return s;
}

}  // namespace Tietosivut

namespace {

const QString Sivutiedosto = QStringLiteral("lisenssi.qor");

}  // namespace

// Sets the fixed layout and wires the events; whatever depends on the screen, the file or the
// program's name waits for Form_Load.
Tietoja::Tietoja()
    : Form(QStringLiteral("Tietoja")),
      Paneeli(*this),
      Tausta2(platform::asContainer(Paneeli)),
      Taustakuva(platform::asContainer(Paneeli)),
      Pohja(platform::asContainer(Paneeli)),
      Hissi(platform::asContainer(Paneeli)),
      Line1(platform::asContainer(Paneeli)),
      Tabtausta(platform::asContainer(Paneeli)),
      TabS1(platform::asContainer(Paneeli)),
      Poistu(platform::asContainer(Paneeli)),
      Teksti(platform::asContainer(Paneeli)) {
  setCaption(QStringLiteral("Tietoja tekijöistä"));
  setBorderStyle(platform::border::None);
  setControlBox(false);
  setKeyPreview(true);
  setBackColor(0xC0C0C0);
  Move(0, 0, 8430, 5745);
  Paneeli.Move(0, 0, 8415, 5715);
  Paneeli.setBackColor(0xC0C0C0);
  Tausta2.setBackColor(0xFFFFC0);
  Taustakuva.setStretch(true);
  Taustakuva.setBorderStyle(1);
  Pohja.Move(540, 1185, 7035, 3075);
  Pohja.setAutoRedraw(true);
  Hissi.Move(7560, 1200, 315, 3060);
  Hissi.setLargeChange(6);
  Hissi.setSmallChange(1);
  Line1.setPoints(7560, 1185, 7875, 1185);
  TabS1.Move(600, 4200, 7215, 375);
  Poistu.Move(540, 4665, 795, 795);
  Poistu.setStretch(true);
  // Both labels carry the same title. Form_Load puts the blue one 15 twips left of the black one,
  // which gives the title a shadow.
  for (int i : {0, 2}) {
    auto& t = Teksti.Add(i);
    t.setFontName(QStringLiteral("Arial"));
    t.setFontSize(36);
    t.setFontBold(true);
    t.setAlignment(2);
    t.setBackStyle(0);
    t.setForeColor(i == 0 ? 0x000000 : 0xFF0000);
  }
  Poistu.Click = [this] { Poistu_Click(); };
  TabS1.Click = [this] { TabS1_Click(); };
  // Scrolling only repaints; the bar's value is the index of the top row.
  Hissi.Change = [this] { Piirrä_sivu(Hissi.Value()); };
  Poistu.MouseMove = [this](int, int, float X, float Y) { VELMARO::Aseta_vihjeteksti(Poistu, X, Y, 243, -1); };
  TabS1.MouseMove = [this](int, int, float X, float Y) { VELMARO::Aseta_vihjeteksti(TabS1, X, Y, 244, -1); };
}

void Tietoja::Form_Load() {
  SOUNDS::Pysäytä_mp3();
  const auto& n = GLOBAL::Näyttötiedot;
  Move(std::nearbyint(n.Leveys_twip - Width()) / 2, std::nearbyint(n.Korkeus_twip - Height()) / 2);
  Taustakuva.Move(75, 75, Width() - 200, Height() - 200);
  Tausta2.Move(75, 75, Width() - 200, Height() - 200);
  IMAGES::Kuvakontrolli kohde(Taustakuva);
  std::int16_t tausta = -84;
  IMAGES::Lataa_taustakuva(kohde, tausta);
  Poistu.setPicture(Apuformi::Apu().Poistu.Picture());
  for (const char* otsikko : {"&Yhteystiedot", "&Lisenssiehdot", "&Kuvasto", "&Tekijät"})
    TabS1.AddTab(QString::fromUtf8(otsikko), {}, TabS1.TabCount() + 1);
  Tabtausta.Move(TabS1.Left() - 15, TabS1.Top(), TabS1.Width() + 30, TabS1.Height() + 15);
  // The file goes into the shared line store, which has to be indexed before its rows are read
  // back. Whatever the store held before is not kept for the caller.
  GEN_YLE::Lue_tekstitiedosto(GLOBAL::Polut.Tehtävät, Sivutiedosto);
  GLOBAL::Indeksoi_rivit();
  const auto sivut = Tietosivut::Lue(GLOBAL::Rivit());
  // An empty result means that text came before any section header. The code below dereferences
  // sivut, so it relies on this branch ending the program.
  if (!sivut) {
    const QString rv = GLOBAL::Rivinvaihto;
    platform::MsgBox(QStringLiteral("Virhe luettaessa tiedostoa: ") + Sivutiedosto + u'.' + rv + rv +
                         QStringLiteral("Tiedostoa ei voi avata tai se voi olla vioittunut tai toisen sovelluksen "
                                        "käytössä. Jos tiedosto on vioittunut, kopioi CD:ltä tiedosto: ") +
                         Sivutiedosto + QStringLiteral(" paikkaan ") + GLOBAL::Polut.Tehtävät +
                         QStringLiteral(" tai asenna ohjelma uudestaan.") + rv + rv +
                         QStringLiteral("Ohjelman suoritus lopetetaan."),
                     platform::msgbox::Critical, QStringLiteral("Virhe"));
    VELMARO::Vapauta_resurssit();
    platform::endProgram(1);
  }
  Sivut = *sivut;
  TabS1.setSelectedIndex(1);
  // Called directly so that the first page and its scroll range are set up without depending on an
  // event from the selection.
  TabS1_Click();
  const QString otsikko = GLOBAL::Ohjelman_nimi;
  const auto koko = SCREENS::Sovita_fonttikoko(otsikko, QStringLiteral("Arial"), static_cast<std::int32_t>(0.9 * Width()),
                                               static_cast<std::int32_t>(0.1 * Height()), 8, 80);
  for (int i : {0, 2}) {
    auto& t = Teksti(i);
    t.setFontSize(koko);
    t.setCaption(otsikko);
    t.setAutoSize(false);
    t.Move((Width() - 0.9 * Width()) / 2 - (i == 2 ? 15 : 0), 0.05 * Height(), 0.9 * Width(), 0.1 * Height());
  }
}

void Tietoja::TabS1_Click() {
  // The clamp keeps the index inside the five-element arrays and off element 0, which is no page.
  Osio = std::clamp(TabS1.SelectedIndex(), 1, 4);
  const int viimeinen = static_cast<int>(Sivut.Rivit[Osio].size()) - 1;
  // The last scroll position still shows the final six rows: 20 rows have last index 19 and give a
  // maximum of 14. Six rows or fewer, or none, give 0.
  Hissi.setMax(std::max(0, viimeinen - 5));
  Hissi.setValue(0);
  // The page is painted here as well, since the bar may already stand at 0 when the tab changes.
  Piirrä_sivu(0);
}

void Tietoja::Piirrä_sivu(int alkaen) {
  Pohja.setFontName(QStringLiteral("Arial"));
  Pohja.setFontSize(15);
  // The indent unit is one space in Arial 15, measured before a row's own font is set, so an
  // indent of 4 is equally wide on every row of the page.
  const double u = std::round(Pohja.TextWidth(QStringLiteral(" ")));
  Pohja.setBackColor(Sivut.Taustat[Osio]);
  Pohja.Cls();
  double y = 0;
  const auto& rivit = Sivut.Rivit[Osio];
  for (int i = std::max(alkaen, 0); i < static_cast<int>(rivit.size()); ++i) {
    const SivuriviTietue& r = rivit[i];
    // A line read before any font or size tag keeps the page's Arial 15.
    if (!r.Fontti.isEmpty()) Pohja.setFontName(r.Fontti);
    if (r.Koko > 0) Pohja.setFontSize(r.Koko);
    Pohja.setFontBold(r.Lihavoitu);
    Pohja.setFontItalic(r.Kursivoitu);
    Pohja.setForeColor(r.Väri);
    Pohja.setCurrentX(u * r.Sisennys);
    Pohja.setCurrentY(y);
    Pohja.Print(r.Teksti);
    // The step comes from a fixed sample in the row's font, so an empty row takes up height as
    // well.
    y += Pohja.TextHeight(QStringLiteral("Äy"));
    if (y > Pohja.Height()) break;
  }
  Pohja.Refresh();
}

void Tietoja::Form_KeyDown(int& KeyCode, int) {
  if (KeyCode == 27) Poistu_Click();
}

void Tietoja::Poistu_Click() {
  SOUNDS::Pysäytä_mp3();
  platform::forms::Unload(*this);
}
