// The popup menu of the text: its entries prepared from the place clicked,
// the listening commands, help, dictionary and grammar links, and the
// toolbar's listening, dictionary and textbook buttons.
#include "engine/gapfill/run/Aukkomalli.h"

#include "engine/dictionary/mSanakirja.h"
#include "engine/gapfill/run/Aukon_palvelut.h"
#include "engine/gapfill/run/basAukko_sanat.h"
#include "engine/gapfill/run/basAukko_tunnukset.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/Oppilastulokset.h"
#include "engine/scoring/mPisteytys.h"
#include "engine/shell/basAukko_leikkeet.h"
#include "engine/shell/mKäyttäjäasetukset.h"
#include "engine/shell/mSendMessage.h"
#include "engine/shell/mSounds.h"
#include "engine/shell/mYleinen.h"
#include "engine/shell/tuote.h"
#include "platform/richtext/richdocument.h"
#include "platform/text/vbnumbers.h"

#include <set>

namespace vb = platform::vb;

namespace {

// Fills the popup menu for a place in the text and carries out what is chosen from it. The Tutki_
// methods write captions, visibility and tags into Valikko, and the Valikko_ handlers later act on
// those tags, so a place must be examined before its commands are run. Sounds go out through the
// Soita callback, and help on a gap still open is charged through Pisteet to the score place of
// the active gap, or of the gaps in the passage played. The toolbar buttons reuse the same menu
// with parts of it hidden. The last methods build the info line from the score places and the
// count of solved gaps.
const QString Lomake = QStringLiteral("FrmAukko");

// The two products number their kinds of sound differently: the solution is kind 2 in Pelvio3 but
// 1 in Lindro. A new play command has to give both numbers.
int Lindro_laji(int pelvio, int lindro) { return mTuote::On_lindro() ? lindro : pelvio; }

}  // namespace

// New entries are copies of entry 0, so the list must never be empty. An existing entry is reused:
// its caption and tag are overwritten and it is shown again.
void Aukkomalli::Lisää_pykälät(std::vector<Valikkokohta>& kohdat, int i, const QString& otsikko, const QString& tag) {
  if (kohdat.size() < std::size_t(i) + 1) kohdat.resize(std::size_t(i) + 1, kohdat[0]);
  kohdat[std::size_t(i)].Teksti = otsikko;
  kohdat[std::size_t(i)].Tag = tag;
  kohdat[std::size_t(i)].Näkyvä = true;
}

// Decides what the word entry would play at P. In a choice group that is the clicked alternative;
// elsewhere, or if the alternative is solved or has no number, it is the word looked up in the
// dictionary. The entry starts hidden and is shown only when there is something to play.
void Aukkomalli::Tutki_klikattu_sana(std::int32_t P) {
  Valikko.SoitaSana.Näkyvä = false;
  if (Tila == Aukkotila::Valinta1) {
    Koodimuutos_käynnissä = true;
    Doc().setSelStart(P);
    const std::int16_t g = basAukkoField::Aukko_kohdassa(Kentät, P, Tila);
    // Brackets and slashes of a choice group have no entry number in their code, and a solved
    // group has nothing left to choose; both fall through to the dictionary search.
    if (g != 0 && Kentät[std::size_t(g)].Ratkaistu != -1 && basAukko::Aukon_numero_koodista(Kentät[std::size_t(g)].Koodi) != 0) {
      const QStringList osat = Kentät[std::size_t(g)].Koodi.split(u'#');
      const std::int16_t n = vb::CInt(vb::Val(osat.value(1)));
      // The code's parts are divided by #: the second is the entry number, the third the
      // distractor, whose sounds are numbered from 200. A code ending in #3#2 gives entry 3,
      // alternative 202; with only two parts it is the right answer, alternative 1.
      const std::int16_t vaihtoehto = osat.size() < 3 ? 1 : vb::CInt(vb::Val(osat[2]) + 200);
      // The trip through a number drops leading zeros: "012001001" becomes "12001001".
      Valikko.SoitaSana.Tag = vb::CStr(vb::CLng(vb::Val(basAukko::Muodosta_äänitunnus(n, Äänitunnus::Vastaus, vaihtoehto))));
      Valikko.SoitaSana.Teksti = QStringLiteral("Vaihtoehto");
      Valikko.SoitaSana.Näkyvä = true;
      return;
    }
  }
  std::int32_t q = P;
  for (int yritys = 0; yritys < 2; ++yritys) {
    const QString sana = basAukko::Poimi_sana_kohdasta(Doc().Text(), q);
    if (sana.isEmpty()) return;
    // Valikko_SoitaSana tells a dictionary word from an alternative by this caption. Changing
    // "Sana:" here without changing it there would play the word as the wrong kind of sound.
    Valikko.SoitaSana.Teksti = QStringLiteral("Sana: ") + sana;
    const std::int16_t e = mSanakirja::Etsi_vieras_sana(sana);
    if (e != 0) {
      Valikko.SoitaSana.Tag = QString::number(e);
      Valikko.SoitaSana.Näkyvä = true;
      return;
    }
  }
  Valikko.SoitaSana.Tag = QStringLiteral("0");
}

// Offers the grammar topics attached to the text box at P. The index is tested with Onko before
// the box is read, as a place outside the boxes gives 0.
void Aukkomalli::Tutki_koppi(std::int32_t P) {
  const std::int16_t b = basAukko::Elementti_kohdassa(Elementit(), Elementti::Laatikko, P);
  const auto& laatikot = Tehtävä.Rakenne.Laatikot;
  if (b == 0 || !laatikot.Onko(b) || laatikot[b].Pykälä.isEmpty()) {
    Valikko.TekstiPykälä[0].Näkyvä = false;
    Valikko.TekstiPykäläViiva.Näkyvä = false;
    return;
  }
  Valikko.TehtäväPykäläViiva.Näkyvä = true;
  QStringList osat;
  mYleinen::Jaa_osiin(laatikot[b].Pykälä, osat, QStringLiteral(";"));
  for (int i = 0; i < osat.size(); ++i) {
    // A topic without a name still gets its entry, with an empty caption but a working tag.
    const QVariant nimi = mYleinen::Hae_kielioppiaihe(osat[i], 0);
    Lisää_pykälät(Valikko.TekstiPykälä, i, nimi.isValid() ? nimi.toString() : QString(), osat[i]);
  }
}

// Has two separate jobs. With aukko false, kohta is a place in the text and the paragraph commands
// are prepared; with aukko true, it is a gap number, or a text field's number plus 1000, and the
// solution, help, dictionary and topic entries are. The second job can change kohta, so callers
// pass a variable of their own.
void Aukkomalli::Tutki_kuuntelu(std::int32_t& kohta, bool aukko) {
  platform::RichDocument& doc = Doc();
  auto& kappaleet = Tehtävä.Rakenne.Kappaleet;
  const auto tunnus = [](int u) { return basAukko::Muodosta_äänitunnus(static_cast<std::int16_t>(u), Äänitunnus::Kappale); };
  if (!aukko) {
    const std::int32_t P = kohta;
    std::int16_t u = basAukko::Elementti_kohdassa(Elementit(), Elementti::Kappale, P);
    // Outside the paragraphs only the whole text can be played, which starts from paragraph 1.
    if (u < 1) {
      Valikko.Play.Näkyvä = false;
      Valikko.PlayFrom.Näkyvä = false;
      Valikko.SoitaKokoKappale.Näkyvä = false;
      Valikko.SoitaKappaleenloppuun.Näkyvä = false;
      Valikko.SoitaKokoTeksti.Tag = tunnus(1);
    } else {
      Koodimuutos_käynnissä = true;
      // A paragraph with Edellisen_leike set has no start of its own, so the search goes back to
      // where its sound begins. From 4, with 4 and 3 both set and 3 having Jatka_taaksepäin -1, it
      // passes 3 and stops at 2 if 2 does not continue backwards.
      while (kappaleet.Onko(u) && kappaleet[u].Edellisen_leike != 0 && u > 1) {
        --u;
        if (kappaleet[u].Jatka_taaksepäin != -1) break;
      }
      Valikko.Play.Tag = tunnus(u);
      Valikko.Play.Näkyvä = true;
      Valikko.PlayFrom.Näkyvä = true;
      const QString teksti = doc.Text();
      int L = static_cast<int>(teksti.indexOf(QChar(10), kappaleet[u].Loppu)) + 1;
      // The last line has no line feed after it: indexOf gives -1, L becomes 0 and the end of the
      // text is used instead.
      if (L <= 0) L = static_cast<int>(teksti.size());
      std::int16_t w = 0;
      // Finds the last paragraph element of the line by stepping back over what stands at its end.
      // With the line feed at 120, L is 121 and places 119 down to 111 are tried.
      for (int v = 2; v <= 10; ++v) {
        w = basAukko::Elementti_kohdassa(Elementit(), Elementti::Kappale, L - v);
        // An element that plays with the previous one has no clip of its own to end at, so w moves
        // back to one that has, giving up once it is below u.
        if (w != 0 && kappaleet[w].Edellisen_leike != 0)
          while (w >= u && w > 0 && kappaleet.Onko(w) && kappaleet[w].Edellisen_leike != 0) --w;
        if (w != 0) break;
      }
      Valikko.SoitaKappaleenloppuun.Tag = tunnus(w);
      // When the line ends in the clip clicked, playing to its end would be the same as playing
      // that clip, so only one of the two is offered.
      Valikko.SoitaKappaleenloppuun.Näkyvä = vb::Val(Valikko.SoitaKappaleenloppuun.Tag) != vb::Val(Valikko.Play.Tag);
      // The same search from the other end: S is the place after the previous line feed, or 0 on
      // the first line, and d the first paragraph element within ten characters from there.
      int S = 0;
      if (kappaleet[u].Alku >= 1) S = static_cast<int>(teksti.lastIndexOf(QChar(10), kappaleet[u].Alku)) + 1;
      std::int16_t d = 0;
      for (int j = 1; j <= 10 && d == 0; ++j) d = basAukko::Elementti_kohdassa(Elementit(), Elementti::Kappale, S + j);
      Valikko.Play.Näkyvä = d != 1;
      // If the clicked paragraph is the first of its line, playing from it to the end equals
      // playing the whole line, which has its own entry below.
      if (d == u) Valikko.SoitaKappaleenloppuun.Näkyvä = false;
      // Kept in a member because Valikko_KokoKappale needs it as its end, long after this call has
      // returned.
      Kappaleen_loppuleike = vb::CLng(vb::Val(tunnus(w)));
      Valikko.SoitaKokoKappale.Tag = tunnus(d);
      // A line with a single clip begins and ends with the same number, and then the entry for the
      // whole of it adds nothing.
      Valikko.SoitaKokoKappale.Näkyvä = vb::Val(Valikko.SoitaKokoKappale.Tag) != Kappaleen_loppuleike;
      Valikko.SoitaKokoTeksti.Tag = tunnus(1);
    }
    if (mTuote::On_lindro()) return;
    Valikko.SoitaBG.Tag.clear();
    const std::int16_t k = basAukko::Elementti_kohdassa(Elementit(), Elementti::Aukko, P);
    if (k == 0) {
      Valikko.SoitaBG.Näkyvä = false;
      return;
    }
    // Elementti_kohdassa gives the gap's place in text order, while the records are found by
    // number; Järjestys turns one into the other. They differ as soon as some entry is not a gap
    // in this mode.
    const std::int16_t g = Järjestys[std::size_t(k)];
    const std::int16_t n = Aukon_kohta(g);
    // The context sentence can be played only for an entry that has context marks before or after
    // it.
    if (!Tehtävä.Kohdat.Onko(n) ||
        Tehtävä.Kohdat[n].Kontekstimerkit_ennen + Tehtävä.Kohdat[n].Kontekstimerkit_jälkeen == 0) {
      Valikko.SoitaBG.Näkyvä = false;
      return;
    }
    Valikko.SoitaBG.Näkyvä = true;
    Valikko.SoitaBG.Tag = basAukko::Muodosta_äänitunnus(n, Äänitunnus::Konteksti, 1,
                                                        std::size_t(n) < Kentät.size() ? Kentät[std::size_t(n)].Teksti : QString());
    return;
  }
  const bool lindro = mTuote::On_lindro();
  bool kenttä = false;
  std::int32_t t = kohta;
  // Field numbers arrive raised by 1000 to keep them apart from gap numbers: 1003 is field 3. The
  // plain number is also written back to the caller.
  if (t > 1000) {
    kenttä = true;
    t -= 1000;
    kohta = t;
  }
  std::int16_t n = static_cast<std::int16_t>(t);
  // In a choice group one entry has several records, so the record number must be turned into the
  // entry's. In the other modes the number is used as it is.
  if (Tila == Aukkotila::Valinta1 && t != 0 && !kenttä) n = Aukon_kohta(static_cast<std::int16_t>(t));
  Valikko.SoitaAukko.Näkyvä = true;
  if (n == 0) {
    Valikko.SoitaAukko.Näkyvä = false;
    Valikko.AukkoPykälä[0].Näkyvä = false;
    Valikko.Sanakirja.Tag = QString::number(doc.selStart());
    // Lindro offers the dictionary only while its bar button is on.
    Valikko.Sanakirja.Näkyvä = !(lindro && ikkuna_.Sanakirjapainike_pois());
    return;
  }
  const bool käyttökelpoinen = !kenttä && basAukko::Onko_aukkokenttä(Kentät, n);
  if (käyttökelpoinen) {
    Valikko.Apua.Näkyvä = !(lindro && ikkuna_.Apupainike_pois());
    // The tag tells Valikko_Sanakirja what to do: the word "Ratkaisu" looks up the answer of the
    // active gap and costs points, a number is a place in the text whose word is looked up free of
    // charge.
    Valikko.Sanakirja.Tag = Kentät[std::size_t(n)].Ratkaistu == 0 ? QStringLiteral("Ratkaisu") : QString::number(doc.selStart());
  } else {
    Valikko.Sanakirja.Tag = QString::number(doc.selStart());
    Valikko.Apua.Näkyvä = false;
  }
  QString data;
  if (kenttä) {
    const auto f = doc.field(int(t));
    data = f ? f->data : QString();
  }
  if (käyttökelpoinen) {
    Valikko.SoitaAukko.Teksti = QStringLiteral("Ratkaisu");
    const QString koodi = std::size_t(t) < Kentät.size() ? Kentät[std::size_t(t)].Koodi : QString();
    const QStringList osat = koodi.split(u'#');
    if (osat.size() == 2) {
      // With two parts in the code, a first part "o" is the right answer, alternative 1, and
      // another letter gives 201. Longer codes below take alternative 1 whichever distractor was
      // clicked, because the entry plays the solution.
      const std::int16_t vaihtoehto = osat[0].toLower() == QStringLiteral("o") ? 1 : 201;
      Valikko.SoitaAukko.Tag = basAukko::Muodosta_äänitunnus(vb::CInt(vb::Val(osat[1])), Äänitunnus::Vastaus, vaihtoehto);
    } else if (osat.size() >= 3) {
      Valikko.SoitaAukko.Tag = basAukko::Muodosta_äänitunnus(vb::CInt(vb::Val(osat[1])), Äänitunnus::Vastaus, 1);
    } else if (!koodi.isEmpty()) {
      Valikko.SoitaAukko.Tag = basAukko::Muodosta_äänitunnus(n, Äänitunnus::Vastaus, 1, Kentät[std::size_t(n)].Teksti);
    }
    // Lindro has no solution to play where the level has no gap clips.
    if (lindro && !basAukko::Aukkoleikkeitä()) Valikko.SoitaAukko.Näkyvä = false;
  } else if (kenttä && data.toLower().contains(QStringLiteral("ääninumero"))) {
    Valikko.SoitaAukko.Teksti = QStringLiteral("Ohje");
    // The field's data goes in whole. Valikko_SoitaAukko recognises the prefix in it and strips it
    // before playing.
    Valikko.SoitaAukko.Tag = data;
    Valikko.SoitaAukko.Näkyvä = true;
  } else {
    Valikko.SoitaAukko.Näkyvä = false;
  }
  if (lindro) return;
  Valikko.AukkoPykälä[0].Näkyvä = true;
  if (käyttökelpoinen) {
    const auto& K = Tehtävä.Kohdat[n].Aukkopykälät;
    if (!K.Onko(1)) {
      Valikko.AukkoPykälä[0].Näkyvä = false;
      Valikko.TehtäväPykäläViiva.Näkyvä = false;
      return;
    }
    // The entry's topics count from 1 and the menu's from 0, hence i - 1.
    for (int i = 1; i <= K.Yläraja(); ++i)
      Lisää_pykälät(Valikko.AukkoPykälä, i - 1, basAukko::Muodosta_pykälälinkin_otsikko(K[i].Teksti1, K[i].Teksti2),
                    K[i].Teksti1 + K[i].Teksti2);
    Valikko.TehtäväPykäläViiva.Näkyvä = true;
  } else if (kenttä) {
    const QString d = data.toLower();
    // Fields that play an instruction or give an extra hint hold no topic names, so nothing in
    // their data may be offered as a topic.
    if (d.contains(QStringLiteral("ääninumero")) || d.contains(QStringLiteral("lisävihje"))) {
      Valikko.AukkoPykälä[0].Näkyvä = false;
      Valikko.TehtäväPykäläViiva.Näkyvä = false;
      return;
    }
    QString lista = data;
    // A leading semicolon would make the first part empty and leave entry 0 without a topic.
    if (lista.startsWith(u';')) lista.remove(0, 1);
    QStringList osat;
    mYleinen::Jaa_osiin(lista, osat, QStringLiteral(";"));
    Lisää_pykälät(Valikko.AukkoPykälä, 0, basAukko::Muodosta_pykälälinkin_otsikko(osat.value(0), {}), osat.value(0));
    for (int i = 1; i < osat.size(); ++i) {
      if (osat[i].toLower().contains(QStringLiteral("id="))) continue;
      Lisää_pykälät(Valikko.AukkoPykälä, i, basAukko::Muodosta_pykälälinkin_otsikko(osat[i], {}), osat[i]);
    }
    Valikko.TehtäväPykäläViiva.Näkyvä = true;
  } else {
    Valikko.AukkoPykälä[0].Näkyvä = false;
    Valikko.TehtäväPykäläViiva.Näkyvä = false;
  }
}

// ---- listening

namespace {

// Decides whether help still costs. Record 0 is no gap, and the bounds are tested before the
// record is read, so a call without an active gap costs nothing.
bool Aukko_ratkaisematta(const Aukkokentät& kentät, int n) {
  return n > 0 && std::size_t(n) < kentät.size() && kentät[std::size_t(n)].Ratkaistu == 0;
}

}  // namespace

void Aukkomalli::Valikko_SoitaAukko() {
  const QString tag = Valikko.SoitaAukko.Tag;
  // Instructions share this menu entry with solutions but are free, so they have to leave before
  // the charge. "Ääninumero:10121004" is played as 10121004 with kind 4.
  if (tag.toLower().contains(QStringLiteral("ääninumero:"))) {
    if (Soita) Soita(tag.toLower().remove(QStringLiteral("ääninumero:")), -2, 4);
    return;
  }
  // The charge goes to the active gap, although the sound comes from the tag prepared for the
  // place clicked.
  const std::int16_t n = Aukon_kohta(Aktiivinen_aukko);
  if (Aukko_ratkaisematta(Kentät, n)) Pisteet(Pistenumero(n), Pistetapahtuma::Kuuntelu, 100.0f);
  if (Soita) Soita(tag, -2, Lindro_laji(2, 1));
}

void Aukkomalli::Valikko_SoitaBG() {
  if (Soita) Soita(Valikko.SoitaBG.Tag, -2, 3);
  const std::int16_t n = Aukon_kohta(Aktiivinen_aukko);
  // Hearing the sentence around the gap gives away less than the solution and has a weight of its
  // own instead of the full 100 percent.
  if (Aukko_ratkaisematta(Kentät, n)) Pisteet(Pistenumero(n), Pistetapahtuma::Kuuntelu, Kuuntelupaino_konteksti);
}

void Aukkomalli::Valikko_SoitaSana() {
  if (!Soita) return;
  if (Valikko.SoitaSana.Teksti.toLower().contains(QStringLiteral("sana:")))
    Soita(Valikko.SoitaSana.Tag, -2, Lindro_laji(6, 5));
  else
    Soita(Valikko.SoitaSana.Tag, -2, Lindro_laji(2, 1));
}

// Plays from the clicked paragraph and first charges the unsolved gaps it passes over. The charge
// comes before the sound, and a gap counts if it lies between the start of this paragraph and the
// end of the last one tied to it.
void Aukkomalli::Valikko_PlayFrom() {
  auto& kappaleet = Tehtävä.Rakenne.Kappaleet;
  const QString tag = Valikko.Play.Tag;
  // The last three digits of a paragraph tag are its number, so a tag ending in 004 means
  // paragraph 4.
  int i = vb::CInt(vb::Val(tag.right(3)));
  const std::int32_t A = kappaleet.Onko(i) ? kappaleet[i].Alku : 0;
  while (kappaleet.Onko(i) && kappaleet[i].Jatka_taaksepäin == -1) ++i;
  const std::int32_t E = kappaleet.Onko(i) ? kappaleet[i].Loppu : 0;
  Koodimuutos_käynnissä = true;
  ikkuna_.Aseta_muokkaustila(2);
  // The loop walks character by character and meets the same gap many times, and several gaps can
  // share one score place. The set makes sure a place is charged once.
  std::set<int> veloitetut;
  for (std::int32_t j = A; j <= E; ++j) {
    const std::int16_t g = basAukkoField::Aukko_kohdassa(Kentät, j, Tila);
    if (g == 0 || !basAukko::Onko_aukkokenttä(Kentät, g)) continue;
    const std::int16_t n = Aukon_kohta(g);
    const std::int16_t s = Pistenumero(n);
    if (veloitetut.count(s)) continue;
    veloitetut.insert(s);
    if (Aukko_ratkaisematta(Kentät, n)) Pisteet(s, Pistetapahtuma::Kuuntelu, Kuuntelupaino_virke);
  }
  Koodimuutos_käynnissä = false;
  // The charges may have gone to other gaps, so the meter is drawn again for the active one. Place
  // 0 holds the sums of the exercise, which is why it is passed as the total.
  const auto& paikat = mPisteytys::Pistepaikat;
  const std::int16_t s = Pistenumero(Aukon_kohta(Aktiivinen_aukko));
  if (!paikat.empty() && s >= 0 && std::size_t(s) < paikat.size())
    ikkuna_.Päivitä_pistemittari(paikat[std::size_t(s)].Jäljellä, paikat[0].Jäljellä);
  if (Soita) Soita(tag, -2, Lindro_laji(1, 0));
}

void Aukkomalli::Valikko_KappaleenLoppuun() {
  if (Soita) Soita(Valikko.Play.Tag, vb::CLng(vb::Val(Valikko.SoitaKappaleenloppuun.Tag)), Lindro_laji(1, 0));
}
// Relies on the tag and the end clip left by the latest Tutki_kuuntelu for a place in the text.
void Aukkomalli::Valikko_KokoKappale() {
  if (Soita) Soita(Valikko.SoitaKokoKappale.Tag, Kappaleen_loppuleike, Lindro_laji(1, 0));
}
void Aukkomalli::Valikko_Play() {
  if (Soita) Soita(Valikko.Play.Tag, -1, Lindro_laji(1, 0));
}
void Aukkomalli::Valikko_KokoTeksti() {
  if (Soita) Soita(Valikko.SoitaKokoTeksti.Tag, -1, Lindro_laji(1, 0));
}

// The queue's timer goes off first, or it could start the next clip just after the current one was
// silenced. The player gets a stop command only if it has a file loaded and is playing or paused.
void Aukkomalli::Valikko_Stop() {
  mSounds::Ajastin& jono = mSounds::Timer_Äänisoitto();
  if (jono.Enabled()) {
    jono.Aseta_Enabled(false);
    mSounds::Lopeta_äänet();
  }
  mSounds::Äänijonon_kohta = 0;
  mSounds::Leikesoitin& soitin = mSounds::MCISoitin();
  if (!soitin.Tiedostonimi().isEmpty()) {
    mSounds::Lopeta_äänet();
    const QString tila = basAukko::Soittimen_tila(soitin);
    if (tila == basAukko::MCI_tila_tauko || tila == basAukko::MCI_tila_soi)
      soitin.Komento(mTuote::On_lindro() ? QStringLiteral("Stop") : basAukko::MCI_pysäytä);
  }
}

// ---- help, dictionary, grammar

void Aukkomalli::Valikko_Apua() {
  // Help belongs to a gap; without an active one there is neither a page to show nor a place to
  // charge.
  if (Aktiivinen_aukko == 0) return;
  const std::int16_t n = Aukon_kohta(Aktiivinen_aukko);
  if (Aukko_ratkaisematta(Kentät, n)) Pisteet(Pistenumero(n), Pistetapahtuma::Apu, 100.0f);
  if (std::size_t(n) < Kentät.size())
    Aukon_palvelut::Näytä_aukon_apusivu(n, QString(), Kentät[std::size_t(n)].Konteksti_ennen,
                                        Kentät[std::size_t(n)].Konteksti_jälkeen);
  // The help page takes the focus, and the pupil should be able to type on in the gap afterwards.
  ikkuna_.Anna_fokus();
}

// Acts on the tag left by Tutki_kuuntelu. A place in the text opens the word found there without
// cost; "Ratkaisu" is charged and looks up the active gap, by the entry's first translation in the
// typing and bank modes and by the answer itself in a choice group.
void Aukkomalli::Valikko_Sanakirja() {
  const QString T = Valikko.Sanakirja.Tag;
  if (T != QStringLiteral("Ratkaisu")) {
    std::int32_t p = vb::CLng(vb::Val(T));
    const QString sana = basAukko::Poimi_sana_kohdasta(Doc().Text(), p);
    Aukon_palvelut::Avaa_sanakirja(sana, 2, 0);
    return;
  }
  const std::int16_t g = Aktiivinen_aukko;
  if (g <= 0 || std::size_t(g) >= Kentät.size()) return;
  if (Tila != Aukkotila::Valinta1) {
    // If the entry does not exist an empty table stands in for it. Both branches then give a
    // temporary, which the const reference keeps alive to the end of the block.
    const auto& s = Tehtävä.Kohdat.Onko(g) ? Tehtävä.Kohdat[g].Suomennokset : Tietuetaulukko<QString>{};
    const QString sana = s.Onko(0) ? s[0] : QString();
    Pisteet(Pistenumero(g), Pistetapahtuma::Sanakirja, 100.0f);
    Aukon_palvelut::Avaa_sanakirja(sana, 1, 0);
    return;
  }
  // The choice group's gap shows the right answer.
  const QString sana = Kentät[std::size_t(g)].Teksti;
  const std::int16_t n = Aukon_kohta(g);
  Pisteet(Pistenumero(n), Pistetapahtuma::Sanakirja, 100.0f);
  Aukon_palvelut::Avaa_sanakirja(sana, 2, 0);
}

// Only the exercise's own topic link can come without a tag, and it then sends command 16.
// Otherwise command 6 carries the topic's tag.
void Aukkomalli::Valikko_Pykälä(const QString& tag, bool tehtävä) {
  if (tehtävä && tag.isEmpty()) mSendMessage::Lähetä_komento(16, Lomake);
  else mSendMessage::Lähetä_komento(6, Lomake, tag);
}

// Without an output nothing of the submenu can be heard, and a solution or
// sentence chosen there would still cost its share: the entries go as the
// toolbar's listening button does. The pupil's own sound switch is kept for
// the machines that have one.
bool Aukkomalli::Kuuntelu_tarjolla() {
  return mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Äänet_käytössä == 1 && mSounds::Ei_toistolaitetta == 0;
}

// The toolbar's listening button opens the popup as if the middle of the active gap had been
// clicked, cut down to the listening commands. Both passes of Tutki_kuuntelu are needed, one for
// the paragraph and one for the solution.
void Aukkomalli::Kuuntelu() {
  if (Aktiivinen_aukko == 0 || !Kuuntelu_tarjolla()) return;
  const AukkokenttäTietue& k = Kentät[std::size_t(Aktiivinen_aukko)];
  // A gap at 10 with 6 characters is examined at 13, so that the place falls inside the word and
  // not on its edge.
  Tutki_klikattu_sana(vb::CLng(k.Alku + k.Teksti.size() / 2.0));
  std::int32_t p = k.Alku;
  Tutki_kuuntelu(p, false);
  std::int32_t g = Aktiivinen_aukko;
  Tutki_kuuntelu(g, true);
  Valikko.kuuntele.Näkyvä = true;
  Valikko.SoitaAukko.Teksti = QStringLiteral("Ratkaisu");
  Valikko.Stop.Näkyvä = true;
  // These are hidden only after the examining, which shows some of them itself.
  Valikko.Kielioppi.Näkyvä = false;
  Valikko.Sanakirja.Näkyvä = false;
  Valikko.Apua.Näkyvä = false;
  ikkuna_.Näytä_ponnahdusvalikko();
  // Nothing in the examining methods shows the grammar entry again, so it is restored here once
  // the popup has been called; Lindro keeps it hidden.
  Valikko.Kielioppi.Näkyvä = !mTuote::On_lindro();
}

// Unlike the menu's dictionary command this one costs nothing: it looks up the word at the place
// last stored in the tag.
void Aukkomalli::Sanakirja() {
  std::int32_t p = vb::CLng(vb::Val(Valikko.Sanakirja.Tag));
  const QString sana = basAukko::Poimi_sana_kohdasta(Doc().Text(), p);
  Aukon_palvelut::Avaa_sanakirja(sana, 2, 0);
  ikkuna_.Anna_fokus();
}

// Opens the same popup with the listening, dictionary, help and topic entries taken out. Nothing
// is put back afterwards, so the next examining has to show what it needs.
void Aukkomalli::Tarmelo() {
  Valikko.kuuntele.Näkyvä = false;
  Valikko.Stop.Näkyvä = false;
  Valikko.Sanakirja.Näkyvä = false;
  Valikko.Apua.Näkyvä = false;
  Valikko.TehtäväPykäläViiva.Näkyvä = false;
  Valikko.TekstiPykäläViiva.Näkyvä = false;
  for (Valikkokohta& k : Valikko.AukkoPykälä) k.Näkyvä = false;
  for (Valikkokohta& k : Valikko.TekstiPykälä) k.Näkyvä = false;
  ikkuna_.Näytä_ponnahdusvalikko();
}

// ---- info line

QString Aukkomalli::Tulosrivi() const {
  // -1 means that no gap is open any more, and the line then shows the full number, for example "1
  // / 1".
  const int ratkaistu = Ratkaistut_aukot == -1 ? Aukkojen_määrä : Ratkaistut_aukot;
  const auto& paikat = mPisteytys::Pistepaikat;
  const double nykyinen = paikat.empty() ? 0 : paikat[0].Ansaitut;
  const auto& tulokset = mYleisetTolp::Oppilastulokset.Harjoitustulokset;
  const int numero = mHarjoitukset::Nykyinen_harjoitus;
  // A part of a three-part entry shows that part's best, not the packed
  // value that keeps all three.
  const double paras = mHarjoitukset::Tripla_osa != 0
                           ? mYleisetTolp::Hae_harjoituksen_tulos(mHarjoitukset::Nykyinen_harjoitus,
                                                                  mHarjoitukset::Tripla_osa)
                       : numero >= 0 && std::size_t(numero) < tulokset.size() ? tulokset[std::size_t(numero)]
                                                                               : 0;
  // Builds one part of the line: a code back to normal style, the label, a code for the value's
  // style and the value, as in "#n000   Paras tulos: #V10085,3". Opening with the normal style
  // keeps the previous value's look off the label.
  const auto osa = [](const QString& nimike, QChar kirjain, const QString& arvo) {
    return mYleinen::Muotoilukoodi(u'n', 0) + nimike + mYleinen::Muotoilukoodi(kirjain.unicode(), 4) + arvo;
  };
  return osa(QStringLiteral("Tulos: "), u'v', vb::Format(nykyinen, "0.0")) +
         osa(QStringLiteral("   Paras tulos: "), u'V', vb::Format(paras, "0.0")) +
         osa(QStringLiteral("   Ratkaistu: "), u'v',
             QString::number(ratkaistu) + QStringLiteral(" / ") + QString::number(Aukkojen_määrä)) +
         osa(QStringLiteral("   ¤Aihe: "), u'K', mHarjoitukset::Nykyinen_aihe + QStringLiteral("¤"));
}

void Aukkomalli::AsetaINFO() {
  // While the timer runs a passing message is on show, and the permanent line must not wipe it
  // out.
  if (ikkuna_.Infoajastin_käy()) return;
  ikkuna_.Aseta_pysyvä_infoteksti(Tulosrivi());
}

// Counting and refreshing belong together, so the line never lags a gap behind. It must not be
// called after the counter has become -1, since the increment would turn a finished exercise into
// 0 solved.
void Aukkomalli::Laske_ratkaistu() {
  ++Ratkaistut_aukot;
  AsetaINFO();
}

// The caller's string itself gets the format codes in front, so passing it in twice would add them
// twice. While an earlier message is still showing, the string is left alone and nothing appears.
void Aukkomalli::MuutaInforiviä(QString& teksti) {
  if (ikkuna_.Infoajastin_käy()) return;
  teksti = mYleinen::Muotoilukoodi(u'C', 0) + mYleinen::Muotoilukoodi(u'n', 0) + mYleinen::Muotoilukoodi(u'o', 4) + teksti;
  ikkuna_.Näytä_infoteksti(teksti);
}
