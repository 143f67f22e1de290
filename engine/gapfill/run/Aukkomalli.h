#pragma once
// The run of a gap-fill exercise behind its window: the gap records and the
// gaps' order, the active gap, the counts, the labels of the side panel and
// the hint boxes, the popup menu's entries, and the rules of every way of
// answering (typing, dropping a word, choosing in the text or from the
// options) down to the check, the score events and the marks in the text.
// The window shows the text control, mirrors the labels and forwards its
// events; "solved" lives in the gap records, not in a colour.
#include "engine/gapfill/Aukkotehtävä.h"
#include "engine/gapfill/run/AukkokenttäTietue.h"
#include "engine/gapfill/run/Aukkoikkuna.h"
#include "engine/gapfill/run/basAukko_elementit.h"
#include "engine/gapfill/run/basAukko_tilat.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

namespace platform {
class RichDocument;
}

// One label of the side panel or one hint box, as the window shows it.
// Places and sizes in twips; an auto-sized label takes its text's size.
struct Lappu {
  QString Teksti;
  QString Tag;
  std::int32_t Väri = 0;
  bool Lihava = false;
  bool Näkyvä = false;
  bool Käytössä = true;
  QString Fontti = QStringLiteral("Arial");
  double Koko = 8.25;
  bool Automaattikoko = true;
  double Vasen = 0, Ylä = 0, Leveys = 0, Korkeus = 0;
};

// One entry of the popup menu.
struct Valikkokohta {
  Valikkokohta() = default;
  Valikkokohta(const QString& teksti, const QString& tag = {}, bool näkyvä = true)
      : Teksti(teksti), Tag(tag), Näkyvä(näkyvä) {}
  QString Teksti;
  QString Tag;
  bool Näkyvä = true;
};

struct Aukkovalikko {
  Valikkokohta kuuntele{QStringLiteral("Kuuntele")};
  Valikkokohta SoitaAukko{QStringLiteral("Ratkaisu")};
  Valikkokohta SoitaBG{QStringLiteral("Konteksti")};
  Valikkokohta SoitaSana{QStringLiteral("Sana")};
  Valikkokohta PlayFrom{QStringLiteral("Virke")};
  Valikkokohta SoitaKappaleenloppuun{QStringLiteral("Kappaleen loppuun")};
  Valikkokohta SoitaKokoKappale{QStringLiteral("Koko kappale")};
  Valikkokohta Play{QStringLiteral("Tekstin loppuun")};
  Valikkokohta SoitaKokoTeksti{QStringLiteral("Koko teksti")};
  Valikkokohta Stop{QStringLiteral("Pysäytä")};
  Valikkokohta Kielioppi{QStringLiteral("Kielioppi")};
  std::vector<Valikkokohta> AukkoPykälä{{QStringLiteral("AukkoPykälä")}};
  Valikkokohta TekstiPykäläViiva{QStringLiteral("-")};
  std::vector<Valikkokohta> TekstiPykälä{{QStringLiteral("TekstiPykälä")}};
  Valikkokohta TehtäväPykäläViiva{QStringLiteral("-")};
  std::vector<Valikkokohta> TehtäväPykälä{{QStringLiteral("TehtäväPykälä")}};
  Valikkokohta Sanakirja{QStringLiteral("Sanakirja")};
  Valikkokohta Apua{QStringLiteral("Apunäyttö")};
};

// The layout the window gave the side panel and the text control (twips).
struct Aukkoasettelu {
  double Paneelin_leveys = 3000, Paneelin_korkeus = 6000;
  double Paneelin_sisäleveys = 3000, Paneelin_sisäkorkeus = 6000;
  bool Paneeli_näkyvissä = false;
  double Tekstin_leveys = 9000;  // of the text control, the hint boxes' container
};

// Colours of the marks (&H00BBGGRR).
struct Aukkovärit {
  std::int32_t Väärin = 0xFF;
  std::int32_t Oikein = 0x8000;
  std::int32_t Osittain = 0xFFFF;
  std::int32_t Valittu = 0xFF0000;
  std::int32_t Aktiivinen_aukko = 0xFFC0C0;
  std::int32_t Aktiivinen_valinta = 0xFF0000;
  std::int32_t Valintaryhmä = 0xFF8080;
};

class Aukkomalli {
public:
  explicit Aukkomalli(Aukkoikkuna& ikkuna);

  // Score events (item's score number, event, weight); the scoring module by
  // default.
  std::function<void(std::int16_t kohta, std::int16_t tapahtuma, float paino)> Pisteytä;
  // Clip play (id, end mark, clip kind) -> play time in ms; the engine's
  // clip player on the helper window's player by default.
  std::function<std::int32_t(const QString& tunnus, std::int32_t loppu, std::int32_t laji)> Soita;
  // Hundredths of a second since midnight (double clicks by two clicks).
  std::function<std::int32_t()> Kello;

  // ---- load and first activation
  // The run's state as every load starts it; the mode from the current
  // exercise and the colours from the colour set.
  void Aloita_lataus();
  // Gap records from the fields of the loaded text; the count of gaps.
  std::int16_t Luo_aukkokentät();
  void Numeroi_pistekohdat();
  // Titles of the score slots 0..count: each gap's first grammar link, or the
  // task's.
  QStringList Pistepaikkojen_otsikot() const;
  void Lue_tila_asetukset();
  // The mode's set-up at load (word labels, word bank, choice groups,
  // options) and the read-only text of the modes that answer by choosing.
  void Valmistele_tila();
  // A failed load: no gaps, the mode -1.
  void Lataus_epäonnistui();
  // Gap fillers and number labels (first activation).
  void Valmistele_aukot();
  // The mode's instructions cut from the record's instructions document,
  // as a stored rich text; a fixed message when the section is missing.
  QString Hae_tilaohje();
  // The rest of the first activation once the instruction block stands at
  // the top: the first gap active and the mode's labels placed.
  void Aloita_näyttö();

  // ---- the text control's events
  void Teksti_muuttui();
  void Valinta_muuttui();
  // The caret to p, nothing selected. The selection handler runs also when
  // the caret stood there already: it is what opens the gap there.
  void Aseta_kohdistin(std::int32_t p);
  // The position behind the last character of gap g's answer that is no
  // filler or space (the gap's first typing position when it holds none).
  std::int32_t Vastauksen_loppu(std::int16_t g);
  // The position behind the last character of what gap g holds that is no
  // filler: the end of what the pupil typed there, her spaces with it.
  std::int32_t Kirjoituksen_loppu(std::int16_t g);
  // Where typing in gap g goes on when a key brings the caret back into it:
  // where the caret last stood in it, as far as its typed text reaches, or
  // the end of that text when the caret was never there.
  std::int32_t Kirjoituksen_kohta(std::int16_t g);
  // Gap g holds an answer a check found wrong, untouched since.
  bool Vanha_vastaus(std::int16_t g) const;
  // The caret into gap g as the pupil comes to it: at its first typing
  // position, or, over an answer a check found wrong, that whole answer
  // selected, so that the first letter replaces it and the pupil sees that
  // it will (an arrow key, Home or End drops the selection).
  void Tule_aukkoon(std::int16_t g);
  void Näppäin_alas(int& näppäin, int vaihto, bool caps_lock);
  void Merkki_painettu(int& merkki);
  void Napsautus();
  void Kaksoisnapsautus();
  // kohta: the caret position under the pointer (-1 none); kenttä: the text
  // field at the caret afterwards (0 none).
  void Hiiri_alas(int painike, std::int32_t kohta, int kenttä, bool testitila);
  void Hiiri_liikkuu(std::int32_t kohta);
  void Vieritetty();
  // Timer1.
  void Päivitä();

  // ---- answering
  bool Tarkista_vastaus(std::int16_t g, QString& vastaus);
  bool Pudota_sana_aukkoon(std::int16_t g);
  void Aktivoi_aukko(std::int16_t a);
  void Vaihda_aktiivinen_aukkokohta(std::int16_t g);
  void Korosta_aktiivinen_aukko(std::int16_t p);
  void Aukkoa_muokattu(std::int16_t g);
  void Tehtävä_ratkaistu();
  // The answer clip of gap n, and its context clip after it.
  void Soita_vastauksen_leike(std::int16_t n, const QString& vastaus);
  // The mode's first refresh and what Timer1 does after it.
  void Valinta1_korostus();
  std::int16_t Aukon_kohta(std::int16_t g) const;  // the item a gap record speaks for

  // ---- labels
  void Vaihtoehto_napsautettu(int i);
  void Vaihtoehto_kaksoisnapsautettu(int i);
  void Vaihtoehto_hiiri_alas(int i, int painike, float x, float y);
  // A move with the left button held: true when a drag of the option begins.
  bool Vaihtoehto_raahaus_alkaa(int i, int painike, float x, float y);
  void Vaihtoehto_hiiri_ylös(int i, int painike);
  void Sana_raahattu_ylle(int i, int lähde);
  void Sana_hiiri_alas(int i, int painike, bool testitila);
  void Sana_hiiri_liikkuu(int i);
  void Vihje_napsautettu(int i);
  // A drag over the text: the icon the pointer should show (true "Drop").
  bool Raahaus_tekstin_yllä(bool vaihtoehto, int lähde, std::int32_t kohta);
  // A drop on the text at a caret position; the source's caption and index.
  void Pudotus_tekstiin(bool vaihtoehto, int lähde, const QString& teksti, std::int32_t kohta);

  // ---- layout of the labels
  void Asettele_vihjeet(bool myöhempi);
  void Sijoita_vihjesanat();
  void Asettele_vaihtoehdot();
  void Päivitä_sanapankki();
  // The option and number labels at load (Valinta2).
  void Luo_vaihtoehdot_tilaan();
  // Aukko2's numbered hint words at load.
  void Luo_vihjesanat_tilaan();
  // The choice groups in the text at load (Valinta1).
  void Luo_valintaryhmät();
  // The word bank's labels at load (Cloze2).
  void Luo_sanapankki_tilaan();
  // Positions in the gap order of the first and the last gap in view.
  std::int16_t Etsi_näkyvät_aukot(std::int16_t& ensimmäinen);
  // The next unsolved gap outside the bank's range, as the bank's next word.
  QString Seuraava_pankin_aukko();
  void Aseta_vierityspalkin_alue(double tekstin_korkeus);

  // ---- popup menu, listening, help and dictionary
  void Tutki_klikattu_sana(std::int32_t kohta);
  void Tutki_koppi(std::int32_t kohta);
  void Tutki_kuuntelu(std::int32_t& kohta, bool aukko);
  void Valikko_SoitaAukko();
  void Valikko_SoitaBG();
  void Valikko_SoitaSana();
  void Valikko_PlayFrom();
  void Valikko_KappaleenLoppuun();
  void Valikko_KokoKappale();
  void Valikko_Play();
  void Valikko_KokoTeksti();
  void Valikko_Stop();
  void Valikko_Apua();
  void Valikko_Sanakirja();
  void Valikko_Pykälä(const QString& tag, bool tehtävä);
  void Kuuntelu();      // the toolbar's listening button
  void Sanakirja();     // the toolbar's dictionary button
  void Tarmelo();       // the toolbar's textbook button

  // ---- info line
  void AsetaINFO();
  // One more gap solved, shown on the info line at once.
  void Laske_ratkaistu();
  void MuutaInforiviä(QString& teksti);
  QString Tulosrivi() const;
  // The gap an option or a word label belongs to (the first part of its tag).
  std::int16_t Lapun_aukko(const Lappu& lappu) const;

  // ---- state
  AukkotehtäväTietue& Tehtävä;
  std::int16_t Tila = Aukkotila::Ei_aukkoja;
  std::int16_t Aukkojen_määrä = 0;
  std::int16_t Ratkaistut_aukot = 0;
  std::int16_t Aktiivinen_aukko = 0;
  std::int16_t Edellinen_aukko = 0;
  std::int16_t Valittu_kohta = 0;
  std::int16_t Päivitettävä_kohta = -1;
  std::int32_t Tekstin_pituus = 0;
  bool Koodimuutos_käynnissä = false;
  bool Valintatapahtumat_pois = false;
  bool Lisäys_ennen_aukkoa = false;
  bool Päivitys_käynnissä = false;
  bool Linkki_hiirellä = false;
  bool Ikkuna_valmis = false;
  bool Kansikuva_näkyvissä = false;
  QString Täyte = QString(QChar(0xA0));
  std::int16_t Aukon_leveystapa = 3;
  std::int16_t Kuuntelupaino_konteksti = 70;
  std::int16_t Kuuntelupaino_virke = 50;
  bool Numerointi_Oletus = false, Poista_Numerointi = false, Piilota_vihje = false;
  bool Pois_1_mukaan = false, Pois_2_mukaan = true;
  std::int16_t Sanapankin_alaraja = 0, Sanapankin_yläraja = 0, Sanapankin_rivit = 0;
  QString Raahattava_sana;
  std::int32_t Valinnan_alku = 0, Valinnan_pituus = 0;
  std::int32_t Kappaleen_loppuleike = 0;
  bool Erikoismerkki_odottaa = false;
  QString Erikoismerkin_koodi = QStringLiteral("0");
  bool Näppäily_kesken = false;
  // The active gap when the left button went down in the text: a click
  // that comes into another gap comes to it as Tule_aukkoon says, and so
  // does one in the gap while it showed its old answer selected.
  std::int16_t Aukko_ennen_napsautusta = 0;
  bool Vanha_valittuna_napsautettaessa = false;
  // The gap the caret last stood in, and where, from the gap's start (the
  // gaps behind a change move, this does not).
  std::int16_t Viimeisin_aukko = 0;
  std::int32_t Viimeisin_kohta = 0;
  std::int32_t Klikkausaika = 0;
  std::int16_t Klikkausaukko = 0;
  std::int32_t Painallus_X = -1, Painallus_Y = -1;
  Aukkokentät Kentät;
  std::vector<std::int16_t> Järjestys{0};

  Aukkovärit Värit;
  Aukkoasettelu Asettelu;
  // SANA, Lbl_YOVaihtoehto, Lbl_Vihje and lbl_Sana: element 0 is the
  // template, as the window's design element.
  std::vector<Lappu> Sanat;
  std::vector<Lappu> Vaihtoehdot;
  std::vector<Lappu> Numerot;
  std::vector<Lappu> Vihjeet;
  Aukkovalikko Valikko;

  Aukkotekstin_elementit Elementit();
  Aukkoikkuna& Ikkuna() { return ikkuna_; }

private:
  platform::RichDocument& Doc();
  // The listening entries and the stop entry are offered: the sound switch
  // is on and the machine has an output to play them on.
  static bool Kuuntelu_tarjolla();
  // The answers are typed into the gaps (Aukko1, Aukko2, Cloze1, Cloze3,
  // Muunnos).
  bool Kirjoitustila() const;
  bool Kuuluu_tilaan(int n) const;
  void Valitse(std::int32_t alku, std::int32_t pituus);
  void Aseta_aukon_teksti(std::int16_t g, const QString& teksti);
  QString Aukon_teksti(std::int16_t g);
  QString Muodosta_aukon_täyte(std::int16_t n);
  void Merkitse_väärä_vastaus(const QString& vastaus, std::int16_t g);
  void Merkitse_oikea_vastaus(std::int16_t g);
  void Poista_valintasanat(std::int16_t n);
  void Kuvaa_tekstialue();
  void Piilota_kansikuva();
  void Pisteet(std::int16_t pistenumero, std::int16_t tapahtuma, float paino);
  std::int16_t Pistenumero(std::int16_t kohta) const;
  QRectF Aukon_paikka(std::int16_t g) const;
  double Aukon_näyttöpaikka(std::int16_t g, int laji) const;
  void Enter_tarkistus(std::int16_t G, int& merkki);
  // Gap g active with the highlight on it, also when the active gap was
  // assigned without moving the highlight.
  void Korosta_aktiivisena(std::int16_t g);
  void Poista_merkki(bool askelpalautin, std::int32_t P, std::int32_t L, std::int16_t G);
  // Takes the check's stars out of gap G, the caret P and selection length
  // L kept on the same letters; true when there were any.
  bool Poista_tähdet(std::int16_t G, std::int32_t& P, std::int32_t& L);
  void Kirjoita_merkki(int merkki, std::int16_t G);
  void Tulosta_erikoismerkki(int näppäin, int vaihto, bool caps_lock);
  int Laske_tekstirivit(Lappu& lappu, const QString& teksti, double leveys, double& koko);
  void Mitoita(Lappu& lappu) const;
  void Korosta_sana(int j);
  void Lisää_pykälät(std::vector<Valikkokohta>& kohdat, int alku, const QString& otsikko, const QString& tag);

  Aukkoikkuna& ikkuna_;
};
