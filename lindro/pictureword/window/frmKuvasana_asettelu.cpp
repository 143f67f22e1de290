// The picture-word window's display: the controls of the items, their
// words and pictures, and the layouts of kinds 1-3 and 4-5 placed from the
// module's geometry.
#include "lindro/pictureword/window/frmKuvasana.h"

#include "engine/compare/matching/window/Harjoitusikkunan_palvelut.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/shell/Paketit.h"
#include "engine/shell/mViestit.h"
#include "engine/shell/mYleinen.h"
#include "engine/toolbar/forms/Kuvakohteet.h"
#include "lindro/button/Näppäimen_ulkoasu.h"
#include "lindro/pictureword/Kuvasanan_asettelu.h"
#include "platform/forms/twips.h"
#include "platform/text/vbstrings.h"

#include <cmath>

namespace lindro {

namespace vb = platform::vb;
namespace ks = mKuvasana;

namespace {

// Rounds a control's double measure to the whole units the geometry takes. In the default rounding
// mode halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
std::int32_t Lähin(double x) { return static_cast<std::int32_t>(std::nearbyint(x)); }

}  // namespace

// The conversion to RGB32 makes each scan line an array of QRgb, which the cast below relies on,
// and it gives a separate image, so `kuva` stays as it was. Black 0 becomes 204, 100 becomes 224
// and 255 stays 255. An empty image has no rows and comes back empty.
QImage frmKuvasana::Vaalennettu(const QImage& kuva) {
  QImage tulos = kuva.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < tulos.height(); ++y) {
    auto* rivi = reinterpret_cast<QRgb*>(tulos.scanLine(y));
    for (int x = 0; x < tulos.width(); ++x) {
      const auto v = [](int c) { return static_cast<int>(std::lround(c + 0.8 * (255 - c))); };
      rivi[x] = qRgb(v(qRed(rivi[x])), v(qGreen(rivi[x])), v(qBlue(rivi[x])));
    }
  }
  return tulos;
}

// Element 0 of each array must exist already, as only 1 to Kohteita are loaded. Items use 0 to
// Kohteita - 1, so one spare control remains at index Kohteita; the loops here that run to `<=
// Kohteita` reach it too.
void frmKuvasana::Lataa_ohjaimet() {
  for (int i = 1; i <= ks::Kohteita; ++i) {
    Im_kuva.Load(i);
    KuvaTeksti.Load(i);
    LB_sana.Load(i);
  }
  for (int i = 0; i <= ks::Kohteita; ++i) LB_sana(i).setCaption(QString());
}

// The text of a word still to be answered in kind 5. The answer box handlers put it back on the
// former word when another one is opened.
QString frmKuvasana::Avoin_kuvateksti(int i) const {
  const KuvasanakohdeTietue& e = ks::Kohteet[static_cast<std::size_t>(i)];
  return u' ' + e.Suomennos + ks::Muodosta_vihje(e.Sana);
}

// Two lines for a solved item: the word with its Liite, then Suomennos. An item without a kohta,
// or with an empty Liite, would leave a trailing space, which Trim removes.
QString frmKuvasana::Ratkaistu_kuvateksti(int i) const {
  const KuvasanakohdeTietue& e = ks::Kohteet[static_cast<std::size_t>(i)];
  const KuvasanakohtaTietue* kohta = ks::Kohteen_kohta(i);
  return vb::Trim(e.Sana + u' ' + (kohta ? kohta->Liite : QString())) + u'\n' + e.Suomennos;
}

// Adds to ks::Kuvia without clearing it, so the count must be zero before the call. The
// double-click handlers compare Ratkaistuja with it to tell whether everything is solved.
void frmKuvasana::Näytä_sanat_ja_kuvat() {
  for (int i = 0; i < ks::Kohteita; ++i) {
    const KuvasanakohdeTietue& e = ks::Kohteet[static_cast<std::size_t>(i)];
    // An item with an empty Sana gets no caption or picture here and is not counted in Kuvia. The
    // mouse handlers treat a picture of such an item as sound only.
    if (!e.Sana.isEmpty()) {
      ++ks::Kuvia;
      const KuvasanakohtaTietue* kohta = ks::Kohteen_kohta(i);
      LB_sana(i).setCaption(ks::Laji == 1 ? vb::Trim(e.Sana + u' ' + (kohta ? kohta->Liite : QString())) : e.Sana);
      LB_sana(i).setVisible(true);
      platform::Image& kuva = Im_kuva(i);
      mKuvaPaketti::Lataa_kuva_paketista(kuva, mMain::Paketit.PW, e.Kuvanumero, QString(), 2, true);
      // The fading loses the original colours, so Lopeta_kuuntelu loads the pictures again instead
      // of reversing it.
      if (mHarjoitukset::Nykyinen_alityyppi == 3) kuva.setPicture(Vaalennettu(kuva.Picture()));
      kuva.setVisible(true);
      if (ks::Laji == 4) kuva.setToolTipText(e.Suomennos);
      if (ks::Laji == 5) kuva.setToolTipText(e.Suomennos + ks::Muodosta_vihje(e.Sana));
    }
  }
  // Black is more than a look: in kind 3, LB_sana_MouseMove reads ForeColor 0 as a word not yet
  // answered. The loop includes the spare label.
  for (int i = 0; i <= ks::Kohteita; ++i) {
    LB_sana(i).setForeColor(0);
    LB_sana(i).setBackColor(ks::Taustaväri);
  }
}

// `pohja` fills the height between the caption bar and picPalkki. It must be moved before the
// layout methods run, because they take their space from its ScaleWidth and ScaleHeight.
void frmKuvasana::Asettele_ikkuna() {
  const double yläraja = picCaptionBar.Height();
  pohja.Move(0, yläraja, Width(), picPalkki.Top() - yläraja);
  // Kinds 4 and 5 are left out because Asettele_sovellus45 hides the dividers itself. For the
  // others, Asettele_sanat shows again just the dividers its layout needs, so this has to come
  // before it.
  if (ks::Laji != 4 && ks::Laji != 5) {
    pohjan_erotinviiva(0).setVisible(false);
    pohjan_erotinviiva(1).setVisible(false);
    const KuvaSuorakulmio& a = ks::Sana_alue;
    Loppukuva.Move(a.Left, a.Top, a.Width, a.Height);
    Loppukuva.ZOrder(0);
  }
}

// Finds the widest texts first, fits one font size for all captions from them, and only then
// places pictures and captions, since the caption height depends on that size.
void frmKuvasana::Asettele_kuvat() {
  const int n = ks::Kohteita;
  const std::vector<KuvaSuorakulmio> kuvat = ks::Asettele_kuvat(Lähin(pohja.ScaleWidth()), Lähin(pohja.ScaleHeight()));
  // The widest and tallest texts, measured on the hidden label.
  LB0.setFont(LB_sana(0).Font());
  // Measured without a border, so that the widths are those of the text alone; the border comes
  // back below, where the caption height is taken.
  LB0.setBorderStyle(0);
  double levein_kuva = 0, levein = 0, korkein = 0;
  ks::Levein_kuvateksti.clear();
  ks::Leveimmän_liite.clear();
  ks::Levein_sana.clear();
  ks::Korkein_sana.clear();
  for (std::size_t i = 0; i < ks::Kohteet.size(); ++i) {
    const KuvasanakohdeTietue& e = ks::Kohteet[i];
    LB0.setCaption(e.Sanateksti);
    // The strict comparison keeps the first of equally wide texts. Leveimmän_liite is the Liite of
    // that same item, not the widest Liite of all, so the two can be joined and fitted as one
    // text.
    if (LB0.Width() > levein_kuva) {
      levein_kuva = LB0.Width();
      ks::Levein_kuvateksti = e.Sanateksti;
      const KuvasanakohtaTietue* kohta = ks::Kohteen_kohta(static_cast<int>(i));
      ks::Leveimmän_liite = kohta ? vb::Trim(kohta->Liite) : QString();
    }
    LB0.setCaption(e.Sana);
    if (LB0.Width() > levein) {
      levein = LB0.Width();
      ks::Levein_sana = e.Sana;
    }
    if (LB0.Height() > korkein) {
      korkein = LB0.Height();
      ks::Korkein_sana = e.Sana;
    }
  }
  const platform::Font& fontti = KuvaTeksti(0).Font();
  ks::Fonttikoko = mYleinen::Sovita_fonttikoko(ks::Levein_kuvateksti + u' ' + ks::Leveimmän_liite, fontti.Name,
                                               ks::Kuvan_leveys, ks::Kuvan_leveys, 8, 30, 1, true);
  LB0.setFont({fontti.Name, ks::Fonttikoko, true});
  // Height is read with the fitted font and a border on, so `h` also has room for the border that
  // kind 2 draws around its captions.
  LB0.setBorderStyle(1);
  LB0.setCaption(ks::Levein_kuvateksti);
  const double h = LB0.Height();
  for (int i = 0; i < n && static_cast<std::size_t>(i) < kuvat.size(); ++i) {
    const KuvaSuorakulmio& r = kuvat[static_cast<std::size_t>(i)];
    platform::Image& kuva = Im_kuva(i);
    kuva.Move(r.Left, r.Top, r.Width, r.Height);
    kuva.setBorderStyle(1);
    // A hidden picture still takes its cell, so the others keep their places, but its caption is
    // left alone.
    if (!kuva.Visible()) continue;
    platform::Label& teksti = KuvaTeksti(i);
    teksti.setFontSize(ks::Fonttikoko);
    // Puts the caption's lower edge at Top + Kuvan_leveys: with Top 1000, Kuvan_leveys 2000 and h
    // 300 it starts at 2700 and ends at 3000.
    teksti.Move(kuva.Left(), kuva.Top() + ks::Kuvan_leveys - h, kuva.Width(), h);
    teksti.setBorderStyle(0);
    teksti.ZOrder(0);
    // Only kind 2 shows its captions from the start. For kinds 1 and 3 they are placed here but
    // not made visible.
    if (ks::Laji == 2) {
      teksti.setCaption(ks::Kohteet[static_cast<std::size_t>(i)].Kuvateksti);
      teksti.setAlignment(2);
      teksti.setBackStyle(1);
      teksti.setBorderStyle(1);
      teksti.setForeColor(ks::Vihreä);
      teksti.setBackColor(0xFFFFFF);
      teksti.setVisible(true);
    }
  }
  // Kohdekuva and the pointer have to agree, as the pointer shows which picture an answer is
  // checked against. Both start at picture 0.
  ks::Kohdekuva = 0;
  if (Im_kuva.exists(0)) {
    kuvaosoitin.Move(Im_kuva(0).Left() + Im_kuva(0).Width() - 50, Im_kuva(0).Top());
    kuvaosoitin.setVisible(true);
  }
}

// Draws the word order, selects the first open word, lets ks::Asettele_sanat compute the places
// through measuring callbacks, and then moves the labels and dividers to them.
void frmKuvasana::Asettele_sanat() {
  const int n = ks::Kohteita;
  ks::Sanajärjestys = ks::Arvo_sanajärjestys(n);
  // Makes indices 0 to n + 1 valid for the loops that run to `<= n`. With n = 6 there are 8
  // entries, and any added ones name word 0.
  ks::Sanajärjestys.resize(static_cast<std::size_t>(n) + 2, 0);
  for (int j = 0; j <= n; ++j) {
    const int s = ks::Sanajärjestys[static_cast<std::size_t>(j)];
    // Valittu_paikka is a place in Sanajärjestys, not a word index. If the order begins 3, 0, 2
    // and word 3 is already green, place 1 is stored and word 0 is highlighted. With no open word
    // the old value stays.
    if (LB_sana(s).Visible() && !Vihreä(s)) {
      LB_sana(s).setForeColor(ks::Valintaväri);
      ks::Valittu_paikka = static_cast<std::int16_t>(j);
      break;
    }
  }
  const platform::Font fontti = LB_sana(0).Font();
  ks::Sanamitat mitat;
  // Measures on the hidden LB0, so trying out sizes never disturbs the visible words. It changes
  // LB0's font and caption at each call, so nothing may count on those afterwards.
  const auto mittaa = [this, fontti](const QString& t, float koko, bool korkeus) {
    LB0.setFont({fontti.Name, koko, fontti.Bold});
    LB0.setBorderStyle(0);
    LB0.setCaption(t);
    return Lähin(korkeus ? LB0.Height() : LB0.Width());
  };
  mitat.Leveys = [mittaa](const QString& t, float s) { return mittaa(t, s, false); };
  mitat.Korkeus = [mittaa](const QString& t, float s) { return mittaa(t, s, true); };
  mitat.Avoin = [this](int k) { return LB_sana.exists(k) && LB_sana(k).Visible() && !Vihreä(k); };
  mitat.Kutista = ks::Laji != 3;
  mitat.Teksti = [this](int k) { return LB_sana.exists(k) ? LB_sana(k).Caption() : QString(); };
  const ks::Sanojen_asettelu a = ks::Asettele_sanat(mitat);
  // No size fits: the smallest keeps the labels readable.
  const float koko = a.Fonttikoko > 0 ? a.Fonttikoko : 8.0F;
  for (int i = 0; i <= n; ++i) LB_sana(i).setFontSize(koko);
  for (const ks::Sanan_paikka& p : a.Paikat) {
    platform::Label& sana = LB_sana(p.Sana);
    sana.setBorderStyle(0);
    sana.setAlignment(2);
    // AutoSize has to be off before the Move, or the label would shrink to its text and lose the
    // width of its place.
    sana.setAutoSize(false);
    sana.setTag(QString::number(p.Paikka));
    // When the layout gives no common height, each label takes the height of its own caption at
    // the chosen size.
    const double korkeus = a.Korkeus > 0 ? a.Korkeus : mittaa(sana.Caption(), koko, true);
    sana.Move(p.Alue.Left, p.Alue.Top, p.Alue.Width, korkeus);
  }
  const KuvaSuorakulmio& alue = ks::Sana_alue;
  // At most two lines are drawn, as only dividers 0 and 1 are used. Equal X1 and X2 make each one
  // vertical, and it spans the full height of Sana_alue.
  for (std::size_t i = 0; i < a.Erotinviivat.size() && i < 2; ++i) {
    platform::LineControl& viiva = pohjan_erotinviiva(static_cast<int>(i));
    viiva.setX1(a.Erotinviivat[i]);
    viiva.setX2(a.Erotinviivat[i]);
    viiva.setY1(alue.Top);
    viiva.setY2(alue.Top + alue.Height);
    viiva.setVisible(true);
  }
}

// Shares one grid between pictured items and items with words only. Pictured ones get the first P
// cells and a label hidden at the foot of the picture; for the others the label itself fills the
// cell.
void frmKuvasana::Asettele_sovellus45() {
  const int P = ks::Kuvalliset, Q = ks::Kuvattomat;
  const std::int32_t H = Lähin(pohja.ScaleHeight());
  const ks::Sovellus45 a = ks::Asettele_sovellus45(Lähin(pohja.ScaleWidth()), H, P, Q);
  // Default places, for items that get no cell below; the rest are overwritten in the grid loop.
  for (int p = 0; p < ks::Kohteita; ++p) ks::Kuvapaikat[static_cast<std::size_t>(p)] = {p, 0, 0};
  ks::Levein_kuvateksti.clear();
  ks::Levein_sana.clear();
  double kuvallinen = 0, kuvaton = 0;
  LB0.setFont(LB_sana(0).Font());
  for (std::size_t i = 0; i < ks::Kohteet.size(); ++i) {
    const KuvasanakohdeTietue& e = ks::Kohteet[i];
    const KuvasanakohtaTietue* kohta = ks::Kohteen_kohta(static_cast<int>(i));
    // Both texts of an item count, since a solved label shows them on separate lines and the wider
    // one decides the size. Here Levein_sana holds the widest text of the items without a picture,
    // not the widest word as in Asettele_kuvat.
    for (const QString& t : {e.Sanateksti + u' ' + (kohta ? vb::Trim(kohta->Liite) : QString()), e.Suomennos}) {
      LB0.setCaption(t);
      double& levein = e.Kuvanumero != 0 ? kuvallinen : kuvaton;
      if (LB0.Width() > levein) {
        levein = LB0.Width();
        (e.Kuvanumero != 0 ? ks::Levein_kuvateksti : ks::Levein_sana) = t;
      }
    }
  }
  pohja.setBorderStyle(1);
  // The thickness of the border on one side, which is why the border is set first. Width 9030 and
  // ScaleWidth 9000 give 15.
  const double x0 = std::nearbyint((pohja.Width() - pohja.ScaleWidth()) / 2);
  // The items keep their order: pictured ones take the grid, then the words.
  std::vector<int> kuvalliset, kuvattomat;
  for (int i = 0; i < ks::Kohteita; ++i)
    (ks::Kohteet[static_cast<std::size_t>(i)].Kuvanumero != 0 ? kuvalliset : kuvattomat).push_back(i);
  // Kuvanumero values 5, 0, 7, 0 give the order 0, 2, 1, 3. The test `p < P` below relies on P
  // being the number of pictured items.
  std::vector<int> järjestys = kuvalliset;
  järjestys.insert(järjestys.end(), kuvattomat.begin(), kuvattomat.end());
  for (std::size_t p = 0; p < a.Kuvat.size() && p < järjestys.size(); ++p) {
    const int i = järjestys[p];
    const KuvaSuorakulmio& r = a.Kuvat[p];
    platform::Image& kuva = Im_kuva(i);
    platform::Label& sana = LB_sana(i);
    kuva.Move(r.Left, r.Top, r.Width, r.Height);
    // Indexed by item, while the grid is walked by cell.
    ks::Kuvapaikat[static_cast<std::size_t>(i)] = {i, r.Left, r.Top};
    if (static_cast<int>(p) < P) {
      kuva.setBorderStyle(1);
      kuva.setVisible(true);
      sana.setFontName(QStringLiteral("Arial"));
      sana.setAutoSize(false);
      sana.setAlignment(2);
      sana.setBackStyle(1);
      sana.setBorderStyle(0);
      // Only the left edge and width are final here. Top and height wait until the font size is
      // known, further down.
      sana.Move(kuva.Left() + x0, sana.Top(), kuva.Width() - 2 * x0, sana.Height());
      sana.ZOrder(0);
      // Hidden means not yet revealed: Im_kuva_MouseDown scores a picture of kind 4 only while its
      // label is invisible, and kind 5 opens the answer box only then.
      sana.setVisible(false);
    } else {
      kuva.setVisible(false);
      sana.setBackStyle(1);
      sana.setBackColor(0xFFFFFF);
      sana.setAlignment(ks::Laji == 5 ? 0 : 2);
      sana.setAutoSize(false);
      sana.Move(r.Left, r.Top, r.Width, r.Height);
      sana.setBorderStyle(1);
      sana.ZOrder(0);
      sana.setVisible(true);
      KuvaTeksti(i).setVisible(false);
    }
  }
  const platform::Font fontti = LB_sana(0).Font();
  if (P > 0) {
    const double leveys = LB_sana(kuvalliset.front()).Width();
    ks::Fonttikoko = mYleinen::Sovita_fonttikoko(ks::Levein_kuvateksti + QStringLiteral(" -"), fontti.Name, Lähin(leveys),
                                                 Lähin(leveys), 8, 30, 1, fontti.Bold);
    LB0.setFont({QStringLiteral("Arial"), ks::Fonttikoko, fontti.Bold});
    // A sample with a ring above and a tail below gives the full line height whatever letters the
    // words have.
    LB0.setCaption(QStringLiteral("ÅÄgy"));
    const double e = LB0.Height();
    for (int i : kuvalliset) {
      platform::Label& sana = LB_sana(i);
      const platform::Image& kuva = Im_kuva(i);
      sana.setFontSize(ks::Fonttikoko);
      // Room for the two lines of Ratkaistu_kuvateksti plus 60: a line of 240 gives 540. The
      // label's lower edge then lies x0 / 2 above that of the picture.
      const double korkeus = 2 * e + 60;
      sana.Move(sana.Left(), kuva.Top() + kuva.Height() - korkeus - x0 / 2, sana.Width(), korkeus);
    }
  }
  if (Q > 0 && static_cast<std::size_t>(P) < a.Kuvat.size()) {
    // Cell P is the first one without a picture. The text is fitted to half its height, because in
    // kind 5 the answer box covers the lower half.
    const KuvaSuorakulmio& solu = a.Kuvat[static_cast<std::size_t>(P)];
    const float f = mYleinen::Sovita_fonttikoko(u' ' + ks::Levein_sana + u' ', fontti.Name, solu.Width, solu.Height / 2, 8,
                                                30, 1, fontti.Bold);
    for (int i : kuvattomat) {
      LB_sana(i).setFontSize(f);
      LB_sana(i).setCaption(ks::Laji == 5 ? Avoin_kuvateksti(i) : u' ' + ks::Kohteet[static_cast<std::size_t>(i)].Suomennos);
    }
  }
  kuvaosoitin.setVisible(false);
  pohjan_erotinviiva(0).setVisible(false);
  pohjan_erotinviiva(1).setVisible(false);
}

// Clears the middle of the top row for the listening button and takes away the selection marks. It
// must follow Asettele_kuvat and Asettele_sanat, whose positions, pointer and highlight it
// changes.
void frmKuvasana::Valmistele_kuuntelu() {
  const int n = ks::Kohteita;
  std::int32_t xmax = 0, ymin = 10000;
  for (int i = 0; i <= n; ++i)
    if (Im_kuva(i).Visible()) {
      xmax = std::max(xmax, Lähin(Im_kuva(i).Left()));
      ymin = std::min(ymin, Lähin(Im_kuva(i).Top()));
    }
  // With pictures 0, 1 and 2 at Left 0, 2000 and 4000 in the top row, only picture 1 is hidden: 2
  // stands at xmax, and 0 is not tested. Lopeta_kuuntelu shows them all again.
  for (int i = 1; i <= n; ++i)
    if (Lähin(Im_kuva(i).Left()) < xmax && Lähin(Im_kuva(i).Top()) == ymin) Im_kuva(i).setVisible(false);
  kuvaosoitin.setVisible(false);
  const int valittu = ks::Sanajärjestys[static_cast<std::size_t>(ks::Valittu_paikka)];
  // Only the colour goes. Valittu_paikka is kept, so Lopeta_kuuntelu can highlight the same word
  // again.
  LB_sana(valittu).setForeColor(0);
  const KuvaSuorakulmio& a = ks::Sana_alue;
  const double korkeus = a.Height / 5.0, leveys = a.Width / 4.0;
  Näppäin& b = Kuuntelu_Näppäin;
  // Centred over the word area, midway between the top of `pohja` and Sana_alue. With Left 2000,
  // Top 2000, Width 8000 and Height 3000 the button is 2000 by 600 at 5000, 700.
  b.Move((a.Width - leveys) / 2 + a.Left, (a.Top - korkeus) / 2, leveys, korkeus);
  b.setFrameStyle(1);
  b.setFrameColor(0xFF);
  Näppäimen_ulkoasu::Aseta_kuvapinta(b, 1, QStringLiteral("Kuuntele"), 8, 60);
  b.setVisible(true);
}

}  // namespace lindro
