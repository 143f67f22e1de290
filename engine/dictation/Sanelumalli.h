#pragma once
// The run of the dictation exercise behind its answer fields: which fields
// hold unchecked text and which are finished, the counts, the special-letter
// keys, Tab between open fields, what focusing a field plays, and the Enter
// check that marks, scores and moves on. The dictation window shows the
// fields and forwards their events; "finished" lives here, not in a Tag.
#include "engine/dictation/Sanelun_tarkistus.h"
#include "engine/scoring/mPisteytys.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

// What the dictation run asks of its window. Anna_fokus gives the field the
// focus, and the window's focus handler calls Kenttä_sai_fokuksen at once,
// inside the call.
class Saneluikkuna {
public:
  virtual ~Saneluikkuna() = default;
  virtual QString Kentän_teksti(int k) const = 0;
  // The field's whole text replaced (its change handler runs as usual).
  virtual void Kirjoita_kenttä(int k, const Värillinen_teksti& teksti) = 0;
  // A finished field: locked, out of the tab order.
  virtual void Lukitse_kenttä(int k) = 0;
  // A finished sentence moved into its feedback box, shown borderless.
  virtual void Siirrä_palautelaatikkoon(int k) = 0;
  virtual bool Palautelaatikko_näkyvissä(int k) const = 0;
  virtual void Fokus_palautelaatikolle(int k) = 0;
  // The speaker button of field k shows picture `kuvanumero` of the word
  // pictures; `valintakuvaan` also puts it into the enlarged speaker picture.
  virtual void Näytä_kuva(int k, std::int16_t kuvanumero, bool valintakuvaan) = 0;
  virtual void Piilota_kaiutinkehys() = 0;
  virtual void Anna_fokus(int k) = 0;
  // The whole text of field k selected.
  virtual void Valitse_vastaus(int k) = 0;
  virtual void Fokus_paneelille() = 0;
  virtual void Sijoita_valintakehykset(int k) = 0;
  // Both frames stand on field k and its speaker.
  virtual bool Kehykset_kentällä(int k) const = 0;
  virtual void Piilota_valintakehykset() = 0;
  virtual void Lopeta_äänet() = 0;
  // A word clip (mSounds::Soita_ääni with kind 1) and its flag.
  virtual void Soita_ääni(std::int16_t leike, std::int32_t lippu) = 0;
  virtual void Päivitä_pistemittari(float arvo, float täysi) = 0;
  virtual void Näytä_INFO(int k) = 0;
  // The end timer on, the toolbar in its feedback preset, the bars redrawn.
  virtual void Harjoitus_valmis() = 0;
};

// Shift states of the key events.
namespace Näppäintila {
constexpr int Vaihto = 1, Ctrl = 2, Alt = 4;
}

class Sanelumalli {
public:
  explicit Sanelumalli(Saneluikkuna& ikkuna);

  // Score events: (item, event, weight); the scoring module by default.
  std::function<void(std::int16_t kohta, std::int16_t tapahtuma, float paino)> Pisteytä;
  // An event counted without a penalty (item, event); the scoring module by
  // default.
  std::function<void(std::int16_t kohta, std::int16_t tapahtuma)> Kirjaa_maksutta = mPisteytys::Kirjaa_maksutta;

  // The window's load with `kentät` answer fields built.
  void Aloita(int kentät);
  // The previous or next exercise in the open window; the wrong count stays.
  void Vaihda_harjoitus(int kentät);
  // The focus timer: field 0 focused as a new field, so its sound plays.
  void Ensimmäinen_fokus();

  // Field events. Näppäin_alas and Merkki_painettu may change the code (0
  // cancels it).
  void Teksti_muuttui(int k, const QString& teksti);
  void Kenttä_sai_fokuksen(int k);
  void Näppäin_alas(int k, int& näppäin, int tila, bool caps_lock);
  void Merkki_painettu(int k, int& merkki);

  // The check of Enter in field e, also reached through Merkki_painettu.
  void Tarkista(int e);
  // Plays the item sound of field k.
  void Soita_kohdan_ääni(int k, std::int32_t lippu);
  // The help page of field k's item has been shown: it costs the item its
  // share, except on a machine that plays no sound, where the page stands
  // in for the item the pupil cannot hear.
  void Apusivu_näytetty(int k);

  int Kenttien_lkm() const { return static_cast<int>(valmis_.size()); }
  bool Valmis(int k) const;
  bool Täytetty(int k) const;
  // Field k holds an answer the check found wrong, untouched since: the
  // way back into the field (right after the check, Tab, Shift+Tab, a
  // click) shows it selected, so that the first letter replaces it and the
  // pupil sees that it will; an arrow key, Home or End drops the selection.
  bool Vanha_vastaus(int k) const;

  int Nykyinen_kohta = 0;
  int Edellinen_kohdistus = 0;
  bool Tarkistus_käynnissä = false;
  int Oikein_lkm = 0;
  int Väärin_lkm = 0;
  int Valmiit_lkm = 0;
  int Lähetetyt_lkm = 0;
  bool Sarkain_painettu = false;
  int Odottava_merkki = 0;
  bool Merkki_odottaa = false;
  QStringList Kelpaavat_lauseet{QString()};

private:
  void Alusta_kentät(int kentät);
  void Tarkista_sana(int j, const QString& vastaus);
  void Tarkista_lause(int j);
  void Hyväksy_lause(int j, const QString& malli);
  void Merkitse_valmiiksi(int j, const QString& malli);
  void Jatka(int j);
  void Sarkain(int k, bool taaksepäin, int& näppäin);
  int Etsi_avoin(int alku, int loppu) const;

  Saneluikkuna& ikkuna_;
  std::vector<bool> täytetyt_;
  std::vector<bool> valmis_;
  std::vector<bool> väärät_;
};
