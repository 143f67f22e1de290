#pragma once
// What the wiring shares in turning an exercise window's help data into the
// page's record.
#include "engine/help/pages/mApu.h"

#include <QStringList>
#include <vector>

namespace mApu {

// The page reads alternative solutions from index 1: a list whose first
// entry is already the empty entry 0 is taken as it is, any other gets one
// in front.
inline void Aseta_synonyymit(ApusivuTietue& a, const QStringList& vaihtoehdot, const std::vector<std::int16_t>& äänet) {
  a.Synonyymit = vaihtoehdot;
  a.Synonyymien_äänitunnukset = äänet;
  if (a.Synonyymit.isEmpty() || !a.Synonyymit.front().isEmpty()) {
    a.Synonyymit.prepend(QString());
    a.Synonyymien_äänitunnukset.insert(a.Synonyymien_äänitunnukset.begin(), 0);
  }
}

}  // namespace mApu
