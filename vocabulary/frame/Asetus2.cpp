/*
 * Shows the pupil's settings string as check boxes and options, and writes it back on acceptance.
 * Form_Load turns the marks into control values: 1 to 3 for the levels, 4 to 7 for the limiting, 8
 * for all topics and 8 + k for topic k. Until the pupil accepts, the click handlers keep the
 * choices consistent among the controls alone. Btn_Aloita_Click then writes the marks and derives
 * the filters of the word selection from them, while Btn_Takaisin_Click leaves the string as it
 * was. A value set from code also runs the control's Click, so the handlers re-enter one another
 * and the order of the assignments matters.
 */
#include "vocabulary/frame/Asetus2.h"

#include "vocabulary/frame/Oletuspainikkeet.h"

#include "vocabulary/frame/Aihevalinta.h"
#include "vocabulary/frame/Kehystila.h"
#include "vocabulary/frame/Painikkeet.h"
#include "vocabulary/startup/Aihepiirit.h"
#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/Oppilas.h"
#include "vocabulary/startup/Sanavalinta.h"

#include "platform/forms/forms.h"

namespace {

// Colours hold red in the lowest byte and blue in the highest, so 0x0000C0 is a dark red and
// 0x800000 below a navy.
constexpr std::int32_t Vihreä = 0x008000, Harmaa = 0x808080, Tummanpunainen = 0x0000C0;
// Both the number of topic boxes and the highest order number that gets one; the topics' marks
// therefore run from 9 to 43.
constexpr int Aiheita = 35;

bool Päällä(std::int16_t kohta) { return MODULE1::Lue_asetusmerkki(kohta) != 0; }
int Arvo(std::int16_t kohta) { return Päällä(kohta) ? 1 : 0; }
void Kirjoita(std::int16_t kohta, bool arvo) { MODULE1::Aseta_asetusmerkki(kohta, arvo ? 1 : 0); }

// A level beyond the edition's.
bool Ohi_painoksen(int i) { return (i == 1 && GLOBAL::Tuotetaso == u"1") || (i == 2 && GLOBAL::Tuotetaso != u"3"); }

}  // namespace

// The starting values are set before the handlers are attached, so building the window runs none
// of them.
Asetus2::Asetus2()
    : Form(QStringLiteral("Asetus2")),
      AP_Paneeli(*this),
      Shape1(platform::asContainer(AP_Paneeli)),
      AP_Valinta_Otsikko(platform::asContainer(AP_Paneeli)),
      Sanasto_Optio_Kaikki(platform::asContainer(AP_Paneeli)),
      Sanasto_Optio_Osa(platform::asContainer(AP_Paneeli)),
      San_Chk_Ratkaisemattomat(platform::asContainer(AP_Paneeli)),
      San_Chk_Virheelliset(platform::asContainer(AP_Paneeli)),
      Line1(platform::asContainer(AP_Paneeli)),
      AP_Chk(platform::asContainer(AP_Paneeli)),
      Panel_tasovalinta(platform::asContainer(AP_Paneeli)),
      Ch_taso(platform::asContainer(Panel_tasovalinta)),
      Btn_Takaisin(platform::asContainer(AP_Paneeli)),
      Btn_Aloita(platform::asContainer(AP_Paneeli)),
      Kohdistuskehys(platform::asContainer(AP_Paneeli)) {
  setTag(QStringLiteral("Asetus2"));
  setBorderStyle(platform::border::FixedSingle);
  setControlBox(false);
  setFontName(QStringLiteral("MS Sans Serif"));
  setFontBold(true);
  Move(0, 0, 8385, 6615);
  AP_Paneeli.Move(0, 0, 8395, 6615);
  AP_Paneeli.setBackColor(0xC0C0C0);
  // The two panels only hold controls: Tab passes them by.
  AP_Paneeli.setTabStop(false);
  Shape1.Move(60, 60, 8220, 435);
  Shape1.setFillStyle(0);
  Shape1.setFillColor(0x800000);
  AP_Valinta_Otsikko.Move(240, 120);
  AP_Valinta_Otsikko.setForeColor(0xFFFFFF);
  AP_Valinta_Otsikko.setFontSize(12);
  AP_Valinta_Otsikko.setFontBold(true);
  AP_Valinta_Otsikko.setBackStyle(0);
  AP_Valinta_Otsikko.setAutoSize(true);
  AP_Valinta_Otsikko.setCaption(QStringLiteral("Aihepiirien valinta"));
  Sanasto_Optio_Kaikki.Move(240, 615, 3735, 300);
  Sanasto_Optio_Kaikki.setCaption(QStringLiteral("Kaikki sanat valituista"));
  Sanasto_Optio_Osa.Move(4140, 615, 4035, 300);
  Sanasto_Optio_Osa.setCaption(QStringLiteral("Rajatut sanat valituista"));
  for (platform::OptionButton* o : {&Sanasto_Optio_Kaikki, &Sanasto_Optio_Osa}) o->setFontSize(12);
  Sanasto_Optio_Kaikki.setValue(true);
  San_Chk_Ratkaisemattomat.Move(4560, 960, 3255, 255);
  San_Chk_Ratkaisemattomat.setCaption(QStringLiteral("ratkaisemattomat sanat"));
  San_Chk_Virheelliset.Move(4560, 1200, 3615, 255);
  San_Chk_Virheelliset.setCaption(QStringLiteral("sanat, joissa on tehty virheitä"));
  Line1.setPoints(60, 1560, 8305, 1560);
  // Box 0 stands for all topics; the topics themselves have boxes 1 to 35.
  auto& kaikki = AP_Chk.Add(0);
  kaikki.Move(120, 1680, 3885, 255);
  kaikki.setCaption(QStringLiteral("Kaikki aihepiirit"));
  kaikki.setForeColor(Tummanpunainen);
  for (int n = 1; n <= Aiheita; ++n) {
    auto& c = AP_Chk.Add(n);
    // The left column has box 0 above it and starts one row lower, so 17 boxes there and 18 on the
    // right end level: 1920 + 16 * 240 = 1680 + 17 * 240 = 5760.
    if (n <= 17)
      c.Move(120, 1920 + 240 * (n - 1), 4000, 255);
    else
      c.Move(4200, 1680 + 240 * (n - 18), 4000, 255);
  }
  Panel_tasovalinta.Move(135, 6110, 4275, 365);
  Panel_tasovalinta.setBackColor(0xC0C0C0);
  Panel_tasovalinta.setTabStop(false);
  const QStringList tasot{QStringLiteral("Alkeet"), QStringLiteral("Keskitaso"), QStringLiteral("Edistynyt")};
  const int vasen[] = {240, 1620, 3000}, leveys[] = {1095, 1215, 1095};
  for (int i = 0; i < 3; ++i) {
    auto& c = Ch_taso.Add(i);
    c.Move(vasen[i], 60, leveys[i], 195);
    c.setCaption(tasot[i]);
    c.setBackColor(0xC0C0C0);
  }
  Btn_Takaisin.Move(4680, 6080, 1695, 365);
  Btn_Takaisin.setCaption(QStringLiteral("<= Edellinen"));
  Btn_Aloita.Move(6480, 6080, 1695, 365);
  Btn_Aloita.setCaption(QStringLiteral("Aloita =>"));

  AP_Chk.Click = [this](int i) { AP_Chk_Click(i); };
  Ch_taso.Click = [this](int i) { Ch_taso_Click(i); };
  // The hint follows the same edition limits as Ohi_painoksen: a level the edition lacks gets text
  // 10 instead of its own 8 or 9.
  Ch_taso.MouseMove = [this](int i, int, int, float X, float Y) {
    std::int16_t n = 7;
    if (i == 1) n = GLOBAL::Tuotetaso != u"1" ? 8 : 10;
    if (i == 2) n = GLOBAL::Tuotetaso == u"3" ? 9 : 10;
    VELMARO::Aseta_vihjeteksti(Ch_taso(i), X, Y, n, -1);
  };
  San_Chk_Ratkaisemattomat.Click = [this] { Rajaus_Click(); };
  San_Chk_Virheelliset.Click = [this] { Rajaus_Click(); };
  // Form_KeyDown needs the keys before the focused control takes them.
  setKeyPreview(true);
  Btn_Aloita.Click = [this] { Btn_Aloita_Click(); };
  Btn_Takaisin.Click = [this] { Btn_Takaisin_Click(); };
  Kohdistuskehys.setBorderWidth(2);
  Kohdistuskehys.setBorderColor(0x800000);
  Kohdistuskehys.setVisible(false);
  for (platform::CommandButton* b : {&Btn_Aloita, &Btn_Takaisin}) {
    b->GotFocus = [this, b] { Kehystä(*b); };
    b->LostFocus = [this] { Kohdistuskehys.setVisible(false); };
  }
}

// The frame reaches 45 twips beyond the button on each side, hence 90 more in width and height:
// "Aloita =>" at 6480, 6080 gets a frame at 6435, 6035 of 1785 by 455.
void Asetus2::Kehystä(platform::CommandButton& painike) {
  Kohdistuskehys.Move(painike.Left() - 45, painike.Top() - 45, painike.Width() + 90, painike.Height() + 90);
  Kohdistuskehys.setVisible(true);
}

// The larger combinations are tested first, since a later test does not look at the levels already
// ruled out. The last line serves both the first level alone and no level at all.
QString Asetus2::Tasojen_nimi(bool a, bool k, bool e) {
  if (a && k && e) return QStringLiteral("kaikki tasot");
  if (a && k) return QStringLiteral("alkeet ja keskitaso");
  if (a && e) return QStringLiteral("alkeet ja edistynyt");
  if (k && e) return QStringLiteral("keskitaso ja edistynyt");
  if (k) return QStringLiteral("keskitaso");
  if (e) return QStringLiteral("edistynyt");
  return QStringLiteral("alkeet");
}

// Gives 0 when the topic has no box: its index is outside the table or its order number outside 1
// to 35. Box 0 is never a topic's, so callers can skip on 0.
int Asetus2::Aiheen_ruutu(int aihe) const {
  const auto& a = MODULE1::Aihepiirit;
  if (aihe < 0 || aihe >= static_cast<int>(a.size())) return 0;
  const int b = a[aihe].Järjestys;
  return b >= 1 && b <= Aiheita ? b : 0;
}

// Topic clicks are held off by lataus_valmis_ during the load, but the level and limiting handlers
// do run, and the order below counts on that.
void Asetus2::Form_Load() {
  lataus_valmis_ = false;
  centreOnScreen();
  AP_Valinta_Otsikko.setCaption(QStringLiteral("Aihepiirien valinta - Sanasto: ") + Tasovalinnan_nimi);
  San_Chk_Ratkaisemattomat.setValue(Arvo(6));
  San_Chk_Virheelliset.setValue(Arvo(7));
  // These come after the two limiting boxes, because checking one of those selects the limited
  // option through Rajaus_Click; mark 4 must be able to override that.
  if (Päällä(4)) Sanasto_Optio_Kaikki.setValue(true);
  if (Päällä(5)) Sanasto_Optio_Osa.setValue(true);
  AP_Chk(0).setValue(Arvo(8));
  // A topic the table lacks keeps an empty, unused box.
  for (int k = 1; k <= Aiheita; ++k) {
    // The mark goes by the topic's index and the box by its order number: topic 3 with order
    // number 5 reads mark 11 and fills box 5.
    const int b = Aiheen_ruutu(k);
    if (b == 0) continue;
    AP_Chk(b).setCaption(QString::number(b) + u' ' + MODULE1::Aihepiirit[k].Nimi);
    AP_Chk(b).setValue(Arvo(static_cast<std::int16_t>(8 + k)));
  }
  for (int b = 1; b <= Aiheita; ++b)
    if (AP_Chk(b).Caption().isEmpty()) AP_Chk(b).setVisible(false);
  for (int i = 0; i < 3; ++i) Ch_taso(i).setValue(Arvo(static_cast<std::int16_t>(i + 1)));
  // Run by hand too, because a box whose value did not change raises no click, yet still needs its
  // colour, the edition limit and the title.
  for (int i = 0; i < 3; ++i) Ch_taso_Click(i);
  bool jokin = false;
  for (int b = 1; b <= Aiheita; ++b) {
    AP_Chk(b).setForeColor(AP_Chk(b).Value() ? Vihreä : 0);
    jokin |= AP_Chk(b).Value() != 0;
  }
  // With no topic checked, "all topics" is on and locked, so the pupil can't be left without any
  // choice. With some checked, it keeps its own mark 8 and can be changed.
  if (!jokin) {
    AP_Chk(0).setValue(1);
    AP_Chk(0).setEnabled(false);
  } else {
    AP_Chk(0).setEnabled(true);
  }
  lataus_valmis_ = true;
}

// The frame is also drawn directly, so it doesn't depend on SetFocus raising GotFocus.
void Asetus2::Form_Activate() {
  Btn_Aloita.SetFocus();
  Kehystä(Btn_Aloita);
}

// "Aloita =>" is the default button, "<= Edellinen" the cancel button.
void Asetus2::Form_KeyDown(int& KeyCode, int) { MODULE1::Paina_oletuspainiketta(*this, KeyCode, &Btn_Aloita, &Btn_Takaisin); }

// A change to any topic first clears "all topics"; it comes back, locked, only when no topic is
// left. With 4 and 9 checked, clearing 4 leaves box 0 off and free, and clearing 9 then checks and
// locks it. Clicks on box 0 itself leave the topics alone.
void Asetus2::AP_Chk_Click(int i) {
  if (i == 0 || !lataus_valmis_) return;
  AP_Chk(i).setForeColor(AP_Chk(i).Value() ? Vihreä : 0);
  AP_Chk(0).setValue(0);
  bool jokin = false;
  for (int b = 1; b <= Aiheita; ++b) jokin |= AP_Chk(b).Value() != 0;
  if (jokin) {
    AP_Chk(0).setEnabled(true);
  } else {
    AP_Chk(0).setValue(1);
    AP_Chk(0).setEnabled(false);
  }
}

// Keeps at least one level on and enforces the edition's limit, copying the result to the login
// window's boxes if they exist and login isn't bypassed. Each setValue here that changes a box of
// this window runs the handler again for that box.
void Asetus2::Ch_taso_Click(int i) {
  if (GLOBAL::Perusasetukset.Pikalataus != 0) MODULE1::Kirjautuminen_ohi = true;
  auto* login = MODULE1::Kirjautuminen_ohi ? nullptr : Kirjautumisen_tasot;
  auto& c = Ch_taso(i);
  c.setForeColor(c.Value() ? Vihreä : 0);
  if (login) {
    (*login)(i).setForeColor(c.ForeColor());
    (*login)(i).setValue(c.Value());
  }
  if (!Ch_taso(0).Value() && !Ch_taso(1).Value() && !Ch_taso(2).Value()) {
    // The order matters: level 0, which no edition bars, comes back first. When the nested call
    // then clears a barred level, one level is still on and the refill doesn't start over.
    for (int j = 0; j < 3; ++j) Ch_taso(j).setValue(1);
    if (login)
      for (int j = 0; j < 3; ++j) {
        (*login)(j).setValue(Ch_taso(j).Value());
        (*login)(j).setForeColor(Ch_taso(j).ForeColor());
      }
  }
  // Must follow the refill, which also checks barred levels. In edition "1" with only level 1
  // marked, clearing it here leaves none, the nested click refills, and level 0 alone stays on.
  if (Ohi_painoksen(i)) {
    c.setValue(0);
    c.setForeColor(Harmaa);
    if (login) {
      (*login)(i).setValue(0);
      (*login)(i).setForeColor(Harmaa);
    }
  }
  // Built from the final values, after the refill and the limit. The name is static, so it
  // outlives the window.
  Tasovalinnan_nimi = Tasojen_nimi(Ch_taso(0).Value() != 0, Ch_taso(1).Value() != 0, Ch_taso(2).Value() != 0);
  AP_Valinta_Otsikko.setCaption(QStringLiteral("Aihepiirien valinta - Sanasto: ") + Tasovalinnan_nimi);
}

// Limiting by nothing isn't possible: clearing the last of the two boxes turns both on. Touching
// either box also selects the limited words.
void Asetus2::Rajaus_Click() {
  if (!San_Chk_Ratkaisemattomat.Value() && !San_Chk_Virheelliset.Value()) {
    San_Chk_Ratkaisemattomat.setValue(1);
    San_Chk_Virheelliset.setValue(1);
  }
  Sanasto_Optio_Osa.setValue(true);
}

// Reads the controls into the settings string first; the steps after that rely on the new marks,
// and the window is unloaded last.
void Asetus2::Btn_Aloita_Click() {
  for (int i = 0; i < 3; ++i) Kirjoita(static_cast<std::int16_t>(i + 1), Ch_taso(i).Value() != 0);
  Kirjoita(4, Sanasto_Optio_Kaikki.Value());
  Kirjoita(5, Sanasto_Optio_Osa.Value());
  Kirjoita(6, San_Chk_Ratkaisemattomat.Value() != 0);
  Kirjoita(7, San_Chk_Virheelliset.Value() != 0);
  Kirjoita(8, AP_Chk(0).Value() != 0);
  for (int k = 1; k <= Aiheita; ++k) {
    const int b = Aiheen_ruutu(k);
    // A topic without a box keeps the mark it had.
    if (b != 0) Kirjoita(static_cast<std::int16_t>(8 + k), AP_Chk(b).Value() != 0);
  }
  // These two marks have no control in this window; they are taken from the string as it stands.
  GLOBAL::Vieraslause_näkyy = MODULE1::Lue_asetusmerkki(47);
  GLOBAL::Kotilause_näkyy = MODULE1::Lue_asetusmerkki(48);
  // Without a pupil name the choices stay in memory and no file is written.
  if (!MODULE1::Nykyinen_oppilas.Nimi.trimmed().isEmpty()) MODULE1::Tallenna_oppilas();
  // Only sets levels: an unchecked one keeps the value it had before.
  for (int i = 0; i < 3; ++i)
    if (Ch_taso(i).Value()) GLOBAL::Käytetyt_tasot[i] = -1;
  MODULE1::Asetukset_hyväksytty = true;
  MODULE1::Aloitus_valittu = true;
  // The two filters count only with the limited option: marks 6 and 7 stay stored when "all words"
  // is chosen, but both filters are then 0. On is -1.
  const bool rajattu = Päällä(5);
  MODULE1::Vain_ratkaisemattomat = rajattu && Päällä(6) ? -1 : 0;
  MODULE1::Vain_virheelliset = rajattu && Päällä(7) ? -1 : 0;
  platform::forms::Unload(*this);
}

// Writes no marks. Tasovalinnan_nimi and the level boxes mirrored in the login window are not put
// back.
void Asetus2::Btn_Takaisin_Click() {
  platform::forms::Unload(*this);
  MODULE1::Asetukset_hyväksytty = false;
  MODULE1::Aloitus_valittu = false;
}

namespace Asetus2_ikkuna {

// The window as the callers open it: from the main menu with "&OK",
// "&Peruuta" and the level panel.
void Näytä(bool kirjautumisesta) {
  // Loading runs Form_Load, so the captions below are set on a filled window before it is shown.
  auto& w = platform::forms::Load<Asetus2>();
  if (!kirjautumisesta) {
    w.Btn_Aloita.setCaption(QStringLiteral("&OK"));
    w.Btn_Takaisin.setCaption(QStringLiteral("&Peruuta"));
    w.Panel_tasovalinta.setVisible(true);
  }
  w.Show(1);
}

}  // namespace Asetus2_ikkuna
