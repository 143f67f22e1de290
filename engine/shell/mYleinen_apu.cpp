// General helpers: existence test, pointer, dictionary phrase, accented
// letters, apostrophes, format codes, font fitting, grammar-topic look-ups
// and the clean-up before a fatal end.
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/mYleinen.h"
#include "platform/files/paths.h"
#include "platform/runtime/mousepointer.h"
#include "platform/runtime/textmeasurer.h"
#include "platform/text/cp1252.h"
#include "platform/text/vbstrings.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace mYleinen {

namespace {

namespace vb = platform::vb;

// A static inside the function is built on first use, so a step can be registered even while other
// files' globals are still being set up.
std::vector<std::function<void()>>& Siivousvaiheet() {
  static std::vector<std::function<void()>> vaiheet;
  return vaiheet;
}

// Topic numbers are 16-bit: an index file longer than that numbers only
// its first 32768 entries.
std::size_t Numeroitavat(const std::vector<AihehakemistoTietue>& aiheet) {
  // INT16_MAX + 1 is 32768, so the highest index handed out is 32767 and the casts to int16 below
  // keep their value.
  return std::min<std::size_t>(aiheet.size(), std::size_t(INT16_MAX) + 1);
}

bool On_erotin(QChar c) { return c == u'\\' || c == u'/'; }

// The path must not be empty, since back() needs a character; Onko_olemassa turns empty paths away
// first.
bool Tiedosto_löytyy(const QString& polku) {
  // A separator at the end names a folder, which does not count as a file.
  if (On_erotin(polku.back())) return false;
  const bool jokerimerkki = polku.contains(u'*') || polku.contains(u'?');
  if (!jokerimerkki) return platform::fileExists(polku);
  // Splits at the last separator: "C:\Data\*.snd" becomes the folder "C:\Data\" and the pattern
  // "*.snd". Without a separator the folder part is empty.
  qsizetype erotin = polku.size() - 1;
  while (erotin >= 0 && !On_erotin(polku.at(erotin))) --erotin;
  const QString kansio = erotin < 0 ? QString() : polku.left(erotin + 1);
  const QString kuvio = polku.mid(erotin + 1);
  // Wildcards are accepted in the last part of the path only.
  if (kansio.contains(u'*') || kansio.contains(u'?')) return false;
  return !platform::listFolder(kansio, kuvio, false).isEmpty();
}

}  // namespace

bool Onko_olemassa(QString& polku, std::int32_t tila) {
  // An error during the test counts as "does not exist"; the caller's path may already be trimmed
  // by then.
  try {
    polku = vb::Trim(polku);
    if (polku.isEmpty()) return false;
    if (tila == 1) return Tiedosto_löytyy(polku);
    if (!polku.endsWith(u'\\')) polku += u'\\';
    return platform::folderExists(polku);
  } catch (...) {
    return false;
  }
}

void Aseta_osoitin(std::int16_t osoitin) { platform::setMousePointer(osoitin); }

// Drops one listed run of leading words, ignoring case, and then cuts to pituus characters. With
// "to be" and "to" both listed, "to be able" is tried as "to be" first and gives "able"; the
// search stops there, so nothing is removed from the remainder.
QString Etsi_sanakirjasana(const QString& fraasi, std::int16_t pituus) {
  QString tulos = vb::Trim(fraasi);
  const QStringList& lista = mYleisetTolp::Poikkeuslista;
  if (!lista.isEmpty()) {
    // From the last blank to the first: the longest listed run of leading
    // words goes.
    for (qsizetype k = tulos.lastIndexOf(u' '); k > 0; k = tulos.lastIndexOf(u' ', k - 1)) {
      const QString alku = vb::LCase(tulos.left(k));
      const bool listattu = std::any_of(lista.begin(), lista.end(),
                                        [&](const QString& rivi) { return vb::LCase(rivi) == alku; });
      if (!listattu) continue;
      const QString loppu = tulos.mid(k + 1);
      if (!loppu.isEmpty()) tulos = loppu;
      break;
    }
  }
  return vb::Left(tulos, pituus);
}

bool Onko_aksenttikirjain(const QString& kirjain) {
  if (kirjain.size() != 1) return false;
  bool ok = false;
  const int koodi = platform::charToCp1252(kirjain.at(0), &ok);
  if (!ok) return false;
  // Code page 1252 capitals with an accent, such as À, É, Ñ and Ü. The gaps leave out Æ, Ç, Ð, ×
  // and Ø, and small letters give false.
  return (koodi >= 192 && koodi <= 197) || (koodi >= 200 && koodi <= 207) || (koodi >= 209 && koodi <= 214) ||
         (koodi >= 217 && koodi <= 221);
}

QString Yhtenäistä_heittomerkit(const QString& teksti) {
  const QChar heittomerkki(u'\'');
  // The acute accent, the backquote and both curly single quotes all become the straight
  // apostrophe; the length of the text does not change.
  const QChar korvattavat[] = {platform::cp1252ToChar(180), QChar(u'`'), platform::cp1252ToChar(146),
                               platform::cp1252ToChar(145)};
  QString tulos = teksti;
  for (QChar& c : tulos) {
    for (const QChar k : korvattavat)
      if (c == k) c = heittomerkki;
  }
  return tulos;
}

QString Muotoilukoodi(std::int32_t merkkikoodi, std::int32_t tyyli) {
  QString tulos = QStringLiteral("#") + vb::Chr(merkkikoodi);
  // The style is written as three binary digits, highest bit first: character 65 with style 5
  // gives "#A101". A style outside 0 to 7 adds no digits, leaving "#A".
  if (tyyli >= 0 && tyyli <= 7) {
    for (int bitti = 2; bitti >= 0; --bitti) tulos += ((tyyli >> bitti) & 1) ? u'1' : u'0';
  }
  return tulos;
}

float Sovita_fonttikoko(const QString& teksti, const QString& fontti, std::int32_t leveys, std::int32_t korkeus,
                        std::int16_t pienin, std::int16_t suurin, std::int16_t reunatyyli, bool lihavoitu) {
  // A fixed-single frame adds a pixel (15 twips) on every side of the label.
  const int reuna = reunatyyli == 1 ? 2 * 15 : 0;
  platform::TextFont kirjasin;
  kirjasin.name = fontti;
  kirjasin.bold = lihavoitu;
  // The search halves the range between ala, taken as fitting, and ylä, taken as too large. The
  // lower bound is not measured first: with 8 and 48 and nothing fitting, the tries 28, 18, 13, 10
  // and 9 end in 8, which is returned although it may not fit either.
  int ala = pienin != 0 ? pienin : 8;
  int ylä = suurin != 0 ? suurin : 48;
  int koe = (ala + ylä) / 2;
  for (;;) {
    kirjasin.size = koe;
    const platform::TextExtent mitta = platform::textMeasurer().measure(kirjasin, teksti);
    // A text exactly as wide or high as the limit counts as too large.
    const bool ei_mahdu = (leveys != 0 && mitta.width + reuna >= leveys) ||
                          (korkeus != 0 && mitta.height + reuna >= korkeus);
    if (ei_mahdu) {
      ylä = koe;
      koe = (ala + ylä) / 2;
    } else if (ylä - ala > 1) {
      ala = koe;
      koe = (ala + ylä) / 2;
    }
    // With the bounds one apart, koe has been rounded down to ala. When everything fits in 8 to
    // 48, ala climbs 28, 38, 43, 45, 46, 47 and the result is 47.
    if (ylä - ala < 2) return static_cast<float>(koe);
  }
}

QVariant Hae_kielioppiaihe(const QString& viittaus, std::int16_t kuin_numero) {
  if (viittaus.isEmpty()) return {};
  QString avain = viittaus;
  const qsizetype risuaita = avain.indexOf(u'#');
  // Everything from "#" on is dropped, then null characters and outer blanks, and last the "key"
  // prefix: "key12#a" looks for "12".
  if (risuaita >= 0) avain.truncate(risuaita);
  avain.remove(QChar(u'\0'));
  avain = vb::Trim(avain);
  if (viittaus.startsWith(QStringLiteral("key"))) avain = avain.mid(3);
  const auto& aiheet = mYleisetTolp::Aihehakemisto;
  // Starts at 1, so entry 0 is not found here, unlike in Kielioppiaiheen_numero. Among equal keys
  // the first one wins.
  for (std::size_t i = 1; i < Numeroitavat(aiheet); ++i) {
    if (aiheet[i].Avain != avain) continue;
    if (kuin_numero != 0) return QVariant::fromValue(static_cast<std::int16_t>(i));
    return aiheet[i].Teksti;
  }
  return {};
}

// The key is only trimmed; a "key" prefix or a "#" part is compared as it stands.
std::int16_t Kielioppiaiheen_numero(const QString& avain) {
  const QString haettava = vb::Trim(avain);
  const auto& aiheet = mYleisetTolp::Aihehakemisto;
  for (std::size_t i = 0; i < Numeroitavat(aiheet); ++i) {
    if (aiheet[i].Avain == haettava) return static_cast<std::int16_t>(i);
  }
  return -1;
}

void Siivoa() {
  // Steps stay registered, so a second call runs them all again. A step must not register another
  // one, because growing the list would invalidate this loop.
  for (const auto& vaihe : Siivousvaiheet()) {
    try {
      vaihe();
    } catch (...) {
      // Every error is ignored: the program is ending anyway.
    }
  }
}

void Lisää_siivousvaihe(std::function<void()> vaihe) { Siivousvaiheet().push_back(std::move(vaihe)); }

// Forgets the clean-up steps without running them.
void Nollaa() {
  Siivousvaiheet().clear();
  Pakettilista.clear();
}

}  // namespace mYleinen
