// The entry displays of the dictionary window.
#include "engine/dictionary/Sanakirjan_näyttö.h"
#include "engine/dictionary/Sanakirjan_haut.h"
#include "engine/dictionary/mSanakirja.h"

#include "engine/shell/mYleinen.h"
#include "platform/text/vbstrings.h"

#include <algorithm>

namespace mSanakirja {

namespace {

namespace vb = platform::vb;

// Turns a chosen row into what the window shows: translation texts, a data row for each, clip
// numbers, a picture number and the info line. For a foreign entry, Rakenna_suomilista gathers
// texts and rows from the neighbouring entries and from Hakuosumat, and Näytä_vieras_sana then
// removes repeats, puts the wished translation first and adds the sounds. For a Finnish word the
// translations are read from a run of places in Sanaindeksi. The foreign display's second pass
// needs the first pass's result, since Yhteyssana1 is cleared on use.
KäännösriviTietue Rivi_sanasta(int x) {
  const VierassanaTietue& s = Vierassana(x);
  return {s.Sana, s.Suomennos, s.Taivutus, s.Perusmuoto, s.Lisätieto, static_cast<std::int16_t>(x)};
}

bool Vapaa(const KäännösriviTietue& r) { return r.Sana.isEmpty() && r.Suomennos.isEmpty() && r.Perusmuoto.isEmpty(); }

// The Finnish word of a base form's entry.
QString Perusmuodon_suomennos(const QString& perusmuoto) { return Hae_sanan_tieto(perusmuoto, 0); }

// The sound of a translation row: the entry's own, else its base form's.
std::int16_t Käännöksen_ääni(const KäännösriviTietue& r) {
  // The first look-up that gives a number other than 0 wins: the entry's own sound, then the two
  // by base form.
  if (r.Viite != 0) {
    if (const std::int16_t oma = Numeroarvo(Vierassana(r.Viite).Äänenumero); oma != 0) return oma;
  }
  if (const std::int16_t perus = Etsi_vieras_sana(r.Perusmuoto); perus != 0) return perus;
  return Numeroarvo(Hae_sanan_tieto(r.Perusmuoto, 2));
}

// The Finnish list of a foreign entry, from its neighbours that are the
// same word, and one form of a homograph from the typed word's matches.
void Rakenna_suomilista(int e, QStringList& lista, std::vector<KäännösriviTietue>& rivit) {
  const VierassanaTietue& s = Vierassana(e);
  const QString w = vb::Trim(s.Sana);
  const int U = static_cast<int>(Vierassanat.size()) - 1;
  // lista and rivit grow in step: a text is added only after täytä has found a free slot, so
  // lista[i] and rivit[i] belong to the same entry. Once the 21 slots are taken, further matches
  // are dropped.
  rivit.assign(21, {});
  auto täytä = [&rivit](int x) {
    auto vapaa = std::find_if(rivit.begin(), rivit.end(), Vapaa);
    if (vapaa == rivit.end()) return false;
    *vapaa = Rivi_sanasta(x);
    return true;
  };
  auto olemassa = [&](auto&& ehto) {
    // Looks just at the slots already filled; an unused one would match an empty Suomennos.
    const auto loppu = rivit.begin() + std::min<qsizetype>(lista.size(), qsizetype(rivit.size()));
    return std::any_of(rivit.begin(), loppu, ehto);
  };
  const QString oma = vb::LCase(mYleinen::Etsi_sanakirjasana(w, static_cast<std::int16_t>(w.size())));
  auto sama = [&](int x) {
    const QString& toinen = Vierassana(x).Sana;
    const QString muoto =
        vb::LCase(mYleinen::Etsi_sanakirjasana(vb::Trim(toinen), static_cast<std::int16_t>(toinen.size())));
    return muoto == oma && Vierassana(x).Taivutus == s.Taivutus;
  };
  // Reads outwards from e, forward first: with e = 20 in a far larger table the order is 20, 19,
  // 21, 18 and so on to 25, 14. Backward reading needs e above 5, which keeps e - i - 1 from going
  // below 0; a smaller e gets at most e + 1 forward steps.
  for (int i = 0; i <= std::min(e, 5); ++i) {
    for (const bool eteenpäin : {true, false}) {
      if (eteenpäin ? !(e < U - i) : !(e > 5)) continue;
      const int x = eteenpäin ? e + i : e - i - 1;
      if (!sama(x)) continue;
      const VierassanaTietue& sx = Vierassana(x);
      if (!sx.Suomennos.isEmpty()) {
        // A form's row has an empty Suomennos, so its base form's Finnish word is compared;
        // otherwise mennä could stand beside mennä (=gå).
        const bool toisto = olemassa([&](const KäännösriviTietue& r) {
          return r.Suomennos == sx.Suomennos ||
                 (r.Suomennos.isEmpty() && Perusmuodon_suomennos(r.Perusmuoto) == sx.Suomennos);
        });
        if (!toisto && täytä(x)) lista << sx.Suomennos;
      } else {
        const QString suomi = Perusmuodon_suomennos(sx.Perusmuoto);
        // Forward, the Finnish words are compared; backward, a form is dropped when its base
        // form's own row is already listed.
        const bool toisto = olemassa([&](const KäännösriviTietue& r) {
          return eteenpäin ? r.Suomennos == suomi : r.Sana == sx.Perusmuoto;
        });
        if (!toisto && täytä(x)) lista << suomi + QStringLiteral(" (=") + sx.Perusmuoto + QStringLiteral(")");
      }
    }
  }
  // A homograph of the typed word that is a form of another word.
  bool lisätty = false;
  // When one hit of the last typed search is a form of w and another hit of the same spelling has
  // a different base form, that other reading is listed too. The first one not yet listed ends
  // both loops, so at most one row is added.
  for (std::size_t j = 1; j < Hakuosumat.size() && !lisätty; ++j) {
    const VierassanaTietue& h = Vierassana(Hakuosumat[j]);
    if (h.Perusmuoto != w) continue;
    for (std::size_t m = 1; m < Hakuosumat.size(); ++m) {
      const VierassanaTietue& k = Vierassana(Hakuosumat[m]);
      if (k.Sana != h.Sana || k.Perusmuoto == w || k.Perusmuoto.isEmpty()) continue;
      const QString suomi = Perusmuodon_suomennos(k.Perusmuoto);
      const QString t = suomi + QStringLiteral(" (=") + k.Perusmuoto + QStringLiteral(")");
      if (olemassa([&](const KäännösriviTietue& r) { return r.Suomennos == suomi || r.Suomennos == t; })) continue;
      if (täytä(Hakuosumat[m])) lista << t;
      lisätty = true;
      break;
    }
  }
  rivit.resize(std::max<std::size_t>(std::size_t(lista.size()), 1));
}

}  // namespace

std::vector<Soitto> Soitettavat(std::int16_t ääni, const std::vector<std::int16_t>& äänilista) {
  if (ääni != 0) return {{ääni, 1}};
  std::vector<Soitto> soitot;
  const std::size_t u = äänilista.empty() ? 0 : äänilista.size() - 1;
  for (std::size_t i = 1; i <= u; ++i) {
    // Zeros are skipped, except that a sole clip is passed on even when it is 0. {0, 1, 0, 3}
    // gives clip 1 with mode 0 and clip 3 with mode 1.
    if (äänilista[i] != 0 || u == 1) soitot.push_back({äänilista[i], i == u ? 1 : 0});
  }
  return soitot;
}

std::int16_t Viimeinen_indeksipaikka(std::int16_t sana) {
  std::int16_t paikka = 0;
  for (std::size_t p = 1; p < Sanaindeksi.size(); ++p) {
    if (Sanaindeksi[p] == sana) paikka = static_cast<std::int16_t>(p);
  }
  return paikka;
}

// Starts from the entry's last place in the index, walks back to the first place with the same
// Finnish word, and lists the run from there.
Käännökset Näytä_suomenkielinen_sana(std::int16_t e, const QString& valittu_rivi, bool toinen_vaihe) {
  Käännökset k;
  const VierassanaTietue& s = Vierassana(e);
  QString perusmuoto = s.Perusmuoto;
  if (toinen_vaihe && !s.Perusmuoto.isEmpty()) {
    perusmuoto = Perusmuodon_suomennos(s.Perusmuoto);
    k.Perusmuotolinkki = true;
  }
  const QString haettu = vb::Trim(valittu_rivi);
  // An entry outside the index has no translations to list.
  int p = Viimeinen_indeksipaikka(e);
  if (p > 0) {
    while (p > 1 && vb::Trim(Indeksin_suomennos(p - 1)) == haettu) --p;
    k.Kuvanumero = Numeroarvo(Vierassana(Indeksin_sana(p)).Kuvanumero);
    k.Käännösrivit.resize(1);
    const int ylä = static_cast<int>(Sanaindeksi.size()) - 1;
    for (int q = p; q <= ylä && vb::Trim(Indeksin_suomennos(q)) == haettu; ++q) {
      const VierassanaTietue& käännös = Vierassana(Indeksin_sana(q));
      KäännösriviTietue rivi;
      // This is a place in the index, not an entry number; Näytä_vieras_käännös turns it back into
      // an entry.
      rivi.Viite = static_cast<std::int16_t>(q);
      k.Käännösrivit.push_back(rivi);
      k.Rivit << (vb::Trim(käännös.Taivutus).isEmpty() ? käännös.Sana
                                                         : käännös.Sana + QStringLiteral(", ") + käännös.Taivutus);
      k.Äänilista.push_back(Numeroarvo(käännös.Äänenumero));
    }
  }
  // The translations one after another, "£" between them.
  QString käännökset;
  for (const QString& rivi : k.Rivit) käännökset += QStringLiteral(" ") + rivi + QStringLiteral("£");
  if (käännökset.endsWith(u'£')) käännökset.chop(1);
  käännökset = vb::Trim(käännökset);
  // Reached when the row's text did not match at p. käännökset is already built, so this fallback
  // row stays out of the info line.
  if (k.Rivit.isEmpty() && p > 0) {
    const VierassanaTietue& ensimmäinen = Vierassana(Indeksin_sana(p));
    k.Rivit << ensimmäinen.Sana + QStringLiteral(" ") + ensimmäinen.Taivutus;
  }
  if (toinen_vaihe) k.Rivi = Inforivi{QStringLiteral(" ") + vb::Trim(s.Suomennos), käännökset, {}, perusmuoto,
                                      s.Lisätieto, e};
  return k;
}

Käännökset Näytä_vieras_sana(std::int16_t e, bool toinen_vaihe, const Käännökset& edellinen) {
  Käännökset k;
  const VierassanaTietue& s = Vierassana(e);
  // Element 1 starts with the entry's own sound, which remains when there is no text to list;
  // otherwise the first row's sound replaces it.
  k.Äänilista = {0, Numeroarvo(s.Äänenumero)};
  k.Perusmuotolinkki = toinen_vaihe && !s.Perusmuoto.isEmpty() && s.Lippu != 0;
  k.Kuvanumero = Numeroarvo(s.Kuvanumero);
  QStringList lista = edellinen.Rivit;
  std::vector<KäännösriviTietue> rivit = edellinen.Käännösrivit;
  if (!toinen_vaihe) {
    lista.clear();
    Rakenna_suomilista(e, lista, rivit);
  }
  rivit.resize(std::max<std::size_t>(rivit.size(), std::size_t(lista.size())));

  // Each text once, its row with it; the exercise's wished translation first.
  QStringList tekstit;
  std::vector<KäännösriviTietue> järjestys;
  for (qsizetype i = 0; i < lista.size(); ++i) {
    if (lista[i].isEmpty() || tekstit.contains(lista[i])) continue;
    tekstit << lista[i];
    järjestys.push_back(rivit[std::size_t(i)]);
  }
  // The wished text takes the wish's own spelling and changes places with the first row, data
  // included. The wish is cleared even when nothing matched, so the second pass relies on the
  // order kept in edellinen.
  if (!Yhteyssana1.isEmpty()) {
    for (qsizetype j = 0; j < tekstit.size(); ++j) {
      if (vb::LCase(vb::Trim(tekstit[j])) != vb::LCase(Yhteyssana1)) continue;
      tekstit[j] = tekstit[0];
      tekstit[0] = Yhteyssana1;
      std::swap(järjestys[0], järjestys[std::size_t(j)]);
      break;
    }
    Yhteyssana1.clear();
  }
  QString omat;
  for (qsizetype i = 0; i < tekstit.size(); ++i) {
    k.Rivit << tekstit[i];
    const KäännösriviTietue& r = järjestys[std::size_t(i)];
    if (k.Äänilista.size() < std::size_t(i) + 2) k.Äänilista.resize(std::size_t(i) + 2, 0);
    k.Äänilista[std::size_t(i) + 1] = Käännöksen_ääni(r);
    // Only rows spelled like the entry go into the info line; a form added under another spelling
    // stays out.
    if (r.Sana == s.Sana) omat += QStringLiteral(" ") + tekstit[i] + QStringLiteral(",");
  }
  if (omat.endsWith(u',')) omat.chop(1);
  omat = vb::Trim(omat);
  k.Käännösrivit = järjestys;
  // With nothing to list, the entry's own Finnish word makes the one row, with empty data beside
  // it.
  if (k.Rivit.isEmpty()) {
    k.Rivit << s.Suomennos;
    k.Käännösrivit.assign(1, {});
  }
  if (toinen_vaihe) k.Rivi = Inforivi{s.Sana, omat, s.Taivutus, s.Perusmuoto, s.Lisätieto, e};
  return k;
}

Käännösrivin_näyttö Näytä_suomenkielinen_käännös(const KäännösriviTietue& r) {
  Käännösrivin_näyttö n;
  const VierassanaTietue& x = Vierassana(r.Viite);
  if (!r.Perusmuoto.isEmpty()) {
    const std::int16_t oma = Numeroarvo(x.Kuvanumero);
    // A form's own picture counts unless it is 0 or 9999; then the base form's is taken.
    n.Kuvanumero = oma != 9999 && oma != 0 ? oma : Numeroarvo(Hae_sanan_tieto(r.Perusmuoto, 4));
    n.Perusmuotolinkki = true;
  } else {
    n.Kuvanumero = Numeroarvo(x.Kuvanumero);
  }
  std::int16_t ääni = Numeroarvo(x.Äänenumero);
  // A form without a Finnish word takes its base form's sound in place of its own; if the result
  // is 0, the look-up by r.Perusmuoto follows.
  if (!x.Perusmuoto.isEmpty() && x.Suomennos.isEmpty()) ääni = Numeroarvo(Hae_sanan_tieto(x.Perusmuoto, 2));
  n.Ääni = ääni != 0 ? ääni : Etsi_vieras_sana(r.Perusmuoto);
  const QString suomennos = r.Suomennos.isEmpty() ? Perusmuodon_suomennos(r.Perusmuoto) : r.Suomennos;
  n.Rivi = Inforivi{r.Sana, suomennos, r.Taivutus, r.Perusmuoto, r.Lisätieto, r.Viite};
  return n;
}

Käännösrivin_näyttö Näytä_vieras_käännös(const KäännösriviTietue& r) {
  Käännösrivin_näyttö n;
  const VierassanaTietue& x = Vierassana(Indeksin_sana(r.Viite));
  n.Kuvanumero = Numeroarvo(x.Kuvanumero);
  n.Ääni = Numeroarvo(x.Äänenumero);
  return n;
}

}  // namespace mSanakirja
