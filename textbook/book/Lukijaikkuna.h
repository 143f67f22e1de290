#pragma once
// What the book model asks of the reader window and the navigation window
// while a section opens, prints or a recording runs: the windows lie above
// the book model, so it reaches them through these points, which the
// program's wiring (Tarmelo4_kytkentä) fills. The book model's own tests
// replace the few they need over bare text controls.
#include "platform/runtime/servicepoint.h"

#include <QString>
#include <cstdint>

namespace platform {
class RichTextControl;
class RichDocument;
}  // namespace platform

template <class S>
using Lukijapiste = platform::ServicePoint<S>;

// The navigation window's own controls besides its trees.
struct Navigoinnin_palvelut {
  // The search box, its four option boxes with their labels and the search
  // button hidden (false), or the box and options shown without the button.
  Lukijapiste<void(bool)> Näytä_hakukentät{"Lukijaikkuna::Navigointi.Näytä_hakukentät"};
  // The tag of the popup menu mnuPOPUP_Pykälät and of the page label.
  Lukijapiste<void(const QString& valikko, const QString& sivu)> Aseta_sivun_tagit{
      "Lukijaikkuna::Navigointi.Aseta_sivun_tagit"};
  // Module2.Täytä_muistilappupuu: the note tree refilled (true keeps it hidden).
  Lukijapiste<void(bool piilota)> Täytä_muistilappupuu{"Lukijaikkuna::Navigointi.Täytä_muistilappupuu"};
  // The check marks of the three "Näytä &numerointi" items and of
  // "Näytä &kohteet".
  Lukijapiste<void(bool)> Merkitse_numerointi{"Lukijaikkuna::Navigointi.Merkitse_numerointi"};
  Lukijapiste<void(bool)> Merkitse_kohteet{"Lukijaikkuna::Navigointi.Merkitse_kohteet"};
  // The navigation window's current page opened again.
  Lukijapiste<void()> Avaa_navigointisivu{"Lukijaikkuna::Navigointi.Avaa_navigointisivu"};
  // The note tree of the navigation window is visible.
  Lukijapiste<bool()> Muistilappupuu_näkyvissä{"Lukijaikkuna::Navigointi.Muistilappupuu_näkyvissä"};
};

struct Lukijan_palvelut {
  // FrmMain.TX(i), the three reading panes; nullptr when the tab has none.
  Lukijapiste<platform::RichTextControl*(int välilehti)> Teksti{"Lukijaikkuna::Teksti"};
  // frmPRiNT.TX(0), the hidden print control.
  Lukijapiste<platform::RichTextControl*()> Tulosteteksti{"Lukijaikkuna::Tulosteteksti"};

  // The reader window and the navigation window enabled or disabled.
  Lukijapiste<void(bool)> Salli_ikkunat{"Lukijaikkuna::Salli_ikkunat"};
  // The three tab labels enabled or disabled.
  Lukijapiste<void(bool)> Salli_välilehdet{"Lukijaikkuna::Salli_välilehdet"};
  // true: the page container and scroll bar hidden, the waiting picture
  // shown; false: the waiting picture and the contents picture page hidden.
  Lukijapiste<void(bool)> Näytä_odotus{"Lukijaikkuna::Näytä_odotus"};
  // The page container shown again after an opening.
  Lukijapiste<void()> Näytä_sivu{"Lukijaikkuna::Näytä_sivu"};
  // The tool-palette, print and scroll buttons enabled.
  Lukijapiste<void()> Salli_napit{"Lukijaikkuna::Salli_napit"};
  // The contents picture page or the cover picture in a tab.
  Lukijapiste<void(int välilehti)> Näytä_sisällysluettelo{"Lukijaikkuna::Näytä_sisällysluettelo"};
  Lukijapiste<void(int välilehti)> Näytä_kuva{"Lukijaikkuna::Näytä_kuva"};

  // Sticky notes: changed since recorded; recorded (unloaded afterwards
  // unless pidä_kontrollit); note controls unloaded;
  // colourings and notes of the section shown put back (the flag keeps the
  // note tree hidden); notes on the page (printing adds their list).
  Lukijapiste<bool()> Muistilappuja_muutettu{"Lukijaikkuna::Muistilappuja_muutettu"};
  Lukijapiste<void(bool kansi, bool pidä_kontrollit)> Vaihda_sivu{"Lukijaikkuna::Vaihda_sivu"};
  Lukijapiste<void()> Poista_muistilappukontrollit{"Lukijaikkuna::Poista_muistilappukontrollit"};
  Lukijapiste<void(bool piilota_puu)> Väritä_teksti{"Lukijaikkuna::Väritä_teksti"};
  Lukijapiste<bool()> Muistilappuja_sivulla{"Lukijaikkuna::Muistilappuja_sivulla"};
  // The stored colourings of the section of the tab on the print control.
  Lukijapiste<void(platform::RichDocument&, int välilehti)> Väritä_tuloste{"Lukijaikkuna::Väritä_tuloste"};

  // The custom scroll bar: the tab's state stored and put back, laid out
  // (0 measures the range), the page moved to a thumb top, the thumb put at
  // a top, and the pane sized to its pages.
  Lukijapiste<void()> Tallenna_vieritys{"Lukijaikkuna::Tallenna_vieritys"};
  Lukijapiste<void()> Palauta_vieritys{"Lukijaikkuna::Palauta_vieritys"};
  Lukijapiste<void(std::int32_t alue)> Asettele_vierityspalkki{"Lukijaikkuna::Asettele_vierityspalkki"};
  Lukijapiste<void(double)> Siirrä_TX{"Lukijaikkuna::Siirrä_TX"};
  Lukijapiste<void(double ylä)> Aseta_palkin_ylä{"Lukijaikkuna::Aseta_palkin_ylä"};
  Lukijapiste<void(int välilehti)> Sovita_tekstikentän_korkeus{"Lukijaikkuna::Sovita_tekstikentän_korkeus"};

  // The 300 ms timer that enables the tab labels after an opening.
  Lukijapiste<void()> Käynnistä_salliva_ajastin{"Lukijaikkuna::Käynnistä_salliva_ajastin"};
  // The recorder panel and the tool palette shown again when they were.
  Lukijapiste<void()> Näytä_paneelit{"Lukijaikkuna::Näytä_paneelit"};
};

namespace Lukijaikkuna {

inline Lukijan_palvelut Palvelut;
inline Navigoinnin_palvelut Navigointi;

}  // namespace Lukijaikkuna
