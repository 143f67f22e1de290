#pragma once
// Services several windows share around a running exercise: the lock of
// the exercise window while an auxiliary window is open over it, filling
// rich-text templates (tags replaced by text or link fields, template rows
// repeated), fitting a text into a text control, splitting at "#" and the
// toggle state of a key.
#include "platform/runtime/programend.h"

#include <QString>
#include <cstdint>
#include <exception>
#include <vector>

namespace platform {
class RichTextControl;
}  // namespace platform

// One control of the locked window as the lock found it.
struct KontrollitilaTietue {
  QString Lomake;
  QString Kontrolli;
  bool Käytössä = false;
  std::int16_t Indeksi = 0;  // in its control array, 0 for none
  // A control without a name is known by itself.
  const void* Ohjain = nullptr;
  bool operator==(const KontrollitilaTietue&) const = default;
};

namespace mYleisetTolp {

// The controls of the last lock, at most 1001; kept until the next lock.
inline std::vector<KontrollitilaTietue> Kontrollien_tilat;
constexpr int Kontrolleja_enintään = 1001;

// Disables every control of the window that carries the toolbar
// (mVxPalkkiKutsut::Aktiivinen_harjoitusformi), keeping the window itself
// enabled, and stops the end-of-exercise timer.
void Lukitse_harjoitusformi();
// The window enabled again; its recorded controls by mode: 5 back to their
// state at the lock (a control that was disabled keeps its present state),
// 0 disabled, -1 enabled. Nothing happens to the controls when the lock
// recorded fewer than two. A lock taken while another one holds the same
// window records nothing new, and mode 5 restores only at the last unlock.
void Vapauta_harjoitusformi(std::int16_t tila);

// Replaces a tag in the control: every occurrence (kaikki -1) or the first
// one, as plain text in a colour (0 keeps the text's), or as a link field
// (kenttänä -1) of kind 2 (sound, kenttälaji -1) or 1 (topic) carrying
// `kentän_tieto`. A non-zero rivitila takes the line break and tabs after
// the tag along, so that an empty replacement removes its line. alleviivaus
// and lihavointi (-1) underline and embolden what was replaced. A tag of 100
// characters or more is found by its first 10.
void Korvaa_tagi(platform::RichTextControl& ohjain, const QString& tagi, const QString& korvaava,
                 std::int16_t kenttänä, std::int16_t kaikki, std::int16_t kenttälaji, std::int32_t väri,
                 std::int16_t alleviivaus, const QString& kentän_tieto, std::int16_t rivitila,
                 std::int16_t lihavointi);
// Repeats a template row: the tag and the character after it become n
// copies of the tag, each followed by a tab, for the caller to fill one by
// one. A tag the text lacks changes nothing.
void Monista_tagirivi(platform::RichTextControl& ohjain, const QString& tagi, std::int16_t n);
// The text, trimmed, into the control at the largest font size at which it
// shows whole (one point smaller at a time, not below 1 point).
void Sovita_teksti_kenttään(platform::RichTextControl& ohjain, const QString& teksti);

// The height of a control's text with its page margins (twips at 100 %).
double Tekstin_korkeus(const platform::RichTextControl& ohjain);

// With jälkeen -1: from the first "#" (kept) to the end, trimmed, or "" when
// there is none; otherwise the trimmed text before it, or the text
// unchanged when there is none.
QString Erota_risuaidalla(const QString& teksti, std::int16_t jälkeen);
// The toggle state of a key (20 Caps Lock).
bool Onko_näppäin_päällä(std::int32_t näppäin);

// Runs a step whose failure the windows skip to go on with the next one
// (the report's filling, its window's resize and printing).
// A step that ends the program still ends it.
template <class F>
void Ohita_virhe(F&& vaihe) {
  try {
    vaihe();
  } catch (const platform::ProgramEnded&) {
    throw;
  } catch (const std::exception&) {
  }
}

}  // namespace mYleisetTolp
