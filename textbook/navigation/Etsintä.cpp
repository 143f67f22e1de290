#include "textbook/navigation/Etsintä.h"

#include "textbook/book/Kirjan_puut.h"
#include "textbook/services/Module1_kirja.h"
#include "textbook/startup/basYleiset_hakuteksti.h"

namespace Etsintä {

namespace {

// 1-based positions, as the snippet rules count: the last occurrence at or
// before index loppu, the first at or after index alku; 0 for none.
int Viimeinen(const QString& t, QChar c, std::int32_t loppu) {
  if (loppu < 1) return 0;
  const int i = t.lastIndexOf(c, std::min<std::int32_t>(loppu, static_cast<std::int32_t>(t.size())) - 1);
  return i + 1;
}
int Ensimmäinen(const QString& t, QChar c, std::int32_t alku) {
  if (alku < 1 || alku > t.size()) return 0;
  return static_cast<int>(t.indexOf(c, alku - 1)) + 1;
}

bool Rajamerkki(const QString& t, std::int32_t i) {
  if (i < 0 || i >= t.size()) return true;  // past the text counts as a boundary
  static const QString rajat = QStringLiteral(".,!?:;- \r\n\t\"");
  return rajat.contains(t.at(i));
}

QString Trimmaa(const QString& s) {
  qsizetype a = 0, b = s.size();
  while (a < b && s.at(a) == u' ') ++a;
  while (b > a && s.at(b - 1) == u' ') --b;
  return s.mid(a, b - a);
}

QString Avain(std::int32_t p) { return QString::number(p); }

}  // namespace

std::int32_t Find(const QString& teksti, const QString& sana, std::int32_t alku, int liput) {
  if (sana.isEmpty() || alku < 0 || alku >= teksti.size()) return -1;
  const auto cs = (liput & Kirjainkoko_lippu) ? Qt::CaseSensitive : Qt::CaseInsensitive;
  return static_cast<std::int32_t>(teksti.indexOf(sana, alku, cs));
}

bool FindKokoSana(const QString& teksti, std::int32_t p, const QString& sana) {
  // The hit begins at 1-based index p + 1: before it is 0-based p - 1, after
  // it 0-based p + length.
  return Rajamerkki(teksti, p - 1) && Rajamerkki(teksti, p + static_cast<std::int32_t>(sana.size()));
}

QString Anna_Pätkä(const QString& t, std::int32_t& p) {
  const std::int32_t osuma = p;
  int a = Viimeinen(t, u'\n', osuma);
  for (QChar c : {QChar(u'\t'), QChar(u'?'), QChar(u'!'), QChar(u'.')}) {
    const int i = Viimeinen(t, c, osuma);
    if (i > a) a = i + 1;
  }
  if (a > osuma) a = osuma;
  p = osuma + 1;
  int b = Ensimmäinen(t, u'.', osuma + 1);
  if (b != 0) {
    for (QChar c : {QChar(u'?'), QChar(u'!'), QChar(u'.'), QChar(u'\t'), QChar(u'\n')}) {
      const int i = Ensimmäinen(t, c, osuma + 1);
      if (i != 0 && i < b) b = i + 1;
    }
  }
  if (b == 0) b = static_cast<int>(t.size());
  if (b < a) b = a + 1;
  QString pätkä = a != 0 && b != 0 ? t.mid(a - 1, b - a) : QString();
  if (pätkä.size() > Snippetin_pituus) pätkä = pätkä.left(Snippetin_pituus) + QStringLiteral("...");
  return Trimmaa(pätkä);
}

QString Siisti_pätkä(const QString& pätkä) {
  QString s;
  s.reserve(pätkä.size());
  for (QChar c : pätkä) {
    switch (c.unicode()) {
      case u'\n':
        continue;
      case u'\t':
      case 171:
      case 172:
      case 174:
      case 219:
      case 220:
      case 222:
        s += u' ';
        break;
      default:
        s += c;
    }
  }
  return Trimmaa(s);
}

QString Hakuotsikko(const QString& sana) {
  const QString otsikko = QStringLiteral("Etsitään: ") + sana;
  return otsikko.size() > 25 ? otsikko.left(25) + QStringLiteral("...") : otsikko;
}

QString Kohdan_teksti(const QString& numero, const QString& otsikko, bool numeroitu) {
  if (!numeroitu) return otsikko;
  return numero + u' ' + otsikko + QStringLiteral("  § ") + QString::number(Module1::Anna_pykälän_indeksi(numero));
}

void Etsi_pykälästä(const QString& teksti, const QStringList& sanat, const Asetukset& asetukset, Kirjapuu& puu) {
  const int liput = Perusliput | (asetukset.Kirjainkoko ? Kirjainkoko_lippu : 0);
  for (const QString& sana : sanat) {
    std::int32_t p = Find(teksti, sana, 1, liput);
    while (p >= 0) {
      if (asetukset.Kokonaiset_sanat && !FindKokoSana(teksti, p, sana)) {
        p = Find(teksti, sana, p + 1, liput);
        continue;
      }
      const std::int32_t kohta = p;
      const QString pätkä = Siisti_pätkä(Anna_Pätkä(teksti, p));
      // The same word given twice gives the same key: listed once.
      puu.Lisää({}, QStringLiteral("key") + Avain(kohta) + u'|' + sana, pätkä, {});
      p = Find(teksti, sana, p + 1, liput);
    }
  }
}

bool Etsi_kirjasta(const QString& teksti, const std::vector<Hakukohta>& hakemisto, const QStringList& sanat,
                   const Asetukset& asetukset, bool numeroitu, Kirjapuu& puu, const Kirjahaun_yhteys& y) {
  const auto jouda = [&] {
    if (y.Jouda) y.Jouda();
  };
  const auto keskeytetty = [&] { return y.Keskeytetty && y.Keskeytetty(); };
  const auto kesken = [&] {
    jouda();
    const bool k = keskeytetty();
    if (!k) jouda();
    return k;
  };
  for (const QString& annettu : sanat) {
    if (y.Otsikko) y.Otsikko(Hakuotsikko(annettu));
    if (kesken()) return false;
    QString sana = Trimmaa(annettu).remove(u'"');
    int liput = Perusliput;
    if (asetukset.Kirjainkoko)
      liput |= Kirjainkoko_lippu;
    else
      sana = sana.toLower();
    std::int32_t p = 0;
    for (;;) {
      if (keskeytetty()) return false;
      p = Find(teksti, sana, p + 1, liput);
      if (kesken()) return false;
      if (p <= 0) break;
      if (asetukset.Kokonaiset_sanat && !FindKokoSana(teksti, p, sana)) {
        ++p;
        continue;
      }
      if (y.Edistys) y.Edistys(p);
      // A hit near an entry's end is listed again under the next entry:
      // the scan goes on with the advanced position.
      for (std::size_t k = 1; k < hakemisto.size(); ++k) {
        const Hakukohta& kohta = hakemisto[k];
        if (p < kohta.Alku || p > kohta.Loppu) continue;
        const QString avain = QStringLiteral("key") + kohta.Numero;
        puu.Lisää({}, avain, Kohdan_teksti(kohta.Numero, kohta.Otsikko, numeroitu), QStringLiteral("kiinni"));
        const std::int32_t r = kohta.Alku >= 1 ? p - kohta.Alku + 1 : p;
        const QString pätkä = Siisti_pätkä(Anna_Pätkä(teksti, p));
        puu.Lisää(avain, avain + u'|' + Avain(r) + u'|' + sana, pätkä, QStringLiteral("salama"));
        ++p;
      }
    }
  }
  return true;
}

}  // namespace Etsintä
