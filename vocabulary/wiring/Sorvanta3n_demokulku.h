/*
 * Drives the whole program through its windows without a person at the keys. The fixture clears
 * the shared state and wires the program before each test, and its login helper goes from the
 * start window to the main menu. Once a test has opened an exercise from there, a function of
 * `vastaukset` plays the pupil in it, reading the expected answer from the exercise's own state,
 * so the task must already be set up. Each function casts the form it gets to one concrete window
 * without a check; the table at the end pairs exercise types with functions, and a wrong pairing
 * is undefined behaviour.
 */
#pragma once
// Sorvanta3 on its demo data for the wiring's tests: the fixture that starts
// the program from its own wiring on a copy of the demo install, and what a
// pupil does in each exercise window (a wrong and a right answer).
#include "vocabulary/bigpicture/FIK.h"
#include "vocabulary/choice/Monivalinta.h"
#include "vocabulary/choice/Valintakysymykset.h"
#include "vocabulary/cover/Sananpeitto.h"
#include "vocabulary/crossword/GEN_MR.h"
#include "vocabulary/crossword/ISO.h"
#include "vocabulary/crossword/MATO.h"
#include "vocabulary/crossword/PIILO.h"
#include "vocabulary/crossword/Pulmatila.h"
#include "vocabulary/crossword/windows/FIR.h"
#include "vocabulary/crossword/windows/FMR.h"
#include "vocabulary/crossword/windows/FPS.h"
#include "vocabulary/crossword/windows/Pulmaikkuna.h"
#include "vocabulary/dictation/Sanelu.h"
#include "vocabulary/frame/RAPORTTIbas.h"
#include "vocabulary/frame/Raportin_tulostus.h"
#include "vocabulary/gapfill/AUKKO.h"
#include "vocabulary/gapfill/FAU.h"
#include "vocabulary/gapfill/FKT.h"
#include "vocabulary/gapfill/KUVATAVU.h"
#include "vocabulary/hunt/Osuma.h"
#include "vocabulary/matching/Yhdistely.h"
#include "vocabulary/frame/Asetus2.h"
#include "vocabulary/frame/Kehysikkuna.h"
#include "vocabulary/frame/Kehystila.h"
#include "vocabulary/frame/Odotusformi.h"
#include "vocabulary/frame/Päävalikko.h"
#include "vocabulary/frame/Tehtäväikkunat.h"
#include "vocabulary/login/FA.h"
#include "vocabulary/login/Startti_ikkuna.h"
#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/Oppilas.h"
#include "vocabulary/startup/Sanasto.h"
#include "vocabulary/startup/Startti.h"
#include "vocabulary/startup/VIESTIT.h"
#include "vocabulary/wiring/Sorvanta3_kytkentä.h"
#include "vocabulary/wiring/Sorvanta3n_tyypit.h"

#include "platform/forms/formtesting.h"
#include "platform/forms/forms.h"
#include "platform/sound/sounddevices.h"
#include "platform/testsupport/demoinstall.h"
#include "platform/testsupport/modalwindows.h"
#include "platform/testsupport/scriptedboxes.h"
#include "platform/text/cp1252.h"
#include "platform/text/random.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

// The fixture and the answers live outside any unnamed namespace: the
// wiring's test files share them.
class Sorvanta3n_demokulku : public ::testing::Test {
protected:
  // The resets come before the wiring, so it starts from cleared state. If the install is not ok,
  // the assertion leaves here at once, and gtest skips the test body but still runs TearDown.
  void SetUp() override {
    ASSERT_TRUE(asennus.ok()) << "build the demo content first";
    Startti::Nollaa();
    MODULE1::Nollaa_kehystila();
    Sorvanta3_kytkentä::Kytke();
    // A machine with a sound output (the tests' is silent) and no MIDI
    // output or microphone: every exercise is offered, no start tune.
    platform::sound::overrideSoundDeviceCounts(platform::sound::DeviceCounts{1, 0, 0});
  }
  // Windows are unloaded first, so none is open while the state under it is reset. The state is
  // global and outlives the fixture object; left as it was, it would leak into the next test of
  // the same process.
  void TearDown() override {
    platform::forms::unloadAll();
    platform::sound::overrideSoundDeviceCounts(std::nullopt);
    Päävalikon_tehtävät::Nollaa();
    MODULE1::Nollaa_kehystila();
    Startti::Nollaa();
  }
  // Events until `valmis` holds, at most ten seconds.
  template <class F>
  static bool Odota(F valmis) {
    QElapsedTimer kello;
    kello.start();
    while (!valmis() && kello.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Asked once more after the loop, so a condition that came true in the last round of events
    // still counts, and a timeout gives false. `valmis` is thus called at least twice and must
    // bear repeating.
    return valmis();
  }
  // `rivi` is matched as plain text, and every occurrence is replaced. When it does not occur, the
  // assertion ends this helper before the file is written, but the calling test goes on unless it
  // checks for the failure.
  void Muuta_asetus(const QString& rivi, const QString& uusi) {
    QString teksti = platform::fromCp1252(asennus.read(QStringLiteral("Orviqor.ini")));
    ASSERT_TRUE(teksti.contains(rivi)) << rivi.toStdString();
    asennus.write(QStringLiteral("Orviqor.ini"), platform::toCp1252(teksti.replace(rivi, uusi)));
  }
  // The start window, the login and the topic window's "Aloita =>" with
  // what it offers: every word. With an empty name no pupil register; with
  // a name a new pupil, made with "Uusi" and a password typed twice.
  Päävalikko* Käynnistä_ja_kirjaudu(const QString& nimi = {}) {
    platform::forms::Load<Startti::Ikkuna>();
    if (!Odota([] { return platform::forms::Loaded<FA>() != nullptr; })) return nullptr;
    FA& kirjautuminen = *platform::forms::Loaded<FA>();
    if (!nimi.isEmpty()) {
      kirjautuminen.Nimi.setText(nimi);
      kirjautuminen.Uusi_Click();
      // The first OK hands over the new password, the second its repetition; the box is filled
      // again before each.
      for (int kerta = 0; kerta < 2; ++kerta) {
        kirjautuminen.Salasana.setText(QStringLiteral("kala"));
        kirjautuminen.Oppilas_OK_Click();
      }
    }
    // Must exist before the OK click: the topic window is modal, so the click does not return
    // until something has answered it.
    testsupport::ModalAnswerer aiheet([] { return platform::forms::Loaded<Asetus2>(); },
                                      [](platform::Form& f) { static_cast<Asetus2&>(f).Btn_Aloita_Click(); });
    kirjautuminen.Oppilas_OK_Click();
    // Null when the login did not lead to the menu, as it is above when the login window never
    // came; callers check before use.
    return platform::forms::Loaded<Päävalikko>();
  }

  testsupport::DemoInstall asennus{QStringLiteral(ORVI_SORVANTA3_DIST), QStringLiteral("sorvanta3"),
                                   {QStringLiteral("Oppilaat/ruotsi")}};
};

namespace vastaukset {

using namespace Qt::StringLiterals;

// The key goes to the window itself, not to whichever box has the focus.
inline void Näppäin(platform::Form& f, int qt, const QString& teksti = {}) { platform::formtesting::typeKey(f.widget(), qt, teksti); }
inline void Kirjoita(platform::Form& f, const QString& teksti) {
  for (const QChar c : teksti) Näppäin(f, Qt::Key_unknown, QString(c));
}
// The word with its last letter changed.
inline QString Väärin(const QString& sana) {
  // Keeps the length and changes just the last letter, so "kala" gives "kalQ" and "faq" gives
  // "faX". The result differs from the word even when case is ignored. The word must not be empty.
  QString v = sana;
  v[v.size() - 1] = v.back().toUpper() == u'Q' ? u'X' : u'Q';
  return v;
}

inline void Kuvasanat(platform::Form& f) {
  auto& w = static_cast<FKT&>(f);
  // `j` is the place of the current word's picture. The loop drops the word on the first other
  // usable place, one wrong answer at most; then the pointer is put on `j` and Enter gives the
  // right one.
  const int j = KUVATAVU::Sanajärjestys[std::size_t(KUVATAVU::Valittu_sana)];
  for (int i = 0; i < 9; ++i)
    if (i != j && w.LB_sana(i).Visible() && w.Sana_alueella(i)) {
      w.Im_kuva_DragDrop(i);
      break;
    }
  w.Osoitin_kuvalle(j);
  int enter = 13;
  w.Form_KeyPress(enter);
}

inline void Sanelu_kirjoittaen(platform::Form& f) {
  auto& w = static_cast<Sanelu&>(f);
  // The list holds copies, so the model text is fetched before the wrong "x" is typed.
  for (const QString& t : {u"x"_s, w.Sanelusanat[0].Malliteksti}) {
    w.Teksti(0).setText(QString());
    for (QChar c : t) platform::formtesting::typeKey(w.Teksti(0).widget(), 0, QString(c));
    platform::formtesting::typeKey(w.Teksti(0).widget(), Qt::Key_Return, u"\r"_s);
  }
}

inline void Kuvasanelu(platform::Form& f) {
  auto& w = static_cast<Sanelu&>(f);
  w.OL_Lausu_MouseUp(1, 0, 1, 1);
  // The pause timer is fired by hand, so the test need not wait for it.
  w.Lausunta_tauko.fire();
  const int kuultu = w.Lausuttava_rivi;
  ASSERT_GE(kuultu, 0);
  // The wrong row is the next one, wrapping at the end: with last row 5 and row 5 heard, (5 + 1) %
  // 6 gives row 0. It takes at least two rows to be a wrong answer.
  w.Kaiutin_Click((kuultu + 1) % (w.Viimeinen_kohta + 1));
  w.Kaiutin_Click(kuultu);
}

inline void Osumat(platform::Form& f) {
  auto& w = static_cast<Osuma&>(f);
  if (w.Kuuntelu_pohja.Visible()) {
    w.OL_Lausu_MouseUp(1, 0, 1, 1);
    w.Lausunta_tauko.fire();
  }
  const QString haettu = w.L1(w.Valittu_sana).Tag();
  // A picture is right when its tag equals that of the word sought. The wrong one is the first
  // enabled picture with another tag.
  int oikea = -1, väärä = -1;
  for (int i = 0; i < w.Kuvamäärä; ++i) {
    if (w.P2(i).Tag() == haettu) oikea = i;
    else if (w.P2(i).Enabled() && väärä < 0) väärä = i;
  }
  ASSERT_GE(oikea, 0);
  ASSERT_GE(väärä, 0);
  platform::formtesting::click(w.P2(väärä).widget());
  platform::formtesting::click(w.P2(oikea).widget());
}

inline void Sanapiilo(platform::Form& f) {
  auto& w = static_cast<FPS&>(f);
  std::pair<int, int> alku{-1, -1}, loppu{-1, -1}, ohi{-1, -1};
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 16; ++x) {
      const PiiloruutuTietue& c = PIILO::Piiloruudukko.Ruutu(x, y);
      if (c.Sanat == Täyteruutu) continue;
      // Bit 0 stands for word 0, so these two squares are the first and last of that word.
      if (c.Alkavat & 1) alku = {x, y};
      if (c.Päättyvät & 1) loppu = {x, y};
    }
  for (int y = 0; y < 8 && ohi.first < 0; ++y)
    for (int x = 0; x < 16 && ohi.first < 0; ++x) {
      const PiiloruutuTietue& c = PIILO::Piiloruudukko.Ruutu(x, y);
      // The miss is a square that is neither end of word 0 and starts no word, so the pair start
      // and miss cannot mark that word.
      if (std::pair{x, y} != alku && std::pair{x, y} != loppu && c.Alkavat == 0 && c.Sanat != 0) ohi = {x, y};
    }
  ASSERT_GE(alku.first, 0);
  ASSERT_GE(ohi.first, 0);
  const auto paina = [&](std::pair<int, int> r) {
    const double R = Pulmatila::Ruudun_koko;
    // Half a square is added to hit the middle: column 3, row 2 is pressed at 3.5 and 2.5 squares.
    w.box_MouseDown(1, 0, float((r.first + 0.5) * R), float((r.second + 0.5) * R));
  };
  paina(alku);
  paina(ohi);
  paina(alku);
  paina(loppu);
}

inline void Ristikko(platform::Form& f) {
  const std::int16_t s = ISO::Kohdistimen_sana();
  ASSERT_NE(s, Ei_sanaa);
  const auto ruudut = ISO::Sanan_ruudut(s);
  const QString sana = ISO::Ristikkosanat[std::size_t(s)].Sana;
  // Typing starts at the cursor, so it is moved to the word's first square. For "kala" the keys
  // are "kalq", Enter, then only "a" and Enter.
  Pulmatila::Kohdistin_sarake = std::int16_t(ruudut[0].first);
  Pulmatila::Kohdistin_rivi = std::int16_t(ruudut[0].second);
  Kirjoita(f, Väärin(sana).toLower());
  Näppäin(f, Qt::Key_Return, u"\r"_s);
  // The check leaves the cursor on the wrong letter.
  Kirjoita(f, sana.right(1).toLower());
  Näppäin(f, Qt::Key_Return, u"\r"_s);
}

inline void Matoristikko(platform::Form& f) {
  auto& w = static_cast<FMR&>(f);
  if (!w.Ruudukko_piirretty) w.Pohja_Paint();
  // A row whose last letter is not given.
  for (int y = 1; y < MATO::Matorivien_määrä; ++y) {
    int alku = -1, loppu = -1;
    for (int x = 0; x < MATO::Ruutuja; ++x)
      if (!MATO::Matoruudukko[x][y].Ratkaisu.isEmpty()) {
        if (alku < 0) alku = x;
        loppu = x;
      }
    // The wrong try differs only in the last letter, so a row whose last square already has the
    // right colour is passed over, as is an empty one.
    if (alku < 0 || MATO::Matoruudukko[loppu][y].Väri == MATO::Madon_oikea_väri) continue;
    const QString sana = MATO::Matoristikon_sanat[y].Sana;
    for (const QString& t : {Väärin(sana), sana}) {
      // Set again for both tries, since typing the first word moves the cursor away from the
      // start.
      Pulmatila::Kohdistin_rivi = std::int16_t(y);
      Pulmatila::Kohdistin_sarake = std::int16_t(alku);
      MATO::Pystytila = 0;
      Kirjoita(f, t.toLower());
      Näppäin(f, Qt::Key_Return, u"\r"_s);
    }
    return;
  }
  ADD_FAILURE() << "no row to answer";
}

inline void Sananpeitto_kirjoittaen(platform::Form& f) {
  auto& w = static_cast<Sananpeitto&>(f);
  platform::formtesting::click(w.Tehtävän_valitsin(0).widget());
  const auto vastaa = [&](const QString& t) {
    w.Anna_vastaus.setText(QString());
    for (QChar c : t) platform::formtesting::typeKey(w.Anna_vastaus.widget(), 0, QString(c));
    platform::formtesting::typeKey(w.Anna_vastaus.widget(), Qt::Key_Return, u"\r"_s);
  };
  vastaa(u"x"_s);
  platform::formtesting::typeKey(w.widget(), Qt::Key_Shift);
  vastaa(MODULE1::Sanasto[std::size_t(w.Rivin_sanan_numero(0))].Vierassana.trimmed());
  // The first Esc leaves the writing, the second the window.
  Näppäin(f, Qt::Key_Escape);
}

inline void Aukkolauseet(platform::Form& f) {
  auto& w = static_cast<FAU&>(f);
  // Accepted answers are separated by semicolons and the first is used: "bil;auto" gives "bil",
  // and the wrong text below becomes "biQxx".
  const QString oikea = AUKKO::Lauseaukot[std::size_t(AUKKO::Aktiivinen_aukko)].Vastaukset.section(u';', 0, 0);
  int k = u'x';
  w.Form_KeyPress(k);
  w.Kursori.setText(Väärin(oikea) + u"xx"_s);
  for (int n = 0; n < 2; ++n) {
    int enter = 13;
    w.Form_KeyDown(enter, 0);
  }
  w.Kursori.setText(oikea);
  int enter = 13;
  w.Form_KeyDown(enter, 0);
}

// Word building: the word's letters as keys, without its last letter (a
// wrong word), then, once the wait restored the right letters, the last one.
inline void Sanan_rakennus(Monivalinta& w) {
  const QString sana = Monivalintatehtävä::Kysymykset[std::size_t(w.Nykyinen_kysymys)].Tekstit[1];
  ASSERT_FALSE(sana.isEmpty());
  const auto näppäin = [&](QChar c) {
    // Plain letters are sent as their capital's code, "a" as 65; å, ä and ö need codes of their
    // own.
    int k = c.toUpper().unicode();
    if (c == u'å') k = 221;
    if (c == u'ä') k = 222;
    if (c == u'ö') k = 192;
    w.Form_KeyDown(k, 0);
  };
  for (QChar c : sana.chopped(1)) näppäin(c);
  int enter = 13;
  w.Form_KeyPress(enter);
  // The clock is ticked by hand until it switches itself off; the limit of 30 keeps a clock that
  // never stops from hanging the test.
  for (int i = 0; i < 30 && w.OSana_kello.Enabled(); ++i) w.OSana_kello_Timer();
  näppäin(sana.back());
  enter = 13;
  w.Form_KeyPress(enter);
}

inline void Monivalinnat(platform::Form& f) {
  auto& w = static_cast<Monivalinta&>(f);
  if (w.Tila == 1) return Sanan_rakennus(w);
  const auto& q = Monivalintatehtävä::Kysymykset[std::size_t(w.Nykyinen_kysymys)];
  const QString oikea = w.Tila == 3 ? q.Tekstit[0] : q.Tekstit[1];
  int paikka = -1;
  for (int k = 0; k <= w.Vaihtoehtoraja; ++k)
    if (w.Sana(k).Caption() == oikea) paikka = k;
  ASSERT_GE(paikka, 0);
  // Wrong choice first, then the right one: with the right word at 0 the order is 1, 0; with it at
  // 2 the order is 0, 2.
  for (int valinta : {paikka == 0 ? 1 : 0, paikka}) {
    w.Valittu = valinta;
    int enter = 13;
    w.Form_KeyPress(enter);
  }
}

inline void Yhdistelyt(platform::Form& f) {
  auto& w = static_cast<Yhdistely&>(f);
  int rivi = -1;
  // Finds the row showing sentence 0, the partner of word 0. Word 1 is dropped there first as the
  // wrong answer, which is why two pairs are required.
  for (int k = 0; k < 6; ++k)
    if (w.Lausejärjestys[std::size_t(k)] == 0) rivi = k;
  ASSERT_GE(rivi, 0);
  ASSERT_GE(w.Parien_määrä, 2);
  w.Sana_MouseDown(1);
  w.Lause_DragDrop(rivi);
  w.Sana_MouseDown(0);
  w.Lause_DragDrop(rivi);
}

inline void Isokuva(platform::Form& f) {
  auto& w = static_cast<FIK&>(f);
  // Text 0 belongs to picture 0, so dropping it on picture 1 is the wrong answer.
  for (int kuva : {1, 0}) {
    w.Kuvateksti_MouseDown(0);
    w.Kuvateksti(0).Drag(0);
    w.Im_kuva(kuva).DragDrop(w.Kuvateksti(0), 1, 1);
  }
}

using Teko = void (*)(platform::Form&);
// By exercise type 1..18.
inline const std::array<Teko, 19> Tyypin_vastaukset{
    nullptr,         Kuvasanat,      Kuvasanelu,   Osumat,       Osumat,     Sanapiilo, Sanapiilo,
    Ristikko,        Ristikko,       Matoristikko, Sananpeitto_kirjoittaen, Aukkolauseet, Monivalinnat,
    Monivalinnat,    Monivalinnat,   Sanelu_kirjoittaen, Sanelu_kirjoittaen, Yhdistelyt, Isokuva};

}  // namespace vastaukset
