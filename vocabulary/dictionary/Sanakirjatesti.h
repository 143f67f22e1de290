/*
 * Gives tests a small vocabulary and sorts it in the two ways the dictionary searches it. SetUp
 * fixes the excluded words first, since the foreign order depends on them; Sanakirja can then be
 * called more than once, each call replacing both orders and their length.
 */
#pragma once
// What the dictionary's tests share: a vocabulary with both alphabetical
// orders built as the start-up files hold them.
#include "vocabulary/frame/Kehystesti.h"
#include "vocabulary/startup/Aihepiirit.h"
#include "vocabulary/startup/Aloitustaulut.h"
#include "vocabulary/startup/Sanatekstit.h"

#include "engine/dictionary/mSanakirja.h"
#include "platform/text/vbstrings.h"

#include <algorithm>
#include <numeric>

class Sanakirjatesti : public Kehystesti {
protected:
  void SetUp() override {
    Kehystesti::SetUp();
    MODULE1::Poikkeuslista = QStringLiteral("\r\nen\r\nett\r\n");
  }
  // The vocabulary of the (foreign, Finnish) pairs with its two orders.
  static void Sanakirja(const std::vector<std::pair<QString, QString>>& parit) {
    std::vector<SanaTietue> sanat;
    for (const auto& [vieras, suomi] : parit) sanat.push_back(Sana(vieras, suomi));
    // The sorts below read MODULE1::Sanasto, so the words must be in place first.
    Aseta_sanasto(sanat);
    const int n = static_cast<int>(sanat.size());
    std::vector<std::int16_t> j(static_cast<std::size_t>(n));
    std::iota(j.begin(), j.end(), std::int16_t(1));
    auto koti = j, vieras = j;
    namespace vb = platform::vb;
    auto s = [](std::int16_t i) -> const SanaTietue& { return MODULE1::Sanasto[std::size_t(i)]; };
    // A stable sort keeps equal words, such as two "talo", in the order they were given.
    std::stable_sort(koti.begin(), koti.end(),
                     [&](auto a, auto b) { return vb::LCase(s(a).Suomisana) < vb::LCase(s(b).Suomisana); });
    // The key leaves out the leading excluded word, so "en bil" is sorted by bil.
    auto avain = [&](std::int16_t i) {
      return mSanakirja::Muodosta_aakkostusavain(MODULE1::Poista_alkusana(vb::LCase(s(i).Vierassana), 55),
                                                 MODULE1::Aakkostusmerkit);
    };
    std::stable_sort(vieras.begin(), vieras.end(), [&](auto a, auto b) { return avain(a) < avain(b); });
    // Slot 0 is a filler, so that positions count from 1.
    GLOBAL::Kotijärjestys.assign(1, 0);
    GLOBAL::Kotijärjestys.insert(GLOBAL::Kotijärjestys.end(), koti.begin(), koti.end());
    GLOBAL::Vierasjärjestys.assign(1, 0);
    GLOBAL::Vierasjärjestys.insert(GLOBAL::Vierasjärjestys.end(), vieras.begin(), vieras.end());
    GLOBAL::Järjestyksen_pituus = static_cast<std::int16_t>(n);
  }
};
