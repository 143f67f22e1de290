/*
 * Evaluates the value expressions of a skin, decides which window holds a named control and
 * searches for a fitting font size. A value first has its references replaced by text from the
 * reader callback, and the resulting plain expression is then split and computed. The computation
 * rewrites the expression text step by step, so intermediate results pass through the regional
 * number format and back. The operator table must be filled before use, which Laske_lauseke does
 * itself when it finds it empty.
 */
#include "textbook/skin/SkinModule1_lauseke.h"

#include "textbook/skin/SkinModule1_luvut.h"

#include "platform/text/vbnumbers.h"

#include <cmath>

namespace SkinModule1 {

void Alusta_operaattorit() {
  Operaattorit = {QStringLiteral("^"), QStringLiteral("/"), QStringLiteral("*"), QStringLiteral("+"),
                  QStringLiteral("-")};
}

namespace {

// At most 101 operands; the rest of a longer expression stays in the last.
constexpr int Enimmäisoperandit = 101;

bool On_operaattori(QChar c) { return c == u'^' || c == u'/' || c == u'*' || c == u'+' || c == u'-'; }

// Turns a decimal comma into a point, since Val knows only the point. This also lets intermediate
// results such as "3,5" be read back.
double Operandi(const QString& teksti) {
  QString t = teksti;
  t.replace(u',', u'.');
  return Luku(t);
}

QString Tekstinä(double arvo) { return platform::vb::CStrDouble(arvo); }

// Whether the whole text is one number (what the runtime's IsNumeric says
// for a computed value).
bool On_luku(const QString& teksti) {
  bool ok = false;
  platform::vb::regionalLocale().toDouble(teksti.trimmed(), &ok);
  // A number with a decimal point counts too, even where the regional sign is a comma.
  if (!ok) teksti.trimmed().toDouble(&ok);
  return ok;
}

// The reverse of Pilko_lauseke: the lists must be equally long, the last operator being empty.
QString Kokoa(const QStringList& operandit, const QStringList& operaattorit) {
  QString tulos;
  for (int i = 0; i < operandit.size(); ++i) tulos += operandit[i] + operaattorit[i];
  return tulos;
}

}  // namespace

// Splits at each operator and keeps the lists the same length: "1+2*3" gives 1, 2, 3 and +, *,
// empty. A leading minus gives an empty first operand, which later reads as 0, so "-5+3" is
// computed as 0 - 5 + 3. Blank text gives two empty lists.
void Pilko_lauseke(const QString& lauseke, QStringList& operandit, QStringList& operaattorit) {
  operandit.clear();
  operaattorit.clear();
  if (lauseke.trimmed().isEmpty()) return;
  int paikka = 0;
  for (;;) {
    int löytö = -1;
    for (int i = paikka; i < lauseke.size(); ++i)
      if (On_operaattori(lauseke[i])) {
        löytö = i;
        break;
      }
    if (löytö < 0 || operandit.size() + 1 == Enimmäisoperandit) {
      operandit << lauseke.mid(paikka);
      operaattorit << QString();
      return;
    }
    // An operator at the very end pairs with nothing and is dropped.
    if (löytö == lauseke.size() - 1) {
      operandit << lauseke.mid(paikka, löytö - paikka);
      operaattorit << QString();
      return;
    }
    operandit << lauseke.mid(paikka, löytö - paikka);
    operaattorit << QString(lauseke[löytö]);
    paikka = löytö + 1;
  }
}

// Takes the operators in table order and folds the leftmost match each time, so "2+3*4" becomes
// "2+12" and then 14, and "2^3^2" becomes "8^2" and then 64.
QString Laske_lauseke(const QString& lauseke) {
  if (lauseke.isEmpty()) return {};
  if (Operaattorit[0].isEmpty()) Alusta_operaattorit();
  QString nykyinen = lauseke;
  double V = 0;
  for (const QString& op : Operaattorit) {
    for (;;) {
      QStringList operandit, operaattorit;
      Pilko_lauseke(nykyinen, operandit, operaattorit);
      // Text of blanks only comes back as it is.
      if (operandit.isEmpty()) return nykyinen;
      if (op == u"+" || op == u"-") {
        bool summa = false;
        for (const QString& o : operaattorit) summa = summa || o == op;
        // Plus and minus rank equally. The first of them found computes the whole remaining sum
        // from left to right, so "10-2+3" gives 11 and not 5; the pass for minus is reached only
        // when no plus is there.
        if (!summa) break;
        V = Operandi(operandit[0]);
        for (int k = 1; k < operandit.size(); ++k) {
          const double o = Operandi(operandit[k]);
          V = operaattorit[k - 1] == u"+" ? V + o : V - o;
        }
        return Tekstinä(V);
      }
      int j = 0;
      while (j + 1 < operandit.size() && operaattorit[j] != op) ++j;
      if (j + 1 >= operandit.size()) break;  // none of this operator left
      const double a = Operandi(operandit[j]);
      const double b = Operandi(operandit[j + 1]);
      double tulos = op == u"^" ? std::pow(a, b) : op == u"/" ? a / b : a * b;
      // A failed step (division by zero, overflow) keeps the running value.
      if (std::isfinite(tulos)) V = tulos;
      operandit[j] = Tekstinä(V);
      // The merged operand takes over the operator that followed the second one, which keeps
      // operands and operators paired.
      operaattorit[j] = operaattorit[j + 1];
      operandit.removeAt(j + 1);
      operaattorit.removeAt(j + 1);
      nykyinen = Kokoa(operandit, operaattorit);
      // A single number left means that nothing remains to compute.
      if (On_luku(nykyinen)) return Tekstinä(V);
    }
  }
  return nykyinen;
}

// The rules run from general to particular and a later one overrides an earlier one, so their
// order matters. The comparison ignores case; a name that matches no rule belongs to FrmMain.
Olemusikkuna Anna_kontrollin_ikkuna(const QString& kontrolli) {
  const QString n = kontrolli.toLower();
  Olemusikkuna ikkuna = Olemusikkuna::FrmMain;
  if (n.startsWith(u"pic_tab") || n.startsWith(u"lbl_tab")) ikkuna = Olemusikkuna::frmNavigointi;
  const QString alku = n.left(3);
  if (alku == u"tv_" || alku == u"tb_" || alku == u"chk" || alku == u"btn" || alku == u"opt")
    ikkuna = Olemusikkuna::frmNavigointi;
  if (n == u"lblsamakirjainkoko" || n == u"lblkokonaisetsanat" || n == u"lblvaintästäpykälästä" ||
      n == u"lblkokokirjasta")
    ikkuna = Olemusikkuna::frmNavigointi;
  // Exact names, not prefixes: these three come back from the "pic_tab" rule above, while
  // "pic_tab_nappi1" stays with the navigation window.
  if (n == u"pic_tab1" || n == u"pic_tab2" || n == u"pic_tab3") ikkuna = Olemusikkuna::FrmMain;
  if (n == u"btnmuistilappu") ikkuna = Olemusikkuna::FrmMain;
  return ikkuna;
}

QString Korvaa_viittaukset(const QString& arvo, const Ominaisuuden_lukija& lukija) {
  QString tulos = arvo;
  // Each round removes one reference; a referred value holding "$(" again
  // could loop, so the rounds are bounded by the text's length.
  for (int kierros = 0; kierros <= arvo.size(); ++kierros) {
    const int alku = tulos.indexOf(QStringLiteral("$("));
    if (alku < 0) return tulos;
    const int piste = tulos.indexOf(u'.', alku + 2);
    if (piste < 0 || piste - 1 < alku + 2) {
      tulos.remove(alku, 2);  // no ")." after it: not a reference
      continue;
    }
    const QString kontrolli = tulos.mid(alku + 2, piste - 1 - (alku + 2));
    // The property runs to the next blank, so an operator after a reference needs a blank before
    // it.
    int loppu = tulos.indexOf(u' ', piste + 1);
    if (loppu < 0) loppu = tulos.size();
    const QString ominaisuus = tulos.mid(piste + 1, loppu - piste - 1).trimmed();
    const Olemusikkuna ikkuna = Anna_kontrollin_ikkuna(kontrolli);
    QString nimi = kontrolli;
    std::int16_t indeksi = -1;
    // The window's own name matches no rule of Anna_kontrollin_ikkuna and would be sought in
    // FrmMain, so it is handled apart here and in the call below.
    if (kontrolli.toLower() == u"frmnavigointi") {
      nimi = QStringLiteral("frmNavigointi");
    } else if (const int sulku = kontrolli.indexOf(u'('); sulku >= 0) {
      nimi = kontrolli.left(sulku);
      // For "ImageNappi(3)" the bracket is at 10 and the length is 13, so one character, "3", is
      // cut out.
      indeksi = static_cast<std::int16_t>(Kokonaisluku(kontrolli.mid(sulku + 1, kontrolli.size() - sulku - 2)));
    }
    const QString arvo_tekstinä =
        lukija ? lukija(kontrolli.toLower() == u"frmnavigointi" ? Olemusikkuna::frmNavigointi : ikkuna, nimi, indeksi,
                        ominaisuus.toLower())
               : QString();
    const QString viittaus = QStringLiteral("$(") + kontrolli + QStringLiteral(").") + ominaisuus;
    const int kohta = tulos.indexOf(viittaus);
    // The rebuilt reference is missing when the character before the point was not a closing
    // bracket, as in "$(Tausta.left"; only the "$(" is then dropped.
    if (kohta < 0) {
      tulos.remove(alku, 2);
      continue;
    }
    tulos.replace(kohta, viittaus.size(), arvo_tekstinä);
  }
  return tulos;
}

// Halves the range between the bounds, 0 standing for 8 and 20. A size whose text reaches the
// width or height exactly counts as too large. The upper bound itself is not measured when it lies
// above the lower one: bounds 1 and 60 give at most 59. If nothing fits, the search ends at the
// lower bound.
float Sovita_fonttikoko(const QString& teksti, double leveys, double korkeus, std::int16_t pienin,
                        std::int16_t suurin, const Tekstin_mittari& mittaa) {
  int min = pienin == 0 ? 8 : pienin;
  int max = suurin == 0 ? 20 : suurin;
  const QString mitattava = teksti.isEmpty() ? QStringLiteral("Äj") : teksti;
  int koko = (min + max) / 2;
  do {
    const auto [w, h] = mittaa(mitattava, koko);
    if (w >= leveys || h >= korkeus) {
      max = koko;
      koko = (koko + min) / 2;
    } else if (max - min > 1) {
      min = koko;
      koko = (koko + max) / 2;
    }
  } while (max - min > 1);
  return static_cast<float>(koko);
}

}  // namespace SkinModule1
