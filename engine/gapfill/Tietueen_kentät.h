#pragma once
// TIETUEEN_KENTÄT(Tyyppi, a, b, ...) defines the field list of a record,
// `template <class V> void Kentät(V& v, Tyyppi& t)`, calling v("a", t.a),
// v("b", t.b), ... in order. The key is the member's own name, so a list
// cannot name a field wrongly.

#define TIETUEEN_KENTÄT(Tyyppi, ...)   \
  template <class V>                    \
  void Kentät(V& v, Tyyppi& t) {        \
    KENTTÄLISTA_KULLEKIN(__VA_ARGS__)   \
  }

#define KENTTÄLISTA_KENTTÄ(nimi) v(#nimi, t.nimi);

// Each argument in turn (up to 256): a macro cannot call itself, so each
// rescan by the AUKI levels takes one step of the list.
#define KENTTÄLISTA_KULLEKIN(...) __VA_OPT__(KENTTÄLISTA_AUKI4(KENTTÄLISTA_ASKEL(__VA_ARGS__)))
#define KENTTÄLISTA_ASKEL(a, ...) KENTTÄLISTA_KENTTÄ(a) __VA_OPT__(KENTTÄLISTA_UUDELLEEN KENTTÄLISTA_SULUT(__VA_ARGS__))
#define KENTTÄLISTA_SULUT ()
#define KENTTÄLISTA_UUDELLEEN() KENTTÄLISTA_ASKEL
#define KENTTÄLISTA_AUKI4(...) KENTTÄLISTA_AUKI3(KENTTÄLISTA_AUKI3(KENTTÄLISTA_AUKI3(KENTTÄLISTA_AUKI3(__VA_ARGS__))))
#define KENTTÄLISTA_AUKI3(...) KENTTÄLISTA_AUKI2(KENTTÄLISTA_AUKI2(KENTTÄLISTA_AUKI2(KENTTÄLISTA_AUKI2(__VA_ARGS__))))
#define KENTTÄLISTA_AUKI2(...) KENTTÄLISTA_AUKI1(KENTTÄLISTA_AUKI1(KENTTÄLISTA_AUKI1(KENTTÄLISTA_AUKI1(__VA_ARGS__))))
#define KENTTÄLISTA_AUKI1(...) __VA_ARGS__
