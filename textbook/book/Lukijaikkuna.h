#pragma once
// What the book model asks of the reader window and its neighbours while
// a section opens, prints or a recording runs. The reader window fills these
// in when it loads; each one left empty does nothing (or answers no), so the
// book model works on its own over bare text controls, as the tests use it.
#include <QString>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

namespace platform {
class RichTextControl;
class RichDocument;
}  // namespace platform

// The navigation window's own controls besides its trees.
struct Navigoinnin_palvelut {
  // The search box, its four option boxes with their labels and the search
  // button hidden (false), or the box and options shown without the button.
  std::function<void(bool)> Näytä_hakukentät;
  // The tag of the popup menu mnuPOPUP_Pykälät and of the page label.
  std::function<void(const QString& valikko, const QString& sivu)> Aseta_sivun_tagit;
  // Module2.Täytä_muistilappupuu: the note tree refilled (true keeps it hidden).
  std::function<void(bool piilota)> Täytä_muistilappupuu;
  // The check marks of the three "Näytä &numerointi" items and of
  // "Näytä &kohteet".
  std::function<void(bool)> Merkitse_numerointi;
  std::function<void(bool)> Merkitse_kohteet;
};

struct Lukijan_palvelut {
  // FrmMain.TX(i), the three reading panes; nullptr when the tab has none.
  std::function<platform::RichTextControl*(int välilehti)> Teksti;
  // frmPRiNT.TX(0), the hidden print control.
  std::function<platform::RichTextControl*()> Tulosteteksti;

  // The reader window and the navigation window enabled or disabled.
  std::function<void(bool)> Salli_ikkunat;
  // The three tab labels enabled or disabled.
  std::function<void(bool)> Salli_välilehdet;
  // true: the page container and scroll bar hidden, the waiting picture
  // shown; false: the waiting picture and the contents picture page hidden.
  std::function<void(bool)> Näytä_odotus;
  // The page container shown again after an opening.
  std::function<void()> Näytä_sivu;
  // The tool-palette, print and scroll buttons enabled.
  std::function<void()> Salli_napit;
  // The contents picture page or the cover picture in a tab.
  std::function<void(int välilehti)> Näytä_sisällysluettelo;
  std::function<void(int välilehti)> Näytä_kuva;

  // Sticky notes: changed since recorded; recorded (or unloaded on a page
  // change, both flags false); note controls unloaded; colourings and notes
  // of the section shown put back (the flag keeps the note tree hidden);
  // notes shown on the page (printing adds their list).
  std::function<bool()> Muistilappuja_muutettu;
  std::function<void(bool, bool)> Vaihda_sivu;
  std::function<void()> Poista_muistilappukontrollit;
  std::function<void(bool piilota_puu)> Väritä_teksti;
  std::function<bool()> Muistilappuja_sivulla;
  // The stored colourings of the section of the tab on the print control.
  std::function<void(platform::RichDocument&, int välilehti)> Väritä_tuloste;

  // The custom scroll bar: the tab's state stored and put back, laid out
  // (0 measures the range), the page moved to a thumb top, and the pane
  // sized to its pages.
  std::function<void()> Tallenna_vieritys;
  std::function<void()> Palauta_vieritys;
  std::function<void(std::int32_t alue)> Asettele_vierityspalkki;
  std::function<void(double)> Siirrä_TX;
  std::function<void(int välilehti)> Sovita_tekstikentän_korkeus;

  // The user record saved (only when its folder passed the write test).
  std::function<void()> Tallenna_käyttäjätiedot;
  // The navigation window's current page opened again.
  std::function<void()> Avaa_navigointisivu;
  // The 300 ms timer that enables the tab labels after an opening.
  std::function<void()> Käynnistä_salliva_ajastin;
  // The recorder panel and the tool palette shown again when they were.
  std::function<void()> Näytä_paneelit;
  // The tag of a tab's label (Pic_Tab1..3): the key of the section it shows.
  std::function<QString(int välilehti)> Välilehden_tagi;
  // The note tree of the navigation window is visible.
  std::function<bool()> Muistilappupuu_näkyvissä;

  // The end mark and the heading picture of the edition.
  std::function<void(platform::RichDocument&)> Lisää_loppumerkki;
  std::function<void(platform::RichDocument&)> Lisää_otsikkokuva;
  std::function<void(platform::RichDocument&, bool kaikki)> Poista_loppumerkki;
};

namespace Lukijaikkuna {

inline Lukijan_palvelut Palvelut;
inline Navigoinnin_palvelut Navigointi;

// Calls a service when it is there; an empty one answers with an empty value.
template <class R, class... P, class... A>
R Kutsu(const std::function<R(P...)>& palvelu, A&&... argumentit) {
  if (!palvelu) {
    if constexpr (std::is_void_v<R>)
      return;
    else
      return R{};
  }
  return palvelu(std::forward<A>(argumentit)...);
}

}  // namespace Lukijaikkuna
