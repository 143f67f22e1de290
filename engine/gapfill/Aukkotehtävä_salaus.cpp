// The text fields of a gap-fill record are stored enciphered, each text as
// its own buffer and each byte of the document text on its own. One walk
// over the fields serves both directions.
#include "engine/gapfill/Aukkotehtävä.h"

#include "platform/cipher/textcipher.h"
#include "platform/text/cp1252.h"

#include <algorithm>
#include <functional>

namespace basAukko {

namespace {

using Muunnos = std::function<void(QByteArray&)>;

// The cipher works on bytes, so the string goes to cp1252, is changed there and comes back as a
// string. Both directions rely on the two conversions undoing each other for the bytes the cipher
// yields.
void Muunna(QString& s, const Muunnos& m) {
  QByteArray b = platform::toCp1252(s);
  m(b);
  s = platform::fromCp1252(b);
}

// The flag changes only the order of the two calls; each text is still a buffer of its own.
void Muunna_linkit(Tietuetaulukko<PykälälinkkiTietue>& linkit, bool toinen_ensin, const Muunnos& m) {
  for (PykälälinkkiTietue& l : linkit.Alkiot) {
    if (toinen_ensin) {
      Muunna(l.Teksti2, m);
      Muunna(l.Teksti1, m);
    } else {
      Muunna(l.Teksti1, m);
      Muunna(l.Teksti2, m);
    }
  }
}

template <class Kuva>
void Muunna_kuvat(Tietuetaulukko<Kuva>& kuvat, const Muunnos& m) {
  for (Kuva& k : kuvat.Alkiot) {
    Muunna(k.Objektinimi, m);
    Muunna(k.Kuvanimi, m);
    Muunna(k.Teksti4, m);
    Muunna(k.Teksti3, m);
  }
}

// Fields not visited here, among them Upotukset, Rakenne, Teksti8 and Tekstit9, stay as stored in
// both directions.
void Muunna_tehtävä(AukkotehtäväTietue& t, const Muunnos& m) {
  TehtävätiedotTietue& ti = t.Tiedot;
  Muunna(ti.Ohjeteksti, m);
  Muunna(ti.Toinen_ohje, m);
  Muunna(ti.Lisäohje, m);
  Muunna(ti.Teksti3, m);
  Muunna(ti.Teksti2, m);
  Muunna(ti.Teksti5, m);
  Muunna_linkit(ti.Tehtäväpykälät, true, m);
  Muunna_kuvat(ti.Kuvat1, m);
  Muunna_kuvat(ti.Kuvat2, m);
  for (int i = 1; i <= 3; ++i) Muunna(ti.Tyyppiasetukset[i].Tyyppiteksti, m);
  for (HarhasanaTietue& h : ti.Harhasanat.Alkiot) {
    Muunna(h.Sana, m);
    Muunna(h.Lisäteksti, m);
  }
  // Items from 1 on; element 0 is never used.
  for (int k = std::max(1, t.Kohdat.Alaraja); k <= t.Kohdat.Yläraja(); ++k) {
    AukkokohtaTietue& kohta = t.Kohdat[k];
    // Skipped items are left alone when deciphering and when enciphering, so their texts survive a
    // round trip.
    if (kohta.Ohitetaan != 0) continue;
    Muunna(kohta.Vihje, m);
    for (int i = 1; i <= 3; ++i) Muunna(kohta.Cloze_vihjeet[i], m);
    Muunna_linkit(kohta.Aukkopykälät, false, m);
    Muunna(kohta.Aukon_infoteksti, m);
    for (QString& s : kohta.Suomennokset.Alkiot) Muunna(s, m);
    for (VaihtoehtoTietue& v : kohta.Vastaukset.Alkiot) Muunna(v.Teksti, m);
    for (QString& s : kohta.Tekstit5.Alkiot) Muunna(s, m);
    for (ValintaTietue& v : kohta.Vaihtoehdot.Alkiot) Muunna(v.Teksti, m);
  }
  // A fresh one-byte buffer per character makes equal bytes come out equal wherever they stand.
  // The transform must keep the length, since b[0] is read back.
  for (std::uint8_t& tavu : t.Teksti.Alkiot) {
    QByteArray b(1, static_cast<char>(tavu));
    m(b);
    tavu = static_cast<std::uint8_t>(b[0]);
  }
}

}  // namespace

void Pura_tehtävän_salaus(AukkotehtäväTietue& tehtävä) { Muunna_tehtävä(tehtävä, platform::decipherInPlace); }

// The record holds no mark of its state: enciphering it twice applies the cipher twice.
void Salaa_tehtävä(AukkotehtäväTietue& tehtävä) { Muunna_tehtävä(tehtävä, platform::encipherInPlace); }

// Changes the caller's string as well as returning the result.
QString Pura_teksti(QString& teksti) {
  Muunna(teksti, platform::decipherInPlace);
  return teksti;
}

}  // namespace basAukko
