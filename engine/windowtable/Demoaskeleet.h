#pragma once
// What a new pupil does in each of Pelvio3's exercise windows on the demo
// data, through the window's own events: a wrong answer, then a right one,
// each step's colour, errors and points noted. The demo runs and the
// desktop's end from the middle of an exercise share them.
#include "engine/compare/matching/mYhdistely.h"
#include "engine/compare/matching/window/frmYhdistely.h"
#include "engine/crossword/mIsoristikko.h"
#include "engine/crossword/windows/frmIsoristikko.h"
#include "engine/dictation/Sanelun_tarkistus.h"
#include "engine/dictation/mSanelu.h"
#include "engine/dictation/window/frmSanelu.h"
#include "engine/gapfill/run/basAukko_tilat.h"
#include "engine/gapfill/run/basAukko_tunnukset.h"
#include "engine/gapfill/window/FrmAukko.h"
#include "engine/menu/mValikkoMain_navigointi.h"
#include "engine/placement/mSijoittelu.h"
#include "engine/placement/window/frmSijoittelu.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "engine/windowtable/Demokulkutesti.h"
#include "engine/wordhit/window/frmOsuma.h"
#include "platform/forms/formtesting.h"
#include "platform/forms/twips.h"

#include <QRect>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace demoaskel {

using namespace Qt::StringLiterals;

// An exercise of the demo menu and the window it opens in.
struct Demoharjoitus {
  std::int16_t numero;
  const char* ikkuna;
  int osa = 0;  // a row of an exercise made of parts (the triple's gap-fill, cloze, choice)
};

// The menu path of the exercise, or of its part.
inline QString Valikkopolku(const Demoharjoitus& h) {
  QString polku = mValikkoMain::Valikkopolku(h.numero);
  while (polku.endsWith(u'.')) polku.chop(1);
  if (h.osa > 0) polku = polku.section(u'.', 0, -2) + u'.' + QString::number(h.osa);
  return polku;
}

// One exercise of each window.
inline const Demoharjoitus Ikkunoiden_harjoitukset[] = {{1, "FrmAukko"},      {5, "frmYhdistely"}, {6, "frmSijoittelu"},
                                                        {7, "frmSanelu"},     {8, "frmOsuma"},     {9, "frmIsoristikko"}};

namespace ft = platform::formtesting;

// Where a control stands in its window, in pixels.
inline QRect Paikka_ikkunassa(platform::Control& c) {
  QWidget* w = c.widget();
  return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

using namespace demosyöte;

// The errors charged so far, over every score slot.
inline int Virheitä() {
  int n = 0;
  for (std::size_t i = 1; i < mPisteytys::Pistepaikat.size(); ++i) n += mPisteytys::Pistepaikat[i].Virheet;
  return n;
}
inline float Pisteitä() { return mPisteytys::Pistepaikat.empty() ? 0.0f : mPisteytys::Pistepaikat[0].Ansaitut; }

// What one step showed: the colour it left and the score it changed.
struct Askel {
  std::optional<std::int32_t> väri;
  int virheet = 0;
  float pisteet = 0;
};

template <class F>
Askel Tee(F&& toimi) {
  const int v = Virheitä();
  const float p = Pisteitä();
  Askel a;
  a.väri = toimi();
  a.virheet = Virheitä() - v;
  a.pisteet = Pisteitä() - p;
  return a;
}

struct Askeleet {
  Askel väärä, oikea;
  bool kirjaimittain = false;  // scored letter by letter: a wrong word's right letters count
  std::int32_t väärän_väri = 0, oikean_väri = 0;
  platform::Control* kohde = nullptr;  // an item the pupil works on
};

// The gap-fill window, in the way of its mode: the first gap's own answer
// (the model's) and a wrong one, typed into the gap, dropped from the word
// bank, double-clicked among the options or clicked in a choice group.
inline Askeleet Aukkotehtävä(FrmAukko& f) {
  Aukkomalli& m = f.Malli();
  Askeleet t;
  t.kohde = &f.TXa;
  t.väärän_väri = m.Värit.Väärin;
  t.oikean_väri = m.Värit.Oikein;
  const auto kohta_ruudulla = [&f](std::int32_t kohta) {
    const QRectF paikka = f.TXa.PlaceOf(kohta);
    return QPointF(paikka.left() + 1, paikka.center().y());
  };
  const auto napsauta = [&](std::int32_t kohta) {
    const QPointF p = kohta_ruudulla(kohta);
    f.TXa.MouseDown(1, 0, float(p.x()), float(p.y()));
    f.TXa.raiseClick();
  };
  const auto enter = [&f] { ft::typeKey(f.TXa.widget(), Qt::Key_Return, u"\r"_s); };
  const auto väri = [&f](std::int32_t kohta) { return f.TXa.document().charFormat(kohta, 1).color; };
  // A choice group is marked with the colour behind its word.
  const auto tausta = [&f](std::int32_t kohta) { return f.TXa.document().charFormat(kohta, 1).backColor; };
  const auto ratkaistu = [&](std::int16_t g) {
    EXPECT_EQ(m.Kentät[std::size_t(g)].Ratkaistu, -1) << "gap " << g;
    // The info line counts the gap at once.
    const QString info = mVxPalkkiKoodi::Poista_muotoilukoodit(mVxPalkkiKoodi::Painiketaulu.Pysyvä_infoteksti);
    EXPECT_TRUE(info.contains(u"Ratkaistu: 1 / %1"_s.arg(m.Aukkojen_määrä))) << info.toStdString();
  };
  if (m.Aukkojen_määrä < 2 || m.Järjestys.size() < 3) return {};
  // The rule exercise's video button is its picture alone, without a frame.
  if (mHarjoitukset::Nykyinen_tyyppi == Harjoitustyyppi::Sääntö) {
    EXPECT_TRUE(f.Pic_sääntö.Visible());
    EXPECT_EQ(f.Pic_sääntö.BorderStyle(), 0);
    EXPECT_EQ(f.Pic_TX_Temp.BorderStyle(), 0);
  }
  // A side panel shows a picture of the install's panel package, not one
  // plain colour from top to bottom, and lightened.
  if (f.fC.Visible()) {
    const QImage paneeli = f.fC.Image(), kuva = f.fC.Picture();
    EXPECT_FALSE(paneeli.isNull());
    EXPECT_FALSE(kuva.isNull());
    if (!paneeli.isNull() && !kuva.isNull()) {
      const int x = paneeli.width() / 2, y = paneeli.height() / 2;
      EXPECT_NE(paneeli.pixel(x, 2), paneeli.pixel(x, paneeli.height() - 3));
      EXPECT_GT(qGray(paneeli.pixel(x, y)), qGray(kuva.pixel(x, y)));
    }
  }
  const std::int16_t eka = m.Järjestys[1], toka = m.Järjestys[2];
  // The first gap's model answer (a choice group's gap numbers are its own).
  const auto& kohdat = m.Tehtävä.Kohdat;
  const QString oikea = kohdat.Onko(eka) && kohdat[eka].Vastaukset.Onko(0) ? kohdat[eka].Vastaukset[0].Teksti.trimmed()
                                                                          : QString();
  switch (m.Tila) {
    case Aukkotila::Valinta1: {
      // A group's other words are wrong; its gap's own word is right.
      std::size_t väärä = 0, oikea_sana = 0;
      for (std::size_t i = 1; i < m.Kentät.size() && väärä == 0; ++i)
        if (m.Kentät[i].Koodi.startsWith(u'V')) väärä = i;
      EXPECT_NE(väärä, 0u);
      if (väärä == 0) return t;
      const std::int16_t ryhmä = basAukko::Aukon_numero_koodista(m.Kentät[väärä].Koodi);
      for (std::size_t i = 1; i < m.Kentät.size() && oikea_sana == 0; ++i)
        if (m.Kentät[i].Koodi.startsWith(u'O') && basAukko::Aukon_numero_koodista(m.Kentät[i].Koodi) == ryhmä)
          oikea_sana = i;
      EXPECT_NE(oikea_sana, 0u);
      if (oikea_sana == 0) return t;
      t.väärä = Tee([&] {
        const std::int32_t kohta = m.Kentät[väärä].Alku + 1;
        napsauta(kohta);
        napsauta(kohta);
        return tausta(kohta);
      });
      t.oikea = Tee([&] {
        const std::int32_t kohta = m.Kentät[oikea_sana].Alku + 1;
        napsauta(kohta);
        napsauta(kohta);
        ratkaistu(ryhmä);
        // The group gives way to the gap's word, in the right colour.
        return väri(m.Kentät[oikea_sana].Alku);
      });
      return t;
    }
    case Aukkotila::Valinta2: {
      // The options beside the text: another gap's word, then the gap's own.
      int väärä = -1, oikea_lappu = -1;
      for (std::size_t i = 0; i < m.Vaihtoehdot.size(); ++i) {
        if (!m.Vaihtoehdot[i].Näkyvä || m.Lapun_aukko(m.Vaihtoehdot[i]) != eka) continue;
        (m.Vaihtoehdot[i].Teksti.mid(3).trimmed() == oikea ? oikea_lappu : väärä) = int(i);
      }
      EXPECT_GE(väärä, 0);
      EXPECT_GE(oikea_lappu, 0);
      if (väärä < 0 || oikea_lappu < 0) return t;
      EXPECT_TRUE(f.Lbl_YOVaihtoehto(oikea_lappu).Visible());
      EXPECT_TRUE(f.fC.Visible());
      t.väärä = Tee([&]() -> std::optional<std::int32_t> {
        Kaksoisnapsauta(f.Lbl_YOVaihtoehto(väärä));
        return f.Lbl_YOVaihtoehto(väärä).ForeColor();
      });
      f.Timer1.fire();
      t.oikea = Tee([&] {
        Kaksoisnapsauta(f.Lbl_YOVaihtoehto(oikea_lappu));
        ratkaistu(eka);
        return väri(m.Kentät[std::size_t(eka)].Alku);
      });
      return t;
    }
    case Aukkotila::Cloze2: {
      // The word bank: another gap's word dropped on the gap, then its own.
      f.Timer1.fire();  // the first refresh deals the bank
      int väärä = 0, oikea_sana = 0;
      for (int i = 1; i <= f.SANA.UBound(); ++i) {
        if (!f.SANA.exists(i) || !f.SANA(i).Visible()) continue;
        (f.SANA(i).Caption().trimmed() == oikea ? oikea_sana : väärä) = i;
      }
      EXPECT_NE(väärä, 0);
      EXPECT_NE(oikea_sana, 0);
      if (väärä == 0 || oikea_sana == 0) return t;
      EXPECT_TRUE(f.SANA(oikea_sana).Visible());
      EXPECT_TRUE(f.fC.Visible());
      const auto pudota = [&](int sana) {
        // The control's places are in twips, the mouse's in pixels.
        const QPointF p = kohta_ruudulla(m.Kentät[std::size_t(eka)].Alku + 1);
        const QPoint pikseli(int(p.x() / platform::TwipsPerPixelX()) + 3, int(p.y() / platform::TwipsPerPixelY()));
        Vedä(f.SANA(sana), f.TXa, pikseli);
      };
      t.väärä = Tee([&]() -> std::optional<std::int32_t> {
        pudota(väärä);
        return std::nullopt;  // the word goes back to the bank
      });
      f.Timer1.fire();
      t.oikea = Tee([&] {
        pudota(oikea_sana);
        ratkaistu(eka);
        return väri(m.Kentät[std::size_t(eka)].Alku);
      });
      return t;
    }
    default: break;
  }
  // Typed: a wrong word into the second gap, the right one into the first.
  t.väärä = Tee([&] {
    napsauta(m.Kentät[std::size_t(toka)].Alku + 1);
    Kirjoita_näppäimin(f.TXa.widget(), u"qqq"_s);
    enter();
    const QString teksti = f.TXa.document().Text();
    const int q = int(teksti.indexOf(u'q', m.Kentät[std::size_t(toka)].Alku));
    return q >= 0 ? väri(q) : std::nullopt;
  });
  t.oikea = Tee([&] {
    napsauta(m.Kentät[std::size_t(eka)].Alku + 1);
    Kirjoita_näppäimin(f.TXa.widget(), oikea);
    enter();
    ratkaistu(eka);
    return väri(m.Kentät[std::size_t(eka)].Alku);
  });
  // The wrong word is mended: End, Backspace over it, the right word, Enter.
  const QString toinen = kohdat.Onko(toka) && kohdat[toka].Vastaukset.Onko(0) ? kohdat[toka].Vastaukset[0].Teksti.trimmed()
                                                                              : QString();
  if (!toinen.isEmpty() && m.Kentät[std::size_t(toka)].Ratkaistu != -1) {
    napsauta(m.Kentät[std::size_t(toka)].Alku + 1);
    const auto& k = m.Kentät[std::size_t(toka)];
    const auto aukossa = [&] { return f.TXa.document().Text().mid(k.Alku, k.Loppu - k.Alku); };
    ft::typeKey(f.TXa.widget(), Qt::Key_End);
    // The filler after the word, and the marks of a checked sentence, go too.
    for (int i = 0; i < 40 && aukossa().contains(u'q'); ++i) ft::typeKey(f.TXa.widget(), Qt::Key_Backspace, u"\b"_s);
    const QString jäljellä = aukossa();
    EXPECT_FALSE(jäljellä.contains(u'q')) << jäljellä.toStdString();
    Kirjoita_näppäimin(f.TXa.widget(), toinen);
    enter();
    EXPECT_EQ(k.Ratkaistu, -1) << "the mended gap " << toka << ": "
                               << f.TXa.document().Text().mid(k.Alku, k.Loppu - k.Alku).toStdString();
  }
  return t;
}

// Matching: a word of another sentence dropped on the first sentence, then
// its own word.
inline Askeleet Yhdistely(frmYhdistely& f) {
  if (mYhdistely::Kohtien_lkm < 2 || !f.lblLause.exists(1)) return {};
  Askeleet t;
  t.väärän_väri = std::int32_t(Värisarjan_väri(Yhdistelyväri::Väärin));
  t.oikean_väri = std::int32_t(Värisarjan_väri(Yhdistelyväri::Oikein));
  t.kohde = &f.lblLause(1);
  int oikea = 0, väärä = 0;
  for (int i = 1; i <= f.Peli.Kohtien_lkm(); ++i) (f.Peli.Sanan_kohta(i) == 1 ? oikea : väärä) = i;
  EXPECT_NE(oikea, 0);
  EXPECT_NE(väärä, 0);
  if (oikea == 0 || väärä == 0) return t;
  t.väärä = Tee([&]() -> std::optional<std::int32_t> {
    Vedä(f.lblSana(väärä), f.lblLause(1));
    return f.lblLause(1).ForeColor();
  });
  f.timerPalauta_värit.fire();
  t.oikea = Tee([&]() -> std::optional<std::int32_t> {
    Vedä(f.lblSana(oikea), f.lblLause(1));
    return f.lblLause(1).ForeColor();
  });
  return t;
}

// Placement: the first row's words with two of them swapped, then each word
// left in the bank into its own slot. The bank is shuffled, so a word's
// slot is the one it is right in, not its place in the bank.
inline Askeleet Sijoittelu(frmSijoittelu& f) {
  if (mSijoittelu::Rivit.size() < 2 || mSijoittelu::Rivit[1].Sanamäärä < 2) return {};
  Askeleet t;
  t.väärän_väri = std::int32_t(mAsetukset::Värisarja[2]);
  t.oikean_väri = std::int32_t(mAsetukset::Värisarja[1]);
  const SijoitteluriviTietue& rivi = mSijoittelu::Rivit[1];
  t.kohde = &f.Paikka(rivi, 1);
  // Every line shows its picture beside its words.
  for (int L = 1; L < f.picPikku.Count(); ++L) EXPECT_FALSE(f.picPikku(L).Picture().isNull()) << "line " << L;
  const auto pankissa = [&] {
    std::vector<int> sanat;
    for (int j = 1; j <= rivi.Sanamäärä; ++j)
      if (rivi.Sanat[std::size_t(j)].Siirrettävä != 0 && f.Sanalappu(rivi, j).Visible()) sanat.push_back(j);
    return sanat;
  };
  // The check's pauses pass at once.
  std::uint32_t tikit = 0;
  mSijoittelu::Tikkilaskuri = [&tikit] { return tikit += 250; };
  const auto enter = [&f] {
    int enter = 13;
    f.Form_KeyDown(enter, 0);
  };
  std::optional<std::int32_t> väärän_paikan_väri;
  t.väärä = Tee([&]() -> std::optional<std::int32_t> {
    std::vector<int> sanat = pankissa();
    EXPECT_GE(sanat.size(), 2u);
    if (sanat.size() < 2) return std::nullopt;
    std::vector<int> paikat;
    for (int j : sanat) paikat.push_back(rivi.Sanat[std::size_t(j)].Oikea_paikka);
    std::swap(paikat[0], paikat[1]);
    for (std::size_t i = 0; i < sanat.size(); ++i) Vedä(f.Sanalappu(rivi, sanat[i]), f.Paikka(rivi, paikat[i]));
    // The slots' colours are read while the check shows them, before the
    // misplaced words go back to the bank.
    const int väärä_paikka = paikat[0];
    mSijoittelu::Odotuksen_kuuntelija = [&](std::int32_t) {
      if (!väärän_paikan_väri) väärän_paikan_väri = f.Paikka(rivi, väärä_paikka).ForeColor();
    };
    enter();
    mSijoittelu::Odotuksen_kuuntelija = nullptr;
    return väärän_paikan_väri;
  });
  t.oikea = Tee([&]() -> std::optional<std::int32_t> {
    for (int j : pankissa()) Vedä(f.Sanalappu(rivi, j), f.Paikka(rivi, rivi.Sanat[std::size_t(j)].Oikea_paikka));
    enter();
    return f.Paikka(mSijoittelu::Rivit[1], 1).ForeColor();
  });
  mSijoittelu::Tikkilaskuri = nullptr;
  EXPECT_EQ(mSijoittelu::Rivit[1].Ratkaistu, -1);
  return t;
}

// Dictation: a wrong word into the current field, then the right text.
inline Askeleet Sanelu(frmSanelu& f) {
  Askeleet t;
  t.väärän_väri = Sanelun_tarkistus::Väri_väärin;
  t.oikean_väri = Sanelun_tarkistus::Väri_oikein;
  f.TimerFocus.fire();
  // The focus timer makes field 0 current.
  const int k = f.Peli.Nykyinen_kohta;
  EXPECT_EQ(k, 0);
  if (k < 0 || std::size_t(k) >= mSanelu::Sanelurivit.size()) return {};
  t.kohde = &f.Teksti(k);
  const QString oikea = mSanelu::Sanelurivit[std::size_t(k)].Teksti;
  QWidget* w = f.Teksti(k).widget();
  t.väärä = Tee([&] {
    ft::commitText(w, u"qqq"_s);
    ft::typeKey(w, Qt::Key_Return, u"\r"_s);
    return f.Teksti(k).document().charFormat(0, 1).color;
  });
  t.oikea = Tee([&] {
    f.Teksti(k).document().setSelStart(0);
    f.Teksti(k).document().setSelLength(f.Teksti(k).document().length());
    ft::commitText(w, oikea);
    ft::typeKey(w, Qt::Key_Return, u"\r"_s);
    EXPECT_TRUE(f.Peli.Valmis(k)) << oikea.toStdString();
    return f.Teksti(k).document().charFormat(0, 1).color;
  });
  return t;
}

// Word hit: a picture of another word, then the asked word's picture.
inline Askeleet Osuma(frmOsuma& f) {
  if (f.Peli.Kohdekuvia < 2) return {};
  // The device's pictures are all loaded: the speed knob and both faces of
  // the mode panel, not only the device itself.
  for (platform::PictureBox* kuva : {&f.picLaite, &f.picValinta1, &f.picValinta2, &f.picValintaMaski, &f.picNopeusPalkki})
    EXPECT_FALSE(kuva->Picture().isNull());
  // The speed track stands on the track the device picture draws: its
  // middle is not the colour of the screen just above it.
  const QImage laite = f.Paneeli.Picture();
  const double tx = f.Paneeli.Width() / laite.width(), ty = f.Paneeli.Height() / laite.height();
  const int x = int((f.picNopeus_pohja.Left() + f.picNopeus_pohja.Width() / 2) / tx);
  const int y = int((f.picNopeus_pohja.Top() + f.picNopeus_pohja.Height() / 2) / ty);
  const int yllä = int((f.picNopeus_pohja.Top() - f.picNopeus_pohja.Height()) / ty);
  EXPECT_NE(laite.pixel(x, y), laite.pixel(x, yllä));
  Askeleet t;
  t.väärän_väri = 0x80;
  t.oikean_väri = -1;
  const int kohde = f.Peli.Tekstit[std::size_t(f.Peli.Nykyinen)].Kohde;
  int oikea = -1, väärä = -1;
  for (int i = 0; i < f.Peli.Kohdekuvia; ++i) (f.Peli.Kuvat[std::size_t(i)].Kohde == kohde ? oikea : väärä) = i;
  EXPECT_GE(oikea, 0);
  EXPECT_GE(väärä, 0);
  if (oikea < 0 || väärä < 0) return t;
  t.kohde = &f.P2(oikea);
  t.väärä = Tee([&]() -> std::optional<std::int32_t> {
    Napsauta(f.P2(väärä));
    return f.L1(0).ForeColor();
  });
  t.oikea = Tee([&]() -> std::optional<std::int32_t> {
    Napsauta(f.P2(oikea));
    return -1;
  });
  return t;
}

// Crossword: the word at the cursor with its last letter wrong, then that
// letter right.
inline Askeleet Ristikko(frmIsoristikko& f) {
  using namespace mIsoristikko;
  Askeleet t;
  t.väärän_väri = std::int32_t(Väärin_väri);
  t.oikean_väri = std::int32_t(Oikein_väri);
  t.kirjaimittain = true;
  int w = -1;
  for (int i = 0; i < int(Ristikkosanat.size()) && w < 0; ++i) {
    const auto ruudut = Sanan_ruudut(std::int16_t(i));
    if (!ruudut.empty() && ruudut.front() == std::pair<int, int>(Kursori_sarake, Kursori_rivi)) w = i;
  }
  if (w < 0) return {};
  t.kohde = &f.pohja;
  const QString sana = Ristikkosanat[std::size_t(w)].Sana;
  const auto ruudut = Sanan_ruudut(std::int16_t(w));
  t.väärä = Tee([&]() -> std::optional<std::int32_t> {
    Kirjoita_näppäimin(f.widget(), sana.left(sana.size() - 1).toLower() + u"q"_s);
    ft::typeKey(f.widget(), Qt::Key_Return, u"\r"_s);
    return std::int32_t(Ruudukko[ruudut.back().first][ruudut.back().second].Väri);
  });
  t.oikea = Tee([&]() -> std::optional<std::int32_t> {
    Kirjoita_näppäimin(f.widget(), sana.right(1).toLower());
    ft::typeKey(f.widget(), Qt::Key_Return, u"\r"_s);
    EXPECT_TRUE(On_ratkaistu(w)) << sana.toStdString();
    return std::int32_t(Ruudukko[ruudut.front().first][ruudut.front().second].Väri);
  });
  return t;
}


// The steps of the window's kind; none for a window of another kind.
inline Askeleet Vastaa(platform::Form& lomake) {
  if (auto* f = dynamic_cast<FrmAukko*>(&lomake)) return Aukkotehtävä(*f);
  if (auto* f = dynamic_cast<frmYhdistely*>(&lomake)) return Yhdistely(*f);
  if (auto* f = dynamic_cast<frmSijoittelu*>(&lomake)) return Sijoittelu(*f);
  if (auto* f = dynamic_cast<frmSanelu*>(&lomake)) return Sanelu(*f);
  if (auto* f = dynamic_cast<frmOsuma*>(&lomake)) return Osuma(*f);
  if (auto* f = dynamic_cast<frmIsoristikko*>(&lomake)) return Ristikko(*f);
  return {};
}

}  // namespace demoaskel
