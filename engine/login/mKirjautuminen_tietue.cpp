// The pupil record in its file form and the enciphering of its pair texts.
//
// File form, field after field, nothing between: Käyttäjänimi, Salasana,
// the 4 textbook pairs, the 16 workbook pairs in memory order (book 0
// columns 0..3, then book 1, ...), each pair Tiedosto then Kansio, every
// text a 16-bit byte count and its cp1252 bytes; then the two 16-bit flags.
// A record of empty texts is 88 bytes.
#include "engine/login/mKirjautuminen.h"

#include "platform/cipher/textcipher.h"
#include "platform/files/records.h"
#include "platform/text/cp1252.h"

namespace mKirjautuminen {

namespace {

template <typename Tee>
void Jokaiselle_parille(KäyttäjäTietue& t, Tee tee) {
  for (Tiedostopari& pari : t.Kirjatiedostot) tee(pari);
  for (Tiedostopari& pari : t.Vihkotiedostot) tee(pari);
}

void Kirjoita_pari(platform::RecordWriter& w, const Tiedostopari& pari) {
  w.writeString(pari.Tiedosto);
  w.writeString(pari.Kansio);
}

Tiedostopari Lue_pari(platform::RecordReader& r) {
  Tiedostopari pari;
  pari.Tiedosto = r.readString();
  pari.Kansio = r.readString();
  return pari;
}

QString Ilman_nollia(QString s) {
  s.remove(QChar(u'\0'));
  return s;
}

}  // namespace

QByteArray Käyttäjätietueen_tavut(const KäyttäjäTietue& t) {
  platform::RecordWriter w;
  w.writeString(t.Käyttäjänimi);
  w.writeString(t.Salasana);
  for (const Tiedostopari& pari : t.Kirjatiedostot) Kirjoita_pari(w, pari);
  for (const Tiedostopari& pari : t.Vihkotiedostot) Kirjoita_pari(w, pari);
  w.writeInt16(t.Tiedostoparit_salattu);
  w.writeInt16(t.Tunnukset_sotkettu);
  return w.bytes();
}

KäyttäjäTietue Lue_käyttäjätietue(const QByteArray& tavut) {
  platform::RecordReader r(tavut);
  KäyttäjäTietue t;
  t.Käyttäjänimi = r.readString();
  t.Salasana = r.readString();
  for (Tiedostopari& pari : t.Kirjatiedostot) pari = Lue_pari(r);
  for (Tiedostopari& pari : t.Vihkotiedostot) pari = Lue_pari(r);
  t.Tiedostoparit_salattu = r.readInt16();
  t.Tunnukset_sotkettu = r.readInt16();
  return t;
}

QString Salaa_merkkijono(QString& teksti, std::int32_t pituus) {
  QByteArray tavut = platform::toCp1252(teksti);
  if (pituus >= 0 && pituus < tavut.size()) {
    QByteArray alku = tavut.left(pituus);
    platform::encipherInPlace(alku);
    tavut.replace(0, pituus, alku);
  } else {
    platform::encipherInPlace(tavut);
  }
  teksti = platform::fromCp1252(tavut);
  return teksti;
}

void Salaa_tiedostoparit(KäyttäjäTietue& t) {
  if (t.Tiedostoparit_salattu != 0) return;
  Jokaiselle_parille(t, [](Tiedostopari& pari) {
    pari.Kansio = Ilman_nollia(Salaa_merkkijono(pari.Kansio, static_cast<std::int32_t>(pari.Kansio.size())));
    pari.Tiedosto =
        Ilman_nollia(Salaa_merkkijono(pari.Tiedosto, static_cast<std::int32_t>(pari.Tiedosto.size())));
  });
  t.Tiedostoparit_salattu = -1;
}

void Pura_tiedostoparit(KäyttäjäTietue& t) {
  if (t.Tiedostoparit_salattu == 0) return;
  Jokaiselle_parille(t, [](Tiedostopari& pari) {
    for (QString* teksti : {&pari.Kansio, &pari.Tiedosto}) {
      QByteArray tavut = platform::toCp1252(*teksti);
      platform::decipherInPlace(tavut);
      *teksti = Ilman_nollia(platform::fromCp1252(tavut));
    }
  });
  t.Tiedostoparit_salattu = 0;
}

bool Alusta_käyttäjä(const QString& nimi, const QString& salasana) {
  Käyttäjä = KäyttäjäTietue{};
  Käyttäjä.Käyttäjänimi = nimi;
  Käyttäjä.Salasana = salasana;
  return true;
}

}  // namespace mKirjautuminen
