#pragma once
// What the navigation window and the reader's popup menus ask of the reader
// window, its skin and its tool palette. The reader window fills these in
// when it loads; each one left empty does nothing (or answers no), so the
// navigation window works on its own in the tests.
#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>

class cTooltip;

namespace platform {
class Control;
class Form;
}  // namespace platform

struct Navigoinnin_lukijapalvelut {
  // SkinModule1.Aseta_napin_tila: the control painted in a state (1 pressed,
  // 2 normal) by the skin; empty: nothing painted.
  std::function<void(const QString& nimi, int tila)> Piirrä_napin_tila;

  // The skin's empty (false) and ticked check-box pictures of the search
  // options; a null picture draws nothing.
  std::function<QImage(bool valittu)> Valintakuva;

  // The page's sticky notes hidden (after laying the page out when a note
  // changed) and shown again; the tool palette's pin mode released.
  std::function<void()> Piilota_muistilaput;
  std::function<void()> Näytä_muistilaput;
  std::function<void()> Vapauta_nasta;
  // Module2.Pienennä_muistilappu: a note of the page minimised or shown.
  std::function<void(int lappu)> Pienennä_muistilappu;
  // A note of the page into move (true) or resize mode.
  std::function<void(int lappu, bool siirto)> Siirrä_muistilappua;

  // The current tab's pane and the scroll bar repainted, and the focus given
  // to the reader window (the exit button).
  std::function<void()> Päivitä_lukija;
  // FrmMain.Pic_NaviB_Vasen_MouseUp / Pic_NaviB_Oikea_MouseUp with the left
  // button at 0, 0: back and forward in the tab's page history.
  std::function<void()> Takaisin;
  std::function<void()> Eteenpäin;
  // FrmMain.TX_VScroll for a tab, with the thumb released first.
  std::function<void(int välilehti)> TX_VScroll;
  // The scroll bar's thumb to the top.
  std::function<void()> Palkki_alkuun;

  // The resize of the navigation window: the reader's panels hidden and the
  // desktop picture shown, the reader hidden (Aloita); the reader back, the
  // skin applied to the navigation window again and the panels restored
  // (Lopeta, after the window took its new place).
  std::function<void()> Aloita_skaalaus;
  std::function<void()> Lopeta_skaalaus;

  // The reader's shared tooltip object (nullptr: no tooltips).
  std::function<cTooltip*()> Vihjeet;
};

namespace Navigoinnin_lukija {

inline Navigoinnin_lukijapalvelut Palvelut;

}  // namespace Navigoinnin_lukija
