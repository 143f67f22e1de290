// The data-file entries of the current language and book in the record.
#include "engine/login/mKirjautuminen.h"

#include "engine/shell/mAsetukset.h"
#include "platform/text/vbnumbers.h"
#include "platform/text/vbstrings.h"

#include <QRegularExpression>
#include <optional>

namespace mKirjautuminen {

namespace {

constexpr std::int16_t Nimen_kirjaimet = 25, Tarkenteen_kirjaimet = 3, Yrityksiä = 10;


// Kirjanumero as a book row 0..3; nothing for any other text.
std::optional<int> Kirjarivi() {
  const double luku = platform::vb::Val(mAsetukset::Tuotevakiot.Kirjanumero);
  if (luku < 0 || luku > 3 || luku != static_cast<int>(luku)) return std::nullopt;
  return static_cast<int>(luku);
}

// The name is taken in the entry's own folder, which is made for it.
bool Luo_merkintä(Tiedostopari& pari, int sarake, const QString& kirja) {
  if (!pari.Tiedosto.isEmpty()) return true;
  pari.Kansio = Merkinnän_kansio(sarake, kirja);
  const QString kansio = mAsetukset::Kansiot.Users + pari.Kansio;
  if (!Luo_merkinnän_kansio(mAsetukset::Kansiot.Users, pari.Kansio)) return false;
  pari.Tiedosto = Arvo_tiedostonimi(kansio, Nimen_kirjaimet, Tarkenteen_kirjaimet, Yrityksiä);
  return !pari.Tiedosto.isEmpty();
}

}  // namespace

QString Merkinnän_kansio(int sarake, const QString& kirja) {
  static const QString Kielisanat[] = {QStringLiteral("Englanti"), QStringLiteral("Ruotsi"), QStringLiteral("Saksa"),
                                       QStringLiteral("Ranska")};
  return Kielisanat[sarake] + kirja + QStringLiteral("\\");
}

int Kielen_sarake(const QString& kieli) {
  const QString k = platform::vb::LCase(kieli);
  if (k == QStringLiteral("englanti")) return Kielisarake::Englanti;
  if (k == QStringLiteral("ruotsi")) return Kielisarake::Ruotsi;
  if (k == QStringLiteral("saksa")) return Kielisarake::Saksa;
  if (k == QStringLiteral("ranska")) return Kielisarake::Ranska;
  return -1;
}

// A book number outside 0..3 makes no entry, like an unknown language.
bool Muodosta_käyttäjäindeksi() {
  const int sarake = Kielen_sarake(mAsetukset::Tuotevakiot.Kohdekieli);
  const std::optional<int> kirja = Kirjarivi();
  if (sarake < 0 || !kirja) return true;
  const bool kirjan = Luo_merkintä(Käyttäjä.Vihkotiedosto(sarake, *kirja), sarake, mAsetukset::Tuotevakiot.Kirjanumero);
  const bool olemuksen = Luo_merkintä(Käyttäjä.Vihkotiedosto(sarake, 0), sarake, QStringLiteral("0"));
  return kirjan && olemuksen;
}

bool Merkintä_kelpaa(const Tiedostopari& pari) {
  static const QRegularExpression kansio(QStringLiteral("^([^\\\\/:]+\\\\)?$"));
  static const QRegularExpression tiedosto(QStringLiteral("^[^\\\\/:]*$"));
  const auto pelkkiä_pisteitä = [](const QString& s) {
    return !s.isEmpty() && s.count(u'.') == s.size();
  };
  return kansio.match(pari.Kansio).hasMatch() && tiedosto.match(pari.Tiedosto).hasMatch() &&
         !pelkkiä_pisteitä(pari.Tiedosto) && !pelkkiä_pisteitä(pari.Kansio.chopped(pari.Kansio.isEmpty() ? 0 : 1));
}

void Valitse_käyttäjätiedosto() {
  const int sarake = Kielen_sarake(mAsetukset::Tuotevakiot.Kohdekieli);
  const std::optional<int> kirja = Kirjarivi();
  if (sarake < 0 || !kirja) return;
  // A record just written holds its pairs enciphered, as on disk.
  Pura_tiedostoparit();
  const Tiedostopari& pari = Käyttäjä.Vihkotiedosto(sarake, *kirja);
  Oppilastiedosto = pari.Kansio + pari.Tiedosto;
}

}  // namespace mKirjautuminen
