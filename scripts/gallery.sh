#!/usr/bin/env bash
# Pictures of the windows for the eye: builds the tests that draw them and
# runs those cases with ORVI_GALLERY set, so each writes its picture into
# build/gallery/*.png. The ordinary test run (ctest) writes no pictures.
#   scripts/gallery.sh            every picture
#   scripts/gallery.sh help       only the lines of the table below that mention "help"
set -euo pipefail
cd "$(dirname "$0")/.."

# folder, test program, cases, screen (default: the offscreen default, 800 x 800)
table='
platform/drawing                 platform_drawing_tests          Gallery.*
platform/richtext                platform_richtext_tests         RichTextGallery.*
platform/forms                   platform_forms_tests            Gallery.*
engine/shell/windows             engine_shell_windows_tests      OdotusTesti.Kuva*:TooltipTesti.Kuva*
engine/login/windows             engine_login_windows_tests      Ikkunatesti.PictureOfTheLoginWindow          1024x768
engine/toolbar/bars              engine_toolbar_bars_tests       Galleria.*
engine/menu                      engine_menu_tests               Valikon_kulku.kirjautumisesta_*
engine/help                      engine_help_tests               Galleria.*
engine/compare/matching/window   engine_matching_window_tests    Yhdistelyikkuna_test.kuva_demoharjoituksesta 1024x768
engine/dictation/window          engine_dictation_window_tests   Saneluikkuna_test.kuvat_demoharjoituksista   1024x768
engine/placement/window          engine_placement_window_tests   Sijoitteluikkuna_test.demoharjoitus_avautuu  1024x768
lindro/course                    lindro_course_tests             Lindron_kulku.LoginLeadsToTheCourseMenu*
lindro/games/window              lindro_games_window_tests       *.kuva_galleriaan                            1024x768
'
rows=$(grep -v '^$' <<<"$table" | grep -- "${1:-}" || true)
if [ -z "$rows" ]; then
  echo "gallery: no test of the table mentions \"$1\"" >&2
  exit 2
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# shellcheck disable=SC2046
cmake --build build --parallel "${ORVI_JOBS:-$(nproc)}" --target $(awk '{print $2}' <<<"$rows")

export ORVI_GALLERY="$PWD/build/gallery"
mkdir -p "$ORVI_GALLERY"
failed=0
while read -r folder program cases screen; do
  platform=offscreen
  [ -n "$screen" ] && platform="offscreen:configfile=$PWD/platform/forms/testscreens/screen$screen.json"
  if ! (cd "build/$folder" && QT_QPA_PLATFORM=$platform "./$program" --gtest_brief=1 --gtest_filter="$cases"); then
    echo "gallery: $program $cases FAILED" >&2
    failed=1
  fi
done <<<"$rows"
echo "gallery: $(find "$ORVI_GALLERY" -name '*.png' | wc -l) pictures in $ORVI_GALLERY"
exit "$failed"
