#pragma once
// What the gap-fill run asks of its window: the text control's document and
// view (edit mode, places of positions as shown, zoom, scroll), the window's
// timers, the info line, the score gauge, the side panel's mirror of the
// labels, focus, the beep and the popup menu. The run edits the document
// itself; the document's change and selection events come back to the run
// through its handlers, synchronously, as the text control raises them.
#include <QRectF>
#include <QString>
#include <cstdint>

namespace platform {
class RichDocument;
}

class Aukkoikkuna {
public:
  virtual ~Aukkoikkuna() = default;

  virtual platform::RichDocument& Teksti() = 0;
  // The hidden scratch control's document (instructions are cut out there).
  virtual platform::RichDocument& Työteksti() = 0;
  // 0 the pupil may edit, 2 read-only.
  virtual int Muokkaustila() const = 0;
  virtual void Aseta_muokkaustila(int tila) = 0;
  // The caret's rectangle at a position, in the text control's twips as it
  // is shown now (zoom and scroll applied; 0, 0 the control's top left).
  virtual QRectF Kohdan_paikka(std::int32_t kohta) const = 0;
  virtual double Tekstin_korkeus() const = 0;  // the control's Height
  virtual int Zoom() const = 0;                 // percent
  virtual double Vieritys() const = 0;          // twips of the document above the view
  virtual void Aseta_vieritys(double vieritys) = 0;
  virtual bool Vierityspalkki_näkyvissä() const = 0;
  virtual std::int32_t Vierityspalkin_maksimi() const = 0;
  virtual void Aseta_vierityspalkin_maksimi(std::int32_t maksimi) = 0;

  // Timer1 restarted; väli 0 keeps the interval set last.
  virtual void Käynnistä_päivitys(int väli) = 0;
  virtual void Pysäytä_päivitys() = 0;
  // TimerAukkoBgTauko: plays the context clip `tunnus` after `väli` ms.
  virtual void Käynnistä_taustaleike(int väli, const QString& tunnus) = 0;
  virtual void Pysäytä_taustaleike() = 0;
  // TimerInfoPois: while it runs the info line is left alone.
  virtual bool Infoajastin_käy() const = 0;
  virtual void Käynnistä_infoajastin() = 0;
  virtual void Pysäytä_infoajastin() = 0;

  virtual void Aseta_pysyvä_infoteksti(const QString& teksti) = 0;
  virtual void Näytä_infoteksti(const QString& teksti) = 0;
  virtual void Päivitä_pistemittari(float arvo, float täysi) = 0;
  virtual void Aseta_työkaluvihje(const QString& teksti) = 0;
  virtual void Aseta_osoitin(int osoitin) = 0;

  // The labels of the side panel and the hint boxes changed in the run.
  virtual void Laput_muuttuivat() = 0;
  // The text cover (a still picture over the text while it is rewritten).
  virtual void Kansikuva_muuttui(bool näkyvissä) = 0;
  virtual void Anna_fokus() = 0;
  virtual void Piippaa() = 0;
  // Shows the popup menu as the run has prepared it; returns after the
  // chosen entry's handler has run.
  virtual void Näytä_ponnahdusvalikko() = 0;
  // Lindro: the button bar's dictionary and help buttons are disabled now;
  // the popup then offers neither.
  virtual bool Sanakirjapainike_pois() const { return false; }
  virtual bool Apupainike_pois() const { return false; }
};
