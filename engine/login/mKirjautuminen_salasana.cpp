// The password's one-way form and its check. Part of the pupil-record
// format: every program that shares the users folder reads both forms.
//
// Current form, 20 characters: "$", 8 base-64 characters of a 6-byte salt
// drawn for the record, 11 of the first 8 bytes of Argon2id (libsodium's
// crypto_pwhash) over the upper-cased, trimmed password. Older form: 20
// base-64 characters of SHA-256 over a fixed salt and the same text; still
// accepted, and rewritten at the pupil's next login.
#include "engine/login/mKirjautuminen.h"

#include "platform/runtime/runtimeerror.h"
#include "platform/text/cp1252.h"
#include "platform/text/vbstrings.h"

#include <QCryptographicHash>
#include <array>
#include <sodium.h>

namespace mKirjautuminen {

namespace {

constexpr QChar Merkki = u'$';
constexpr int Suolan_tavut = 6, Tiivisteen_tavut = 8;
constexpr int Suolan_merkit = 8, Tiivisteen_merkit = 11;  // base 64 without padding
constexpr int Muodon_pituus = 1 + Suolan_merkit + Tiivisteen_merkit;
static_assert(Muodon_pituus == 20, "the smallest password field holds 20 characters");

// crypto_pwhash takes a 16-byte salt: the record's random bytes, then this
// fixed context, so that the hashes of this format are of their own kind.
const QByteArray Suolan_jatke = QByteArrayLiteral("orvi-pupil");
static_assert(Suolan_tavut + 10 == crypto_pwhash_SALTBYTES);
// Argon2id gives at least 16 bytes; the form keeps the first 8 of them.
static_assert(crypto_pwhash_BYTES_MIN == 16);

// The older form's salt, a format constant.
const QByteArray Vanha_suola = QByteArrayLiteral("Orvi/oppilasrekisteri/salasana/1");

constexpr std::int32_t Muisti_loppui = 7;  // the runtime's "Out of memory"

std::int64_t Tiivistyksiä = 0;

// Bytes that are wiped when they go out of scope.
struct Pyyhittävä {
  QByteArray tavut;
  ~Pyyhittävä() {
    if (!tavut.isEmpty()) sodium_memzero(tavut.data(), static_cast<std::size_t>(tavut.size()));
  }
};

bool Sodium_valmis() {
  static const bool valmis = sodium_init() >= 0;
  return valmis;
}

// What both forms hash: case and surrounding blanks do not count.
QByteArray Salasanan_tavut(const QString& salasana) {
  return platform::toCp1252(platform::vb::Trim(platform::vb::UCase(salasana)));
}

// The base-64 bytes of a text of exactly `merkit` characters, or nothing
// when it is not their one canonical spelling.
std::optional<QByteArray> Pura_base64(QStringView teksti, int merkit, int tavut) {
  if (teksti.size() != merkit) return std::nullopt;
  const QByteArray latin = teksti.toLatin1();
  for (char c : latin) {
    const bool kelpaa = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
    if (!kelpaa) return std::nullopt;
  }
  const auto purettu = QByteArray::fromBase64Encoding(latin, QByteArray::AbortOnBase64DecodingErrors);
  if (!purettu || purettu.decoded.size() != tavut) return std::nullopt;
  if (purettu.decoded.toBase64(QByteArray::OmitTrailingEquals) != latin) return std::nullopt;
  return purettu.decoded;
}

struct Uusi_muoto {
  QByteArray suola, tiiviste;
};

std::optional<Uusi_muoto> Lue_uusi_muoto(const QString& muoto) {
  if (muoto.size() != Muodon_pituus || muoto.front() != Merkki) return std::nullopt;
  const QStringView v(muoto);
  std::optional<QByteArray> suola = Pura_base64(v.mid(1, Suolan_merkit), Suolan_merkit, Suolan_tavut);
  std::optional<QByteArray> tiiviste =
      Pura_base64(v.mid(1 + Suolan_merkit), Tiivisteen_merkit, Tiivisteen_tavut);
  if (!suola || !tiiviste) return std::nullopt;
  return Uusi_muoto{*suola, *tiiviste};
}

bool On_vanha_muoto(const QString& muoto) {
  return Pura_base64(muoto, 20, 15).has_value();
}

// Argon2id of the password with the record's salt; nothing when libsodium
// cannot work (no memory for the hash).
std::optional<QByteArray> Argon2id(const QByteArray& suola, const QString& salasana) {
  if (!Sodium_valmis()) return std::nullopt;
  const Pyyhittävä tavut{Salasanan_tavut(salasana)};
  const QByteArray koko_suola = suola + Suolan_jatke;
  std::array<unsigned char, crypto_pwhash_BYTES_MIN> tulos{};
  ++Tiivistyksiä;
  if (crypto_pwhash(tulos.data(), tulos.size(), tavut.tavut.constData(),
                    static_cast<unsigned long long>(tavut.tavut.size()),
                    reinterpret_cast<const unsigned char*>(koko_suola.constData()), Salasanan_kierrokset,
                    Salasanan_muisti, crypto_pwhash_ALG_ARGON2ID13) != 0)
    return std::nullopt;
  return QByteArray(reinterpret_cast<const char*>(tulos.data()), Tiivisteen_tavut);
}

bool Samat(const QByteArray& a, const QByteArray& b) {
  return a.size() == b.size() && sodium_memcmp(a.constData(), b.constData(), static_cast<std::size_t>(a.size())) == 0;
}

bool Tarkista_vanha(const QString& muoto, const QString& salasana) {
  QCryptographicHash tiiviste(QCryptographicHash::Sha256);
  tiiviste.addData(Vanha_suola);
  {
    const Pyyhittävä tavut{Salasanan_tavut(salasana)};
    tiiviste.addData(tavut.tavut);
  }
  return Samat(tiiviste.result().left(15).toBase64(), muoto.toLatin1());
}

bool Tarkista(const QString& muoto, const QString& salasana) {
  if (const std::optional<Uusi_muoto> uusi = Lue_uusi_muoto(muoto)) {
    const std::optional<QByteArray> tiiviste = Argon2id(uusi->suola, salasana);
    return tiiviste && Samat(*tiiviste, uusi->tiiviste);
  }
  return On_vanha_muoto(muoto) && Tarkista_vanha(muoto, salasana);
}

// The last check, so that the field's nested changes and the name field's
// look-ups hash once per typed text. The typed text is kept only as a keyed
// digest whose key lives in this run alone.
struct Viimeisin_tarkistus {
  QString muoto;
  QByteArray tunniste;
  bool tulos = false;
};
Viimeisin_tarkistus Viimeisin;

QByteArray Tarkistuksen_tunniste(const QString& salasana) {
  static const auto avain = [] {
    std::array<unsigned char, crypto_generichash_KEYBYTES> a{};
    randombytes_buf(a.data(), a.size());
    return a;
  }();
  const Pyyhittävä tavut{Salasanan_tavut(salasana)};
  QByteArray tulos(crypto_generichash_BYTES, '\0');
  crypto_generichash(reinterpret_cast<unsigned char*>(tulos.data()), static_cast<std::size_t>(tulos.size()),
                     reinterpret_cast<const unsigned char*>(tavut.tavut.constData()),
                     static_cast<unsigned long long>(tavut.tavut.size()), avain.data(), avain.size());
  return tulos;
}

}  // namespace

QString Salasanan_muoto_suolalla(const QString& salasana, const QByteArray& suola) {
  if (suola.size() != Suolan_tavut)
    throw platform::RuntimeError(platform::InvalidCall, QStringLiteral("Suolassa on oltava 6 tavua"));
  const std::optional<QByteArray> tiiviste = Argon2id(suola, salasana);
  if (!tiiviste) throw platform::RuntimeError(Muisti_loppui, QStringLiteral("Salasanan muotoa ei voitu laskea"));
  return Merkki + QString::fromLatin1(suola.toBase64(QByteArray::OmitTrailingEquals) +
                                      tiiviste->toBase64(QByteArray::OmitTrailingEquals));
}

QString Salasanan_muoto(const QString& salasana) {
  if (!Sodium_valmis()) throw platform::RuntimeError(Muisti_loppui, QStringLiteral("Salasanan muotoa ei voitu laskea"));
  QByteArray suola(Suolan_tavut, '\0');
  randombytes_buf(suola.data(), static_cast<std::size_t>(suola.size()));
  return Salasanan_muoto_suolalla(salasana, suola);
}

bool On_salasanan_muoto(const QString& teksti) {
  return Lue_uusi_muoto(teksti).has_value() || On_vanha_muoto(teksti);
}

bool On_vanha_salasanan_muoto(const QString& teksti) { return On_vanha_muoto(teksti); }

bool Salasana_täsmää(const QString& muoto, const QString& salasana) {
  if (!On_salasanan_muoto(muoto)) return false;
  if (!Sodium_valmis()) return false;
  QByteArray tunniste = Tarkistuksen_tunniste(salasana);
  if (muoto == Viimeisin.muoto && Samat(tunniste, Viimeisin.tunniste)) return Viimeisin.tulos;
  const bool tulos = Tarkista(muoto, salasana);
  Viimeisin = {muoto, std::move(tunniste), tulos};
  return tulos;
}

std::optional<QString> Uudistettu_salasanan_muoto(const QString& muoto, const QString& salasana) {
  if (!On_vanha_muoto(muoto) || !Salasana_täsmää(muoto, salasana)) return std::nullopt;
  try {
    return Salasanan_muoto(salasana);
  } catch (const platform::RuntimeError&) {
    return std::nullopt;  // the older form stays until a later login
  }
}

bool Uudista_salasanan_muoto(KäyttäjäTietue& tietue, const QString& salasana) {
  if (tietue.Tunnukset_sotkettu == 0) return false;
  std::optional<QString> uusi = Uudistettu_salasanan_muoto(tietue.Salasana, salasana);
  if (!uusi) return false;
  tietue.Salasana = std::move(*uusi);
  return true;
}

bool Tunnukset_täsmäävät(const QString& nimi, const QString& salasana, const KäyttäjäTietue& tietue) {
  if (tietue.Tunnukset_sotkettu == 0)  // set up but never saved: both still plain
    return Sala_salasana(nimi) == Sala_salasana(tietue.Käyttäjänimi) &&
           Salasanan_tavut(salasana) == Salasanan_tavut(tietue.Salasana);
  return Sala_salasana(nimi) == tietue.Käyttäjänimi && Salasana_täsmää(tietue.Salasana, salasana);
}

void Unohda_salasanan_tarkistus() { Viimeisin = {}; }

std::int64_t Salasanan_tiivistyksiä() { return Tiivistyksiä; }

}  // namespace mKirjautuminen
