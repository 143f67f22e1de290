// Clip ids, gap codes and grammar-link captions.
#include "engine/gapfill/run/basAukko_tunnukset.h"

#include "engine/compare/mLausetarkastus.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mYleinen.h"
#include "platform/text/vbnumbers.h"
#include "platform/text/vbstrings.h"

namespace basAukko {

namespace vb = platform::vb;

namespace {

// Puts together the ids of sound clips and the captions of grammar links, and reads the gap number
// out of a gap code. A clip id is made of zero-padded numbers, unless the exercise has a recorded
// clip number for the alternative, which then replaces it. The clip functions read the current
// exercise from mHarjoitukset, so it has to be loaded before they are called.
QString Kolme(double n) { return vb::Format(n, "000"); }

// Null for a number without an item; the pointer leads into the global exercise and must not be
// kept after that is replaced.
const AukkokohtaTietue* Kohta(int n) {
  const auto& kohdat = mHarjoitukset::Aukkotehtävä.Kohdat;
  return kohdat.Onko(n) ? &kohdat[n] : nullptr;
}

}  // namespace

// Both references are changed: no-break spaces leave the answer, and the alternative becomes the
// accepted answer that equals it or comes closest. With an empty answer the alternative passed in
// stands.
QString Muodosta_äänitunnus(std::int16_t n, std::int32_t muoto, std::int16_t& vaihtoehto, QString& vastaus) {
  if (muoto == Äänitunnus::Ohjelinkki) {
    // Str puts a space in front of a positive number, hence the Trim: language 1, exercise 12,
    // alternative 1 and gap 4 give "10121004".
    return vb::Trim(vb::Str(mAsetukset::Tuotevakiot.Kieli_indeksi)) + Kolme(mHarjoitukset::Nykyinen_harjoitus) +
           vb::Trim(vb::Str(vaihtoehto)) + Kolme(n);
  }
  QString tunnus = Kolme(mHarjoitukset::Aukkotehtävä.Tiedot.Numero);
  if (muoto == Äänitunnus::Kappale) return tunnus + vb::Format(n, "0000");
  if (muoto != Äänitunnus::Konteksti && muoto != Äänitunnus::Vastaus) return tunnus;
  tunnus += Kolme(n);
  vastaus.remove(QChar(0xA0));
  const AukkokohtaTietue* kohta = Kohta(n);
  if (!vastaus.isEmpty() && kohta) {
    int paras = -1000;
    const auto& vastaukset = kohta->Vastaukset;
    for (int i = 0; vastaukset.Mitoitettu && i <= vastaukset.Yläraja(); ++i) {
      if (!vastaukset.Onko(i) || vastaukset[i].Tila != 0) continue;
      if (vastaukset[i].Teksti == vastaus) {
        // Answers are stored from 0 but numbered from 1 in the ids.
        vaihtoehto = static_cast<std::int16_t>(i + 1);
        break;
      }
      const int pisteet = mLausetarkastus::Vertaa_lauseita(vastaukset[i].Teksti, vastaus);
      if (pisteet > paras) {
        paras = pisteet;
        vaihtoehto = static_cast<std::int16_t>(i + 1);
      }
    }
  }
  if (vaihtoehto >= Äänitunnus::Vaihtoehto) {
    // Numbers from Äänitunnus::Vaihtoehto up point into Vaihtoehdot instead of the answers: 202 is
    // its entry 2.
    const int k = vaihtoehto - Äänitunnus::Vaihtoehto;
    if (kohta && kohta->Vaihtoehdot.Onko(k) && kohta->Vaihtoehdot[k].Leike != 0)
      return vb::CStr(kohta->Vaihtoehdot[k].Leike);
    return tunnus + Kolme(vaihtoehto);
  }
  if (n != 0 && kohta && kohta->Vastaukset.Onko(vaihtoehto - 1)) {
    const VaihtoehtoTietue& v = kohta->Vastaukset[vaihtoehto - 1];
    if (muoto == Äänitunnus::Vastaus && v.Leike_vastaus != 0) return vb::CStr(v.Leike_vastaus);
    if (muoto == Äänitunnus::Konteksti && v.Leike_konteksti != 0) return vb::CStr(v.Leike_konteksti);
  }
  return tunnus + Kolme(vaihtoehto);
}

QString Muodosta_äänitunnus(std::int16_t n, std::int32_t muoto, std::int16_t vaihtoehto, const QString& vastaus) {
  QString kopio = vastaus;
  // The copy is not const, so the call goes to the overload with references, and the caller's
  // answer and alternative stay as they were.
  return Muodosta_äänitunnus(n, muoto, vaihtoehto, kopio);
}

std::int16_t Aukon_numero_koodista(const QString& koodi) {
  const int p = vb::InStr(koodi, QStringLiteral("#"));
  const int q = vb::InStr(koodi, QStringLiteral("%"));
  double arvo = 0;
  // The cut may reach past "%", but Val stops at the first character that is no part of a number:
  // "#7%2" gives 7.
  if (p > 0 && q > 0) arvo = vb::Val(vb::Mid(koodi, p + 1, q));
  else if (q == 0) arvo = vb::Val(vb::Mid(koodi, p + 1));
  // Keeps a number too large for 16 bits away from CInt; such a code counts as having no gap.
  if (arvo < -32768 || arvo > 32767) return 0;
  return vb::CInt(arvo);
}

QString Muodosta_pykälälinkin_otsikko(const QString& viittaus, const QString& nimike) {
  QStringList osat;
  mYleinen::Jaa_osiin(viittaus, osat, QStringLiteral("#"));
  QString avain = viittaus;
  QString alaotsikko;
  if (osat.size() > 1) {
    // With a "#" the topic key is what stands before it, as "4.2" in "4.2#Heikot verbit"; without
    // one the whole reference is the key.
    avain = vb::Trim(osat[0]);
    alaotsikko = osat[1];
  }
  const QVariant nimi = mYleinen::Hae_kielioppiaihe(avain, 0);
  const std::int16_t numero = mYleinen::Kielioppiaiheen_numero(avain);
  QString otsikko = (nimi.isValid() ? nimi.toString() : QString()) + QStringLiteral(" §") + QString::number(numero) +
                    QStringLiteral(" ");
  if (!nimike.isEmpty()) otsikko += QStringLiteral("-->") + nimike;
  else if (!alaotsikko.isEmpty()) otsikko += QStringLiteral("-->") + alaotsikko;
  // The caption passed in may itself hold a "#", so the sign is removed from the finished text.
  return otsikko.remove(QLatin1Char('#'));
}

}  // namespace basAukko
